// INI in scripts: documents loaded, asked, changed and saved by a script against the same calls on the engine's INI,
// and files saved by one side loaded by the other.
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <string>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/INI.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::INIBindingTests
{
	namespace
	{
		using ScriptTestText::FileBytes;
		using ScriptTestText::Literal;
		using ScriptTestText::Text;

		// Spells a C++ bool the way RunBody returns a script's bool, so an expected answer can be
		// compared as text or joined to other parts with a bar.
		String Bool(const bool value)
		{
			return ScriptText(value);
		}
	}

	TEST(INIBinding, ReadsTheSectionsAndValuesOfAFile)
	{
		const ScriptFiles files;
		// The key a stands before the first section header, which makes it a global value, while b
		// and width belong to sections.
		const String path = files.write("doc.ini", "a = 1\n[S]\nb = 2\n[Window.Main]\nwidth = 640\n");
		const INI ini{path};
		// Each expression runs after this declaration in a body of its own, so a case reads a
		// freshly opened document and cannot depend on an earlier one.
		const std::string open = "INI ini(" + Literal(path) + ");";
		struct Case
		{
			const char* expression;
			String expected;
		};
		// A lookup that finds nothing gives an empty string, not an exception. A key without a
		// section is looked for among the global values: a gives 1, but b, which lives in S, gives
		// nothing. Names are case-sensitive, so s does not reach S. Where the expected value comes
		// from ini, the script has to agree with whatever the engine answers.
		const Case cases[] = {
		    {"ini.getGlobalValue(\"a\")", U"1"},
		    {"ini[\"a\"]", U"1"},
		    {"ini.getValue(\"\", \"a\")", U"1"},
		    {"ini[\"S.b\"]", U"2"},
		    {"ini.getValue(\"S\", \"b\")", ini.getValue(U"S", U"b")},
		    {"ini[\"S.c\"]", U""},
		    {"ini[\"T.b\"]", U""},
		    {"ini[\"b\"]", U""},
		    {"ini[\"\"]", U""},
		    {"ini[\"S.\"]", U""},
		    // A section whose name holds a full stop: the index splits at the first one, getValue reaches it.
		    {"ini[\"Window.Main.width\"]", ini[U"Window.Main.width"]},
		    {"ini.getValue(\"Window.Main\", \"width\")", U"640"},
		    {"ini.getValue(\"s\", \"b\")", U""},
		    {"ini.getGlobalValue(\"missing\")", U""},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(RunBody(U"String", Text(open + " return " + c.expression + ";")), c.expected) << c.expression;
		}
		struct Check
		{
			const char* expression;
			bool expected;
		};
		// Sections and global values do not stand in for each other: S does not have a, and b is
		// not global. Whether an empty name counts as a section is left to the engine.
		const Check checks[] = {
		    {"ini.hasSection(\"S\")", true},
		    {"ini.hasSection(\"\")", ini.hasSection(U"")},
		    {"ini.hasSection(\"s\")", false},
		    {"ini.hasSection(\"Window.Main\")", true},
		    {"ini.hasValue(\"S\", \"b\")", true},
		    {"ini.hasValue(\"S\", \"a\")", false},
		    {"ini.hasValue(\"T\", \"b\")", false},
		    {"ini.hasGlobalValue(\"a\")", true},
		    {"ini.hasGlobalValue(\"b\")", false},
		    {"ini.isEmpty()", false},
		    {"bool(ini)", true},
		    {"ini.load(\"\")", false},
		};
		for (const Check& c : checks)
		{
			EXPECT_EQ(RunBody(U"bool", Text(open + " return " + c.expression + ";")), Bool(c.expected)) << c.expression;
		}
		EXPECT_EQ(RunBody(U"bool", Text("INI ini; bool ok = ini.load(" + Literal(path) + "); return ok && ini[\"S.b\"] == \"2\";")),
		          U"true");
	}

	TEST(INIBinding, ChangesAsTheEngineDocument)
	{
		const ScriptFiles files;
		const String scriptPath = files.path("script.ini");
		const String cppPath = files.path("cpp.ini");
		// The calls include writing to a section that does not exist yet, adding one that does,
		// removing an absent one and writing a key twice. The doubled backslash reaches the script
		// as an escape, so the stored value holds a real line break, as in the C++ call below.
		EXPECT_EQ(RunBody(U"bool", Text("INI ini; bool wasEmpty = ini.isEmpty() && !ini;"
		                                " ini.write(\"New\", \"k\", \"v\"); ini.writeGlobal(\"g\", \"1\");"
		                                " ini.addSection(\"Empty\"); ini.addSection(\"New\"); ini.write(\"Gone\", \"x\", \"y\");"
		                                " ini.removeSection(\"Gone\"); ini.removeSection(\"Never\"); ini.write(\"New\", \"k\", \"w\");"
		                                " ini.write(\"New\", \"line\", \"a\\nb\");"
		                                " return wasEmpty && ini.hasSection(\"New\") && ini.hasValue(\"New\", \"k\")"
		                                " && !ini.hasSection(\"Gone\") && ini.save(" + Literal(scriptPath) + ");")),
		          U"true");
		// Repeats the script's changes in the same order, because the saved files are compared
		// byte for byte and another order of sections or keys could change them.
		INI ini;
		ini.write(U"New", U"k", U"v");
		ini.writeGlobal(U"g", U"1");
		ini.addSection(U"Empty");
		ini.addSection(U"New");
		ini.write(U"Gone", U"x", U"y");
		ini.removeSection(U"Gone");
		ini.removeSection(U"Never");
		ini.write(U"New", U"k", U"w");
		ini.write(U"New", U"line", U"a\nb");
		ASSERT_TRUE(ini.save(cppPath));
		EXPECT_EQ(FileBytes(scriptPath), FileBytes(cppPath));

		// Read back in C++.
		const INI loaded{scriptPath};
		EXPECT_EQ(loaded.getValue(U"New", U"k"), U"w");
		EXPECT_EQ(loaded.getGlobalValue(U"g"), U"1");
		// A section without a single key has to survive the save and the load.
		EXPECT_TRUE(loaded.hasSection(U"Empty"));

		// After clear() the parts are "empty", a full stop because the document converts to false,
		// and nothing for the lost key.
		EXPECT_EQ(RunBody(U"String", U"INI ini; ini.write(\"S\", \"k\", \"v\"); ini.clear();"
		                             " return (ini.isEmpty() ? \"empty\" : \"not\") + (ini ? \"!\" : \".\") + ini[\"S.k\"];"),
		          U"empty.");
	}

	TEST(INIBinding, ACopyIsIndependent)
	{
		// At the end a has lost S and never had T, b holds S.k = 2 and T.x = 3, and c is empty.
		// That gives nothing, 2, 3, then "-" and "e". Clearing c must leave b as it was.
		EXPECT_EQ(RunBody(U"String", U"INI a; a.write(\"S\", \"k\", \"1\"); INI b(a); b.write(\"S\", \"k\", \"2\");"
		                             " b.write(\"T\", \"x\", \"3\"); a.removeSection(\"S\"); INI c = b;"
		                             " c.clear(); return a[\"S.k\"] + \"|\" + b[\"S.k\"] + \"|\" + b[\"T.x\"] + \"|\""
		                             " + (a.hasSection(\"T\") ? \"T\" : \"-\") + (c.isEmpty() ? \"e\" : \"-\");"),
		          U"|2|3|-e");
		// Copies are made by construction only: "INI c = b" above compiles, while assigning to an
		// existing document does not.
		EXPECT_TRUE(RunBody(U"void", U"INI a; INI b; b = a;").starts_with(U"compile error"));
	}

	TEST(INIBinding, ScriptsLoadFilesTheEngineSaved)
	{
		const ScriptFiles files;
		const String path = files.path("saved.ini");
		INI ini;
		// The value mixes a two-byte and a four-byte UTF-8 character; the title below holds an
		// equals sign, which must not be taken for the separator.
		ini.writeGlobal(U"name", U"caf\u00e9 \U0001F600");
		ini.write(U"Window", U"width", U"640");
		ini.write(U"Window", U"title", U"a = b");
		ASSERT_TRUE(ini.save(path));
		EXPECT_EQ(RunBody(U"String", Text("INI ini(" + Literal(path) + "); return ini[\"name\"] + \"|\" + ini[\"Window.width\"]"
		                                  " + \"|\" + ini.getValue(\"Window\", \"title\");")),
		          ini[U"name"] + U"|640|" + ini.getValue(U"Window", U"title"));
	}

	TEST(INIBinding, BadFilesLeaveAnEmptyDocument)
	{
		const ScriptFiles files;
		struct Case
		{
			const char* name;
			std::string bytes;
		};
		// The UTF-16 bytes contain zeros, so their length of 16 is given; without it the string
		// would end at the first zero. In the file before it, 0xFF never occurs in UTF-8 and 0xC3
		// lacks its second byte.
		const Case cases[] = {
		    {"ok.ini", "[S]\nk = v\n"},
		    {"unclosed.ini", "[S\nk = v\n"},
		    {"no-equals.ini", "[S]\njust text\n"},
		    {"twice.ini", "[S]\nk = 1\nk = 2\n"},
		    {"section-twice.ini", "[S]\n[S]\n"},
		    {"comments.ini", "; c\n# d\n[S]\nk=v\n"},
		    {"empty.ini", ""},
		    {"bad-utf8.ini", "[S\xFF]\nk = \xC3\n"},
		    {"utf16.ini", std::string{"\xFF\xFE[\0S\0]\0\n\0k\0=\0v\0", 16}},
		};
		for (const Case& c : cases)
		{
			const String path = files.write(c.name, c.bytes);
			INI ini;
			const bool loaded = ini.load(path);
			// The engine decides which of these files load; the script must give the same answer,
			// emptiness and value. A file read as k = v in S gives "true|false|v".
			const String expected = Bool(loaded) + U"|" + Bool(ini.isEmpty()) + U"|" + ini.getValue(U"S", U"k");
			EXPECT_EQ(RunBody(U"String", Text("INI ini; bool ok = ini.load(" + Literal(path) + ");"
			                                  " return (ok ? \"true\" : \"false\") + \"|\" + (ini.isEmpty() ? \"true\" : \"false\")"
			                                  " + \"|\" + ini.getValue(\"S\", \"k\");")),
			          expected)
			    << c.name;
			// The constructor reports no success, so emptiness and the value are what can be
			// compared.
			EXPECT_EQ(RunBody(U"String", Text("INI ini(" + Literal(path) + "); return (ini.isEmpty() ? \"true\" : \"false\")"
			                                  " + \"|\" + ini.getValue(\"S\", \"k\");")),
			          Bool(INI{path}.isEmpty()) + U"|" + INI{path}.getValue(U"S", U"k"))
			    << c.name;
		}
		// A failed load empties what was there.
		const String missing = files.path("missing.ini");
		EXPECT_EQ(RunBody(U"String", Text("INI ini; ini.write(\"S\", \"k\", \"v\"); bool ok = ini.load(" + Literal(missing) +
		                                  "); return (ok ? \"loaded\" : \"failed\") + (ini.isEmpty() ? \" empty\" : \" kept\");")),
		          U"failed empty");
		EXPECT_EQ(RunBody(U"bool", Text("INI ini(" + Literal(files.path("")) + "); return ini.isEmpty();")), U"true");
	}

	TEST(INIBinding, SavingToAnUnwritablePathFailsAndKeepsTheDocument)
	{
		const ScriptFiles files;
		const String file = files.write("file.txt", "x");
		// None of these can become a file: the third, for example, needs a folder where file.txt
		// already stands.
		const String paths[] = {U"", U"//resource.ini", file + U"/child.ini", files.path("")};
		for (const String& path : paths)
		{
			EXPECT_EQ(RunBody(U"String", Text("INI ini; ini.write(\"S\", \"k\", \"v\"); bool ok = ini.save(" + Literal(path) +
			                                  "); return (ok ? \"saved\" : \"failed\") + \"|\" + ini[\"S.k\"];")),
			          U"failed|v")
			    << TextCodec::ToUTF8(path);
		}
		// The attempt to save below file.txt must not have touched its content.
		EXPECT_EQ(FileBytes(file), "x");
	}
}
