/*
 * Covers the three- and four-component vectors: products, projections, direction constants,
 * swizzles and smallest or largest component. As in two dimensions, withLength keeps a zero vector
 * at zero while normalized gives NaN, but the three-dimensional angle to a zero vector is a
 * defined value. The last test also fixes the order in which components are compared, which
 * matters once one of them is NaN.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <numbers>
#include "zlv/PointVector.hpp"

using namespace zlv;

TEST(Vec3, AngleToAndProjections)
{
	// The angle to a zero vector is pi, whereas the two-dimensional version gives NaN.
	EXPECT_DOUBLE_EQ(Vec3(1, 0, 0).angleTo(Vec3(0, 0, 0)), std::numbers::pi);
	EXPECT_DOUBLE_EQ(Vec3(1, 0, 0).angleTo(Vec3(0, 1, 0)), std::numbers::pi / 2);
	EXPECT_DOUBLE_EQ(Vec3(1, 0, 0).angleTo(Vec3(-2, 0, 0)), std::numbers::pi);
	// Rounding can push the cosine of two equal vectors just above 1, where acos gives NaN, so an
	// exact 0.0 is required.
	EXPECT_EQ(Vec3(0.1, 0.2, 0.3).angleTo(Vec3(0.1, 0.2, 0.3)), 0.0);
	EXPECT_FLOAT_EQ(Float3(1, 0, 0).angleTo(Float3(0, 0, 0)), std::numbers::pi_v<float>);
	// A zero normal removes nothing, so the vector comes back unchanged.
	EXPECT_EQ(Vec3(1, 2, 3).projectOnPlane(Vec3(0, 0, 0)), Vec3(1, 2, 3));
	EXPECT_EQ(Vec3(1, 2, 3).projectOnVector(Vec3(0, 0, 0)), Vec3(0, 0, 0));
	// The normal need not have unit length: (0, 0, 5) removes just the z component.
	EXPECT_EQ(Vec3(1, 2, 3).projectOnPlane(Vec3(0, 0, 5)), Vec3(1, 2, 0));
	EXPECT_EQ(Vec3(1, 2, 3).cross(Vec3(4, 5, 6)), Vec3(-3, 6, -3));
	EXPECT_EQ(Vec3::UnitX().cross(Vec3::UnitY()), Vec3::UnitZ());
}

TEST(Vec3, ConstantsAreYUp)
{
	// Up is +y in three dimensions but -y in two, where y grows downwards.
	EXPECT_EQ(Vec3::Up(), Vec3(0, 1, 0));
	EXPECT_EQ(Vec2::Up(), Vec2(0, -1));
	EXPECT_EQ(Vec3::Down(2), Vec3(0, -2, 0));
	EXPECT_EQ(Vec3::Backward(0.5), Vec3(0, 0, -0.5));
	EXPECT_TRUE(std::signbit(Vec3::Left(0).x));
	// Scalar division multiplies by the reciprocal here too, hence the last digit.
	EXPECT_EQ(Vec3(3, 0, 0) / 10, Vec3(0.30000000000000004, 0, 0));
	EXPECT_EQ(Vec3(1, 2, 3).elem(3), 0.0);
	EXPECT_EQ(Vec3(1, 2, 3).xzy(), Vec3(1, 3, 2));
	EXPECT_EQ(Vec3(1, 2, 3).xyz1(), Vec4(1, 2, 3, 1));
	// The hash tells 0.0 from -0.0 although == does not, so equal vectors can have different
	// hashes.
	EXPECT_NE(Vec3(0, 0, 0).hash(), Vec3(-0.0, 0, 0).hash());
	EXPECT_EQ(Vec3(0, 0, 0), Vec3(-0.0, 0, 0));
}

TEST(Vec3, LengthRules)
{
	EXPECT_TRUE(Vec3(0, 0, 0).normalized().hasNaN());
	EXPECT_EQ(Vec3(0, 0, 3).normalized(), Vec3(0, 0, 1));
	EXPECT_EQ(Vec3(0, 0, 0).withLength(5), Vec3(0, 0, 0));
	EXPECT_EQ(Vec3(3, 4, 0).withLength(10), Vec3(6, 8, 0));
	EXPECT_EQ(Vec3(3, 4, 0).limitLength(2.5), Vec3(1.5, 2, 0));
	EXPECT_EQ(Vec3(3, 4, 0).limitLength(10), Vec3(3, 4, 0));
	EXPECT_DOUBLE_EQ(Vec3(1, 2, 3).manhattanDistanceFrom(Vec3(3, 2, 1)), 4);
}

TEST(Vec4, ConstructionSwizzlesAndComponents)
{
	const Vec4 expected{1, 2, 3, 4};
	// Every way of splitting four components into scalars and smaller vectors must keep their
	// order.
	const Vec4 forms[] = {Vec4(Vec2(1, 2), Vec2(3, 4)), Vec4(1, Vec3(2, 3, 4)), Vec4(1, Vec2(2, 3), 4),
	                      Vec4(1, 2, Vec2(3, 4)),       Vec4(Vec3(1, 2, 3), 4), Vec4(Vec2(1, 2), 3, 4)};
	for (const auto& v : forms)
	{
		EXPECT_EQ(v, expected);
	}
	EXPECT_EQ(expected.wzyx(), Vec4(4, 3, 2, 1));
	EXPECT_EQ(expected.yzw(), Vec3(2, 3, 4));
	EXPECT_EQ(expected.wzy(), Vec3(4, 3, 2));
	EXPECT_EQ(expected.xw(), Vec2(1, 4));
	EXPECT_EQ(expected.xyz0(), Vec4(1, 2, 3, 0));
	EXPECT_EQ(expected.xyz1(), Vec4(1, 2, 3, 1));
	EXPECT_EQ(expected.elem(3), 4);
	EXPECT_EQ(expected.elem(4), 0);
	EXPECT_EQ(Vec4(1, 2, 3, -4).minComponent(), -4);
	EXPECT_EQ(expected.maxComponent(), 4);
	// min(min(w, z), min(y, x)) and max(max(w, z), max(y, x)), each pair taking its second value unless the first
	// compares less (greater): where a component is NaN the order decides what comes out.
	const double nan = std::numeric_limits<double>::quiet_NaN();
	// w < z is false with NaN, so that pair yields NaN; the other pair yields 2; NaN < 2 is false
	// again, so the second value, 2, wins.
	EXPECT_EQ(Vec4(3, 2, nan, 1).minComponent(), 2);
	EXPECT_EQ(Vec4(3, 2, nan, 1).maxComponent(), 3);
	EXPECT_EQ(Vec4(1, 2, nan, 3).maxComponent(), 2);
	EXPECT_EQ(Vec4(1, 2, nan, 3).minComponent(), 1);
	// Here the y, x pair yields the NaN in x, and as the second operand of the outer comparison it
	// survives.
	EXPECT_TRUE(std::isnan(Vec4(nan, 5, 7, 6).minComponent()));
	EXPECT_TRUE(std::isnan(Vec4(nan, 5, 7, 6).maxComponent()));
	EXPECT_EQ(Vec4(5, nan, 1, 2).minComponent(), 1);
	// All-negative input would expose a search that starts from 0.
	EXPECT_EQ(Vec4(-1, -2, -3, -4).minComponent(), -4);
	EXPECT_EQ(Vec4(-4, -3, -2, -1).maxComponent(), -1);
	EXPECT_EQ(2.0 * expected, Vec4(2, 4, 6, 8));
	EXPECT_DOUBLE_EQ(Vec4(1, 1, 1, 1).length(), 2);
	EXPECT_EQ(Vec4(0, 0, 0, 0).withLength(3), Vec4(0, 0, 0, 0));
	EXPECT_TRUE(Vec4(0, 0, 0, 0).normalized().hasNaN());
	EXPECT_EQ(Vec4::UnitW(), Vec4(0, 0, 0, 1));
	Vec4 s;
	s.set(1, Vec3(2, 3, 4));
	EXPECT_EQ(s, expected);
	// The detour through float drops digits that widening back to double cannot restore.
	EXPECT_NE(Vec4(Float4(Vec4(0.1, 0.2, 0.3, 0.4))), Vec4(0.1, 0.2, 0.3, 0.4));
}
