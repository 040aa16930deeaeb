// The public 2D drawing surface on the OpenGL back end: Graphics2D state functions, the scoped state objects,
// Transformer2D and the texture draw members, checked by the pixels of the frame and by the state they leave.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include "EngineTest.hpp"
#include "PixelAssert.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "renderer/gl4/CRenderer2D_GL4.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Image.hpp"
#include "zlv/MSRenderTexture.hpp"
#include "zlv/RenderTexture.hpp"
#include "zlv/Scene.hpp"
#include "zlv/ScopedViewport2D.hpp"
#include "zlv/Shader.hpp"
#include "zlv/Texture.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"
#include "zlv/Transformer2D.hpp"

namespace
{
	using namespace zlv;

	const Color BlackPixel{0, 0, 0, 255};
	const Color RedPixel{255, 0, 0, 255};
	const Color GreenPixel{0, 255, 0, 255};
	const Color BluePixel{0, 0, 255, 255};
	const Color WhitePixel{255, 255, 255, 255};

	// The cast is unchecked, so it is valid only while the engine runs its OpenGL back end.
	[[nodiscard]] CRenderer_GL4& GraphicsRenderer()
	{
		return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
	}

	[[nodiscard]] CRenderer2D_GL4& GraphicsRenderer2D()
	{
		return *static_cast<CRenderer2D_GL4*>(ZELVO_ENGINE(Renderer2D));
	}

	// Goes straight to the renderer, and so is subject to the viewport, target and transform in
	// force at the call. FloatRect takes edges, not a size: (20, 0, 10, 10) becomes left 20, top
	// 0, right 30, bottom 10.
	void FillRect(const float x, const float y, const float w, const float h, const Float4& color)
	{
		GraphicsRenderer2D().addRect(FloatRect{static_cast<double>(x), static_cast<double>(y), static_cast<double>(x + w),
		                               static_cast<double>(y + h)},
		                     color);
	}

	::testing::AssertionResult GraphicsPixelIs(const Image& image, const Point p, const Color expected,
	                                   const int32 tolerance = 2)
	{
		return test::RgbNear(image, p, expected, tolerance);
	}

	// Four quadrants: red, green on top; blue, white below.
	[[nodiscard]] Texture Quadrants(const int32 half)
	{
		Image image{Point{half * 2, half * 2}};
		for (int32 y = 0; y < half * 2; ++y)
		{
			for (int32 x = 0; x < half * 2; ++x)
			{
				// Rows come first in the index. With half = 8 the image is 16 x 16: texel x 7, y 7
				// is red, and x 8, y 7 is already green.
				image[y][x] = (y < half) ? ((x < half) ? RedPixel : GreenPixel) : ((x < half) ? BluePixel : WhitePixel);
			}
		}
		return Texture{image};
	}

	// Starts each test on a black frame with nearest sampling in pixel slot 0. TearDown puts back
	// that sampler, the viewport, the render target and the background, but not blend state,
	// scissor rectangle or distance field parameters, so a test that changes those has to restore
	// them itself.
	class GL4Graphics2D : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Scene::SetBackground(ColorF{0, 0, 0, 1});
			GraphicsRenderer().clear();
			// Exact texels: nearest sampling.
			Graphics2D::Internal::SetSamplerState(ShaderStage::Pixel, 0, SamplerState::FromPredefined(6));
		}

		void TearDown() override
		{
			Graphics2D::Internal::SetSamplerState(ShaderStage::Pixel, 0, SamplerState::FromPredefined(7));
			Graphics2D::Internal::SetViewport(none);
			GraphicsRenderer2D().setRenderTarget(none);
			// Sends out whatever the test left queued, for instance after an ASSERT returned
			// early, so it cannot show up in the next test's frame.
			GraphicsRenderer().flush();
			Scene::SetBackground(Scene::DefaultBackgroundColor);
		}

		// Flushes first so that the queued shapes are in the capture; call it after the last draw
		// of the test. The result refers to the renderer's capture and is not a copy made here.
		// The check is an EXPECT because gtest's ASSERT macros need a function returning void.
		[[nodiscard]] static const Image& Frame()
		{
			GraphicsRenderer().flush();
			EXPECT_TRUE(GraphicsRenderer().captureScreenshot());
			return GraphicsRenderer().getScreenCapture();
		}
	};

	TEST_F(GL4Graphics2D, StateFunctionsForwardAndCheckSlots)
	{
		const SamplerState repeatNearest = SamplerState::FromPredefined(0);
		Graphics2D::Internal::SetSamplerState(ShaderStage::Vertex, 3, repeatNearest);
		EXPECT_EQ(Graphics2D::GetSamplerState(ShaderStage::Vertex, 3), repeatNearest);
		// Each stage has its own slots: setting vertex slot 3 leaves pixel slot 3 at its preset.
		EXPECT_EQ(Graphics2D::GetSamplerState(ShaderStage::Pixel, 3), SamplerState::FromPredefined(7));
		// Slot 8 and above: nothing changes, the clamp-linear preset is answered.
		Graphics2D::Internal::SetSamplerState(ShaderStage::Pixel, 8, repeatNearest);
		EXPECT_EQ(Graphics2D::GetSamplerState(ShaderStage::Pixel, 8), SamplerState::FromPredefined(7));
		Graphics2D::Internal::SetSamplerState(ShaderStage::Vertex, 3, SamplerState::FromPredefined(7));

		Graphics2D::Internal::SetBlendState(BlendState::Default3D());
		EXPECT_EQ(Graphics2D::GetBlendState(), BlendState::Default3D());
		Graphics2D::Internal::SetBlendState(BlendState::Default2D());
		Graphics2D::SetScissorRect(Rect{1, 2, 3, 4});
		EXPECT_EQ(Graphics2D::GetScissorRect(), (Rect{1, 2, 3, 4}));
		Graphics2D::SetScissorRect(Rect{0, 0, 0, 0});

		// SDF parameters map the first two values into the distance range; MSDF ones pass unchanged.
		Graphics2D::Internal::SetSDFParameters(Float4{0, 1, 3, 4}, Float4{1, 1, 1, 1}, Float4{2, 2, 2, 2});
		// In the first vector 0 becomes 0.25 and 1 becomes 0.75, while 3 and 4 pass through. Index
		// 0 is the first argument and index 2 the third.
		EXPECT_EQ(GraphicsRenderer2D().getRecorder().getSDFParameters()[0], (Float4{0.25f, 0.75f, 3, 4}));
		EXPECT_EQ(GraphicsRenderer2D().getRecorder().getSDFParameters()[2], (Float4{2, 2, 2, 2}));
		Graphics2D::Internal::SetMSDFParameters(Float4{0, 1, 3, 4}, Float4{1, 1, 1, 1}, Float4{2, 2, 2, 2});
		EXPECT_EQ(GraphicsRenderer2D().getRecorder().getSDFParameters()[0], (Float4{0, 1, 3, 4}));
		Graphics2D::Internal::SetMSDFParameters(Float4{0.5f, 0.5f, 0, 0}, Float4{0, 0, 0, 1}, Float4{0, 0, 0, 0.5f});

		// With no render target set, the size reported is the scene's; with one set, it is the
		// target's.
		EXPECT_EQ(Graphics2D::GetRenderTargetSize(), Scene::Size());
		const RenderTexture target{Point{32, 16}};
		GraphicsRenderer2D().setRenderTarget(target);
		EXPECT_EQ(Graphics2D::GetRenderTargetSize(), (Point{32, 16}));
		GraphicsRenderer2D().setRenderTarget(none);
		EXPECT_EQ(Scene::Rect(), (Rect{0, 0, 800, 600}));
	}

	TEST_F(GL4Graphics2D, NestedViewportsRestoreInReverseOrder)
	{
		{
			const ScopedViewport2D outer{100, 100, 200, 200};
			FillRect(0, 0, 10, 10, Float4{1, 0, 0, 1});
			{
				// The inner viewport is placed in scene coordinates, not relative to the outer
				// one: its green rectangle is expected at (405, 305), not (505, 405). It also lies
				// outside the outer area of 100 to 300, so the outer one does not clip it.
				const ScopedViewport2D inner{Point{400, 300}, Point{50, 50}};
				EXPECT_EQ(Graphics2D::GetViewport(), (Optional<Rect>{Rect{400, 300, 50, 50}}));
				FillRect(0, 0, 10, 10, Float4{0, 1, 0, 1});
			}
			EXPECT_EQ(Graphics2D::GetViewport(), (Optional<Rect>{Rect{100, 100, 200, 200}}));
			// Drawn after the inner scope ends, so x 20 counts from the outer origin again and
			// lands at 120 to 130, where pixel (125, 105) is checked.
			FillRect(20, 0, 10, 10, Float4{0, 0, 1, 1});
		}
		EXPECT_FALSE(Graphics2D::GetViewport().has_value());
		FillRect(0, 0, 5, 5, Float4{1, 1, 1, 1});
		const Image& frame = Frame();
		EXPECT_TRUE(GraphicsPixelIs(frame, {105, 105}, RedPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {405, 305}, GreenPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {125, 105}, BluePixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {2, 2}, WhitePixel));
	}

	TEST_F(GL4Graphics2D, ScopedCustomShaderRestoresThePreviousOne)
	{
		const PixelShader custom = GLSL{U"//engine/shader/glsl/shape.frag", {{U"PSConstants2D", 0}}};
		ASSERT_FALSE(custom.isEmpty());
		EXPECT_FALSE(Graphics2D::GetCustomPixelShader().has_value());
		{
			const ScopedCustomShader2D scope{custom};
			// An ASSERT, because the next line dereferences the optional.
			ASSERT_TRUE(Graphics2D::GetCustomPixelShader().has_value());
			EXPECT_EQ(Graphics2D::GetCustomPixelShader()->id(), custom.id());
		}
		EXPECT_FALSE(Graphics2D::GetCustomPixelShader().has_value());
		{
			// A default scope saved nothing and restores nothing.
			const ScopedCustomShader2D none2;
			// Set inside the default scope and still there after it ends. The flush below is what
			// drops it, which also keeps it from reaching the next test.
			Graphics2D::Internal::SetCustomPixelShader(custom);
		}
		EXPECT_TRUE(Graphics2D::GetCustomPixelShader().has_value());
		Graphics2D::Flush();
		EXPECT_FALSE(Graphics2D::GetCustomPixelShader().has_value());
	}

	TEST_F(GL4Graphics2D, Transformer2DMovesLaterDrawing)
	{
		{
			const Transformer2D moved{Mat3x2::Translate(300, 200)};
			const Transformer2D scaled{Mat3x2::Scale(2)};
			// The inner push applies first: doubled, then moved.
			FillRect(0, 0, 10, 10, Float4{1, 0, 0, 1});
		}
		// Both transformers are gone by now, so this rectangle lands at the scene's origin.
		FillRect(0, 0, 10, 10, Float4{0, 1, 0, 1});
		const Image& frame = Frame();
		// Doubling first gives x 300 to 320 and y 200 to 220, so (318, 218) is inside and x 321 is
		// just outside. Moving first would have put the square at (600, 400).
		EXPECT_TRUE(GraphicsPixelIs(frame, {318, 218}, RedPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {321, 210}, BlackPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {5, 5}, GreenPixel));
	}

	TEST_F(GL4Graphics2D, TextureDrawMembersPlaceAndReturnTheirRectangles)
	{
		const Texture texture = Quadrants(8);
		ASSERT_EQ(texture.size(), (Point{16, 16}));
		EXPECT_EQ(texture.draw(100, 100), (RectF{100, 100, 16, 16}));
		// drawAt takes the centre: 208 - 8 = 200 and 108 - 8 = 100 for a 16 x 16 texture.
		EXPECT_EQ(texture.drawAt(Vec2{208, 108}), (RectF{200, 100, 16, 16}));
		// Cut to its lower-right quarter by the clip.
		EXPECT_EQ(texture.drawClipped(300, 100, RectF{308, 108, 100, 100}), (RectF{308, 108, 8, 8}));
		// Touching the clip's edge only: nothing drawn, a zero rectangle at the corner.
		EXPECT_EQ(texture.drawClipped(400, 100, RectF{416, 100, 10, 10}), (RectF{416, 100, 0, 0}));
		// A region scaled by 2 and mirrored.
		EXPECT_EQ(texture.mirrored().scaled(2).draw(Vec2{500, 100}), (RectF{500, 100, 32, 32}));
		// The right half of the texture through a region.
		EXPECT_EQ(texture(8, 0, 8, 16).draw(600, 100), (RectF{600, 100, 8, 16}));
		// Four colours multiply the texels corner by corner.
		texture.draw(100, 200, ColorF{1, 1, 1, 1}, ColorF{1, 1, 1, 1}, ColorF{0, 0, 0, 1}, ColorF{1, 1, 1, 1});
		const Image& frame = Frame();

		EXPECT_TRUE(GraphicsPixelIs(frame, {102, 102}, RedPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {113, 102}, GreenPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {102, 113}, BluePixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {113, 113}, WhitePixel));
		// The texture covers x 100 to 115, so 116 is the first column past it.
		EXPECT_TRUE(GraphicsPixelIs(frame, {116, 102}, BlackPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {202, 102}, RedPixel));
		// Inside the unclipped placement but left of the clip at x 308, so it stays black. What
		// remains, from (308, 108), is the white quadrant.
		EXPECT_TRUE(GraphicsPixelIs(frame, {304, 104}, BlackPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {310, 110}, WhitePixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {405, 105}, BlackPixel));
		// The mirrored copy is 32 wide: green now fills x 500 to 515 and red 516 to 531, with blue
		// below the red.
		EXPECT_TRUE(GraphicsPixelIs(frame, {505, 105}, GreenPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {525, 105}, RedPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {530, 130}, BluePixel));
		// The region starts at texel column 8, so its left edge shows green above white, and it
		// ends after 8 columns at x 607.
		EXPECT_TRUE(GraphicsPixelIs(frame, {603, 103}, GreenPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {603, 113}, WhitePixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {609, 103}, BlackPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {101, 201}, RedPixel));
		// The third colour, black, belongs to the bottom-right corner. This pixel is about 0.9 of
		// the way across and down, so the black corner outweighs the white ones. The frame is
		// indexed row first, so this is x 114, y 214.
		EXPECT_LT(frame[214][114].r, 64);
	}

	TEST_F(GL4Graphics2D, TexturedQuadAndRoundRectDrawTheirShapes)
	{
		const Texture texture = Quadrants(16);
		// A half turn: the quadrants swap corners.
		const TexturedQuad turned = texture.rotated(Math::Pi);
		const Quad drawn = turned.drawAt(Vec2{200, 200});
		// The 32 x 32 texture is centred on (200, 200) and spans 184 to 216. The half turn carries
		// the first corner from (184, 184) to (216, 216); the tolerance absorbs rounding in the
		// rotation.
		EXPECT_NEAR(drawn.p0.x, 216, 1e-4);
		EXPECT_NEAR(drawn.p0.y, 216, 1e-4);
		// Rounded with radius 8 at (300, 100): corners cut, the middle of each quadrant textured.
		const RoundRect rounded = texture.rounded(8).draw(300, 100);
		EXPECT_EQ(rounded, (RoundRect{300, 100, 32, 32, 8}));
		const Image& frame = Frame();
		EXPECT_TRUE(GraphicsPixelIs(frame, {188, 188}, WhitePixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {211, 188}, BluePixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {188, 211}, GreenPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {211, 211}, RedPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {308, 108}, RedPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {324, 124}, WhitePixel));
		// The corner pixel's centre is 7.5 away from the arc's centre (308, 108) on both axes,
		// about 10.6 in a straight line and beyond the radius of 8, so it is cut off.
		EXPECT_TRUE(GraphicsPixelIs(frame, {300, 100}, BlackPixel));
		EXPECT_TRUE(GraphicsPixelIs(frame, {331, 131}, BlackPixel));
	}

	TEST_F(GL4Graphics2D, MidFrameFlushLetsAMultisampledTargetBeResolvedAndDrawnBack)
	{
		const MSRenderTexture target{Point{32, 32}, ColorF{0, 0, 1, 1}};
		ASSERT_FALSE(target.isEmpty());
		GraphicsRenderer2D().setRenderTarget(target);
		FillRect(0, 0, 16, 32, Float4{1, 0, 0, 1});
		GraphicsRenderer2D().setRenderTarget(none);
		// The fill is only queued until this flush. Resolving first would copy the samples without
		// the red half, so the order is unset the target, flush, resolve, then draw the target as
		// a texture.
		Graphics2D::Flush();
		target.resolve();
		GraphicsRenderer2D().addTextureRegion(target, FloatRect{400.0, 300.0, 432.0, 332.0}, FloatRect{0.0, 0.0, 1.0, 1.0},
		                              Float4{1, 1, 1, 1});
		const Image& frame = Frame();
		EXPECT_TRUE(GraphicsPixelIs(frame, {404, 310}, RedPixel));
		// Column 28 of the target was not covered by the 16-wide fill, so it shows the blue clear
		// colour.
		EXPECT_TRUE(GraphicsPixelIs(frame, {428, 310}, BluePixel));
	}
}
