/*
 * Pins down the text forms of the geometry and colour types in both directions. Formatting writes
 * the components in parentheses; parsing accepts that form and some looser ones, ignores what
 * follows the value, and either returns a value or throws a ParseError whose message names the
 * type and quotes the input. ParseOpt reads the same text but reports failure as an empty result.
 * The round-trip checks tie the two directions together, so a change to the written form has to
 * stay readable by the parser.
 */
#include <gtest/gtest.h>
#include <limits>
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Circular.hpp"
#include "zlv/Color.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Error.hpp"
#include "zlv/Format.hpp"
#include "zlv/Line.hpp"
#include "zlv/Mat3x2.hpp"
#include "zlv/ParseValue.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

using namespace zlv;

namespace
{
	// Formats through an explicit state, because the number of decimal places is a field of the
	// state and the plain call uses the default.
	template <class T>
	String FormatWith(const T& value, int32 places)
	{
		FormatState state;
		state.decimalPlaces = places;
		FormatTo(state, value);
		return state.string;
	}
}

TEST(TextForms, RealsAreStrippedAndSigned)
{
	EXPECT_EQ(Format(Vec2(1.5, -2)), U"(1.5, -2)");
	EXPECT_EQ(FormatWith(Vec2(1.5, -2), 0), U"(2, -2)");
	// A value that rounds to zero loses its minus sign, and so does a true negative zero, so "-0"
	// is not written.
	EXPECT_EQ(Format(Vec2(-0.000001, 0)), U"(0, 0)");
	EXPECT_EQ(Format(Vec2(-0.0, 0.0)), U"(0, 0)");
	// A float must print by its own shortest digits; widened to double, 0.1f would show as
	// 0.10000000149.
	EXPECT_EQ(Format(Float2(0.1f, 0.25f)), U"(0.1, 0.25)");
	EXPECT_EQ(Format(Vec2(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN())),
	          U"(inf, nan)");
	EXPECT_EQ(Format(Vec3(1, 2, 3.25)), U"(1, 2, 3.25)");
	EXPECT_EQ(Format(Float4(1, 2, 3, 4)), U"(1, 2, 3, 4)");
}

TEST(TextForms, EveryType)
{
	// Integer components ignore the decimal places: 0 and 9 give the same text.
	EXPECT_EQ(FormatWith(Point(-3, 12), 0), U"(-3, 12)");
	EXPECT_EQ(FormatWith(Point(-3, 12), 9), U"(-3, 12)");
	EXPECT_EQ(Format(Color(255, 128, 0, 255)), U"(255, 128, 0, 255)");
	EXPECT_EQ(Format(ColorF(1, 0.5, 0, 1)), U"(1, 0.5, 0, 1)");
	EXPECT_EQ(Format(HSV(120, 0.5, 1, 1)), U"(120, 0.5, 1, 1)");
	// The matrix rows are joined by a bare comma, while the Bezier points below have a comma and a
	// space.
	EXPECT_EQ(Format(Mat3x2::Identity()), U"((1, 0),(0, 1),(0, 0))");
	EXPECT_EQ(Format(Bezier2({0, 0}, {1, 2}, {2, 0})), U"((0, 0), (1, 2), (2, 0))");
	EXPECT_EQ(Format(Bezier3({0, 0}, {1, 2}, {2, 0}, {3, 1.5})), U"((0, 0), (1, 2), (2, 0), (3, 1.5))");
	EXPECT_EQ(Format(U"p=", Point(1, 2), U" c=", Color(1, 2, 3, 4)), U"p=(1, 2) c=(1, 2, 3, 4)");
}

TEST(TextForms, PointAsFmtArgument)
{
	EXPECT_EQ(Fmt(U"at {}", Point(3, -4)), U"at (3, -4)");
	// The format spec applies to each component and not to the whole text: width 4 pads 3 with
	// three spaces and -4 with two, while the parentheses and the separator stay outside the
	// padding.
	EXPECT_EQ(Fmt(U"{:4}", Point(3, -4)), U"(   3,   -4)");
	EXPECT_EQ(Fmt(U"{:>3}|", Point(1, 22)), U"(  1,  22)|");
}

// Spaces around tokens, square brackets, semicolons, exponents and a leading plus or bare point
// are accepted, and text after the closing bracket is ignored.
TEST(TextForms, ParseFlatForms)
{
	EXPECT_EQ(Parse<Vec2>(U"(1, 2)"), Vec2(1, 2));
	EXPECT_EQ(Parse<Vec2>(U" ( 1 ,2 ) "), Vec2(1, 2));
	EXPECT_EQ(Parse<Vec2>(U"(1, 2) trailing words"), Vec2(1, 2));
	EXPECT_EQ(Parse<Vec2>(U"[1;2]"), Vec2(1, 2));
	EXPECT_EQ(Parse<Vec2>(U"(-1.5e2, +.5)"), Vec2(-150, 0.5));
	// Integer parsing stops at the point, which then counts as the separator: 1 and 5 are read and
	// ", 2)" is left over.
	EXPECT_EQ(Parse<Point>(U"(1.5, 2)"), Point(1, 5));
	EXPECT_EQ(Parse<Float3>(U"(1, 2, 3)"), Float3(1, 2, 3));
	EXPECT_EQ(Parse<Vec4>(U"(1, 2, 3, 4)"), Vec4(1, 2, 3, 4));
	EXPECT_EQ(Parse<HSV>(U"(120, 1, 1, 0.5)"), HSV(120, 1, 1, 0.5));
	const Circular c = Parse<Circular>(U"(2, 0.5)");
	EXPECT_EQ(c.r, 2);
	EXPECT_EQ(c.theta, 0.5);
	const OffsetCircular o = Parse<OffsetCircular>(U"(1, 2, 3, 4)");
	EXPECT_EQ(o.center, Vec2(1, 2));
	EXPECT_EQ(o.theta, 4);
}

TEST(TextForms, ParseNestedForms)
{
	EXPECT_EQ(Parse<Mat3x2>(U"((1, 0),(0, 1),(0, 0))"), Mat3x2::Identity());
	// The components are exact in binary and short in decimal, so the round trip can be compared
	// with ==.
	EXPECT_EQ(Parse<Mat3x2>(Format(Mat3x2(1.5f, 2, 3, 4, 5, -6.25f))), Mat3x2(1.5f, 2, 3, 4, 5, -6.25f));
	EXPECT_EQ(Parse<Bezier2>(U"((0, 0), (1, 2), (2, 0))"), Bezier2({0, 0}, {1, 2}, {2, 0}));
	EXPECT_EQ(Parse<Bezier3>(U"((0, 0), (1, 2), (2, 0), (3, 3))"), Bezier3({0, 0}, {1, 2}, {2, 0}, {3, 3}));
}

TEST(TextForms, ParseColours)
{
	struct Case
	{
		const char32* text;
		Color expected;
	};
	// Three or four hex digits are doubled, so the alpha 8 becomes 0x88 = 136. Digit counts that
	// fit no form, such as 2 or 5, give opaque black and not a failure. Decimal components wrap at
	// 256: 300 becomes 44.
	const Case cases[] = {
	    {U"(255, 0, 0)", {255, 0, 0, 255}}, {U"(255, 0, 0, 128)", {255, 0, 0, 128}},
	    {U"#ff0000", {255, 0, 0, 255}},     {U"# FF0000 x", {255, 0, 0, 255}},
	    {U"#f00", {255, 0, 0, 255}},        {U"#f008", {255, 0, 0, 136}},
	    {U"#12", {0, 0, 0, 255}},           {U"#12345", {0, 0, 0, 255}},
	    {U"(300, 0, 0)", {44, 0, 0, 255}},
	};
	for (const auto& c : cases)
	{
		EXPECT_EQ(Parse<Color>(StringView{c.text}), c.expected) << TextCodec::ToUTF8(StringView{c.text});
	}
	// Two hex digits are scaled by 255, so 0x80 gives 128 / 255 and not exactly one half.
	EXPECT_EQ(Parse<ColorF>(U"#ff000080"), ColorF(1, 0, 0, 128 / 255.0));
	EXPECT_EQ(Parse<ColorF>(U"(1, 0.5, 0)"), ColorF(1, 0.5, 0, 1.0));
	// The black fallback counts as success here too, so the optional holds a value.
	EXPECT_EQ(ParseOpt<Color>(U"#12"), Color(0, 0, 0, 255));
}

TEST(TextForms, ParseFailuresNameTheType)
{
	struct Case
	{
		const char32* text;
		const char32* message;
	};
	// Each text breaks one rule: no opening bracket, no number, a space as the only separator, no
	// closing bracket, empty input, and an exponent beyond the range of double.
	const Case vec2Cases[] = {
	    {U"1, 2", U"Parse<struct zlv::Vector2D<double>>(\"1, 2\") failed"},
	    {U"abc", U"Parse<struct zlv::Vector2D<double>>(\"abc\") failed"},
	    {U"(1 2)", U"Parse<struct zlv::Vector2D<double>>(\"(1 2)\") failed"},
	    {U"(1, 2", U"Parse<struct zlv::Vector2D<double>>(\"(1, 2\") failed"},
	    {U"", U"Parse<struct zlv::Vector2D<double>>(\"\") failed"},
	    {U"(1e999, 2)", U"Parse<struct zlv::Vector2D<double>>(\"(1e999, 2)\") failed"},
	};
	for (const auto& c : vec2Cases)
	{
		try
		{
			(void)Parse<Vec2>(StringView{c.text});
			// Reached only if the parse returned, which would otherwise pass unnoticed.
			ADD_FAILURE() << TextCodec::ToUTF8(StringView{c.text});
		}
		catch (const ParseError& e)
		{
			EXPECT_EQ(e.what(), StringView{c.message});
		}
		EXPECT_FALSE(ParseOpt<Vec2>(StringView{c.text}).has_value());
	}
	// HSV has no default alpha, unlike the colours above, so three components fail.
	EXPECT_THROW((void)Parse<HSV>(U"(120, 1, 1)"), ParseError);
	// A lone # fails, while "#12" gives black: at least one digit is needed.
	EXPECT_THROW((void)Parse<Color>(U"#"), ParseError);
	// The value exceeds the int32 maximum of 2147483647 and is refused, not wrapped.
	EXPECT_THROW((void)Parse<Point>(U"(3000000000, 1)"), ParseError);
	// 1e39 would fit a double but not a float, so the range check follows the component type.
	EXPECT_THROW((void)Parse<Float2>(U"(1e39, 1)"), ParseError);
	try
	{
		(void)Parse<Mat3x2>(U"x");
	}
	catch (const ParseError& e)
	{
		EXPECT_EQ(e.what(), StringView{U"Parse<struct zlv::Mat3x2>(\"x\") failed"});
	}
}

TEST(TextForms, ParseShapes)
{
	EXPECT_EQ(Parse<Rect>(U"(1, -2, 3, 4)"), Rect(1, -2, 3, 4));
	// The negative height is kept as read, not normalised.
	EXPECT_EQ(Parse<RectF>(U"[0.5;1;2;-3]"), RectF(0.5, 1, 2, -3));
	EXPECT_EQ(Parse<Circle>(U" ( 1 , 2 , 3 ) rest"), Circle(1, 2, 3));
	EXPECT_EQ(Parse<Ellipse>(U"(1, 2, 3, 4)"), Ellipse(1, 2, 3, 4));
	const RoundRect rr = Parse<RoundRect>(U"(1, 2, 3, 4, 5)");
	EXPECT_EQ(rr.rect, RectF(1, 2, 3, 4));
	EXPECT_EQ(rr.r, 5);
	EXPECT_EQ(Parse<Line>(U"((0, 0), (10, 20))"), Line(0, 0, 10, 20));
	EXPECT_EQ(Parse<Triangle>(U"((0, 0), (1, 2), (2, 0))"), Triangle(0, 0, 1, 2, 2, 0));
	EXPECT_EQ(Parse<Quad>(U"((0, 0), (1, 0), (1, 1), (0, 1))"), Quad(0, 0, 1, 0, 1, 1, 0, 1));

	// What Format writes, Parse reads back.
	EXPECT_EQ(Parse<RectF>(Format(RectF(1.5, -2, 3, 4.25))), RectF(1.5, -2, 3, 4.25));
	EXPECT_EQ(Parse<Line>(Format(Line(1.5, -2, 3, 4.25))), Line(1.5, -2, 3, 4.25));
	EXPECT_EQ(Parse<Quad>(Format(Quad(1, 2, 3, 4, 5, 6, 7, 8))), Quad(1, 2, 3, 4, 5, 6, 7, 8));

	struct Failure
	{
		const char32* text;
		const char32* message;
		// A plain function pointer lets one table hold parsers of different result types; lambdas
		// without captures convert to it.
		bool (*parse)(StringView);
	};
	// Each lambda drops the parsed value and uses the comma operator to return true. The Line text
	// lacks only its outer closing bracket; the others are empty, carry too few values or have no
	// bracket at all.
	const Failure failures[] = {
	    {U"(1, 2, 3)", U"Parse<struct zlv::Rect>(\"(1, 2, 3)\") failed", [](StringView t) { return (void)Parse<Rect>(t), true; }},
	    {U"(1, 2, 3)", U"Parse<struct zlv::RectF>(\"(1, 2, 3)\") failed", [](StringView t) { return (void)Parse<RectF>(t), true; }},
	    {U"(1, 2)", U"Parse<struct zlv::Circle>(\"(1, 2)\") failed", [](StringView t) { return (void)Parse<Circle>(t), true; }},
	    {U"", U"Parse<struct zlv::Ellipse>(\"\") failed", [](StringView t) { return (void)Parse<Ellipse>(t), true; }},
	    {U"(1, 2, 3, 4)", U"Parse<struct zlv::RoundRect>(\"(1, 2, 3, 4)\") failed", [](StringView t) { return (void)Parse<RoundRect>(t), true; }},
	    {U"((0, 0), (1, 1)", U"Parse<struct zlv::Line>(\"((0, 0), (1, 1)\") failed", [](StringView t) { return (void)Parse<Line>(t), true; }},
	    {U"((0, 0), (1, 1))", U"Parse<struct zlv::Triangle>(\"((0, 0), (1, 1))\") failed", [](StringView t) { return (void)Parse<Triangle>(t), true; }},
	    {U"x", U"Parse<struct zlv::Quad>(\"x\") failed", [](StringView t) { return (void)Parse<Quad>(t), true; }},
	};
	for (const Failure& f : failures)
	{
		try
		{
			f.parse(f.text);
			ADD_FAILURE() << "no failure for " << TextCodec::ToUTF8(StringView{f.message});
		}
		catch (const ParseError& e)
		{
			EXPECT_EQ(e.what(), StringView{f.message});
		}
	}
	EXPECT_FALSE(ParseOpt<Quad>(U"((0, 0), (1, 0), (1, 1))").has_value());
	// After 1, 2, 3 and 5 the rectangle is complete, so the remaining ", 4)" is ignored as
	// trailing text.
	EXPECT_EQ(ParseOpt<Rect>(U"(1, 2, 3.5, 4)"), Rect(1, 2, 3, 5)) << "the '.' serves as a separator";
}
