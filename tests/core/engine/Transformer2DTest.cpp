// Inside a headless engine (zelvo_add_engine_gtest): the null 2D renderer keeps its transforms.
#include <gtest/gtest.h>
#include "core/engine/EngineCore.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "zlv/Transformer2D.hpp"

namespace
{
	using namespace zlv;

	// Returns whatever the renderer currently holds, so a test that wants to compare with an
	// earlier state has to copy the result first.
	const Mat3x2& Local()
	{
		return ZELVO_ENGINE(Renderer2D)->getLocalTransform();
	}
	const Mat3x2& Camera()
	{
		return ZELVO_ENGINE(Renderer2D)->getCameraTransform();
	}

	TEST(Transformer2D, NestedPushesComposeInnerFirstAndRestore)
	{
		// Taken by value to keep the state from before the first push as the reference for the
		// later checks.
		const Mat3x2 before = Local();
		const Mat3x2 outer = Mat3x2::Translate(10, 0);
		const Mat3x2 inner = Mat3x2::Scale(2);
		{
			const Transformer2D first{outer};
			EXPECT_EQ(Local(), outer * before);
			{
				const Transformer2D second{inner, TransformCursor::Yes};
				EXPECT_EQ(Local(), inner * outer * before);
				// The inner matrix applies first: (1, 1) scales to (2, 2), then moves to (12, 2).
				EXPECT_EQ(Local()._31, before._31 + 10.0f);
				EXPECT_EQ(Local()._11, 2.0f * before._11);
			}
			// Leaving the inner scope must undo only the inner push, so the outer matrix is still
			// in effect here.
			EXPECT_EQ(Local(), outer * before);
		}
		EXPECT_EQ(Local(), before);
		EXPECT_EQ(Camera(), Mat3x2::Identity());
	}

	TEST(Transformer2D, SetTargetsReplaceTheirOwnKind)
	{
		const Mat3x2 localBefore = Local();
		const Mat3x2 m = Mat3x2::Translate(-4, 7);
		{
			const Transformer2D camera{m, Transformer2D::Target::SetCamera};
			EXPECT_EQ(Camera(), m);
			EXPECT_EQ(Local(), localBefore);
			// The camera guard is still alive, so both kinds are replaced at once and each must go
			// back to its own earlier value.
			const Transformer2D local{m, Mat3x2::Identity(), Transformer2D::Target::SetLocal};
			EXPECT_EQ(Local(), m);
		}
		EXPECT_EQ(Camera(), Mat3x2::Identity());
		EXPECT_EQ(Local(), localBefore);
	}
}
