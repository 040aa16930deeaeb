/*
 * Covers parsing of text into integers, floating-point values and booleans. A parser has two
 * forms: the TryParse one returns an empty Optional on failure, and the Parse one throws a
 * ParseError that quotes the text. ThrownMessage runs the throwing form as a lambda and turns its
 * error into a string that can be compared. The integer rules are tested in depth on int32, then
 * the limits of the other widths through single checks and a typed suite fed by IntegerTraits.
 * Blank text is a failure for integers and booleans but zero for floating point.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <zlv/Parse.hpp>

using namespace zlv;

namespace
{
	// The message a failing parser throws, or an empty text when it does not throw.
	template <class F>
	String ThrownMessage(F&& parse)
	{
		// Only ParseError is caught; an exception of another type leaves the helper and fails the
		// test. The expected messages are never empty, so the empty return of a call that did not
		// throw cannot match one.
		try
		{
			parse();
		}
		catch (const ParseError& e)
		{
			EXPECT_EQ(e.type(), StringView(U"ParseError"));
			return e.message();
		}
		return String();
	}
}

// `none` marks text that must be refused. Radix 0 lets the prefix choose the base: `0x1F` is 31,
// `017` is octal 15, and `08` fails because 8 is no octal digit.
struct IntCase
{
	const char32* text;
	int32 radix;
	Optional<int64> value;
};

class ParseInt32 : public ::testing::TestWithParam<IntCase>
{
};

TEST_P(ParseInt32, ValueOrFailure)
{
	const auto& c = GetParam();
	const Optional<int32> got = TryParseInt<int32>(c.text, c.radix);
	if (c.value)
	{
		// ASSERT leaves the test at once, because the next line reads `*got`, which an empty
		// Optional does not have.
		ASSERT_TRUE(got.has_value());
		EXPECT_EQ(*got, *c.value);
		EXPECT_EQ(ParseInt<int32>(c.text, c.radix), *c.value);
	}
	else
	{
		// `*got` is streamed only when the expectation fails, which is exactly when it holds a
		// value.
		EXPECT_FALSE(got.has_value()) << *got;
		EXPECT_EQ(ThrownMessage([&] { (void)ParseInt<int32>(c.text, c.radix); }),
		          U"ParseInt<int32>(\"" + String(c.text) + U"\") failed");
	}
}

// The sign counts in the range check: hex `80000000` is 2^31 and too large, but `-80000000` is
// -2^31 and fits. A prefix needs digits after it, and `0x` is accepted with radix 16 but not with
// 10. U+3000 is skipped at the ends while U+00A0 is not, and digits from other scripts are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseInt32,
    ::testing::Values(IntCase{U"  -2147483648\u3000", 0, -2147483648LL}, IntCase{U"2147483647", 0, 2147483647},
                      IntCase{U"2147483648", 0, none}, IntCase{U"-2147483649", 0, none},
                      IntCase{U"99999999999999999999999", 0, none}, IntCase{U"0x1F", 0, 31}, IntCase{U"0X1f", 0, 31},
                      IntCase{U"017", 0, 15}, IntCase{U"0", 0, 0}, IntCase{U"-0", 0, 0}, IntCase{U"7", 0, 7},
                      IntCase{U"08", 0, none}, IntCase{U"0x", 0, none}, IntCase{U"+", 0, none}, IntCase{U"-", 0, none},
                      IntCase{U"", 0, none}, IntCase{U" \t\n", 0, none}, IntCase{U"\u3000", 0, none},
                      IntCase{U"1 2", 0, none}, IntCase{U"12x", 0, none}, IntCase{U"- 1", 0, none},
                      IntCase{U"+42", 0, 42}, IntCase{U"\r\n42\v\f", 0, 42}, IntCase{U"--1", 0, none},
                      IntCase{U"ff", 16, 255}, IntCase{U"0xff", 16, 255}, IntCase{U"-0x10", 16, -16},
                      IntCase{U"0x", 16, none}, IntCase{U"0x1", 10, none}, IntCase{U"z", 36, 35}, IntCase{U"Z", 36, 35},
                      IntCase{U"101", 2, 5}, IntCase{U"2", 2, none}, IntCase{U"1", 1, none}, IntCase{U"1", 37, none},
                      IntCase{U"1", -1, none}, IntCase{U"\u0661", 0, none}, IntCase{U"\uFF11", 0, none},
                      IntCase{U"1\u00A0", 0, none}, IntCase{U"7fffffff", 16, 2147483647},
                      IntCase{U"80000000", 16, none}, IntCase{U"-80000000", 16, -2147483648LL}));

TEST(Parse, NarrowAndUnsignedTypes)
{
	// An unsigned type refuses the minus sign even in `-0`, whose value would fit, but accepts a
	// plus sign.
	EXPECT_FALSE(TryParseInt<uint8>(U"-0"));
	EXPECT_FALSE(TryParseInt<uint8>(U"-1"));
	EXPECT_EQ(TryParseInt<uint8>(U"+255"), uint8(255));
	EXPECT_FALSE(TryParseInt<uint8>(U"256"));
	EXPECT_EQ(TryParseInt<int8>(U"-128"), int8(-128));
	EXPECT_FALSE(TryParseInt<int8>(U"128"));
	EXPECT_FALSE(TryParseInt<int8>(U"-129"));
	EXPECT_EQ(TryParseInt<int16>(U"-32768"), int16(-32768));
	EXPECT_FALSE(TryParseInt<int16>(U"32768"));
	EXPECT_EQ(TryParseInt<uint16>(U"65535"), uint16(65535));
	EXPECT_FALSE(TryParseInt<uint16>(U"65536"));
	EXPECT_EQ(TryParseInt<uint32>(U"4294967295"), 4294967295u);
	EXPECT_FALSE(TryParseInt<uint32>(U"4294967296"));
	EXPECT_EQ(TryParseInt<int64>(U"-9223372036854775808"), std::numeric_limits<int64>::min());
	EXPECT_FALSE(TryParseInt<int64>(U"9223372036854775808"));
	EXPECT_EQ(TryParseInt<uint64>(U"18446744073709551615"), std::numeric_limits<uint64>::max());
	EXPECT_FALSE(TryParseInt<uint64>(U"18446744073709551616"));
	// Sixteen hex digits fill 64 bits exactly. The next value is 2^64, which must be noticed as an
	// overflow and not wrap to 0.
	EXPECT_EQ(TryParseInt<uint64>(U"0xFFFFFFFFFFFFFFFF"), std::numeric_limits<uint64>::max());
	EXPECT_FALSE(TryParseInt<uint64>(U"0x10000000000000000"));
}

TEST(Parse, IntegerMessagesQuoteTheTextAsGiven)
{
	// The messages are collected while the table is built. int64 and uint64 appear under their
	// built-in type names. The `{}` row shows that the quoted text is plain data: formatting the
	// message a second time would take it for a field.
	const struct
	{
		String message;
		const char32* expected;
	} cases[] = {
	    {ThrownMessage([] { (void)ParseInt<int8>(U" 200 "); }), U"ParseInt<int8>(\" 200 \") failed"},
	    {ThrownMessage([] { (void)ParseInt<uint8>(U"-0"); }), U"ParseInt<uint8>(\"-0\") failed"},
	    {ThrownMessage([] { (void)ParseInt<int16>(U""); }), U"ParseInt<int16>(\"\") failed"},
	    {ThrownMessage([] { (void)ParseInt<uint16>(U"\t"); }), U"ParseInt<uint16>(\"\t\") failed"},
	    {ThrownMessage([] { (void)ParseInt<int32>(U"2147483648"); }), U"ParseInt<int32>(\"2147483648\") failed"},
	    {ThrownMessage([] { (void)ParseInt<uint32>(U"1x"); }), U"ParseInt<uint32>(\"1x\") failed"},
	    {ThrownMessage([] { (void)ParseInt<int64>(U"{}"); }), U"ParseInt<long long>(\"{}\") failed"},
	    {ThrownMessage([] { (void)ParseInt<uint64>(U"-1"); }), U"ParseInt<unsigned long long>(\"-1\") failed"},
	};
	for (const auto& c : cases)
	{
		EXPECT_EQ(c.message, c.expected);
	}
}

TEST(Parse, NullViewIsUnparsable)
{
	// TryParseFloat refuses this view although ParseFloat reads U"" as 0, so a null view must be
	// told apart from an empty text before the blank rule applies.
	const StringView null;
	EXPECT_FALSE(TryParseInt<int32>(null));
	EXPECT_FALSE(TryParseFloat<double>(null));
	EXPECT_FALSE(TryParseBool(null));
	EXPECT_EQ(ThrownMessage([&] { (void)ParseInt<int32>(null); }), U"ParseInt<int32>(\"\") failed");
}

TEST(Parse, Floats)
{
	// These rules are looser than those for integers: blanks may follow the sign, as in `-  2.5`,
	// and U+00A0 is trimmed.
	EXPECT_EQ(ParseFloat<double>(U""), 0.0);
	EXPECT_EQ(ParseFloat<double>(U"   "), 0.0);
	EXPECT_EQ(ParseFloat<double>(U" 1e3 "), 1000.0);
	EXPECT_EQ(ParseFloat<double>(U"-  2.5"), -2.5);
	EXPECT_EQ(ParseFloat<double>(U"\u3000"
	                             U"7\u00A0"),
	          7.0);
	EXPECT_EQ(ParseFloat<double>(U"INF"), std::numeric_limits<double>::infinity());
	EXPECT_EQ(ParseFloat<double>(U"-inf"), -std::numeric_limits<double>::infinity());
	EXPECT_TRUE(std::isnan(ParseFloat<double>(U"NaN")));
	EXPECT_TRUE(TryParseFloat<double>(U"nan").has_value());
	EXPECT_EQ(ParseFloat(U"0.25"), 0.25);

	EXPECT_EQ(TryParseFloat<double>(U"0.1"), 0.1);
	// Shows that the double form does not pass through float, which would give about 0.1000000015.
	EXPECT_NE(*TryParseFloat<double>(U"0.1"), static_cast<double>(0.1f));
	EXPECT_EQ(TryParseFloat<float>(U"0.1"), 0.1f);
	EXPECT_EQ(ParseFloat<float>(U"0.1"), 0.1f);
	// Rounding straight to float and through double differ for this text; each form keeps its own rule.
	EXPECT_EQ(TryParseFloat<float>(U"1.00000005960464477539062500000000001"), 1.00000012f);
	// The text is a hair above 1 + 2^-24, the midpoint between 1 and the next float. Rounded
	// directly it goes up. Rounded to double first, the small excess is lost, and the remaining
	// tie goes to the even neighbour, 1.0.
	EXPECT_EQ(ParseFloat<float>(U"1.00000005960464477539062500000000001"), 1.0f);

	// The whole text has to match, so a valid start such as `1.5` in `1.5x` is not enough.
	// `Infinity` is refused although `INF` is accepted. The low byte of U+1F600 is 0, so cutting
	// characters down to char could make the last text look like a plain `1`.
	for (const char32* bad : {U"1.5x", U"0x10", U"1 2", U"--1", U"Infinity", U"e5", U".", U"1e", U"１", U"1\U0001F600"})
	{
		EXPECT_FALSE(TryParseFloat<double>(bad)) << String(bad).toUTF8();
		EXPECT_FALSE(TryParseFloat<float>(bad)) << String(bad).toUTF8();
		EXPECT_EQ(ThrownMessage([&] { (void)ParseFloat<double>(bad); }),
		          U"ParseFloat(\"" + String(bad) + U"\") failed");
		EXPECT_EQ(ThrownMessage([&] { (void)ParseFloat<float>(bad); }), U"ParseFloat(\"" + String(bad) + U"\") failed");
	}
}

TEST(Parse, LongFloatText)
{
	// The text has 303 characters, and its first 200 are zeros: cutting it off there to fit a
	// small buffer would give 0 instead of 1.5.
	const String text = String(200, U'0') + U"1.5" + String(100, U' ');
	EXPECT_EQ(ParseFloat<double>(text), 1.5);
}

TEST(Parse, Bools)
{
	// Case is ignored. U+3000 is trimmed but U+00A0 is not, as for integers and unlike floating
	// point.
	const struct
	{
		const char32* text;
		Optional<bool> value;
	} cases[] = {
	    {U" TRUE ", true}, {U"true", true},       {U"tRuE", true}, {U"False", false}, {U"\u3000false\n", false},
	    {U"yes", none},    {U"", none},           {U"   ", none},  {U"1", none},      {U"truee", none},
	    {U"t rue", none},  {U"\u00A0true", none},
	};
	for (const auto& c : cases)
	{
		EXPECT_EQ(TryParseBool(c.text), c.value) << String(c.text).toUTF8();
		if (c.value)
		{
			EXPECT_EQ(ParseBool(c.text), *c.value);
		}
		else
		{
			EXPECT_EQ(ThrownMessage([&] { (void)ParseBool(c.text); }),
			          U"ParseBool(\"" + String(c.text) + U"\") failed");
		}
	}
}

TEST(Parse, ThrowParseErrorNamesTheType)
{
	// The type name arrives as narrow text, and the `ä` must come out as one character and not as
	// one for each of its bytes.
	EXPECT_EQ(ThrownMessage([] { ThrowParseError("Vec2", U"(1, x)"); }), U"Parse<Vec2>(\"(1, x)\") failed");
	EXPECT_EQ(ThrownMessage([] { ThrowParseError("Färg", U""); }), U"Parse<Färg>(\"\") failed");
}

namespace
{
	// Holds the type's name as the message spells it and the nearest values outside its range,
	// kept as text because the type cannot hold them. The primary template is only declared, so a
	// type added to IntegerTypes without a specialisation does not compile.
	template <class Integer>
	struct IntegerTraits;

	template <>
	struct IntegerTraits<int8>
	{
		static constexpr const char32* name = U"int8";
		static constexpr const char32* overflow = U"128";
		static constexpr const char32* underflow = U"-129";
	};
	template <>
	struct IntegerTraits<uint8>
	{
		static constexpr const char32* name = U"uint8";
		static constexpr const char32* overflow = U"256";
		static constexpr const char32* underflow = U"-1";
	};
	template <>
	struct IntegerTraits<int16>
	{
		static constexpr const char32* name = U"int16";
		static constexpr const char32* overflow = U"32768";
		static constexpr const char32* underflow = U"-32769";
	};
	template <>
	struct IntegerTraits<uint16>
	{
		static constexpr const char32* name = U"uint16";
		static constexpr const char32* overflow = U"65536";
		static constexpr const char32* underflow = U"-1";
	};
	template <>
	struct IntegerTraits<int32>
	{
		static constexpr const char32* name = U"int32";
		static constexpr const char32* overflow = U"2147483648";
		static constexpr const char32* underflow = U"-2147483649";
	};
	template <>
	struct IntegerTraits<uint32>
	{
		static constexpr const char32* name = U"uint32";
		static constexpr const char32* overflow = U"4294967296";
		static constexpr const char32* underflow = U"-1";
	};
	template <>
	struct IntegerTraits<int64>
	{
		static constexpr const char32* name = U"long long";
		static constexpr const char32* overflow = U"9223372036854775808";
		static constexpr const char32* underflow = U"-9223372036854775809";
	};
	template <>
	struct IntegerTraits<uint64>
	{
		static constexpr const char32* name = U"unsigned long long";
		static constexpr const char32* overflow = U"18446744073709551616";
		static constexpr const char32* underflow = U"-1";
	};

	// Needs no state; the test body is compiled once for each type in IntegerTypes, which it sees
	// as TypeParam.
	template <class Integer>
	class ParseEveryInteger : public ::testing::Test
	{
	};

	using IntegerTypes = ::testing::Types<int8, uint8, int16, uint16, int32, uint32, int64, uint64>;
	TYPED_TEST_SUITE(ParseEveryInteger, IntegerTypes);
}

// Each failing text is quoted exactly as given, and the Optional twin is empty for the same text.
TYPED_TEST(ParseEveryInteger, FailuresNameTheTypeAndQuoteTheText)
{
	using Traits = IntegerTraits<TypeParam>;
	// Two blank texts, then the values one step outside the range, then malformed ones. The small
	// number in `12x` fits every type, so it can fail only for its form.
	const char32* failing[] = {U"", U" \t\u3000", Traits::overflow, Traits::underflow, U"12x", U"12 x", U"0x"};
	for (const char32* text : failing)
	{
		EXPECT_FALSE(TryParseInt<TypeParam>(text)) << String(text).toUTF8();
		EXPECT_EQ(ThrownMessage([&] { (void)ParseInt<TypeParam>(text); }),
		          U"ParseInt<" + String(Traits::name) + U">(\"" + String(text) + U"\") failed");
	}
	EXPECT_EQ(TryParseInt<TypeParam>(U" 12 "), TypeParam(12));
	EXPECT_EQ(ParseInt<TypeParam>(U"\u300012\t"), TypeParam(12));
}

TEST(Parse, FloatEdgesThatAreNoFailure)
{
	// Blank text is 0 for the floating-point parsers, and a value too large for the type is an infinity.
	EXPECT_EQ(TryParseFloat<double>(U"\t \u3000"), 0.0);
	// The largest double is about 1.8e308 and the largest float about 3.4e38, so 1e39 is too large
	// only for float.
	EXPECT_EQ(ParseFloat<double>(U"1e400"), std::numeric_limits<double>::infinity());
	EXPECT_EQ(TryParseFloat<float>(U"1e39"), std::numeric_limits<float>::infinity());
	EXPECT_EQ(ParseFloat<float>(U"1e39"), std::numeric_limits<float>::infinity());
	// The value is too small for a double. The comparison accepts a negative zero too, since -0.0
	// == 0.0.
	EXPECT_EQ(ParseFloat<double>(U"-1e-400"), 0.0);
}
