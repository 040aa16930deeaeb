#pragma once
// What the script drawing tests on the OpenGL renderer share: a fixture that starts every test on a cleared black
// frame and puts the scene's background back afterwards, the frame read back, and a tolerant colour check.
#include <gtest/gtest.h>
#include <string>
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/Color.hpp"
#include "zlv/Image.hpp"
#include "zlv/Scene.hpp"

namespace zlv::test
{
	class ScriptFrameGL : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Scene::SetBackground(ColorF{0, 0, 0, 1});
			Renderer().clear();
		}

		void TearDown() override
		{
			Renderer().flush();
			Scene::SetBackground(Scene::DefaultBackgroundColor);
		}

		[[nodiscard]] static CRenderer_GL4& Renderer()
		{
			return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
		}

		// The frame drawn since the last clear, read back.
		[[nodiscard]] static Image Frame()
		{
			Renderer().flush();
			EXPECT_TRUE(Renderer().captureScreenshot());
			return Renderer().getScreenCapture();
		}
	};

	// Colour channels within a tolerance of the expected ones (the sampler may blend at texel edges).
	inline void ExpectNear(const Color actual, const Color expected, const std::string& where)
	{
		EXPECT_NEAR(actual.r, expected.r, 24) << where;
		EXPECT_NEAR(actual.g, expected.g, 24) << where;
		EXPECT_NEAR(actual.b, expected.b, 24) << where;
	}
}
