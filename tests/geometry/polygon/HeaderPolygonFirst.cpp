// Polygon.hpp on its own brings every shape and the members that forward to ShapeQuery.
#include "zlv/Polygon.hpp"
#include <gtest/gtest.h>

namespace
{
	TEST(ShapeHeaders, PolygonFirstGivesTheForwardingMembers)
	{
		const zlv::Polygon empty;
		EXPECT_TRUE(empty.isEmpty());
		EXPECT_FALSE(empty.intersects(zlv::Circle{0, 0, 10}));
		EXPECT_FALSE(zlv::Circle(0, 0, 10).intersects(empty));
	}
}
