// Image and ImageFormat as scripts see them: limits, pixel access, storage, resizing, clipping and saving, each
// compared with the same calls on the engine's Image in C++; bad input (missing and corrupt files, pixels outside
// the image, huge sides, formats outside the table) gives the engine's safe answers.
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "EngineTest.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ServiceDeclarations.hpp"
#include "zlv/Image.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::ImageBindingTests
{
	namespace
	{
		using ServiceDeclarations::EnumValues;

		// Script helpers put before every snippet, after the script's dump() (DumpScript).
		constexpr const char* Helpers = R"(
// A 4 x 3 image whose pixel (x, y) is (x, y, x + 4y, 255).
Image ramp()
{
	Image img(4, 3);
	for (uint32 y = 0; y < 3; ++y)
		for (uint32 x = 0; x < 4; ++x)
			img[x, y] = Color(uint8(x), uint8(y), uint8(x + 4 * y), 255);
	return img;
}
)";

		using ScriptTestText::Dump;
		using ScriptTestText::DumpScript;
		using ScriptTestText::Text;

		// The C++ twin of the script's ramp(); both must set the same colours, or the comparisons
		// lose their meaning. The engine indexes by row first, [y][x], where scripts write [x, y].
		// Blue runs from 0 to 11 without repeats, so a pixel in the wrong place shows up: (3, 2)
		// is (3, 2, 11, 255).
		Image Ramp()
		{
			Image image(4, 3);
			for (int32 y = 0; y < 3; ++y)
			{
				for (int32 x = 0; x < 4; ++x)
				{
					image[y][x] = Color(uint8(x), uint8(y), uint8(x + 4 * y), 255);
				}
			}
			return image;
		}

		// Builds a whole script from dump(), ramp() and a main() of the given return type, and
		// returns its result as text. A script exception comes back as text too, which lets tests
		// compare errors like values. The body is passed as an argument, so its own braces are not
		// read as format fields.
		String Body(const std::string& type, const std::string& body)
		{
			return RunScript(Text(fmt::format("{}{}\n{} main() {{ {} }}", DumpScript, Helpers, type, body)));
		}

		String DumpOf(const std::string& body)
		{
			return Body("String", body);
		}
	}

	TEST(ImageBinding, FormatValuesAreTheEngines)
	{
		// The order counts as well as the values. Unspecified is a second name for 0 and stands at
		// the end, not beside Unknown.
		const std::vector<std::pair<std::string, int>> expected = {
		    {"Unknown", 0}, {"DDS", 1},  {"PNG", 2},  {"JPEG", 3}, {"JPEG2000", 4}, {"BMP", 5},         {"WebP", 6},
		    {"GIF", 7},     {"TIFF", 8}, {"TGA", 9},  {"PPM", 10}, {"SVG", 11},     {"Unspecified", 0},
		};
		EXPECT_EQ(EnumValues("ImageFormat"), expected);
		EXPECT_EQ(Evaluate(U"bool", U"ImageFormat::Unknown == ImageFormat::Unspecified"), U"true");
		EXPECT_EQ(Evaluate(U"int32", U"int32(ImageFormat::PNG)"), ScriptText(int64(ImageFormat::PNG)));
	}

	TEST(ImageBinding, SizesAndLimitsMatchTheEngine)
	{
		struct Case
		{
			std::string script;
			Image cpp;
		};
		// 16384 is the longest side allowed and 16385 gives an empty image. In the last case 0 - 1
		// wraps to the largest 64-bit value, the same as ~size_t(0).
		const std::vector<Case> cases = {
		    {"Image()", Image()},
		    {"Image(3)", Image(size_t(3))},
		    {"Image(16384, 1)", Image(size_t(16384), size_t(1))},
		    {"Image(16385, 1)", Image(size_t(16385), size_t(1))},
		    {"Image(1, 16385)", Image(size_t(1), size_t(16385))},
		    {"Image(Point(-1, 5))", Image(Point(-1, 5))},
		    {"Image(Point(2, 3), Color(1, 2, 3, 4))", Image(Point(2, 3), Color(1, 2, 3, 4))},
		    {"Image(2, Color(9, 8, 7, 6))", Image(size_t(2), Color(9, 8, 7, 6))},
		    {"Image(3, 2, Color(5))", Image(size_t(3), size_t(2), Color(5))},
		    // Sides are judged whole: the low 32 bits of 2^32 + 3 are not a side of 3.
		    {"Image(uint64(4294967296) + 3)", Image(size_t(0x1'0000'0003ull))},
		    {"Image(uint64(4294967296) + 3, 1)", Image(size_t(0x1'0000'0003ull), size_t(1))},
		    {"Image(1, uint64(4294967296) + 2, Color(1))", Image(size_t(1), size_t(0x1'0000'0002ull), Color(1))},
		    {"Image(uint64(0) - 1)", Image(~size_t(0))},
		};
		for (const Case& c : cases)
		{
			// Packs both sides into one number: 3 by 2 becomes 300002. The factor exceeds the side
			// limit, so height cannot spill into width. If isEmpty() disagrees with the sides
			// being zero, the script returns 1 instead, the code of a 0 by 1 image.
			const std::string body = "Image img = " + c.script +
			                         "; return (img.width() == 0 && img.height() == 0) == img.isEmpty() ? "
			                         "uint64(img.width()) * 100000 + uint64(img.height()) : uint64(1);";
			EXPECT_EQ(Body("uint64", body), ScriptText(uint64(c.cpp.width()) * 100000 + uint64(c.cpp.height())))
			    << c.script;
			// Pixels are dumped for small images, which include the empty ones; a row of 16384
			// pixels is compared by its sides alone.
			if (c.cpp.num_pixels() <= 16)
			{
				EXPECT_EQ(DumpOf("return dump(" + c.script + ");"), Dump(c.cpp)) << c.script;
			}
		}
		EXPECT_EQ(Evaluate(U"uint32", U"Image(16384, 1).num_pixels()"), U"16384");
		EXPECT_EQ(Evaluate(U"bool", U"Image(16385, 1).isEmpty()"), U"true");
		// The largest image: its byte count needs more than 32 bits of stride times height.
		EXPECT_EQ(Body("uint64", "Image img(16384, 16384); return img.size_bytes() + uint64(img.stride()) * 100000000000;"),
		          U"6553601073741824");
		EXPECT_EQ(Evaluate(U"bool", U"Image(2, 2) ? true : false"), U"true");
		EXPECT_EQ(Evaluate(U"bool", U"Image() ? true : false"), U"false");
		EXPECT_EQ(Evaluate(U"int32", U"Image(5, 7).size().y"), U"7");
	}

	TEST(ImageBinding, PixelAccessChecksEachCoordinate)
	{
		const Image ramp = Ramp();
		EXPECT_EQ(DumpOf("return dump(ramp());"), Dump(ramp));
		// The const image goes through the read-only index operator. Script [3, 2] is column 3 of
		// row 2, so C++ writes [2][3].
		EXPECT_EQ(Body("String", "const Image img = ramp(); return img[3, 2].toHex();"), ramp[2][3].toHex());
		EXPECT_EQ(Body("String", "const Image img = ramp(); return img[Point(1, 2)].toHex();"), ramp[2][1].toHex());

		const String error = U"exception: Image::operator[]: Index out of bounds";
		// Checking just the position in the pixel array would let some of these through: on a
		// width of 4, (4, 0) lands on index 4, which is pixel (0, 1), and (-1, 1) lands on index
		// 3, which is pixel (3, 0).
		for (const char* access : {"[4, 0]", "[0, 3]", "[uint32(0) - 1, 0]", "[Point(-1, 1)]", "[Point(-1, 0)]",
		                           "[Point(4, 0)]", "[Point(0, 3)]", "[Point(0, -1)]"})
		{
			EXPECT_EQ(Body("String", std::string("Image img = ramp(); return img") + access + ".toHex();"), error)
			    << access;
			EXPECT_EQ(Body("String", std::string("const Image img = ramp(); return img") + access + ".toHex();"), error)
			    << access;
			// The write has to fail before anything is stored, and the exception ends the script
			// before dump() runs.
			EXPECT_EQ(Body("String", std::string("Image img = ramp(); img") + access + " = Color(1); return dump(img);"),
			          error)
			    << access;
		}
		// An empty image has no valid coordinates, not even (0, 0).
		EXPECT_EQ(Body("String", "Image img; return img[0, 0].toHex();"), error);

		// The script catches it and goes on; the image is untouched.
		EXPECT_EQ(DumpOf("Image img = ramp(); try { img[4, 0] = Color(7); } catch { img[0, 0] = Color(9); }"
		                 " return dump(img);"),
		          [&]
		          {
			          // The failed write in the try block must leave no trace; the one made in the
			          // catch block is the single change.
			          Image expected = Ramp();
			          expected[0][0] = Color(9);
			          return Dump(expected);
		          }());

		// Writes go to the pixel the coordinates name.
		Image written = Ramp();
		written[1][3] = Color(200, 100, 50, 25);
		written[2][0] = Color(1, 2, 3, 4);
		EXPECT_EQ(DumpOf("Image img = ramp(); img[3, 1] = Color(200, 100, 50, 25); img[Point(0, 2)] = Color(1, 2, 3, 4);"
		                 " return dump(img);"),
		          Dump(written));
	}

	TEST(ImageBinding, StorageAssignmentAndSwap)
	{
		EXPECT_EQ(DumpOf("Image img = ramp(); img.clear(); return dump(img);"), Dump(Image()));
		EXPECT_EQ(Body("bool", "Image img = ramp(); img.clear(); return !img && img.isEmpty() && img.width() == 0;"),
		          U"true");
		EXPECT_EQ(DumpOf("Image img = ramp(); img.release(); return dump(img);"), Dump(Image()));
		EXPECT_EQ(DumpOf("Image img = ramp(); img.shrink_to_fit(); return dump(img);"), Dump(Ramp()));
		// Source and target are the same object here, so the pixels must not be dropped before
		// they are copied.
		EXPECT_EQ(DumpOf("Image img = ramp(); img = img; return dump(img);"), Dump(Ramp()));
		// The two images differ in size, so the swap has to exchange the sides along with the
		// pixels.
		EXPECT_EQ(DumpOf("Image a = ramp(); Image b(1, 2, Color(3)); a.swap(b); return dump(a) + \"/\" + dump(b);"),
		          Dump(Image(size_t(1), size_t(2), Color(3))) + U"/" + Dump(Ramp()));
		EXPECT_EQ(DumpOf("Image a = ramp(); a.swap(a); return dump(a);"), Dump(Ramp()));
		// The source is changed after the copy is made. Had the clone shared its pixels, b would
		// show the new colour at (0, 0).
		EXPECT_EQ(DumpOf("Image a = ramp(); Image b = a.cloned(); a[0, 0] = Color(1); return dump(b);"), Dump(Ramp()));
		EXPECT_EQ(DumpOf("Image a = ramp(); Image b(a); a.fill(Color(4, 5, 6, 7)); return dump(b) + dump(a);"),
		          [] {
			          Image filled = Ramp();
			          filled.fill(Color(4, 5, 6, 7));
			          return Dump(Ramp()) + Dump(filled);
		          }());
	}

	TEST(ImageBinding, ResizeClipAndChannelSwapMatchTheEngine)
	{
		struct Case
		{
			std::string script;
			Image cpp;
		};
		const Image ramp = Ramp();
		// Applies an in-place change to a new ramp and returns the result, so each row can hold
		// its expected image as a value and no change carries over to the next row.
		const auto changed = [&](auto&& change)
		{
			Image image = Ramp();
			change(image);
			return image;
		};
		// The clips include areas partly outside the image: (-1, 2, 3, 2) covers columns -1 to 1
		// and rows 2 to 3, of which just (0, 2) and (1, 2) exist. In the last row two channel
		// swaps cancel out. That works only if the first call returns img itself; with a returned
		// copy, img would stay swapped once.
		const std::vector<Case> cases = {
		    {"img.resize(2, 2);", changed([](Image& i) { i.resize(size_t(2), size_t(2)); })},
		    {"img.resize(Point(5, 2));", changed([](Image& i) { i.resize(Point(5, 2)); })},
		    {"img.resize(3, 1, Color(8));", changed([](Image& i) { i.resize(size_t(3), size_t(1), Color(8)); })},
		    {"img.resize(Point(1, 2), Color(8));", changed([](Image& i) { i.resize(Point(1, 2), Color(8)); })},
		    {"img.resize(uint64(4294967296) + 2, 2);",
		     changed([](Image& i) { i.resize(size_t(0x1'0000'0002ull), size_t(2)); })},
		    {"img.resize(Point(-1, 2));", changed([](Image& i) { i.resize(Point(-1, 2)); })},
		    {"img.resizeRows(4, Color(2));", changed([](Image& i) { i.resizeRows(4, Color(2)); })},
		    {"img.resizeRows(1, Color(2));", changed([](Image& i) { i.resizeRows(1, Color(2)); })},
		    {"img.resizeRows(16385, Color(2));", changed([](Image& i) { i.resizeRows(16385, Color(2)); })},
		    {"img = img.clipped(Rect(1, 1, 2, 2));", ramp.clipped(Rect(1, 1, 2, 2))},
		    {"img = img.clipped(-1, 2, 3, 2);", ramp.clipped(-1, 2, 3, 2)},
		    {"img = img.clipped(Point(2, 0), 3, 1);", ramp.clipped(Point(2, 0), 3, 1)},
		    {"img = img.clipped(0, 1, Point(2, 1));", ramp.clipped(0, 1, Point(2, 1))},
		    {"img = img.clipped(Point(1, 0), Point(1, 3));", ramp.clipped(Point(1, 0), Point(1, 3))},
		    {"img = img.clipped(0, 0, -1, 2);", ramp.clipped(0, 0, -1, 2)},
		    {"img = img.clipped(0, 0, 16385, 1);", ramp.clipped(0, 0, 16385, 1)},
		    {"img = img.squareClipped();", ramp.squareClipped()},
		    {"img.RGBAtoBGRA();", changed([](Image& i) { i.RGBAtoBGRA(); })},
		    {"img.RGBAtoBGRA().RGBAtoBGRA();", ramp},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(DumpOf("Image img = ramp(); " + c.script + " return dump(img);"), Dump(c.cpp)) << c.script;
		}
		// A clip one pixel wider than the side limit gives an empty image without storage,
		// although the source is just 10 by 3.
		EXPECT_EQ(Body("uint64", "Image img = Image(10, 3).clipped(0, 0, 16385, 1); return img.size_bytes();"), U"0");
	}

	TEST(ImageBinding, FilesRoundTripAndBadFilesGiveEmptyImages)
	{
		ScriptFiles files;
		const String png = files.path("ramp.png");
		const String bmp = files.path("ramp.bmp");
		// The file starts with the true PNG signature, so it can pass for a PNG until its content
		// is decoded.
		const String corrupt = files.write("corrupt.png", std::string("\x89PNG\r\n\x1a\n not really a png"));
		const String missing = files.path("missing.png");
		// Makes a script string literal from a path. Nothing is escaped, so the path must not hold
		// characters that are special in a literal.
		const auto quoted = [](const String& path) { return "\"" + TextCodec::ToUTF8(path) + "\""; };

		// This save has to come first, because the later steps read the PNG back, also as the
		// source of alpha.
		EXPECT_EQ(Body("bool", "return ramp().save(" + quoted(png) + ");"), U"true");
		EXPECT_EQ(DumpOf("return dump(Image(" + quoted(png) + "));"), Dump(Ramp()));
		// PNG keeps all four channels exactly, so the engine must find the ramp itself in the file
		// the script saved.
		EXPECT_EQ(Dump(Image(png)), Dump(Ramp()));
		EXPECT_EQ(Body("bool", "return ramp().save(" + quoted(bmp) + ", ImageFormat::BMP);"), U"true");
		// The BMP is compared with the engine's reading of the same file, not with the ramp, so
		// the test does not depend on what the format keeps.
		EXPECT_EQ(DumpOf("return dump(Image(" + quoted(bmp) + "));"), Dump(Image(bmp)));

		// Alpha from another file's red channel, and a colour with such an alpha.
		EXPECT_EQ(DumpOf("return dump(Image(" + quoted(png) + ", " + quoted(png) + "));"), Dump(Image(png, png)));
		EXPECT_EQ(DumpOf("return dump(Image(Color(10, 20, 30), " + quoted(png) + "));"),
		          Dump(Image(Color(10, 20, 30), png)));

		// One unreadable file is enough to empty the result, whether it was to give the colours or
		// the alpha.
		for (const String& bad : {corrupt, missing})
		{
			EXPECT_EQ(Body("bool", "return Image(" + quoted(bad) + ").isEmpty();"), U"true");
			EXPECT_EQ(Body("bool", "return Image(" + quoted(bad) + ", " + quoted(png) + ").isEmpty();"), U"true");
			EXPECT_EQ(Body("bool", "return Image(Color(1, 2, 3), " + quoted(bad) + ").isEmpty();"), U"true");
		}
		// The two sides save under different names, so neither call can be influenced by a file
		// the other left behind.
		EXPECT_EQ(Body("bool", "return Image().save(" + quoted(files.path("empty.png")) + ");"),
		          ScriptText(Image().save(files.path("empty2.png"))));
		// A folder that cannot be made (a file stands in its place) cannot hold the file.
		const String blocker = files.write("blocker", "x");
		EXPECT_EQ(Body("bool", "return ramp().save(" + quoted(blocker + U"/x.png") + ");"),
		          ScriptText(Ramp().save(blocker + U"/y.png")));
		EXPECT_EQ(Body("bool", "return ramp().save(" + quoted(blocker + U"/x.png") + ");"), U"false");

		// A format outside the table writes nothing (the script's enumeration is wider than the engine's byte).
		const String wide = files.path("wide.png");
		// 258 is 256 + 2, so cutting it to one byte would give 2, which is PNG, and the save would
		// succeed. The value has to be checked before it is narrowed.
		EXPECT_EQ(Body("bool", "return ramp().save(" + quoted(wide) + ", ImageFormat(258));"), U"false");
		EXPECT_EQ(Body("bool", "return ramp().save(" + quoted(wide) + ", ImageFormat(-1));"), U"false");
		// One look after both calls is enough, since either of them would have created this file.
		EXPECT_FALSE(std::ifstream(TextCodec::ToUTF8(wide)).good());
	}

	TEST(ImageBinding, SaveWithDialogNeverWaits)
	{
		const String empty = U"Image::saveWithDialog(): Image is empty";
		{
			LogCapture log;
			EXPECT_EQ(Evaluate(U"bool", U"Image().saveWithDialog()"), U"false");
			const std::vector<CapturedLogLine> lines = log.lines();
			// The message must appear exactly once and at the Fail level; the same text at another
			// level does not count.
			const auto said = std::count_if(lines.begin(), lines.end(), [&](const CapturedLogLine& line) {
				return (line.text == empty) && (line.level == EngineLogLevel::Fail);
			});
			EXPECT_EQ(said, 1);
		}
		{
			LogCapture log;
			// Headless: no one could answer the dialog, so nothing is asked and nothing is saved.
			EXPECT_EQ(Evaluate(U"bool", U"Image(2, 2).saveWithDialog()"), U"false");
			// The result is false here too, so the absence of this message is what tells the two
			// refusals apart.
			EXPECT_FALSE(log.contains(empty));
		}
	}
}
