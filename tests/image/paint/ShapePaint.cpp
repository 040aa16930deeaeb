// The shape members that paint and overwrite into an Image: exact pixel values, clipping at every border,
// shapes without area and broken coordinates.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "PaintTestSupport.hpp"
#include "image/PixelRaster.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Image.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Shape2D.hpp"
#include "zlv/Triangle.hpp"

namespace
{
	using namespace zlv;
	using zlv::test::MaskOf;
	using zlv::test::MaskWhere;

	// The background of most tests. All channels are zero, so a mask against it marks a pixel as
	// soon as one channel changes, alpha included.
	constexpr Color Clear{0, 0, 0, 0};

	[[nodiscard]] Color At(const Image& image, int32 x, int32 y)
	{
		return image[Point{x, y}];
	}
	// Full alpha makes paint replace the colour completely. Painted over Clear it leaves {255, 0,
	// 0, 0}, because paint keeps the stored alpha, and that still differs from Clear in the mask.
	constexpr Color Red{255, 0, 0, 255};

	TEST(RectPaint, OverwriteIsClippedToTheImage)
	{
		Image image{4, 4, Clear};
		// The rectangle covers -5 to 4 on both axes, so it reaches past the image on all sides and
		// each of the 16 pixels must be written.
		Rect{-5, -5, 10, 10}.overwrite(image, Red);
		EXPECT_EQ(MaskOf(image, Clear), MaskWhere(4, 4, [](int32, int32) { return true; }));
		EXPECT_EQ(At(image, 3, 3), Red);

		Image untouched{4, 4, Clear};
		// Starts at column 4, one past the last column. The next one ends at row -1, just before
		// the first, so the two test both ends of the half-open range.
		Rect{4, 0, 3, 3}.overwrite(untouched, Red);
		Rect{0, -3, 3, 3}.overwrite(untouched, Red);
		Rect{1, 1, 0, 2}.overwrite(untouched, Red);
		// A negative width is not turned around. Read as a span to the left, it would cover
		// columns -1 and 0 and leave a mark in the image.
		Rect{1, 1, -2, 2}.overwrite(untouched, Red);
		EXPECT_EQ(MaskOf(untouched, Clear), MaskWhere(4, 4, [](int32, int32) { return false; }));

		Image empty;
		// The painting members can be chained on the shape. An image without pixels must stay
		// empty and not be given a size.
		Rect{0, 0, 4, 4}.overwrite(empty, Red).paint(empty, Red);
		EXPECT_TRUE(empty.isEmpty());
	}

	TEST(RectPaint, PaintBlendsByAlphaAndKeepsTheStoredAlpha)
	{
		// The stored alpha of 200 equals none of the painted alphas, so a blend that wrote its own
		// alpha would show.
		Image image{3, 1, Color{0, 0, 0, 200}};
		Rect{0, 0, 1, 1}.paint(image, Color{255, 255, 255, 128});
		Rect{1, 0, 1, 1}.paint(image, Color{10, 20, 30, 255});
		Rect{2, 0, 1, 1}.paint(image, Color{255, 255, 255, 0});
		// 255 * 128 / 255 = 128 over black. Alpha 255 takes the colour as it is, alpha 0 leaves
		// the pixel alone, and all three keep 200.
		EXPECT_EQ(At(image, 0, 0), (Color{128, 128, 128, 200}));
		EXPECT_EQ(At(image, 1, 0), (Color{10, 20, 30, 200}));
		EXPECT_EQ(At(image, 2, 0), (Color{0, 0, 0, 200}));
	}

	// The expected value of one blended channel, rounded down. The sum is at most 255 * 255 and
	// the result lies between c and d, so the cast loses nothing. For example 250 over 10 at alpha
	// 100 gives 26550 / 255 = 104.
	[[nodiscard]] uint8 Blended(const uint32 c, const uint32 d, const uint32 a)
	{
		return static_cast<uint8>((c * a + d * (255 - a)) / 255);
	}

	// Every colour value over every background value at every alpha gives the truncating formula, and the stored
	// alpha stays. Rows are painted whole, in runs of four and in runs of three, so each of the blend's loops
	// (eight, four and one pixel at a time) sees every case.
	TEST(RectPaint, BlendIsTheTruncatingFormulaForEveryColourBackgroundAndAlpha)
	{
		// Along a row each colour channel takes all 256 values, since multiplying by the odd 7
		// modulo 256 repeats none. The colours below do the same from row to row, so the 256 x 256
		// image holds every pair of colour and background value in each of the three channels.
		const auto background = [](const int32 x, const int32 y) {
			return Color{static_cast<uint8>(x), static_cast<uint8>(255 - x), static_cast<uint8>(x * 7), static_cast<uint8>(x ^ y)};
		};
		const auto colour = [](const int32 y, const uint32 a) {
			return Color{static_cast<uint8>(y), static_cast<uint8>(y * 13), static_cast<uint8>(255 - y), static_cast<uint8>(a)};
		};
		Image image{256, 256};
		// Mismatches are counted and only the first five reported. The loops compare about 50
		// million pixels, and a broken blend would otherwise flood the log.
		size_t wrong = 0;
		// A width of 256 keeps a whole row in one call, while 4 and 3 end each call early. With 3
		// the last run starts at 255 and is clipped to a single pixel.
		for (const int32 run : {256, 4, 3})
		{
			for (uint32 a = 0; a < 256; ++a)
			{
				for (int32 y = 0; y < 256; ++y)
				{
					for (int32 x = 0; x < 256; ++x)
					{
						// The background is written again for each alpha and run width, because
						// paint blends into the image in place and would otherwise build on the
						// previous result.
						image[Point{x, y}] = background(x, y);
					}
					for (int32 x = 0; x < 256; x += run)
					{
						Rect{x, y, run, 1}.paint(image, colour(y, a));
					}
				}
				for (int32 y = 0; y < 256; ++y)
				{
					const Color c = colour(y, a);
					for (int32 x = 0; x < 256; ++x)
					{
						const Color d = background(x, y);
						// At alpha 255 the formula also gives the plain colour, (c * 255 + d * 0)
						// / 255 = c, so the separate branch states the same rule directly.
						const Color expected = (a == 255) ? Color{c.r, c.g, c.b, d.a}
						                                  : Color{Blended(c.r, d.r, a), Blended(c.g, d.g, a), Blended(c.b, d.b, a), d.a};
						// wrong is increased only after a mismatch, because && stops at the first
						// false operand, and it keeps counting after the messages have ended.
						if ((image[Point{x, y}] != expected) && (wrong++ < 5))
						{
							ADD_FAILURE() << "runs of " << run << ", alpha " << a << ", colour " << y << ", background " << x;
						}
					}
				}
			}
		}
		EXPECT_EQ(wrong, 0u);
	}

	// Runs of every length from every start within a row: the wide loops and the pixel-by-pixel tail meet without
	// a gap or an overlap, and the neighbours stay as they were.
	TEST(RectPaint, BlendedRunsOfEveryLengthTouchOnlyTheirPixels)
	{
		const Color background{10, 200, 90, 33}, paint{250, 0, 128, 100};
		// Works out to {104, 121, 104, 33}. The blue channel is 26750 / 255 = 104.9, so a blend
		// that rounded to nearest would give 105 and fail.
		const Color mixed{Blended(250, 10, 100), Blended(0, 200, 100), Blended(128, 90, 100), 33};
		// The starts 0 to 8 go through each offset of an eight-pixel step and one more. The
		// longest run ends before column 8 + 40 = 48, so untouched neighbours always remain to its
		// right in a row of 52.
		for (int32 start = 0; start < 9; ++start)
		{
			for (int32 length = 1; length <= 40; ++length)
			{
				Image image{52, 1, background};
				Rect{start, 0, length, 1}.paint(image, paint);
				for (int32 x = 0; x < 52; ++x)
				{
					const bool inside = (start <= x) && (x < start + length);
					ASSERT_EQ(At(image, x, 0), inside ? mixed : background) << start << " + " << length << " at " << x;
				}
			}
		}
	}

	TEST(RectPaint, FrameCoversTheBandsAroundTheEdge)
	{
		Image image{10, 10, Clear};
		// The first thickness goes inwards and the second outwards. The rectangle covers 2 to 7,
		// so the frame reaches out to 1 and 8 and leaves 3 to 6 free: 64 - 16 = 48 pixels.
		Rect{2, 2, 6, 6}.overwriteFrame(image, 1, 1, Red);
		EXPECT_EQ(MaskOf(image, Clear), MaskWhere(10, 10, [](int32 x, int32 y) {
			          const bool outer = 1 <= x && x <= 8 && 1 <= y && y <= 8;
			          const bool inner = 3 <= x && x <= 6 && 3 <= y && y <= 6;
			          return outer && not inner;
		          }));

		// With paint the overlapping top and bottom bands of a flat rectangle are blended twice.
		Image flat{6, 4, Color{0, 0, 0, 255}};
		// The rectangle is one row high, so its top and bottom bands are both row 1. The first
		// blend gives 128 and the second adds 127 * 128 / 255 = 63, which makes 191.
		Rect{1, 1, 4, 1}.paintFrame(flat, 1, 0, Color{255, 255, 255, 128});
		EXPECT_EQ(At(flat, 2, 1).r, 128 + (255 - 128) * 128 / 255);
		// A rectangle without width has no frame either. Growing it outwards by 1 first would
		// reach the pixel (0, 0).
		Rect{0, 0, 0, 3}.overwriteFrame(flat, 1, 1, Red);
		EXPECT_NE(At(flat, 0, 0), Red);
	}

	TEST(RectPaint, SumsOfLargeFieldsDoNotWrap)
	{
		constexpr int32 Max = std::numeric_limits<int32>::max();
		Image image{8, 2, Clear};
		// x + w passes the int32 range: the rectangle still reaches the right border.
		Rect{5, 0, Max, 1}.overwrite(image, Red);
		EXPECT_EQ(MaskOf(image, Clear), (std::vector<std::string>{".....###", "........"}));
		// w + 2 * outer passes it too: the frame covers everything around the one-pixel rectangle.
		Image framed{8, 2, Clear};
		// The inner thickness is 0, so the rectangle's own pixel (3, 0) is the hole and stays
		// clear while the rest of the image is covered.
		Rect{3, 0, 1, 1}.overwriteFrame(framed, 0, Max, Red);
		EXPECT_EQ(MaskOf(framed, Clear), (std::vector<std::string>{"###.####", "########"}));
	}

	TEST(RectPaint, RectFTruncatesItsFields)
	{
		Image image{4, 4, Clear};
		// Each field is truncated by itself: position 0 and size 2 give columns 0 and 1.
		// Truncating the far edge, 0.9 + 2.9 = 3.8, would give three columns.
		RectF{0.9, 0.9, 2.9, 2.9}.overwrite(image, Red);
		EXPECT_EQ(MaskOf(image, Clear), (std::vector<std::string>{"##..", "##..", "....", "...."}));
		// These fields have no int32 value. No expectation follows, so the calls only have to
		// return.
		RectF{std::nan(""), 0, 1e300, -1e300}.overwrite(image, Red).paint(image, Red);
	}

	TEST(CirclePaint, PlainCoverageIsTheDistanceRule)
	{
		Image image{11, 11, Clear};
		// The radius is widened by half a pixel, so the limit is 3.5 * 3.5 = 12.25. Pixel (8, 6)
		// has 9 + 1 = 10 and is covered, while (8, 7) has 9 + 4 = 13 and is not.
		Circle{5, 5, 3}.overwrite(image, Red, Antialiased::No);
		EXPECT_EQ(MaskOf(image, Clear),
		          MaskWhere(11, 11, [](int32 x, int32 y) { return (5 - x) * (5 - x) + (5 - y) * (5 - y) <= 12.25; }));
		EXPECT_EQ(At(image, 8, 6), Red);
		EXPECT_EQ(At(image, 8, 7), Clear);
	}

	TEST(CirclePaint, AntialiasedOverwriteMixesAllFourChannelsOnTheRim)
	{
		// Blue is full and alpha empty, so on the rim red and alpha must rise while blue falls. A
		// mix that left out the alpha would show at once.
		const Color background{0, 0, 255, 0};
		Image image{11, 11, background};
		Circle{5, 5, 3}.overwrite(image, Red);
		// Well inside: the exact colour. (7, 4) lies 0.9505 inside the rim: weight 242.
		EXPECT_EQ(At(image, 4, 4), Red);
		// The smooth rule measures from the centre moved by half a pixel, here (4.5, 4.5). The
		// distance is hypot(2.5, 0.5) = 2.5495, so 3.5 - 2.5495 = 0.9505, and 0.9505 * 255 is cut
		// to 242. Blue keeps the remaining 13.
		EXPECT_EQ(At(image, 7, 4), (Color{242, 0, 13, 242}));
		// Here the distance is hypot(3.5, 0.5) = 3.5355, just beyond 3.5, so the weight is not
		// positive and the pixel stays.
		EXPECT_EQ(At(image, 8, 4), background);
		EXPECT_EQ(At(image, 9, 9), background);
	}

	TEST(CirclePaint, PaintWithTranslucentColourUsesAlphaTimesCoverage)
	{
		Image image{11, 11, Color{0, 0, 0, 77}};
		Circle{5, 5, 3}.paint(image, Color{255, 255, 255, 128});
		EXPECT_EQ(At(image, 4, 4), (Color{128, 128, 128, 77}));
		// The coverage of 0.9505 scales the alpha: 0.9505 * 128 is about 121.7, cut to 121, and
		// white over black at that alpha gives 121. The stored 77 stays, unlike with overwrite.
		EXPECT_EQ(At(image, 7, 4), (Color{121, 121, 121, 77}));
		EXPECT_EQ(At(image, 8, 4), (Color{0, 0, 0, 77}));
	}

	// The Part's per-pixel rule for the antialiased overwrite, evaluated for every pixel of the image.
	[[nodiscard]] Image ReferenceAntialiasedOverwrite(Image image, const Circle& c, const Color& color)
	{
		// The absolute value makes the rim of a negative radius positive, but such a circle can
		// still paint nothing because its pixel range below is empty.
		const double R = std::abs(c.r + 0.5);
		for (int32 py = 0; py < image.height(); ++py)
		{
			for (int32 px = 0; px < image.width(); ++px)
			{
				// The range is half-open and cut towards zero. A centre of 7.3 with radius 4.49
				// gives trunc(2.81) = 2 up to but not including trunc(12.79) = 12.
				if (px < std::trunc(c.x - c.r) || px >= std::trunc(c.x + c.r + 1) || py < std::trunc(c.y - c.r) ||
				    py >= std::trunc(c.y + c.r + 1))
				{
					continue;
				}
				// k is how far the pixel lies inside the rim. Above 1 it gets the exact colour,
				// from 0 to 1 it is mixed, and at 0 or below it stays.
				const double k = R - std::hypot(px - (c.x - 0.5), py - (c.y - 0.5));
				Color& d = image[Point{px, py}];
				if (k > 1)
				{
					d = color;
				}
				else if (k > 0)
				{
					// k is at most 1 in this branch, so w is at most 255 and 255 - w cannot wrap
					// below zero.
					const uint32 w = static_cast<uint32>(k * 255);
					const auto mix = [w](uint32 s, uint32 t) { return static_cast<uint8>((s * w + t * (255 - w)) / 255); };
					d = Color{mix(color.r, d.r), mix(color.g, d.g), mix(color.b, d.b), mix(color.a, d.a)};
				}
			}
		}
		return image;
	}

	TEST(CirclePaint, EveryPixelFollowsTheRuleForFractionalCentresAndRadii)
	{
		// Differs from Red in all four channels, so a channel that was left unmixed cannot go
		// unnoticed.
		const Color background{0, 40, 255, 10};
		// The circles cover a fractional centre, a zero and a tiny radius, a centre close to two
		// borders, a negative radius, and a radius that reaches past the whole image.
		for (const Circle& c : {Circle{7.3, 6.8, 4.49}, Circle{6, 6, 0}, Circle{6.5, 6.5, 0.3}, Circle{1.2, 11.7, 5.5},
		                        Circle{6, 6, -2.2}, Circle{6.01, 5.99, 9.7}})
		{
			Image plain{13, 13, background};
			c.overwrite(plain, Red, Antialiased::No);
			// The distance rule alone would not do for the radius -2.2: its square, 1.7 * 1.7 =
			// 2.89, accepts pixels around the centre. The range from 8 up to 4 is empty, so
			// nothing is painted.
			EXPECT_EQ(MaskOf(plain, background), MaskWhere(13, 13, [&](int32 x, int32 y) {
				          const bool inRange = std::trunc(c.x - c.r) <= x && x < std::trunc(c.x + c.r + 1) &&
				                               std::trunc(c.y - c.r) <= y && y < std::trunc(c.y + c.r + 1);
				          return inRange && (c.x - x) * (c.x - x) + (c.y - y) * (c.y - y) <= (c.r + 0.5) * (c.r + 0.5);
			          }));

			Image smooth{13, 13, background};
			c.overwrite(smooth, Red);
			// The expected image starts from the same background and goes through the slow rule
			// pixel by pixel, so clipping and any shortcuts of the real painter are compared as
			// well.
			const Image expected = ReferenceAntialiasedOverwrite(Image{13, 13, background}, c, Red);
			for (int32 y = 0; y < 13; ++y)
			{
				for (int32 x = 0; x < 13; ++x)
				{
					ASSERT_EQ(At(smooth, x, y), At(expected, x, y)) << x << ", " << y << " of r = " << c.r;
				}
			}
		}
	}

	TEST(CirclePaint, FrameWithThickInnerSideStillLeavesAHole)
	{
		Image image{21, 21, Clear};
		// r - ti + 0.5 = -3.5 acts as a hole of radius 3.5; the outer edge is at 4.5.
		Circle{10, 10, 4}.overwriteFrame(image, 8, 0, Red, Antialiased::No);
		// Both edges belong to the frame. Squared distances are whole numbers here, so the ring
		// holds the values 13 to 20, between 3.5 * 3.5 and 4.5 * 4.5.
		EXPECT_EQ(MaskOf(image, Clear), MaskWhere(21, 21, [](int32 x, int32 y) {
			          const int32 d2 = (x - 10) * (x - 10) + (y - 10) * (y - 10);
			          return 12.25 <= d2 && d2 <= 20.25;
		          }));

		Image soft{21, 21, Clear};
		// A frame of 1 to each side of radius 6. The centre lies in the hole, (16, 10) on the
		// circle itself and (10, 20) ten rows below the centre, past the outer edge.
		Circle{10, 10, 6}.overwriteFrame(soft, 1, 1, Red);
		EXPECT_EQ(At(soft, 10, 10), Clear);
		EXPECT_EQ(At(soft, 16, 10), Red);
		EXPECT_EQ(At(soft, 10, 20), Clear);
	}

	TEST(CirclePaint, OutsideOrBrokenCirclesChangeNothing)
	{
		const Image before{12, 8, Clear};
		// Four circles miss the image on one side each, and the other three have a NaN or a hugely
		// negative field. Squared, the radius of -1e9 would cover the whole image, so it has to be
		// turned away by its range.
		for (const Circle& c : {Circle{-10, 5, 3}, Circle{30, 5, 3}, Circle{5, -9, 3}, Circle{5, 30, 3},
		                        Circle{5, 5, std::nan("")}, Circle{std::nan(""), 5, 3}, Circle{5, 5, -1e9}})
		{
			Image image = before;
			c.overwrite(image, Red).paint(image, Red).overwrite(image, Red, Antialiased::No).paint(image, Red, Antialiased::No);
			// A NaN thickness must leave the image alone too, also for the circles whose own
			// fields are valid.
			c.overwriteFrame(image, 1, 1, Red).paintFrame(image, std::nan(""), 1, Red);
			EXPECT_EQ(MaskOf(image, Clear), MaskOf(before, Clear));
		}

		// An infinite radius covers the whole image without looping over the whole range.
		Image all = before;
		Circle{5, 5, std::numeric_limits<double>::infinity()}.overwrite(all, Red, Antialiased::No);
		EXPECT_EQ(MaskOf(all, Clear), MaskWhere(12, 8, [](int32, int32) { return true; }));
	}

	TEST(CirclePaint, ClipsAtEveryBorder)
	{
		// The centres sit on the four corner pixels, so about a quarter of each disc is visible
		// and two borders cut it at a time.
		for (const Vec2 c : {Vec2{0, 0}, Vec2{11, 0}, Vec2{0, 7}, Vec2{11, 7}})
		{
			Image image{12, 8, Clear};
			Circle{c, 3}.overwrite(image, Red, Antialiased::No);
			EXPECT_EQ(MaskOf(image, Clear), MaskWhere(12, 8, [&](int32 x, int32 y) {
				          return (c.x - x) * (c.x - x) + (c.y - y) * (c.y - y) <= 12.25;
			          }));
		}
	}

	TEST(EllipsePaint, CoversTheEllipseRule)
	{
		Image image{21, 11, Clear};
		// The half axes are widened by half a pixel to 4.5 and 2.5, whose squares are 20.25 and
		// 6.25. Multiplying out avoids a division: (14, 5) gives 16 * 6.25 = 100, below 126.5625,
		// and (15, 5) gives 156.25, above it.
		Ellipse{10, 5, 4, 2}.overwrite(image, Red);
		EXPECT_EQ(MaskOf(image, Clear), MaskWhere(21, 11, [](int32 x, int32 y) {
			          return (5.0 - y) * (5.0 - y) * 20.25 + (10.0 - x) * (10.0 - x) * 6.25 <= 20.25 * 6.25;
		          }));
		EXPECT_EQ(At(image, 14, 5), Red);
		EXPECT_EQ(At(image, 15, 5), Clear);

		Image painted{21, 11, Color{0, 0, 0, 9}};
		Ellipse{10, 5, 4, 2}.paint(painted, Color{200, 100, 50, 255});
		// Two rows below the centre: 4 * 20.25 = 81 is still inside. The colour is opaque, so it
		// is taken unchanged while the stored alpha 9 stays.
		EXPECT_EQ(At(painted, 10, 7), (Color{200, 100, 50, 9}));
	}

	TEST(LinePaint, NonPositiveThicknessPaintsNothing)
	{
		const Image before{8, 8, Clear};
		Image image = before;
		// A thickness of 0 or less is no line at all for Line. LineString treats 0 differently and
		// still draws a thin line.
		Line{0, 0, 7, 7}.paint(image, 0, Red).paint(image, -3, Red).overwrite(image, 0, Red).overwrite(image, -1, Red);
		EXPECT_EQ(MaskOf(image, Clear), MaskOf(before, Clear));
		// The overload without a thickness draws a line one pixel wide, both ends included.
		Line{0, 0, 7, 7}.paint(image, Red);
		EXPECT_EQ(MaskOf(image, Clear), MaskWhere(8, 8, [](int32 x, int32 y) { return x == y; }));
		EXPECT_EQ(At(image, 3, 3), (Color{255, 0, 0, 0}));
	}

	TEST(LinePaint, OverwriteWritesAlphaToo)
	{
		Image image{10, 5, Clear};
		// Both ends count, so columns 1 to 8 of row 3 are written. The colour carries its own
		// alpha of 4 to show that overwrite replaces the stored one.
		Line{1, 3, 8, 3}.overwrite(image, Color{1, 2, 3, 4}, Antialiased::No);
		EXPECT_EQ(MaskOf(image, Clear), (std::vector<std::string>{"..........", "..........", "..........",
		                                                           ".########.", ".........."}));
		EXPECT_EQ(At(image, 5, 3), (Color{1, 2, 3, 4}));
	}

	TEST(LineStringPaint, OverlappingThickSegmentsBlendOnce)
	{
		Image image{12, 12, Color{0, 0, 0, 255}};
		// The string runs to (9, 6) and back over itself. The pixels of all segments are gathered
		// before blending, so the result is 128. Blending each segment by itself would give 191.
		LineString{Vec2{2, 6}, Vec2{9, 6}, Vec2{2, 6}}.paint(image, 3, Color{255, 255, 255, 128});
		EXPECT_EQ(At(image, 5, 6), (Color{128, 128, 128, 255}));
		// At thickness 3 the half-width is 2, so the band ends at row 8 and row 11 is out of
		// reach.
		EXPECT_EQ(At(image, 5, 11), (Color{0, 0, 0, 255}));
	}

	TEST(LineStringPaint, SinglePointsAndZeroThickness)
	{
		// One point has no segment. The open string therefore draws nothing at any thickness,
		// while closing it joins the point to itself and gives a pixel or a disc.
		const LineString single{Vec2{3, 3}};
		Image open{7, 7, Clear};
		single.paint(open, 3, Red);
		EXPECT_EQ(MaskOf(open, Clear), MaskWhere(7, 7, [](int32, int32) { return false; }));

		Image one{7, 7, Clear};
		single.paintClosed(one, Red);
		EXPECT_EQ(MaskOf(one, Clear), MaskWhere(7, 7, [](int32 x, int32 y) { return x == 3 && y == 3; }));

		Image disc{7, 7, Clear};
		single.paintClosed(disc, 2, Red);
		EXPECT_EQ(MaskOf(disc, Clear), (std::vector<std::string>{".......", ".......", "...#...", "..###..", "...#...",
		                                                          ".......", "......."}));

		Image thin{7, 7, Clear};
		// Thickness 0 falls back to the one-pixel line here, from column 0 to 6 of row 1.
		LineString{Vec2{0, 1}, Vec2{6, 1}}.paint(thin, 0, Red);
		EXPECT_EQ(MaskOf(thin, Clear), MaskWhere(7, 7, [](int32, int32 y) { return y == 1; }));

		Image none{7, 7, Clear};
		// Without points there is nothing to close either, so the closed variants must not reach
		// for a first point.
		LineString{}.paint(none, Red).paintClosed(none, Red).overwrite(none, Red).overwriteClosed(none, 3, Red);
		EXPECT_EQ(MaskOf(none, Clear), MaskWhere(7, 7, [](int32, int32) { return false; }));
	}

	TEST(TriangleQuadPaint, PaintFillsThroughTheRasteriser)
	{
		Image image{10, 10, Color{0, 0, 0, 50}};
		// The colour is opaque, so the fill shows red unmixed, and the stored alpha of 50 tells
		// paint apart from overwrite.
		Triangle{1, 1, 8, 1, 1, 8}.paint(image, Color{255, 0, 0, 255});
		EXPECT_EQ(MaskOf(image, Color{0, 0, 0, 50}),
		          MaskWhere(10, 10, [](int32 x, int32 y) { return x >= 1 && y >= 1 && x + y <= 9; }));
		EXPECT_EQ(At(image, 2, 2), (Color{255, 0, 0, 50}));

		Image quad{10, 10, Clear};
		Quad{2, 2, 6, 2, 6, 6, 2, 6}.paint(quad, Red);
		EXPECT_EQ(MaskOf(quad, Clear), MaskWhere(10, 10, [](int32 x, int32 y) { return 2 <= x && x <= 6 && 2 <= y && y <= 6; }));
	}

	TEST(TriangleQuadPaint, OverwriteAndFrames)
	{
		Image image{10, 10, Clear};
		// Pixels (1, 1) and (7, 7) touch the corners of the quad from outside, so a fill one pixel
		// too large would change them.
		Quad{2, 2, 6, 2, 6, 6, 2, 6}.overwrite(image, Color{9, 8, 7, 6}, Antialiased::No);
		EXPECT_EQ(At(image, 4, 4), (Color{9, 8, 7, 6}));
		EXPECT_EQ(At(image, 1, 1), Clear);
		EXPECT_EQ(At(image, 7, 7), Clear);

		Image frame{10, 10, Clear};
		// The outline of thickness 1 lies on the sides themselves and does not grow outwards: 25
		// pixels less the inner 9 leaves 16.
		Quad{2, 2, 6, 2, 6, 6, 2, 6}.paintFrame(frame, 1, Red);
		EXPECT_EQ(MaskOf(frame, Clear), MaskWhere(10, 10, [](int32 x, int32 y) {
			          return 2 <= x && x <= 6 && 2 <= y && y <= 6 && (x == 2 || x == 6 || y == 2 || y == 6);
		          }));

		Image tri{10, 10, Clear};
		// The frame and then the fill go into the same image. (2, 2) is next to the corner but not
		// on a side, so it stays clear after the first and turns red only with the second.
		Triangle{1, 1, 8, 1, 1, 8}.overwriteFrame(tri, 1, Red, Antialiased::No);
		EXPECT_EQ(At(tri, 1, 1), Red);
		EXPECT_EQ(At(tri, 2, 2), Clear);
		Triangle{1, 1, 8, 1, 1, 8}.overwrite(tri, Red);
		EXPECT_EQ(At(tri, 2, 2), Red);
	}

	TEST(ShapePaint, HugeCoordinatesAreClippedWithoutOverflow)
	{
		Image image{10, 10, Clear};
		// Coordinates of 1e300 are beyond any integer type, so they have to be cut while they are
		// still floating point.
		Line{-1e300, 5, 1e300, 5}.paint(image, Red).overwrite(image, Red);
		Triangle{-1e12, -1e12, 1e12, -1e12, 0, 1e12}.paint(image, Red).overwrite(image, Red);
		Quad{-1e12, -1e12, 1e12, -1e12, 1e12, 1e12, -1e12, 1e12}.paint(image, Red);
		// Checked once for the three shapes together: the mask must be full, with no row or column
		// lost at the borders.
		EXPECT_EQ(MaskOf(image, Clear), MaskWhere(10, 10, [](int32, int32) { return true; }));
	}

	// Outer ring clockwise on screen, the hole counter-clockwise.
	[[nodiscard]] Polygon SquareWithHole()
	{
		// The opposite directions match the rule for rings that Polygon expects. The hole spans 5
		// to 9, and its interior pixels are 6 to 8.
		return Polygon{Array<Vec2>{{2, 2}, {12, 2}, {12, 12}, {2, 12}}, {Array<Vec2>{{5, 5}, {5, 9}, {9, 9}, {9, 5}}}};
	}

	TEST(PolygonPaint, EvenOddFillLeavesTheHoleInteriorButPaintsItsOutline)
	{
		const Polygon polygon = SquareWithHole();
		// A ring that fails validation gives an empty polygon, so this stops the test before it
		// compares an image that was never painted.
		ASSERT_FALSE(polygon.isEmpty());
		const Color background{0, 0, 0, 90};
		Image image{15, 15, background};
		polygon.paint(image, Color{255, 255, 255, 128});
		// The outer square covers 11 * 11 = 121 pixels and the hole interior 9, so 112 remain,
		// with the hole's own outline among them.
		EXPECT_EQ(MaskOf(image, background), MaskWhere(15, 15, [](int32 x, int32 y) {
			          const bool outer = 2 <= x && x <= 12 && 2 <= y && y <= 12;
			          const bool holeInterior = 6 <= x && x <= 8 && 6 <= y && y <= 8;
			          return outer && not holeInterior;
		          }));
		// Every covered pixel is blended exactly once, the stored alpha kept: edges and outline pixels alike.
		for (const Point p : {Point{2, 2}, Point{12, 12}, Point{5, 7}, Point{9, 9}, Point{7, 3}})
		{
			// The points include corners, outline pixels of the hole and a plain inner pixel. A
			// pixel painted once by the fill and again by the outline would show 191 instead of
			// 128.
			EXPECT_EQ(At(image, p.x, p.y), (Color{128, 128, 128, 90})) << p.x << ", " << p.y;
		}
	}

	// A polygon wide enough for the many-pixel blend, over a background whose every pixel differs: each pixel of
	// the rasteriser's list is blended once by the truncating formula, alpha kept, every other pixel untouched.
	TEST(PolygonPaint, TranslucentPaintBlendsExactlyTheListedPixelsByTheFormula)
	{
		const int32 w = 97, h = 61;
		Image background(static_cast<size_t>(w), static_cast<size_t>(h));
		for (int32 y = 0; y < h; ++y)
		{
			for (int32 x = 0; x < w; ++x)
			{
				// The casts wrap modulo 256, so neighbouring pixels get unrelated values. A pixel
				// blended with the wrong background then gives a wrong result.
				background[Point{x, y}] = Color{static_cast<uint8>(x * 7 + y), static_cast<uint8>(x * 3 + y * 11),
				                                static_cast<uint8>(255 - x - y), static_cast<uint8>(x * 5 + y * 2)};
			}
		}
		Array<Vec2> outer, hole;
		for (int32 i = 0; i < 90; ++i)
		{
			const double a = 2 * 3.141592653589793 * i / 90;
			// The radius swings seven times by 15 percent. That carries the ring past the left and
			// right borders, so clipped runs are part of the test.
			const double r = 1 + 0.15 * std::sin(a * 7);
			outer.emplace_back(48.3 + 52 * r * std::sin(a), 30.6 - 27 * r * std::cos(a));
			// Uses -a, so the hole turns against the outer ring.
			hole.emplace_back(44.7 + 9 * std::sin(-a), 29.2 - 7 * std::cos(-a));
		}
		const Polygon polygon{outer, {hole}};
		ASSERT_FALSE(polygon.isEmpty());
		std::vector<std::vector<Point>> rings(2);
		for (const Vec2& p : outer)
		{
			// The corners are truncated to whole pixels in the same way as paint truncates them.
			// Otherwise the list would describe a slightly different shape.
			rings[0].push_back({static_cast<int32>(p.x), static_cast<int32>(p.y)});
		}
		for (const Vec2& p : hole)
		{
			rings[1].push_back({static_cast<int32>(p.x), static_cast<int32>(p.y)});
		}
		detail::PixelIndexList list;
		detail::RasterizePolygon(w, h, rings, list);
		// Guards against a list too short to exercise long runs, and against an empty one that
		// would demand nothing of paint.
		ASSERT_GT(list.size(), 1000u);

		// The alphas are a middle value, the two next to the ends and the ends themselves. The
		// same formula must hold for 255, where it gives the colour, and for 0, where it gives the
		// background.
		for (const Color color : {Color{200, 120, 40, 128}, Color{1, 254, 77, 1}, Color{90, 30, 250, 254},
		                          Color{10, 20, 30, 255}, Color{10, 20, 30, 0}})
		{
			Image image = background;
			polygon.paint(image, color);
			// next walks through the list alongside the scan. The list is sorted and the scan goes
			// row by row, so the next listed pixel is always the next one to meet and no search is
			// needed.
			size_t next = 0;
			for (int32 y = 0; y < h; ++y)
			{
				for (int32 x = 0; x < w; ++x)
				{
					const Color d = background[Point{x, y}];
					Color expected = d;
					const uint32 index = static_cast<uint32>(y * w + x);
					if ((next < list.size()) && (list[next] == index))
					{
						++next;
						const auto mix = [&](const uint8 c, const uint8 b) {
							return static_cast<uint8>((c * color.a + b * (255 - color.a)) / 255);
						};
						expected = Color{mix(color.r, d.r), mix(color.g, d.g), mix(color.b, d.b), d.a};
					}
					ASSERT_EQ(At(image, x, y), expected) << x << ", " << y << " alpha " << int32{color.a};
				}
			}
		}
	}

	TEST(PolygonPaint, OverwriteWritesAllFourChannelsAndLeavesTheHole)
	{
		const Polygon polygon = SquareWithHole();
		const Color color{10, 200, 30, 40};
		// The probes keep clear of the edges, so smoothing must not change them: (3, 3) and (11,
		// 7) lie one pixel inside, (7, 7) in the middle of the hole and (14, 7) two columns past
		// the right side.
		for (const bool antialiased : {false, true})
		{
			SCOPED_TRACE(antialiased);
			Image image{15, 15, Clear};
			polygon.overwrite(image, color, antialiased);
			EXPECT_EQ(At(image, 3, 3), color);
			EXPECT_EQ(At(image, 11, 7), color);
			EXPECT_EQ(At(image, 7, 7), Clear);
			EXPECT_EQ(At(image, 0, 0), Clear);
			EXPECT_EQ(At(image, 14, 7), Clear);
		}
	}

	TEST(PolygonPaint, AntialiasedOverwriteMixesOnlyTheEdgePixels)
	{
		// The long side joins (18, 1) and (1, 18), which is the line x + y = 19. Below, d is 0 on
		// that line, negative inside and positive outside.
		const Polygon triangle{Array<Vec2>{{1, 1}, {18, 1}, {1, 18}}};
		ASSERT_FALSE(triangle.isEmpty());
		const Color color{255, 0, 0, 255};
		Image plain{20, 20, Clear};
		triangle.overwrite(plain, color, Antialiased::No);
		Image smooth{20, 20, Clear};
		triangle.overwrite(smooth, color);

		int32 mixed = 0;
		for (int32 y = 0; y < 20; ++y)
		{
			for (int32 x = 0; x < 20; ++x)
			{
				const Color p = At(plain, x, y), s = At(smooth, x, y);
				// Without smoothing a pixel holds either the full colour or the background, never
				// a mix.
				EXPECT_TRUE(p == Clear || p == color) << x << ", " << y;
				// Far inside and far outside the diagonal the two agree exactly; between, the rim mixes all four
				// channels towards the colour.
				const int32 d = x + y - 19;
				// Columns and rows below 3 are left out, because the straight sides at 1 have a
				// mixed rim of their own.
				if (x >= 3 && y >= 3 && d <= -2)
				{
					EXPECT_EQ(s, color) << x << ", " << y;
				}
				else if (d >= 2)
				{
					EXPECT_EQ(s, Clear) << x << ", " << y;
				}
				if (s != Clear && s != color)
				{
					++mixed;
					// Red and alpha both go from 0 to 255, so the same weight must give them equal
					// values. A channel mixed with another weight would break the equality. Green
					// is 0 on both sides and stays 0.
					EXPECT_EQ(s.r, s.a) << x << ", " << y;
					EXPECT_EQ(s.g, 0);
				}
			}
		}
		// Shows that smoothing took place at all. Without it, a plain fill would pass the checks
		// inside the loop.
		EXPECT_GT(mixed, 10);
	}

	TEST(PolygonPaint, OffsetIsAddedBeforeTruncation)
	{
		// Adding first gives 0.6 + 0.6 = 1.2 and 4.6 + 0.6 = 5.2, so the block is 1 to 5.
		// Truncating first would lose both fractions and leave it at 0 to 4.
		const Polygon polygon{Array<Vec2>{{0.6, 0.6}, {4.6, 0.6}, {4.6, 4.6}, {0.6, 4.6}}};
		const Polygon moved = polygon.movedBy(0.6, 0.6);
		const std::vector<std::string> expected = MaskWhere(8, 8, [](int32 x, int32 y) {
			return 1 <= x && x <= 5 && 1 <= y && y <= 5;
		});
		// One image for each way to give the offset: as a vector, as two numbers, as a polygon
		// moved beforehand, and through overwrite. All must land on the same block.
		Image a{8, 8, Clear}, b{8, 8, Clear}, c{8, 8, Clear}, d{8, 8, Clear};
		polygon.paint(a, Vec2{0.6, 0.6}, Red);
		polygon.paint(b, 0.6, 0.6, Red);
		moved.paint(c, Red);
		polygon.overwrite(d, 0.6, 0.6, Red, Antialiased::No);
		EXPECT_EQ(MaskOf(a, Clear), expected);
		EXPECT_EQ(MaskOf(b, Clear), expected);
		EXPECT_EQ(MaskOf(c, Clear), expected);
		EXPECT_EQ(At(d, 3, 3), Red);
		EXPECT_EQ(At(d, 0, 3), Clear);
		EXPECT_EQ(At(d, 3, 0), Clear);
	}

	TEST(PolygonPaint, ClipsAtEveryBorder)
	{
		// The same 6 x 6 square pushed over each border and each corner in turn.
		for (const Vec2 offset : {Vec2{-3, 2}, Vec2{7, 2}, Vec2{2, -3}, Vec2{2, 7}, Vec2{-3, -3}, Vec2{7, 7}})
		{
			SCOPED_TRACE(offset.x);
			SCOPED_TRACE(offset.y);
			const Polygon square{Array<Vec2>{{0, 0}, {6, 0}, {6, 6}, {0, 6}}};
			Image image{10, 10, Clear};
			square.paint(image, offset, Red);
			// Both borders count, so the square covers seven pixels a side before clipping. With
			// the offset (-3, 2) columns 0 to 3 and rows 2 to 8 remain.
			EXPECT_EQ(MaskOf(image, Clear), MaskWhere(10, 10, [&](int32 x, int32 y) {
				          return offset.x <= x && x <= offset.x + 6 && offset.y <= y && y <= offset.y + 6;
			          }));
			// The 8-connected fill covers the same closed, clipped block; the antialiased one has the exact colour
			// inside it and nothing two pixels away from it.
			Image plain{10, 10, Clear};
			square.overwrite(plain, offset, Red, Antialiased::No);
			EXPECT_EQ(MaskOf(plain, Clear), MaskOf(image, Clear));
			Image smooth{10, 10, Clear};
			square.overwrite(smooth, offset, Red);
			for (int32 y = 0; y < 10; ++y)
			{
				for (int32 x = 0; x < 10; ++x)
				{
					// One pixel on either side of the edge belongs to neither group and is not
					// checked, since smoothing may give it any mix there.
					const bool inside = offset.x + 1 <= x && x <= offset.x + 5 && offset.y + 1 <= y && y <= offset.y + 5;
					const bool far = x < offset.x - 1 || x > offset.x + 7 || y < offset.y - 1 || y > offset.y + 7;
					if (inside)
					{
						EXPECT_EQ(At(smooth, x, y), Red) << x << ", " << y;
					}
					else if (far)
					{
						EXPECT_EQ(At(smooth, x, y), Clear) << x << ", " << y;
					}
				}
			}
		}

		// Wholly outside on any side: nothing changes.
		for (const Vec2 offset : {Vec2{-20, 2}, Vec2{20, 2}, Vec2{2, -20}, Vec2{2, 20}})
		{
			// A shift of 20 moves the square past the 10 x 10 image on one side. Clipping must
			// drop it and not press its edge onto the border.
			Image image{10, 10, Clear};
			Polygon{Array<Vec2>{{0, 0}, {6, 0}, {6, 6}, {0, 6}}}.paint(image, offset, Red).overwrite(image, offset, Red);
			EXPECT_EQ(MaskOf(image, Clear), MaskWhere(10, 10, [](int32, int32) { return false; }));
		}
	}

	TEST(PolygonPaint, EmptyPolygonsAndImagesChangeNothing)
	{
		const Image before{6, 6, Clear};
		Image image = before;
		// The overloads with an offset are called as well, because they have to deal with a
		// polygon without corners in the same way.
		Polygon{}.paint(image, Red).overwrite(image, Red).paint(image, 1, 1, Red).overwrite(image, Vec2{1, 1}, Red);
		// A ring that fails validation (too few points, a bow tie) gives the empty polygon.
		Polygon{Array<Vec2>{{0, 0}, {5, 5}}}.paint(image, Red).overwrite(image, Red);
		// The second and the fourth side cross at (2.5, 2.5), which makes the ring a bow tie.
		Polygon{Array<Vec2>{{0, 0}, {5, 0}, {0, 5}, {5, 5}}}.paint(image, Red).overwrite(image, Red);
		EXPECT_EQ(MaskOf(image, Clear), MaskOf(before, Clear));

		Image empty;
		SquareWithHole().paint(empty, Red).overwrite(empty, Red);
		EXPECT_TRUE(empty.isEmpty());

		// A NaN offset paints nothing rather than a polygon at the origin.
		Image nan = before;
		// The NaN is in x for paint and in y for overwrite, so each axis has to be checked on its
		// own.
		SquareWithHole().paint(nan, std::nan(""), 0, Red).overwrite(nan, 0, std::nan(""), Red);
		EXPECT_EQ(MaskOf(nan, Clear), MaskOf(before, Clear));
	}

	TEST(PolygonPaint, FarCornersKeepTheSlopesOfTheVisibleEdges)
	{
		// One edge of slope 1/2 that ends far outside the 16.16 range: clamping that corner would bend the
		// edge to slope 1 inside the image.
		const Polygon wedge{Array<Vec2>{{0, 0}, {2e6, 1e6}, {0, 1e6}}};
		// The wedge must pass validation despite its size, otherwise the lower half of the image
		// would be missing for the wrong reason.
		ASSERT_FALSE(wedge.isEmpty());
		Image painted{24, 24, Clear}, overwritten{24, 24, Clear};
		wedge.paint(painted, Red);
		wedge.overwrite(overwritten, Red, Antialiased::No);
		for (const Image* image : {&painted, &overwritten})
		{
			for (int32 y = 0; y < 24; ++y)
			{
				for (int32 x = 0; x < 24; ++x)
				{
					const double below = y - x / 2.0;  // positive inside the wedge
					// Rows within 1.5 of the edge are skipped because the two fills may round it
					// differently. At x = 20 the edge is at row 10, so rows from 12 on must be
					// covered and rows up to 8 clear. With a slope of 1 the edge would be at row
					// 20 and row 12 would stay empty.
					if (below >= 1.5)
					{
						EXPECT_NE(At(*image, x, y), Clear) << x << ", " << y;
					}
					else if (below <= -1.5)
					{
						EXPECT_EQ(At(*image, x, y), Clear) << x << ", " << y;
					}
				}
			}
		}
	}

	TEST(ArrowPaint, ArrowsAreTheirShape2DPolygons)
	{
		const Line line{2, 10, 32, 10};
		const Vec2 head{10, 10};
		// Shaft 4 wide (rows 8 ... 12) from x = 2 to 22, head from x = 22 to the tip at 32, 7 each side.
		Image single{36, 21, Clear};
		line.paintArrow(single, 4, head, Color{255, 0, 0, 255});
		Image both{36, 21, Clear};
		line.paintDoubleHeadedArrow(both, 4, head, Color{255, 0, 0, 255});
		Image over{36, 21, Clear};
		line.overwriteArrow(over, 4, head, Color{1, 2, 3, 4});
		Image overBoth{36, 21, Clear};
		line.overwriteDoubleHeadedArrow(overBoth, 4, head, Color{1, 2, 3, 4});

		// One pixel and whether the arrow with one head and the arrow with two heads must cover
		// it.
		struct Probe
		{
			Point p;
			bool single, both;
		};
		// The rear head of the double-headed arrow spans x = 2 ... 12 with its tip at the line's begin.
		for (const Probe& probe : {Probe{{17, 10}, true, true}, Probe{{10, 14}, false, true}, Probe{{10, 15}, false, true},
		                           Probe{{24, 15}, true, true}, Probe{{5, 15}, false, false}, Probe{{34, 10}, false, false},
		                           Probe{{0, 10}, false, false}, Probe{{17, 16}, false, false}})
		{
			SCOPED_TRACE(probe.p.x);
			SCOPED_TRACE(probe.p.y);
			// The probes follow from the head's taper. At x = 24 it is still 7 * 8 / 10 = 5.6 wide
			// on each side, so five rows off the axis is covered. At x = 5 the rear head has only
			// 2.1, so the same distance is outside.
			EXPECT_EQ(At(single, probe.p.x, probe.p.y) != Clear, probe.single);
			EXPECT_EQ(At(both, probe.p.x, probe.p.y) != Clear, probe.both);
			// Overwrite is compared with the exact colour and not just with Clear, so the alpha of
			// 4 has to arrive as well.
			EXPECT_EQ(At(over, probe.p.x, probe.p.y) == (Color{1, 2, 3, 4}), probe.single);
			EXPECT_EQ(At(overBoth, probe.p.x, probe.p.y) == (Color{1, 2, 3, 4}), probe.both);
		}
		// The paint keeps the stored alpha.
		EXPECT_EQ(At(single, 17, 10), (Color{255, 0, 0, 0}));

		// No arrow between equal points.
		Image none{8, 8, Clear};
		// Equal ends give no direction to lay the shaft and head along, so the result is an empty
		// shape and not a head at the point.
		Line{3, 3, 3, 3}.paintArrow(none, 2, head, Red).overwriteDoubleHeadedArrow(none, 2, head, Red);
		EXPECT_EQ(MaskOf(none, Clear), MaskWhere(8, 8, [](int32, int32) { return false; }));
	}

	TEST(RoundRectPaint, FillIsThePolygonOfQuality24)
	{
		const RoundRect rr{2, 3, 16, 12, 5};
		const Color black{0, 0, 0, 255};
		Image a{20, 18, black}, b{20, 18, black};
		rr.paint(a, Red);
		// The reference is painted through the polygon, so paint has to use the same corner
		// subdivision. Another quality could move single pixels on the arcs and break the
		// comparison.
		rr.asPolygon(24).paint(b, Red);
		EXPECT_EQ(MaskOf(a, black), MaskOf(b, black));
		// Corners cut, the sides' middles covered up to the edge.
		EXPECT_EQ(At(a, 2, 3), black);
		// (17, 14) is the last pixel of the bounding rectangle. It lies hypot(4, 4) = 5.66 from
		// the arc's centre at (13, 10), more than the radius of 5, so the corner is cut off there.
		EXPECT_EQ(At(a, 17, 14), black);
		EXPECT_EQ(At(a, 2, 9), Red);
		EXPECT_EQ(At(a, 10, 3), Red);
		EXPECT_EQ(At(a, 10, 9), Red);

		Image c{20, 18, Clear};
		rr.overwrite(c, Color{5, 6, 7, 8});
		EXPECT_EQ(At(c, 10, 9), (Color{5, 6, 7, 8}));
		EXPECT_EQ(At(c, 2, 3), Clear);
		// The right side is at 2 + 16 = 18, so column 19 must stay clear.
		EXPECT_EQ(At(c, 19, 9), Clear);
	}
}
