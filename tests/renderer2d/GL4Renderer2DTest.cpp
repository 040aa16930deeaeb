// The OpenGL 2D renderer end to end: shapes recorded through the renderer's slots, flushed into the multisampled
// scene and read back pixel by pixel from the scene capture.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>
#include "EngineTest.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "renderer/gl4/CRenderer2D_GL4.hpp"
#include "zlv/Error.hpp"
#include "zlv/Image.hpp"
#include "zlv/Resource.hpp"
#include "zlv/LineStyle.hpp"
#include "zlv/RenderTexture.hpp"
#include "zlv/Scene.hpp"
#include "zlv/Texture.hpp"

namespace
{
	using namespace zlv;
	using Kind = Renderer2DCommandKind;

	const Float4 Red{1, 0, 0, 1};
	const Float4 Green{0, 1, 0, 1};
	const Float4 Blue{0, 0, 1, 1};
	const Float4 White{1, 1, 1, 1};
	const Color Black{0, 0, 0, 255};

	[[nodiscard]] FloatRect R(const float l, const float t, const float r, const float b)
	{
		return FloatRect{static_cast<double>(l), static_cast<double>(t), static_cast<double>(r), static_cast<double>(b)};
	}

	[[nodiscard]] CRenderer_GL4& Renderer()
	{
		return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
	}

	[[nodiscard]] CRenderer2D_GL4& Renderer2D()
	{
		return *static_cast<CRenderer2D_GL4*>(ZELVO_ENGINE(Renderer2D));
	}

	[[nodiscard]] bool Near(const Color& a, const Color& b, const int32 tolerance = 2)
	{
		return (std::abs(a.r - b.r) <= tolerance) && (std::abs(a.g - b.g) <= tolerance) &&
		       (std::abs(a.b - b.b) <= tolerance) && (std::abs(a.a - b.a) <= tolerance);
	}

	// The 800 x 600 window's back buffer as GL reads it: bottom row first.
	[[nodiscard]] std::vector<uint8> ReadWindow()
	{
		std::vector<uint8> window(800 * 600 * 4);
		glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
		glReadBuffer(GL_BACK);
		glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, window.data());
		return window;
	}

	// How many pixels of the top-left width x height of the resolved scene the window shows in another colour
	// (more than 1 off in a channel; alpha is not compared).
	[[nodiscard]] int32 CountDiffering(const std::vector<uint8>& window, const Image& resolved, const int32 width,
	                                   const int32 height)
	{
		int32 differing = 0;
		for (int32 y = 0; y < height; ++y)
		{
			for (int32 x = 0; x < width; ++x)
			{
				const uint8* w = &window[static_cast<size_t>(((599 - y) * 800 + x) * 4)];
				const Color c = resolved[y][x];
				differing += (not Near(Color{w[0], w[1], w[2], 255}, Color{c.r, c.g, c.b, 255}, 1)) ? 1 : 0;
			}
		}
		return differing;
	}

	::testing::AssertionResult PixelIs(const Image& image, const Point p, const Color expected,
	                                   const int32 tolerance = 2)
	{
		const Color actual = image[p.y][p.x];
		if (Near(actual, expected, tolerance))
		{
			return ::testing::AssertionSuccess();
		}
		return ::testing::AssertionFailure()
		       << "at (" << p.x << ", " << p.y << "): (" << int{actual.r} << ", " << int{actual.g} << ", "
		       << int{actual.b} << ") expected (" << int{expected.r} << ", " << int{expected.g} << ", "
		       << int{expected.b} << ")";
	}

	// Each test draws one frame on a black scene and reads it back; the 2D state is put back afterwards.
	class GL4Renderer2D : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Scene::SetBackground(ColorF{0, 0, 0, 1});
			Renderer().clear();
		}

		void TearDown() override
		{
			IZelvoRenderer2D& r = Renderer2D();
			r.setViewport(none);
			r.setRenderTarget(none);
			r.setLocalTransform(Mat3x2::Identity());
			r.setCameraTransform(Mat3x2::Identity());
			r.setBlendState(BlendState::Default2D());
			r.setRasterizerState(RasterizerState::FromPredefined(2));
			r.setSamplerState(ShaderStage::Pixel, 0, SamplerState::FromPredefined(7));
			r.setScissorRect(Rect{0, 0, 0, 0});
			r.setColorMul(Float4{1, 1, 1, 1});
			r.setColorAdd(Float4{0, 0, 0, 0});
			// Whatever the test left queued goes, so the next test starts on a clean frame.
			Renderer().flush();
			Scene::SetBackground(Scene::DefaultBackgroundColor);
		}

		[[nodiscard]] static const Image& Frame()
		{
			Renderer().flush();
			EXPECT_TRUE(Renderer().captureScreenshot());
			return Renderer().getScreenCapture();
		}
	};

	TEST_F(GL4Renderer2D, RectLandsTopLeftInSceneCoordinates)
	{
		Renderer2D().addRect(R(0, 0, 10, 10), Red);
		Renderer2D().addRect(R(700, 500, 720, 510), Green);
		const Image& frame = Frame();
		EXPECT_TRUE(PixelIs(frame, {0, 0}, Color{255, 0, 0}));
		EXPECT_TRUE(PixelIs(frame, {9, 9}, Color{255, 0, 0}));
		EXPECT_TRUE(PixelIs(frame, {10, 10}, Black));
		EXPECT_TRUE(PixelIs(frame, {0, 10}, Black));
		EXPECT_TRUE(PixelIs(frame, {710, 505}, Color{0, 255, 0}));
		EXPECT_TRUE(PixelIs(frame, {710, 511}, Black));
		EXPECT_TRUE(PixelIs(frame, {400, 300}, Black));
	}

	TEST_F(GL4Renderer2D, TriangleInterpolatesItsVertexColours)
	{
		const Float4 colors[3]{Red, Green, Blue};
		Renderer2D().addTriangle(FloatTriangle{Float2{100, 100}, Float2{300, 100}, Float2{100, 300}}, colors);
		const Image& frame = Frame();
		// Close to each vertex its own colour dominates; outside the triangle nothing.
		const Color nearRed = frame[102][102];
		const Color nearGreen = frame[102][294];
		const Color nearBlue = frame[294][102];
		EXPECT_GT(nearRed.r, 240);
		EXPECT_GT(nearGreen.g, 240);
		EXPECT_GT(nearBlue.b, 240);
		EXPECT_LT(nearRed.g + nearRed.b, 15);
		// Half way along the red-green edge both mix evenly.
		EXPECT_NEAR(frame[101][200].r, frame[101][200].g, 6);
		EXPECT_TRUE(PixelIs(frame, {250, 250}, Black));
	}

	TEST_F(GL4Renderer2D, TextureRegionIsDrawnUprightAndMirrored)
	{
		Image image{Point{2, 2}};
		image[0][0] = Color{255, 0, 0};
		image[0][1] = Color{0, 255, 0};
		image[1][0] = Color{0, 0, 255};
		image[1][1] = Color{255, 255, 255};
		const Texture texture{image};
		ASSERT_FALSE(texture.isEmpty());

		Renderer2D().setSamplerState(ShaderStage::Pixel, 0, SamplerState::FromPredefined(6));
		Renderer2D().addTextureRegion(texture, R(100, 100, 140, 140), R(0, 0, 1, 1), White);
		// Mirrored: left and right of the uv swapped.
		Renderer2D().addTextureRegion(texture, R(200, 100, 240, 140), R(1, 0, 0, 1), White);
		// Tinted: the colour multiplies the texel.
		Renderer2D().addTextureRegion(texture, R(300, 100, 340, 140), R(0, 0, 1, 1),
		                              Float4{1, 1, 1, 0.5f});
		const Image& frame = Frame();
		EXPECT_TRUE(PixelIs(frame, {110, 110}, Color{255, 0, 0}));
		EXPECT_TRUE(PixelIs(frame, {130, 110}, Color{0, 255, 0}));
		EXPECT_TRUE(PixelIs(frame, {110, 130}, Color{0, 0, 255}));
		EXPECT_TRUE(PixelIs(frame, {130, 130}, Color{255, 255, 255}));
		EXPECT_TRUE(PixelIs(frame, {210, 110}, Color{0, 255, 0}));
		EXPECT_TRUE(PixelIs(frame, {230, 110}, Color{255, 0, 0}));
		EXPECT_TRUE(PixelIs(frame, {210, 130}, Color{255, 255, 255}));
		EXPECT_TRUE(PixelIs(frame, {330, 130}, Color{128, 128, 128}));
	}

	TEST_F(GL4Renderer2D, LineCapsFollowTheStyle)
	{
		// A 20-pixel line from x 100 to 200 at y 100 (round, square, none) and at y 200, 300.
		const Float4 colors[2]{White, White};
		Renderer2D().addLine(LineStyle::RoundCap, Float2{100, 100}, Float2{200, 100}, 20, colors);
		Renderer2D().addLine(LineStyle::SquareCap, Float2{100, 200}, Float2{200, 200}, 20, colors);
		Renderer2D().addLine(LineStyle::Uncapped, Float2{100, 300}, Float2{200, 300}, 20, colors);
		const Image& frame = Frame();
		const Color white{255, 255, 255};
		struct Case
		{
			Point p;
			Color expected;
		};
		for (const Case& c : {
		         Case{{150, 100}, white}, Case{{92, 100}, white},  Case{{207, 100}, white},
		         Case{{91, 91}, Black},   Case{{208, 92}, Black},  Case{{85, 100}, Black},  // round
		         Case{{150, 200}, white}, Case{{92, 192}, white},  Case{{207, 207}, white},
		         Case{{88, 200}, Black},  // square
		         Case{{150, 300}, white}, Case{{102, 300}, white}, Case{{97, 300}, Black},
		         Case{{203, 300}, Black},  // none
		     })
		{
			EXPECT_TRUE(PixelIs(frame, c.p, c.expected));
		}
	}

	TEST_F(GL4Renderer2D, ViewportMovesTheOriginAndClips)
	{
		Renderer2D().setViewport(Rect{100, 50, 200, 100});
		// Bigger than the viewport: everything outside it is cut.
		Renderer2D().addRect(R(0, 0, 400, 400), Red);
		Renderer2D().addRect(R(0, 0, 10, 10), Green);
		Renderer2D().setViewport(none);
		Renderer2D().addRect(R(0, 0, 5, 5), Blue);
		const Image& frame = Frame();
		EXPECT_TRUE(PixelIs(frame, {105, 55}, Color{0, 255, 0}));
		EXPECT_TRUE(PixelIs(frame, {100, 50}, Color{0, 255, 0}));
		EXPECT_TRUE(PixelIs(frame, {299, 149}, Color{255, 0, 0}));
		EXPECT_TRUE(PixelIs(frame, {300, 149}, Black));
		EXPECT_TRUE(PixelIs(frame, {299, 150}, Black));
		EXPECT_TRUE(PixelIs(frame, {99, 60}, Black));
		EXPECT_TRUE(PixelIs(frame, {2, 2}, Color{0, 0, 255}));
	}

	TEST_F(GL4Renderer2D, ScissorRectClipsWhenTheRasterizerEnablesIt)
	{
		Renderer2D().setRasterizerState(RasterizerState::FromPredefined(9));
		Renderer2D().setScissorRect(Rect{50, 40, 20, 10});
		Renderer2D().addRect(R(0, 0, 200, 200), Red);
		// The rectangle is set but unused once the scissor test is off again.
		Renderer2D().setRasterizerState(RasterizerState::FromPredefined(2));
		Renderer2D().addRect(R(300, 300, 310, 310), Green);
		const Image& frame = Frame();
		EXPECT_TRUE(PixelIs(frame, {50, 40}, Color{255, 0, 0}));
		EXPECT_TRUE(PixelIs(frame, {69, 49}, Color{255, 0, 0}));
		EXPECT_TRUE(PixelIs(frame, {70, 45}, Black));
		EXPECT_TRUE(PixelIs(frame, {60, 50}, Black));
		// Mesa's llvmpipe cuts the 4x multisampled scene by sample, leaving a half-covered pixel outside the
		// left and top edges; one pixel further out nothing is drawn.
		EXPECT_TRUE(PixelIs(frame, {48, 45}, Black));
		EXPECT_TRUE(PixelIs(frame, {60, 38}, Black));
		EXPECT_TRUE(PixelIs(frame, {305, 305}, Color{0, 255, 0}));
	}

	TEST_F(GL4Renderer2D, TransformsApplyLocalThenCamera)
	{
		Renderer2D().setLocalTransform(Mat3x2::Translate(100, 50));
		Renderer2D().setCameraTransform(Mat3x2::Scale(2));
		// Local first: (0..10) + 100 = 100..110, then doubled: 200..220 by 100..120.
		Renderer2D().addRect(R(0, 0, 10, 10), Red);
		Renderer2D().setLocalTransform(Mat3x2::Identity());
		Renderer2D().setCameraTransform(Mat3x2::Identity());
		Renderer2D().addRect(R(0, 0, 10, 10), Green);
		const Image& frame = Frame();
		EXPECT_TRUE(PixelIs(frame, {201, 101}, Color{255, 0, 0}));
		EXPECT_TRUE(PixelIs(frame, {218, 118}, Color{255, 0, 0}));
		EXPECT_TRUE(PixelIs(frame, {221, 110}, Black));
		EXPECT_TRUE(PixelIs(frame, {110, 60}, Black));
		EXPECT_TRUE(PixelIs(frame, {5, 5}, Color{0, 255, 0}));
	}

	TEST_F(GL4Renderer2D, BlendStatesMixWithTheScene)
	{
		const BlendState additive{true, Blend::One, Blend::One, BlendOp::Add, Blend::Zero, Blend::One, BlendOp::Add};
		Renderer2D().addRect(R(0, 0, 100, 100), Float4{0.5f, 0, 0, 1});
		// Alpha blending: half the blue over the red.
		Renderer2D().addRect(R(0, 0, 50, 100), Float4{0, 0, 1, 0.5f});
		// Additive: red grows.
		Renderer2D().setBlendState(additive);
		Renderer2D().addRect(R(50, 0, 100, 100), Float4{0.25f, 0.25f, 0, 1});
		// Blending off: the source replaces whatever was there.
		Renderer2D().setBlendState(BlendState::Default3D());
		Renderer2D().addRect(R(0, 50, 100, 100), Float4{0, 1, 0, 0.25f});
		const Image& frame = Frame();
		EXPECT_TRUE(PixelIs(frame, {25, 25}, Color{64, 0, 128}));
		EXPECT_TRUE(PixelIs(frame, {75, 25}, Color{191, 64, 0}));
		EXPECT_TRUE(PixelIs(frame, {25, 75}, Color{0, 255, 0}));
		EXPECT_TRUE(PixelIs(frame, {75, 75}, Color{0, 255, 0}));
	}

	TEST_F(GL4Renderer2D, ColorMulAndAddApplyToLaterShapes)
	{
		Renderer2D().setColorMul(Float4{0.5f, 1, 1, 1});
		Renderer2D().addRect(R(0, 0, 10, 10), Float4{1, 1, 0, 1});
		Renderer2D().setColorMul(Float4{1, 1, 1, 1});
		Renderer2D().setColorAdd(Float4{0, 0, 0.5f, 0});
		Renderer2D().addRect(R(20, 0, 30, 10), Red);
		const Image& frame = Frame();
		EXPECT_TRUE(PixelIs(frame, {5, 5}, Color{128, 255, 0}));
		EXPECT_TRUE(PixelIs(frame, {25, 5}, Color{255, 0, 128}));
	}

	TEST_F(GL4Renderer2D, RenderTextureIsDrawnIntoAndBack)
	{
		const RenderTexture target{Point{64, 64}, ColorF{0, 0, 1, 1}};
		ASSERT_FALSE(target.isEmpty());
		Renderer2D().setRenderTarget(target);
		Renderer2D().addRect(R(0, 0, 32, 32), Green);
		Renderer2D().setRenderTarget(none);
		Renderer2D().setSamplerState(ShaderStage::Pixel, 0, SamplerState::FromPredefined(6));
		Renderer2D().addTextureRegion(target, R(400, 300, 464, 364), R(0, 0, 1, 1), White);
		// The scene is not touched by the draw into the target.
		Renderer2D().addRect(R(0, 0, 1, 1), Red);
		const Image& frame = Frame();
		EXPECT_TRUE(PixelIs(frame, {405, 305}, Color{0, 255, 0}));
		EXPECT_TRUE(PixelIs(frame, {440, 340}, Color{0, 0, 255}));
		EXPECT_TRUE(PixelIs(frame, {460, 305}, Color{0, 0, 255}));
		EXPECT_TRUE(PixelIs(frame, {10, 10}, Black));

		Image readBack;
		target.readAsImage(readBack);
		ASSERT_EQ(readBack.size(), (Point{64, 64}));
		EXPECT_TRUE(PixelIs(readBack, {0, 0}, Color{0, 255, 0}));
		EXPECT_TRUE(PixelIs(readBack, {31, 31}, Color{0, 255, 0}));
		EXPECT_TRUE(PixelIs(readBack, {32, 32}, Color{0, 0, 255}));
	}

	TEST_F(GL4Renderer2D, SRGBRenderTargetEncodesOnceAndTheSceneNot)
	{
		const RenderTexture target{Point{8, 8}, ColorF{0, 0, 0, 1}, TextureFormat::R8G8B8A8_Unorm_SRGB};
		ASSERT_FALSE(target.isEmpty());
		Renderer2D().setRenderTarget(target);
		Renderer2D().addRect(R(0, 0, 8, 8), Float4{0.5f, 0.5f, 0.5f, 1});
		Renderer2D().setRenderTarget(none);
		Renderer2D().addRect(R(0, 0, 8, 8), Float4{0.5f, 0.5f, 0.5f, 1});
		const Image& frame = Frame();
		EXPECT_TRUE(PixelIs(frame, {4, 4}, Color{128, 128, 128}));
		Image readBack;
		target.readAsImage(readBack);
		// 0.5 linear is 188 in sRGB.
		EXPECT_TRUE(PixelIs(readBack, {4, 4}, Color{188, 188, 188}));
	}

	TEST_F(GL4Renderer2D, TwentyThousandRectsInSeveralBatchesAllShowForThreeFrames)
	{
		// 200 x 100 rects of 2 x 2 every 4 pixels: 80,000 vertices, more than one batch. Three frames run the
		// GPU rings past their end.
		for (int32 frameIndex = 0; frameIndex < 3; ++frameIndex)
		{
			Renderer().clear();
			for (int32 y = 0; y < 100; ++y)
			{
				for (int32 x = 0; x < 200; ++x)
				{
					const float fx = static_cast<float>(x * 4);
					const float fy = static_cast<float>(y * 4);
					Renderer2D().addRect(R(fx, fy, fx + 2, fy + 2), White);
				}
			}
			EXPECT_GE(Renderer2D().getBatch().batchCount(), 2u);
			const Image& frame = Frame();
			// One draw per batch, and the scene copy.
			EXPECT_EQ(Renderer2D().getStat().drawCalls, 3u) << frameIndex;
			EXPECT_EQ(Renderer2D().getStat().triangleCount, 40001u) << frameIndex;
			int32 missing = 0;
			int32 spilled = 0;
			for (int32 y = 0; y < 100; ++y)
			{
				for (int32 x = 0; x < 200; ++x)
				{
					missing += (not Near(frame[y * 4 + 1][x * 4 + 1], Color{255, 255, 255})) ? 1 : 0;
					spilled += (not Near(frame[y * 4 + 2][x * 4 + 2], Black)) ? 1 : 0;
				}
			}
			EXPECT_EQ(missing, 0) << frameIndex;
			EXPECT_EQ(spilled, 0) << frameIndex;
			EXPECT_TRUE(PixelIs(frame, {797, 397}, Color{255, 255, 255}));
		}
	}

	TEST_F(GL4Renderer2D, RoundCappedLineAcrossABatchSwitchIsWhole)
	{
		// Fill batch 0 to 65,528 vertices off screen: the line's body still fits, its caps open batch 1.
		for (int32 i = 0; i < 16382; ++i)
		{
			Renderer2D().addRect(R(-10, -10, -9, -9), Red);
		}
		const Float4 colors[2]{White, White};
		Renderer2D().addLine(LineStyle::RoundCap, Float2{100, 300}, Float2{300, 300}, 20, colors);
		EXPECT_EQ(Renderer2D().getBatch().batchCount(), 2u);
		const Image& frame = Frame();
		const Color white{255, 255, 255};
		for (const Point p : {Point{92, 300}, Point{200, 300}, Point{200, 292}, Point{308, 300}})
		{
			EXPECT_TRUE(PixelIs(frame, p, white));
		}
		EXPECT_TRUE(PixelIs(frame, {200, 320}, Black));
		EXPECT_TRUE(PixelIs(frame, {320, 300}, Black));
	}

	TEST_F(GL4Renderer2D, RunsOfShapesBecomeOneDrawAndStyleSwitchesTheShader)
	{
		const auto& recorder = Renderer2D().getRecorder();
		const size_t seed = recorder.getCommandList().size();
		Renderer2D().addRect(R(0, 0, 10, 10), Red);
		Renderer2D().addRect(R(20, 0, 30, 10), Red);
		const uint64 shapePS = recorder.getPS();
		const Float4 colors[2]{White, White};
		Renderer2D().addLine(LineStyle::SquareDot, Float2{0, 50}, Float2{100, 50}, 4, colors);
		const uint64 dotPS = recorder.getPS();
		Renderer2D().addRect(R(40, 0, 50, 10), Red);
		EXPECT_NE(shapePS, dotPS);
		EXPECT_EQ(recorder.getPS(), shapePS);
		Renderer2D().addNullVertices(3);
		// A shape that yields nothing records nothing, not even its shader.
		Renderer2D().addPolygon(Array<Float2>{}, Array<TriangleIndex>{}, none, Red);
		Renderer2D().addLine(LineStyle::SquareDot, Float2{5, 5}, Float2{5, 5}, 4, colors);

		Renderer2D().setRenderTarget(none);
		const RenderTexture target{Point{4, 4}};
		Renderer2D().addTextureRegion(target, R(0, 0, 4, 4), R(0, 0, 1, 1), White);
		Renderer2D().setRenderTarget(target);
		const_cast<Renderer2DRecorder&>(recorder).commit();
		Array<Kind> kinds;
		const auto& list = recorder.getCommandList();
		for (size_t i = seed; i < list.size(); ++i)
		{
			kinds.push_back(list[i].kind);
		}
		// The two rects merge; the dotted line and the rect after it switch shaders; the vertexless draw and
		// the texture each get their own draw; the slot of the target is emptied before the switch to it.
		const Array<Kind> expected{Kind::VS,   Kind::PS,         Kind::Draw,           Kind::PS,
		                           Kind::Draw, Kind::PS,         Kind::Draw,           Kind::DrawVertexless,
		                           Kind::PS,   Kind::PSTexture0, Kind::Draw,           Kind::PSTexture0,
		                           Kind::RenderTarget};
		EXPECT_EQ(kinds, expected);
		EXPECT_EQ(recorder.getDraw(0), 12u);
		Renderer2D().setRenderTarget(none);
	}

	TEST_F(GL4Renderer2D, CustomPixelShaderLastsUntilTheEndOfTheFrame)
	{
		const PixelShader custom = GLSL{U"//engine/shader/glsl/shape.frag", {{U"PSConstants2D", 0}}};
		ASSERT_FALSE(custom.isEmpty());
		Renderer2D().setCustomPS(custom);
		Renderer2D().addTextureRegion(Texture{}, R(0, 0, 4, 4), R(0, 0, 1, 1), White);
		EXPECT_EQ(Renderer2D().getRecorder().getPS(), custom.id().value());
		EXPECT_EQ(Renderer2D().getRecorder().getPSTexture(0), Texture{}.id().value());
		ASSERT_TRUE(Renderer2D().getCustomPS().has_value());
		Renderer().flush();
		EXPECT_FALSE(Renderer2D().getCustomPS().has_value());
		// None records nothing by itself.
		const size_t before = Renderer2D().getRecorder().getCommandList().size();
		Renderer2D().setCustomVS(none);
		Renderer2D().setCustomPS(PixelShader{});
		EXPECT_EQ(Renderer2D().getRecorder().getCommandList().size(), before);
		EXPECT_EQ(Renderer2D().getRecorder().getChanges(), 0u);
	}

	TEST_F(GL4Renderer2D, EmptyFrameDrawsOnlyTheSceneCopyAndTheBoxShadowTextureExists)
	{
		Renderer().flush();
		Renderer().clear();
		EXPECT_EQ(Renderer2D().getStat().drawCalls, 0u);
		Renderer2D().flush();
		// The frame's own commands issue no draw; the copy of the scene into the window is the one.
		EXPECT_EQ(Renderer2D().getStat().drawCalls, 0u);
		Renderer().flush();
		EXPECT_EQ(Renderer2D().getStat().drawCalls, 1u);
		EXPECT_EQ(Renderer2D().getStat().triangleCount, 1u);
		const Texture& shadow = Renderer2D().getBoxShadowTexture();
		EXPECT_FALSE(shadow.isEmpty());
		EXPECT_EQ(shadow.size(), (Point{256, 256}));
		EXPECT_TRUE(shadow.isMipped());
	}

	TEST_F(GL4Renderer2D, SceneCopyAveragesTheSamplesLikeTheResolve)
	{
		// A scene the size of the window goes in straight from its samples; the screenshot resolves them. Both
		// must show the same frame, upright, edge pixels included.
		ASSERT_TRUE(Renderer().getBackBuffer().sceneFillsWindow());
		ASSERT_TRUE(Renderer2D().canCopyMultisampled());
		Renderer2D().addTriangle(FloatTriangle{Float2{0, 0}, Float2{800, 0}, Float2{0, 597}}, White);
		Renderer2D().addRect(R(700, 500, 710, 520), Red);
		Renderer().flush();
		const std::vector<uint8> window = ReadWindow();
		ASSERT_TRUE(Renderer().captureScreenshot());
		const Image& resolved = Renderer().getScreenCapture();

		EXPECT_EQ(CountDiffering(window, resolved, 800, 600), 0);
		int32 partial = 0;
		for (int32 y = 0; y < 600; ++y)
		{
			for (int32 x = 0; x < 800; ++x)
			{
				partial += ((0 < resolved[y][x].g) && (resolved[y][x].g < 255)) ? 1 : 0;
			}
		}
		// The slanted edge covers pixels partly: some of them are neither black nor white.
		EXPECT_GT(partial, 100);
		EXPECT_TRUE(PixelIs(resolved, {5, 5}, Color{255, 255, 255}));
		EXPECT_TRUE(PixelIs(resolved, {795, 590}, Black));
		EXPECT_TRUE(PixelIs(resolved, {705, 510}, Color{255, 0, 0}));
		const uint8* red = &window[static_cast<size_t>(((599 - 510) * 800 + 705) * 4)];
		EXPECT_EQ((Color{red[0], red[1], red[2], 255}), (Color{255, 0, 0, 255}));
	}

	TEST_F(GL4Renderer2D, SceneCopyLeavesAlphaOutOnlyForAWindowWithoutAlpha)
	{
		GLint alphaBits = -1;
		glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
		glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
		                                      &alphaBits);
		ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
		EXPECT_EQ(Renderer2D().multisampledCopyWritesAlpha(), (alphaBits != 0));

		// Scene pixels of every alpha, written as they are (blending off), reach the window with their colour.
		Renderer2D().setBlendState(BlendState::Default3D());
		Renderer2D().addRect(R(0, 0, 100, 100), Float4{1.0f, 0.5f, 0.25f, 0.0f});
		Renderer2D().addRect(R(100, 0, 200, 100), Float4{0.25f, 1.0f, 0.5f, 0.5f});
		Renderer2D().addTriangle(FloatTriangle{Float2{200, 0}, Float2{400, 0}, Float2{200, 97}},
		                         Float4{0.5f, 0.25f, 1.0f, 0.75f});
		Renderer().flush();
		const std::vector<uint8> window = ReadWindow();
		// The scene holds those alphas (a screenshot makes every pixel opaque, so the resolved scene is read).
		const GLuint scene = Renderer().getBackBuffer().resolveScene();
		ASSERT_NE(scene, 0u);
		std::vector<uint8> sceneTexels(800 * 600 * 4);
		glBindTexture(GL_TEXTURE_2D, scene);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, sceneTexels.data());
		glBindTexture(GL_TEXTURE_2D, 0);
		EXPECT_EQ(sceneTexels[static_cast<size_t>((50 * 800 + 50) * 4 + 3)], 0);
		EXPECT_EQ(sceneTexels[static_cast<size_t>((50 * 800 + 150) * 4 + 3)], 128);
		ASSERT_TRUE(Renderer().captureScreenshot());
		EXPECT_EQ(CountDiffering(window, Renderer().getScreenCapture(), 400, 100), 0);
	}

	TEST_F(GL4Renderer2D, ResolveDrawGivesTheBlitsBytes)
	{
		// The resolve the scene copy and screenshots use is a draw; the blit it stands in for must give the very
		// same bytes: edges partly covered, blended translucent colours, and alphas written as they are.
		const auto resolvedBy = [](const GL4BackBuffer::SceneResolve by)
		{
			const GLuint scene = Renderer().getBackBuffer().resolveScene(by);
			std::vector<uint8> texels(800 * 600 * 4);
			glBindTexture(GL_TEXTURE_2D, scene);
			glPixelStorei(GL_PACK_ALIGNMENT, 1);
			glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
			glBindTexture(GL_TEXTURE_2D, 0);
			return texels;
		};
		Renderer2D().addTriangle(FloatTriangle{Float2{0, 0}, Float2{800, 0}, Float2{0, 597}},
		                         Float4{1.0f, 0.5f, 0.25f, 0.7f});
		Renderer2D().addCircle(Float2{400, 300}, 123.4f, Float4{0.1f, 0.9f, 0.6f, 0.35f}, Float4{0.9f, 0.1f, 0.3f, 0.8f});
		Renderer2D().addTriangle(FloatTriangle{Float2{13.3f, 590}, Float2{790, 333.7f}, Float2{611, 599}}, Blue);
		Renderer2D().setBlendState(BlendState::Default3D());
		Renderer2D().addTriangle(FloatTriangle{Float2{500, 10}, Float2{790, 40}, Float2{520, 290}},
		                         Float4{0.2f, 0.4f, 0.8f, 0.3f});
		Renderer().flush();

		const std::vector<uint8> drawn = resolvedBy(GL4BackBuffer::SceneResolve::Draw);
		const std::vector<uint8> blitted = resolvedBy(GL4BackBuffer::SceneResolve::Blit);
		size_t differing = 0;
		bool seen[256] = {};
		for (size_t i = 0; i < drawn.size(); ++i)
		{
			differing += (drawn[i] != blitted[i]) ? 1 : 0;
			seen[blitted[i]] = true;
		}
		EXPECT_EQ(differing, 0u);
		// Averages of unlike samples give channel values no shape was drawn with: the edges are compared too.
		EXPECT_GT(std::count(std::begin(seen), std::end(seen), true), 100);
	}

	TEST(GL4Renderer2DStartUp, MissingStandardShaderFailsWithItsMessage)
	{
		using Paths = CRenderer2D_GL4::StandardShaderPaths;
		const String vs = U"CRenderer2D_GL4::m_standardVS initialization failed";
		const String ps = U"CRenderer2D_GL4::m_standardPS initialization failed";
		const struct
		{
			FilePath Paths::*path;
			String message;
		} cases[] = {{&Paths::spriteVS, vs},        {&Paths::fullscreenTriangleVS, vs}, {&Paths::shapePS, ps},
		             {&Paths::squareDotPS, ps},     {&Paths::roundDotPS, ps},           {&Paths::texturePS, ps},
		             {&Paths::fullscreenTrianglePS, ps}};
		for (const auto& c : cases)
		{
			Paths paths = CRenderer2D_GL4::DefaultShaderPaths();
			paths.*(c.path) = Resource(U"engine/shader/glsl/missing.frag");
			CRenderer2D_GL4 renderer;
			try
			{
				renderer.init(paths);
				ADD_FAILURE() << "no error for " << (paths.*(c.path)).toUTF8();
			}
			catch (const EngineError& error)
			{
				EXPECT_EQ(error.what(), c.message);
			}
		}

		// The multisampled copy is a shortcut only: without its shader start-up goes on and the copy resolves.
		Paths paths = CRenderer2D_GL4::DefaultShaderPaths();
		paths.multisampledCopyPS = Resource(U"engine/shader/glsl/missing.frag");
		CRenderer2D_GL4 renderer;
		EXPECT_NO_THROW(renderer.init(paths));
		EXPECT_FALSE(renderer.canCopyMultisampled());

		// Nor is the copy that leaves alpha out: without it the copy averages alpha too.
		Paths noOpaque = CRenderer2D_GL4::DefaultShaderPaths();
		noOpaque.multisampledOpaqueCopyPS = Resource(U"engine/shader/glsl/missing.frag");
		CRenderer2D_GL4 keepsAlpha;
		EXPECT_NO_THROW(keepsAlpha.init(noOpaque));
		EXPECT_TRUE(keepsAlpha.canCopyMultisampled());
		EXPECT_TRUE(keepsAlpha.multisampledCopyWritesAlpha());

		// Nor is the resolve draw: without it the scene resolves by a blit.
		Paths noResolve = CRenderer2D_GL4::DefaultShaderPaths();
		noResolve.multisampledResolvePS = Resource(U"engine/shader/glsl/missing.frag");
		CRenderer2D_GL4 blits;
		EXPECT_NO_THROW(blits.init(noResolve));
		EXPECT_FALSE(blits.drawMultisampledResolve(Point{800, 600}));
	}
}
