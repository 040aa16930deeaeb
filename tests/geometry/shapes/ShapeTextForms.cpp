/*
 * Checks the text each shape is formatted to: plain shapes as one flat tuple, shapes made of
 * points as nested tuples, and a LineString in braces. Text() formats into a fresh state, while
 * the second test reuses one state to show that output is appended.
 */
#include <limits>
#include <gtest/gtest.h>
#include <zlv/Circle.hpp>
#include <zlv/Ellipse.hpp>
#include <zlv/Format.hpp>
#include <zlv/Line.hpp>
#include <zlv/LineString.hpp>
#include <zlv/Quad.hpp>
#include <zlv/Rect.hpp>
#include <zlv/RoundRect.hpp>
#include <zlv/Triangle.hpp>
#include "ShapeTestSupport.hpp"

namespace zlv
{
	namespace
	{
		using test::Text;

		TEST(ShapeTextForms, EachShapeInItsForm)
		{
			struct Case
			{
				std::string actual;
				const char* expected;
			};
			const double inf = std::numeric_limits<double>::infinity();
			// Decimal places are an upper limit, so 1.25 gets no padding zeros. Rounding comes
			// before the sign is written: -0.000001 at five places prints as 0, not -0. At one
			// place 0.26 becomes 0.3.
			const Case cases[] = {
			    {Text(Rect{10, 20, 30, 40}), "(10, 20, 30, 40)"},
			    {Text(Rect{-3, 0, 1, -2}, 0), "(-3, 0, 1, -2)"},
			    {Text(RectF{0.5, 0, 1, 2}), "(0.5, 0, 1, 2)"},
			    {Text(RectF{0.4, 0, 1, 2}, 0), "(0, 0, 1, 2)"},
			    {Text(RoundRect{1, 2, 3, 4, 0.5}), "(1, 2, 3, 4, 0.5)"},
			    {Text(Circle{1.25, -3, 0}), "(1.25, -3, 0)"},
			    {Text(Circle{-0.000001, inf, 1}), "(0, inf, 1)"},
			    {Text(Ellipse{1, 2, 3.5, 4}), "(1, 2, 3.5, 4)"},
			    {Text(Line{0, 0, 1.5, -2}), "((0, 0), (1.5, -2))"},
			    {Text(Triangle{0, 0, 1, 0, 0, 1}), "((0, 0), (1, 0), (0, 1))"},
			    {Text(Quad{0, 0, 1, 0, 1, 1, 0, 1}), "((0, 0), (1, 0), (1, 1), (0, 1))"},
			    {Text(LineString{{1, 2}, {3, 4}}), "{(1, 2), (3, 4)}"},
			    {Text(LineString{{0.26, 2}}, 1), "{(0.3, 2)}"},
			    {Text(LineString{}), "{}"},
			};
			for (const auto& c : cases)
			{
				EXPECT_EQ(c.actual, c.expected);
			}
		}

		TEST(ShapeTextForms, AppendsWithoutTouchingTheRest)
		{
			FormatState state;
			state.string = U"r=";
			state.decimalPlaces = 2;
			FormatTo(state, Circle{1.005, 2, 3});
			// Compares only the prefix, so the test does not depend on which way 1.005 rounds at
			// two places.
			EXPECT_EQ(TextCodec::ToUTF8(state.string).substr(0, 3), "r=(");
			EXPECT_EQ(state.decimalPlaces, 2);
			// Format() finds the shape overloads too.
			EXPECT_EQ(TextCodec::ToUTF8(Format(U"a", Rect{1, 2, 3, 4}, Line{0, 0, 1, 1})),
			          "a(1, 2, 3, 4)((0, 0), (1, 1))");
		}
	}
}
