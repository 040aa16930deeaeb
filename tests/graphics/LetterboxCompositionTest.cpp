/*
 * Checks how a scene is fitted into a back buffer: a table of sizes runs through
 * ComputeLetterboxComposition, and the scale and the centred scene rectangle are compared. It is
 * pure arithmetic and needs no engine or window.
 */
#include <gtest/gtest.h>
#include "graphics/renderer/IZelvoRenderer.hpp"

namespace
{
	using namespace zlv;

	struct Case
	{
		Point backBuffer;
		Point scene;
		float scale;
		RectF rect;
	};

	class Letterbox : public testing::TestWithParam<Case>
	{
	};

	TEST_P(Letterbox, ScaleAndSceneRectangle)
	{
		const Case& c = GetParam();
		const LetterboxComposition composition = ComputeLetterboxComposition(c.backBuffer, c.scene);
		EXPECT_FLOAT_EQ(composition.scale, c.scale);
		EXPECT_DOUBLE_EQ(composition.sceneRect.x, c.rect.x);
		EXPECT_DOUBLE_EQ(composition.sceneRect.y, c.rect.y);
		EXPECT_DOUBLE_EQ(composition.sceneRect.w, c.rect.w);
		EXPECT_DOUBLE_EQ(composition.sceneRect.h, c.rect.h);
	}

	// The scale is the smaller of the two side ratios. For 1000 x 600 and 400 x 300 the ratios are
	// 2.5 and 2, so the scene becomes 800 x 600 and the spare 200 pixels split into 100 on each
	// side. A smaller window scales down: 640 / 800 = 0.8.
	INSTANTIATE_TEST_SUITE_P(
	    Table, Letterbox,
	    testing::Values(Case{Point{800, 600}, Point{800, 600}, 1.0f, RectF{0, 0, 800, 600}},
	                    Case{Point{1000, 600}, Point{800, 600}, 1.0f, RectF{100, 0, 800, 600}},
	                    Case{Point{800, 700}, Point{800, 600}, 1.0f, RectF{0, 50, 800, 600}},
	                    Case{Point{800, 600}, Point{400, 300}, 2.0f, RectF{0, 0, 800, 600}},
	                    Case{Point{1000, 600}, Point{400, 300}, 2.0f, RectF{100, 0, 800, 600}},
	                    Case{Point{1600, 1200}, Point{800, 600}, 2.0f, RectF{0, 0, 1600, 1200}},
	                    Case{Point{640, 480}, Point{800, 600}, 0.8f, RectF{0, 0, 640, 480}},
	                    // No scene or no window: no division by zero.
	                    Case{Point{800, 600}, Point{0, 0}, 1.0f, RectF{0, 0, 0, 0}},
	                    Case{Point{0, 0}, Point{800, 600}, 1.0f, RectF{0, 0, 0, 0}}));
}
