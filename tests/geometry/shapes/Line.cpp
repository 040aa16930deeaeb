/*
 * Checks segment geometry with emphasis on the awkward inputs: zero length, NaN, and positions
 * beyond the ends. Most lines lie on an axis or form a 3-4-5 triangle, so that lengths and
 * directions come out as simple numbers. Intersection has its own table, because its answer can be
 * nothing, a point, or a NaN point. Errors are checked by the text of the exception.
 */
#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include <zlv/Line.hpp>
#include <zlv/Rect.hpp>
#include "ShapeTestSupport.hpp"

namespace zlv
{
	namespace
	{
		using test::ExpectNear;
		using test::ThrownMessage;

		TEST(Line, ConstructionAndBasicMembers)
		{
			const Line l{0, 0, 3, 4};
			EXPECT_EQ(Line(Vec2{0, 0}, 3, 4), l);
			EXPECT_EQ(Line(0, 0, Vec2{3, 4}), l);
			EXPECT_EQ(Line(Vec2{0, 0}, Vec2{3, 4}), l);
			EXPECT_EQ(l.vector(), Vec2(3, 4));
			EXPECT_DOUBLE_EQ(l.length(), 5);
			EXPECT_DOUBLE_EQ(l.lengthSq(), 25);
			// The direction (3, 4) turned to (4, -3) and divided by the length 5. With y pointing
			// down, this is the left side as seen along the line.
			ExpectNear(l.normal(), {0.8, -0.6});
			EXPECT_EQ(l.reversed(), Line(3, 4, 0, 0));
			EXPECT_EQ(l.movedBy(1, 1), Line(1, 1, 4, 5));
			EXPECT_EQ(l.position(0.5), Vec2(1.5, 2));
			EXPECT_EQ(l.center(), Vec2(1.5, 2));
			EXPECT_EQ(l.point(1), Vec2(3, 4));
			EXPECT_EQ(l.boundingRect(), RectF(0, 0, 3, 4));
			// The ends may come in either order: x runs from 2 to 5 and y from 1 to 7.
			EXPECT_EQ(Line(5, 1, 2, 7).boundingRect(), RectF(2, 1, 3, 6));
			EXPECT_EQ(l.lerp(Line(2, 2, 5, 6), 0.5), Line(1, 1, 4, 5));
			EXPECT_EQ(ThrownMessage([&] { (void)l.point(2); }), "Line::point() index out of range");
		}

		TEST(Line, HasLengthTreatsNaNAsDifferent)
		{
			const double nan = std::numeric_limits<double>::quiet_NaN();
			EXPECT_FALSE(Line(1, 1, 1, 1).hasLength());
			EXPECT_TRUE(Line(1, 1, 1, 2).hasLength());
			// NaN compares unequal even to itself, so the two ends count as different.
			EXPECT_TRUE(Line(nan, 1, nan, 1).hasLength());
		}

		TEST(Line, StretchedAlongTheDirection)
		{
			EXPECT_EQ(Line(0, 0, 10, 0).stretched(1, 2), Line(-1, 0, 12, 0));
			// One length moves both ends outwards by it, a negative one pulls them in.
			EXPECT_EQ(Line(0, 0, 10, 0).stretched(2), Line(-2, 0, 12, 0));
			// The direction is (0, -1), so pulling in by 1 moves the begin to -1 and the end to
			// -9.
			EXPECT_EQ(Line(0, 0, 0, -10).stretched(-1), Line(0, -1, 0, -9));
			// The unit direction is (0.6, 0.8), and 5 times that is (3, 4).
			ExpectNear(Line(0, 0, 3, 4).stretched(5).begin, {-3, -4});
			ExpectNear(Line(0, 0, 3, 4).stretched(5).end, {6, 8});
			// A zero-length line has no direction: it comes back unchanged from both forms.
			EXPECT_EQ(Line(1, 1, 1, 1).stretched(1, 1), Line(1, 1, 1, 1));
			EXPECT_EQ(Line(1, 1, 1, 1).stretched(3), Line(1, 1, 1, 1));
		}

		TEST(Line, ClosestPoint)
		{
			const Line l{0, 0, 10, 0};
			// The foot of the perpendicular is held to the segment, so points past an end get that
			// end. A zero-length line answers with its one point.
			EXPECT_EQ(l.closest({20, 3}), Vec2(10, 0));
			EXPECT_EQ(l.closest({-5, 3}), Vec2(0, 0));
			EXPECT_EQ(l.closest({4, 3}), Vec2(4, 0));
			EXPECT_EQ(Line(2, 2, 2, 2).closest({9, 9}), Vec2(2, 2));
		}

		TEST(Line, ExtractLine)
		{
			const Line l{0, 0, 100, 0};
			// Start and length are fractions of the line. A negative length reaches back, here
			// from 0.5 to 0.25, but the result still runs forwards.
			EXPECT_EQ(l.extractLine(0.5, -0.25), Line(25, 0, 50, 0));
			EXPECT_EQ(l.extractLine(0.8, 0.5), Line(80, 0, 100, 0));
			// The limits apply to both ends after the length is added: -1 and -0.5 both become 0.
			// Limiting the start first would give 0 to 50 instead.
			EXPECT_EQ(l.extractLine(-1, 0.5), Line(0, 0, 0, 0));
			EXPECT_EQ(l.extractLine(0.25, 0.5), Line(25, 0, 75, 0));
		}

		TEST(Line, IntersectsAt)
		{
			struct Case
			{
				const char* name;
				Line a, b;
				Optional<Vec2> expected; // (NaN, NaN) written as a value with NaN
			};
			const double nan = std::numeric_limits<double>::quiet_NaN();
			// Collinear segments that share a stretch have no single meeting point and give NaN.
			// Degenerate segments are treated as points, so they meet a line just when they lie on
			// it.
			const Case cases[] = {
			    {"crossing", {0, 0, 10, 0}, {5, -5, 5, 5}, Vec2{5, 0}},
			    {"missing", {0, 0, 10, 0}, {11, -5, 11, 5}, none},
			    {"touching ends", {0, 0, 10, 0}, {10, 0, 10, 10}, Vec2{10, 0}},
			    {"parallel apart", {0, 0, 10, 0}, {0, 1, 10, 1}, none},
			    {"collinear overlap", {0, 0, 10, 0}, {5, 0, 15, 0}, Vec2{nan, nan}},
			    {"collinear apart", {0, 0, 10, 0}, {11, 0, 15, 0}, none},
			    {"collinear containing", {4, 0, 6, 0}, {0, 0, 10, 0}, Vec2{nan, nan}},
			    {"degenerate on segment", {0, 0, 10, 0}, {3, 0, 3, 0}, Vec2{3, 0}},
			    {"degenerate off segment", {0, 0, 10, 0}, {13, 0, 13, 0}, none},
			    {"segment through degenerate this", {3, 0, 3, 0}, {0, 0, 10, 0}, Vec2{3, 0}},
			    {"equal degenerate", {2, 2, 2, 2}, {2, 2, 2, 2}, Vec2{2, 2}},
			    {"different degenerate", {2, 2, 2, 2}, {3, 3, 3, 3}, none},
			};
			for (const auto& c : cases)
			{
				SCOPED_TRACE(c.name);
				const Optional<Vec2> actual = c.a.intersectsAt(c.b);
				// Must stop the test on a mismatch, since the branches below read both values once
				// actual has one.
				ASSERT_EQ(actual.has_value(), c.expected.has_value());
				if (actual && c.expected->hasNaN())
				{
					EXPECT_TRUE(std::isnan(actual->x) && std::isnan(actual->y));
				}
				else if (actual)
				{
					ExpectNear(*actual, *c.expected);
				}
			}
		}

		TEST(Line, HashCoversTheFourDoubles)
		{
			const double fields[4] = {1, 2, 3, 4};
			EXPECT_EQ(Line(1, 2, 3, 4).hash(), HashFNV1a64(fields, sizeof(fields)));
		}
	}
}
