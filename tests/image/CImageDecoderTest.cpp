// The codec registries inside a running engine: selection by format, header and extension, the front
// doors Image and ImageEncoder::Save use, add and remove, and the log lines of failed decodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "CallCost.hpp"
#include "EngineTest.hpp"
#include "HostileInputs.hpp"
#include "TestSupport.hpp"
#include "core/engine/EngineCore.hpp"
#include "image/codec/IZelvoImageDecoder.hpp"
#include "image/codec/IZelvoImageEncoder.hpp"
#include "zlv/ImageCodecs.hpp"
#include "zlv/MemoryViewReader.hpp"
#include "zlv/TextCodec.hpp"

using namespace zlv;

namespace
{
	// Copies the bytes one for one, zeros included, so that tests can cut, patch and compare
	// encoded files as strings.
	std::string ToString(const ByteArray& bytes)
	{
		return std::string(bytes.begin(), bytes.end());
	}

	// Twenty opaque pixels, each a different colour, so swapped rows, columns or channels cannot
	// go unnoticed. The largest factor gives 19 * 12 = 228, which stays within a byte.
	Image Fixture()
	{
		Image image(5, 4);
		for (int32 i = 0; i < 20; ++i)
		{
			image.data()[i] = Color(uint8(i * 12), uint8(200 - i), uint8(i * 3), 255);
		}
		return image;
	}

	// Exact comparison, alpha included, which suits lossless formats only. Sizes are compared
	// first because the loop indexes both images by the pixel count of the first; an empty image
	// therefore never equals the fixture.
	bool Equal(const Image& a, const Image& b)
	{
		if (a.size() != b.size())
		{
			return false;
		}
		for (size_t i = 0; i < a.num_pixels(); ++i)
		{
			const Color p = a.data()[i], q = b.data()[i];
			if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a)
			{
				return false;
			}
		}
		return true;
	}

	// Decodes through the engine's registry with no file involved; the hint takes the place of a
	// file name. The reader only views the string's memory, so the string has to live through the
	// call.
	Image Decode(const std::string& bytes, StringView hint, ImageFormat format)
	{
		MemoryViewReader reader{bytes.data(), int64(bytes.size())};
		return ZELVO_ENGINE(ImageDecoder)->decode(reader, hint, format);
	}

	// Adds each comparison as 0 or 1, counting the lines of level Fail and ignoring the rest.
	size_t FailLines(const test::LogCapture& log)
	{
		size_t n = 0;
		for (const auto& line : log.lines())
		{
			n += (line.level == EngineLogLevel::Fail);
		}
		return n;
	}

	String Path(const test::TempDir& dir, const std::string& name)
	{
		return TextCodec::FromUTF8(dir.file(name));
	}
}

// Pins names and positions in both registries. TIFF and SVG appear among the decoders only, which
// is why saving to them is expected to fail in SaveByFormatAndExtension.
TEST(CImageDecoder, BuiltinOrder)
{
	const char32* expected[] = {U"BMP", U"PNG", U"JPEG", U"WebP", U"TGA", U"TIFF", U"SVG", U"GIF", U"PPM"};
	const auto& decoders = ZELVO_ENGINE(ImageDecoder)->enumDecoder();
	ASSERT_EQ(decoders.size(), 9u);
	for (size_t i = 0; i < 9; ++i)
	{
		EXPECT_EQ(decoders[i]->name(), StringView(expected[i]));
	}
	const char32* encoders[] = {U"BMP", U"PNG", U"JPEG", U"WebP", U"TGA", U"GIF", U"PPM"};
	const auto& list = ZELVO_ENGINE(ImageEncoder)->enumEncoder();
	ASSERT_EQ(list.size(), 7u);
	for (size_t i = 0; i < 7; ++i)
	{
		EXPECT_EQ(list[i]->name(), StringView(encoders[i]));
	}
}

// Shows which clue wins when a decoder is picked. A requested format with a decoder is final;
// otherwise the header decides, and the extension helps only where the header says nothing.
TEST(CImageDecoder, Selection)
{
	const std::string png = ToString(PNGEncoder{}.encode(Fixture()));
	const std::string tga = ToString(TGAEncoder{}.encode(Fixture()));
	// The bytes are held by reference, so the two encoded strings above have to outlive the table.
	struct Case
	{
		const char* name;
		const std::string& bytes;
		const char32* hint;
		ImageFormat format;
		bool decodes;
	};
	// The first row is decided by the PNG header against a wrong extension. TGA data is not
	// recognised by its header, so it needs a hint or an explicit format. The DDS request falls
	// back to the header, whereas PNG data requested as TGA goes to the TGA decoder and fails
	// without a second try.
	const Case cases[] = {
	    {"PNG named .jpg decodes as PNG", png, U"picture.jpg", ImageFormat::Unspecified, true},
	    {"TGA found by its upper-case extension", tga, U"dir/picture.TGA", ImageFormat::Unspecified, true},
	    {"TGA without a hint is not found", tga, U"", ImageFormat::Unspecified, false},
	    {"DDS has no decoder, so the header decides", png, U"", ImageFormat::DDS, true},
	    {"a requested format skips the header test", png, U"", ImageFormat::TGA, false},
	    {"TGA requested directly", tga, U"", ImageFormat::TGA, true},
	};
	for (const Case& c : cases)
	{
		const Image image = Decode(c.bytes, c.hint, c.format);
		// A failed decode gives an empty image, whose size differs from the fixture, so one
		// comparison serves both outcomes.
		EXPECT_EQ(Equal(image, Fixture()), c.decodes) << c.name;
	}

	// Shorter than 16 bytes: no decoder at all, even with a matching extension.
	const std::string shortTGA = tga.substr(0, 15);
	EXPECT_TRUE(Decode(shortTGA, U"a.tga", ImageFormat::Unspecified).isEmpty());
	EXPECT_EQ(Decode(png, U"", ImageFormat::Unspecified).size(), Fixture().size());

	MemoryViewReader reader{png.data(), int64(png.size())};
	// The hint is empty and no format is requested, so the reported PNG can only come from the
	// header.
	const auto info = ZELVO_ENGINE(ImageDecoder)->getImageInfo(reader, U"", ImageFormat::Unspecified);
	ASSERT_TRUE(info.has_value());
	EXPECT_EQ(info->imageFormat, ImageFormat::PNG);
}

TEST(CImageDecoder, BadFilesGiveEmptyImagesAndAtMostOneFailLine)
{
	test::TempDir dir;
	const std::string png = ToString(PNGEncoder{}.encode(Fixture()));
	struct Case
	{
		const char* file;
		std::string bytes;
		size_t failLines;
	};
	// Data no decoder recognises (shorter than a header) is said so by the registry.
	const Case cases[] = {
	    {"empty.png", "", 1},
	    {"short.png", png.substr(0, 10), 1},
	    {"magic.png", "not an image at all, just text", 1},
	    {"cut.png", png.substr(0, png.size() / 2), 1},
	    {"header.bmp", "BM" + std::string(20, '\0'), 1},
	};
	for (const Case& c : cases)
	{
		test::WriteFileBytes(dir.file(c.file), c.bytes);
		// Created anew for each file, so the count covers this file alone.
		test::LogCapture log;
		const Image image(Path(dir, c.file));
		EXPECT_TRUE(image.isEmpty()) << c.file;
		EXPECT_EQ(image.width(), 0) << c.file;
		EXPECT_EQ(FailLines(log), c.failLines) << c.file;
	}

	test::LogCapture log;
	EXPECT_TRUE(Image(Path(dir, "missing.png")).isEmpty());
	// A file that does not exist is logged just like a damaged one, with a single line.
	EXPECT_EQ(FailLines(log), 1u);

	test::LogCapture sizeLog;
	std::string wide = ToString(BMPEncoder{}.encode(Image(1, 1)));
	// Bytes 18 and 19 are the low half of the little-endian width in a BMP header: 0x01 + 0x40 *
	// 256 = 16385. The height stays 1, so the width alone causes the refusal.
	wide[18] = char(0x01);
	wide[19] = char(0x40); // 16385
	test::WriteFileBytes(dir.file("wide.bmp"), wide);
	EXPECT_TRUE(Image(Path(dir, "wide.bmp")).isEmpty());
	EXPECT_TRUE(sizeLog.contains(U"BMPDecoder::decode(): Image size 16385x1 is not supported (`" +
	                             Path(dir, "wide.bmp") + U"`)"));
}

// Garbage given to each decoder (the format forced, so that no header test stands in the way) gives the empty image
// and one Fail line that says which decoder refused it, why, and which file it was.
TEST(CImageDecoder, EveryDecoderNamesTheFileAndTheReason)
{
	test::TempDir dir;
	const std::string garbage = "not an image at all, only text that fills more than any header would need.";
	struct Case
	{
		ImageFormat format;
		const char* file;
		std::string bytes;
		const char32* reason; // a piece of the line after the decoder's name
	};
	// Each reason shows how far its decoder got. The text read as a TGA header has the letter 'a'
	// (97) at byte 16, the bit depth, hence the complaint about bits per pixel. cut.jpg passes its
	// length, 11, because the literal contains a zero byte that would otherwise end the string
	// early. deep.pgm is a valid header whose maximum value, 65535, needs two bytes per sample.
	const std::vector<Case> cases = {
	    {ImageFormat::BMP, "bad.bmp", garbage, U"BMPHeader::biSize != 40"},
	    {ImageFormat::PNG, "bad.png", garbage, U"Not a PNG file"},
	    {ImageFormat::JPEG, "bad.jpg", garbage, U"tjDecompressHeader3() failed"},
	    {ImageFormat::JPEG, "cut.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11), U"ends before a frame header"},
	    {ImageFormat::JPEG, "empty.jpg", "", U"Failed to read the source"},
	    {ImageFormat::WebP, "bad.webp", garbage, U"WebPGetFeatures() failed"},
	    {ImageFormat::TGA, "bad.tga", garbage, U"bits per pixel are not supported"},
	    {ImageFormat::TIFF, "bad.tif", garbage, U"TIFFClientOpen() failed"},
	    {ImageFormat::SVG, "bad.svg", garbage, U"loadFromData() failed"},
	    {ImageFormat::GIF, "bad.gif", garbage, U"DGifOpen() failed"},
	    {ImageFormat::PPM, "bad.ppm", garbage, U"The magic number is not one of P1 to P6"},
	    {ImageFormat::PPM, "deep.pgm", "P5\n1 1\n65535\n\x01\x02", U"more than 8 bits"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.file);
		test::WriteFileBytes(dir.file(c.file), c.bytes);
		const String path = Path(dir, c.file);
		test::LogCapture log;
		const Image image(path, c.format);
		EXPECT_TRUE(image.isEmpty());
		std::vector<String> fails;
		for (const auto& line : log.lines())
		{
			if (line.level == EngineLogLevel::Fail)
			{
				fails.push_back(line.text);
			}
		}
		// Stops this test unless there is exactly one line, since the next statement reads the
		// first element.
		ASSERT_EQ(fails.size(), 1u);
		const String& line = fails[0];
		// For PNG this gives "PNGDecoder::decode(): ", which ties the line to the decoder that was
		// forced.
		const String decoder = String{ImageEncoder::EncoderName(c.format)} + U"Decoder::decode(): ";
		EXPECT_NE(line.indexOf(decoder), String::npos) << line.toUTF8();
		EXPECT_NE(line.indexOf(StringView{c.reason}), String::npos) << line.toUTF8();
		// The path has to close the line, in backquotes and brackets, so a mention elsewhere in
		// the text is not enough.
		EXPECT_TRUE(std::u32string_view{line}.ends_with(U" (`" + path + U"`)")) << line.toUTF8();
	}
}

TEST(CImageDecoder, ImageConstructorsThroughTheRegistry)
{
	test::TempDir dir;
	const Image colour = Fixture();
	// Red is 77 while alpha is 255, so the checks below can tell that the new alpha comes from the
	// red channel and not from the file's own alpha.
	Image alpha(3, 2, Color(77, 0, 0, 255));
	ASSERT_TRUE(colour.save(Path(dir, "colour.png")));
	ASSERT_TRUE(alpha.save(Path(dir, "alpha.png")));

	EXPECT_TRUE(Equal(Image(Path(dir, "colour.png")), colour));

	const Image tinted(Color(1, 2, 3, 4), Path(dir, "alpha.png"));
	ASSERT_EQ(tinted.size(), alpha.size());
	// Pixels are addressed as [row][column]. The 77 replaces the 4 of the given colour, whose
	// other components are kept.
	EXPECT_EQ(tinted[1][2].a, 77);
	EXPECT_EQ(tinted[1][2].b, 3);

	// A smaller alpha image changes only the overlapping top-left area.
	const Image combined(Path(dir, "colour.png"), Path(dir, "alpha.png"));
	ASSERT_EQ(combined.size(), colour.size());
	// The alpha image covers columns 0..2 and rows 0..1. [1][2] is its last pixel; [1][3] lies
	// just right of it and [2][0] just below, so both keep 255.
	EXPECT_EQ(combined[1][2].a, 77);
	EXPECT_EQ(combined[1][3].a, 255);
	EXPECT_EQ(combined[2][0].a, 255);
	EXPECT_EQ(combined[1][2].r, colour[1][2].r);
	// A colour alone is not enough: without the alpha file the result is empty, not a plain filled
	// image.
	EXPECT_TRUE(Image(Color(1, 2, 3, 4), Path(dir, "missing.png")).isEmpty());
}

TEST(CImageEncoder, SaveByFormatAndExtension)
{
	test::TempDir dir;
	const Image image = Fixture();
	// The mixed-case extension has to find the JPEG encoder; the file's first three bytes prove
	// which one wrote it.
	EXPECT_TRUE(ImageEncoder::Save(image, ImageFormat::Unspecified, Path(dir, "out.Jpeg")));
	const std::string jpeg = test::ReadFileBytes(dir.file("out.Jpeg"));
	ASSERT_GE(jpeg.size(), 3u);
	EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");

	// Four ways to be refused: no extension, an extension with no encoder, a requested format with
	// no encoder even though the extension has one, and an empty image.
	EXPECT_FALSE(ImageEncoder::Save(image, ImageFormat::Unspecified, Path(dir, "out")));
	EXPECT_FALSE(ImageEncoder::Save(image, ImageFormat::Unspecified, Path(dir, "out.tiff")));
	EXPECT_FALSE(ImageEncoder::Save(image, ImageFormat::SVG, Path(dir, "out.png")));
	EXPECT_FALSE(ImageEncoder::Save(Image{}, ImageFormat::PNG, Path(dir, "empty.png")));
	// A refused save must not leave an empty file behind.
	EXPECT_FALSE(std::filesystem::exists(dir.file("out")));
	EXPECT_FALSE(std::filesystem::exists(dir.file("out.tiff")));
	EXPECT_FALSE(std::filesystem::exists(dir.file("empty.png")));

	// The plain pixmap whatever the portable-map extension.
	ASSERT_TRUE(image.save(Path(dir, "out.pgm")));
	EXPECT_EQ(test::ReadFileBytes(dir.file("out.pgm")).substr(0, 3), "P3\n");
	// The format wins over the extension.
	ASSERT_TRUE(image.save(Path(dir, "really.png"), ImageFormat::BMP));
	EXPECT_EQ(test::ReadFileBytes(dir.file("really.png")).substr(0, 2), "BM");

	// save and encode write the same bytes for every encoder.
	for (const auto& encoder : ZELVO_ENGINE(ImageEncoder)->enumEncoder())
	{
		// Uses the first extension each encoder lists, so every encoder writes to its own file
		// name.
		const std::string file = "same." + encoder->possibleExtensions().front().toUTF8();
		ASSERT_TRUE(encoder->save(image, Path(dir, file)));
		EXPECT_EQ(test::ReadFileBytes(dir.file(file)), ToString(encoder->encode(image))) << file;
	}

	EXPECT_EQ(ImageEncoder::EncoderName(ImageFormat::WebP), StringView(U"WebP"));
	EXPECT_EQ(ImageEncoder::EncoderName(ImageFormat::Unspecified), StringView(U""));
	// 12 stands for a value with no encoder name; the answer is an empty string, as for
	// Unspecified.
	EXPECT_EQ(ImageEncoder::EncoderName(ImageFormat(12)), StringView(U""));
	// This lookup wants lower case, unlike Save, which accepted "out.Jpeg" above. Callers that use
	// it directly have to lower the extension first.
	EXPECT_EQ(ZELVO_ENGINE(ImageEncoder)->getEncoderNameFromExtension(U"PNG"), String(U""));
	EXPECT_EQ(ZELVO_ENGINE(ImageEncoder)->getEncoderNameFromExtension(U"pbm"), String(U"PPM"));
	EXPECT_EQ(ZELVO_ENGINE(ImageEncoder)->getEncoderNameFromExtension(U""), String(U""));
	// The encoder is registered as "PNG", so the lower-case name matches nothing and no bytes come
	// back.
	EXPECT_TRUE(ZELVO_ENGINE(ImageEncoder)->encode(image, U"png").empty());
}

TEST(CImageDecoder, AddAndRemove)
{
	std::unique_ptr<IImageDecoder> duplicate = std::make_unique<PNGDecoder>();
	// A second decoder with the same name is turned down, and the pointer still holds it
	// afterwards: ownership passes to the registry only when add succeeds, despite the std::move.
	EXPECT_FALSE(ZELVO_ENGINE(ImageDecoder)->add(std::move(duplicate)));
	EXPECT_NE(duplicate, nullptr);
	EXPECT_EQ(ZELVO_ENGINE(ImageDecoder)->enumDecoder().size(), 9u);

	test::TempDir dir;
	// With the encoder gone, saving by the .gif extension has nothing to find and fails. Removing
	// an unknown name changes nothing, so the count stays at 6.
	ZELVO_ENGINE(ImageEncoder)->remove(U"GIF");
	EXPECT_EQ(ZELVO_ENGINE(ImageEncoder)->enumEncoder().size(), 6u);
	EXPECT_FALSE(Fixture().save(Path(dir, "a.gif")));
	ZELVO_ENGINE(ImageEncoder)->remove(U"NoSuchEncoder");
	EXPECT_EQ(ZELVO_ENGINE(ImageEncoder)->enumEncoder().size(), 6u);
	// Puts GIF back, which also restores the engine's registry after the removal; the same save
	// that failed above now succeeds.
	EXPECT_TRUE(ZELVO_ENGINE(ImageEncoder)->add(std::make_unique<GIFEncoder>()));
	EXPECT_TRUE(Fixture().save(Path(dir, "a.gif")));
}

// Files made to cost: each gives the empty image with at most one Fail line, at once and without reserving what
// its header declares. The measured figures go to the test's output.
TEST(CImageDecoder, HostileFilesAreRefusedQuicklyAndCheaply)
{
	namespace hostile = test::hostile;
	// A null failLine means the file is refused silently; the loop below then expects no Fail line
	// at all.
	struct Case
	{
		std::string name;
		std::string bytes;
		ImageFormat format;
		const char32* failLine; // expected start of the one Fail line; null: no line
	};
	std::vector<Case> cases{
	    {"badadler.png", hostile::BadAdlerPNG(), ImageFormat::PNG, U"❌ PNGDecoder::decode(): "},
	    {"tga-header-only", hostile::HugeTGAHeader(), ImageFormat::TGA,
	     U"❌ TGADecoder::decode(): The file ends before the "},
	    {"tga-rle-short", hostile::HugeRLETGA(), ImageFormat::TGA, U"❌ TGADecoder::decode(): The file ends before the "},
	};
	// Adds one PNG for each chunk type the helper lists, all expected to fail on the same length
	// check, before the declared length is believed.
	for (const std::string& type : hostile::HugeChunkTypes())
	{
		cases.push_back({"huge_" + type + ".png", hostile::HugeChunkPNG(type), ImageFormat::PNG,
		                 U"❌ PNGDecoder::decode(): chunk length exceeds the end of the file"});
	}
	// The control: the same picture with the right check value decodes.
	ASSERT_EQ(Decode(hostile::GoodAdlerPNG(), U"", ImageFormat::PNG).size(), Point(1, 1));
	// If this picture failed too, the refusal of badadler.png would say nothing about its check
	// value.
	ASSERT_EQ(Decode(hostile::GoodAdlerPNG(), U"", ImageFormat::PNG)[0][0], Color(128, 128, 128, 255));

	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		test::LogCapture log;
		// Starts out non-empty, so the emptiness checked after the call must come from the
		// decoder's result.
		Image image{1, 1};
		const test::CallCost cost = test::MeasureCall([&] { image = Decode(c.bytes, U"", c.format); });
		EXPECT_TRUE(image.isEmpty());
		const auto lines = log.lines();
		if (c.failLine)
		{
			// Being fatal, this guarantees that the search below finds a line, so its iterator can
			// be dereferenced.
			ASSERT_EQ(FailLines(log), 1u);
			const auto fail = std::find_if(lines.begin(), lines.end(),
			                               [](const auto& line) { return line.level == EngineLogLevel::Fail; });
			EXPECT_TRUE(fail->text.starts_with(c.failLine)) << fail->text.toUTF8();
		}
		else
		{
			EXPECT_EQ(FailLines(log), 0u);
		}

		// libpng reads these directly for the header summary and the 16-bit path, with its own limits.
		const test::CallCost libpngCost = test::MeasureCall(
		    [&]
		    {
			    // Calls the PNG decoder directly, past the registry, for every case, the TGA data
			    // included. The summary itself is discarded, as only its cost counts here. The
			    // first call moves through its reader, so the second gets a fresh one.
			    MemoryViewReader reader{c.bytes.data(), int64(c.bytes.size())};
			    (void)PNGDecoder{}.getImageInfo(reader, U"");
			    MemoryViewReader again{c.bytes.data(), int64(c.bytes.size())};
			    EXPECT_TRUE(PNGDecoder{}.decodeGray16(again, U"").isEmpty());
		    });
		std::printf("%-18s decode %.2f ms, peak +%.2f MiB; libpng header and gray16 %.2f ms, peak +%.2f MiB\n",
		            c.name.c_str(), cost.milliseconds, cost.peakGrowthMiB, libpngCost.milliseconds,
		            libpngCost.peakGrowthMiB);
		// Generous bounds for a loaded machine and the sanitizers; the old decoders took seconds and gigabytes.
		EXPECT_LT(cost.milliseconds, 500.0);
		EXPECT_LT(libpngCost.milliseconds, 500.0);
		// Where peak memory could not be measured, only the time limits apply.
		if (cost.memoryMeasured)
		{
			EXPECT_LT(cost.peakGrowthMiB, 10.0);
			EXPECT_LT(libpngCost.peakGrowthMiB, 10.0);
		}
	}
}
