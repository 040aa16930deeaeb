// The quick PNG road must give exactly what libpng gives, for every layout it takes, and must step aside
// (returning nothing) for everything it leaves to libpng.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "image/codec/PNGFastPath.hpp"
#include "zlv/ImageCodecs.hpp"
#include "zlv/MemoryViewReader.hpp"

using namespace zlv;

namespace
{
	// The defaults describe a plain file that the quick road accepts, so a test sets only the
	// trait it is about. At 8 bits, a width of 37 gives rows of 37, 74, 111 or 148 bytes, none a
	// multiple of 8, so code working in wider steps meets a remainder.
	struct Source
	{
		int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
		int filters = PNG_ALL_FILTERS;
		int bitDepth = 8;
		int interlace = PNG_INTERLACE_NONE;
		bool gamma = false;
		bool colourKey = false;
		int paletteSize = 200;
		bool paletteAlpha = false;
		uint32 width = 37, height = 23;
	};

	// libpng calls this many times with pieces of the file, so each piece is added to the end of
	// the vector that Encode() registered as the I/O pointer.
	void Append(png_structp png, png_bytep data, png_size_t length)
	{
		auto* out = static_cast<std::vector<uint8>*>(png_get_io_ptr(png));
		out->insert(out->end(), data, data + length);
	}

	int Channels(int colorType)
	{
		switch (colorType)
		{
			case PNG_COLOR_TYPE_GRAY:
			case PNG_COLOR_TYPE_PALETTE:
				// A palette pixel is one index, whatever colour it stands for.
				return 1;
			case PNG_COLOR_TYPE_GRAY_ALPHA:
				return 2;
			case PNG_COLOR_TYPE_RGB:
				return 3;
			default:
				return 4;
		}
	}

	// Content of several kinds, so that every filter has something to predict.
	std::vector<uint8> Pixels(const Source& s)
	{
		// This needs a bit depth of 8 or 16; anything below 8 would give rows of zero bytes.
		const int bytesPerSample = s.bitDepth / 8;
		const size_t rowBytes = size_t(s.width) * Channels(s.colorType) * bytesPerSample;
		std::vector<uint8> out(rowBytes * s.height);
		// The seed is fixed, so every run encodes the same pixels and a failure can be repeated.
		uint32 seed = 12345;
		for (uint32 y = 0; y < s.height; ++y)
		{
			for (size_t i = 0; i < rowBytes; ++i)
			{
				// Unsigned arithmetic wraps by definition. The noise is taken from the top byte,
				// as the low bits of such a generator repeat quickly.
				seed = seed * 1103515245u + 12345u;
				// Gradient, noise, flat, and faint noise (whose many equal distances test the Paeth tie order).
				const uint8 kinds[4] = {uint8(i * 7 + y), uint8(seed >> 24), uint8(0x80), uint8((seed >> 24) & 3)};
				uint8 v = kinds[y % 4];
				if (s.colorType == PNG_COLOR_TYPE_PALETTE)
				{
					// Every index must name an existing palette entry, or the file would count as
					// damaged.
					v = uint8(v % s.paletteSize);
				}
				out[y * rowBytes + i] = v;
			}
		}
		return out;
	}

	std::vector<uint8> Encode(const Source& s)
	{
		std::vector<uint8> bytes;
		png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
		png_infop info = png_create_info_struct(png);
		std::vector<uint8> pixels = Pixels(s);
		std::vector<png_color> palette(size_t(s.paletteSize));
		std::vector<png_byte> alpha(size_t(s.paletteSize));
		// libpng reports an error by jumping back to this point with a non-zero value. The
		// structures are then freed and the result is empty.
		if (setjmp(png_jmpbuf(png)))
		{
			png_destroy_write_struct(&png, &info);
			return {};
		}
		png_set_write_fn(png, &bytes, Append, nullptr);
		// Small compression buffers split the image data over many IDAT chunks.
		png_set_compression_buffer_size(png, 256);
		png_set_IHDR(png, info, s.width, s.height, s.bitDepth, s.colorType, s.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
		             PNG_FILTER_TYPE_DEFAULT);
		png_set_filter(png, 0, s.filters);
		if (s.colorType == PNG_COLOR_TYPE_PALETTE)
		{
			for (int i = 0; i < s.paletteSize; ++i)
			{
				palette[size_t(i)] = png_color{png_byte(i * 5), png_byte(255 - i), png_byte(i * 11)};
				alpha[size_t(i)] = png_byte(i * 3);
			}
			png_set_PLTE(png, info, palette.data(), s.paletteSize);
			if (s.paletteAlpha)
			{
				// Only the first half of the entries gets an alpha value; by the PNG standard the
				// rest are opaque, so both kinds occur in one file.
				png_set_tRNS(png, info, alpha.data(), s.paletteSize / 2, nullptr);
			}
		}
		if (s.colourKey)
		{
			png_color_16 key{};
			// 0x80 is also the value of the flat rows in Pixels(), so at 8 bits the key really
			// matches some pixels.
			key.red = key.green = key.blue = key.gray = 0x80;
			png_set_tRNS(png, info, nullptr, 0, &key);
		}
		if (s.gamma)
		{
			png_set_gAMA(png, info, 1.0 / 1.8);
		}
		png_write_info(png, info);
		const size_t rowBytes = pixels.size() / s.height;
		// png_write_image() takes one pointer per row, and they point into pixels, which must
		// outlive the call.
		std::vector<png_bytep> rows(s.height);
		for (uint32 y = 0; y < s.height; ++y)
		{
			rows[y] = pixels.data() + y * rowBytes;
		}
		png_write_image(png, rows.data());
		png_write_end(png, info);
		png_destroy_write_struct(&png, &info);
		return bytes;
	}

	Image ThroughLibpng(const std::vector<uint8>& bytes)
	{
		// This calls the libpng road directly; going through PNGDecoder could end up comparing the
		// quick road with itself.
		MemoryViewReader reader{bytes.data(), int64(bytes.size())};
		return detail::DecodePNGThroughLibpng(reader, U"");
	}

	bool SamePixels(const Image& a, const Image& b)
	{
		// The size check comes first so that memcmp never runs past the smaller buffer.
		return a.size() == b.size() && std::memcmp(a.dataAsUint8(), b.dataAsUint8(), a.size_bytes()) == 0;
	}
}

TEST(PNGFastPath, MatchesLibpngForEveryLayoutAndFilter)
{
	const int colorTypes[] = {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGB_ALPHA,
	                          PNG_COLOR_TYPE_PALETTE};
	const int filters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH,
	                       PNG_ALL_FILTERS};
	for (const int colorType : colorTypes)
	{
		for (const int filter : filters)
		{
			for (const bool paletteAlpha : {false, true})
			{
				// Palette alpha means nothing for other colour types, so the second pass would
				// only repeat the first.
				if (paletteAlpha && colorType != PNG_COLOR_TYPE_PALETTE)
				{
					continue;
				}
				Source s;
				s.colorType = colorType;
				s.filters = filter;
				s.paletteAlpha = paletteAlpha;
				const std::vector<uint8> bytes = Encode(s);
				ASSERT_FALSE(bytes.empty());
				const Optional<Image> fast = detail::DecodePNGFast(bytes.data(), bytes.size());
				// This must be an ASSERT, because the optional is dereferenced below.
				ASSERT_TRUE(fast.has_value()) << "colour type " << colorType << ", filter " << filter;
				const Image reference = ThroughLibpng(bytes);
				ASSERT_EQ(reference.size(), Point(int32(s.width), int32(s.height)));
				EXPECT_TRUE(SamePixels(*fast, reference))
				    << "colour type " << colorType << ", filter " << filter << ", palette alpha " << paletteAlpha;
			}
		}
	}
}

TEST(PNGFastPath, LeavesOtherFilesToLibpng)
{
	struct Case
	{
		const char* name;
		Source source;
	};
	// Each file has one trait the quick road does not take. RGB itself is accepted, as the test
	// above shows, so the refusal comes from the bit depth or the colour key.
	Source gamma, interlaced, deep, keyed;
	gamma.gamma = true;
	interlaced.interlace = PNG_INTERLACE_ADAM7;
	deep.bitDepth = 16;
	deep.colorType = PNG_COLOR_TYPE_RGB;
	keyed.colorType = PNG_COLOR_TYPE_RGB;
	keyed.colourKey = true;
	const Case cases[] = {{"gamma", gamma}, {"interlaced", interlaced}, {"16-bit", deep}, {"colour key", keyed}};
	for (const Case& c : cases)
	{
		const std::vector<uint8> bytes = Encode(c.source);
		ASSERT_FALSE(bytes.empty()) << c.name;
		EXPECT_FALSE(detail::DecodePNGFast(bytes.data(), bytes.size()).has_value()) << c.name;
		// The decoder still reads them, through libpng.
		MemoryViewReader reader{bytes.data(), int64(bytes.size())};
		const Image image = PNGDecoder{}.decode(reader, U"");
		EXPECT_EQ(image.size(), Point(int32(c.source.width), int32(c.source.height))) << c.name;
	}
}

TEST(PNGFastPath, StepsAsideOnDamage)
{
	Source s;
	const std::vector<uint8> good = Encode(s);
	// The undamaged file has to pass first; otherwise the refusals below would prove nothing about
	// damage.
	ASSERT_TRUE(detail::DecodePNGFast(good.data(), good.size()).has_value());

	// One flipped bit anywhere after the signature: a chunk CRC no longer matches, so nothing is trusted.
	for (size_t i = 8; i < good.size(); i += 7)
	{
		std::vector<uint8> bad = good;
		bad[i] ^= 0x10;
		EXPECT_FALSE(detail::DecodePNGFast(bad.data(), bad.size()).has_value()) << "byte " << i;
	}
	// Cut short anywhere.
	for (size_t n : {size_t(0), size_t(8), size_t(40), good.size() / 2, good.size() - 1})
	{
		// Length 8 is the signature alone. Length 40 ends inside the second chunk, as signature
		// and IHDR take 8 + 25 = 33 bytes. The last length lacks only the final CRC byte.
		EXPECT_FALSE(detail::DecodePNGFast(good.data(), n).has_value()) << "length " << n;
	}

	// A palette index past the palette's end is damage libpng answers for itself.
	Source small;
	small.colorType = PNG_COLOR_TYPE_PALETTE;
	small.paletteSize = 200;
	std::vector<uint8> bytes = Encode(small);
	// Rewrite the PLTE chunk to hold fewer entries than the indices use, with a fresh CRC.
	const uint8 plte[4] = {'P', 'L', 'T', 'E'};
	auto at = std::search(bytes.begin(), bytes.end(), plte, plte + 4);
	ASSERT_NE(at, bytes.end());
	// A PNG chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC, so the
	// length sits just before the type found above.
	const size_t lengthPos = size_t(at - bytes.begin()) - 4;
	const uint32 oldLength = (uint32(bytes[lengthPos]) << 24) | (uint32(bytes[lengthPos + 1]) << 16) |
	                         (uint32(bytes[lengthPos + 2]) << 8) | bytes[lengthPos + 3];
	// Ten entries of three bytes remain, while the pixels use indices up to 199.
	const uint32 newLength = 3 * 10;
	// The cut runs from the end of the 30 kept bytes to the end of the old CRC, which is removed
	// along with the other entries.
	bytes.erase(bytes.begin() + long(lengthPos + 8 + newLength), bytes.begin() + long(lengthPos + 12 + oldLength));
	// 30 fits in the lowest byte, so the other three length bytes become 0.
	bytes[lengthPos + 3] = uint8(newLength);
	bytes[lengthPos + 2] = bytes[lengthPos + 1] = bytes[lengthPos] = 0;
	// A chunk's CRC covers its type and data but not its length: 4 + 30 = 34 bytes.
	const uLong crc = crc32(0, bytes.data() + lengthPos + 4, uInt(newLength + 4));
	const uint8 crcBytes[4] = {uint8(crc >> 24), uint8(crc >> 16), uint8(crc >> 8), uint8(crc)};
	// With a valid CRC back in place, only the palette indices are left as a reason to refuse the
	// file.
	bytes.insert(bytes.begin() + long(lengthPos + 8 + newLength), crcBytes, crcBytes + 4);
	EXPECT_FALSE(detail::DecodePNGFast(bytes.data(), bytes.size()).has_value());
}
