/*
 * Pins integer point arithmetic, its promotion to floating-point vectors, angle conventions,
 * conversions at the limits of int32, and drawing of single pixels. Many expectations sit at edges
 * where plain C++ would be undefined, such as overflow, division by zero and out-of-range casts,
 * so the point type must handle those cases itself.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <numbers>
#include "zlv/Image.hpp"
#include "zlv/PointVector.hpp"

using namespace zlv;

TEST(Point, IntegerAndMixedArithmetic)
{
	// Integer division truncates toward zero, so -7 / 2 is -3 and not -4. The scalar's type
	// selects the result: an int keeps a Point, a double gives Vec2 and a float gives Float2.
	EXPECT_EQ(Point(7, -7) / 2, Point(3, -3));
	EXPECT_EQ(Point(7, -7) / Point(2, 3), Point(3, -2));
	EXPECT_EQ(Point(7, 7) / 2.0, Vec2(3.5, 3.5));
	EXPECT_EQ(Point(1, 2) * 0.5, Vec2(0.5, 1));
	EXPECT_EQ(0.5 * Point(1, 2), Vec2(0.5, 1));
	EXPECT_EQ(2 * Point(1, 2), Point(2, 4));
	EXPECT_EQ(Point(1, 2) * 2.0f, Float2(2, 4));
	EXPECT_EQ(Point(1, 2) + Vec2(0.5, 0.5), Vec2(1.5, 2.5));
	EXPECT_EQ(Point(1, 2) - Float2(0.5f, 0.5f), Float2(0.5f, 1.5f));
	EXPECT_EQ(-Point(3, -4), Point(-3, 4));
	Point p{1, 1};
	p += Point{2, 3};
	p *= 2;
	p /= 3;
	// Traced by step: (3, 4), then (6, 8), then (2, 2), with 8 / 3 truncated.
	EXPECT_EQ(p, Point(2, 2));
}

TEST(Point, LengthsDistancesAndArea)
{
	EXPECT_DOUBLE_EQ(Point(3, 4).length(), 5.0);
	EXPECT_DOUBLE_EQ(Point(3, 4).lengthSq(), 25.0);
	EXPECT_EQ(Point(-3, 4).manhattanLength(), 7);
	EXPECT_EQ(Point(1, 1).manhattanDistanceFrom(Point(-2, 5)), 7);
	EXPECT_DOUBLE_EQ(Point(0, 0).distanceFrom(Vec2(3, 4)), 5.0);
	EXPECT_DOUBLE_EQ(Point(0, 0).distanceFromSq(Float2(3, 4)), 25.0);
	// Area is a signed product, so one negative side gives a negative result.
	EXPECT_EQ(Point(6, -7).area(), -42);
	// An index past the two components yields 0 instead of reading beyond them.
	EXPECT_EQ(Point(0, 0).elem(2), 0);
	EXPECT_EQ(Point(5, 6).elem(1), 6);
}

TEST(Point, AnglesMidpointsAndLerp)
{
	// Angle 0 points up, toward negative y, and grows clockwise on a y-down screen. A zero vector
	// has no direction, which is reported as NaN.
	EXPECT_TRUE(std::isnan(Point(0, 0).getAngle()));
	EXPECT_DOUBLE_EQ(Point(0, -5).getAngle(), 0.0);
	EXPECT_DOUBLE_EQ(Point(5, 0).getAngle(), std::numbers::pi / 2);
	EXPECT_DOUBLE_EQ(Point(0, 5).getAngle(), std::numbers::pi);
	// The two-vector form is signed: positive when the turn to the argument is clockwise, negative
	// otherwise.
	EXPECT_DOUBLE_EQ(Point(1, 0).getAngle(Vec2(0, 1)), std::numbers::pi / 2);
	EXPECT_DOUBLE_EQ(Point(1, 0).getAngle(Vec2(0, -1)), -std::numbers::pi / 2);
	EXPECT_TRUE(std::isnan(Point(1, 0).getAngle(Vec2(0, 0))));
	EXPECT_EQ(Point(1, 0).getPerpendicularCW(), Point(0, 1));
	EXPECT_EQ(Point(1, 0).getPerpendicularCCW(), Point(0, -1));
	EXPECT_EQ(Point(1, 1).getMidpoint(Point(2, 4)), Vec2(1.5, 2.5));
	EXPECT_EQ(Point(0, 0).lerp(Point(10, -10), 0.25), Vec2(2.5, -2.5));
	const Vec2 q = Point(10, 0).getPointByAngleAndDistance(0, 5);
	EXPECT_DOUBLE_EQ(q.x, 10);
	EXPECT_DOUBLE_EQ(q.y, -5);
	EXPECT_EQ(Point(3, 8).yx(), Point(8, 3));
	EXPECT_EQ(Point(3, 8).y0(), Point(8, 0));
}

// Arithmetic that would overflow int32 wraps or saturates; these run under UBSan.
TEST(Point, OverflowAndZeroDivisionAreDefined)
{
	constexpr int32 maxI = std::numeric_limits<int32>::max();
	constexpr int32 minI = std::numeric_limits<int32>::min();
	EXPECT_EQ(Point(maxI, 0) + Point(1, 0), Point(minI, 0));
	EXPECT_EQ(-Point(minI, 0), Point(minI, 0));
	// The quotient 2^31 does not fit in int32 and wraps back to the minimum, while the other
	// component is simply negated.
	EXPECT_EQ(Point(minI, 5) / -1, Point(minI, -5));
	EXPECT_EQ(Point(7, 8) / 0, Point(0, 0));
	// Components are handled separately, so a zero divisor clears x and leaves y as 8 / 2.
	EXPECT_EQ(Point(7, 8) / Point(0, 2), Point(0, 4));
	// The sum is 2^62 + 2^62 = 2^63, too large even for int64, so the squares have to be added in
	// double.
	EXPECT_DOUBLE_EQ(Point(minI, minI).lengthSq(), 2.0 * 4611686018427387904.0);
	// 2147483647 * 2 = 4294967294, which wraps to -2 in 32 bits.
	EXPECT_EQ(Point(maxI, 2).area(), -2);
	EXPECT_EQ(Point(minI, 0).manhattanLength(), minI);
}

TEST(Point, ConversionsFromFloatingVectorsTruncateAndSaturate)
{
	struct Case
	{
		Vec2 v;
		Point expected;
	};
	// Fractions are dropped toward zero, NaN becomes 0, and values out of range stop at the
	// nearest int32 limit.
	const Case cases[] = {
	    {{1.9, -1.9}, {1, -1}},
	    {{2.7, -2.7}, {2, -2}},
	    {{std::numeric_limits<double>::quiet_NaN(), 3e10}, {0, std::numeric_limits<int32>::max()}},
	    {{-1e300, -0.5}, {std::numeric_limits<int32>::min(), 0}},
	};
	for (const auto& c : cases)
	{
		EXPECT_EQ(c.v.asPoint(), c.expected) << c.v.x << ", " << c.v.y;
	}
	// 2^24 + 1 has no float representation and rounds to 2^24.
	EXPECT_EQ(Float2(Point(16777217, 0)).x, 16777216.0f);
}

TEST(Point, HashCoversTheBytes)
{
	EXPECT_EQ(Point(1, 2).hash(), Point(1, 2).hash());
	EXPECT_NE(Point(1, 2).hash(), Point(2, 1).hash());
}

TEST(Point, PaintBlendsAndOverwriteStoresInsideTheImageOnly)
{
	Image image{4, 3, Color{255, 255, 255, 255}};
	const Color red{255, 0, 0, 128};

	const Point p{1, 2};
	// The address check proves that the point itself is returned by reference, which permits
	// chained calls.
	EXPECT_EQ(&p.paint(image, red), &p);
	// Indexing is row first, so image[2][1] is the point (1, 2). Blending leaves 255 * (255 - 128)
	// / 255 = 127 of the white, and the image's alpha stays 255.
	EXPECT_EQ(image[2][1], Color(255, 127, 127, 255));
	EXPECT_EQ(image[0][0], Color(255, 255, 255, 255));

	const Point q{3, 0};
	EXPECT_EQ(&q.overwrite(image, red), &q);
	// Overwriting replaces the whole pixel, so the stored alpha is 128.
	EXPECT_EQ(image[0][3], red);

	// Every point just outside the image leaves all pixels as they were.
	const Image before = image;
	// With a width of 4 and a height of 3, these points miss by one on the right, bottom, left and
	// top, and finally on both axes.
	for (const Point outside : {Point(4, 0), Point(0, 3), Point(-1, 0), Point(0, -1), Point(4, 3)})
	{
		outside.paint(image, Color{0, 0, 0, 255});
		outside.overwrite(image, Color{0, 0, 0, 255});
	}
	// The whole image is scanned because a missed bounds check could hit a valid pixel elsewhere:
	// in row-by-row storage, (4, 0) would land on (0, 1).
	for (int32 y = 0; y < image.height(); ++y)
	{
		for (int32 x = 0; x < image.width(); ++x)
		{
			EXPECT_EQ(image[y][x], before[y][x]) << x << "," << y;
		}
	}
}
