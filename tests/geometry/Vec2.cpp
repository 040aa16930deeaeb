/*
 * Fixes the numeric rules of the two-component vectors: how division rounds, what zero-length
 * input gives, and which way angles turn. Some operations guard against a zero vector and return
 * zero, while others let infinity or NaN through, and the tests record which is which. Results
 * that involve roots or trigonometry are compared with a tolerance, exact ones with ==.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include "zlv/PointVector.hpp"

using namespace zlv;

namespace
{
	// Compares by component so that a failure shows which one is off.
	void ExpectNear(const Vec2& actual, const Vec2& expected, double eps = 1e-12)
	{
		EXPECT_NEAR(actual.x, expected.x, eps);
		EXPECT_NEAR(actual.y, expected.y, eps);
	}
}

TEST(Vec2, DivisionUsesTheReciprocal)
{
	// Dividing by a scalar multiplies by 1 / 10, which rounds differently from 3 / 10; dividing by
	// a vector divides each component directly and gives 0.3.
	EXPECT_EQ((Vec2(3, 0) / 10).x, 0.30000000000000004);
	EXPECT_EQ((Vec2(3, 0) / Vec2(10, 1)).x, 0.3);
	const Vec2 inf = Vec2(1, -1) / 0.0;
	EXPECT_TRUE(std::isinf(inf.x) && inf.x > 0);
	EXPECT_TRUE(std::isinf(inf.y) && inf.y < 0);
}

TEST(Vec2, LengthRules)
{
	struct Case
	{
		Vec2 v;
		double len;
		Vec2 withLength;
		double limit;
		Vec2 limited;
	};
	// Scaling is by len / length: 10 / 5 doubles (3, 4), and -5 / 5 reverses it. A limit only
	// shortens, and a zero vector stays zero.
	const Case cases[] = {
	    {{3, 4}, 10, {6, 8}, 10, {3, 4}},
	    {{3, 4}, 10, {6, 8}, 2.5, {1.5, 2}},
	    {{0, 0}, 5, {0, 0}, 1, {0, 0}},
	    {{3, 4}, -5, {-3, -4}, 5, {3, 4}},
	};
	for (const auto& c : cases)
	{
		ExpectNear(c.v.withLength(c.len), c.withLength);
		ExpectNear(c.v.limitLength(c.limit), c.limited);
	}
	// Unlike withLength, normalized has no zero check.
	EXPECT_TRUE(Vec2(0, 0).normalized().hasNaN());
	EXPECT_EQ(Vec2(0, 5).normalized(), Vec2(0, 1));
	EXPECT_TRUE(std::isinf(Vec2(0, 0).invLength()));
	Vec2 v{3, 4};
	// Both setters return the vector itself, so they chain: (6, 8) after the first, then halved to
	// (3, 4).
	v.setLength(10).limitLengthSelf(5);
	ExpectNear(v, {3, 4});
}

TEST(Vec2, AnglesRotationAndPerpendiculars)
{
	// Angle 0 points up, towards negative y, and grows clockwise on a y-down screen, so right is
	// pi / 2.
	EXPECT_DOUBLE_EQ(Vec2(0, -1).getAngle(), 0.0);
	EXPECT_DOUBLE_EQ(Vec2(1, 0).getAngle(), std::numbers::pi / 2);
	EXPECT_TRUE(std::isnan(Vec2(0, 0).getAngle()));
	EXPECT_DOUBLE_EQ(Vec2(1, 0).getAngle(Vec2(0, 1)), std::numbers::pi / 2);
	EXPECT_TRUE(std::isnan(Vec2(1, 0).getAngle(Vec2(0, 0))));
	ExpectNear(Vec2(1, 0).rotated(std::numbers::pi / 2), {0, 1});
	ExpectNear(Vec2(11, 10).rotatedAt(Vec2(10, 10), std::numbers::pi / 2), {10, 11});
	const Float2 f = Float2(1, 0).rotated(std::numbers::pi_v<float> / 2);
	EXPECT_NEAR(f.x, 0.0f, 1e-6f);
	EXPECT_NEAR(f.y, 1.0f, 1e-6f);
	EXPECT_EQ(Vec2(1, 0).getPerpendicularCW(), Vec2(0, 1));
	EXPECT_EQ(Vec2(1, 0).getPerpendicularCCW(), Vec2(0, -1));
	ExpectNear(Vec2(10, 0).getPointByAngleAndDistance(0, 5), {10, -5});
}

TEST(Vec2, ProductsProjectionAndDirection)
{
	EXPECT_DOUBLE_EQ(Vec2(1, 2).dot(Vec2(3, 4)), 11);
	EXPECT_DOUBLE_EQ(Vec2(1, 2).cross(Vec2(3, 4)), -2);
	// Projecting onto a zero vector gives zero instead of 0 / 0.
	EXPECT_EQ(Vec2(2, 3).projection(Vec2(0, 0)), Vec2(0, 0));
	EXPECT_EQ(Vec2(2, 3).projection(Vec2(5, 0)), Vec2(2, 0));
	EXPECT_TRUE(Vec2(1, 0).hasSameDirection(Vec2(1, 1)));
	EXPECT_TRUE(Vec2(1, 0).hasOppositeDirection(Vec2(-1, 1)));
	// Perpendicular vectors have a dot product of 0 and count as neither the same nor the opposite
	// direction.
	EXPECT_FALSE(Vec2(1, 0).hasSameDirection(Vec2(0, 1)));
	EXPECT_FALSE(Vec2(1, 0).hasOppositeDirection(Vec2(0, 1)));
	// The extra 1e-12 absorbs rounding in 1.05 - 1, which need not be exactly 0.05.
	EXPECT_TRUE(Vec2(1, 1).epsilonEquals(Vec2(1.05, 0.95), 0.05 + 1e-12));
	EXPECT_FALSE(Vec2(1, 1).epsilonEquals(Vec2(1.1, 1), 0.05));
	EXPECT_DOUBLE_EQ(Vec2(1, 1).manhattanDistanceFrom(Vec2(-2, 5)), 7);
}

TEST(Vec2, ConstantsSwizzlesAndElements)
{
	EXPECT_EQ(Vec2::Left(), Vec2(-1, 0));
	// Up negates its length, so length 0 gives -0.0 in y.
	EXPECT_TRUE(std::signbit(Vec2::Up(0).y));
	EXPECT_EQ(Vec2::AnchorBottomCenter(), Vec2(0.5, 1));
	EXPECT_EQ(Float2::AnchorRightCenter(), Float2(1, 0.5f));
	EXPECT_EQ(Vec2(1, 2).xy0(), Vec3(1, 2, 0));
	EXPECT_EQ(Vec2(1, 2).yx(), Vec2(2, 1));
	// An index past the last component reads as 0.
	EXPECT_EQ(Vec2(1, 2).elem(2), 0.0);
	EXPECT_EQ(Vec2(1, 2).getMidpoint(Vec2(3, 6)), Vec2(2, 4));
	// The factor is not clamped, so 1.5 extrapolates beyond the target.
	EXPECT_EQ(Vec2(0, 0).lerp(Vec2(10, 20), 1.5), Vec2(15, 30));
	EXPECT_EQ(Float2(Vec2(0.1, 0.2)).x, 0.1f);
	EXPECT_EQ(Vec2(1, 2).minComponent(), 1);
	EXPECT_EQ(Vec2(1, 2).maxComponent(), 2);
}
