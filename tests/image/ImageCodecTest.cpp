// The built-in codecs used directly: round trips, files made by other tools, header summaries,
// and damaged input (every cut point, huge declared sizes, corrupt bytes) under the sanitizers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "TestSupport.hpp"
#include "zlv/ImageCodecs.hpp"
#include "zlv/MemoryViewReader.hpp"
#include "zlv/MemoryWriter.hpp"

using namespace zlv;

namespace
{
	// Alpha counts too, so two fully transparent pixels with different hidden colours are not the
	// same here.
	bool SameDecoded(Color a, Color b)
	{
		return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
	}

	// A small picture with every kind of pixel: colour ramps, full and partial transparency.
	Image Fixture(int32 w = 7, int32 h = 5, bool alpha = true)
	{
		Image image(w, h);
		for (int32 y = 0; y < h; ++y)
		{
			for (int32 x = 0; x < w; ++x)
			{
				// Column 0 wins over row 1: (0, 1) has alpha 0, (3, 1) has 128 and (3, 2) has 255.
				const uint8 a = alpha ? uint8((x == 0) ? 0 : (y == 1 ? 128 : 255)) : uint8(255);
				// At the default size nothing wraps: the last pixel (6, 4) is (216, 240, 95).
				// Larger pictures may wrap in uint8, as x = 8 does (288 becomes 32), which is
				// harmless because callers compare against the same formula.
				image[y][x] = Color(uint8(x * 36), uint8(y * 60), uint8(255 - x * 20 - y * 10), a);
			}
		}
		return image;
	}

	// A smooth picture for the lossy codecs.
	Image Smooth(int32 w = 32, int32 h = 24)
	{
		Image image(w, h);
		for (int32 y = 0; y < h; ++y)
		{
			for (int32 x = 0; x < w; ++x)
			{
				// Neighbouring columns differ by about 8 in red and rows by about 10 in green,
				// with blue constant, so there are no sharp edges for a lossy codec to blur. At 32
				// wide the last column has red 31 * 255 / 32 = 247.
				image[y][x] = Color(uint8(x * 255 / w), uint8(y * 255 / h), 128, 255);
			}
		}
		return image;
	}

	// Goes through the decoder interface, so one helper serves all the codecs. Refused input shows
	// up as an empty Image, which callers check with isEmpty().
	Image DecodeBytes(const IImageDecoder& decoder, const std::string& bytes)
	{
		MemoryViewReader reader{bytes.data(), int64(bytes.size())};
		return decoder.decode(reader, U"");
	}

	// Takes an encoder's result directly, without a detour through ToString.
	Image DecodeBytes(const IImageDecoder& decoder, const ByteArray& bytes)
	{
		MemoryViewReader reader{bytes.data(), int64(bytes.size())};
		return decoder.decode(reader, U"");
	}

	// The Optional is empty when the header cannot be summarised, so use -> on the result only for
	// input that must be accepted.
	Optional<ImageInfo> InfoOf(const IImageDecoder& decoder, const std::string& bytes)
	{
		MemoryViewReader reader{bytes.data(), int64(bytes.size())};
		return decoder.getImageInfo(reader, U"");
	}

	// Built from iterators, not from a C string, so zero bytes inside the data are kept.
	std::string ToString(const ByteArray& bytes)
	{
		return std::string(bytes.begin(), bytes.end());
	}

	// One linear index walks both pictures, so b must hold at least as many pixels as a. The
	// dimensions are not compared; assert them separately where they matter.
	int32 MaxDifference(const Image& a, const Image& b, bool withAlpha)
	{
		int32 worst = 0;
		for (size_t i = 0; i < a.num_pixels(); ++i)
		{
			const Color p = a.data()[i], q = b.data()[i];
			worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
			                  withAlpha ? std::abs(p.a - q.a) : 0});
		}
		return worst;
	}

	// Alpha everywhere, colour only where a pixel is not fully transparent (encoders may clear hidden colour).
	int32 MaxVisibleDifference(const Image& a, const Image& b)
	{
		if (a.size() != b.size())
		{
			// One more than the largest possible 8-bit channel difference, so a size mismatch
			// fails any tolerance.
			return 256;
		}
		int32 worst = 0;
		for (size_t i = 0; i < a.num_pixels(); ++i)
		{
			const Color p = a.data()[i], q = b.data()[i];
			worst = std::max(worst, std::abs(p.a - q.a));
			// The second picture decides what is visible, so pass the reference as b. A pixel that
			// is transparent in b but not in a is still caught by the alpha comparison above.
			if (q.a != 0)
			{
				worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
			}
		}
		return worst;
	}

	// One parameter of the round-trip suite. The codecs are held by shared_ptr so that the struct
	// can be copied, which gtest needs when it stores the parameters.
	struct CodecPair
	{
		// Also the suffix of the generated test name, so it must be unique and use only letters,
		// digits and underscores. EncodeThenDecode compares it with "GIF", so renaming that entry
		// would send GIF through the wrong checks.
		const char* name;
		std::shared_ptr<IImageDecoder> decoder;
		std::shared_ptr<IImageEncoder> encoder;
		// When false, source alpha is ignored and each decoded pixel must have alpha 255; when
		// true, alpha has to match within the tolerance as well.
		bool keepsAlpha;
		int32 tolerance; // per channel; 0 for lossless
		bool smooth;     // lossy codecs are measured on a smooth picture
	};

	std::vector<CodecPair> AllCodecs()
	{
		// GIF's keepsAlpha and tolerance are not read, because the round trip handles GIF in a
		// branch of its own. WebP is marked as not keeping alpha since its picture here is opaque;
		// its alpha is checked in WebPLosslessAlphaAndQualityClamp. TIFF and SVG have decoder-only
		// tests further down.
		return {
		    {"BMP", std::make_shared<BMPDecoder>(), std::make_shared<BMPEncoder>(), false, 0, false},
		    {"PNG", std::make_shared<PNGDecoder>(), std::make_shared<PNGEncoder>(), true, 0, false},
		    {"JPEG", std::make_shared<JPEGDecoder>(), std::make_shared<JPEGEncoder>(), false, 12, true},
		    {"WebP", std::make_shared<WebPDecoder>(), std::make_shared<WebPEncoder>(), false, 12, true},
		    {"TGA", std::make_shared<TGADecoder>(), std::make_shared<TGAEncoder>(), true, 0, false},
		    {"GIF", std::make_shared<GIFDecoder>(), std::make_shared<GIFEncoder>(), false, 0, false},
		    {"PPM", std::make_shared<PPMDecoder>(), std::make_shared<PPMEncoder>(), false, 0, false},
		};
	}

	bool HaveTool(const char* tool)
	{
		// command -v is a shell builtin, hence the run through sh; it exits with 0 only when the
		// name resolves. The name becomes part of the command text, so pass a plain program name.
		const auto result = test::RunProcess({"/bin/sh", "-c", std::string("command -v ") + tool});
		return result.exitCode == 0;
	}

	// Runs a tool in a temporary folder and returns the bytes of the file it made.
	std::string MakeWithTool(const test::TempDir& dir, const std::vector<std::string>& argv, const std::string& output)
	{
		const auto result = test::RunProcess(argv);
		// EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
		// that returns a value. After a tool failure the test therefore carries on with whatever
		// the read below yields. The output is a bare name joined to dir, while argv must already
		// contain the full path of that same file.
		EXPECT_EQ(result.exitCode, 0) << argv[0] << ": " << result.err;
		return test::ReadFileBytes(dir.file(output));
	}
}

// Adds nothing to the gtest base; it exists to give the TEST_P bodies GetParam() and a suite name.
class ImageCodecRoundTrip : public ::testing::TestWithParam<CodecPair>
{
};

TEST_P(ImageCodecRoundTrip, EncodeThenDecode)
{
	const CodecPair& codec = GetParam();
	const Image source = codec.smooth ? Smooth() : Fixture();
	const ByteArray bytes = codec.encoder->encode(source);
	ASSERT_FALSE(bytes.empty());

	// The writer route writes the same bytes as the memory route.
	MemoryWriter writer;
	ASSERT_TRUE(codec.encoder->encode(source, writer));
	// Equality between two separate encodes also requires the encoders to be deterministic:
	// writing something like the current time into the file would break this.
	EXPECT_EQ(ToString(writer.retrieve()), ToString(bytes));

	const Image decoded = DecodeBytes(*codec.decoder, bytes);
	// Fatal, because the loops below use one index for both pictures.
	ASSERT_EQ(decoded.size(), source.size());
	if (std::string(codec.name) == "GIF")
	{
		// The quantiser works at reduced precision: opaque pixels come back close; alpha 0 comes back as
		// (0, 0, 0, 0), alpha 128 opaque.
		for (size_t i = 0; i < source.num_pixels(); ++i)
		{
			const Color s = source.data()[i], d = decoded.data()[i];
			if (s.a == 0)
			{
				// The two-argument Color is gray level and alpha, so this expects four zeros: the
				// hidden colour is gone as well.
				EXPECT_TRUE(SameDecoded(d, Color(0, 0))) << i;
			}
			else
			{
				EXPECT_EQ(d.a, 255) << i;
				// A source channel of 216 may come back as anything from 208 to 224.
				EXPECT_LE(std::max({std::abs(d.r - s.r), std::abs(d.g - s.g), std::abs(d.b - s.b)}), 8) << i;
			}
		}
		// The checks below would reject GIF's mix of alpha 0 and 255. Its header summary is
		// covered in GIFFromToolsAndPlacement instead.
		return;
	}
	// Leaving alpha out matters for codecs that drop it: BMP turns the alpha 0 at (0, 0) into 255,
	// which would otherwise count as a difference of 255.
	EXPECT_LE(MaxDifference(decoded, source, codec.keepsAlpha), codec.tolerance);
	if (!codec.keepsAlpha)
	{
		for (const Color& c : decoded)
		{
			ASSERT_EQ(c.a, 255);
		}
	}

	// A new reader, so that the summary starts at the first byte and does not depend on how far
	// decoding got.
	MemoryViewReader reader{bytes.data(), int64(bytes.size())};
	const auto info = codec.decoder->getImageInfo(reader, U"");
	ASSERT_TRUE(info.has_value());
	EXPECT_EQ(info->size, source.size());
	EXPECT_EQ(info->imageFormat, codec.decoder->imageFormat());
}

// No particular picture is expected from damaged input. The test fails through a crash, a
// sanitizer report or an absurd size, so most results are simply discarded.
TEST_P(ImageCodecRoundTrip, DamagedInputNeverCrashes)
{
	const CodecPair& codec = GetParam();
	// Nine pixels make 27 bytes in a 24-bit row, so BMP's row padding is part of what gets cut and
	// corrupted.
	const std::string bytes = ToString(codec.encoder->encode(Fixture(9, 6)));
	ASSERT_FALSE(bytes.empty());

	// Every cut point, then single corrupted bytes across the whole file.
	for (size_t cut = 0; cut < bytes.size(); cut += std::max<size_t>(1, bytes.size() / 97))
	{
		// The step is size / 97 but at least 1: files under 194 bytes are cut at each length,
		// while a 970-byte file is cut at 0, 10, 20 and so on up to 960. Cut 0 gives the decoder
		// no bytes at all.
		const Image image = DecodeBytes(*codec.decoder, bytes.substr(0, cut));
		EXPECT_LE(image.num_pixels(), 16384u * 16384u);
		(void)InfoOf(*codec.decoder, bytes.substr(0, cut));
	}
	// A fixed seed gives the same damage on each run, so a failing round can be reproduced.
	uint32 seed = 12345;
	for (int32 round = 0; round < 200; ++round)
	{
		// Each round starts from the intact file, so damage does not pile up and later rounds
		// still get past the header at times.
		std::string damaged = bytes;
		for (int32 k = 0; k < 3; ++k)
		{
			// A linear congruential step; uint32 overflow is the intended modulo 2^32. The low
			// bits of such a generator repeat quickly, so the position and the new value come from
			// higher ones. The first step gives 3554416254: in a 100-byte file, byte 13884438 %
			// 100 = 38 becomes 211.
			seed = seed * 1103515245u + 12345u;
			damaged[(seed >> 8) % damaged.size()] = char(seed >> 24);
		}
		(void)DecodeBytes(*codec.decoder, damaged);
		(void)InfoOf(*codec.decoder, damaged);
	}
}

// The lambda names each instance after its codec, as in
// AllEncodable/ImageCodecRoundTrip.EncodeThenDecode/PNG, instead of by index.
INSTANTIATE_TEST_SUITE_P(AllEncodable, ImageCodecRoundTrip, ::testing::ValuesIn(AllCodecs()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageCodec, HeaderTests)
{
	struct Case
	{
		std::shared_ptr<IImageDecoder> decoder;
		// An empty yes means that there is no positive example, and the EXPECT_TRUE below is
		// skipped.
		std::string yes, no;
	};
	// Strings containing a zero byte need the explicit length, or construction would stop there:
	// the JFIF example would shrink to 4 bytes. "Exif" is a separate literal because E is a hex
	// digit and would be taken into the \x10 escape. The negatives are near misses, such as one
	// changed signature byte or a leading space before <svg.
	const Case cases[] = {
	    {std::make_shared<BMPDecoder>(), "BM", "MB"},
	    {std::make_shared<PNGDecoder>(), "\x89PNG\r\n\x1a\n", "\x89PNG\r\n\x1a\r"},
	    {std::make_shared<JPEGDecoder>(), std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10),
	     std::string("\xFF\xD8\xFF\xDB\x00\x10JFIF", 10)},
	    {std::make_shared<JPEGDecoder>(),
	     std::string("\xFF\xD8\xFF\xE1\x00\x10"
	                 "Exif",
	                 10),
	     std::string("\xFF\xD8\xFF\xE1\x00\x10JFIF", 10)},
	    {std::make_shared<WebPDecoder>(), "RIFF\x01\x02\x03\x04WEBP", "RIFF\x01\x02\x03\x04WAVE"},
	    {std::make_shared<TIFFDecoder>(), std::string("II*\0", 4), std::string("II\0*", 4)},
	    {std::make_shared<TIFFDecoder>(), std::string("MM\0*", 4), "MM*x"},
	    {std::make_shared<SVGDecoder>(), "<svg xmlns=", " <svg xmlns="},
	    {std::make_shared<SVGDecoder>(), "<?xml version", "\xEF\xBB\xBF<svg xmlns"},
	    {std::make_shared<GIFDecoder>(), "GIF89a", "GIF90a"},
	    {std::make_shared<TGADecoder>(), "", ""},
	    {std::make_shared<PPMDecoder>(), "", ""},
	};
	for (const Case& c : cases)
	{
		// isHeader gets a full 16-byte buffer whatever the length of the example; shorter ones are
		// padded with zeros and longer ones would be cut.
		uint8 yes[16] = {}, no[16] = {};
		std::memcpy(yes, c.yes.data(), std::min<size_t>(16, c.yes.size()));
		std::memcpy(no, c.no.data(), std::min<size_t>(16, c.no.size()));
		if (!c.yes.empty())
		{
			EXPECT_TRUE(c.decoder->isHeader(yes)) << c.yes;
		}
		EXPECT_FALSE(c.decoder->isHeader(no)) << c.no;
	}
}

TEST(ImageCodec, BMPLayoutAndVariants)
{
	// 1 x 1: the header, then blue, green, red and one padding byte.
	const std::string one = ToString(BMPEncoder{}.encode(Image(1, 1, Color(1, 2, 3, 4))));
	// 54 header bytes plus a row of 3 bytes padded to 4. The alpha value 4 is not stored; the last
	// byte checked below is padding.
	ASSERT_EQ(one.size(), 58u);
	EXPECT_EQ(one.substr(54), std::string("\x03\x02\x01\x00", 4));

	// Width 3: rows of 12 bytes ending in three zero bytes.
	const std::string three = ToString(BMPEncoder{}.encode(Image(3, 2, Color(9, 9, 9, 9))));
	// 3 pixels take 9 bytes, padded to 12, times 2 rows. The padding of the first stored row
	// starts at 54 + 9.
	ASSERT_EQ(three.size(), 54u + 24u);
	EXPECT_EQ(three.substr(54 + 9, 3), std::string(3, '\0'));

	// Top-down (negative height), 32-bit and 8-bit with a short colour table and a data offset.
	const auto header = [](int32 w, int32 h, uint16 bits, uint32 offset, uint32 colorsUsed)
	{
		// Everything not set below stays zero, including the compression field at 30, which means
		// uncompressed. The fields set are the signature, the data offset at 10, the info header
		// size at 14, width, height, planes, bit depth and the number of palette entries at 46.
		std::string s(54, '\0');
		s[0] = 'B';
		s[1] = 'M';
		const auto put32 = [&](size_t at, uint32 v)
		{
			for (int32 i = 0; i < 4; ++i)
			{
				// Little-endian, low byte first. A height of -2 passes through uint32 as
				// 0xFFFFFFFE and is stored as FE FF FF FF, which reads back as -2.
				s[at + i] = char(v >> (8 * i));
			}
		};
		put32(10, offset);
		put32(14, 40);
		put32(18, uint32(w));
		put32(22, uint32(h));
		s[26] = 1;
		// One byte is enough for depths up to 32; the high byte at 29 stays zero.
		s[28] = char(bits);
		put32(46, colorsUsed);
		return s;
	};

	// Each row is one blue, green, red pixel and a padding byte. The negative height makes the
	// first stored row row 0, so 01 02 03 must appear at the top.
	std::string topDown = header(1, -2, 24, 54, 0) + std::string("\x01\x02\x03\x00\x04\x05\x06\x00", 8);
	Image image = DecodeBytes(BMPDecoder{}, topDown);
	ASSERT_EQ(image.size(), (Point{1, 2}));
	EXPECT_TRUE(SameDecoded(image[0][0], Color(3, 2, 1, 255)));
	EXPECT_TRUE(SameDecoded(image[1][0], Color(6, 5, 4, 255)));

	// The fourth byte of a 32-bit pixel is not taken as alpha: it is 0 here, yet the pixel must
	// come back opaque.
	std::string bits32 = header(1, 1, 32, 54, 0) + std::string("\x01\x02\x03\x00", 4);
	EXPECT_TRUE(SameDecoded(DecodeBytes(BMPDecoder{}, bits32)[0][0], Color(3, 2, 1, 255)));

	// Two palette entries, then four bytes of padding the offset skips, then the indices 1, 0, 5.
	std::string paletted = header(3, 1, 8, 54 + 8 + 4, 2) + std::string("\x10\x20\x30\x00\x40\x50\x60\x00", 8) +
	                       std::string("\xEE\xEE\xEE\xEE", 4) + std::string("\x01\x00\x05\x00", 4);
	image = DecodeBytes(BMPDecoder{}, paletted);
	ASSERT_EQ(image.size(), (Point{3, 1}));
	// Index 1 selects the second entry, stored as blue 0x40, green 0x50, red 0x60. If the data
	// offset were ignored, the 0xEE filler would be read as indices.
	EXPECT_TRUE(SameDecoded(image[0][0], Color(0x60, 0x50, 0x40, 255)));
	EXPECT_TRUE(SameDecoded(image[0][1], Color(0x30, 0x20, 0x10, 255)));
	// Index 5 lies beyond the two palette entries and must become opaque black instead of reading
	// past the table.
	EXPECT_TRUE(SameDecoded(image[0][2], Color(0, 0, 0, 255)));

	// Two 4-bit pixels fit in one byte, padded to 4, so two rows take 8 bytes. This depth is
	// expected to give a picture of the declared size with transparent pixels, not an empty one.
	std::string bits4 = header(2, 2, 4, 54, 0) + std::string(8, '\x11');
	image = DecodeBytes(BMPDecoder{}, bits4);
	ASSERT_EQ(image.size(), (Point{2, 2}));
	EXPECT_TRUE(SameDecoded(image[1][1], Color(0, 0)));

	// 16385 is one past the accepted 16384. 60000 x 60000 is 3,600,000,000 pixels, more than an
	// int32 can hold, so a size computed in 32 bits would go wrong.
	EXPECT_TRUE(DecodeBytes(BMPDecoder{}, header(16385, 1, 24, 54, 0)).isEmpty());
	EXPECT_TRUE(DecodeBytes(BMPDecoder{}, header(60000, 60000, 24, 54, 0)).isEmpty());
	EXPECT_EQ(InfoOf(BMPDecoder{}, bits32)->pixelFormat, ImagePixelFormat::R8G8B8X8);
	EXPECT_EQ(InfoOf(BMPDecoder{}, topDown)->pixelFormat, ImagePixelFormat::R8G8B8);
	// The summary gives the height as a positive 2, although the header stores -2 to mark the row
	// order.
	EXPECT_EQ(InfoOf(BMPDecoder{}, topDown)->size, (Point{1, 2}));
	// 20 bytes cannot hold the 54-byte header.
	EXPECT_FALSE(InfoOf(BMPDecoder{}, std::string(20, 'B')).has_value());
}

TEST(ImageCodec, TGALayoutAndVariants)
{
	// 18 header bytes plus 4 pixels of 4 bytes.
	EXPECT_EQ(TGAEncoder{}.encode(Image(2, 2)).size(), 34u);

	// Width and height are little-endian 16-bit values. Type 2 is uncompressed true colour and
	// type 10 its run-length form; descriptor bit 0x20 means the top row is stored first. The ID
	// field follows the header and has to be skipped before the pixels.
	const auto header = [](uint8 type, uint16 w, uint16 h, uint8 bits, uint8 descriptor, uint8 idLength)
	{
		std::string s(18, '\0');
		s[0] = char(idLength);
		s[2] = char(type);
		s[12] = char(w);
		s[13] = char(w >> 8);
		s[14] = char(h);
		s[15] = char(h >> 8);
		s[16] = char(bits);
		s[17] = char(descriptor);
		return s + std::string(idLength, 'I');
	};

	// 24-bit bottom-up: the last stored row is the top row.
	Image image = DecodeBytes(TGADecoder{}, header(2, 1, 2, 24, 0, 5) + std::string("\x01\x02\x03\x04\x05\x06", 6));
	ASSERT_EQ(image.size(), (Point{1, 2}));
	EXPECT_TRUE(SameDecoded(image[0][0], Color(6, 5, 4, 255)));
	EXPECT_TRUE(SameDecoded(image[1][0], Color(3, 2, 1, 255)));

	// Run-length data is expanded: a run of 3, then one raw pixel.
	image = DecodeBytes(TGADecoder{},
	                    header(10, 4, 1, 32, 0x20, 0) + std::string("\x82\x01\x02\x03\x04\x00\x05\x06\x07\x08", 10));
	ASSERT_EQ(image.size(), (Point{4, 1}));
	// In 0x82 the high bit marks a run and the low seven bits hold the length minus one, so 2
	// means 3 pixels. The later 0x00 starts a raw packet of one pixel.
	EXPECT_TRUE(SameDecoded(image[0][0], Color(3, 2, 1, 4)));
	EXPECT_TRUE(SameDecoded(image[0][2], Color(3, 2, 1, 4)));
	EXPECT_TRUE(SameDecoded(image[0][3], Color(7, 6, 5, 8)));

	// A run longer than the image stops at its end.
	image = DecodeBytes(TGADecoder{}, header(10, 2, 1, 24, 0x20, 0) + std::string("\xFF\x01\x02\x03", 4));
	// 0xFF announces 128 pixels for a picture of 2. Both must be filled and the remaining 126
	// dropped, not written past the buffer.
	EXPECT_TRUE(SameDecoded(image[0][1], Color(3, 2, 1, 255)));

	// The data has exactly the length these depths need (8 and 4 bytes), so the refusal is about
	// the depth and not about short input.
	EXPECT_TRUE(DecodeBytes(TGADecoder{}, header(2, 2, 2, 16, 0, 0) + std::string(8, 'x')).isEmpty());
	EXPECT_TRUE(DecodeBytes(TGADecoder{}, header(2, 2, 2, 8, 0, 0) + std::string(4, 'x')).isEmpty());
	EXPECT_TRUE(DecodeBytes(TGADecoder{}, header(2, 60000, 60000, 32, 0, 0)).isEmpty());
	EXPECT_EQ(InfoOf(TGADecoder{}, header(2, 3, 4, 24, 0, 0))->pixelFormat, ImagePixelFormat::R8G8B8X8);
	// Unknown is only what the summary says about run-length files; they still decode, as shown
	// above.
	EXPECT_EQ(InfoOf(TGADecoder{}, header(10, 3, 4, 24, 0, 0))->pixelFormat, ImagePixelFormat::Unknown);
	EXPECT_FALSE(InfoOf(TGADecoder{}, std::string(10, '\0')).has_value());
}

TEST(ImageCodec, PPMForms)
{
	struct Case
	{
		std::string bytes;
		Point size;
		Array<Color> pixels; // empty when the result must be empty
	};
	// Bitmap forms use 1 for black and 0 for white, the reverse of the gray forms.
	const Color black(0, 0, 0, 255), white(255, 255, 255, 255);
	// Samples are scaled to 255: with a maximum of 15, 7 becomes 7 * 255 / 15 = 119. In the P4
	// example 0x80 is one black and seven white pixels, then 0x40 supplies white and black, and
	// its last six bits are padding. With XYZ before the pixel bytes, the last three bytes of the
	// file are expected as the pixel. A maximum of 65535, an unknown P9 and a width of 99999 are
	// refused.
	const Case cases[] = {
	    {std::string("P6\n2 1\n255\n\x01\x02\x03\x04\x05\x06", 17), {2, 1}, {Color(1, 2, 3, 255), Color(4, 5, 6, 255)}},
	    {std::string("P6\n1 1\n15\n\x0F\x07\x00", 13), {1, 1}, {Color(255, 119, 0, 255)}},
	    {std::string("P6\n1 1\n255\nXYZ\x01\x02\x03", 17), {1, 1}, {Color(1, 2, 3, 255)}},
	    {std::string("P5\n1 1\n65535\n\x01\x02", 15), {0, 0}, {}},
	    {"P1\n3 1\n1 0 1\n", {3, 1}, {black, white, black}},
	    {std::string("P4\n10 1\n\x80\x40", 10),
	     {10, 1},
	     {black, white, white, white, white, white, white, white, white, black}},
	    {std::string("P6\r\n# made by hand\n1 1\n255\n") + "\x09\x08\x07", {1, 1}, {Color(9, 8, 7, 255)}},
	    {"P2\n2 1\n255\n10 20\n", {2, 1}, {Color(10, 10, 10, 255), Color(20, 20, 20, 255)}},
	    {"P3\n1 1\n255\n1 2 3\n", {1, 1}, {Color(1, 2, 3, 255)}},
	    // More values than pixels: the extra ones are dropped.
	    {"P3\n1 1\n255\n1 2 3 4 5 6 7 8 9\n1 1 1\n", {1, 1}, {Color(1, 2, 3, 255)}},
	    {"P2\n1 1\n255\n7 7 7\n7\n7\n", {1, 1}, {Color(7, 7, 7, 255)}},
	    {"P9\n1 1\n255\n1 2 3\n", {0, 0}, {}},
	    {"P6\n99999 1\n255\n", {0, 0}, {}},
	};
	for (const Case& c : cases)
	{
		const Image image = DecodeBytes(PPMDecoder{}, c.bytes);
		// Fatal, because the loop indexes the decoded pixels by the expected count. For refused
		// input the expected size is (0, 0) and the loop does not run.
		ASSERT_EQ(image.size(), c.size) << c.bytes;
		for (size_t i = 0; i < c.pixels.size(); ++i)
		{
			EXPECT_TRUE(SameDecoded(image.data()[i], c.pixels[i])) << c.bytes << " pixel " << i;
		}
	}

	Image two(2, 1);
	two[0][0] = Color(255, 0, 0, 255);
	two[0][1] = Color(0, 0, 255, 255);
	// The default form is plain text P3.
	EXPECT_EQ(ToString(PPMEncoder{}.encode(two)), "P3\n2 1\n255\n255 0 0 0 0 255\n");
	MemoryWriter writer;
	// The forms are numbered 0 to 5, so 6 is the first invalid one; it is reported by returning
	// false.
	EXPECT_FALSE(PPMEncoder::Write(two, writer, PPMType(6)));

	// Every form written decodes back (the bitmaps to black and white).
	for (int32 form = 0; form < 6; ++form)
	{
		MemoryWriter out;
		ASSERT_TRUE(PPMEncoder::Write(two, out, PPMType(form)));
		const Image back = DecodeBytes(PPMDecoder{}, out.retrieve());
		// Only the size is compared, since the gray and bitmap forms cannot carry red and blue.
		ASSERT_EQ(back.size(), two.size()) << form;
	}
	// The summary needs the header alone: no pixel data follows it here.
	EXPECT_EQ(InfoOf(PPMDecoder{}, "P6\n640 480\n255\n")->size, (Point{640, 480}));
}

TEST(ImageCodec, PNGVariantsFromTheEncoderAndTools)
{
	// Exact round trip of every value, alpha included.
	Image all(256, 1);
	for (int32 i = 0; i < 256; ++i)
	{
		// XOR with a constant maps 0..255 onto itself, so each alpha value occurs exactly once. At
		// i = 90 alpha is 0 while the colour is (90, 165, 14), so the exact comparison below also
		// proves that hidden colour survives.
		all[0][i] = Color(uint8(i), uint8(255 - i), uint8(i * 3), uint8(i ^ 0x5A));
	}
	EXPECT_EQ(MaxDifference(DecodeBytes(PNGDecoder{}, PNGEncoder{}.encode(all)), all, true), 0);

	// The round trip above has already run at this point; skipping affects only the files that
	// need the tool.
	if (!HaveTool("convert"))
	{
		GTEST_SKIP() << "ImageMagick convert is not installed";
	}
	test::TempDir dir;
	const std::string src = dir.file("src.png");
	test::WriteFileBytes(src, ToString(PNGEncoder{}.encode(Fixture())));

	struct Case
	{
		const char* name;
		std::vector<std::string> options;
		ImagePixelFormat pixelFormat;
	};
	// The expected format is what the summary reports, not the depth in the file: 1-bit gray
	// counts as Gray8, 16-bit RGB as R8G8B8 and a palette as R8G8B8A8, while 16-bit gray with
	// alpha keeps its depth.
	const Case cases[] = {
	    {"gray1.png", {"-colorspace", "Gray", "-depth", "1", "-type", "Bilevel"}, ImagePixelFormat::Gray8},
	    {"rgb16.png", {"-alpha", "off", "-depth", "16", "-define", "png:color-type=2"}, ImagePixelFormat::R8G8B8},
	    {"PNG8:palette.png", {}, ImagePixelFormat::R8G8B8A8},
	    {"grayalpha16.png",
	     {"-colorspace", "Gray", "-depth", "16", "-define", "png:color-type=4"},
	     ImagePixelFormat::Gray16A16},
	    {"interlaced.png", {"-interlace", "PNG"}, ImagePixelFormat::R8G8B8A8},
	};
	for (const Case& c : cases)
	{
		std::vector<std::string> argv{"convert", src};
		argv.insert(argv.end(), c.options.begin(), c.options.end());
		// Strips a format prefix: PNG8:palette.png becomes palette.png. Without a colon find
		// returns npos, and npos + 1 wraps to 0, which keeps the whole name.
		const std::string file = std::string(c.name).substr(std::string(c.name).find(':') + 1);
		// The prefix has to stand before the full path, so it cannot simply stay attached to the
		// file name.
		argv.push_back((file == c.name) ? dir.file(c.name) : "PNG8:" + dir.file(file));
		const std::string bytes = MakeWithTool(dir, argv, file);
		ASSERT_FALSE(bytes.empty()) << c.name;
		const Image image = DecodeBytes(PNGDecoder{}, bytes);
		ASSERT_EQ(image.size(), Fixture().size()) << c.name;
		EXPECT_EQ(InfoOf(PNGDecoder{}, bytes)->pixelFormat, c.pixelFormat) << c.name;
		if (std::string(c.name) == "gray1.png")
		{
			for (const Color& p : image)
			{
				EXPECT_TRUE((p.r == 0 || p.r == 255) && p.r == p.g && p.g == p.b && p.a == 255);
			}
		}
		if (std::string(c.name) == "rgb16.png")
		{
			// Widening to 16 bits multiplies by 257 (36 becomes 9252), so reducing to 8 bits must
			// restore the exact value.
			EXPECT_EQ(MaxDifference(image, Fixture(7, 5, false), false), 0);
			// This pixel had alpha 128 in the source; with the alpha channel switched off it must
			// be opaque.
			EXPECT_EQ(image[1][1].a, 255);
		}
		if (std::string(c.name) == "PNG8:palette.png" || std::string(c.name) == "interlaced.png")
		{
			// Column 0 is fully transparent in the fixture and (3, 2) opaque. Only alpha is
			// checked, as the tool may choose its own palette colours.
			EXPECT_EQ(image[0][0].a, 0) << c.name;
			EXPECT_EQ(image[2][3].a, 255) << c.name;
		}
	}
}

TEST(ImageCodec, PNGGray16)
{
	if (!HaveTool("convert"))
	{
		GTEST_SKIP() << "ImageMagick convert is not installed";
	}
	test::TempDir dir;
	// A 2 x 1 16-bit gray file with the sample 0x1234 (4660), written as a plain graymap first.
	test::WriteFileBytes(dir.file("g.pgm"), "P2\n2 1\n65535\n4660 65535\n");
	// Colour type 0 forces plain gray, and the gamma and colour-space chunks are left out so that
	// the samples stand without any such description.
	const std::string gray16 =
	    MakeWithTool(dir,
	                 {"convert", dir.file("g.pgm"), "-depth", "16", "-define", "png:color-type=0", "-define",
	                  "png:exclude-chunk=gAMA,cHRM,sRGB", dir.file("g16.png")},
	                 "g16.png");
	MemoryViewReader reader{gray16.data(), int64(gray16.size())};
	const Grid<uint16> grid = PNGDecoder{}.decodeGray16(reader, U"");
	ASSERT_EQ(grid.width(), 2u);
	// The two bytes differ, so a wrong byte order would show up as 0x3412. PNG stores samples high
	// byte first.
	EXPECT_EQ(grid[0][0], 0x1234);
	EXPECT_EQ(grid[0][1], 0xFFFF);

	// A tRNS chunk makes libpng deliver gray and alpha: the grid still holds one sample per pixel.
	const std::string withTRNS = MakeWithTool(dir,
	                                          {"convert", dir.file("g.pgm"), "-depth", "16", "-transparent", "white",
	                                           "-define", "png:color-type=0", dir.file("t16.png")},
	                                          "t16.png");
	MemoryViewReader reader2{withTRNS.data(), int64(withTRNS.size())};
	const Grid<uint16> grid2 = PNGDecoder{}.decodeGray16(reader2, U"");
	// An empty grid is accepted too. If there is one, its width must be 2, not the 4 that
	// interleaved gray and alpha samples would suggest.
	if (!grid2.isEmpty())
	{
		EXPECT_EQ(grid2.width(), 2u);
	}

	// In spite of the variable's name this is the encoder's ordinary colour picture with alpha,
	// which decodeGray16 must refuse.
	const std::string gray8 = ToString(PNGEncoder{}.encode(Fixture()));
	MemoryViewReader reader3{gray8.data(), int64(gray8.size())};
	EXPECT_TRUE(PNGDecoder{}.decodeGray16(reader3, U"").isEmpty());
}

TEST(ImageCodec, PNGHugeDeclaredSizeIsRefusedBeforeAllocation)
{
	std::string bytes = ToString(PNGEncoder{}.encode(Image(1, 1, Color(1, 2, 3, 4))));
	// IHDR width at offset 16: 16385, then 60000 x 60000 (CRCs are not fixed, libpng rejects those first
	// or the size check does; neither may allocate the declared size).
	for (const uint32 w : {16385u, 60000u})
	{
		std::string damaged = bytes;
		// Offset 16 is the 8-byte signature plus the chunk's length and type. PNG numbers are
		// big-endian, so 16385 is written as 00 00 40 01. Only the width is overwritten; the
		// height stays 1.
		damaged[16] = char(w >> 24);
		damaged[17] = char(w >> 16);
		damaged[18] = char(w >> 8);
		damaged[19] = char(w);
		EXPECT_TRUE(DecodeBytes(PNGDecoder{}, damaged).isEmpty());
	}
}

// The chunk CRC (and zlib's own checksum of the inflated bytes behind it) refuses a damaged byte anywhere in the
// compressed data, zlib's trailer included.
TEST(ImageCodec, PNGDamagedImageDataIsRefused)
{
	const std::string bytes = ToString(PNGEncoder{}.encode(Smooth()));
	const size_t idat = bytes.find("IDAT");
	ASSERT_NE(idat, std::string::npos);
	// The chunk length is the big-endian number just before the type. The cast to uint8 comes
	// first because a plain char may be negative and would fill the upper bits of the size_t.
	const size_t length = (size_t(uint8(bytes[idat - 4])) << 24) | (size_t(uint8(bytes[idat - 3])) << 16) |
	                      (size_t(uint8(bytes[idat - 2])) << 8) | size_t(uint8(bytes[idat - 1]));
	// Keeps the four positions below distinct and inside the chunk.
	ASSERT_GT(length, 8u);
	// Without this check, a decoder that refused the intact file as well would pass the loop
	// below.
	ASSERT_FALSE(DecodeBytes(PNGDecoder{}, bytes).isEmpty());
	const size_t data = idat + 4;
	// The positions are the first byte after zlib's two-byte header, the middle, and the first and
	// last byte of the four-byte checksum at the end.
	for (const size_t at : {data + 2, data + length / 2, data + length - 4, data + length - 1})
	{
		std::string damaged = bytes;
		// Flipping a bit always changes the byte, whereas assigning a fixed value might happen to
		// match it.
		damaged[at] = char(damaged[at] ^ 0x01);
		EXPECT_TRUE(DecodeBytes(PNGDecoder{}, damaged).isEmpty()) << "byte " << (at - data) << " of " << length;
	}
}

TEST(ImageCodec, JPEGFromToolsAndHeaderWalk)
{
	const ByteArray encoded = JPEGEncoder{}.encode(Smooth());
	MemoryWriter writer;
	ASSERT_TRUE(JPEGEncoder::Write(Smooth(), writer, 90));
	// Equal bytes pin the default quality to 90; changing either side alone breaks this.
	EXPECT_EQ(ToString(writer.retrieve()), ToString(encoded));
	// Semi-transparent input encodes; the result is opaque.
	for (const Color& c : DecodeBytes(JPEGDecoder{}, JPEGEncoder{}.encode(Fixture())))
	{
		ASSERT_EQ(c.a, 255);
	}
	// The start is a valid signature, but the next two characters, a space and n, read as a
	// segment length of 0x206E, 8302 bytes, far past the end.
	EXPECT_TRUE(DecodeBytes(JPEGDecoder{}, std::string("\xFF\xD8\xFF\xE0 not a jpeg at all", 23)).isEmpty());

	if (!HaveTool("convert"))
	{
		GTEST_SKIP() << "ImageMagick convert is not installed";
	}
	test::TempDir dir;
	test::WriteFileBytes(dir.file("src.png"), ToString(PNGEncoder{}.encode(Smooth())));
	struct Case
	{
		const char* name;
		std::vector<std::string> options;
	};
	// Gray has a single component that must be spread over three channels, progressive uses a
	// different frame marker, and the comment adds a segment that the search for the size has to
	// step over.
	const Case cases[] = {
	    {"gray.jpg", {"-colorspace", "Gray"}},
	    {"progressive.jpg", {"-interlace", "JPEG"}},
	    {"comment.jpg", {"-set", "comment", "a comment segment"}},
	};
	for (const Case& c : cases)
	{
		std::vector<std::string> argv{"convert", dir.file("src.png")};
		argv.insert(argv.end(), c.options.begin(), c.options.end());
		argv.push_back(dir.file(c.name));
		const std::string bytes = MakeWithTool(dir, argv, c.name);
		const Image image = DecodeBytes(JPEGDecoder{}, bytes);
		ASSERT_EQ(image.size(), Smooth().size()) << c.name;
		EXPECT_EQ(InfoOf(JPEGDecoder{}, bytes)->size, Smooth().size()) << c.name;
		for (const Color& p : image)
		{
			ASSERT_EQ(p.a, 255);
			if (std::string(c.name) == "gray.jpg")
			{
				ASSERT_TRUE(p.r == p.g && p.g == p.b);
			}
		}
	}
}

TEST(ImageCodec, WebPLosslessAlphaAndQualityClamp)
{
	MemoryWriter writer;
	ASSERT_TRUE(WebPEncoder::Write(Fixture(), writer, true, 100.0));
	const Image lossless = DecodeBytes(WebPDecoder{}, writer.retrieve());
	// The reference goes second, because its alpha decides which colours are compared.
	EXPECT_EQ(MaxVisibleDifference(lossless, Fixture()), 0);

	// Quality is clamped to 0..100: 150 must give the same bytes as 100, and -5 the same as 0.
	MemoryWriter q150, q100, qNeg, q0;
	ASSERT_TRUE(WebPEncoder::Write(Smooth(), q150, false, 150.0));
	ASSERT_TRUE(WebPEncoder::Write(Smooth(), q100, false, 100.0));
	ASSERT_TRUE(WebPEncoder::Write(Smooth(), qNeg, false, -5.0));
	ASSERT_TRUE(WebPEncoder::Write(Smooth(), q0, false, 0.0));
	EXPECT_EQ(ToString(q150.retrieve()), ToString(q100.retrieve()));
	EXPECT_EQ(ToString(qNeg.retrieve()), ToString(q0.retrieve()));

	EXPECT_FALSE(InfoOf(WebPDecoder{}, std::string(20, 'R')).has_value());
	// A header that is not a bitstream is a failure, not a blank picture.
	EXPECT_TRUE(
	    DecodeBytes(WebPDecoder{}, std::string("RIFF\x20\0\0\0WEBPVP8 \x10\0\0\0garbagegarbage", 32)).isEmpty());

	if (!HaveTool("cwebp"))
	{
		GTEST_SKIP() << "cwebp is not installed";
	}
	test::TempDir dir;
	test::WriteFileBytes(dir.file("src.png"), ToString(PNGEncoder{}.encode(Fixture())));
	// -exact asks the tool to keep the colour under transparent pixels, but the comparison below
	// does not depend on it.
	const std::string bytes = MakeWithTool(
	    dir, {"cwebp", "-quiet", "-lossless", "-exact", dir.file("src.png"), "-o", dir.file("a.webp")}, "a.webp");
	EXPECT_EQ(MaxVisibleDifference(DecodeBytes(WebPDecoder{}, bytes), Fixture()), 0);
}

TEST(ImageCodec, TIFFFromTools)
{
	// The pictures all come from outside tools: convert makes them and tiffcp rewrites one with
	// another layout, so the whole test is skipped unless both are there.
	if (!HaveTool("convert") || !HaveTool("tiffcp"))
	{
		GTEST_SKIP() << "convert or tiffcp is not installed";
	}
	test::TempDir dir;
	test::WriteFileBytes(dir.file("src.png"), ToString(PNGEncoder{}.encode(Fixture())));
	const std::string rgba = MakeWithTool(
	    dir, {"convert", dir.file("src.png"), "-depth", "8", "-compress", "None", dir.file("rgba.tif")}, "rgba.tif");
	const Image decoded = DecodeBytes(TIFFDecoder{}, rgba);
	EXPECT_EQ(MaxVisibleDifference(decoded, Fixture()), 0);
	EXPECT_EQ(InfoOf(TIFFDecoder{}, rgba)->size, Fixture().size());

	// Also the source for the planar and LZW files below, so it has to be made before them.
	// Without alpha the reference is the opaque fixture, which has the same colours.
	const std::string rgb = MakeWithTool(
	    dir, {"convert", dir.file("src.png"), "-alpha", "off", "-depth", "8", "-compress", "None", dir.file("rgb.tif")},
	    "rgb.tif");
	EXPECT_EQ(MaxDifference(DecodeBytes(TIFFDecoder{}, rgb), Fixture(7, 5, false), false), 0);

	// Separate planes store all red samples, then all green, then all blue; decoding has to weave
	// them back into pixels.
	const std::string planar =
	    MakeWithTool(dir, {"tiffcp", "-p", "separate", dir.file("rgb.tif"), dir.file("planar.tif")}, "planar.tif");
	EXPECT_EQ(MaxDifference(DecodeBytes(TIFFDecoder{}, planar), Fixture(7, 5, false), false), 0);

	const std::string lzw =
	    MakeWithTool(dir, {"tiffcp", "-c", "lzw", dir.file("rgb.tif"), dir.file("lzw.tif")}, "lzw.tif");
	EXPECT_EQ(MaxDifference(DecodeBytes(TIFFDecoder{}, lzw), Fixture(7, 5, false), false), 0);

	// Gray, 16-bit and palette files decode to their real pixels, never to a blank or garbage image.
	const std::string gray = MakeWithTool(
	    dir,
	    {"convert", dir.file("src.png"), "-alpha", "off", "-colorspace", "Gray", "-depth", "8", dir.file("gray.tif")},
	    "gray.tif");
	const Image grayImage = DecodeBytes(TIFFDecoder{}, gray);
	ASSERT_EQ(grayImage.size(), Fixture().size());
	EXPECT_EQ(grayImage[4][6].a, 255);
	// The source pixel is (216, 240, 95). Its gray is about 216 with the usual 0.299, 0.587, 0.114
	// weights, but the tool's weighting may differ, so only a bright neutral value is required.
	EXPECT_TRUE(grayImage[4][6].r == grayImage[4][6].g && grayImage[4][6].r > 100);

	const std::string deep = MakeWithTool(
	    dir, {"convert", dir.file("src.png"), "-alpha", "off", "-depth", "16", dir.file("deep.tif")}, "deep.tif");
	// Allows one step for rounding from 16 to 8 bits.
	EXPECT_LE(MaxDifference(DecodeBytes(TIFFDecoder{}, deep), Fixture(7, 5, false), false), 1);

	const std::string palette = MakeWithTool(
	    dir, {"convert", dir.file("src.png"), "-alpha", "off", "-type", "Palette", dir.file("palette.tif")},
	    "palette.tif");
	// The fixture has 35 pixels, so its colours fit in a 256-entry palette and no loss is allowed.
	EXPECT_EQ(MaxDifference(DecodeBytes(TIFFDecoder{}, palette), Fixture(7, 5, false), false), 0);
}

TEST(ImageCodec, GIFFromToolsAndPlacement)
{
	// 300 distinct opaque colours still encode, to a picture of the same size.
	Image many(300, 1);
	for (int32 i = 0; i < 300; ++i)
	{
		// Red and blue repeat after 256 steps but green does not: i = 256 gives (0, 128, 255)
		// against (0, 0, 255) for i = 0. The 300 colours exceed a 256-entry palette, so some must
		// be merged.
		many[0][i] = Color(uint8(i), uint8(i / 2), uint8(255 - i % 256), 255);
	}
	EXPECT_EQ(DecodeBytes(GIFDecoder{}, GIFEncoder{}.encode(many)).size(), many.size());

	if (!HaveTool("convert") || !HaveTool("gifsicle"))
	{
		GTEST_SKIP() << "convert or gifsicle is not installed";
	}
	test::TempDir dir;
	test::WriteFileBytes(dir.file("a.png"), ToString(PNGEncoder{}.encode(Fixture(7, 5, false))));
	test::WriteFileBytes(dir.file("b.png"), ToString(PNGEncoder{}.encode(Image(7, 5, Color(255, 0, 0, 255)))));
	const std::string anim =
	    MakeWithTool(dir, {"convert", dir.file("a.png"), dir.file("b.png"), dir.file("anim.gif")}, "anim.gif");
	// The second frame is solid red, so an exact match with the fixture shows that the first frame
	// is the one decoded.
	EXPECT_EQ(MaxDifference(DecodeBytes(GIFDecoder{}, anim), Fixture(7, 5, false), false), 0);

	// A first frame cropped away from the screen's top-left corner keeps its own size and pixels.
	const std::string cropped = MakeWithTool(
	    dir, {"gifsicle", "--crop", "2,1+4x3", dir.file("anim.gif"), "#0", "-o", dir.file("crop.gif")}, "crop.gif");
	const Image frame = DecodeBytes(GIFDecoder{}, cropped);
	ASSERT_EQ(frame.size(), (Point{4, 3}));
	// The crop starts at x = 2, y = 1, so its corner is row 1, column 2 of the fixture: (72, 60,
	// 205).
	EXPECT_TRUE(SameDecoded(frame[0][0], Fixture(7, 5, false)[1][2]));

	// A frame larger than the logical screen is read in full and nothing overflows.
	std::string big = anim;
	// The logical screen size sits at bytes 6 to 9 as two little-endian values. It becomes 2 x 2
	// while the frame's own size stays 7 x 5, so a buffer sized by the screen would be too small.
	big[6] = 2; // screen width 2
	big[8] = 2;
	big[7] = big[9] = 0;
	EXPECT_EQ(DecodeBytes(GIFDecoder{}, big).size(), (Point{7, 5}));
	EXPECT_EQ(InfoOf(GIFDecoder{}, anim)->size, (Point{7, 5}));
	// The signature alone is not followed by a screen size, so there is nothing to summarise.
	EXPECT_FALSE(InfoOf(GIFDecoder{}, "GIF89a").has_value());
}

TEST(ImageCodec, GIFTransparencyIsIndex255)
{
	// Three pixels for the three alpha classes: opaque, fully transparent, and half transparent in
	// the same colour as the first.
	Image image(3, 1, Color(10, 200, 30, 255));
	image[0][1] = Color(50, 60, 70, 0);
	image[0][2] = Color(10, 200, 30, 128);
	const Image back = DecodeBytes(GIFDecoder{}, GIFEncoder{}.encode(image));
	ASSERT_EQ(back.size(), image.size());
	EXPECT_TRUE(SameDecoded(back[0][1], Color(0, 0)));
	EXPECT_EQ(back[0][2].a, 255);
	// Compared with the first decoded pixel and not with the source, because quantising may shift
	// the colour, but must shift it equally for both.
	EXPECT_TRUE(SameDecoded(back[0][2], back[0][0]));
}

TEST(ImageCodec, SVGRendering)
{
	const std::string doc = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100.5" height="20">)"
	                        R"(<rect x="0" y="0" width="50" height="20" fill="#ff0000"/></svg>)";
	const Image image = DecodeBytes(SVGDecoder{}, doc);
	// A fractional width is rounded up, 100.5 to 101, so the last partial column is not lost.
	ASSERT_EQ(image.size(), (Point{101, 20}));
	// Both sample points lie well away from the edge at x = 50, so antialiasing cannot affect
	// them. Uncovered area stays transparent.
	EXPECT_TRUE(SameDecoded(image[10][10], Color(255, 0, 0, 255)));
	EXPECT_EQ(image[10][90].a, 0);

	// Without width and height, the size comes from the viewBox.
	const std::string viewBoxOnly = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 40">)"
	                                R"(<rect width="30" height="40" fill="#00ff00" fill-opacity="0.5"/></svg>)";
	const Image half = DecodeBytes(SVGDecoder{}, viewBoxOnly);
	ASSERT_EQ(half.size(), (Point{30, 40}));
	// Half of 255 is 127.5, so 127 and 128 are both acceptable.
	EXPECT_NEAR(half[20][15].a, 128, 1);
	// Full green at half alpha shows that the colours are not premultiplied; otherwise this would
	// be about 128.
	EXPECT_EQ(half[20][15].g, 255);

	EXPECT_TRUE(DecodeBytes(SVGDecoder{}, "this is not svg").isEmpty());
	EXPECT_TRUE(
	    DecodeBytes(SVGDecoder{}, R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="10"/>)").isEmpty());
	// The summary has to round the width up just as the decoder does.
	EXPECT_EQ(InfoOf(SVGDecoder{}, doc)->size, (Point{101, 20}));
}
