// Textures, dynamic textures and render textures on the OpenGL back end, checked by their pixels.
#include <gtest/gtest.h>
#include <atomic>
#include <cmath>
#include <thread>
#include "EngineTest.hpp"
#include "TestSupport.hpp"
#include "zlv/TextCodec.hpp"
#include "GLTestSupport.hpp"
#include "zlv/DynamicTexture.hpp"
#include "zlv/MSRenderTexture.hpp"
#include "zlv/RenderTexture.hpp"
#include "zlv/Texture.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	// The size assertion comes first because a smaller actual image would be indexed out of range.
	// On a mismatch it leaves this helper only, and the calling test goes on. Pixels use EXPECT,
	// so one run lists each differing position.
	void ExpectSamePixels(const Image& actual, const Image& expected)
	{
		ASSERT_EQ(actual.size(), expected.size());
		for (int32 y = 0; y < expected.height(); ++y)
		{
			for (int32 x = 0; x < expected.width(); ++x)
			{
				EXPECT_EQ(actual[y][x], expected[y][x]) << "at " << x << ", " << y;
			}
		}
	}

	// The target has the size of the pattern, so one texel lands on one pixel without filtering
	// between neighbours. The six colours differ, so a flipped axis shows up. The translucent
	// pixels come back unchanged because DrawQuad switches blending off.
	TEST(GL4Texture, ImageDrawnAtScaleOneReadsBackUpright)
	{
		const Image pattern = Pattern3x2();
		const Texture texture{pattern};
		ASSERT_FALSE(texture.isEmpty());
		EXPECT_EQ(texture.size(), (Point{3, 2}));

		const RenderTexture target{Point{3, 2}};
		target.clear(ColorF{0, 0, 0, 0});
		DrawQuad(Textures().getFrameBuffer(target.id()), Point{3, 2}, QuadVS(), TexturePS(),
		         Textures().getTexture(texture.id()));

		Image readBack;
		target.readAsImage(readBack);
		ExpectSamePixels(readBack, pattern);
	}

	TEST(GL4Texture, NullTextureIsSixteenYellowPixelsWithMipmaps)
	{
		// The null texture itself is counted, so the count is at least 1 before this test creates
		// anything.
		EXPECT_EQ(Textures().getTextureCount() >= 1, true);
		const Texture null;
		EXPECT_EQ(null.size(), (Point{16, 16}));
		EXPECT_TRUE(null.isMipped());
		const Image pixels = ReadTexture(Textures().getTexture(null.id()), Point{16, 16});
		EXPECT_EQ(pixels[15][15], (Color{255, 255, 0, 255}));
	}

	TEST(GL4Texture, MissingEmptyAndCorruptFilesGiveTheNullTexture)
	{
		const TempDir dir;
		WriteFileBytes(dir.path() / "empty.png", "");
		// The file starts with the eight signature bytes of a PNG and has no valid chunk after
		// them. A check of the signature alone would accept it, so the decoder's own failure is
		// what gets tested.
		WriteFileBytes(dir.path() / "corrupt.png", std::string{"\x89PNG\r\n\x1a\n not really"});
		const String folder = TextCodec::FromUTF8(dir.path().string());
		for (const String name : {U"/missing.png", U"/empty.png", U"/corrupt.png"})
		{
			// A fresh capture for each name, so that one file's log line can't satisfy the check
			// of the next.
			LogCapture log;
			const Texture texture{folder + name};
			// isEmpty() tells that the null texture stands in; it does not mean a size of zero.
			// The size is that texture's 16 x 16.
			EXPECT_TRUE(texture.isEmpty()) << name;
			EXPECT_EQ(texture.size(), (Point{16, 16})) << name;
			EXPECT_FALSE(log.lines().empty()) << name;
		}
	}

	TEST(GL4Texture, MippedImageGetsItsLevels)
	{
		const Image image{Point{8, 4}, Color{10, 20, 30, 255}};
		const Texture texture{image, TextureDesc::Mipped};
		ASSERT_FALSE(texture.isEmpty());
		EXPECT_TRUE(texture.isMipped());
		// Starts at a value no texture can have, so a query that fails doesn't pass for level 0.
		GLint maxLevel = -1;
		glBindTexture(GL_TEXTURE_2D, Textures().getTexture(texture.id()));
		glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
		glBindTexture(GL_TEXTURE_2D, 0);
		const size_t levels = ImageProcessing::GenerateMips(image).size();
		EXPECT_GE(levels, 1u);
		// GenerateMips returns the smaller levels without the base image. The base is level 0, so
		// with n generated levels the last index is n and not n - 1.
		EXPECT_EQ(maxLevel, static_cast<GLint>(levels));

		const Texture srgb{Image{Point{2, 2}, Color{1, 2, 3, 255}}, TextureDesc::UnmippedSRGB};
		EXPECT_TRUE(srgb.srgbSampling());
		EXPECT_FALSE(srgb.isMipped());
	}

	// GL's own default for the maximum level is 1000. A texture with just level 0 would then be
	// incomplete under a mipmapping filter and sample as black, so each kind of single-level
	// texture has to lower the limit to 0.
	TEST(GL4Texture, SingleLevelTexturesHaveMaxLevelZero)
	{
		const DynamicTexture dynamic{Point{4, 4}, ColorF{1, 0, 0, 1}};
		const RenderTexture render{Point{4, 4}, TextureFormat::R8G8B8A8_Unorm, true};
		const MSRenderTexture ms{Point{4, 4}};
		const Texture plain{Image{Point{2, 2}, Color{1, 2, 3, 255}}};
		// The casts give the list one element type; pointers to three derived classes and a
		// Texture would not deduce to a common one.
		for (const Texture* texture : {static_cast<const Texture*>(&dynamic), static_cast<const Texture*>(&render),
		                               static_cast<const Texture*>(&ms), &plain})
		{
			GLint maxLevel = -1;
			glBindTexture(GL_TEXTURE_2D, Textures().getTexture(texture->id()));
			glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
			EXPECT_EQ(maxLevel, 0);
		}
		glBindTexture(GL_TEXTURE_2D, 0);

		// A glyph atlas is a dynamic texture sampled with the mipmapping 2D sampler: it must not read as black.
		const RenderTexture target{Point{4, 4}};
		CRenderer_GL4& renderer = Renderer();
		DrawQuad(Textures().getFrameBuffer(target.id()), Point{4, 4}, QuadVS(), TexturePS(),
		         Textures().getTexture(dynamic.id()));
		renderer.getSamplerState().setPS(0, SamplerState::FromPredefined(7));
		Image readBack;
		target.readAsImage(readBack);
		EXPECT_EQ(readBack[2][2], (Color{255, 0, 0, 255}));
	}

	TEST(GL4Texture, DynamicTextureFillsWithImageAndColour)
	{
		DynamicTexture texture{Point{3, 2}, ColorF{0, 0, 1, 1}};
		ASSERT_FALSE(texture.isEmpty());
		// Fetched once and used after each fill, so the test also demands that filling updates the
		// GL texture in place and doesn't replace it.
		const GLuint name = Textures().getTexture(texture.id());
		EXPECT_EQ(ReadTexture(name, Point{3, 2})[1][2], (Color{0, 0, 255, 255}));

		EXPECT_TRUE(texture.fill(Pattern3x2()));
		ExpectSamePixels(ReadTexture(name, Point{3, 2}), Pattern3x2());

		EXPECT_TRUE(texture.fill(ColorF{0, 1, 0, 0.5}));
		// Alpha 0.5 is 127.5 in bytes, and the expected value is the one rounded up, 128.
		EXPECT_EQ(ReadTexture(name, Point{3, 2})[0][0], (Color{0, 255, 0, 128}));

		// An image of another size changes nothing.
		EXPECT_FALSE(texture.fill(Image{Point{2, 2}, Color{9, 9, 9, 9}}));
		EXPECT_EQ(ReadTexture(name, Point{3, 2})[0][0], (Color{0, 255, 0, 128}));
	}

	// The first image decides the size for good: after 64 x 32, an image of 32 x 32 is refused and
	// the old pixels stay. A colour carries no size, so it can't create the texture, and that fill
	// returns false.
	TEST(GL4Texture, EmptyDynamicTextureIsCreatedByItsFirstFill)
	{
		DynamicTexture texture;
		EXPECT_TRUE(texture.fill(Image{Point{64, 32}, Color{1, 2, 3, 4}}));
		EXPECT_EQ(texture.size(), (Point{64, 32}));
		EXPECT_FALSE(texture.fill(Image{Point{32, 32}, Color{5, 6, 7, 8}}));
		EXPECT_EQ(ReadTexture(Textures().getTexture(texture.id()), Point{64, 32})[5][5], (Color{1, 2, 3, 4}));
		EXPECT_FALSE(DynamicTexture{}.fill(ColorF{1, 1, 1, 1}));
	}

	TEST(GL4Texture, RegionFillsAreClippedAndHonourTheStride)
	{
		DynamicTexture texture{Point{4, 4}, ColorF{0, 0, 0, 1}};
		const GLuint name = Textures().getTexture(texture.id());

		// Colour region reaching past the left and top edges: only the part inside is written.
		EXPECT_TRUE(texture.fillRegion(ColorF{1, 0, 0, 1}, Rect{-2, -2, 4, 3}));
		Image pixels = ReadTexture(name, Point{4, 4});
		EXPECT_EQ(pixels[0][0], (Color{255, 0, 0, 255}));
		EXPECT_EQ(pixels[0][1], (Color{255, 0, 0, 255}));
		EXPECT_EQ(pixels[0][2], (Color{0, 0, 0, 255}));
		EXPECT_EQ(pixels[1][0], (Color{0, 0, 0, 255}));

		// A rectangle wholly outside changes nothing.
		EXPECT_FALSE(texture.fillRegion(ColorF{0, 1, 0, 1}, Rect{6, 0, 4, 4}));

		// Image region: the image's pixels at the rectangle's own place, clipped at the right and bottom.
		Image source{Point{4, 4}};
		for (size_t y = 0; y < 4; ++y)
		{
			for (size_t x = 0; x < 4; ++x)
			{
				// Each pixel encodes its own position, x * 10 in red and y * 10 in green, so a
				// copy from the wrong offset is visible.
				source[y][x] = Color{static_cast<uint8>(x * 10), static_cast<uint8>(y * 10), 7, 255};
			}
		}
		// Clipping leaves columns and rows 2 to 3. The source is read at the same coordinates as
		// the target: pixel (2, 2) becomes (20, 20, 7) and not the source's corner (0, 0, 7).
		EXPECT_TRUE(texture.fillRegion(source, Rect{2, 2, 10, 10}));
		pixels = ReadTexture(name, Point{4, 4});
		EXPECT_EQ(pixels[3][3], source[3][3]);
		EXPECT_EQ(pixels[2][2], source[2][2]);
		EXPECT_EQ(pixels[1][2], (Color{0, 0, 0, 255}));

		// Rows further apart than the texture is wide (a stride of 6 pixels).
		Array<Color> strided(6 * 4, Color{0, 0, 0, 0});
		for (size_t y = 0; y < 4; ++y)
		{
			for (size_t x = 0; x < 4; ++x)
			{
				strided[y * 6 + x] = Color{static_cast<uint8>(100 + x), static_cast<uint8>(100 + y), 0, 255};
			}
		}
		// The stride is in bytes: 6 pixels of 4 bytes make 24. If it were ignored, row 3 would
		// start at element 12, which holds (100, 102), instead of element 18 with (100, 103).
		EXPECT_TRUE(ZELVO_ENGINE(Texture)->fill(texture.id(), strided.data(), 6 * 4, true));
		pixels = ReadTexture(name, Point{4, 4});
		EXPECT_EQ(pixels[3][0], (Color{100, 103, 0, 255}));
		EXPECT_EQ(pixels[1][3], (Color{103, 101, 0, 255}));
	}

	TEST(GL4Texture, PackedFormatsUploadFourBytesAPixel)
	{
		// Every channel 1.0: all bits of the 10-bit unsigned channels and alpha; the exponent of 1.0 in the
		// 11- and 10-bit floats.
		const uint32 unorm = 0xFFFFFFFFu;
		// These small floats have a 5-bit exponent with bias 15, so 1.0 is exponent 15 over a zero
		// mantissa. With 6 mantissa bits that is 15 << 6 = 0x3C0 for red and green, with 5 bits 15
		// << 5 = 0x1E0 for blue. The channels start at bits 0, 11 and 22.
		const uint32 ufloat = 0x3C0u | (0x3C0u << 11) | (0x1E0u << 22);
		for (const auto& [format, value] : {std::pair{TextureFormat::R10G10B10A2_Unorm, unorm},
		                                    std::pair{TextureFormat::R11G11B10_UFloat, ufloat}})
		{
			const Array<uint32> pixels(4 * 4, value);
			const TextureID id =
			    ZELVO_ENGINE(Texture)->createDynamic(Point{4, 4}, pixels.data(), 16, format, TextureDesc::Unmipped);
			ASSERT_FALSE(id.isNull());
			float rgba[4 * 4 * 4] = {};
			glBindTexture(GL_TEXTURE_2D, Textures().getTexture(id));
			glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_FLOAT, rgba);
			glBindTexture(GL_TEXTURE_2D, 0);
			EXPECT_FLOAT_EQ(rgba[0], 1.0f);
			// Float 4 * 15 is the red of the last pixel; the offsets 1 and 2 are its green and
			// blue. Reading the far corner proves that the whole upload arrived.
			EXPECT_FLOAT_EQ(rgba[4 * 15 + 1], 1.0f);
			EXPECT_FLOAT_EQ(rgba[4 * 15 + 2], 1.0f);
			ZELVO_ENGINE(Texture)->release(id);
		}
	}

	TEST(GL4RenderTexture, PlainSRGBAndMultisampledClearDrawAndReadBack)
	{
		// Plain: cleared, then drawn into.
		const RenderTexture plain{Point{3, 2}, ColorF{0.25, 0.5, 0.75, 1}};
		Image image;
		plain.readAsImage(image);
		// In bytes the clear colour is 63.75, 127.5 and 191.25, which round to 64, 128 and 191.
		EXPECT_EQ(image[1][2], (Color{64, 128, 191, 255}));

		// sRGB: the clear colour is encoded once (0.5 -> about 0.7354, byte 188).
		const RenderTexture srgb{Point{2, 2}, TextureFormat::R8G8B8A8_Unorm_SRGB};
		// GL encodes writes to an sRGB attachment, clears included, only while this switch is on.
		// Without it the byte would stay near 128.
		glEnable(GL_FRAMEBUFFER_SRGB);
		srgb.clear(ColorF{0.5, 0.5, 0.5, 1});
		srgb.readAsImage(image);
		// The encoding may round either way, hence the tolerance of 1. Alpha is never encoded, so
		// it is compared exactly.
		EXPECT_NEAR(image[0][0].r, 188, 1);
		EXPECT_EQ(image[0][0].a, 255);

		// Multisampled: cleared, drawn into, resolved, read back.
		const MSRenderTexture ms{Point{3, 2}, ColorF{1, 1, 1, 1}};
		const Texture pattern{Pattern3x2()};
		DrawQuad(Textures().getFrameBuffer(ms.id()), Point{3, 2}, QuadVS(), TexturePS(),
		         Textures().getTexture(pattern.id()));
		// The draw went into the multisampled buffer. Resolving must come between drawing and
		// reading, as it carries the samples over to the single-sampled texture.
		ms.resolve();
		ms.readAsImage(image);
		ExpectSamePixels(image, Pattern3x2());
	}

	TEST(GL4RenderTexture, FloatTargetsAndFormatMismatch)
	{
		Grid<float> grid(2, 2);
		// 0.625 is 5/8 and exact in binary, so the round trip can be compared with plain equality.
		grid[1][1] = 0.625f;
		const RenderTexture r32{grid};
		// Starts empty; read() has to give it the size of the texture.
		Grid<float> back;
		r32.read(back);
		EXPECT_EQ(back.size(), (Point{2, 2}));
		EXPECT_EQ(back[1][1], 0.625f);

		// The grid made a texture with one float per pixel. Neither four floats nor an 8-bit image
		// matches that format, and each refused read must name the type asked for.
		LogCapture log;
		Grid<Float4> wrong;
		r32.read(wrong);
		EXPECT_TRUE(log.contains(U"GL4Texture::readRT(): Grid<Float4> is not supported in this format"));
		Image image;
		r32.readAsImage(image);
		EXPECT_TRUE(log.contains(U"GL4Texture::readRT(): Image is not supported in this format"));
	}

	TEST(GL4RenderTexture, UnknownFormatsAndBadSizesAreRefused)
	{
		LogCapture log;
		EXPECT_TRUE(RenderTexture(Point{4, 4}, TextureFormat::Unknown).isEmpty());
		EXPECT_TRUE(log.contains(U"TextureFormat `Unknown` is not supported in RenderTexture"));
		EXPECT_TRUE(MSRenderTexture(Point{4, 4}, TextureFormat::Unknown).isEmpty());
		EXPECT_TRUE(log.contains(U"TextureFormat `Unknown` is not supported in MSRenderTexture"));
		// Emptied because the bad sizes that follow are refused without a message, unlike the
		// unknown formats above.
		log.clear();
		EXPECT_TRUE(RenderTexture(Point{0, 10}).isEmpty());
		EXPECT_TRUE(DynamicTexture(Point{-1, 4}).isEmpty());
		EXPECT_TRUE(log.lines().empty());
	}

	TEST(GL4RenderTexture, DepthIsClearedToZero)
	{
		const RenderTexture target{Point{2, 2}, TextureFormat::R8G8B8A8_Unorm, true};
		EXPECT_TRUE(target.hasDepth());
		target.clear(ColorF{0, 0, 0, 1});
		// The start value is the opposite of the expected one, so a read that does nothing fails
		// the test.
		float depth = 1.0f;
		glBindFramebuffer(GL_FRAMEBUFFER, Textures().getFrameBuffer(target.id()));
		glReadPixels(0, 0, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		EXPECT_EQ(depth, 0.0f);
		// Clearing obeys the depth write mask, so the clear has to turn depth writes on, and that
		// state stays current. With GreaterEqual a cleared depth of 0 lets any depth from 0 to 1
		// pass.
		EXPECT_EQ(Renderer().getDepthStencilState().current(), (DepthStencilState{true, true, DepthFunc::GreaterEqual}));
	}

	// create() on another thread queues its request and blocks until the thread that owns the GL
	// context serves it. The test plays that thread: it lets six requests pile up, then serves
	// them in batches through updateAsyncTextureLoad.
	TEST(GL4TextureRequests, OtherThreadsAreServedFourAFrameInOrder)
	{
		constexpr int Count = 6;
		std::atomic<int> done{0};
		TextureID results[Count];
		std::thread workers[Count];
		for (int i = 0; i < Count; ++i)
		{
			workers[i] = std::thread{[&, i] {
				// The width i + 1 marks the request, so the size check at the end shows that each
				// caller got its own texture.
				const Image image{Point{i + 1, 1}, Color{255, 0, 0, 255}};
				results[i] = ZELVO_ENGINE(Texture)->create(image, TextureDesc::Unmipped);
				++done;
			}};
			// In request order.
			while (Textures().pendingRequestCount() < static_cast<size_t>(i + 1))
			{
				std::this_thread::yield();
			}
		}

		// Of six requests four are served and two remain. A limit of 0 serves none, and the second
		// batch of up to four takes the last two.
		Textures().updateAsyncTextureLoad(4);
		EXPECT_EQ(Textures().pendingRequestCount(), 2u);
		Textures().updateAsyncTextureLoad(0);
		EXPECT_EQ(Textures().pendingRequestCount(), 2u);
		Textures().updateAsyncTextureLoad(4);
		for (auto& worker : workers)
		{
			// Joining is possible only now: before the batches above, the workers were still
			// blocked in create() and the join would wait for ever.
			worker.join();
		}
		for (int i = 0; i < Count; ++i)
		{
			ASSERT_FALSE(results[i].isNull());
			EXPECT_EQ(ZELVO_ENGINE(Texture)->getSize(results[i]), (Point{i + 1, 1}));
			ZELVO_ENGINE(Texture)->release(results[i]);
		}

		// An empty image is refused at once, without queueing.
		std::thread empty{[] { EXPECT_TRUE(ZELVO_ENGINE(Texture)->create(Image{}, TextureDesc::Unmipped).isNull()); }};
		empty.join();
	}

	TEST(GL4TextureRequests, CancelledAndLateRequestsGetTheNullTextureAtOnce)
	{
		// Starts as a non-null id, so a null result must really have been written by the worker.
		TextureID result{99};
		std::thread worker{[&] { result = ZELVO_ENGINE(Texture)->create(Image{Point{2, 2}}, TextureDesc::Unmipped); }};
		while (Textures().pendingRequestCount() == 0)
		{
			std::this_thread::yield();
		}
		// What the asset registry's shutdown does.
		Textures().updateAsyncTextureLoad(static_cast<size_t>(-1));
		worker.join();
		EXPECT_TRUE(result.isNull());

		// After shutdown has begun nothing serves the queue: a request must not wait for ever.
		std::thread late{[&] { result = ZELVO_ENGINE(Texture)->create(Image{Point{2, 2}}, TextureDesc::Unmipped); }};
		late.join();
		EXPECT_TRUE(result.isNull());
		EXPECT_EQ(Textures().pendingRequestCount(), 0u);
	}
}
