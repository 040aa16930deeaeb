// String in scripts against the same operation on the engine's String, and the literal factory's cache.
#include <gtest/gtest.h>
#include "ScriptTestHost.hpp"
#include "script/bindings/StringFactory.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		// One table row: the return type and body handed to test::RunBody, and the text expected
		// back. Results are compared as text whatever their script type, so a char32 comes back as
		// a one-character string and a script exception as "exception: " and its message.
		struct Case
		{
			const char32* type;
			const char32* body;
			String expected;
		};

		// Gives an engine search result the form a script int has. String::npos is an unsigned
		// maximum, while the script searches report a miss as -1, so it is mapped before the
		// number becomes text.
		String Index(const size_t index)
		{
			return test::ScriptText(int64{(index == String::npos) ? -1 : static_cast<int64>(index)});
		}

		const String abc = U"abc";
		// Has to stay the same text as the "abcabc" spelled out in the script bodies, because
		// expected values are computed from it. "bc" stands at 1 and at 4, so a start offset of 2
		// has to pass over the first match.
		const String hay = U"abcabc";
	}

	TEST(StringBinding, MembersMatchTheEngineString)
	{
		// Positions past the end are not treated alike. On "abc", substr(5) gives an empty string,
		// while insert(4) and erase(4) raise an exception; position 3, equal to the size, is still
		// accepted by both. Growing with resize(5) appends two U+0000 characters, which is why the
		// result equals "abc" after two push_back(0) calls. Popping from an empty string does
		// nothing, but front and back raise.
		const Case cases[] = {
		    {U"String", U"String s = \"abc\"; s += \"de\"; return s;", abc + U"de"},
		    {U"bool", U"return \"abc\" == \"abc\";", U"true"},
		    {U"bool", U"return \"abc\" == \"abd\";", U"false"},
		    {U"String", U"return \"ab\" + \"cd\";", U"abcd"},
		    {U"int", U"return \"ab\" < \"abc\" ? 1 : 0;", U"1"},
		    {U"int", U"String a = \"b\"; String b = \"a\"; return a.opCmp(b);", U"1"},
		    {U"int", U"String a = \"abc\"; return a.opCmp(\"abc\");", U"0"},
		    // By code point: U+00E9 after "z" whatever the locale.
		    {U"int", U"String a = \"z\"; return a.opCmp(\"\u00e9\");", U"-1"},
		    {U"uint", U"String s = \"\u00e9\u3042x\"; return s.size();", U"3"},
		    {U"uint", U"String s = \"abc\"; return s.length();", U"3"},
		    {U"char32", U"String s = \"abc\"; return s[2];", U"c"},
		    {U"String", U"String s = \"abc\"; s[0] = s[2]; return s;", U"cbc"},
		    {U"char32", U"String s = \"abc\"; return s[3];", U"exception: Out of range"},
		    {U"uint", U"String s = \"abc\"; s.resize(5); return s.size();", U"5"},
		    {U"bool", U"String s = \"abc\"; s.resize(5); String t = \"abc\"; t.push_back(0); t.push_back(0); return s == t;", U"true"},
		    {U"String", U"String s = \"abcdef\"; s.resize(2); return s;", U"ab"},
		    {U"bool", U"String s; return s.empty() && s.isEmpty();", U"true"},
		    {U"String", U"String s = \"b\"; s << 'c'; s.push_front('a'); s.push_back('d'); return s;", U"abcd"},
		    {U"String", U"String s; s.pop_back(); s.pop_front(); return s;", U""},
		    {U"String", U"String s = \"abc\"; s.pop_front(); return s;", U"bc"},
		    {U"String", U"String s = \"abc\"; s.pop_back(); return s;", U"ab"},
		    {U"String", U"String s = \"abc\"; s.pop_front_N(10); return s;", U""},
		    {U"String", U"String s = \"abcd\"; s.pop_back_N(3); return s;", U"a"},
		    {U"char32", U"String s = \"abc\"; return s.front();", U"a"},
		    {U"char32", U"String s = \"abc\"; return s.back();", U"c"},
		    {U"char32", U"String s; return s.front();", U"exception: Out of range"},
		    {U"char32", U"String s; return s.back();", U"exception: Out of range"},
		    {U"String", U"String s = \"abc\"; return s.substr(5);", U""},
		    {U"String", U"String s = \"abc\"; return s.substr(1, 1);", U"b"},
		    {U"String", U"String s = \"abc\"; return s.substr(1);", U"bc"},
		    {U"String", U"String s = \"abc\"; return s.substr(1, 99);", U"bc"},
		    {U"String", U"String s = \"abc\"; return s.substr(0, 0);", U""},
		    {U"String", U"String s = \"abc\"; s.insert(1, \"XY\"); return s;", U"aXYbc"},
		    {U"String", U"String s = \"abc\"; s.insert(3, \"!\"); return s;", U"abc!"},
		    {U"String", U"String s = \"abc\"; s.insert(4, \"!\"); return s;", U"exception: Out of range"},
		    {U"String", U"String s = \"abc\"; s.erase(3); return s;", U"abc"},
		    {U"String", U"String s = \"abcd\"; s.erase(1, 2); return s;", U"ad"},
		    {U"String", U"String s = \"abcd\"; s.erase(1); return s;", U"a"},
		    {U"String", U"String s = \"abc\"; s.erase(4); return s;", U"exception: Out of range"},
		    {U"int", U"String s = \"abcabc\"; return s.indexOf(\"bc\");", Index(hay.indexOf(StringView{U"bc"}))},
		    {U"int", U"String s = \"abcabc\"; return s.indexOf(\"bc\", 2);", Index(hay.indexOf(StringView{U"bc"}, 2))},
		    {U"int", U"String s = \"abcabc\"; return s.indexOf(\"zz\");", U"-1"},
		    {U"int", U"String s = \"abcabc\"; return s.lastIndexOf(\"bc\");", Index(hay.lastIndexOf(StringView{U"bc"}))},
		    {U"int", U"String s = \"abcabc\"; return s.lastIndexOf(\"bc\", 3);", Index(hay.lastIndexOf(StringView{U"bc"}, 3))},
		    {U"int", U"String s = \"abcabc\"; return s.indexOfAny(\"cb\");", Index(hay.indexOfAny(U"cb"))},
		    {U"int", U"String s = \"abcabc\"; return s.indexNotOfAny(\"ab\");", Index(hay.indexNotOfAny(U"ab"))},
		    {U"int", U"String s = \"abcabc\"; return s.lastIndexOfAny(\"ab\");", Index(hay.lastIndexOfAny(U"ab"))},
		    {U"int", U"String s = \"abcabc\"; return s.lastIndexNotOfAny(\"c\", 4);", Index(hay.lastIndexNotOfAny(U"c", 4))},
		    {U"int", U"String s = \"abcabc\"; return s.lastIndexNotOfAny(\"abc\");", U"-1"},
		};
		for (const Case& c : cases)
		{
			// EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the
			// script body is printed to tell which row failed.
			EXPECT_EQ(test::RunBody(c.type, c.body), c.expected) << TextCodec::ToUTF8(c.body);
		}
	}

	TEST(StringBinding, EqualLiteralsShareOneCountedConstant)
	{
		auto& factory = ScriptBinding::GetStringFactory();
		// Must match the literal in both scripts exactly, since the count is looked up by content.
		// It must also stay unlike any literal held by another live script, or the final count
		// would not reach 0.
		const String text = U"shared literal \u00e9";
		const ScriptID a = Script::CreateFromCode(U"String f() { return \"shared literal \u00e9\"; }");
		// How often the engine asks for one literal is left open: the test needs at least one
		// reference here and compares later counts with this one.
		const int32 one = factory.referenceCount(text);
		EXPECT_GE(one, 1);
		const ScriptID b = Script::CreateFromCode(U"String g() { String x = \"shared literal \u00e9\"; return \"shared literal \u00e9\"; }");
		// The second script uses the same text twice, so compiling it has to raise the count of
		// the existing constant.
		EXPECT_GT(factory.referenceCount(text), one);
		Script::Release(a);
		Script::Release(b);
		EXPECT_EQ(factory.referenceCount(text), 0) << "gone once the engine released it as often as it asked";
	}

	TEST(StringBinding, LiteralsDecodeAsUtf8AndGiveBackTheirBytes)
	{
		auto& factory = ScriptBinding::GetStringFactory();
		// The literal is split because "b" is a hex digit and would otherwise be read as part of
		// the \xFF escape. The byte FF cannot occur in UTF-8, so it decodes to U+FFFD.
		const void* invalid = factory.GetStringConstant("a\xFF" "b", 3);
		EXPECT_EQ(*static_cast<const String*>(invalid), U"a\uFFFDb");
		EXPECT_EQ(factory.ReleaseStringConstant(invalid), 0);

		const void* constant = factory.GetStringConstant("\xC3\xA9x", 3);
		AngelScript::asUINT length = 0;
		// A null buffer asks for the length alone. The text has two characters, but U+00E9 takes
		// two bytes in UTF-8, which makes 3.
		EXPECT_EQ(factory.GetRawStringData(constant, nullptr, &length), 0);
		EXPECT_EQ(length, 3u) << "bytes, not characters";
		char bytes[3] = {};
		EXPECT_EQ(factory.GetRawStringData(constant, bytes, nullptr), 0);
		// The buffer has room for the three bytes and no terminator, so the length is given
		// explicitly.
		EXPECT_EQ(std::string(bytes, 3), "\xC3\xA9x");
		EXPECT_EQ(factory.ReleaseStringConstant(constant), 0);
		// The single request was already matched by the release before, so the pointer may only be
		// passed as a key here and not be dereferenced.
		EXPECT_EQ(factory.ReleaseStringConstant(constant), -1) << "released already";
		EXPECT_EQ(factory.ReleaseStringConstant(nullptr), -1);
		EXPECT_EQ(factory.GetRawStringData(nullptr, bytes, &length), -1);
	}
}
