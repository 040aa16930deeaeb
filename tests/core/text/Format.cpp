/*
 * Pins the exact UTF-32 text produced for integers, doubles, booleans and strings, and for radix,
 * byte-size and pattern formatting. FormatOne runs FormatTo on a fresh FormatState, while Format,
 * ToString, ToFixed and Fmt are called directly. The fixed-point table goes through both ToFixed
 * and FormatTo, so the two must stay in step. A FormatState accumulates: text is appended to its
 * string, and its decimalPlaces applies to the floating-point values written after it is set.
 */
#include <gtest/gtest.h>
#include <cerrno>
#include <cmath>
#include <limits>
#include <zlv/Format.hpp>

using namespace zlv;

namespace
{
	// Uses a state of its own for each call, so text from an earlier call cannot leak into the
	// result.
	template <class T>
	String FormatOne(const T& value, const int32 decimalPlaces = 5)
	{
		FormatState state;
		state.decimalPlaces = decimalPlaces;
		FormatTo(state, value);
		return state.string;
	}
}

TEST(Format, IntegersAtTheirLimits)
{
	// The one-byte types must come out as numbers and not as characters. The minimum of a signed
	// type has no positive counterpart in that type, so a writer that simply negates the value
	// would overflow on it.
	EXPECT_EQ(FormatOne(int8(-128)), U"-128");
	EXPECT_EQ(FormatOne(int8(127)), U"127");
	EXPECT_EQ(FormatOne(uint8(255)), U"255");
	EXPECT_EQ(FormatOne(int16(-32768)), U"-32768");
	EXPECT_EQ(FormatOne(uint16(65535)), U"65535");
	EXPECT_EQ(FormatOne(std::numeric_limits<int32>::min()), U"-2147483648");
	EXPECT_EQ(FormatOne(std::numeric_limits<uint32>::max()), U"4294967295");
	EXPECT_EQ(FormatOne(std::numeric_limits<int64>::min()), U"-9223372036854775808");
	EXPECT_EQ(FormatOne(std::numeric_limits<uint64>::max()), U"18446744073709551615");
	EXPECT_EQ(FormatOne(0), U"0");
	EXPECT_EQ(FormatOne(9), U"9");
	EXPECT_EQ(FormatOne(10), U"10");
	EXPECT_EQ(FormatOne(-100), U"-100");
	EXPECT_EQ(FormatOne(1234567), U"1234567");
	EXPECT_EQ(FormatOne(-5LL), U"-5");
	EXPECT_EQ(FormatOne(5ULL), U"5");
}

// True when FormatTo compiles for a `const T&`. A type that has no usable overload gives false
// instead of a build error, which lets the assertions below test for rejection.
template <class T>
concept Formattable = requires(FormatState& state, const T& value)
{
	FormatTo(state, value);
};

// A narrow or UTF-16 text must not turn into "true" through the bool overload.
static_assert(Formattable<const char32*>);
static_assert(!Formattable<const char*>);
static_assert(!Formattable<const char8_t*>);
static_assert(!Formattable<const char16_t*>);
static_assert(!Formattable<const wchar_t*>);
static_assert(Formattable<bool>);

TEST(Format, TextAndBool)
{
	EXPECT_EQ(FormatOne(true), U"true");
	EXPECT_EQ(FormatOne(false), U"false");
	EXPECT_EQ(FormatOne(U'あ'), U"あ");
	EXPECT_EQ(FormatOne(U"text"), U"text");
	EXPECT_EQ(FormatOne(String(U"str")), U"str");
	EXPECT_EQ(FormatOne(StringView(U"view")), U"view");
}

// `places` is an upper limit, because trailing zeros are dropped: 2.5 at 5 places is `2.5`, and
// 100.0 at 2 places is `100`.
struct FixedCase
{
	double value;
	int32 places;
	const char32* text;
};

class FormatFixed : public ::testing::TestWithParam<FixedCase>
{
};

TEST_P(FormatFixed, MatchesToFixedAndFormatTo)
{
	const auto& c = GetParam();
	EXPECT_EQ(ToFixed(c.value, c.places), c.text);
	EXPECT_EQ(FormatOne(c.value, c.places), c.text);
}

// At 5 places 0.000005 rounds up to 0.00001 while 0.000004 drops to 0, and the exact tie -1.25 at
// 1 place goes away from zero to -1.3. A negative value that rounds to nothing loses its sign.
// 1e60 is expected as its shortest digits padded with zeros, but 0x1p196, which is smaller, with
// its exact value in full.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixed,
    ::testing::Values(FixedCase{2.5, 5, U"2.5"}, FixedCase{3.0, 5, U"3"}, FixedCase{1e-7, 5, U"0"},
                      FixedCase{-0.0, 5, U"0"}, FixedCase{-0.000001, 5, U"0"}, FixedCase{0.000004, 5, U"0"},
                      FixedCase{0.000005, 5, U"0.00001"}, FixedCase{-1.25, 1, U"-1.3"}, FixedCase{100.0, 2, U"100"},
                      FixedCase{123.456, 0, U"123"}, FixedCase{10.0, 0, U"10"}, FixedCase{-0.4, 0, U"0"},
                      FixedCase{1e60, 5, U"1000000000000000000000000000000000000000000000000000000000000"},
                      FixedCase{-1e60, 2, U"-1000000000000000000000000000000000000000000000000000000000000"},
                      FixedCase{0x1p196, 0, U"100433627766186892221372630771322662657637687111424552206336"},
                      FixedCase{std::numeric_limits<double>::infinity(), 5, U"inf"},
                      FixedCase{-std::numeric_limits<double>::infinity(), 5, U"-inf"},
                      FixedCase{std::numeric_limits<double>::quiet_NaN(), 5, U"nan"},
                      // Beyond 60 places the shortest exact text is written instead.
                      FixedCase{0.1, 61, U"0.1"}, FixedCase{0.5, 60, U"0.5"},
                      // A negative precision is read as none.
                      FixedCase{2.75, -3, U"3"}));

TEST(Format, ShortestFormNeverUsesExponentNotation)
{
	// These are the smallest and largest positive doubles. The largest has 17 significant digits
	// and 292 zeros, 309 digits in all, as a magnitude of 10^308 needs.
	EXPECT_EQ(ToFixed(5e-324, 61), U"0." + String(323, U'0') + U"5");
	EXPECT_EQ(ToFixed(1.7976931348623157e308, 5), U"17976931348623157" + String(292, U'0'));
	EXPECT_EQ(ToFixed(-1e300, 0), U"-1" + String(300, U'0'));
}

TEST(Format, FloatIsWidenedToDouble)
{
	EXPECT_EQ(FormatOne(0.5f), U"0.5");
	// The float nearest to 0.1 is about 0.10000000149, so ten places show the widened value and
	// not a plain 0.1.
	EXPECT_EQ(FormatOne(0.1f, 10), U"0.1000000015");
}

TEST(Format, FormatConcatenatesWithFiveDecimalPlaces)
{
	EXPECT_EQ(Format(), U"");
	EXPECT_EQ(Format(U"x=", 1.5, U", n=", 42, U' ', true, String(U"!"), StringView(U"?")), U"x=1.5, n=42 true!?");
	EXPECT_EQ(Format(1.0 / 3.0), U"0.33333");
	// No separator is put between arguments, so 7, -8 and 9 run together.
	EXPECT_EQ(Format(size_t(7), int64(-8), uint8(9)), U"7-89");
}

TEST(Format, FormatStateAppendsAndNeverClears)
{
	FormatState state;
	EXPECT_EQ(state.decimalPlaces, 5);
	FormatTo(state, U"a");
	FormatTo(state, 1);
	// Affects only what is written from here on: 3.14159 becomes `3.14` and lands right behind
	// `a1`.
	state.decimalPlaces = 2;
	FormatTo(state, 3.14159);
	EXPECT_EQ(state.string, U"a13.14");
}

TEST(Format, ToStringDecimal)
{
	EXPECT_EQ(ToString(int32(-42)), U"-42");
	EXPECT_EQ(ToString(uint32(42)), U"42");
	EXPECT_EQ(ToString(std::numeric_limits<int64>::min()), U"-9223372036854775808");
	EXPECT_EQ(ToString(std::numeric_limits<uint64>::max()), U"18446744073709551615");
	EXPECT_EQ(ToString(std::numeric_limits<long long>::min()), U"-9223372036854775808");
	EXPECT_EQ(ToString(std::numeric_limits<unsigned long long>::max()), U"18446744073709551615");
	EXPECT_EQ(ToString(int16(-7)), U"-7");
}

TEST(Format, ToStringWithRadix)
{
	// Radix 10 writes a minus sign, but in radix 16 and 2 a negative value appears as its 32-bit
	// two's-complement pattern: -255 is 2^32 - 255, or FFFFFF01. A radix outside 2 to 36 gives
	// empty text and no error.
	const struct
	{
		int32 value;
		int32 radix;
		DigitCase digitCase;
		const char32* text;
	} cases[] = {
	    {-255, 16, DigitCase::Upper, U"FFFFFF01"},
	    {-255, 10, DigitCase::Upper, U"-255"},
	    {-1, 16, DigitCase::Lower, U"ffffffff"},
	    {255, 2, DigitCase::Lower, U"11111111"},
	    {35, 36, DigitCase::Lower, U"z"},
	    {35, 36, DigitCase::Upper, U"Z"},
	    {0, 8, DigitCase::Lower, U"0"},
	    {std::numeric_limits<int32>::min(), 10, DigitCase::Lower, U"-2147483648"},
	    {std::numeric_limits<int32>::min(), 2, DigitCase::Lower, U"10000000000000000000000000000000"},
	    {5, 1, DigitCase::Lower, U""},
	    {5, 37, DigitCase::Lower, U""},
	    {5, 0, DigitCase::Lower, U""},
	    {5, -16, DigitCase::Lower, U""},
	};
	for (const auto& c : cases)
	{
		EXPECT_EQ(ToString(c.value, c.radix, c.digitCase), c.text) << c.value << " radix " << c.radix;
	}
}

TEST(Format, WriteInt32Digits)
{
	for (const int32 value : {0, 7, -7, 1000, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()})
	{
		// WriteInt32Digits moves `out` past the last digit, and the length is taken from that
		// pointer. The longest int32 text, `-2147483648`, has 11 units and fits.
		char32 buffer[16] = {};
		char32* out = buffer;
		WriteInt32Digits(out, value);
		EXPECT_EQ(String(StringView(buffer, static_cast<size_t>(out - buffer))), ToString(value));
	}
}

TEST(Format, ByteSizeToTextAtUnitBoundaries)
{
	// Units change at powers of 1024, and the unit is chosen before rounding: 1048575 is one byte
	// short of 1 MiB, so it stays in KiB and rounds to 1024KiB. 10235 / 1024 is about 9.995 and is
	// expected as 10, without a decimal.
	const struct
	{
		int64 bytes;
		const char32* text;
	} cases[] = {
	    {0, U"0B"},
	    {1, U"1B"},
	    {1023, U"1023B"},
	    {1024, U"1KiB"},
	    {1536, U"1.5KiB"},
	    {10235, U"10KiB"},
	    {10240, U"10KiB"},
	    {102400, U"100KiB"},
	    {1048575, U"1024KiB"},
	    {1048576, U"1MiB"},
	    {1073741824, U"1GiB"},
	    {1099511627776, U"1TiB"},
	    {1125899906842624, U"1PiB"},
	    {1152921504606846976, U"1EiB"},
	    {std::numeric_limits<int64>::max(), U"8EiB"},
	};
	for (const auto& c : cases)
	{
		EXPECT_EQ(ByteSizeToText(c.bytes), c.text) << c.bytes;
	}
}

TEST(Format, WindowsErrorTextDescribesTheLastError)
{
	// The text is taken from errno at the time of the call, so nothing that may change errno
	// should come between these two lines.
	errno = ENOENT;
	const String text = WindowsErrorText();
	EXPECT_EQ(text, U"No such file or directory");
	errno = 0;
	EXPECT_FALSE(WindowsErrorText().empty());
}

TEST(Format, FmtPatternsOverUTF32)
{
	const String path = U"ファイル.txt";
	const StringView view = U"view";
	EXPECT_EQ(Fmt(U"❌ Failed to open `{}`", path), U"❌ Failed to open `ファイル.txt`");
	EXPECT_EQ(Fmt(U"{} {} {} {}", view, 42, -1.5, U'c'), U"view 42 -1.5 c");
	// Precision counts characters, so `{:.2}` keeps `ファ`. Centring `view` in 7 leaves three fill
	// characters, and the odd one goes to the right.
	EXPECT_EQ(Fmt(U"[{:>6}] [{:<6}] [{:*^7}] [{:.2}]", view, view, view, path), U"[  view] [view  ] [*view**] [ファ]");
	EXPECT_EQ(Fmt(U"{:.3f} {:04}", 3.14159, 7), U"3.142 0007");
}

TEST(Format, FormatStringUsesTheRunTimePattern)
{
	EXPECT_EQ(FormatString(U"ParseInt<int32>(\"{}\") failed", String(U" 1x")), U"ParseInt<int32>(\" 1x\") failed");
	EXPECT_EQ(FormatString(U"[{:>5}]", String(U"ab")), U"[   ab]");
	EXPECT_EQ(FormatString(U"no field", String(U"ab")), U"no field");
	// The pattern is read at run time, so a bad one has to throw: here an unclosed field, a number
	// specifier for a text, and a second field with no argument left. An argument that no field
	// uses is not an error.
	EXPECT_THROW((void)FormatString(U"{", String(U"ab")), fmt::format_error);
	EXPECT_THROW((void)FormatString(U"{:d}", String(U"ab")), fmt::format_error);
	EXPECT_THROW((void)FormatString(U"{} {}", String(U"ab")), fmt::format_error);
}
