/*
 * Checks the lookup table behind the texture formats and the flag helpers of the texture
 * descriptions. Each row spells out the expected name, graphics API constants, pixel size and
 * channel count as literals, and one parameterised test compares them all through the getters of a
 * format object. The remaining tests cover the default format, a value beyond the table, and the
 * mipmap and SDF flags.
 */
#include <gtest/gtest.h>
#include "zlv/TextureDesc.hpp"
#include "zlv/TextureFormat.hpp"

namespace
{
	using namespace zlv;

	// Expected values for one format. Pixel size is in bytes and is listed apart from the channel
	// count because neither follows from the other: R11G11B10 holds 3 channels in 4 bytes,
	// R32_Float one channel in 4.
	struct FormatRow
	{
		TexturePixelFormat format;
		const char32* name;
		int32 dxgi;
		int32 glInternal;
		int32 glFormat;
		int32 glType;
		uint32 pixelSize;
		uint32 channels;
		bool srgb;
	};

	class TextureFormatTable : public testing::TestWithParam<FormatRow>
	{
	};

	TEST_P(TextureFormatTable, EveryColumnMatchesTheTable)
	{
		const FormatRow& row = GetParam();
		const TextureFormat format{row.format};
		EXPECT_EQ(format.name(), StringView{row.name});
		EXPECT_EQ(format.DXGIFormat(), row.dxgi);
		EXPECT_EQ(format.GLInternalFormat(), row.glInternal);
		EXPECT_EQ(format.GLFormat(), row.glFormat);
		EXPECT_EQ(format.GLType(), row.glType);
		EXPECT_EQ(format.pixelSize(), row.pixelSize);
		EXPECT_EQ(format.num_channels(), row.channels);
		EXPECT_EQ(format.isSRGB(), row.srgb);
	}

	// The sRGB row differs from its linear neighbour only in name, DXGI value, GL internal format
	// and the sRGB flag; GL format and type describe the same bytes.
	INSTANTIATE_TEST_SUITE_P(
	    Rows, TextureFormatTable,
	    testing::Values(FormatRow{TexturePixelFormat::Unknown, U"Unknown", 0, 0, 0, 0, 0, 0, false},
	                    FormatRow{TexturePixelFormat::R8G8B8A8_Unorm, U"R8G8B8A8_Unorm", 28, 0x8058, 0x1908, 0x1401, 4, 4, false},
	                    FormatRow{TexturePixelFormat::R8G8B8A8_Unorm_SRGB, U"R8G8B8A8_Unorm_SRGB", 29, 0x8C43, 0x1908, 0x1401, 4, 4, true},
	                    FormatRow{TexturePixelFormat::R16G16_Float, U"R16G16_Float", 34, 0x822F, 0x8227, 0x140B, 4, 2, false},
	                    FormatRow{TexturePixelFormat::R32_Float, U"R32_Float", 41, 0x822E, 0x1903, 0x1406, 4, 1, false},
	                    FormatRow{TexturePixelFormat::R10G10B10A2_Unorm, U"R10G10B10A2_Unorm", 24, 0x8059, 0x1908, 0x8036, 4, 4, false},
	                    FormatRow{TexturePixelFormat::R11G11B10_UFloat, U"R11G11B10_UFloat", 26, 0x8C3A, 0x1907, 0x1406, 4, 3, false},
	                    FormatRow{TexturePixelFormat::R16G16B16A16_Float, U"R16G16B16A16_Float", 10, 0x881A, 0x1908, 0x140B, 8, 4, false},
	                    FormatRow{TexturePixelFormat::R32G32_Float, U"R32G32_Float", 16, 0x8230, 0x8227, 0x1406, 8, 2, false},
	                    FormatRow{TexturePixelFormat::R32G32B32A32_Float, U"R32G32B32A32_Float", 2, 0x8814, 0x1908, 0x1406, 16, 4, false}));

	TEST(TextureFormat, DefaultIsUnknownAndAValueBeyondTheTableReadsAsUnknown)
	{
		EXPECT_EQ(TextureFormat{}, TextureFormat{TextureFormat::Unknown});
		// A cast can produce a value with no row, and the getters have to answer with the Unknown
		// row rather than index past the table.
		const TextureFormat beyond{static_cast<TexturePixelFormat>(200)};
		EXPECT_EQ(beyond.name(), StringView{U"Unknown"});
		EXPECT_EQ(beyond.pixelSize(), 0u);
	}

	TEST(TextureDesc, MippedSRGBAndSDFFlags)
	{
		EXPECT_TRUE(IsMipped(TextureDesc::MippedSRGB));
		EXPECT_FALSE(IsSDF(TextureDesc::MippedSRGB));
		EXPECT_TRUE(IsSDF(TextureDesc::SDF));
		EXPECT_FALSE(IsMipped(TextureDesc::SDF));
		// UnmippedSRGB shares the sRGB part with MippedSRGB, so this shows that the mipmap test
		// does not react to sRGB.
		EXPECT_FALSE(IsMipped(TextureDesc::UnmippedSRGB));
	}
}
