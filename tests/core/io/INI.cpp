/*
 * Checks how the document parses, merges, edits and saves sectioned key-value text, using files in
 * a temporary directory. Most tests write raw bytes, load them through Load or the path
 * constructor, and then query by section and key; the saving tests compare output byte for byte. A
 * successful load adds to what the document already holds, while a failed one leaves it empty.
 */
#include <zlv/INI.hpp>
#include <gtest/gtest.h>
#include "IoTestHelpers.hpp"

using namespace zlv;
using namespace zlv::test;

namespace
{
	// The UTF-8 byte order mark. Saved files begin with it even when the text that was loaded had
	// none.
	const std::string Mark = "\xEF\xBB\xBF";

	INI Load(const TempDir& dir, const std::string& text, const std::string& name = "a.ini")
	{
		WriteFileBytes(dir.path() / name, text);
		return INI{PathIn(dir, name)};
	}
}

TEST(INI, ParsesAndSavesByteForByte)
{
	TempDir dir;
	const INI ini = Load(dir, "a=1\n[s]\nb = 2\n");
	EXPECT_EQ(ini.getGlobalValue(U"a"), U"1");
	EXPECT_EQ(ini.getValue(U"s", U"b"), U"2");
	EXPECT_EQ(ini[U"s.b"], U"2");
	EXPECT_EQ(ini[U"a"], U"1");
	ASSERT_TRUE(ini.save(PathIn(dir, "out.ini")));
	// Saving normalises the layout: "a=1" gains spaces around the equals sign, LF becomes CRLF,
	// and a blank line follows the global keys as well as the section.
	const std::string saved = Mark + "a = 1\r\n\r\n[s]\r\nb = 2\r\n\r\n";
	EXPECT_EQ(ReadFileBytes(dir.path() / "out.ini"), saved);

	// What it saved reads back to the same document and saves to the same bytes.
	const INI again{PathIn(dir, "out.ini")};
	ASSERT_TRUE(again.save(PathIn(dir, "again.ini")));
	EXPECT_EQ(ReadFileBytes(dir.path() / "again.ini"), saved);
}

TEST(INI, BadLinesEmptyTheDocument)
{
	// In order: a repeated section, a line without an equals sign, an empty key, an unclosed
	// header, and a key repeated within one section.
	const char* texts[] = {"[s]\n[s]\n", "x\n", "=1\n", "[s\n", "[s]\nk=1\nk=2\n"};
	for (const char* text : texts)
	{
		TempDir dir;
		INI ini;
		// Content present before the load shows that a bad file also discards what was there, not
		// just its own lines.
		ini.write(U"keep", U"k", U"v");
		WriteFileBytes(dir.path() / "bad.ini", text);
		EXPECT_FALSE(ini.load(PathIn(dir, "bad.ini"))) << text;
		EXPECT_TRUE(ini.isEmpty()) << text;
		EXPECT_FALSE(ini.hasSection(U"keep"));
	}
	TempDir dir;
	INI missing{PathIn(dir, "missing.ini")};
	EXPECT_TRUE(missing.isEmpty());
	EXPECT_FALSE(static_cast<bool>(missing));
}

TEST(INI, ValuesCommentsAndWhitespace)
{
	TempDir dir;
	// A semicolon or hash starts a comment at the beginning of a line, after optional blanks, but
	// inside a value it is plain text. The value of k runs from the first equals sign, so it keeps
	// the second.
	const INI ini = Load(dir, "  ; note\n# other\n[ s ] trailing\nk = a=b\n  e =\nq=x ; y\n");
	EXPECT_EQ(ini.getValue(U"s", U"k"), U"a=b");
	// getValue gives empty text both for an empty value and for a missing key; hasValue tells them
	// apart.
	EXPECT_TRUE(ini.hasValue(U"s", U"e"));
	EXPECT_EQ(ini.getValue(U"s", U"e"), U"");
	EXPECT_EQ(ini.getValue(U"s", U"q"), U"x ; y");
	EXPECT_FALSE(ini.hasGlobalValue(U"k"));
	EXPECT_FALSE(ini.hasValue(U"S", U"k")) << "names are compared exactly";
	EXPECT_EQ(ini.getValue(U"none", U"k"), U"");
}

TEST(INI, WriteAddAndRemove)
{
	TempDir dir;
	INI ini;
	ini.write(U"new", U"k", U"v");
	ASSERT_TRUE(ini.save(PathIn(dir, "w.ini")));
	EXPECT_EQ(ReadFileBytes(dir.path() / "w.ini"), Mark + "[new]\r\nk = v\r\n\r\n");

	INI three;
	three.write(U"a", U"x", U"1");
	three.write(U"b", U"y", U"2");
	three.addSection(U"c");
	three.write(U"c", U"z", U"3");
	// Adding a section that exists must keep its keys: y is still 2 below.
	three.addSection(U"b");
	// Removing the first section moves b to index 0, so the lookups by name below would go wrong
	// if they still used the old positions.
	three.removeSection(U"a");
	three.removeSection(U"missing");
	ASSERT_EQ(three.sections().size(), 2u);
	EXPECT_EQ(three.sections()[0].section, U"b");
	EXPECT_EQ(three.getValue(U"b", U"y"), U"2");
	EXPECT_EQ(three.getValue(U"c", U"z"), U"3");
	three.write(U"c", U"z", U"4");
	EXPECT_EQ(three[U"c.z"], U"4");
	ini.writeGlobal(U"g", U"1");
	EXPECT_EQ(ini.getGlobalValue(U"g"), U"1");

	const INI copy = three;
	EXPECT_EQ(copy.getValue(U"c", U"z"), U"4");
}

TEST(INI, MergingDocuments)
{
	TempDir dir;
	WriteFileBytes(dir.path() / "one.ini", "[a]\nx=1\n");
	WriteFileBytes(dir.path() / "two.ini", "[b]\ny=2\n");
	// The key z is new, but section a already exists in the document, and that alone makes the
	// merge fail.
	WriteFileBytes(dir.path() / "clash.ini", "[a]\nz=3\n");
	// Keys before any header merge into a global section the document does not have yet.
	WriteFileBytes(dir.path() / "global.ini", "g=0\n[c]\nw=4\n");

	INI ini{PathIn(dir, "one.ini")};
	EXPECT_TRUE(ini.load(PathIn(dir, "two.ini")));
	EXPECT_TRUE(ini.load(PathIn(dir, "global.ini")));
	EXPECT_EQ(ini.getValue(U"a", U"x"), U"1");
	EXPECT_EQ(ini.getValue(U"b", U"y"), U"2");
	EXPECT_EQ(ini.getGlobalValue(U"g"), U"0");
	EXPECT_EQ(ini.getValue(U"c", U"w"), U"4");
	ASSERT_TRUE(ini.save(PathIn(dir, "merged.ini")));
	// The global keys come first in the output although they were merged last; the sections keep
	// the order in which they were loaded.
	EXPECT_EQ(ReadFileBytes(dir.path() / "merged.ini"),
	          Mark + "g = 0\r\n\r\n[a]\r\nx = 1\r\n\r\n[b]\r\ny = 2\r\n\r\n[c]\r\nw = 4\r\n\r\n");

	EXPECT_FALSE(ini.load(PathIn(dir, "clash.ini")));
	EXPECT_TRUE(ini.isEmpty());
}

TEST(INI, LineBreaksInValuesDoNotCorruptTheFile)
{
	TempDir dir;
	INI ini;
	// Written out raw, this value would end its line early and start a section. Each CR or LF
	// becomes one space instead, so "\r\n" reads back as two.
	ini.write(U"s", U"k", U"line1\nline2\r\n[evil]");
	ini.write(U"s", U"next", U"ok");
	ASSERT_TRUE(ini.save(PathIn(dir, "lf.ini")));
	const INI back{PathIn(dir, "lf.ini")};
	EXPECT_FALSE(back.isEmpty());
	EXPECT_FALSE(back.hasSection(U"evil"));
	EXPECT_EQ(back.getValue(U"s", U"k"), U"line1 line2  [evil]");
	EXPECT_EQ(back.getValue(U"s", U"next"), U"ok");
}

TEST(INI, ReadsUtf16AndResources)
{
	TempDir dir;
	WriteFileBytes(dir.path() / "u16.ini",
	               Bytes({0xFF, 0xFE, '[', 0, 's', 0, ']', 0, '\n', 0, 'k', 0, '=', 0, 'v', 0}));
	EXPECT_EQ(INI{PathIn(dir, "u16.ini")}.getValue(U"s", U"k"), U"v");
	EXPECT_EQ(INI{U"//example/settings.ini"}.getValue(U"s", U"key"), U"value");
}

TEST(INI, SaveFailures)
{
	INI ini;
	ini.write(U"s", U"k", U"v");
	EXPECT_FALSE(ini.save(U"//example/out.ini"));
	// On Linux, /dev/full can be opened but writes to it fail for lack of space, so save has to
	// report an error that comes after a successful open.
	if (::access("/dev/full", W_OK) == 0)
	{
		EXPECT_FALSE(ini.save(U"/dev/full"));
	}
}
