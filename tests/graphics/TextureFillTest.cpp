/*
 * Checks the CPU side of filling textures: converting floats to halves, encoding one colour into
 * the bytes of a pixel format, building a whole buffer of that colour, and writing a clipped
 * region into mapped memory. Each step builds on the kind of result tested before it, from the
 * single number up to rows with a pitch. The fill tests prepare memory with known bytes and then
 * look at positions both inside and outside the region, so stray writes are caught as well as
 * missing ones.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <limits>
#include "graphics/texture/TextureFill.hpp"

namespace
{
	using namespace zlv;

	// A float and the exact bit pattern expected for it as a 16-bit half.
	struct HalfCase
	{
		float value;
		uint16 half;
	};

	class HalfEncoding : public testing::TestWithParam<HalfCase>
	{
	};

	TEST_P(HalfEncoding, RoundsToTheNearestHalf)
	{
		EXPECT_EQ(ConvertFloatToHalf(GetParam().value), GetParam().half) << GetParam().value;
	}

	// 65504 is the largest finite half, and 65505 is already expected as infinity (0x7C00). 1.0e-5
	// lands in the subnormal range, where one step is 2^-24: 1.0e-5 / 2^-24 is about 167.8,
	// rounded to 168 = 0x00A8. Negative zero keeps its sign bit.
	INSTANTIATE_TEST_SUITE_P(Values, HalfEncoding,
	                         testing::Values(HalfCase{1.0f, 0x3C00}, HalfCase{-2.0f, 0xC000}, HalfCase{65504.0f, 0x7BFF},
	                                         HalfCase{65505.0f, 0x7C00}, HalfCase{1.0e-5f, 0x00A8},
	                                         // The subnormal shift of 36 bits must give 0, not an undefined shift.
	                                         HalfCase{1.0e-15f, 0x0000}, HalfCase{-0.0f, 0x8000},
	                                         HalfCase{0.5f, 0x3800}, HalfCase{std::numeric_limits<float>::infinity(), 0x7C00}));

	TEST(HalfEncoding, NaNStaysNaN)
	{
		// Exponent and mantissa bits are all set; a mantissa of zero would turn the NaN into
		// infinity.
		EXPECT_EQ(ConvertFloatToHalf(std::nanf("")), 0x7FFF);
	}

	TEST(EncodeColor, EightBitChannelsClampAndRound)
	{
		const EncodedPixel pixel = EncodeColor(ColorF{0.5, 0, 1.2, 1}, TextureFormat::R8G8B8A8_Unorm);
		ASSERT_EQ(pixel.size, 4u);
		// 0.5 * 255 is 127.5 and rounds up to 128, where truncation would give 127. The 1.2 two
		// lines down is clamped to 255 instead of wrapping.
		EXPECT_EQ(pixel.bytes[0], 128);
		EXPECT_EQ(pixel.bytes[1], 0);
		EXPECT_EQ(pixel.bytes[2], 255);
		EXPECT_EQ(pixel.bytes[3], 255);

		// No sRGB curve for the sRGB format: the bytes are the colour's own.
		const EncodedPixel srgb = EncodeColor(ColorF{0.5, 0, 1.2, 1}, TextureFormat::R8G8B8A8_Unorm_SRGB);
		EXPECT_EQ(std::memcmp(pixel.bytes, srgb.bytes, 4), 0);
	}

	TEST(EncodeColor, FloatAndHalfLayouts)
	{
		const ColorF color{0.25, 0.5, 0.75, 1.0};
		const EncodedPixel rgba32 = EncodeColor(color, TextureFormat::R32G32B32A32_Float);
		ASSERT_EQ(rgba32.size, 16u);
		float f[4];
		std::memcpy(f, rgba32.bytes, 16);
		EXPECT_EQ(f[0], 0.25f);
		EXPECT_EQ(f[3], 1.0f);

		const EncodedPixel rg16 = EncodeColor(color, TextureFormat::R16G16_Float);
		ASSERT_EQ(rg16.size, 4u);
		uint16 h[2];
		std::memcpy(h, rg16.bytes, 4);
		// 0x3400 is 0.25 and 0x3800 is 0.5: a two-channel format takes red and green and drops the
		// rest.
		EXPECT_EQ(h[0], 0x3400);
		EXPECT_EQ(h[1], 0x3800);

		EXPECT_EQ(EncodeColor(color, TextureFormat::R32_Float).size, 4u);
		EXPECT_EQ(EncodeColor(color, TextureFormat::R32G32_Float).size, 8u);
		EXPECT_EQ(EncodeColor(color, TextureFormat::R16G16B16A16_Float).size, 8u);
		// Size 0 marks a format that has no encoding.
		EXPECT_EQ(EncodeColor(color, TextureFormat::Unknown).size, 0u);
	}

	TEST(MakeColorBuffer, SizesAndContents)
	{
		// 3 * 2 pixels of 16 bytes make 96. A zero or negative side, or a format without a pixel
		// size, gives an empty buffer, so a negative side never reaches the size calculation as a
		// huge unsigned number.
		EXPECT_EQ(MakeColorBuffer(Point{3, 2}, ColorF{1, 0, 0, 1}, TextureFormat::R32G32B32A32_Float).size(), 96u);
		EXPECT_TRUE(MakeColorBuffer(Point{0, 2}, ColorF{1}, TextureFormat::R8G8B8A8_Unorm).empty());
		EXPECT_TRUE(MakeColorBuffer(Point{2, -1}, ColorF{1}, TextureFormat::R8G8B8A8_Unorm).empty());
		EXPECT_TRUE(MakeColorBuffer(Point{2, 2}, ColorF{1}, TextureFormat::Unknown).empty());

		const Array<uint8> rgba = MakeColorBuffer(Point{2, 2}, ColorF{0, 1, 0, 1}, TextureFormat::R8G8B8A8_Unorm);
		ASSERT_EQ(rgba.size(), 16u);
		for (size_t i = 0; i < rgba.size(); i += 4)
		{
			EXPECT_EQ(rgba[i + 0], 0);
			EXPECT_EQ(rgba[i + 1], 255);
			EXPECT_EQ(rgba[i + 3], 255);
		}
	}

	TEST(MakeColorBuffer, PackedFormatsStayZero)
	{
		for (const auto format : {TextureFormat::R10G10B10A2_Unorm, TextureFormat::R11G11B10_UFloat})
		{
			const Array<uint8> buffer = MakeColorBuffer(Point{4, 4}, ColorF{1, 1, 1, 1}, format);
			// 4 * 4 pixels of 4 bytes: the buffer has its full size although even opaque white
			// leaves it zero in these two formats.
			ASSERT_EQ(buffer.size(), 64u);
			for (const uint8 b : buffer)
			{
				EXPECT_EQ(b, 0);
			}
		}
	}

	// The rectangle is given as position and size, the expected result as edges, with right and
	// bottom exclusive.
	struct ClipCase
	{
		Rect rect;
		Point size;
		int32 left, top, right, bottom;
		bool empty;
	};

	class ClipRectCases : public testing::TestWithParam<ClipCase>
	{
	};

	TEST_P(ClipRectCases, ClampsToTheTexture)
	{
		const ClipCase& c = GetParam();
		const ClippedRect clipped = ClipRect(c.rect, c.size);
		EXPECT_EQ(clipped.left, c.left);
		EXPECT_EQ(clipped.top, c.top);
		EXPECT_EQ(clipped.right, c.right);
		EXPECT_EQ(clipped.bottom, c.bottom);
		EXPECT_EQ(clipped.isEmpty(), c.empty);
	}

	// The first row spans -5 to -5 + 10 = 5 and is cut to 0..5. The second starts at the texture's
	// right edge, so left and right are both 8 and it counts as empty. In the last row the right
	// edge is -2147483647 + 2147483647 = 0, which leaves no width although the height is 8.
	INSTANTIATE_TEST_SUITE_P(
	    Cases, ClipRectCases,
	    testing::Values(ClipCase{Rect{-5, -5, 10, 10}, Point{8, 8}, 0, 0, 5, 5, false},
	                    ClipCase{Rect{8, 0, 4, 4}, Point{8, 8}, 8, 0, 8, 4, true},
	                    ClipCase{Rect{6, 0, 4, 4}, Point{8, 8}, 6, 0, 8, 4, false},
	                    // No overflow of x + w.
	                    ClipCase{Rect{2147483000, 0, 2147483000, 4}, Point{8, 8}, 8, 0, 8, 4, true},
	                    ClipCase{Rect{-2147483647, -10, 2147483647, 20}, Point{8, 8}, 0, 0, 0, 8, true}));

	TEST(FillMapped, RegionHonoursThePitchAndStaysInside)
	{
		// A 4 x 3 block in rows of 24 bytes (8 bytes of padding each).
		Array<uint8> memory(24 * 3, uint8{0xEE});
		// Columns -1..2 are cut to 0..2 and rows 1..6 to 1..3, so only the first two pixels of the
		// lower two rows turn red.
		FillMappedColorRegion(memory.data(), 24, Point{4, 3}, Rect{-1, 1, 3, 5}, ColorF{1, 0, 0, 1},
		                      TextureFormat::R8G8B8A8_Unorm);
		for (size_t y = 0; y < 3; ++y)
		{
			// Six steps of 4 bytes cover the full 24-byte row, so the padding is checked as well.
			for (size_t x = 0; x < 6; ++x)
			{
				const uint8* p = memory.data() + y * 24 + x * 4;
				const bool inside = (y >= 1) && (x < 2);
				EXPECT_EQ(p[0], inside ? 255 : 0xEE) << x << "," << y;
				EXPECT_EQ(p[1], inside ? 0 : 0xEE) << x << "," << y;
			}
		}
	}

	TEST(FillMapped, ImageRegionCopiesTheSamePlace)
	{
		Array<uint8> source(4 * 4 * 2);
		for (size_t i = 0; i < source.size(); ++i)
		{
			source[i] = static_cast<uint8>(i);
		}
		Array<uint8> destination(4 * 4 * 2, uint8{0});
		// The region is cut to columns 1..3 of row 1, bytes 20 to 27. The source is read at the
		// same offsets, not from its start, and since each source byte equals its index, a shifted
		// copy shows up.
		FillMappedImageRegion(destination.data(), 16, Point{4, 2}, source.data(), 16, Rect{1, 1, 2, 5});
		for (size_t i = 0; i < destination.size(); ++i)
		{
			const size_t x = (i % 16) / 4;
			const size_t y = i / 16;
			const bool inside = (y == 1) && (x >= 1) && (x <= 2);
			EXPECT_EQ(destination[i], inside ? source[i] : 0) << i;
		}
	}
}
