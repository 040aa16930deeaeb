// The pixel buffer: sizes and limits, in-place resizing, addressing modes and copying onto another image.
#include <gtest/gtest.h>

#include "zlv/Image.hpp"

using namespace zlv;

namespace
{
	// Pixel i of a w x h image gets (i, 2i, 3i, 255 - i) so that every position is recognisable.
	Image Numbered(int32 w, int32 h)
	{
		Image image(w, h);
		for (int32 i = 0; i < w * h; ++i)
		{
			// The largest image built here is 8 x 8, so 3 * 63 = 189 still fits in a byte and no
			// channel wraps.
			image.data()[i] = Color(uint8(i), uint8(2 * i), uint8(3 * i), uint8(255 - i));
		}
		return image;
	}

	bool Same(Color a, Color b)
	{
		return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
	}

	::testing::AssertionResult PixelIs(const Image& image, int32 x, int32 y, Color expected)
	{
		// The arguments are x then y, but indexing takes the row first.
		const Color c = image[y][x];
		if (Same(c, expected))
		{
			return ::testing::AssertionSuccess();
		}
		// Channels are cast to int because a byte would be printed as a character.
		return ::testing::AssertionFailure()
		       << "pixel (" << x << ", " << y << ") is (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", "
		       << int(c.a) << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b)
		       << ", " << int(expected.a) << ")";
	}
}

TEST(Image, SizeLimitsAndEmptiness)
{
	struct Case
	{
		// The sizes are 64-bit and signed so that a row can hold -1. Cast to size_t it becomes a
		// huge number, which fails the same limit as 16385.
		int64 w, h;
		int32 expectW, expectH;
		bool empty;
	};
	// Sizes over the limit are reset to 0 x 0, whereas 0 x 5 keeps its height of 5 and is empty
	// all the same.
	const Case cases[] = {
	    {16384, 1, 16384, 1, false}, {16385, 1, 0, 0, true}, {-1, 10, 0, 0, true},
	    {0, 5, 0, 5, true},          {3, 2, 3, 2, false},
	};
	for (const Case& c : cases)
	{
		const Image image(size_t(c.w), size_t(c.h));
		EXPECT_EQ(image.width(), c.expectW) << c.w << "x" << c.h;
		EXPECT_EQ(image.height(), c.expectH) << c.w << "x" << c.h;
		EXPECT_EQ(image.isEmpty(), c.empty) << c.w << "x" << c.h;
		EXPECT_EQ(image.asArray().size(), size_t(c.empty ? 0 : c.w * c.h));
	}

	EXPECT_TRUE(Image(Point{-1, 5}).isEmpty());
	EXPECT_EQ(Image(Point{-1, 5}).width(), 0);
	const Image zeroWide(0, 5);
	EXPECT_EQ(zeroWide.num_pixels(), 0u);
	EXPECT_FALSE(static_cast<bool>(zeroWide));
}

TEST(Image, DerivedFiguresAndFill)
{
	const Image image(4, 3, Color(1, 2, 3, 4));
	// A pixel takes four bytes, so a row of 4 has a stride of 16 and three rows make 48 bytes.
	EXPECT_EQ(image.num_pixels(), 12u);
	EXPECT_EQ(image.stride(), 16u);
	EXPECT_EQ(image.size_bytes(), 48u);
	for (const Color& c : image)
	{
		EXPECT_TRUE(Same(c, Color(1, 2, 3, 4)));
	}
	EXPECT_TRUE(PixelIs(Image(2, 2), 1, 1, Color(0, 0)));
}

TEST(Image, MoveLeavesSourceEmptyAndSwapExchanges)
{
	Image a = Numbered(3, 2);
	// The address is noted before the move: finding it again in b, and in c after the swap, shows
	// that the buffer changed hands without its pixels being copied.
	const Color* pixels = a.data();
	Image b = std::move(a);
	EXPECT_EQ(b.data(), pixels);
	// Reading a after the move is intended, since a moved-from image must report itself as an
	// empty 0 x 0 one.
	EXPECT_TRUE(a.isEmpty());
	EXPECT_EQ(a.width(), 0);
	EXPECT_EQ(a.height(), 0);

	Image c(1, 1);
	c.swap(b);
	EXPECT_EQ(c.width(), 3);
	EXPECT_EQ(b.width(), 1);
	EXPECT_EQ(c.data(), pixels);
}

TEST(Image, ClearKeepsCapacityReleaseFreesIt)
{
	Image image = Numbered(8, 8);
	image.clear();
	EXPECT_TRUE(image.isEmpty());
	EXPECT_EQ(image.width(), 0);
	// clear() drops the size but keeps room for the 64 pixels; only release() gives the memory
	// back.
	EXPECT_GE(image.capacity(), 64u);
	image.release();
	EXPECT_EQ(image.capacity(), 0u);
}

TEST(Image, ResizeReinterpretsInMemoryOrder)
{
	Image image = Numbered(2, 3);
	const Image before = image;
	// Six pixels stay six pixels in the same order, so only the row length changes: index 2 was
	// (0, 1) and is now (2, 0).
	image.resize(3, 2);
	ASSERT_EQ(image.width(), 3);
	for (size_t i = 0; i < 6; ++i)
	{
		EXPECT_TRUE(Same(image.data()[i], before.data()[i]));
	}

	Image small = Numbered(2, 2);
	// Old pixels stay at the front of the buffer, not at their old coordinates. All four end up in
	// the first row, and the twelve new ones are Color(0, 0).
	small.resize(4, 4);
	ASSERT_EQ(small.num_pixels(), 16u);
	for (int32 i = 0; i < 4; ++i)
	{
		EXPECT_TRUE(Same(small.data()[i], Numbered(2, 2).data()[i]));
	}
	for (int32 i = 4; i < 16; ++i)
	{
		EXPECT_TRUE(Same(small.data()[i], Color(0, 0)));
	}

	Image same = Numbered(4, 4);
	// When the size does not change, the fill colour is ignored.
	same.resize(4, 4, Color(9, 9, 9, 9));
	EXPECT_TRUE(PixelIs(same, 1, 0, Numbered(4, 4)[0][1]));
	Image grown = Numbered(2, 2);
	// When the size does change, the fill colour replaces every pixel, the old ones included.
	grown.resize(4, 4, Color(9, 9, 9, 9));
	for (const Color& c : grown)
	{
		EXPECT_TRUE(Same(c, Color(9, 9, 9, 9)));
	}

	Image tooLarge = Numbered(2, 2);
	tooLarge.resize(16385, 1);
	EXPECT_TRUE(tooLarge.isEmpty());
	EXPECT_EQ(tooLarge.width(), 0);
}

TEST(Image, ResizeRows)
{
	Image image = Numbered(3, 3);
	// The width is fixed, so rows are only cut from the end or added there. Rows that remain keep
	// their content, and the fill colour goes to new rows alone.
	image.resizeRows(1, Color(7, 7, 7, 7));
	EXPECT_EQ(image.height(), 1);
	EXPECT_TRUE(PixelIs(image, 2, 0, Numbered(3, 3)[0][2]));

	Image longer = Numbered(3, 3);
	longer.resizeRows(5, Color(7, 7, 7, 7));
	EXPECT_EQ(longer.height(), 5);
	EXPECT_TRUE(PixelIs(longer, 2, 2, Numbered(3, 3)[2][2]));
	EXPECT_TRUE(PixelIs(longer, 0, 3, Color(7, 7, 7, 7)));
	EXPECT_TRUE(PixelIs(longer, 2, 4, Color(7, 7, 7, 7)));
}

TEST(Image, GetPixelAddressModes)
{
	const Image image = Numbered(4, 3);
	struct Case
	{
		Point pos;
		ImageAddressMode mode;
		Point source; // (-1, -1) for the border colours
		Color border;
	};
	// Mirror repeats the edge pixel, so at width 4 the pattern has a period of 8: x = 9 reads like
	// x = 1. Repeat wraps negatives upwards: y = -4 at height 3 gives -4 + 6 = 2. Border colours
	// apply only outside the image, and a mode value outside the enum acts like BorderWhite.
	const Case cases[] = {
	    {{-1, 0}, ImageAddressMode::Mirror, {0, 0}, {}},
	    {{4, 0}, ImageAddressMode::Mirror, {3, 0}, {}},
	    {{-2, 0}, ImageAddressMode::Mirror, {1, 0}, {}},
	    {{9, 0}, ImageAddressMode::Mirror, {1, 0}, {}},
	    {{-1, 0}, ImageAddressMode::Repeat, {3, 0}, {}},
	    {{5, -4}, ImageAddressMode::Repeat, {1, 2}, {}},
	    {{-7, 10}, ImageAddressMode::Clamp, {0, 2}, {}},
	    {{2, 1}, ImageAddressMode::BorderBlack, {2, 1}, {}},
	    {{4, 1}, ImageAddressMode::BorderBlack, {-1, -1}, Color(0, 0, 0, 255)},
	    {{0, -1}, ImageAddressMode::BorderWhite, {-1, -1}, Color(255, 255, 255, 255)},
	    {{0, -1}, ImageAddressMode(9), {-1, -1}, Color(255, 255, 255, 255)},
	};
	for (const Case& c : cases)
	{
		const Color expected = (c.source.x < 0) ? c.border : image[c.source];
		EXPECT_TRUE(Same(image.getPixel(c.pos, c.mode), expected))
		    << "(" << c.pos.x << ", " << c.pos.y << ") mode " << int(c.mode);
	}
}

TEST(Image, OverwriteClipsToTheDestination)
{
	const Image src = Numbered(4, 5);
	Image dst(3, 3, Color(1, 1, 1, 1));
	// The source starts two columns left of and three rows above the destination. Only its columns
	// 2 to 3 and rows 3 to 4 overlap, and they fill the top left 2 x 2 pixels.
	src.overwrite(dst, Point{-2, -3});
	EXPECT_TRUE(PixelIs(dst, 0, 0, src[3][2]));
	EXPECT_TRUE(PixelIs(dst, 1, 1, src[4][3]));
	EXPECT_TRUE(PixelIs(dst, 2, 0, Color(1, 1, 1, 1)));
	EXPECT_TRUE(PixelIs(dst, 0, 2, Color(1, 1, 1, 1)));

	Image untouched(3, 3, Color(1, 1, 1, 1));
	// An offset of 3 equals the destination's width and -4 the negated source width, the first
	// positions on either side with no overlap.
	src.overwrite(untouched, 3, 0);
	src.overwrite(untouched, -4, 0);
	src.overwrite(untouched, 0, 100);
	for (const Color& c : untouched)
	{
		EXPECT_TRUE(Same(c, Color(1, 1, 1, 1)));
	}

	Image self = Numbered(4, 4);
	// Copying an image onto itself does nothing; otherwise (1, 1) would now hold pixel (0, 0).
	self.overwrite(self, 1, 1);
	EXPECT_TRUE(PixelIs(self, 1, 1, Numbered(4, 4)[1][1]));

	const Image five(5, 5, Color(8, 8, 8, 8));
	Image canvas(20, 20);
	// The given point is the centre: 10 - 5 / 2 = 8, so the 5 x 5 image covers 8 to 12 in both
	// directions.
	five.overwriteAt(canvas, 10, 10);
	EXPECT_TRUE(PixelIs(canvas, 8, 8, Color(8, 8, 8, 8)));
	EXPECT_TRUE(PixelIs(canvas, 7, 8, Color(0, 0)));
	EXPECT_TRUE(PixelIs(canvas, 12, 12, Color(8, 8, 8, 8)));
	EXPECT_TRUE(PixelIs(canvas, 13, 12, Color(0, 0)));
}

TEST(Image, PaintAndStampBlend)
{
	struct Case
	{
		Color src, dst, tint;
		bool stamp;
		Color expected;
	};
	// In the last row the tint turns the white source into pure red with alpha 51. Red becomes 100
	// * 204 / 255 + 255 * 51 / 255 = 80 + 51 = 131; green and blue keep only the destination's 80.
	// Alpha is max(0, 51) = 51.
	const Case cases[] = {
	    // Opaque source, white tint: source colour, destination alpha kept.
	    {Color(10, 20, 30, 255), Color(200, 200, 200, 77), Color(255, 255, 255, 255), false, Color(10, 20, 30, 77)},
	    // Tint with alpha 0 changes nothing.
	    {Color(10, 20, 30, 255), Color(200, 100, 50, 77), Color(0, 0, 0, 0), false, Color(200, 100, 50, 77)},
	    // Half-transparent source, white tint: (d * 127 + s * 128) / 255.
	    {Color(255, 0, 0, 128), Color(0, 0, 255, 255), Color(255, 255, 255, 255), false, Color(128, 0, 127, 255)},
	    // Stamp onto a transparent pixel with the white tint copies the source exactly.
	    {Color(10, 20, 30, 40), Color(200, 200, 200, 0), Color(255, 255, 255, 255), true, Color(10, 20, 30, 40)},
	    // Stamp keeps the larger alpha.
	    {Color(255, 255, 255, 100), Color(0, 0, 0, 200), Color(255, 255, 255, 255), true, Color(100, 100, 100, 200)},
	    // Opaque red tint over a translucent source: the destination's colour enters even where its alpha is 0.
	    {Color(255, 255, 255, 51), Color(100, 100, 100, 0), Color(255, 0, 0, 255), true, Color(131, 80, 80, 51)},
	};
	for (const Case& c : cases)
	{
		const Image src(1, 1, c.src);
		Image dst(1, 1, c.dst);
		if (c.stamp)
		{
			src.stamp(dst, 0, 0, c.tint);
		}
		else
		{
			src.paint(dst, 0, 0, c.tint);
		}
		EXPECT_TRUE(PixelIs(dst, 0, 0, c.expected)) << (c.stamp ? "stamp" : "paint");
	}
}

TEST(Image, RGBAtoBGRASwapsRedAndBlue)
{
	Image image(1, 1, Color(1, 2, 3, 4));
	// The swap happens in the buffer itself, so the same image is read back.
	image.RGBAtoBGRA();
	EXPECT_TRUE(PixelIs(image, 0, 0, Color(3, 2, 1, 4)));
}

TEST(Image, SaveOfEmptyImageFails)
{
	// An empty image has no pixels to encode, so both ways of saving report failure.
	EXPECT_FALSE(Image{}.save(U"never.png"));
	EXPECT_FALSE(Image{}.saveWithDialog());
}
