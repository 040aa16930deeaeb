#include <gtest/gtest.h>
#include <stdexcept>
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"

using namespace zlv;

TEST(Bezier2, PositionsAndTangents)
{
	const Bezier2 b{{0, 0}, {1, 2}, {2, 0}};
	EXPECT_EQ(b.getPos(0), Vec2(0, 0));
	EXPECT_EQ(b.getPos(1), Vec2(2, 0));
	EXPECT_EQ(b.getPos(0.5), Vec2(1, 1));
	EXPECT_EQ(b.getTangent(0.5), Vec2(1, 0));
	EXPECT_TRUE(Bezier2({1, 1}, {1, 1}, {1, 1}).getTangent(0.3).hasNaN());
	const auto [lo, hi] = detail::QuadraticAxisBounds(0, 2, 0);
	EXPECT_EQ(lo, 0);
	EXPECT_EQ(hi, 1);
}

TEST(Bezier2, PointAccessChecksTheIndex)
{
	Bezier2 b{{0, 0}, {1, 2}, {2, 0}};
	EXPECT_EQ(b.point(2), Vec2(2, 0));
	b.p(1) = Vec2(5, 5);
	EXPECT_EQ(b.p1, Vec2(5, 5));
	try
	{
		(void)b.point(3);
		FAIL();
	}
	catch (const std::out_of_range& e)
	{
		EXPECT_STREQ(e.what(), "Bezier2::point() index out of range");
	}
	EXPECT_THROW((void)b.p(3), std::out_of_range);
	EXPECT_EQ(b.hash(), Bezier2(b).hash());
}

TEST(Bezier3, PositionsAndPointAccess)
{
	const Bezier3 b{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
	EXPECT_EQ(b.getPos(0.5), Vec2(0.5, 0.75));
	EXPECT_EQ(b.getPos(0), Vec2(0, 0));
	EXPECT_EQ(b.getPos(1), Vec2(1, 0));
	EXPECT_EQ(b.point(3), Vec2(1, 0));
	EXPECT_EQ(b.getTangent(0), Vec2(0, 1));
	try
	{
		(void)b.point(4);
		FAIL();
	}
	catch (const std::out_of_range& e)
	{
		EXPECT_STREQ(e.what(), "Bezier3::point() index out of range");
	}
	EXPECT_TRUE(Bezier3({1, 1}, {1, 1}, {1, 1}, {1, 1}).getTangent(0.5).hasNaN());
}
