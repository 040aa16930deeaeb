// Colour processing, filters, geometry and mipmaps of Image, checked pixel for pixel on tiny images.
#include <gtest/gtest.h>

#include "zlv/Image.hpp"
#include "zlv/Mat3x2.hpp"

using namespace zlv;

namespace
{
	// Alpha counts like any other channel here, so two fully transparent pixels with different
	// colours are not equal.
	bool SameProcessed(Color a, Color b)
	{
		return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
	}

	// Sizes are compared before any pixel is read, which keeps index i valid in both buffers and
	// tells a 2 x 3 image from a 3 x 2 one with the same six pixels.
	bool Equal(const Image& a, const Image& b)
	{
		if (a.width() != b.width() || a.height() != b.height() || a.isEmpty() != b.isEmpty())
		{
			return false;
		}
		for (size_t i = 0; i < a.num_pixels(); ++i)
		{
			if (!SameProcessed(a.data()[i], b.data()[i]))
			{
				return false;
			}
		}
		return true;
	}

	// The factors 7, 13 and 29 are odd, so each channel runs through 256 different values before
	// it repeats. The tests stay at 70 pixels or fewer, so a pixel that lands in the wrong place
	// always shows.
	Image NumberedImage(int32 w, int32 h)
	{
		Image image(w, h);
		for (int32 i = 0; i < w * h; ++i)
		{
			image.data()[i] = Color(uint8(i * 7), uint8(i * 13), uint8(i * 29), uint8(255 - i));
		}
		return image;
	}

	// With one pixel and equal colour channels, the threshold and posterize tests need to read
	// only the red channel.
	Image Gray(uint8 v, uint8 a = 255)
	{
		return Image(1, 1, Color(v, v, v, a));
	}
}

TEST(ImageProcessing, PerPixelColourRules)
{
	const Color in(10, 20, 30, 40);
	// The lambdas capture nothing, so they convert to the plain function pointer that op holds.
	struct Case
	{
		const char* name;
		Image (*op)(const Image&);
		Color expected;
	};
	// Fractions are cut off, not rounded: 24.98 gives 24. Brightening saturates instead of
	// wrapping, so 10 + 300 ends at 255 and 10 - 300 at 0. Alpha stays 40 in every row.
	const Case cases[] = {
	    {"negated", [](const Image& i) { return i.negated(); }, Color(245, 235, 225, 40)},
	    // 0.299 * 10 + 0.587 * 20 + 0.114 * 30 = 18.15
	    {"grayscaled", [](const Image& i) { return i.grayscaled(); }, Color(18, 18, 18, 40)},
	    // r = 3.93 + 15.38 + 5.67 = 24.98, g = 3.49 + 13.72 + 5.04 = 22.25, b = 2.72 + 10.68 + 3.93 = 17.33
	    {"sepiaed", [](const Image& i) { return i.sepiaed(); }, Color(24, 22, 17, 40)},
	    {"brightened 300", [](const Image& i) { return i.brightened(300); }, Color(255, 255, 255, 40)},
	    {"brightened -300", [](const Image& i) { return i.brightened(-300); }, Color(0, 0, 0, 40)},
	    {"brightened 5", [](const Image& i) { return i.brightened(5); }, Color(15, 25, 35, 40)},
	    {"gammaCorrected 1", [](const Image& i) { return i.gammaCorrected(1.0); }, Color(10, 20, 30, 40)},
	    {"posterized 300", [](const Image& i) { return i.posterized(300); }, Color(10, 20, 30, 40)},
	};
	const Image image(1, 1, in);
	for (const Case& c : cases)
	{
		const Image out = c.op(image);
		EXPECT_TRUE(SameProcessed(out[0][0], c.expected)) << c.name;
		// The copying form must leave its source alone, so the input pixel is checked again after
		// each operation.
		EXPECT_TRUE(SameProcessed(image[0][0], in)) << c.name << " changed its source";
	}

	Image twice(1, 1, in);
	// negate() works in place and can be chained; two passes restore the pixel because 255 - (255
	// - v) = v.
	twice.negate().negate();
	EXPECT_TRUE(SameProcessed(twice[0][0], in));
}

TEST(ImageProcessing, PosterizeTable)
{
	// Levels 0 and 1 must act like level 2, where n = 1: floor(127 / 255 + 0.5) = floor(0.998) =
	// 0, while floor(128 / 255 + 0.5) = floor(1.002) = 1, which becomes 255.
	for (const int32 level : {0, 1, 2})
	{
		EXPECT_EQ(Gray(127).posterized(level)[0][0].r, 0) << level;
		EXPECT_EQ(Gray(128).posterized(level)[0][0].r, 255) << level;
	}
	// Level 3: n = 2, t(100) = floor(100 / 255 * 2 + 0.5) / 2 * 255 = 127.5 -> 127.
	EXPECT_EQ(Gray(100).posterized(3)[0][0].r, 127);
}

TEST(ImageProcessing, FixedThreshold)
{
	// A value above the threshold turns white and one below it black; InvertColor::Yes swaps the
	// two results. Alpha passes through unchanged, as the pixel with alpha 9 shows.
	EXPECT_EQ(Gray(128).thresholded(127)[0][0].r, 255);
	EXPECT_EQ(Gray(100).thresholded(127)[0][0].r, 0);
	EXPECT_EQ(Gray(128).thresholded(127, InvertColor::Yes)[0][0].r, 0);
	EXPECT_EQ(Gray(100).thresholded(127, InvertColor::Yes)[0][0].r, 255);
	EXPECT_EQ(Gray(128, 9).thresholded(127)[0][0].a, 9);
}

TEST(ImageProcessing, OtsuAndAdaptiveThresholdKeepAlpha)
{
	Image image(4, 1);
	// The values form two clear groups, so a threshold that separates them puts 10 and 20 on the
	// black side and 200 and 220 on the white side.
	const uint8 values[4] = {10, 20, 200, 220};
	for (int32 x = 0; x < 4; ++x)
	{
		// Each pixel has its own alpha, so alpha that was overwritten or moved to a neighbour
		// would be noticed.
		image[0][x] = Color(values[x], values[x], values[x], uint8(50 + x));
	}
	const Image otsu = image.thresholded_Otsu();
	for (int32 x = 0; x < 4; ++x)
	{
		EXPECT_EQ(otsu[0][x].r, (x < 2) ? 0 : 255) << x;
		EXPECT_EQ(otsu[0][x].a, 50 + x);
	}

	// An even block size is made odd; block size 1 is rejected by OpenCV and changes nothing.
	const Image a4 = image.adaptiveThresholded(AdaptiveThresholdMethod::Mean, 4, 0.0);
	const Image a5 = image.adaptiveThresholded(AdaptiveThresholdMethod::Mean, 5, 0.0);
	EXPECT_TRUE(Equal(a4, a5));
	// adaptiveThreshold() works in place, so it gets a copy and the original remains for the
	// comparison.
	Image rejected = image;
	rejected.adaptiveThreshold(AdaptiveThresholdMethod::Gaussian, 1, 0.0);
	EXPECT_TRUE(Equal(rejected, image));
}

TEST(ImageProcessing, FiltersDoNothingForNonPositiveSizes)
{
	const Image image = NumberedImage(5, 5);
	// One size of zero is enough to turn the blur off, even though the other is 5.
	EXPECT_TRUE(Equal(image.blurred(0, 5), image));
	EXPECT_TRUE(Equal(image.gaussianBlurred(-1), image));
	EXPECT_TRUE(Equal(image.medianBlurred(0), image));
	EXPECT_TRUE(Equal(image.dilated(0), image));
	EXPECT_TRUE(Equal(image.eroded(-2), image));
	// A block size of 1 is positive, but a block of one pixel is its own mean.
	EXPECT_TRUE(Equal(image.mosaiced(1), image));
	EXPECT_TRUE(Equal(image.spreaded(0, 3), image));
	EXPECT_TRUE(Image{}.blurred(3).isEmpty());
}

TEST(ImageProcessing, BlurOfUniformImageIsUniformAndTouchesAlpha)
{
	Image image(5, 5, Color(100, 100, 100, 100));
	// Only alpha differs at the centre. Colour must therefore come out as 100, and any change can
	// only come from averaging alpha along with it.
	image[2][2] = Color(100, 100, 100, 200);
	const Image out = image.blurred(1);
	// The 3 x 3 mean at the centre: (8 * 100 + 200) / 9 = 111.1.
	EXPECT_EQ(out[2][2].a, 111);
	EXPECT_EQ(out[2][2].r, 100);
	// The in-place form must give the same pixels as the copying form.
	Image inPlace = image;
	inPlace.blur(1);
	EXPECT_TRUE(Equal(inPlace, out));
}

TEST(ImageProcessing, MedianEvenSizeUsesNextOddAperture)
{
	Image image(5, 5, Color(10, 10, 10, 255));
	// A 3 x 3 window around this outlier holds eight values of 10 and one of 250; the fifth of the
	// nine in order is 10, so the outlier disappears.
	image[2][2] = Color(250, 250, 250, 255);
	EXPECT_TRUE(Equal(image.medianBlurred(4), image.medianBlurred(5)));
	EXPECT_EQ(image.medianBlurred(3)[2][2].r, 10);
}

TEST(ImageProcessing, DilateAndErode)
{
	Image image(5, 5, Color(0, 0, 0, 0));
	image[2][2] = Color(200, 200, 200, 200);
	// The default is one 3 x 3 step: the diagonal neighbour [1][1] takes the 200, while [0][0],
	// two pixels away, stays 0. Eroding then shrinks the 3 x 3 block back to its centre.
	const Image dilated = image.dilated();
	EXPECT_EQ(dilated[1][1].r, 200);
	EXPECT_EQ(dilated[0][0].r, 0);
	EXPECT_EQ(dilated.eroded()[2][2].r, 200);
	EXPECT_EQ(dilated.eroded()[1][1].r, 0);
}

TEST(ImageProcessing, FloodFill)
{
	// Column 2 becomes a wall of 200 from top to bottom. A fill from (0, 0) covers columns 0 and
	// 1, but column 3 keeps its colour although it matches the start pixel. Filled pixels keep
	// alpha 77, not the 4 of the fill colour.
	Image image(4, 4, Color(10, 10, 10, 77));
	for (int32 y = 0; y < 4; ++y)
	{
		image[y][2] = Color(200, 200, 200, 77);
	}
	const Image filled = image.floodFilled(Point{0, 0}, Color(1, 2, 3, 4));
	EXPECT_TRUE(SameProcessed(filled[3][1], Color(1, 2, 3, 77)));
	EXPECT_TRUE(SameProcessed(filled[0][2], Color(200, 200, 200, 77)));
	EXPECT_TRUE(SameProcessed(filled[0][3], Color(10, 10, 10, 77)));
	// In an image 4 wide, x = 4 is the first column outside, so there is no start pixel and
	// nothing changes.
	EXPECT_TRUE(Equal(image.floodFilled(Point{4, 0}, Color(1, 2, 3, 4)), image));
	// Negative differences are rejected by OpenCV: the image stays as it was.
	EXPECT_TRUE(Equal(image.floodFilled(Point{0, 0}, Color(1, 2, 3, 4), FloodFillConnectivity::Value4, -5, 0), image));
}

TEST(ImageProcessing, MosaicBlocks)
{
	const Image image = NumberedImage(10, 7);
	// Blocks of 4 x 3 split the width of 10 into 4, 4 and 2 and the height of 7 into 3, 3 and 1.
	// The block in the bottom right corner is therefore 2 x 1 and is averaged over its own two
	// pixels only.
	const Image out = image.mosaiced(4, 3);
	const auto mean = [&](int32 x0, int32 y0, int32 w, int32 h)
	{
		uint32 sum = 0;
		for (int32 y = y0; y < y0 + h; ++y)
		{
			for (int32 x = x0; x < x0 + w; ++x)
			{
				sum += image[y][x].g;
			}
		}
		// Integer division drops the fraction, and the mosaic is expected to do the same.
		return uint8(sum / uint32(w * h));
	};
	EXPECT_EQ(out[0][0].g, mean(0, 0, 4, 3));
	EXPECT_EQ(out[2][3].g, mean(0, 0, 4, 3));
	EXPECT_EQ(out[3][4].g, mean(4, 3, 4, 3));
	EXPECT_EQ(out[6][9].g, mean(8, 6, 2, 1));
	EXPECT_EQ(out[6][8].g, out[6][9].g);
}

TEST(ImageProcessing, SpreadIsReproducible)
{
	// Two separately built but equal images must be spread alike, so the scattering may not differ
	// from one call to the next.
	const Image a = NumberedImage(6, 6), b = NumberedImage(6, 6);
	EXPECT_TRUE(Equal(a.spreaded(3), b.spreaded(3)));
	EXPECT_FALSE(Equal(a.spreaded(3), a));
	// A single pixel has no neighbour to trade places with.
	const Image one(1, 1, Color(5, 6, 7, 8));
	EXPECT_TRUE(Equal(one.spreaded(3), one));
	Image inPlace = a;
	inPlace.spread(3);
	EXPECT_TRUE(Equal(inPlace, a.spreaded(3)));
}

TEST(ImageGeometry, QuarterTurnsAndFlips)
{
	const Image image = NumberedImage(3, 2);
	// The turn is clockwise: the top left pixel moves to the top right and the bottom right one to
	// the bottom left. A 3 x 2 source becomes 2 x 3, so mixing up width and height would show.
	const Image r90 = image.rotated90();
	ASSERT_EQ(r90.size(), (Point{2, 3}));
	EXPECT_TRUE(SameProcessed(r90[0][1], image[0][0]));
	EXPECT_TRUE(SameProcessed(r90[2][0], image[1][2]));
	const Image r270 = image.rotated270();
	ASSERT_EQ(r270.size(), (Point{2, 3}));
	EXPECT_TRUE(SameProcessed(r270[2][0], image[0][0]));
	EXPECT_TRUE(Equal(image.rotated90().rotated270(), image));
	EXPECT_TRUE(Equal(image.rotated180().rotated180(), image));
	EXPECT_TRUE(SameProcessed(image.rotated180()[0][0], image[1][2]));
	// flipped() reverses the order of the rows, mirrored() the order of the columns.
	EXPECT_TRUE(SameProcessed(image.flipped()[0][1], image[1][1]));
	EXPECT_TRUE(SameProcessed(image.mirrored()[1][0], image[1][2]));

	// With a single row there is nothing to flip, and with a single column nothing to mirror.
	const Image row = NumberedImage(4, 1), column = NumberedImage(1, 4);
	EXPECT_TRUE(Equal(row.flipped(), row));
	EXPECT_TRUE(Equal(column.mirrored(), column));
}

TEST(ImageGeometry, ScaleSizesAreClamped)
{
	const Image image(3, 3, Color(50, 60, 70, 80));
	struct Case
	{
		int32 w, h;
		Point expected;
	};
	// Each side is clamped by itself to 1 to 16384: (-5, 7) gives 1 x 7, not an empty image.
	const Case cases[] = {{0, 0, {1, 1}}, {20000, 10, {16384, 10}}, {-5, 7, {1, 7}}};
	for (const Case& c : cases)
	{
		EXPECT_EQ(image.scaled(c.w, c.h).size(), c.expected) << c.w << "x" << c.h;
	}
	// 3 * 0.5 = 1.5 is cut to 1.
	EXPECT_EQ(image.scaled(0.5).size(), (Point{1, 1}));
	// A uniform image stays uniform under every interpolation.
	for (const auto algorithm :
	     {InterpolationAlgorithm::Nearest, InterpolationAlgorithm::Linear, InterpolationAlgorithm::Cubic,
	      InterpolationAlgorithm::Area, InterpolationAlgorithm::Lanczos, InterpolationAlgorithm::Auto})
	{
		const Image out = image.scaled(6, 5, algorithm);
		EXPECT_TRUE(SameProcessed(out[4][5], Color(50, 60, 70, 80))) << int(algorithm);
	}
	EXPECT_TRUE(Image{}.scaled(5, 5).isEmpty());
}

TEST(ImageGeometry, AutoPicksLanczosOrArea)
{
	// A checkerboard tells the two apart: Area averages it, Lanczos rings around it.
	Image image(100, 100);
	for (int32 y = 0; y < 100; ++y)
	{
		for (int32 x = 0; x < 100; ++x)
		{
			image[y][x] = ((x + y) % 2) ? Color(255, 255, 255, 255) : Color(0, 0, 0, 255);
		}
	}
	struct Case
	{
		int32 w, h;
		InterpolationAlgorithm expected;
	};
	// Auto changes to Area once a side shrinks to half or less: 60 of 100 still uses Lanczos, 50
	// of 100 uses Area. One such side is enough, so 200 x 40 uses Area although its width doubles.
	const Case cases[] = {{60, 60, InterpolationAlgorithm::Lanczos},
	                      {50, 50, InterpolationAlgorithm::Area},
	                      {200, 40, InterpolationAlgorithm::Area},
	                      {200, 200, InterpolationAlgorithm::Lanczos}};
	for (const Case& c : cases)
	{
		EXPECT_TRUE(Equal(image.scaled(c.w, c.h), image.scaled(c.w, c.h, c.expected))) << c.w << "x" << c.h;
	}
}

TEST(ImageGeometry, Fit)
{
	const Image image(400, 200, Color(1, 2, 3, 4));
	// The smaller ratio decides: min(100 / 400, 100 / 200) = 0.25 gives 100 x 50. For 800 x 800 it
	// is min(2, 4) = 2, which applies only when scaling up is allowed.
	EXPECT_EQ(image.fitted(100, 100).size(), (Point{100, 50}));
	EXPECT_EQ(image.fitted(800, 800, AllowScaleUp::No).size(), (Point{400, 200}));
	EXPECT_EQ(image.fitted(800, 800).size(), (Point{800, 400}));
	EXPECT_TRUE(Image{}.fitted(10, 10).isEmpty());
}

TEST(ImageGeometry, ClipSquareAndBorder)
{
	const Image image = NumberedImage(3, 3);
	// The region starts two pixels before the source, so source pixel (0, 0) lands at (2, 2).
	// Pixels outside the source become Color(0, 0).
	const Image clip = image.clipped(-2, -2, 4, 4);
	ASSERT_EQ(clip.size(), (Point{4, 4}));
	EXPECT_TRUE(SameProcessed(clip[2][2], image[0][0]));
	EXPECT_TRUE(SameProcessed(clip[3][3], image[1][1]));
	EXPECT_TRUE(SameProcessed(clip[1][1], Color(0, 0)));
	EXPECT_TRUE(image.clipped(0, 0, -1, 2).isEmpty());
	EXPECT_TRUE(image.clipped(0, 0, 16385, 2).isEmpty());
	// An empty source still gives an image of the requested size.
	EXPECT_EQ(Image{}.clipped(0, 0, 2, 2).size(), (Point{2, 2}));

	const Image wide = NumberedImage(5, 2);
	// The square takes the shorter side, 2, from the middle; the offset (5 - 2) / 2 is cut to 1.
	const Image square = wide.squareClipped();
	ASSERT_EQ(square.size(), (Point{2, 2}));
	EXPECT_TRUE(SameProcessed(square[0][0], wide[0][1]));

	// The first width is the top and the last the left: 2 + 3 = 5 columns and 2 + 1 = 3 rows, with
	// the old top left pixel at row 1, column 3.
	const Image bordered = NumberedImage(2, 2).bordered(1, 0, 0, 3, Color(9, 9, 9, 9));
	ASSERT_EQ(bordered.size(), (Point{5, 3}));
	EXPECT_TRUE(SameProcessed(bordered[1][3], NumberedImage(2, 2)[0][0]));
	EXPECT_TRUE(SameProcessed(bordered[0][0], Color(9, 9, 9, 9)));
	EXPECT_TRUE(Equal(NumberedImage(2, 2).bordered(0), NumberedImage(2, 2)));
	// Too large to hold: unchanged, never written outside a buffer.
	EXPECT_TRUE(Equal(NumberedImage(2, 2).bordered(9000), NumberedImage(2, 2)));
}

TEST(ImageGeometry, RotateAndWarps)
{
	const Image image = NumberedImage(4, 3);
	const Image same = image.rotated(0.0);
	EXPECT_TRUE(Equal(same, image));
	EXPECT_TRUE(Image{}.rotated(1.0).isEmpty());

	// The result is cropped to where the image lands, so a pure shift leaves both size and pixels
	// unchanged.
	const Mat3x2 shift{1, 0, 0, 1, 5, 7};
	EXPECT_TRUE(Equal(image.warpAffine(shift), image));
	const Mat3x2 doubled{2, 0, 0, 2, 0, 0};
	EXPECT_EQ(image.warpAffine(doubled).size(), (Point{8, 6}));
	// A matrix that maps everything beyond the limit gives an empty image, without allocating it.
	const Mat3x2 huge{10000, 0, 0, 1, 0, 0};
	EXPECT_TRUE(image.warpAffine(huge).isEmpty());
	// This matrix sends every point to the origin, so no area is left to draw.
	const Mat3x2 flat{0, 0, 0, 0, 0, 0};
	EXPECT_TRUE(image.warpAffine(flat).isEmpty());
}

TEST(ImageMips, ChainLengthAndSizes)
{
	const auto mips = ImageProcessing::GenerateMips(Image(1024, 512, Color(10, 20, 30, 40)));
	// The source is not part of the chain. It runs 512 x 256, 256 x 128 and so on down to 4 x 2
	// and 2 x 1, nine images, and ends once a side reaches 1.
	ASSERT_EQ(mips.size(), 9u);
	EXPECT_EQ(mips.front().size(), (Point{512, 256}));
	EXPECT_EQ(mips.back().size(), (Point{2, 1}));
	EXPECT_TRUE(SameProcessed(mips.back()[0][1], Color(10, 20, 30, 40)));
	EXPECT_TRUE(SameProcessed(mips[3][5][7], Color(10, 20, 30, 40)));

	// One side is already 1 here, so there is no further level; with height 2 there is exactly
	// one.
	EXPECT_TRUE(ImageProcessing::GenerateMips(Image(256, 1)).empty());
	const auto one = ImageProcessing::GenerateMips(Image(256, 2));
	ASSERT_EQ(one.size(), 1u);
	EXPECT_EQ(one[0].size(), (Point{128, 1}));
	EXPECT_EQ(ImageProcessing::GenerateMips(Image(1024, 512), 3).size(), 3u);
	EXPECT_TRUE(ImageProcessing::GenerateMips(Image{}).empty());
}

TEST(ImageMips, BilinearCornerAlignedSampling)
{
	// 10 x 10 to 5 x 5: the step is 9 / 4 = 2.25, so output column 1 mixes columns 2 and 3 at 0.25.
	Image image(10, 10);
	for (int32 y = 0; y < 10; ++y)
	{
		for (int32 x = 0; x < 10; ++x)
		{
			// Red depends only on x and green only on y, so horizontal and vertical weights can be
			// checked apart. The largest value, 9 * 20 = 180, fits in a byte.
			image[y][x] = Color(uint8(x * 20), uint8(y * 20), 0, 255);
		}
	}
	const Image mip = ImageProcessing::GenerateMip(image);
	ASSERT_EQ(mip.size(), (Point{5, 5}));
	EXPECT_EQ(mip[0][1].r, 45);  // 40 * 0.75 + 60 * 0.25
	EXPECT_EQ(mip[4][4].r, 180); // the last column is the source's last column
	EXPECT_EQ(mip[2][0].g, 90);  // row 4.5: 80 * 0.5 + 100 * 0.5
}

#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"

TEST(ImageGeometry, ClipByRectAndWarpPerspective)
{
	const Image image = NumberedImage(3, 3);
	EXPECT_TRUE(Equal(image.clipped(Rect{-2, -2, 4, 4}), image.clipped(-2, -2, 4, 4)));

	// The image's own corners give the identity.
	const Quad same{Vec2{0, 0}, Vec2{3, 0}, Vec2{3, 3}, Vec2{0, 3}};
	EXPECT_TRUE(Equal(image.warpPerspective(same), image));
	// The output size comes from the quad's extent, 16 - 10 by 13 - 10, and its position is
	// dropped.
	const Quad wide{Vec2{10, 10}, Vec2{16, 10}, Vec2{16, 13}, Vec2{10, 13}};
	EXPECT_EQ(image.warpPerspective(wide).size(), (Point{6, 3}));
	const Quad huge{Vec2{0, 0}, Vec2{1e6, 0}, Vec2{1e6, 3}, Vec2{0, 3}};
	EXPECT_TRUE(image.warpPerspective(huge).isEmpty());
	EXPECT_TRUE(Image{}.warpPerspective(same).isEmpty());
}
