/*
 * Checks the arithmetic that cuts a textured rectangle to a clip area and fits a source size into
 * a box. Both have degenerate input, such as zero sizes, where a plain division would give NaN.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "zlv/TextureRegion.hpp"

namespace
{
	using namespace zlv;

	TEST(ClipRegion, CutsTheUvInProportion)
	{
		const detail::ClippedRegion r =
		    detail::ClipRegion(10, 20, 100, 50, FloatRect{0.0f, 0.0f, 1.0f, 1.0f}, RectF{35, 30, 1000, 20});
		ASSERT_TRUE(r.visible);
		// The region spans x 10..110 and y 20..70, the clip x 35..1035 and y 30..50. Their overlap
		// is 75 wide and 20 high. The cut is 25 of 100 on the left, hence u 0.25, and 10 and 30 of
		// 50 vertically, hence v 0.2 and 0.6.
		EXPECT_EQ(r.covered, (RectF{35, 30, 75, 20}));
		EXPECT_FLOAT_EQ(r.rect.left, 35.0f);
		EXPECT_FLOAT_EQ(r.rect.bottom, 50.0f);
		EXPECT_FLOAT_EQ(r.uv.left, 0.25f);
		EXPECT_FLOAT_EQ(r.uv.top, 0.2f);
		EXPECT_FLOAT_EQ(r.uv.right, 1.0f);
		EXPECT_FLOAT_EQ(r.uv.bottom, 0.6f);
	}

	TEST(ClipRegion, MirroredUvIsCutFromItsOwnEnds)
	{
		const detail::ClippedRegion r =
		    detail::ClipRegion(0, 0, 100, 100, FloatRect{1.0f, 0.0f, 0.0f, 1.0f}, RectF{50, 0, 100, 100});
		ASSERT_TRUE(r.visible);
		// u runs from 1 down to 0, so half the width gives 1 - 0.5 = 0.5 on the left, while the
		// uncut right end keeps 0.
		EXPECT_FLOAT_EQ(r.uv.left, 0.5f);
		EXPECT_FLOAT_EQ(r.uv.right, 0.0f);
	}

	TEST(ClipRegion, TouchingEdgeDrawsNothingAndGivesACorner)
	{
		const detail::ClippedRegion r =
		    detail::ClipRegion(0, 0, 100, 100, FloatRect{0.0f, 0.0f, 1.0f, 1.0f}, RectF{100, 10, 50, 50});
		EXPECT_FALSE(r.visible);
		// The overlap has no width, yet the result keeps the corner where the two areas meet and
		// reports a zero size.
		EXPECT_EQ(r.covered, (RectF{100, 10, 0, 0}));
	}

	TEST(ClipRegion, ZeroSizeRegionGivesNoNaN)
	{
		const detail::ClippedRegion r =
		    detail::ClipRegion(5, 5, 0, 0, FloatRect{0.0f, 0.0f, 1.0f, 1.0f}, RectF{-100, -100, 1000, 1000});
		EXPECT_FALSE(r.visible);
		// Width and height are 0 here, so a cut taken as a fraction of the size would be 0 / 0.
		EXPECT_FALSE(std::isnan(r.covered.x) || std::isnan(r.covered.w));
		EXPECT_FALSE(std::isnan(r.uv.left) || std::isnan(r.uv.right));
	}

	struct FitCase
	{
		double sw, sh, w, h;
		bool scaleUp;
		Vec2 expected;
	};

	class Fitting : public testing::TestWithParam<FitCase>
	{
	};

	TEST_P(Fitting, KeepsTheAspect)
	{
		const FitCase& c = GetParam();
		const Vec2 size = detail::FitSize(c.sw, c.sh, c.w, c.h, c.scaleUp);
		EXPECT_DOUBLE_EQ(size.x, c.expected.x);
		EXPECT_DOUBLE_EQ(size.y, c.expected.y);
	}

	// The smaller of the two ratios decides: 200 x 100 in 400 x 400 has ratios 2 and 4, giving 400
	// x 200. Without scaleUp it stays as it is. Shrinking happens with the flag set too, as 100 x
	// 200 in 100 x 100 gives 50 x 100.
	INSTANTIATE_TEST_SUITE_P(Cases, Fitting,
	                         testing::Values(FitCase{200, 100, 400, 400, false, Vec2{200, 100}},
	                                         FitCase{200, 100, 400, 400, true, Vec2{400, 200}},
	                                         FitCase{100, 100, 50, 50, true, Vec2{50, 50}},
	                                         FitCase{100, 200, 100, 100, true, Vec2{50, 100}},
	                                         // No source size: no NaN.
	                                         FitCase{0, 0, 100, 100, true, Vec2{0, 0}}));
}
