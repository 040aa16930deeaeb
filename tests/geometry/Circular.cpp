/*
 * Checks polar coordinates whose angle 0 points up the screen, towards negative y, and grows
 * clockwise. The plain form is measured from the origin, the offset form from a centre of its own.
 */
#include <gtest/gtest.h>
#include <numbers>
#include "zlv/Circular.hpp"

using namespace zlv;

namespace
{
	constexpr double Pi = std::numbers::pi;
}

TEST(Circular, FromVectorKeepsThetaInHalfOpenRange)
{
	struct Case
	{
		Vec2 v;
		double r;
		double theta;
	};
	// The angles match atan2(x, -y): straight down is Pi rather than -Pi, and the zero vector also
	// lands on Pi because its negated y is a negative zero.
	const Case cases[] = {
	    {{0, -10}, 10, 0}, {{10, 0}, 10, Pi / 2}, {{0, 10}, 10, Pi}, {{-10, 0}, 10, -Pi / 2}, {{0, 0}, 0, Pi},
	};
	for (const auto& c : cases)
	{
		const Circular p{c.v};
		EXPECT_DOUBLE_EQ(p.r, c.r);
		EXPECT_DOUBLE_EQ(p.theta, c.theta) << c.v.x << ", " << c.v.y;
	}
}

TEST(Circular, ConversionsAndNegation)
{
	const Vec2 up = Circular(10, 0).toVec2();
	EXPECT_DOUBLE_EQ(up.x, 0);
	EXPECT_DOUBLE_EQ(up.y, -10);
	const Vec2 right = Circular(10, Pi / 2);
	EXPECT_DOUBLE_EQ(right.x, 10);
	// Pi / 2 is not exact in a double, so its cosine leaves this tiny remainder instead of zero.
	EXPECT_DOUBLE_EQ(right.y, -6.123233995736766e-16);
	EXPECT_DOUBLE_EQ((-Circular(5, -Pi / 2)).theta, Pi / 2);
	EXPECT_DOUBLE_EQ((-Circular(5, 0)).theta, Pi);
	EXPECT_EQ(Circular(10, 0) + Vec2(1, 1), Vec2(1, -9));
	// Rotation does not wrap the angle: 3 + 1 stays 4, although that is beyond Pi.
	EXPECT_EQ(Circular(1, 3).rotated(1).theta, 4);
	// The range runs past a full turn both ways; the tolerance is 1e-6 per unit of radius.
	for (double theta = -7; theta < 7; theta += 0.1)
	{
		const Circular c{3, theta};
		EXPECT_NEAR(c.fastToVec2().x, c.toVec2().x, 3e-6);
		EXPECT_NEAR(c.fastToVec2().y, c.toVec2().y, 3e-6);
	}
}

TEST(OffsetCircular, TargetsAndMoves)
{
	const OffsetCircular a{Vec2(100, 100), Vec2(100, 50)};
	EXPECT_DOUBLE_EQ(a.r, 50);
	EXPECT_DOUBLE_EQ(a.theta, 0);
	EXPECT_DOUBLE_EQ(a.toVec2().x, 100);
	EXPECT_DOUBLE_EQ(a.toVec2().y, 50);
	const OffsetCircular b{Vec2(1, 2)};
	EXPECT_EQ(b.toVec2(), Vec2(1, 2));
	OffsetCircular c{Vec2(100, 100)};
	// The offset from the centre is (30, 40), hence the radius 50.
	c.setTarget(Vec2(130, 140));
	EXPECT_DOUBLE_EQ(c.r, 50);
	EXPECT_NEAR(c.toVec2().x, 130, 1e-12);
	EXPECT_NEAR(c.toVec2().y, 140, 1e-12);
	EXPECT_EQ(c.center, Vec2(100, 100));
	OffsetCircular d{Vec2(0, 0), 10, 0};
	// The point (0, -10) moves to (5, -5) while d keeps its centre; the compound form below shifts
	// the centre itself.
	const Vec2 moved = d + Vec2(5, 5);
	EXPECT_EQ(moved, Vec2(5, -5));
	EXPECT_EQ(d.center, Vec2(0, 0));
	d += Vec2(5, 5);
	EXPECT_EQ(d.center, Vec2(5, 5));
	EXPECT_NEAR(d.fastToVec2().y, d.toVec2().y, 1e-5);
}
