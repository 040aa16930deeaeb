// The OpenGL renderer's frame: clears, the letterboxed composition into the window, screenshots, vertical sync and
// the error drain, read back from the GPU.
#include <gtest/gtest.h>
#include <chrono>
#include <deque>
#include <thread>
#include "EngineTest.hpp"
#include "GLTestSupport.hpp"
#include "TestSupport.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Scene.hpp"
#include "zlv/ScreenCapture.hpp"
#include "zlv/System.hpp"
#include "zlv/Texture.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Window.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	[[nodiscard]] Color ToBytes(const ColorF& c)
	{
		return Color{static_cast<uint8>(c.r * 255 + 0.5), static_cast<uint8>(c.g * 255 + 0.5),
		             static_cast<uint8>(c.b * 255 + 0.5), 255};
	}

	// The window's back buffer after flush (before present), row 0 at the bottom as GL reads it.
	[[nodiscard]] Color WindowPixel(const int32 x, const int32 yFromTop)
	{
		const Point size = Renderer().getBackBuffer().getBackBufferSize();
		uint8 rgba[4] = {};
		glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
		glReadBuffer(GL_BACK);
		glReadPixels(x, size.y - 1 - yFromTop, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
		return Color{rgba[0], rgba[1], rgba[2], 255};
	}

	TEST(GL4Renderer, NameTypeAndContext)
	{
		EXPECT_EQ(Renderer().getName(), StringView{U"OpenGL"});
		EXPECT_EQ(Renderer().getRendererType(), EngineOption::Renderer::OpenGL);
		EXPECT_EQ(Graphics::GetRendererType(), EngineOption::Renderer::OpenGL);
		GLint major = 0;
		GLint minor = 0;
		glGetIntegerv(GL_MAJOR_VERSION, &major);
		glGetIntegerv(GL_MINOR_VERSION, &minor);
		GLint profile = 0;
		glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
		EXPECT_TRUE((major > 4) || ((major == 4) && (minor >= 1)));
		EXPECT_NE(profile & GL_CONTEXT_CORE_PROFILE_BIT, 0);
		EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
		EXPECT_EQ(Scene::Size(), (Point{800, 600}));
	}

	TEST(GL4Renderer, ClearCoversTheWholeSceneWhateverTheLastDrawLeft)
	{
		const ColorF background{0.2, 0.4, 0.6, 1.0};
		Scene::SetBackground(background);

		// The last draw left a 1-pixel scissor, a red-only write mask and sRGB encoding on.
		Renderer().getRasterizerState().set(RasterizerState::FromPredefined(9));
		glScissor(0, 0, 1, 1);
		BlendState redOnly = BlendState::Default2D();
		redOnly.value &= ~((1u << 2) | (1u << 17) | (1u << 18));
		Renderer().getBlendState().set(redOnly);
		glEnable(GL_FRAMEBUFFER_SRGB);

		Renderer().clear();
		Renderer().flush();
		ASSERT_TRUE(Renderer().captureScreenshot());
		const Image& shot = Renderer().getScreenCapture();
		ASSERT_EQ(shot.size(), (Point{800, 600}));
		const Color expected = ToBytes(background);
		for (const Point p : {Point{0, 0}, Point{799, 0}, Point{400, 300}, Point{0, 599}, Point{799, 599}})
		{
			EXPECT_EQ(shot[p.y][p.x], expected) << p.x << "," << p.y;
		}
		// The managers' caches stayed true.
		EXPECT_FALSE(Renderer().getRasterizerState().current().scissorEnable());
		EXPECT_TRUE(Renderer().getBlendState().current().writeA());
		Scene::SetBackground(Scene::DefaultBackgroundColor);
	}

	TEST(GL4Renderer, SceneIsComposedUprightIntoTheWindow)
	{
		Renderer().clear();
		// The scene's top-left quarter red, drawn straight into the scene target.
		GL4BackBuffer& backBuffer = Renderer().getBackBuffer();
		backBuffer.bindSceneToContext();
		Renderer().getRasterizerState().set(RasterizerState::FromPredefined(9));
		glScissor(0, 0, 400, 300);
		glClearColor(1, 0, 0, 1);
		glClear(GL_COLOR_BUFFER_BIT);
		Renderer().getRasterizerState().set(RasterizerState::FromPredefined(2));
		Renderer().flush();

		// Row 0 of the scene is the top of the window.
		EXPECT_EQ(WindowPixel(10, 10), (Color{255, 0, 0, 255}));
		EXPECT_EQ(WindowPixel(790, 590), ToBytes(Scene::DefaultBackgroundColor));
		ASSERT_TRUE(Renderer().captureScreenshot());
		EXPECT_EQ(Renderer().getScreenCapture()[10][10], (Color{255, 0, 0, 255}));
		EXPECT_EQ(Renderer().getScreenCapture()[590][790], ToBytes(Scene::DefaultBackgroundColor));
	}

	TEST(GL4Renderer, SceneDepthIsClearedAfterAFrameThatCouldWriteItAndKeptOtherwise)
	{
		GL4BackBuffer& backBuffer = Renderer().getBackBuffer();
		// Made for the first draw that may use it (the 3D pass asks for it the same way).
		backBuffer.ensureSceneDepth();
		ASSERT_TRUE(backBuffer.hasSceneDepth());
		const Point size = backBuffer.getSceneBufferSize();
		const Texture white{Image{Point{1, 1}, Color{255, 255, 255, 255}}};
		GL4DepthStencilState& depth = Renderer().getDepthStencilState();

		// A frame whose states let depth be written fills the scene's depth with the nearest value.
		Renderer().clear();
		backBuffer.bindSceneToContext();
		depth.set(DepthStencilState{true, true, DepthFunc::Always});
		glClearDepth(1.0);
		glClear(GL_DEPTH_BUFFER_BIT);
		depth.set(DepthStencilState::Default2D());
		Renderer().flush();

		// Each following frame: a white quad at depth 0 that passes only where the depth holds the clear value.
		// The second frame's states read depth without writing it, so the third keeps the second's clear.
		for (int frame = 0; frame < 2; ++frame)
		{
			Renderer().clear();
			depth.set(DepthStencilState{true, false, DepthFunc::GreaterEqual});
			DrawQuad(backBuffer.getSceneFrameBuffer(), size, QuadVS(), TexturePS(), Textures().getTexture(white.id()));
			depth.set(DepthStencilState::Default2D());
			Renderer().flush();
			EXPECT_EQ(WindowPixel(size.x / 2, size.y / 2), (Color{255, 255, 255, 255})) << "frame " << frame;
			EXPECT_EQ(WindowPixel(0, 0), (Color{255, 255, 255, 255})) << "frame " << frame;
		}
		EXPECT_FALSE(depth.depthWritesArmed());
		Renderer().clear();
	}

	TEST(GL4Renderer, LetterboxBarsAfterTheWindowGrowsInKeepMode)
	{
		Scene::SetResizeMode(ResizeMode::Keep);
		ASSERT_TRUE(Window::Resize(1000, 600));
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{10};
		while ((Window::GetState().frameBufferSize != Point{1000, 600}) && (std::chrono::steady_clock::now() < deadline))
		{
			System::Sleep(5);
		}
		ASSERT_EQ(Window::GetState().frameBufferSize, (Point{1000, 600}));

		// The driver takes the new window size at a present; the frame after it is composed at that size.
		ASSERT_TRUE(System::Update());
		ASSERT_TRUE(System::Update());
		Renderer().flush();
		EXPECT_EQ(Scene::Size(), (Point{800, 600}));
		const LetterboxComposition composition = Renderer().getLetterboxComposition();
		EXPECT_EQ(composition.sceneRect, (RectF{100, 0, 800, 600}));
		const Color bars = ToBytes(Scene::DefaultLetterBoxColor);
		const Color scene = ToBytes(Scene::DefaultBackgroundColor);
		EXPECT_EQ(WindowPixel(50, 300), bars);
		EXPECT_EQ(WindowPixel(950, 300), bars);
		EXPECT_EQ(WindowPixel(101, 300), scene);
		EXPECT_EQ(WindowPixel(898, 10), scene);
		// The cursor and ClientToScene see the same composition.
		EXPECT_EQ(Scene::ClientToScene(Vec2{100, 50}), (Vec2{0, 50}));
		Scene::SetResizeMode(ResizeMode::Virtual);
	}

	TEST(GL4Renderer, ScreenshotFileHasTheSceneSizeAndOpaqueAlpha)
	{
		const TempDir dir;
		const String path = TextCodec::FromUTF8((dir.path() / "shot.png").string());
		Scene::SetBackground(ColorF{0.5, 0.25, 0.0, 0.0});
		// The frame cleared with the new background is the one after the next clear.
		ASSERT_TRUE(System::Update());
		ScreenCapture::SaveCurrentFrame(path);
		ASSERT_TRUE(System::Update());
		const Image image{path};
		ASSERT_EQ(image.size(), Scene::Size());
		EXPECT_EQ(image[0][0].a, 255);
		EXPECT_EQ(image[599][799], (Color{128, 64, 0, 255}));
		Scene::SetBackground(Scene::DefaultBackgroundColor);
	}

	TEST(GL4Renderer, BadSceneSizesKeepTheScene)
	{
		const Point before = Scene::Size();
		LogCapture log;
		Scene::Resize(0, 0);
		EXPECT_EQ(Scene::Size(), before);
		Scene::Resize(1 << 20, 10);
		EXPECT_EQ(Scene::Size(), before);
		EXPECT_EQ(log.lines().size(), 2u);
		Scene::Resize(320, 240);
		EXPECT_EQ(Scene::Size(), (Point{320, 240}));
		Renderer().clear();
		Renderer().flush();
		ASSERT_TRUE(Renderer().captureScreenshot());
		EXPECT_EQ(Renderer().getScreenCapture().size(), (Point{320, 240}));
		Scene::Resize(before);
	}

	TEST(GL4Renderer, VerticalSyncIsOnFromTheStartAndFollowsTheFlag)
	{
		EXPECT_TRUE(Graphics::IsVSyncEnabled());
		// SDL reports what the driver accepted; where it accepts intervals, the flag and the driver agree.
		if (Renderer().getAppliedSwapInterval() >= 0)
		{
			EXPECT_EQ(Renderer().getAppliedSwapInterval(), 1);
			Graphics::SetVSyncEnabled(false);
			EXPECT_FALSE(Graphics::IsVSyncEnabled());
			EXPECT_EQ(Renderer().getAppliedSwapInterval(), 0);
			Graphics::SetVSyncEnabled(true);
			EXPECT_EQ(Renderer().getAppliedSwapInterval(), 1);
		}
		EXPECT_GT(Renderer().getRefreshRate(), 0.0);
	}

	std::deque<GLenum> g_errors;

	TEST(GL4Renderer, ErrorDrainStopsAfterThirtyOneLines)
	{
		g_errors.assign(32, GL_INVALID_ENUM);
		g_errors[0] = GL_INVALID_VALUE;
		LogCapture log;
		CheckOpenGLError([]() -> GLenum {
			if (g_errors.empty())
			{
				return GL_NO_ERROR;
			}
			const GLenum e = g_errors.front();
			g_errors.pop_front();
			return e;
		});
		const auto texts = log.texts();
		ASSERT_EQ(texts.size(), 32u);
		EXPECT_EQ(texts[0], String(U"OpenGL Error: 0x501"));
		EXPECT_EQ(texts[30], String(U"OpenGL Error: 0x500"));
		EXPECT_EQ(texts[31], String(U"OpenGL error report interrupted."));
		EXPECT_EQ(g_errors.size(), 1u);
		for (const auto& line : log.lines())
		{
			EXPECT_EQ(line.level, EngineLogLevel::Error);
		}

		// The real queue: one error, one line.
		log.clear();
		glEnable(0xFFFF);
		CheckOpenGLError();
		EXPECT_EQ(log.texts(), (std::vector<String>{U"OpenGL Error: 0x500"}));
	}
}
