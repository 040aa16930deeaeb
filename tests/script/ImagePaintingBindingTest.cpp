// Painting as scripts see it, pixel by pixel on tiny images against the same calls in C++: one image into another
// (paint, stamp, overwrite, their centred forms, clipping at every side, into itself), and the shapes' painting
// members, which return the shape so that calls chain. Each runs at every 4-byte step of the script's frame.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ServiceDeclarations.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Image.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::test::ImagePaintingBindingTests
{
	namespace
	{
		// Script source that RunPaint pastes in front of main. canvas() and brush() must give the
		// same pixels as Canvas() and Brush() below, because the expected pictures are built from
		// the C++ pair; a change to a formula or a colour here has to be made there too. The
		// script indexes a pixel as [x, y], while C++ indexes the row first.
		constexpr const char* Helpers = R"(
Image canvas()
{
	Image img(6, 5);
	for (uint32 y = 0; y < 5; ++y)
		for (uint32 x = 0; x < 6; ++x)
			img[x, y] = Color(uint8(x * 40), uint8(y * 50), 90, uint8(y == 4 ? 0 : 255 - x * 30));
	return img;
}
Image brush()
{
	Image img(3, 2);
	img[0, 0] = Color(255, 0, 0, 255);
	img[1, 0] = Color(0, 255, 0, 128);
	img[2, 0] = Color(0, 0, 255, 0);
	img[0, 1] = Color(255, 255, 255, 64);
	img[1, 1] = Color(10, 20, 30, 200);
	img[2, 1] = Color(200, 100, 0, 255);
	return img;
}
)";

		using ScriptTestText::Dump;
		using ScriptTestText::DumpScript;
		using ScriptTestText::Text;

		// The C++ twin of the script's canvas(). Alpha falls by 30 a column, from 255 at the left
		// to 105 at the right, and the bottom row has alpha 0, so one picture offers opaque, half
		// transparent and empty destinations to paint on. The pixel at x = 3, y = 2 is Color(120,
		// 100, 90, 165).
		Image Canvas()
		{
			Image image(6, 5);
			for (int32 y = 0; y < 5; ++y)
			{
				for (int32 x = 0; x < 6; ++x)
				{
					// The largest products are 5 * 40 = 200 and 4 * 50 = 200, and the smallest
					// alpha outside the bottom row is 255 - 150 = 105, so the uint8 casts lose
					// nothing. Keep that in mind when enlarging the canvas: a seventh column still
					// fits with 240, an eighth gives 280 and wraps.
					image[y][x] = Color(uint8(x * 40), uint8(y * 50), 90, uint8(y == 4 ? 0 : 255 - x * 30));
				}
			}
			return image;
		}

		// The C++ twin of the script's brush(). Its alphas are 255, 128, 0 in the top row and 64,
		// 200, 255 in the bottom one, so a single call meets opaque, partly transparent and fully
		// transparent source pixels. The transparent pixel still carries blue, which shows whether
		// its colour was stored or skipped.
		Image Brush()
		{
			Image image(3, 2);
			image[0][0] = Color(255, 0, 0, 255);
			// Row 0, column 1: the same pixel the script writes as img[1, 0].
			image[0][1] = Color(0, 255, 0, 128);
			image[0][2] = Color(0, 0, 255, 0);
			image[1][0] = Color(255, 255, 255, 64);
			image[1][1] = Color(10, 20, 30, 200);
			image[1][2] = Color(200, 100, 0, 255);
			return image;
		}

		// Builds a whole script: the dump helpers, the two image builders, then a main made of
		// padding and body. The padding comes first so that its variables are declared ahead of
		// those in the body and shift them in the frame. The body has to return a String itself,
		// since nothing is added after it.
		String RunPaint(const std::string& padding, const std::string& body)
		{
			// Doubled braces are fmt's way of writing one literal brace. Braces inside padding and
			// body are arguments, not format text, so they need no doubling.
			return RunScript(Text(fmt::format("{}{}\nString main() {{ {} {} }}", DumpScript, Helpers, padding, body)));
		}

		// One check: script statements and the C++ calls that must have the same effect on the
		// canvas.
		struct Case
		{
			// May use `img`, the canvas, and `b`, the brush, which ExpectCases declares. It must
			// end in a semicolon, because the return statement is appended straight after it.
			std::string script;
			// Changes the canvas it is given in place. An empty lambda states that the script must
			// leave the canvas untouched. The lambdas refer to local variables of the test, so
			// they have to run before it returns, as they do in ExpectCases.
			std::function<void(Image&)> cpp;
		};

		// Runs each statement on `img` (the canvas) and compares the pixels with the C++ call on the same canvas.
		void ExpectCases(const std::vector<Case>& cases)
		{
			for (const Case& c : cases)
			{
				// A fresh canvas for each case, so no case sees what another painted. The expected
				// picture is made once and serves every padding, as the padding must not influence
				// the result.
				Image expected = Canvas();
				c.cpp(expected);
				for (const char* padding : ServiceDeclarations::FramePaddings)
				{
					// The brush is const in the script, so the painting members have to be
					// callable on a const image. A failed EXPECT_EQ does not stop the loops; the
					// message names the statement and the padding that failed.
					EXPECT_EQ(RunPaint(padding, "Image img = canvas(); const Image b = brush(); " + c.script +
					                                " return dump(img);"),
					          Dump(expected))
					    << c.script << " after `" << padding << "`";
				}
			}
		}
	}

	TEST(ImagePaintingBinding, ImagesIntoImagesClipAtEverySide)
	{
		const Image b = Brush();
		// The brush is 3 x 2 and the canvas 6 x 5. At (-1, -1) only the brush's lower row lands,
		// its columns 1 and 2 on canvas pixels (0, 0) and (1, 0). At (4, 3) the brush spans
		// columns 4 to 6, so its last column is cut off, and at (5, 4) just its top left pixel
		// remains. The four overwrites at (6, 0), (-3, 0), (0, 5) and (0, -2) are the nearest
		// positions wholly outside on each side, so they must change nothing.
		ExpectCases({
		    {"b.paint(img, 1, 1);", [&](Image& i) { b.paint(i, 1, 1); }},
		    {"b.paint(img, Point(-1, -1));", [&](Image& i) { b.paint(i, Point(-1, -1)); }},
		    {"b.paint(img, 4, 3, Color(255, 128, 0, 128));", [&](Image& i) { b.paint(i, 4, 3, Color(255, 128, 0, 128)); }},
		    {"b.paint(img, Point(2, 3), Color(0, 0));", [&](Image& i) { b.paint(i, Point(2, 3), Color(0, 0)); }},
		    {"b.stamp(img, 3, 3);", [&](Image& i) { b.stamp(i, 3, 3); }},
		    {"b.stamp(img, Point(0, 4), Color(100, 100, 100, 255));",
		     [&](Image& i) { b.stamp(i, Point(0, 4), Color(100, 100, 100, 255)); }},
		    {"b.overwrite(img, 2, -1);", [&](Image& i) { b.overwrite(i, 2, -1); }},
		    {"b.overwrite(img, Point(5, 4));", [&](Image& i) { b.overwrite(i, Point(5, 4)); }},
		    {"b.overwrite(img, 6, 0); b.overwrite(img, -3, 0); b.overwrite(img, 0, 5); b.overwrite(img, 0, -2);",
		     [](Image&) {}},
		    {"b.paintAt(img, 1, 1);", [&](Image& i) { b.paintAt(i, 1, 1); }},
		    {"b.paintAt(img, Point(5, 4), Color(255, 255, 255, 128));",
		     [&](Image& i) { b.paintAt(i, Point(5, 4), Color(255, 255, 255, 128)); }},
		    {"b.stampAt(img, 3, 4);", [&](Image& i) { b.stampAt(i, 3, 4); }},
		    {"b.stampAt(img, Point(0, 0), Color(9, 9, 9, 9));", [&](Image& i) { b.stampAt(i, Point(0, 0), Color(9, 9, 9, 9)); }},
		    {"b.overwriteAt(img, 3, 2);", [&](Image& i) { b.overwriteAt(i, 3, 2); }},
		    {"b.overwriteAt(img, Point(-1, 0));", [&](Image& i) { b.overwriteAt(i, Point(-1, 0)); }},
		    // Into itself: nothing.
		    {"img.paint(img, 1, 0); img.stamp(img, Point(0, 1)); img.overwrite(img, 2, 2); img.paintAt(img, 0, 0);"
		     " img.stampAt(img, Point(1, 1)); img.overwriteAt(img, 3, 3);",
		     [](Image&) {}},
		});
	}

	TEST(ImagePaintingBinding, ShapesPaintAsTheEngineDoes)
	{
		// Three kinds of alpha: red blends, blue is opaque, and clear has alpha 0 but non-zero
		// channels, so storing it can be told from skipping it. The scripts write blue as Color(0,
		// 0, 255) without alpha, which also checks that a missing alpha means 255.
		const Color red(255, 0, 0, 128), blue(0, 0, 255, 255), clear(1, 2, 3, 0);
		// The script's Antialiased::No stands against false in C++. Where a case omits it, both
		// sides use their own default, so the defaults are compared too. Rect(-2, 3, 5, 9) spans
		// columns -2 to 2 and rows 3 to 11, of which columns 0 to 2 and rows 3 to 4 are on the
		// canvas. Rect(1, 1, 0, 3) has no width, and its frame must draw nothing even with
		// thickness 1 on both sides.
		ExpectCases({
		    {"Point(1, 1).paint(img, Color(255, 0, 0, 128)); Point(2, 2).overwrite(img, Color(1, 2, 3, 0));"
		     " Point(-1, 0).overwrite(img, Color(9)); Point(6, 5).paint(img, Color(9));",
		     [&](Image& i) {
			     // Two calls against the script's four: its points (-1, 0) and (6, 5) lie outside
			     // the 6 x 5 canvas, so they must neither paint nor raise an exception.
			     Point(1, 1).paint(i, red);
			     Point(2, 2).overwrite(i, clear);
		     }},
		    {"Line(0, 0, 5, 4).paint(img, Color(255, 0, 0, 128));", [&](Image& i) { Line(0, 0, 5, 4).paint(i, red); }},
		    {"Line(0, 4, 5, 0).paint(img, 2, Color(255, 0, 0, 128));", [&](Image& i) { Line(0, 4, 5, 0).paint(i, 2, red); }},
		    {"Line(0, 0, 5, 2).overwrite(img, Color(0, 0, 255));", [&](Image& i) { Line(0, 0, 5, 2).overwrite(i, blue); }},
		    {"Line(0, 0, 5, 2).overwrite(img, Color(0, 0, 255), Antialiased::No);",
		     [&](Image& i) { Line(0, 0, 5, 2).overwrite(i, blue, false); }},
		    {"Line(1, 0, 1, 4).overwrite(img, 2, Color(0, 0, 255), Antialiased::No);",
		     [&](Image& i) { Line(1, 0, 1, 4).overwrite(i, 2, blue, false); }},
		    {"Line(0, 2, 5, 2).paintArrow(img, 1.0, Vec2(3, 3), Color(255, 0, 0, 128));",
		     [&](Image& i) { Line(0, 2, 5, 2).paintArrow(i, 1.0, Vec2(3, 3), red); }},
		    {"Line(0, 2, 5, 2).overwriteArrow(img, 1.0, Vec2(3, 3), Color(0, 0, 255));",
		     [&](Image& i) { Line(0, 2, 5, 2).overwriteArrow(i, 1.0, Vec2(3, 3), blue); }},
		    {"Line(0, 2, 5, 2).paintDoubleHeadedArrow(img, 1.0, Vec2(2, 2), Color(255, 0, 0, 128));",
		     [&](Image& i) { Line(0, 2, 5, 2).paintDoubleHeadedArrow(i, 1.0, Vec2(2, 2), red); }},
		    {"Line(0, 2, 5, 2).overwriteDoubleHeadedArrow(img, 1.0, Vec2(2, 2), Color(0, 0, 255));",
		     [&](Image& i) { Line(0, 2, 5, 2).overwriteDoubleHeadedArrow(i, 1.0, Vec2(2, 2), blue); }},
		    {"Rect(1, 1, 3, 2).paint(img, Color(255, 0, 0, 128));", [&](Image& i) { Rect(1, 1, 3, 2).paint(i, red); }},
		    // A colour with no alpha: overwrite stores it, paint changes nothing.
		    {"Rect(-2, 3, 5, 9).overwrite(img, Color(1, 2, 3, 0));", [&](Image& i) { Rect(-2, 3, 5, 9).overwrite(i, clear); }},
		    {"Rect(0, 0, 6, 5).paint(img, Color(1, 2, 3, 0));", [](Image&) {}},
		    // Frames take the inner and then the outer thickness.
		    {"Rect(1, 1, 4, 3).paintFrame(img, 1, 0, Color(255, 0, 0, 128));",
		     [&](Image& i) { Rect(1, 1, 4, 3).paintFrame(i, 1, 0, red); }},
		    {"Rect(2, 2, 2, 2).overwriteFrame(img, 0, 1, Color(0, 0, 255));",
		     [&](Image& i) { Rect(2, 2, 2, 2).overwriteFrame(i, 0, 1, blue); }},
		    {"Rect(1, 1, 0, 3).overwriteFrame(img, 1, 1, Color(0, 0, 255));", [](Image&) {}},
		    {"RectF(0.5, 1.5, 3, 2).paint(img, Color(255, 0, 0, 128));", [&](Image& i) { RectF(0.5, 1.5, 3, 2).paint(i, red); }},
		    {"RectF(1.5, 0, 2, 2).overwrite(img, Color(0, 0, 255));", [&](Image& i) { RectF(1.5, 0, 2, 2).overwrite(i, blue); }},
		    {"RectF(1.75, 1.25, 3, 3).paintFrame(img, 1, 1, Color(255, 0, 0, 128));",
		     [&](Image& i) { RectF(1.75, 1.25, 3, 3).paintFrame(i, 1, 1, red); }},
		    {"RectF(1, 1, 3, 2).overwriteFrame(img, 2, 0, Color(0, 0, 255));",
		     [&](Image& i) { RectF(1, 1, 3, 2).overwriteFrame(i, 2, 0, blue); }},
		    {"Circle(3, 2, 2).paint(img, Color(255, 0, 0, 128));", [&](Image& i) { Circle(3, 2, 2).paint(i, red); }},
		    {"Circle(3, 2, 2).paint(img, Color(255, 0, 0, 128), Antialiased::No);",
		     [&](Image& i) { Circle(3, 2, 2).paint(i, red, false); }},
		    {"Circle(2, 2, 3).overwrite(img, Color(0, 0, 255));", [&](Image& i) { Circle(2, 2, 3).overwrite(i, blue); }},
		    {"Circle(3, 2, 2).paintFrame(img, 1.0, 0.5, Color(255, 0, 0, 128));",
		     [&](Image& i) { Circle(3, 2, 2).paintFrame(i, 1.0, 0.5, red); }},
		    {"Circle(3, 2, 2).overwriteFrame(img, 0.5, 1.0, Color(0, 0, 255), Antialiased::No);",
		     [&](Image& i) { Circle(3, 2, 2).overwriteFrame(i, 0.5, 1.0, blue, false); }},
		    {"Ellipse(3, 2, 3, 1).paint(img, Color(255, 0, 0, 128));", [&](Image& i) { Ellipse(3, 2, 3, 1).paint(i, red); }},
		    {"Ellipse(2, 3, 1, 2).overwrite(img, Color(0, 0, 255));", [&](Image& i) { Ellipse(2, 3, 1, 2).overwrite(i, blue); }},
		    {"Triangle(0, 0, 5, 1, 2, 4).paint(img, Color(255, 0, 0, 128));",
		     [&](Image& i) { Triangle(0, 0, 5, 1, 2, 4).paint(i, red); }},
		    {"Triangle(0, 0, 5, 1, 2, 4).overwrite(img, Color(0, 0, 255), Antialiased::No);",
		     [&](Image& i) { Triangle(0, 0, 5, 1, 2, 4).overwrite(i, blue, false); }},
		    {"Triangle(0, 0, 5, 1, 2, 4).paintFrame(img, 1, Color(255, 0, 0, 128));",
		     [&](Image& i) { Triangle(0, 0, 5, 1, 2, 4).paintFrame(i, 1, red); }},
		    {"Triangle(0, 0, 5, 1, 2, 4).overwriteFrame(img, 1, Color(0, 0, 255));",
		     [&](Image& i) { Triangle(0, 0, 5, 1, 2, 4).overwriteFrame(i, 1, blue); }},
		    {"Quad(Vec2(0, 0), Vec2(5, 0), Vec2(4, 4), Vec2(1, 3)).paint(img, Color(255, 0, 0, 128));",
		     [&](Image& i) { Quad(Vec2(0, 0), Vec2(5, 0), Vec2(4, 4), Vec2(1, 3)).paint(i, red); }},
		    {"Quad(Vec2(0, 0), Vec2(5, 0), Vec2(4, 4), Vec2(1, 3)).overwrite(img, Color(0, 0, 255));",
		     [&](Image& i) { Quad(Vec2(0, 0), Vec2(5, 0), Vec2(4, 4), Vec2(1, 3)).overwrite(i, blue); }},
		    {"Quad(Vec2(0, 0), Vec2(5, 0), Vec2(4, 4), Vec2(1, 3)).paintFrame(img, 1, Color(255, 0, 0, 128));",
		     [&](Image& i) { Quad(Vec2(0, 0), Vec2(5, 0), Vec2(4, 4), Vec2(1, 3)).paintFrame(i, 1, red); }},
		    {"Quad(Vec2(0, 0), Vec2(5, 0), Vec2(4, 4), Vec2(1, 3)).overwriteFrame(img, 1, Color(0, 0, 255), Antialiased::No);",
		     [&](Image& i) { Quad(Vec2(0, 0), Vec2(5, 0), Vec2(4, 4), Vec2(1, 3)).overwriteFrame(i, 1, blue, false); }},
		    {"RoundRect(0, 0, 6, 5, 2).paint(img, Color(255, 0, 0, 128));",
		     [&](Image& i) { RoundRect(0, 0, 6, 5, 2).paint(i, red); }},
		    {"RoundRect(0, 0, 6, 5, 2).overwrite(img, Color(0, 0, 255));",
		     [&](Image& i) { RoundRect(0, 0, 6, 5, 2).overwrite(i, blue); }},
		    {"RoundRect(1, 1, 4, 3, 1).paintFrame(img, 1, 1, Color(255, 0, 0, 128));",
		     [&](Image& i) { RoundRect(1, 1, 4, 3, 1).paintFrame(i, 1, 1, red); }},
		    {"RoundRect(1, 1, 4, 3, 1).overwriteFrame(img, 1, 0, Color(0, 0, 255), Antialiased::No);",
		     [&](Image& i) { RoundRect(1, 1, 4, 3, 1).overwriteFrame(i, 1, 0, blue, false); }},
		    {"Polygon p = {Vec2(1, 0), Vec2(5, 2), Vec2(2, 4)}; p.paint(img, Color(255, 0, 0, 128));",
		     [&](Image& i) { Polygon(Array<Vec2>{Vec2(1, 0), Vec2(5, 2), Vec2(2, 4)}).paint(i, red); }},
		    {"Polygon p = {Vec2(1, 0), Vec2(5, 2), Vec2(2, 4)}; p.paint(img, -1.0, 1.0, Color(255, 0, 0, 128));"
		     " p.paint(img, Vec2(1, -1), Color(0, 0, 255));",
		     [&](Image& i) {
			     const Polygon p(Array<Vec2>{Vec2(1, 0), Vec2(5, 2), Vec2(2, 4)});
			     // The chain here and the script's two separate statements must agree. The order
			     // matters where the shapes overlap, since the blue goes over pixels the red has
			     // already blended. One call takes two numbers and the other a Vec2, so both
			     // overloads are exercised.
			     p.paint(i, -1.0, 1.0, red).paint(i, Vec2(1, -1), blue);
		     }},
		    {"Polygon p = {Vec2(1, 0), Vec2(5, 2), Vec2(2, 4)}; p.overwrite(img, Color(0, 0, 255));"
		     " p.overwrite(img, 2.0, 0.0, Color(1, 2, 3, 0), Antialiased::No); p.overwrite(img, Vec2(-2, 1), Color(9));",
		     [&](Image& i) {
			     const Polygon p(Array<Vec2>{Vec2(1, 0), Vec2(5, 2), Vec2(2, 4)});
			     // The second call puts a colour with alpha 0 over what the first wrote, so a
			     // binding that blended instead of storing would keep the blue there.
			     p.overwrite(i, blue).overwrite(i, 2.0, 0.0, clear, false).overwrite(i, Vec2(-2, 1), Color(9));
		     }},
		    {"LineString l = {Vec2(0, 0), Vec2(5, 2), Vec2(1, 4)}; l.paint(img, Color(255, 0, 0, 128)).paint(img, 2, Color(0, 0, 255));",
		     [&](Image& i) {
			     const LineString l(Array<Vec2>{Vec2(0, 0), Vec2(5, 2), Vec2(1, 4)});
			     // In this case the script chains as well, so the line string that paint returns
			     // must itself be usable for the call with thickness 2.
			     l.paint(i, red).paint(i, 2, blue);
		     }},
		    {"LineString l = {Vec2(0, 0), Vec2(5, 2), Vec2(1, 4)}; l.paintClosed(img, Color(255, 0, 0, 128));"
		     " l.paintClosed(img, 2, Color(1, 2, 3, 200));",
		     [&](Image& i) {
			     const LineString l(Array<Vec2>{Vec2(0, 0), Vec2(5, 2), Vec2(1, 4)});
			     l.paintClosed(i, red).paintClosed(i, 2, Color(1, 2, 3, 200));
		     }},
		    {"LineString l = {Vec2(0, 0), Vec2(5, 2), Vec2(1, 4)}; l.overwrite(img, Color(0, 0, 255));"
		     " l.overwrite(img, 2, Color(9), Antialiased::No);",
		     [&](Image& i) {
			     const LineString l(Array<Vec2>{Vec2(0, 0), Vec2(5, 2), Vec2(1, 4)});
			     // Antialiasing is turned off in the call with a thickness; the next case turns it
			     // off in the call without one.
			     l.overwrite(i, blue).overwrite(i, 2, Color(9), false);
		     }},
		    {"LineString l = {Vec2(0, 0), Vec2(5, 2), Vec2(1, 4)}; l.overwriteClosed(img, Color(0, 0, 255), Antialiased::No);"
		     " l.overwriteClosed(img, 1, Color(9));",
		     [&](Image& i) {
			     const LineString l(Array<Vec2>{Vec2(0, 0), Vec2(5, 2), Vec2(1, 4)});
			     l.overwriteClosed(i, blue, false).overwriteClosed(i, 1, Color(9));
		     }},
		});
	}

	// The cases above mostly ignore what a painting member returns; here the script both paints
	// through the returned shape and compares it with the original.
	TEST(ImagePaintingBinding, ShapesReturnThemselvesForChaining)
	{
		Image expected = Canvas();
		// The steps must run in this order on both sides: the half transparent red frame blends
		// with the blue already stored by the overwrite, and the circle is then drawn over part of
		// the result.
		Rect(1, 1, 2, 2).overwrite(expected, Color(0, 0, 255, 255)).paintFrame(expected, 1, 1, Color(255, 0, 0, 128));
		Circle(2, 2, 1).paint(expected, Color(0, 255, 0, 255)).overwriteFrame(expected, 0.5, 0.5, Color(9, 9, 9, 9));
		for (const char* padding : ServiceDeclarations::FramePaddings)
		{
			// The comparison with r and c is by value, so it shows that the returned shape equals
			// the original, not that it is the same object. Putting "same " or "other " before the
			// dump lets one string comparison cover both the returned shapes and the pixels.
			EXPECT_EQ(RunPaint(padding, "Image img = canvas(); Rect r(1, 1, 2, 2); Circle c(2, 2, 1);"
			                            " bool same = r.overwrite(img, Color(0, 0, 255)).paintFrame(img, 1, 1, Color(255, 0, 0, 128)) == r;"
			                            " same = same && c.paint(img, Color(0, 255, 0)).overwriteFrame(img, 0.5, 0.5, Color(9, 9, 9, 9)) == c;"
			                            " return (same ? \"same \" : \"other \") + dump(img);"),
			          U"same " + Dump(expected))
			    << padding;
		}
	}
}
