// RoundRect.hpp includes Rect.hpp before its own definition: the forwarding members still work.
#include "zlv/RoundRect.hpp"
#include <gtest/gtest.h>

namespace
{
	TEST(ShapeHeaders, RoundRectFirstGivesTheForwardingMembers)
	{
		const zlv::RoundRect rr{0, 0, 10, 10, 2};
		EXPECT_TRUE(rr.intersects(zlv::Vec2{5, 5}));
		EXPECT_TRUE(zlv::Vec2(5, 5).intersects(rr));
		EXPECT_TRUE(zlv::Point(5, 5).intersects(rr));
		EXPECT_FALSE(rr.intersects(zlv::Vec2{0.1, 0.1}));
	}
}
