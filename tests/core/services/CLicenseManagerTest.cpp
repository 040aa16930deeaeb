/*
 * Checks the order and content of the license list and then the exact bytes of the HTML page
 * written from such a list. List tests start from a manager that already holds the built-in
 * notices, so they count relative to that table. Page tests pass their own entries and write into
 * a temporary folder.
 */
#include <gtest/gtest.h>
#include <string>
#include "TestSupport.hpp"
#include "core/license/CLicenseManager.hpp"
#include "core/license/LicenseTable.hpp"
#include "zlv/TextCodec.hpp"

namespace
{
	using namespace zlv;

	// Stops at the end of a short list, so missing entries show up as a failed comparison and not
	// as an out-of-range access.
	[[nodiscard]] std::vector<std::string> Titles(const Array<LicenseInfo>& licenses, size_t count)
	{
		std::vector<std::string> titles;
		for (size_t i = 0; (i < count) && (i < licenses.size()); ++i)
		{
			titles.push_back(licenses[i].title.toUTF8());
		}
		return titles;
	}

	TEST(CLicenseManager, StartsWithTheBuiltInNoticesEngineFirst)
	{
		const CLicenseManager manager;
		const auto& licenses = manager.enumLicenses();
		ASSERT_EQ(licenses.size(), BuiltinLicenses().size());
		EXPECT_EQ(licenses.front().title, String{U"Zelvo Engine"});
		for (const auto& license : licenses)
		{
			EXPECT_FALSE(license.title.empty());
			EXPECT_FALSE(license.text.empty()) << license.title.toUTF8();
		}
	}

	TEST(CLicenseManager, ProgramEntriesStayAheadOfTheBuiltInOnes)
	{
		CLicenseManager manager;
		manager.addLicense({String{U"Added"}, String{}, String{U"added text"}});
		manager.setApplicationLicense(String{U"FirstName"}, {String{U"App v1"}, String{U"(c) 1"}, String{U"t1"}});
		// Replaces both the application entry and the unique name set by the call before it.
		manager.setApplicationLicense(String{U"SecondName"}, {String{U"App v2"}, String{U"(c) 2"}, String{U"t2"}});
		manager.addLicense({String{U"Added later"}, String{}, String{U"more"}});

		const auto& licenses = manager.enumLicenses();
		EXPECT_EQ(Titles(licenses, 4), (std::vector<std::string>{"App v2", "Added", "Added later", "Zelvo Engine"}));
		// Four calls add three entries: "App v2" took the place of "App v1". The application entry
		// leads the list although "Added" was there first.
		EXPECT_EQ(licenses.size(), BuiltinLicenses().size() + 3);
		EXPECT_EQ(licenses.front().copyright, String{U"(c) 2"});
		EXPECT_EQ(manager.getUniqueName(), String{U"SecondName"});
	}

	TEST(CLicenseManager, UniqueNameDefaultsToTheExecutableName)
	{
		const CLicenseManager manager;
		// Tied to the name of the test executable, so renaming that target means changing this
		// string.
		EXPECT_EQ(manager.getUniqueName(), String{U"zelvo_services_unit_tests"});
	}

	struct PageFixture : ::testing::Test
	{
		test::TempDir dir;

		// A failed write is reported but does not stop the helper, so the checks on the returned
		// bytes still run.
		std::string writePage(const Array<LicenseInfo>& licenses)
		{
			const FilePath path = TextCodec::FromUTF8(dir.file("sub folder/Licenses.html"));
			EXPECT_TRUE(WriteLicensesPage(path, licenses));
			return test::ReadFileBytes(dir.path() / "sub folder" / "Licenses.html");
		}
	};

	TEST_F(PageFixture, PageIsUTF8WithMarkAndCRLFAndEndsWithTheTail)
	{
		const std::string page = writePage({{String{U"Lib"}, String{U"A\nB"}, String{U"line1\nline2"}}});

		ASSERT_GE(page.size(), 3u);
		// The UTF-8 byte order mark takes three bytes, so the doctype starts at offset 3. With its
		// CRLF it is 15 + 2 = 17 bytes long.
		EXPECT_EQ(page.substr(0, 3), "\xEF\xBB\xBF");
		EXPECT_EQ(page.substr(3, 17), "<!DOCTYPE html>\r\n");
		EXPECT_EQ(page.find("\n\n"), std::string::npos);
		// Looks at the byte before each line feed. On a page that starts with the mark, pos is at
		// least 3 and pos - 1 cannot wrap.
		for (size_t pos = page.find('\n'); pos != std::string::npos; pos = page.find('\n', pos + 1))
		{
			ASSERT_EQ(page[pos - 1], '\r') << "bare line feed at " << pos;
		}
		EXPECT_TRUE(page.ends_with("<br>\r\n</body>\r\n</html>"));

		// Line feeds inside a field become <br>, so "A\nB" turns into "A<br>B", while the lines of
		// the page itself end in CRLF.
		const std::string entry = "<h3>Licenses</h3><div class=\"c0\">\r\nLib\r\n</div>\r\n\r\n"
		                          "<div class=\"c1\">\r\nA<br>B\r\n</div>\r\n\r\n"
		                          "<div class=\"c2\">\r\nline1<br>line2\r\n</div>\r\n\r\n<br>";
		EXPECT_NE(page.find(entry), std::string::npos);
		EXPECT_NE(page.find("body\t\t{ background-color: #f9f9f9;"), std::string::npos);
	}

	TEST_F(PageFixture, EveryTextIsEscapedSoNoEntryCanInjectMarkup)
	{
		const std::string page = writePage(
		    {{String{U"Recast & Detour"}, String{U"<b>Holder</b>"}, String{U"<script>alert(1)</script>\n\"quoted\""}}});

		// The ampersand has to be escaped before the angle brackets. The other way round, the
		// "&lt;" expected below would come out as "&amp;lt;".
		EXPECT_NE(page.find("Recast &amp; Detour"), std::string::npos);
		EXPECT_NE(page.find("&lt;b&gt;Holder&lt;/b&gt;"), std::string::npos);
		// The <br> made from the line feed must stay real markup while the text around it is
		// escaped.
		EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt;<br>&quot;quoted&quot;"), std::string::npos);
		EXPECT_EQ(page.find("<script>"), std::string::npos);
	}

	TEST_F(PageFixture, EmptyCopyrightGivesAnEmptyLineBetweenItsTags)
	{
		const std::string page = writePage({{String{U"T"}, String{}, String{U"x"}}});
		// The tags stay on their own lines even when there is nothing between them.
		EXPECT_NE(page.find("<div class=\"c1\">\r\n\r\n</div>"), std::string::npos);
	}

	TEST(LicensesPagePath, LivesInTheApplicationCacheFolder)
	{
		const std::string path = LicensesPagePath(U"My.App: 2").toUTF8();
		// The dot and the colon are dropped from the name and the space is kept, giving "MyApp 2".
		// Only the end is compared because the cache root depends on the machine.
		EXPECT_TRUE(path.ends_with("ZelvoApps/MyApp 2/Licenses.html")) << path;
	}
}
