// The headless back end inside a running engine: every handle is id 0 with the sizes it gives, every call is
// accepted, and the handles' own logic (creation reports, region maths, shader descriptors) works without a GPU.
#include <gtest/gtest.h>
#include <cmath>
#include "core/engine/EngineCore.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"
#include "graphics/screencapture/CScreenCapture.hpp"
#include "graphics/screencapture/IZelvoScreenCapture.hpp"
#include "graphics/shader/IZelvoShader.hpp"
#include "graphics/texture/IZelvoTexture.hpp"
#include "EngineTest.hpp"
#include "zlv/ConstantBuffer.hpp"
#include "zlv/DynamicTexture.hpp"
#include "zlv/Error.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Image.hpp"
#include "zlv/MSRenderTexture.hpp"
#include "zlv/Mesh.hpp"
#include "zlv/RenderTexture.hpp"
#include "zlv/Scene.hpp"
#include "zlv/Shader.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedQuad.hpp"

namespace
{
	using namespace zlv;

	TEST(NullRenderer, SlotsAnswerTheirFixedValues)
	{
		IZelvoRenderer* renderer = ZELVO_ENGINE(Renderer);
		EXPECT_EQ(renderer->getRendererType(), EngineOption::Renderer::Headless);
		EXPECT_EQ(Graphics::GetRendererType(), EngineOption::Renderer::Headless);
		EXPECT_EQ(renderer->getName(), StringView{U"Null"});
		EXPECT_EQ(Scene::Size(), (Point{0, 0}));
		EXPECT_EQ(Scene::GetResizeMode(), ResizeMode::Virtual);
		EXPECT_EQ(renderer->getSceneTextureFilter(), TextureFilter::Linear);
		EXPECT_FALSE(renderer->isVSyncEnabled());
		for (int i = 0; i < 3; ++i)
		{
			EXPECT_TRUE(renderer->present());
		}
		// With a scene of 0 x 0 the composition is the neutral one: scale 1 and an empty
		// rectangle.
		const LetterboxComposition composition = renderer->getLetterboxComposition();
		EXPECT_EQ(composition.scale, 1.0f);
		EXPECT_EQ(composition.sceneRect, (RectF{0, 0, 0, 0}));
		EXPECT_EQ(renderer->getBackgroundColor(), Scene::DefaultBackgroundColor);
		EXPECT_TRUE(renderer->getScreenCapture().isEmpty());
	}

	TEST(NullTexture, EveryTextureIsTheNullIdOfNoSize)
	{
		const Image image{Point{3, 2}, Color{1, 2, 3, 255}};
		// Mipmaps are asked for, but the null id reports none: the answers come from the back end
		// and not from the arguments.
		const Texture texture{image, TextureDesc::Mipped};
		EXPECT_TRUE(texture.isEmpty());
		EXPECT_EQ(texture.size(), (Point{0, 0}));
		EXPECT_FALSE(texture.isMipped());
		EXPECT_FALSE(texture.srgbSampling());
		// No null texture is counted here, whereas the OpenGL back end counts its own.
		EXPECT_EQ(ZELVO_ENGINE(Texture)->getTextureCount(), 0u);
		EXPECT_EQ(ZELVO_ENGINE(Texture)->getFormat(texture.id()), TextureFormat{});

		DynamicTexture dynamic{Point{4, 4}, ColorF{1, 0, 0, 1}};
		EXPECT_TRUE(dynamic.isEmpty());
		// The constructor was given a size, but the handle still holds the null id, so both the
		// colour fill and the region fill report failure.
		EXPECT_FALSE(dynamic.fill(ColorF{0, 1, 0, 1}));
		EXPECT_FALSE(dynamic.fillRegion(ColorF{0, 1, 0, 1}, Rect{0, 0, 2, 2}));

		const RenderTexture render{Point{8, 8}, TextureFormat::R8G8B8A8_Unorm, true};
		EXPECT_TRUE(render.isEmpty());
		EXPECT_FALSE(render.hasDepth());
		// Marker pixels: since a headless read writes nothing, size and colour must both survive
		// it.
		Image readBack{Point{2, 2}, Color{9, 9, 9, 9}};
		render.clear(ColorF{1, 1, 1, 1}).readAsImage(readBack);
		// Read-back targets are left as they are.
		EXPECT_EQ(readBack.size(), (Point{2, 2}));
		EXPECT_EQ(readBack[0][0], (Color{9, 9, 9, 9}));

		const MSRenderTexture ms{Point{8, 8}};
		ms.resolve();
		EXPECT_TRUE(ms.isEmpty());
	}

	TEST(NullTexture, FillOfAnEmptyDynamicTextureCreatesIt)
	{
		// Under the headless back end the created texture is the null id, but the fill reports the creation.
		DynamicTexture dynamic;
		// The result tells that the fill took the creating path, not that a usable texture came
		// out of it. Callers have to ask isEmpty() for that, as the next line does.
		EXPECT_TRUE(dynamic.fill(Image{Point{64, 32}, Color{0, 0, 0, 255}}));
		EXPECT_TRUE(dynamic.isEmpty());
	}

	// Turning pixels into uv divides by the texture's size, and 0 / 0 would give NaN and spread
	// into vertex data. Each derivation that divides is therefore tried on a texture of 0 x 0.
	TEST(NullTexture, RegionMathsOfAZeroSizeTextureGiveNoNaN)
	{
		const Texture texture;
		const TextureRegion region = texture(10, 20, 30, 40);
		EXPECT_FALSE(std::isnan(region.uvRect.left) || std::isnan(region.uvRect.right));
		// The region keeps the 30 x 40 that was asked for, though the texture has no pixels to
		// cover it.
		EXPECT_EQ(region.size, (Float2{30, 40}));
		EXPECT_FALSE(std::isnan(texture.resized(100).size.x));
		EXPECT_FALSE(std::isnan(texture.mapped(10, 10).uvRect.right));
		EXPECT_EQ(texture.scaled(2).size, (Float2{0, 0}));
		EXPECT_EQ(texture.region(5, 6), (RectF{5, 6, 0, 0}));
		const TextureRegion stretched = TextureRegion{texture}.stretched(2, 3);
		EXPECT_FALSE(std::isnan(stretched.uvRect.left));
		// Stretching adds the amount on both sides: 0 + 2 * 2 = 4 wide and 0 + 2 * 3 = 6 high.
		EXPECT_EQ(stretched.size, (Float2{4, 6}));
	}

	TEST(NullTexture, RegionDerivations)
	{
		const Texture texture;
		// A region carries its own uv rectangle and size, so the results below follow from these
		// numbers and not from the empty texture.
		const TextureRegion region{texture, FloatRect{0.1f, 0.2f, 0.6f, 0.9f}, Vec2{200, 50}};
		// Mirroring swaps left and right and flipping swaps top and bottom. The rectangle may thus
		// run backwards, and code using it must not assume left < right.
		EXPECT_EQ(region.mirrored().uvRect, (FloatRect{0.6f, 0.2f, 0.1f, 0.9f}));
		EXPECT_EQ(region.flipped().uvRect, (FloatRect{0.1f, 0.9f, 0.6f, 0.2f}));
		EXPECT_EQ(region.mirrored(false).uvRect, region.uvRect);
		EXPECT_EQ(region.scaled(2, 3).size, (Float2{400, 150}));
		// A single number sets both sides and drops the aspect ratio, while fitted() below keeps
		// it: the smaller of 100 / 200 and 100 / 50 is 0.5, which gives 100 x 25.
		EXPECT_EQ(region.resized(100).size, (Float2{100, 100}));
		EXPECT_EQ(region.fitted(100, 100).size, (Float2{100, 25}));
		// The position is the centre: half of 200 x 50 is taken off, so the corner lies at (-100,
		// -25).
		EXPECT_EQ(region.regionAt(0, 0), (RectF{-100, -25, 200, 50}));
		const TexturedQuad quad = region.rotated(0.0);
		EXPECT_EQ(quad.center, (Float2{100, 25}));
		EXPECT_EQ(quad.uvRect, region.uvRect);
		EXPECT_EQ(TextureRegion{}.uvRect, (FloatRect{0.0f, 0.0f, 0.0f, 0.0f}));
		EXPECT_EQ(texture.mirrored().uvRect, (FloatRect{1.0f, 0.0f, 0.0f, 1.0f}));
		EXPECT_EQ(texture.flipped(false).uvRect, (FloatRect{0.0f, 0.0f, 1.0f, 1.0f}));
		// Going past 1 is intended: the texture repeats as often as the uv range spans it, given a
		// wrapping sampler.
		EXPECT_EQ(texture.repeated(2, 3).uvRect, (FloatRect{0.0f, 0.0f, 2.0f, 3.0f}));
		// The arguments are position and size, the stored rectangle holds edges: right is 0.25 +
		// 0.5 and bottom is 0.5 + 0.25.
		EXPECT_EQ(texture.uv(0.25, 0.5, 0.5, 0.25).uvRect, (FloatRect{0.25f, 0.5f, 0.75f, 0.75f}));
	}

	TEST(NullShader, EveryShaderIsTheNullShader)
	{
		IZelvoShader* shader = ZELVO_ENGINE(Shader);
		EXPECT_TRUE(shader->getEnginePS(EnginePS::Copy).isEmpty());
		EXPECT_TRUE(shader->getBinaryVS(VertexShaderID{}).empty());

		// The group's conversion under the headless renderer gives the null shader, without an error.
		const ShaderGroup group = HLSL{U"a.ps"} | GLSL{U"a.frag", {}};
		const PixelShader ps = group;
		EXPECT_TRUE(ps.isEmpty());
	}

	// The conversion to a shader throws, not the making of the descriptor. FAIL() is reached only
	// if nothing was thrown, and the handler then checks the exact text, which names the renderer
	// that the language belongs to.
	TEST(NullShader, DescriptorsOfAnotherRendererThrowTheirMessage)
	{
		try
		{
			const PixelShader ps = GLSL{U"a.frag", {}};
			FAIL() << "no Error";
		}
		catch (const Error& error)
		{
			EXPECT_EQ(error.what(), String(U"GLSL must be used with EngineOption::Renderer::OpenGL"));
		}

		try
		{
			const VertexShader vs = HLSL{U"a.vs"};
			FAIL() << "no Error";
		}
		catch (const Error& error)
		{
			EXPECT_EQ(error.what(), String(U"HLSL must be used with EngineOption::Renderer::Direct3D11"));
		}

		try
		{
			const PixelShader ps = MSL{U"main"};
			FAIL() << "no Error";
		}
		catch (const Error& error)
		{
			EXPECT_EQ(error.what(), String(U"MSL must be used with EngineOption::Renderer::Metal"));
		}
	}

	TEST(NullMesh, BoundsAreZero)
	{
		// The plane has a real extent and centre, so the zero bounds show that the headless back
		// end computes nothing from the geometry.
		const Mesh mesh{MeshGeometry::TwoSidedPlane(Float3{1, 2, 3}, Float2{4, 4})};
		EXPECT_TRUE(mesh.isEmpty());
		EXPECT_EQ(mesh.boundingBox().size, (Vec3{0, 0, 0}));
		EXPECT_EQ(mesh.boundingSphere().r, 0.0);
	}

	TEST(NullConstantBuffer, AcceptsUploads)
	{
		struct Block
		{
			Float4 a;
		};
		ConstantBuffer<Block> buffer;
		buffer->a = Float4{1, 2, 3, 4};
		EXPECT_TRUE(buffer._update_if_dirty());
		// The upload is smaller than the 80-byte buffer and is still accepted; the block is passed
		// by address with its own size.
		EXPECT_TRUE(ConstantBufferCore{80}.update(&buffer.get(), sizeof(Block)));
	}

	TEST(ScreenCapture, EmptyCaptureLogsItsFailureAndDropsTheRequests)
	{
		test::LogCapture log;
		IZelvoScreenCapture* capture = ZELVO_ENGINE(ScreenCapture);
		// The request only queues a path; update() acts on it. Nothing can be captured headless,
		// so the first update logs the failure.
		capture->requestScreenCapture(U"shot.png");
		capture->update();
		EXPECT_TRUE(log.contains(U"✖ failed to capture a screen shot"));
		// A new frame is reported although the capture failed. The second update finds no request
		// left, which clears the flag and shows that the failed one isn't tried again.
		EXPECT_TRUE(capture->hasNewFrame());
		capture->update();
		EXPECT_FALSE(capture->hasNewFrame());
	}

	TEST(ScreenCapture, AbsoluteRequestPathsStandAsTheyAre)
	{
		EXPECT_EQ(CScreenCapture::ResolveRequestPath(U"/home/a/Screenshot/", U"/tmp/x.png"), String(U"/tmp/x.png"));
		EXPECT_EQ(CScreenCapture::ResolveRequestPath(U"/home/a/Screenshot/", U"x.png"),
		          String(U"/home/a/Screenshot/x.png"));
		// Directory and name are joined without adding a separator, so the directory has to bring
		// its own trailing slash.
		EXPECT_EQ(CScreenCapture::ResolveRequestPath(U"dir", U"x.png"), String(U"dirx.png"));
		const String& directory = ZELVO_ENGINE(ScreenCapture)->getScreenshotDirectory();
		// "Screenshot/" has 11 characters. A shorter path would make the unsigned subtraction
		// below wrap around, so the test stops here first.
		ASSERT_GE(directory.size(), 11u);
		EXPECT_EQ(directory.substr(directory.size() - 11), String(U"Screenshot/"));
	}
}
