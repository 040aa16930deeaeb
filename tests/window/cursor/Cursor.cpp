// The cursor component's positions through the renderer's letterbox and the program's transforms. The real
// component runs inside the headless engine, with a renderer that reports a chosen letterbox.
#include <gtest/gtest.h>
#include <cmath>
#include "core/engine/EngineCore.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"
#include "window/cursor/CCursor.hpp"
#include "zlv/Image.hpp"

namespace
{
	using namespace zlv;

	class LetterboxRenderer final : public IZelvoRenderer
	{
	public:
		LetterboxComposition composition;

		EngineOption::Renderer getRendererType() const noexcept override { return EngineOption::Renderer::Headless; }
		void init() override {}
		StringView getName() const noexcept override { return U"Letterbox"; }
		void clear() override {}
		void flush() override {}
		bool present() override { return true; }
		void setVSyncEnabled(bool) override {}
		bool isVSyncEnabled() const noexcept override { return false; }
		bool captureScreenshot() override { return false; }
		const Image& getScreenCapture() const override { return m_image; }
		void setSceneResizeMode(ResizeMode) override {}
		ResizeMode getSceneResizeMode() const noexcept override { return ResizeMode::Keep; }
		void setSceneBufferSize(Point) override {}
		Point getSceneBufferSize() const noexcept override { return Point{800, 600}; }
		void setSceneTextureFilter(TextureFilter) override {}
		TextureFilter getSceneTextureFilter() const noexcept override { return TextureFilter::Linear; }
		void setBackgroundColor(const ColorF&) override {}
		const ColorF& getBackgroundColor() const noexcept override { return m_color; }
		void setLetterboxColor(const ColorF&) override {}
		const ColorF& getLetterboxColor() const noexcept override { return m_color; }
		LetterboxComposition getLetterboxComposition() const noexcept override { return composition; }
		void updateSceneSize() override {}

	private:
		Image m_image;
		ColorF m_color{0, 0, 0, 1};
	};

	// Puts the stand-in renderer into the engine for one test and the engine's own back afterwards.
	class CursorLetterbox : public testing::Test
	{
	protected:
		void SetUp() override
		{
			m_saved = detail::GetEngineCore()->pRenderer;
			detail::GetEngineCore()->pRenderer = &m_renderer;
			m_cursor.init();
		}
		void TearDown() override { detail::GetEngineCore()->pRenderer = m_saved; }

		// The pointer at a client pixel, then one frame.
		const CursorState& at(const Point client)
		{
			m_cursor.onPointerMoved(client, client);
			m_cursor.update();
			return m_cursor.getState();
		}

		LetterboxRenderer m_renderer;
		CCursor m_cursor;

	private:
		IZelvoRenderer* m_saved = nullptr;
	};

	struct LetterboxCase
	{
		float scale;
		Vec2 scenePos;
		Point client;
		Point expected;
	};

	class CursorLetterboxCases : public CursorLetterbox, public testing::WithParamInterface<LetterboxCase>
	{
	};

	TEST_P(CursorLetterboxCases, PositionIsInSceneCoordinates)
	{
		const LetterboxCase& c = GetParam();
		m_renderer.composition = LetterboxComposition{c.scale, RectF{c.scenePos, Vec2{800 * c.scale, 600 * c.scale}}};
		const CursorState& state = at(c.client);
		EXPECT_EQ(state.raw, c.client);
		EXPECT_EQ(state.point, c.expected);
	}

	INSTANTIATE_TEST_SUITE_P(
	    Compositions, CursorLetterboxCases,
	    testing::Values(
	        // The scene fills the window.
	        LetterboxCase{1.0f, Vec2{0, 0}, Point{400, 300}, Point{400, 300}},
	        // An 800 x 600 scene in a 1600 x 1200 frame buffer.
	        LetterboxCase{2.0f, Vec2{0, 0}, Point{400, 300}, Point{200, 150}},
	        // An 800 x 600 scene centred in a 1000 x 600 frame buffer, and a point in the bar left of it.
	        LetterboxCase{1.0f, Vec2{100, 0}, Point{100, 0}, Point{0, 0}},
	        LetterboxCase{1.0f, Vec2{100, 0}, Point{50, 10}, Point{-50, 10}},
	        // Scaled and shifted: (700 - 160) / 1.5 = 360.
	        LetterboxCase{1.5f, Vec2{160, 0}, Point{700, 90}, Point{360, 60}}));

	TEST_F(CursorLetterbox, LocalTransformAppliesAtOnceAndRawStays)
	{
		m_renderer.composition = LetterboxComposition{2.0f, RectF{0, 0, 1600, 1200}};
		at(Point{400, 300});
		m_cursor.setLocalTransform(Mat3x2::Translate(10, 20));
		// Local first, then the letterbox: scene = client / 2 - (10, 20).
		EXPECT_DOUBLE_EQ(m_cursor.getState().vec2.x, 190.0);
		EXPECT_DOUBLE_EQ(m_cursor.getState().vec2.y, 130.0);
		EXPECT_EQ(m_cursor.getState().raw, (Point{400, 300}));
	}

	TEST_F(CursorLetterbox, ACompositionWithoutInverseKeepsTheLastMapping)
	{
		m_renderer.composition = LetterboxComposition{2.0f, RectF{0, 0, 1600, 1200}};
		at(Point{400, 300});
		// A renderer reporting scale 0 (no scene yet) must not turn positions into NaN.
		m_renderer.composition = LetterboxComposition{0.0f, RectF{0, 0, 0, 0}};
		const CursorState& state = at(Point{402, 302});
		EXPECT_TRUE(std::isfinite(state.vec2.x) && std::isfinite(state.vec2.y));
		EXPECT_EQ(state.point, (Point{201, 151}));
	}
}
