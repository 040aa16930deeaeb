// The builder as scripts meet it: files, includes, conditional blocks, directives, encodings.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>
#include <filesystem>
#include "ScriptTestHost.hpp"
#include "script/script/ScriptBuilder.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		using test::ScriptFiles;

		// Compares whole messages for equality, so the expected text must carry the severity, path
		// and row as well as the wording.
		bool HasMessage(const Array<String>& messages, StringView text)
		{
			return std::any_of(messages.begin(), messages.end(), [&](const String& m) { return m == text; });
		}

		// Puts each message on its own line so that a failed expectation can print the full list.
		String Joined(const Array<String>& messages)
		{
			String text;
			for (const String& m : messages)
			{
				text += m + U"\n";
			}
			return text;
		}

		// Compiles a file and runs its main; releases the script.
		String RunFile(const String& path)
		{
			const ScriptID id = Script::CreateFromFile(path);
			const String result = test::RunMain(id);
			Script::Release(id);
			return result;
		}

		// Writes the byte order mark first, then both bytes of each unit in the chosen order. For
		// example, U+00E9 becomes E9 00 in little endian and 00 E9 in big endian.
		std::string Utf16(const std::u16string& text, const bool bigEndian)
		{
			std::string bytes = bigEndian ? std::string{"\xFE\xFF"} : std::string{"\xFF\xFE"};
			for (const char16_t unit : text)
			{
				const char hi = static_cast<char>(unit >> 8);
				const char lo = static_cast<char>(unit & 0xFF);
				// The braces build a string of exactly two characters, so the zero high byte of an
				// ASCII letter is kept. Appending through a C string would stop at that zero.
				bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
			}
			return bytes;
		}

		// Keeps the working folder for a test that needs another.
		class WorkingFolder
		{
		public:
			// The member is initialised before the body runs, so it holds the old folder and not
			// the new one.
			explicit WorkingFolder(const std::filesystem::path& folder) : m_previous{std::filesystem::current_path()}
			{
				std::filesystem::current_path(folder);
			}
			// Being a destructor, this also puts the folder back when a test returns early. The
			// working folder belongs to the whole process, so later tests would otherwise inherit
			// the change.
			~WorkingFolder() { std::filesystem::current_path(m_previous); }
			// A copy would restore the folder a second time when it is destroyed.
			WorkingFolder(const WorkingFolder&) = delete;
			WorkingFolder& operator=(const WorkingFolder&) = delete;

		private:
			std::filesystem::path m_previous;
		};
	}

	// The removed block covers rows 3 to 7, and the unknown name stands on row 8 of the source. If
	// the block's line breaks were dropped with its text, the error would be reported on an
	// earlier row.
	TEST(ScriptBuilder, AnErrorAfterARemovedBlockKeepsItsSourceRow)
	{
		ScriptFiles files;
		const String path = files.write("rows.as", "int main()\n{\n#if NOT_DEFINED\n  int a = 1;\n  x y z;\n  int b = 2;\n#endif\n"
		                                           "  return undefinedName;\n}\n");
		const ScriptID id = Script::CreateFromFile(path);
		// A script that fails to compile still gets an id, through which its messages are read.
		// The test stops here without one.
		ASSERT_NE(id, 0u);
		EXPECT_FALSE(Script::Compiled(id));
		const String expected = U"[error] " + path + U"(8): No matching symbol 'undefinedName'";
		EXPECT_TRUE(HasMessage(Script::GetMessages(id), expected)) << Joined(Script::GetMessages(id));
		Script::Release(id);
	}

	TEST(ScriptBuilder, ConditionalBlocksAreRemovedNestedAndAtFileLevel)
	{
		// A is not defined, so everything up to its matching endif must go, including the inner
		// pair. If removal ended at the first endif, the unfinished "broken(" would reach the
		// compiler.
		const String result = test::RunScript(U"#if A\nint main() { return 1; }\n#if B\n#endif\nbroken(\n#endif\n"
		                                      U"int main() { return 2; }\n");
		EXPECT_EQ(result, U"2");
		// An endif without an if stays for the compiler to report.
		EXPECT_TRUE(test::RunScript(U"#endif\nint main() { return 2; }").starts_with(U"compile error:"));
	}

	TEST(ScriptBuilder, IncludesResolveAgainstTheIncludingFile)
	{
		ScriptFiles files;
		files.write("game/util.as", "int util() { return 20; }\n");
		files.write("lib/x.as", "int x() { return 3; }\n");
		const String main = files.write("game/main.as", "#include \"util.as\"\n#include \"../lib/x.as\"\nint main() { return util() + x(); }\n");

		const ScriptID id = Script::CreateFromFile(main);
		EXPECT_EQ(test::RunMain(id), U"23");
		const String folder = TextCodec::FromUTF8(files.folder().string());
		// The list follows the order of the include lines and leaves the ".." step in the path as
		// it was joined. The top-level file is not listed here; it is read through Path.
		EXPECT_EQ(Script::GetIncludedFiles(id),
		          (Array<FilePath>{folder + U"/game/util.as", folder + U"/game/../lib/x.as"}));
		EXPECT_EQ(Script::Path(id), main);
		Script::Release(id);
	}

	// The two files include each other, b.as also includes itself, and main.as names b.as twice. A
	// second load of either would define its function again and fail the build.
	TEST(ScriptBuilder, RepeatedAndCircularIncludesLoadOnce)
	{
		ScriptFiles files;
		files.write("b.as", "#include \"main.as\"\n#include 'b.as'\nint b() { return 5; }\n");
		const String main = files.write("main.as", "#include \"b.as\"\n#include \"b.as\"\nint main() { return b(); }\n");
		const ScriptID id = Script::CreateFromFile(main);
		EXPECT_EQ(test::RunMain(id), U"5");
		// The top-level file does appear in this list, because b.as includes it.
		EXPECT_EQ(Script::GetIncludedFiles(id), (Array<FilePath>{files.path("b.as"), files.path("main.as")}));
		Script::Release(id);
	}

	// Needs a file system that tells letter case apart. Elsewhere the second write would replace
	// the first file, and lower() would be gone.
	TEST(ScriptBuilder, PathsDifferingInLetterCaseAreTwoFiles)
	{
		ScriptFiles files;
		files.write("a.as", "int lower() { return 1; }\n");
		files.write("A.as", "int upper() { return 10; }\n");
		const String main = files.write("main.as", "#include \"a.as\"\n#include \"A.as\"\nint main() { return lower() + upper(); }\n");
		EXPECT_EQ(RunFile(main), U"11");
	}

	TEST(ScriptBuilder, CodeIncludesFromTheWorkingFolder)
	{
		ScriptFiles files;
		files.write("a.as", "int fromFile() { return 7; }\n");
		// Code given as a string has no file of its own to resolve against, so the test moves into
		// the folder. Declared after the files object, this guard is destroyed first and leaves
		// the folder before that object goes.
		WorkingFolder folder{files.folder()};
		EXPECT_EQ(test::RunScript(U"#include \"a.as\"\nint main() { return fromFile(); }"), U"7");
	}

	TEST(ScriptBuilder, TopLevelFilesInEveryEncodingCompileAlike)
	{
		ScriptFiles files;
		const std::u16string code = u"int main() { return 9; } // \u00e9\n";
		EXPECT_EQ(RunFile(files.write("le.as", Utf16(code, false))), U"9");
		EXPECT_EQ(RunFile(files.write("be.as", Utf16(code, true))), U"9");
		// The last hex escape ends at the "i" because that is not a hex digit. A text starting
		// with a letter from a to f would be swallowed by the escape.
		EXPECT_EQ(RunFile(files.write("bom.as", "\xEF\xBB\xBFint main() { return 9; }\n")), U"9");
		EXPECT_EQ(RunFile(files.write("plain.as", "int main() { return 9; }\n")), U"9");
	}

	TEST(ScriptBuilder, AnIncludedFileIsTakenAsItsBytes)
	{
		ScriptFiles files;
		files.write("marked.as", "\xEF\xBB\xBFint marked() { return 4; }\n");
		const String main = files.write("main.as", "#include \"marked.as\"\nint main() { return marked(); }\n");
		EXPECT_EQ(RunFile(main), U"4");
	}

	TEST(ScriptBuilder, MetadataAndShebangLinesBecomeSpaces)
	{
		EXPECT_EQ(test::RunScript(U"#!/usr/bin/env zelvo\n[meta] [more(1)]\nint value = 6;\nint main() { return value; }"), U"6");
		EXPECT_EQ(test::RunScript(U"class C { [field] int v = 2; }\nint main() { C c; return c.v; }"), U"2");
	}

	TEST(ScriptBuilder, APragmaFailsTheBuildAtRowZero)
	{
		ScriptFiles files;
		const String path = files.write("p.as", "#pragma once\nint main() { return 1; }\n");
		const ScriptID id = Script::CreateFromFile(path);
		ASSERT_NE(id, 0u);
		EXPECT_FALSE(Script::Compiled(id));
		// Comparing the whole list also shows that the build adds no second message.
		EXPECT_EQ(Script::GetMessages(id), (Array<String>{U"[error] " + path + U"(0): Invalid #pragma directive"}));
		Script::Release(id);
	}

	TEST(ScriptBuilder, AMissingIncludeFailsTheBuildNamingIt)
	{
		ScriptFiles files;
		const String main = files.write("main.as", "#include \"gone.as\"\nint main() { return 1; }\n");
		const ScriptID id = Script::CreateFromFile(main);
		ASSERT_NE(id, 0u);
		EXPECT_FALSE(Script::Compiled(id));
		const String gone = files.path("gone.as");
		// The message is placed in the missing file at row 0, not at the include line in main.as.
		EXPECT_EQ(Script::GetMessages(id), (Array<String>{U"[error] " + gone + U"(0): Failed to open script file '" + gone + U"'"}));
		EXPECT_TRUE(Script::GetIncludedFiles(id).empty());
		Script::Release(id);
	}

	TEST(ScriptBuilder, AFolderNamedByAnIncludeFailsToLoad)
	{
		ScriptFiles files;
		// The folder carries a script's name, so the path exists but has no content to read. That
		// gives the "load" message, where a missing path gives the "open" one.
		std::filesystem::create_directories(files.folder() / "folder.as");
		const String main = files.write("main.as", "#include \"folder.as\"\nint main() { return 1; }\n");
		const ScriptID id = Script::CreateFromFile(main);
		EXPECT_FALSE(Script::Compiled(id));
		const String folder = files.path("folder.as");
		EXPECT_EQ(Script::GetMessages(id), (Array<String>{U"[error] " + folder + U"(0): Failed to load script file '" + folder + U"'"}));
		Script::Release(id);
	}

	TEST(ScriptBuilder, EmptyAndMissingFiles)
	{
		ScriptFiles files;
		const ScriptID empty = Script::CreateFromFile(files.write("empty.as", ""));
		ASSERT_NE(empty, 0u) << "an existing file gets an id";
		// The library builds nothing from nothing and says so.
		EXPECT_FALSE(Script::Compiled(empty));
		// The message has no path before the row, unlike the errors raised for an include.
		EXPECT_EQ(Script::GetMessages(empty), Array<String>{U"[error] (0): Nothing was built in the module"});
		EXPECT_TRUE(Script::GetFunctionDeclarations(empty, true).empty());
		Script::Release(empty);

		// Zero means that no script was made, so there is nothing to release for these two calls.
		EXPECT_EQ(Script::CreateFromFile(files.path("nothing-here.as")), 0u);
		EXPECT_EQ(Script::CreateFromFile(U""), 0u);
	}

	TEST(ScriptBuilder, AbsolutePathsAreNormalised)
	{
		struct Case
		{
			const char* name;
			const char* absolute;
		};
		// Each ".." removes the folder before it, so "/a/b/c/../../d.as" loses c and then b. At
		// the root there is nothing to remove and the ".." stays. Backslashes become slashes.
		const Case cases[] = {
		    {"/a/b/../c.as", "/a/c.as"},
		    {"/a/./b/./c.as", "/a/b/c.as"},
		    {"/a\\b\\c.as", "/a/b/c.as"},
		    {"/a/b/c/../../d.as", "/a/d.as"},
		    {"/../x.as", "/../x.as"},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(ScriptBuilder::AbsolutePath(c.name), c.absolute) << c.name;
		}
		EXPECT_EQ(ScriptBuilder::AbsolutePath("rel.as"), std::filesystem::current_path().string() + "/rel.as");
	}
}

namespace zlv
{
	TEST(ScriptBuilder, DecimalLiteralsReadAsTheNearestDouble)
	{
		std::vector<std::string> literals = {"0.75", "0.375", "0.0625", "0.01", "9.95", "0.1", "1.5", "123.456",
		                                     "0.75e0", "7.5e-1", "1e-2", "2.5e3", "1e22", "3.", "0.0", "00.750",
		                                     "1234567.8901234", "0.000001", "98765.4321e-3"};
		// Random decimals within the exact range: up to 15 significant digits.
		std::mt19937_64 random{27};
		// The fixed seed gives the same literals on every run. Up to five digits before the point
		// and nine after make at most 14, so the digits read as a whole number stay below 2^53 and
		// are exact in a double.
		for (int i = 0; i < 200; ++i)
		{
			std::string literal = std::to_string(random() % 100000) + ".";
			const int fraction = 1 + static_cast<int>(random() % 9);
			for (int k = 0; k < fraction; ++k)
			{
				literal += static_cast<char>('0' + random() % 10);
			}
			literals.push_back(literal);
		}
		for (const std::string& literal : literals)
		{
			const String text = TextCodec::FromUTF8(literal);
			EXPECT_EQ(test::Evaluate(U"double", text), test::ScriptText(std::strtod(literal.c_str(), nullptr))) << literal;
			EXPECT_EQ(test::Evaluate(U"double", U"-" + text), test::ScriptText(-std::strtod(literal.c_str(), nullptr))) << literal;
		}
		EXPECT_EQ(test::Evaluate(U"float", U"0.7f"), test::ScriptText(0.7f));
		EXPECT_EQ(test::Evaluate(U"float", U"1.1f"), test::ScriptText(1.1f));
		// Other literals are left as they are.
		EXPECT_EQ(test::Evaluate(U"int", U"0x1e"), U"30");
		EXPECT_EQ(test::Evaluate(U"int", U"1000"), U"1000");
		// Digits inside a string are text. Rewriting them would return "(75.0/100.0)" instead.
		EXPECT_EQ(test::RunBody(U"String", U"return \"0.75\";"), U"0.75");
	}

	TEST(ScriptBuilder, RewrittenLiteralsKeepTheRows)
	{
		// The two literals on row 3 are rewritten to longer text, and the unknown name on row 4
		// must still be reported there.
		const ScriptID id = Script::CreateFromCode(U"double main()\n{\n  double a = 0.75 + 0.125;\n  return missing;\n}");
		bool row4 = false;
		for (const String& message : Script::GetMessages(id))
		{
			row4 = row4 || message.starts_with(U"[error] (4): ");
		}
		EXPECT_TRUE(row4);
		Script::Release(id);
		// The digits without their point are divided by a power of ten. Both numbers are exact, so
		// only the division rounds, which gives the nearest double.
		EXPECT_EQ(ScriptBuilder::ExactDecimalLiteral("0.75"), "(75.0/100.0)");
		// The exponent 3 less one decimal place leaves 2, so 25 is multiplied by 100.
		EXPECT_EQ(ScriptBuilder::ExactDecimalLiteral("2.5e3"), "(25.0*100.0)");
		// The suffix goes on both numbers, which keeps the division in float.
		EXPECT_EQ(ScriptBuilder::ExactDecimalLiteral("1.25f"), "(125.0f/100.0f)");
		EXPECT_EQ(ScriptBuilder::ExactDecimalLiteral("0.1234567890123456789"), "0.1234567890123456789") << "too many digits";
		EXPECT_EQ(ScriptBuilder::ExactDecimalLiteral("1e-30"), "1e-30") << "beyond the exact powers of ten";
	}
}
