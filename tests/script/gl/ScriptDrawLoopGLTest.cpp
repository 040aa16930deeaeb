// A script's own frame loop on the OpenGL renderer: it loads a PNG into an Image, makes a Texture of it and draws it
// scaled under a local Transformer2D and under a Camera2D's transformer in every System::Update iteration. The frame
// is captured when the script steps to the next one, and each texel's colour must be found where the transforms put
// it.
#include <gtest/gtest.h>
#include <string>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/Camera2D.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Image.hpp"
#include "zlv/Scene.hpp"
#include "zlv/Script.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::ScriptDrawLoopGLTests
{
	namespace
	{
		constexpr int32 Side = 4;

		// Each texel its own colour: red by column, green by row, far enough apart to tell neighbours.
		Color TexelColor(const int32 x, const int32 y)
		{
			return Color{static_cast<uint8>(30 + 70 * x), static_cast<uint8>(30 + 70 * y), 128, 255};
		}

		Image Fixture()
		{
			Image image(Side, Side);
			for (int32 y = 0; y < Side; ++y)
			{
				for (int32 x = 0; x < Side; ++x)
				{
					image[y][x] = TexelColor(x, y);
				}
			}
			return image;
		}

		CRenderer_GL4& Renderer()
		{
			return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
		}

		void ExpectTexelAt(const Image& frame, const Vec2 at, const Color expected, const std::string& what)
		{
			const Color actual = frame[static_cast<int32>(at.y)][static_cast<int32>(at.x)];
			EXPECT_NEAR(actual.r, expected.r, 24) << what << " at " << at.x << ", " << at.y;
			EXPECT_NEAR(actual.g, expected.g, 24) << what << " at " << at.x << ", " << at.y;
			EXPECT_NEAR(actual.b, expected.b, 24) << what << " at " << at.x << ", " << at.y;
		}
	}

	TEST(ScriptDrawLoopGL, EachTexelDrawnWhereTheTransformsPutIt)
	{
		ScriptFiles files;
		const String path = files.path("texels.png");
		ASSERT_TRUE(Fixture().save(path));
		Scene::SetBackground(ColorF{0, 0, 0, 1});

		const std::string code = fmt::format(R"(
int32 main()
{{
	Image image("{}");
	if (image.isEmpty())
	{{
		return -1;
	}}
	const Texture texture(image);
	const Camera2D camera(Vec2(0, 0), 2);
	int32 frames = 0;
	while (System::Update())
	{{
		{{
			Transformer2D moved(Mat3x2::Translate(100, 50));
			texture.scaled(10).draw(20, 30);
		}}
		{{
			auto t = camera.createTransformer();
			texture.scaled(3).draw(10, 10);
		}}
		++frames;
	}}
	return frames;
}}
)",
		                                     TextCodec::ToUTF8(path));
		const ScriptID id = Script::CreateFromCode(TextCodec::FromUTF8(code));
		ASSERT_TRUE(Script::Compiled(id));

		// Called as the script steps to the next frame: the first call comes before anything is drawn, the next ones
		// after each iteration's draws. The fourth ends the loop.
		int32 calls = 0;
		Image frame;
		Mat3x2 localDuringLoop = Mat3x2::Identity();
		Script::SetSystemUpdateCallback(id, [&] {
			++calls;
			if (calls >= 2)
			{
				Renderer().flush();
				EXPECT_TRUE(Renderer().captureScreenshot());
				frame = Renderer().getScreenCapture();
				localDuringLoop = Graphics2D::GetLocalTransform();
			}
			return calls < 4;
		});
		const Mat3x2 localBefore = Graphics2D::GetLocalTransform();
		const Mat3x2 cameraBefore = Graphics2D::GetCameraTransform();
		EXPECT_EQ(RunMain(id), U"3");
		Script::Release(id);
		Scene::SetBackground(Scene::DefaultBackgroundColor);

		// Both scopes ended inside each iteration.
		EXPECT_EQ(localDuringLoop, localBefore);
		EXPECT_EQ(Graphics2D::GetCameraTransform(), cameraBefore);
		ASSERT_EQ(calls, 4);
		ASSERT_FALSE(frame.isEmpty());

		// The camera puts world point p at p * 2 + half the render target.
		const Camera2D camera{Vec2{0, 0}, 2};
		const Mat3x2 world = camera.getMat3x2(Graphics2D::GetRenderTargetSize());
		for (int32 y = 0; y < Side; ++y)
		{
			for (int32 x = 0; x < Side; ++x)
			{
				const std::string texel = fmt::format("texel ({}, {})", x, y);
				// Ten pixels a texel at (20, 30) moved by (100, 50).
				ExpectTexelAt(frame, Vec2{125 + 10 * x, 85 + 10 * y}, TexelColor(x, y), texel + " moved");
				// Three world units a texel at (10, 10), six pixels through the camera.
				const Float2 centre = world.transformPoint(Float2{static_cast<float>(11.5 + 3 * x), static_cast<float>(11.5 + 3 * y)});
				ExpectTexelAt(frame, Vec2{centre.x, centre.y}, TexelColor(x, y), texel + " through the camera");
			}
		}
		// Nothing outside the two drawings.
		ExpectTexelAt(frame, Vec2{115, 85}, Color{0, 0, 0}, "left of the moved texture");
		ExpectTexelAt(frame, Vec2{125, 125}, Color{0, 0, 0}, "below the moved texture");
		const Float2 beyond = world.transformPoint(Float2{23.5f, 11.5f});
		ExpectTexelAt(frame, Vec2{beyond.x, beyond.y}, Color{0, 0, 0}, "right of the camera's texture");
	}
}
