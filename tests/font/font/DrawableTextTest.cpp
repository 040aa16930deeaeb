// DrawableText: anchors of the draw and region families, and painting into images.
#include <gtest/gtest.h>
#include "EngineTest.hpp"
#include "zlv/DrawableText.hpp"
#include "zlv/Font.hpp"
#include "zlv/Resource.hpp"

using namespace zlv;

namespace
{
	// The box of the pixels the white text reached on an opaque black image.
	Rect PaintedBox(const Image& image)
	{
		// The inverted starting bounds let the first lit pixel set all four. If no pixel is lit,
		// x1 stays -1, which the return uses as its empty test.
		int32 x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
		for (int32 y = 0; y < static_cast<int32>(image.height()); ++y)
		{
			for (int32 x = 0; x < static_cast<int32>(image.width()); ++x)
			{
				// Any red above zero counts, so the faint anti-aliased rim of a glyph belongs to
				// the box too.
				if (image[y][x].r > 0)
				{
					x0 = std::min(x0, x);
					y0 = std::min(y0, y);
					x1 = std::max(x1, x);
					y1 = std::max(y1, y);
				}
			}
		}
		// Both bounds are inclusive, hence the + 1: lit columns 20 to 34 give a width of 15.
		return (x1 < 0) ? Rect{0, 0, 0, 0} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
	}
}

TEST(DrawableText, AnchoredFormsPlaceTheRegionsNamedPoint)
{
	const Font font{FontMethod::MSDF, 40, Typeface::Regular};
	const DrawableText text = font(U"本末○倒");
	const RectF r0 = text.region();
	ASSERT_GT(r0.w, 0.0);

	// The At forms centre the region on the point: a width of 100 at x = 600 starts at 550.
	EXPECT_EQ(text.regionAt(600, 120), (RectF{600 - r0.w / 2, 120 - r0.h / 2, r0.w, r0.h}));
	// Headless drawing returns exactly the region it would cover.
	EXPECT_EQ(text.drawAt(600, 120), text.regionAt(600, 120));
	EXPECT_EQ(text.draw(Arg::bottomRight(800, 600)), (RectF{800 - r0.w, 600 - r0.h, r0.w, r0.h}));
	EXPECT_EQ(text.draw(Arg::topCenter(400, 10)), (RectF{400 - r0.w / 2, 10, r0.w, r0.h}));
	EXPECT_EQ(text.draw(Arg::leftCenter(5, 100)), (RectF{5, 100 - r0.h / 2, r0.w, r0.h}));
	// Size 80 is twice the font's 40, so the right-anchored region starts two unscaled widths left
	// of 800.
	EXPECT_EQ(text.draw(TextStyle::Default(), 80.0, Arg::topRight(800, 0)).x, 800 - 2 * r0.w);

	const RectF base0 = text.regionBase();
	EXPECT_EQ(base0.y, -font.ascender());
	// The base forms measure y from the baseline, so only x is centred; y is the baseline plus the
	// negative ascender offset.
	EXPECT_EQ(text.regionBaseAt(600, 120), (RectF{600 - base0.w / 2 + base0.x, base0.y + 120, base0.w, base0.h}));
	EXPECT_EQ(text.drawBaseAt(600, 120), text.regionBaseAt(600, 120));
	EXPECT_EQ(text.drawBase(10, 50), text.regionBase(10, 50));

	// The form with the font's own size is the form without a size.
	EXPECT_EQ(text.region(40.0, Vec2{3, 4}), text.region(3, 4));
	EXPECT_EQ(text.regionAt(80.0, Vec2{0, 0}).w, 2 * r0.w);

	const DrawableText empty;
	EXPECT_TRUE(empty.clusters.empty());
	EXPECT_EQ(empty.region(5, 6), (RectF{5, 6, 0, 0}));
}

TEST(DrawableText, PaintingPutsTheSecondLineOneHeightLowerAndTabsAtFourSpaces)
{
	const Font font{30, Typeface::Regular};
	Image one{200, 200, Color{0, 0, 0, 255}};
	font(U"H").paint(one, 20, 10);
	Image two{200, 200, Color{0, 0, 0, 255}};
	font(U"H\nH").paint(two, 20, 10);
	const Rect first = PaintedBox(one);
	const Rect both = PaintedBox(two);
	ASSERT_GT(first.w, 0);
	EXPECT_EQ(both.x, first.x);
	EXPECT_EQ(both.w, first.w);
	EXPECT_EQ(both.y, first.y);
	// Only the line step may be added: an H 22 pixels tall with a font height of 44 gives a box of
	// 66.
	EXPECT_EQ(both.h, first.h + font.height());

	Image tabbed{300, 100, Color{0, 0, 0, 255}};
	font(U"\tH").paint(tabbed, 20, 10);
	// first.x already holds the pen start of 20 and the H's own left offset, so both images must
	// be painted at the same x. A space width of 6.7 would shift the H by 26.8, rounded to 27.
	EXPECT_EQ(PaintedBox(tabbed).x, first.x + static_cast<int32>(std::round(4 * font.spaceWidth())));
}

TEST(DrawableText, PaintingLeavesFallbackGlyphsOut)
{
	const Font primary{30, Resource(U"engine/font/min/zelvo-min.woff")};
	const Font fallback{30, Typeface::Regular};
	primary.addFallback(fallback);
	Image with{300, 100, Color{0, 0, 0, 255}};
	primary(U"A漢A").paint(with, 0, 0);
	Image without{300, 100, Color{0, 0, 0, 255}};
	primary(U"AA").paint(without, 0, 0);
	ASSERT_GT(PaintedBox(without).w, 0);
	// Equal boxes also show that the skipped glyph takes no advance, since one would push the
	// second A to the right.
	EXPECT_EQ(PaintedBox(with), PaintedBox(without));
}

TEST(DrawableText, OverwritePaintAndStampAlpha)
{
	const Font font{30, Typeface::Regular};
	const DrawableText text = font(U"■");
	// Painting leaves fallback glyphs out, so the square has to come from this font itself.
	ASSERT_TRUE(font.hasGlyph(U'■'));

	Image overwritten{60, 60, Color{10, 20, 30, 77}};
	text.overwrite(overwritten, 5, 5);
	// Under the glyph the bitmap's own pixels replace the image's, alpha included; elsewhere nothing changes.
	Optional<Point> inside;
	for (int32 y = 0; y < 60; ++y)
	{
		for (int32 x = 0; x < 60; ++x)
		{
			const Color c = overwritten[y][x];
			if ((c == Color{255, 255, 255, 255}) && !inside)
			{
				// The first pure white pixel in row order lies at the block's top left; three
				// pixels further in both directions keeps clear of its rim. The later images reuse
				// this point, so they must draw at (5, 5) as well.
				inside = Point{x + 3, y + 3};
			}
		}
	}
	ASSERT_TRUE(inside);
	EXPECT_EQ(overwritten[0][0], (Color{10, 20, 30, 77}));
	const Point middle = *inside;
	ASSERT_EQ(overwritten[middle], (Color{255, 255, 255, 255}));

	Image painted{60, 60, Color{0, 0, 255, 100}};
	text.paint(painted, 5, 5, Color{255, 0, 0});
	// Painting blends the colour but keeps the image's own alpha, whereas stamping below raises a
	// transparent pixel to opaque.
	EXPECT_EQ(painted[middle].a, 100);
	EXPECT_EQ(painted[middle].r, 255);

	Image stamped{60, 60, Color{0, 0, 0, 0}};
	text.stamp(stamped, 5, 5, Color{0, 255, 0});
	EXPECT_EQ(stamped[middle], (Color{0, 255, 0, 255}));
	EXPECT_EQ(stamped[0][0].a, 0);
}
