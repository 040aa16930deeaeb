/*
 * Synthetic images are traced into polygons, and the count, area, holes and bounding boxes of the
 * outlines are compared with values worked out by hand. Disc supplies round alpha masks, and the
 * other tests fill whole images or rectangular blocks. Alpha drives most of the outlines and the
 * red channel the grayscale ones, both against a threshold that a pixel has to exceed.
 */
#include "zlv/Image.hpp"
#include <gtest/gtest.h>
#include "zlv/Polygon.hpp"

namespace
{
	using namespace zlv;

	// A pixel is opaque when its centre, at (x + 0.5, y + 0.5), lies within r of the image centre.
	// Alpha is therefore either 0 or 255, and the threshold has no effect on the shape.
	Image Disc(const int size, const double r)
	{
		Image image(size, size, Color{0, 0, 0, 0});
		const double c = size / 2.0;
		for (int y = 0; y < size; ++y)
		{
			for (int x = 0; x < size; ++x)
			{
				const double dx = x + 0.5 - c, dy = y + 0.5 - c;
				if (dx * dx + dy * dy <= r * r)
				{
					image[y][x] = Color{255, 255, 255, 255};
				}
			}
		}
		return image;
	}

	TEST(ImageOutline, DiscGivesOnePolygonOfItsArea)
	{
		const Array<Polygon> polygons = Disc(100, 40).alphaToPolygons(160, AllowHoles::Yes);
		ASSERT_EQ(polygons.size(), 1u);
		EXPECT_FALSE(polygons[0].hasHoles());
		// The traced outline runs through pixel corners half a pixel in: close to the disc's own area.
		EXPECT_NEAR(polygons[0].area(), Math::Pi * 40 * 40, Math::Pi * 40 * 40 * 0.02);
	}

	TEST(ImageOutline, RingGivesAHoleOnlyWhenAllowed)
	{
		Image ring = Disc(64, 24);
		const Image inner = Disc(64, 10);
		for (int y = 0; y < 64; ++y)
		{
			for (int x = 0; x < 64; ++x)
			{
				// Clearing the radius 10 disc out of the radius 24 disc leaves a closed band, so
				// the transparent middle is fully enclosed.
				if (inner[y][x].a == 255)
				{
					ring[y][x] = Color{0, 0, 0, 0};
				}
			}
		}
		const Polygon holed = ring.alphaToPolygon();
		ASSERT_FALSE(holed.isEmpty());
		EXPECT_EQ(holed.num_holes(), 1u);
		const Polygon solid = ring.alphaToPolygon(160, AllowHoles::No);
		EXPECT_EQ(solid.num_holes(), 0u);
		// Without holes the middle counts as filled, which makes the solid area the larger one.
		EXPECT_GT(solid.area(), holed.area());
	}

	TEST(ImageOutline, EmptyAndTransparentImagesGiveNothing)
	{
		EXPECT_TRUE(Image{}.alphaToPolygons(160, AllowHoles::Yes).empty());
		EXPECT_TRUE(Image(8, 8, Color{255, 255, 255, 0}).alphaToPolygons(160, AllowHoles::Yes).empty());
		EXPECT_TRUE(Image(8, 8, Color{255, 255, 255, 0}).alphaToPolygon().isEmpty());
	}

	TEST(ImageOutline, OpaqueImageAndThresholds)
	{
		const Polygon full = Image(4, 4, Color{255, 255, 255, 255}).alphaToPolygon();
		// The outline of n opaque pixels in a row spans n - 0.5 units: 4 pixels give 3.5 here, and
		// the 5 pixel block in LargestOfSeveral gives 4.5.
		EXPECT_EQ(full.boundingRect(), (RectF{0, 0, 3.5, 3.5}));
		EXPECT_NEAR(full.area(), 3.5 * 3.5, 1e-9);
		const Polygon centred = Image(4, 4, Color{255, 255, 255, 255}).alphaToPolygonCentered();
		// Centring shifts by half the image size, 4 / 2 = 2, and not by half the 3.5 wide outline.
		EXPECT_EQ(centred.boundingRect(), (RectF{-2, -2, 3.5, 3.5}));
		// The default threshold is exclusive: alpha 160 is still outside and 161 is the first
		// value inside.
		EXPECT_TRUE(Image(4, 4, Color{255, 255, 255, 160}).alphaToPolygon().isEmpty());
		EXPECT_FALSE(Image(4, 4, Color{255, 255, 255, 161}).alphaToPolygon().isEmpty());
		// Only the red value decides the grayscale outline.
		EXPECT_FALSE(Image(4, 4, Color{200, 0, 0, 0}).grayscaleToPolygon().isEmpty());
		EXPECT_TRUE(Image(4, 4, Color{100, 255, 255, 255}).grayscaleToPolygon().isEmpty());
	}

	TEST(ImageOutline, LargestOfSeveral)
	{
		Image image(20, 10, Color{0, 0, 0, 0});
		for (int y = 1; y < 4; ++y)
		{
			for (int x = 1; x < 4; ++x)
			{
				image[y][x] = Color{0, 0, 0, 255};
			}
		}
		for (int y = 2; y < 7; ++y)
		{
			for (int x = 10; x < 15; ++x)
			{
				image[y][x] = Color{0, 0, 0, 255};
			}
		}
		EXPECT_EQ(image.alphaToPolygons(160, AllowHoles::Yes).size(), 2u);
		// The 5 by 5 block wins over the 3 by 3 one although its rows start lower, so the choice
		// goes by size and not by scan order.
		EXPECT_EQ(image.alphaToPolygon().boundingRect(), (RectF{10, 2, 4.5, 4.5}));
	}
}
