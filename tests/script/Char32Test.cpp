// char32 operators and the character functions through the script host; the classification is checked over
// every code point below U+0100 and a few beyond against the ASCII definitions.
#include <gtest/gtest.h>
#include <clocale>
#include <string>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::Char32Tests
{
	namespace
	{
		// Scripts make a char32 from a number by assignment.
		constexpr StringView Prelude = U"char32 ch(uint32 v) { char32 c = v; return c; }\n";

		// Builds a whole script around one expression: the helper ch(), then a main() of the given
		// return type that returns the expression. The type decides how the result reads, so
		// ch(0x41) returned as uint32 is compared as "65", not as a letter.
		String Calculate(const StringView type, const StringView expression)
		{
			return RunScript(String{ Prelude } + String{ type } + U" main() { return " + String{ expression } + U"; }");
		}

		struct Case
		{
			const char32* type;
			const char32* expression;
			const char32* expected;
		};
	}

	TEST(Char32, OperatorsAndFunctions)
	{
		// Arithmetic on a char32 is unsigned: 97 - 98 wraps to 4294967295. The compare rows fix an
		// order that folding alone can't give: 'A' equals 'a', yet '_' (0x5F) sorts above 'A' and
		// below 'a', so folding both sides to one case would break one of those two rows.
		const Case cases[] = {
			{ U"uint32", U"ch(0x61) + 1", U"98" },
			{ U"uint32", U"ch(0x61) - 98", U"4294967295" },
			{ U"uint32", U"ch(0x41)", U"65" },
			{ U"bool", U"ch(0x41) == ch(0x41)", U"true" },
			{ U"bool", U"ch(0x41) < ch(0x42)", U"true" },
			{ U"bool", U"ch(0xFFFFFFFF) > ch(1)", U"true" },
			{ U"int32", U"CaseInsensitiveCompare(0x41, 0x61)", U"0" },
			{ U"int32", U"CaseInsensitiveCompare(0x61, 0x42)", U"-1" },
			{ U"int32", U"CaseInsensitiveCompare(0x41, 0x5F)", U"-1" },
			{ U"int32", U"CaseInsensitiveCompare(0x61, 0x5F)", U"1" },
			{ U"int32", U"CaseInsensitiveCompare(0xFFFFFFFF, 1)", U"1" },
			{ U"bool", U"CaseInsensitiveEquals(0x5A, 0x7A)", U"true" },
			{ U"bool", U"CaseInsensitiveEquals(0x5B, 0x7B)", U"false" },
			{ U"uint32", U"ToUpper(0xE4)", U"228" },
			{ U"uint32", U"ToUpper(0x61)", U"65" },
			{ U"uint32", U"ToLower(0x5A)", U"122" },
			{ U"bool", U"IsAlpha(0xE4)", U"false" },
			{ U"bool", U"IsSpace(0x0B)", U"true" },
			{ U"bool", U"IsBlank(0x0B)", U"false" },
			{ U"bool", U"IsSpace(0x3000) && IsBlank(0x3000)", U"true" },
			{ U"bool", U"IsControl(0x85)", U"true" },
			{ U"bool", U"IsControl(0xA0)", U"false" },
			{ U"bool", U"IsPrint(0x1F600)", U"true" },
			{ U"bool", U"IsPrint(0xFFFF)", U"true" },
			{ U"bool", U"IsPrint(0x3042)", U"true" },
			{ U"bool", U"IsPrint(0xE4)", U"true" },
			{ U"bool", U"IsPrint(0x20)", U"true" },
			{ U"bool", U"IsPrint(0x09)", U"false" },
			{ U"bool", U"IsPrint(0x7F)", U"false" },
		};
		for (const Case& c : cases)
		{
			// The loop shares this one assertion, so the expression is streamed to tell which row
			// failed.
			EXPECT_EQ(Calculate(c.type, c.expression), c.expected) << TextCodec::ToUTF8(c.expression);
		}
	}

	TEST(Char32, CompoundAssignmentsChain)
	{
		// 97 + 2 - 1 + 1 is 99. The bracketed += has to yield the updated value, or the + 0 would
		// have nothing to read.
		EXPECT_EQ(RunBody(U"uint32", U"char32 c = 0x61; c += 2; c -= 1; return (c += 1) + 0;"), U"99");
		EXPECT_EQ(RunBody(U"uint32", U"char32 c; char32 d; c = d = 5; return c;"), U"5");
	}

	// One statement per code point goes into a single script, so the host runs once instead of 256
	// times. The answer is one bool: it shows that some code point differed, not which one.
	TEST(Char32, ClassificationIsAscii)
	{
		std::string code = "bool main() { bool ok = true;\n";
		for (uint32 c = 0; c < 0x100; ++c)
		{
			const bool digit = (c >= '0') && (c <= '9');
			const bool lower = (c >= 'a') && (c <= 'z');
			const bool upper = (c >= 'A') && (c <= 'Z');
			const bool xdigit = digit || ((c >= 'a') && (c <= 'f')) || ((c >= 'A') && (c <= 'F'));
			// Control is the one class here that reaches past ASCII: 0x7F to 0x9F count, 0xA0 does
			// not.
			const bool control = (c < 0x20) || ((c >= 0x7F) && (c <= 0x9F));
			// fmt writes a bool as true or false, which the script reads as its own literals. The
			// two letter cases lie 32 apart, so 65 is expected to become 97 and any non-letter to
			// stay as it is.
			code += fmt::format(
				"ok = ok && IsASCII({0}) == {1} && IsDigit({0}) == {2} && IsLower({0}) == {3} && IsUpper({0}) == {4}"
				" && IsAlpha({0}) == {5} && IsAlnum({0}) == {6} && IsXdigit({0}) == {7} && IsControl({0}) == {8}"
				" && ToLower({0}) == ch({9}) && ToUpper({0}) == ch({10});\n",
				c, c < 0x80, digit, lower, upper, lower || upper, lower || upper || digit, xdigit, control,
				upper ? c + 32 : c, lower ? c - 32 : c);
		}
		code += "return ok; }";
		EXPECT_EQ(RunScript(String{ Prelude } + TextCodec::FromUTF8(code)), U"true");
	}

	TEST(Char32, IsPrintAnswersAlikeInEveryLocale)
	{
		const String expression = U"IsPrint(0xE4) && IsPrint(0x3042) && IsPrint(0x41) && !IsPrint(0x0A)";
		const char* saved = std::setlocale(LC_ALL, nullptr);
		// A later setlocale call may overwrite the storage behind the returned pointer, so the
		// name is copied before the first change.
		const std::string restore = saved ? saved : "C";
		std::setlocale(LC_ALL, "C");
		const String inC = Calculate(U"bool", expression);
		std::setlocale(LC_ALL, "C.UTF-8");
		const String inUtf8 = Calculate(U"bool", expression);
		// The locale belongs to the whole process, so it is put back before the results are
		// checked and before other tests run.
		std::setlocale(LC_ALL, restore.c_str());
		EXPECT_EQ(inC, U"true");
		EXPECT_EQ(inUtf8, U"true");
	}
}
