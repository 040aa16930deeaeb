// Image processing as scripts see it: every in-place form against the engine's own call in C++, every copying form
// against the in-place form on a copy (the source left as it was), the enumerations' values and defaults, and the
// arguments OpenCV refuses reaching the script as exceptions it can catch.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ServiceDeclarations.hpp"
#include "zlv/Image.hpp"
#include "zlv/Mat3x2.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::ImageProcessingBindingTests
{
	namespace
	{
		using ServiceDeclarations::EnumValues;

		// Has to stay in step with Pattern() below, pixel for pixel: the scripts process this
		// image and the expected results come from the C++ one.
		constexpr const char* Helpers = R"(
Image pattern()
{
	Image img(6, 5);
	for (uint32 y = 0; y < 5; ++y)
		for (uint32 x = 0; x < 6; ++x)
			img[x, y] = Color(uint8(x * 40), uint8(y * 50), uint8((x + y) * 20), uint8(255 - x * 10));
	return img;
}
)";

		using ScriptTestText::Dump;
		using ScriptTestText::DumpScript;
		using ScriptTestText::Text;

		// The C++ twin of the script's pattern(). Red grows along x, green along y and blue along
		// both, so mirroring, flipping and turning each give a different picture. The sides
		// differ, 6 by 5, so a quarter turn also shows in the size. The last pixel, x = 5, y = 4,
		// is Color(200, 200, 180, 205).
		Image Pattern()
		{
			Image image(6, 5);
			for (int32 y = 0; y < 5; ++y)
			{
				for (int32 x = 0; x < 6; ++x)
				{
					// Blue peaks at (5 + 4) * 20 = 180 and alpha falls no lower than 255 - 50 =
					// 205, so no cast wraps.
					image[y][x] = Color(uint8(x * 40), uint8(y * 50), uint8((x + y) * 20), uint8(255 - x * 10));
				}
			}
			return image;
		}

		// Wraps body in a main that returns a String. It has no parameter for padding, so
		// ExpectPair puts the padding at the front of the body, ahead of the images it declares.
		String RunImage(const std::string& body)
		{
			return RunScript(Text(fmt::format("{}{}\nString main() {{ {} }}", DumpScript, Helpers, body)));
		}

		// A processing pair: the script's in-place call, its copying twin, and the engine's in-place call.
		struct Pair
		{
			// The call without `img.` in front and without a semicolon, since ExpectPair adds
			// both.
			std::string inPlace;
			// The same call under its copying name. An empty string makes ExpectPair skip the
			// copying check.
			std::string copy;
			// The engine call that defines the right answer for both scripts. Spelling out an
			// argument here that the script leaves out pins the script's default to that value.
			std::function<void(Image&)> cpp;
		};

		// At every 4-byte step of the script's frame.
		void ExpectPair(const Pair& pair)
		{
			// The engine runs once, on its own fresh image, and the dump serves as the expected
			// text for the in-place and the copying script alike.
			Image expected = Pattern();
			pair.cpp(expected);
			const String processed = Dump(expected);
			// The element is taken as a std::string so that `padding + " Image..."` joins text;
			// two plain character pointers cannot be added.
			for (const std::string padding : ServiceDeclarations::FramePaddings)
			{
				// In place: the image changes and the call returns it.
				EXPECT_EQ(RunImage(padding + " Image img = pattern(); Image r = img." + pair.inPlace +
				                   "; return dump(r) + \"#\" + dump(img);"),
				          processed + U"#" + processed)
				    << pair.inPlace << " after `" << padding << "`";
				if (!pair.copy.empty())
				{
					// The source is const in the script, so the copying form must be callable on a
					// const image. The part after "#" is compared with a new Pattern(), which
					// fails if the call changed its source.
					EXPECT_EQ(RunImage(padding + " const Image src = pattern(); Image result = src." + pair.copy +
					                   "; return dump(result) + \"#\" + dump(src);"),
					          processed + U"#" + Dump(Pattern()))
					    << pair.copy << " after `" << padding << "`";
				}
			}
		}
	}

	TEST(ImageProcessingBinding, EnumerationsAreTheEngines)
	{
		// The whole list of name and value pairs is compared, so an entry that is added, dropped,
		// renamed or moved fails as well as a wrong number.
		EXPECT_EQ(EnumValues("AdaptiveThresholdMethod"), (std::vector<std::pair<std::string, int>>{{"Mean", 0}, {"Gaussian", 1}}));
		EXPECT_EQ(EnumValues("BorderType"),
		          (std::vector<std::pair<std::string, int>>{{"Replicate", 0}, {"Reflect", 1}, {"Reflect_101", 2}}));
		// These values are 4 and 8, not a count from zero, so 5 to 7 lie between two valid ones;
		// the test for refused arguments uses 6.
		EXPECT_EQ(EnumValues("FloodFillConnectivity"), (std::vector<std::pair<std::string, int>>{{"Value4", 4}, {"Value8", 8}}));
		EXPECT_EQ(EnumValues("InterpolationAlgorithm"),
		          (std::vector<std::pair<std::string, int>>{
		              {"Nearest", 0}, {"Linear", 1}, {"Cubic", 2}, {"Area", 3}, {"Lanczos", 4}, {"Auto", 5}}));
	}

	TEST(ImageProcessingBinding, EveryPairMatchesTheEngine)
	{
		using IA = InterpolationAlgorithm;
		// Several rows pin defaults by naming in C++ what the script omits: dilate() is dilate(1),
		// scale(3, 2) uses Auto, fit(3, 3) allows scaling up, border(1) is white and floodFill
		// uses Value4. Where both sides omit an argument, only their agreement is checked. In the
		// last two rows the script's 300 and -7 are both matched with byte 255, although their low
		// bytes would be 44 and 249.
		const std::vector<Pair> pairs = {
		    {"negate()", "negated()", [](Image& i) { i.negate(); }},
		    {"grayscale()", "grayscaled()", [](Image& i) { i.grayscale(); }},
		    {"sepia()", "sepiaed()", [](Image& i) { i.sepia(); }},
		    {"posterize(3)", "posterized(3)", [](Image& i) { i.posterize(3); }},
		    {"brighten(20)", "brightened(20)", [](Image& i) { i.brighten(20); }},
		    {"brighten(-300)", "brightened(-300)", [](Image& i) { i.brighten(-300); }},
		    {"mirror()", "mirrored()", [](Image& i) { i.mirror(); }},
		    {"flip()", "flipped()", [](Image& i) { i.flip(); }},
		    {"rotate90()", "rotated90()", [](Image& i) { i.rotate90(); }},
		    {"rotate180()", "rotated180()", [](Image& i) { i.rotate180(); }},
		    {"rotate270()", "rotated270()", [](Image& i) { i.rotate270(); }},
		    {"gammaCorrect(2.0)", "gammaCorrected(2.0)", [](Image& i) { i.gammaCorrect(2.0); }},
		    {"threshold(100)", "thresholded(100)", [](Image& i) { i.threshold(100); }},
		    {"threshold(100, InvertColor::Yes)", "thresholded(100, InvertColor::Yes)",
		     [](Image& i) { i.threshold(100, InvertColor::Yes); }},
		    {"threshold_Otsu()", "thresholded_Otsu()", [](Image& i) { i.threshold_Otsu(); }},
		    {"threshold_Otsu(InvertColor::Yes)", "thresholded_Otsu(InvertColor::Yes)",
		     [](Image& i) { i.threshold_Otsu(InvertColor::Yes); }},
		    {"adaptiveThreshold(AdaptiveThresholdMethod::Mean, 3, 2.0)",
		     "adaptiveThresholded(AdaptiveThresholdMethod::Mean, 3, 2.0)",
		     [](Image& i) { i.adaptiveThreshold(AdaptiveThresholdMethod::Mean, 3, 2.0); }},
		    {"adaptiveThreshold(AdaptiveThresholdMethod::Gaussian, 4, -1.0, InvertColor::Yes)",
		     "adaptiveThresholded(AdaptiveThresholdMethod::Gaussian, 4, -1.0, InvertColor::Yes)",
		     [](Image& i) { i.adaptiveThreshold(AdaptiveThresholdMethod::Gaussian, 4, -1.0, InvertColor::Yes); }},
		    {"mosaic(2)", "mosaiced(2)", [](Image& i) { i.mosaic(2); }},
		    {"mosaic(2, 3)", "mosaiced(2, 3)", [](Image& i) { i.mosaic(2, 3); }},
		    {"blur(1)", "blurred(1)", [](Image& i) { i.blur(1); }},
		    {"blur(1, BorderType::Replicate)", "blurred(1, BorderType::Replicate)",
		     [](Image& i) { i.blur(1, BorderType::Replicate); }},
		    {"blur(1, 2, BorderType::Reflect)", "blurred(1, 2, BorderType::Reflect)",
		     [](Image& i) { i.blur(1, 2, BorderType::Reflect); }},
		    // The default border is Reflect_101.
		    {"blur(2, 1)", "blurred(2, 1)", [](Image& i) { i.blur(2, 1, BorderType::Reflect_101); }},
		    {"medianBlur(3)", "medianBlurred(3)", [](Image& i) { i.medianBlur(3); }},
		    {"gaussianBlur(1)", "gaussianBlurred(1)", [](Image& i) { i.gaussianBlur(1, BorderType::Reflect_101); }},
		    {"gaussianBlur(1, 2, BorderType::Replicate)", "gaussianBlurred(1, 2, BorderType::Replicate)",
		     [](Image& i) { i.gaussianBlur(1, 2, BorderType::Replicate); }},
		    {"bilateralFilter(3, 20.0, 20.0)", "bilateralFiltered(3, 20.0, 20.0)",
		     [](Image& i) { i.bilateralFilter(3, 20.0, 20.0, BorderType::Reflect_101); }},
		    {"dilate()", "dilated()", [](Image& i) { i.dilate(1); }},
		    {"erode(2)", "eroded(2)", [](Image& i) { i.erode(2); }},
		    {"floodFill(Point(0, 0), Color(9, 8, 7, 6))", "floodFilled(Point(0, 0), Color(9, 8, 7, 6))",
		     [](Image& i) { i.floodFill(Point(0, 0), Color(9, 8, 7, 6), FloodFillConnectivity::Value4); }},
		    {"floodFill(Point(2, 2), Color(1), FloodFillConnectivity::Value8, 60, 60)",
		     "floodFilled(Point(2, 2), Color(1), FloodFillConnectivity::Value8, 60, 60)",
		     [](Image& i) { i.floodFill(Point(2, 2), Color(1), FloodFillConnectivity::Value8, 60, 60); }},
		    {"scale(3, 2)", "scaled(3, 2)", [](Image& i) { i.scale(3, 2, IA::Auto); }},
		    {"scale(9, 7, InterpolationAlgorithm::Nearest)", "scaled(9, 7, InterpolationAlgorithm::Nearest)",
		     [](Image& i) { i.scale(9, 7, IA::Nearest); }},
		    {"scale(Point(4, 4), InterpolationAlgorithm::Linear)", "scaled(Point(4, 4), InterpolationAlgorithm::Linear)",
		     [](Image& i) { i.scale(Point(4, 4), IA::Linear); }},
		    {"scale(1.5)", "scaled(1.5)", [](Image& i) { i.scale(1.5, IA::Auto); }},
		    {"scale(100000, 1)", "scaled(100000, 1)", [](Image& i) { i.scale(100000, 1); }},
		    {"fit(3, 3)", "fitted(3, 3)", [](Image& i) { i.fit(3, 3, AllowScaleUp::Yes, IA::Auto); }},
		    {"fit(Point(12, 12), AllowScaleUp::No)", "fitted(Point(12, 12), AllowScaleUp::No)",
		     [](Image& i) { i.fit(Point(12, 12), AllowScaleUp::No); }},
		    {"fit(12, 12, AllowScaleUp::Yes, InterpolationAlgorithm::Cubic)",
		     "fitted(12, 12, AllowScaleUp::Yes, InterpolationAlgorithm::Cubic)",
		     [](Image& i) { i.fit(12, 12, AllowScaleUp::Yes, IA::Cubic); }},
		    {"border(1)", "bordered(1)", [](Image& i) { i.border(1, Palette::White); }},
		    {"border(1, 2, 0, 1, Color(5, 6, 7, 8))", "bordered(1, 2, 0, 1, Color(5, 6, 7, 8))",
		     [](Image& i) { i.border(1, 2, 0, 1, Color(5, 6, 7, 8)); }},
		    // Enumeration values outside the tables run as the engine runs a byte it has no name for.
		    {"blur(1, BorderType(300))", "blurred(1, BorderType(300))", [](Image& i) { i.blur(1, BorderType(255)); }},
		    {"scale(4, 3, InterpolationAlgorithm(-7))", "scaled(4, 3, InterpolationAlgorithm(-7))",
		     [](Image& i) { i.scale(4, 3, IA(255)); }},
		};
		for (const Pair& pair : pairs)
		{
			// Each pair starts again from the pattern, so the order of the table does not matter,
			// and a failing pair does not keep the later ones from running.
			ExpectPair(pair);
		}
	}

	TEST(ImageProcessingBinding, CopyOnlyFormsAndSpread)
	{
		const Image src = Pattern();
		// The expected text for the source after a call. Scripts that append "#" and a second dump
		// are checked against it to show that the call left its source alone.
		const String source = Dump(src);
		// The script gives no background colour here and neither does the C++ call, so the two
		// defaults are compared; the next check passes Color(1, 2, 3, 4) on both sides.
		EXPECT_EQ(RunImage("const Image src = pattern(); return dump(src.warpAffine(Mat3x2::Translate(1, 0))) + \"#\" + dump(src);"),
		          Dump(src.warpAffine(Mat3x2::Translate(1, 0))) + U"#" + source);
		EXPECT_EQ(RunImage("const Image src = pattern(); return dump(src.warpAffine(Mat3x2::Scale(2), Color(1, 2, 3, 4)));"),
		          Dump(src.warpAffine(Mat3x2::Scale(2), Color(1, 2, 3, 4))));
		EXPECT_EQ(RunImage("const Image src = pattern(); return dump(src.rotated(1.0)) + \"#\" + dump(src);"),
		          Dump(src.rotated(1.0)) + U"#" + source);
		EXPECT_EQ(RunImage("const Image src = pattern(); return dump(src.rotated(2.0, Color(9)));"), Dump(src.rotated(2.0, Color(9))));
		// The pixels run from (0, 0) to (5, 4), so the corner (6, 5) is the far edge of the image.
		// The corners must be listed in the same order as in the script text below.
		const Quad quad(Vec2(0, 0), Vec2(5, 1), Vec2(6, 5), Vec2(1, 4));
		EXPECT_EQ(RunImage("const Image src = pattern(); return dump(src.warpPerspective(Quad(Vec2(0, 0), Vec2(5, 1), Vec2(6, 5), "
		              "Vec2(1, 4)))) + \"#\" + dump(src);"),
		          Dump(src.warpPerspective(quad)) + U"#" + source);

		// Spreading moves pixels at random: only the size and the untouched source are checked.
		EXPECT_EQ(RunImage("Image img = pattern(); img.spread(1).spread(1, 2); return dump(img.clipped(0, 0, 0, 0)) + "
		              "Color(uint8(img.width()), uint8(img.height())).toHex();"),
		          Dump(Image()) + Color(6, 5).toHex());
		// The width comes from one copy and the height from the other, so both overloads are
		// looked at. Packing them into a Color gives a short text to compare, which works because
		// 6 and 5 fit in a uint8.
		EXPECT_EQ(RunImage("const Image src = pattern(); Image a = src.spreaded(2); Image b = src.spreaded(1, 2);"
		              " return dump(src) + Color(uint8(a.width()), uint8(b.height())).toHex();"),
		          source + Color(6, 5).toHex());
	}

	TEST(ImageProcessingBinding, RefusedArgumentsRaiseAndLeaveTheImage)
	{
		// What the image must still look like after an exception has been caught.
		const String source = Dump(Pattern());
		// A call the script must see refused, written without `img.`, and the exception text
		// without the "exception: " that stands in front of it in RunScript's result.
		struct Case
		{
			std::string call;
			std::string message;
		};
		// Each row breaks one rule. A blockSize of 1 is the largest value refused, while 3 and the
		// even 4 are accepted in the table of pairs. For floodFill, one row has only the lower
		// difference negative and the other only the upper, so both are shown to be tested.
		const std::vector<Case> cases = {
		    {"adaptiveThreshold(AdaptiveThresholdMethod::Mean, 1, 2.0)",
		     "Image::adaptiveThreshold(): blockSize must be greater than 1"},
		    {"adaptiveThreshold(AdaptiveThresholdMethod::Gaussian, -4, 2.0)",
		     "Image::adaptiveThreshold(): blockSize must be greater than 1"},
		    {"adaptiveThreshold(AdaptiveThresholdMethod(2), 3, 2.0)",
		     "Image::adaptiveThreshold(): unknown AdaptiveThresholdMethod"},
		    {"floodFill(Point(0, 0), Color(1), FloodFillConnectivity::Value4, -1, 0)",
		     "Image::floodFill(): lowerDifference and upperDifference must not be negative"},
		    {"floodFill(Point(0, 0), Color(1), FloodFillConnectivity::Value8, 0, -5)",
		     "Image::floodFill(): lowerDifference and upperDifference must not be negative"},
		    {"floodFill(Point(0, 0), Color(1), FloodFillConnectivity(6))", "Image::floodFill(): connectivity must be 4 or 8"},
		};
		for (const Case& c : cases)
		{
			// Derives the copying form's name from the in-place call. "adaptiveThreshold" has 17
			// letters and "floodFill" 9, so substr starts at the opening bracket and keeps the
			// arguments: "floodFill(Point(0, 0), ..." becomes "floodFilled(Point(0, 0), ...". The
			// first letter alone picks the branch, so a row for a third method would need a branch
			// of its own.
			const std::string copy = (c.call[0] == 'a') ? "adaptiveThresholded" + c.call.substr(17)
			                                            : "floodFilled" + c.call.substr(9);
			// The exception has to end the script before the return; if the call went through, the
			// result would be a dump and the comparison would fail.
			EXPECT_EQ(RunImage("Image img = pattern(); img." + c.call + "; return dump(img);"), Text("exception: " + c.message))
			    << c.call;
			// The copying form reports the same message, which names the in-place method even
			// though the script called the other one.
			EXPECT_EQ(RunImage("const Image img = pattern(); Image result = img." + copy + "; return dump(result);"),
			          Text("exception: " + c.message))
			    << copy;
			// Caught, the script goes on with the image as it was.
			EXPECT_EQ(RunImage("Image img = pattern(); String said; try { img." + c.call + "; } catch { said = \"caught\"; }"
			              " return said + \"#\" + dump(img);"),
			          U"caught#" + source)
			    << c.call;
		}
		// Empty images and points outside the image change nothing.
		EXPECT_EQ(RunImage("Image img; img.blur(2).negate().floodFill(Point(0, 0), Color(1)); return dump(img);"), Dump(Image()));
		// The columns run from 0 to 5, so x = 6 is the first one past the right side. The fill
		// must neither change a pixel nor raise an exception.
		EXPECT_EQ(RunImage("Image img = pattern(); img.floodFill(Point(6, 0), Color(1)); return dump(img);"), source);
	}

	TEST(ImageProcessingBinding, OutlinesAreTheEngines)
	{
		// A 7 x 6 image with an opaque ring (a hole in the middle) and a grey dot.
		const std::string build =
		    "Image img(7, 6, Color(0, 0)); for (uint32 y = 1; y < 5; ++y) for (uint32 x = 1; x < 5; ++x)"
		    " img[x, y] = Color(200, 200, 200, 255); img[2, 2] = Color(0, 0); img[2, 3] = Color(0, 0);"
		    " img[6, 5] = Color(255, 255, 255, 0);";
		// From here to the last pixel below, the C++ image must repeat the script text in `build`
		// step by step, as the two are compared only through their outlines.
		Image image(size_t(7), size_t(6), Color(0, 0));
		// Fills the 4 x 4 block from (1, 1) to (4, 4) with grey 200 at full alpha.
		for (int32 y = 1; y < 5; ++y)
		{
			for (int32 x = 1; x < 5; ++x)
			{
				image[y][x] = Color(200, 200, 200, 255);
			}
		}
		// This and the next line clear x = 2 at y = 2 and y = 3, a hole one pixel wide and two
		// high. The row comes first here, so the script's img[2, 3] is image[3][2].
		image[2][2] = Color(0, 0);
		image[3][2] = Color(0, 0);
		// White but with alpha 0, so it is below both alpha thresholds used, 160 and 100. By
		// brightness its 255 is above 250 while the block's 200 is not, which is why the grayscale
		// calls run once with 250.
		image[5][6] = Color(255, 255, 255, 0);

		// Area, box and holes folded into one number, computed alike on both sides.
		const auto describe = [](const Polygon& p)
		{
			const RectF r = p.boundingRect();
			// The terms are spaced so that a difference in one shows in the result: area 7, a box
			// at (1, 1) of width 3 and one hole would give 7010103.5. The cast to double keeps the
			// half, since 1 / 2 in integers is 0. The script must use the same terms in the same
			// order, so that rounding and the printed text agree.
			return ScriptText(p.area() * 1000000 + r.x * 10000 + r.y * 100 + r.w + double(p.num_holes()) / 2);
		};
		// Holds the finished polygon instead of a function, as tracing leaves the image unchanged
		// and one result serves every padding.
		struct Case
		{
			std::string call;
			Polygon cpp;
		};
		// The first row pins the script's defaults to a threshold of 160 with holes allowed. The
		// rows with no arguments on either side compare the defaults with each other.
		const std::vector<Case> cases = {
		    {"alphaToPolygon()", image.alphaToPolygon(160, AllowHoles::Yes)},
		    {"alphaToPolygon(100, AllowHoles::No)", image.alphaToPolygon(100, AllowHoles::No)},
		    {"alphaToPolygonCentered()", image.alphaToPolygonCentered()},
		    {"grayscaleToPolygon()", image.grayscaleToPolygon()},
		    {"grayscaleToPolygon(250)", image.grayscaleToPolygon(250)},
		    {"grayscaleToPolygonCentered(160, AllowHoles::No)", image.grayscaleToPolygonCentered(160, AllowHoles::No)},
		};
		for (const Case& c : cases)
		{
			for (const std::string padding : ServiceDeclarations::FramePaddings)
			{
				// main returns a double here, so this goes to RunScript directly, without the dump
				// helpers. The padding precedes the image, the polygon and the rectangle, so all
				// three shift in the frame.
				EXPECT_EQ(RunScript(Text(fmt::format("double main() {{ {} {} Polygon p = img.{}; RectF r = p.boundingRect();"
				                                     " return p.area() * 1000000 + r.x * 10000 + r.y * 100 + r.w"
				                                     " + double(p.num_holes()) / 2; }}",
				                                     padding, build, c.call))),
				          describe(c.cpp))
				    << c.call << " after `" << padding << "`";
			}
		}
	}
}
