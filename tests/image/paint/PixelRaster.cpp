// The pixel sets of the rasteriser: lines, thick lines, circles, convex shapes and even-odd polygons, clipped
// to the target and returned sorted without repeats.
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include "PaintTestSupport.hpp"
#include "image/PixelRaster.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::detail;
	using zlv::test::MaskOf;
	using zlv::test::MaskWhere;

	// Checks the form the tests demand of a pixel list. The sorting check comes first because
	// std::adjacent_find sees only neighbouring repeats, so it proves there are none only in a
	// sorted list.
	void ExpectSortedUniqueInside(const PixelIndexList& list, int32 w, int32 h)
	{
		EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
		EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());
		for (const uint32 i : list)
		{
			// An index is y * w + x, so w * h is the first value past the last pixel. The ASSERT
			// leaves only this helper, and the calling test goes on to its own comparisons.
			ASSERT_LT(i, static_cast<uint32>(w * h));
		}
	}

	// The line tests get their pixels here, so each line, thin or thick, is also checked for
	// order, repeats and range before its mask is compared.
	[[nodiscard]] PixelIndexList LinePixels(int32 w, int32 h, Vec2 a, Vec2 b, int32 t = 1)
	{
		PixelIndexList list;
		RasterizeLine(w, h, a, b, t, list);
		ExpectSortedUniqueInside(list, w, h);
		return list;
	}

	TEST(ClipSegment, CutsAtTheBordersAndRejectsWhatLiesOutside)
	{
		// The ends are changed in place and both are inclusive. Here the left end moves from x =
		// -5 to 0 while the right end, already inside, stays at 5.
		int64 x1 = -5, y1 = 5, x2 = 5, y2 = 5;
		ASSERT_TRUE(ClipSegment(10, 10, x1, y1, x2, y2));
		EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array<int64, 4>{0, 5, 5, 5}));

		// Both ends lie outside and both are cut: y = -10 becomes 0 and y = 30 becomes 9, the last
		// row of a height of 10 and not the height itself.
		x1 = 5, y1 = -10, x2 = 5, y2 = 30;
		ASSERT_TRUE(ClipSegment(10, 10, x1, y1, x2, y2));
		EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array<int64, 4>{5, 0, 5, 9}));

		// The y range crosses the image, but x runs only from -4 to -1, so no point of the segment
		// has a valid column.
		x1 = -4, y1 = -1, x2 = -1, y2 = 20;
		EXPECT_FALSE(ClipSegment(10, 10, x1, y1, x2, y2));
		x1 = 0, y1 = 0, x2 = 1, y2 = 1;
		// With a width of 0 there is no inside, so even a segment starting at the origin is
		// rejected.
		EXPECT_FALSE(ClipSegment(0, 10, x1, y1, x2, y2));
	}

	TEST(RasterLine, WalksFromTheLeftEndSoBothDirectionsGiveTheSamePixels)
	{
		const std::vector<std::string> expected = {
		    "#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "........", "........"};
		EXPECT_EQ(MaskOf(LinePixels(8, 8, {0, 0}, {5, 5}), 8, 8), expected);
		EXPECT_EQ(MaskOf(LinePixels(8, 8, {5, 5}, {0, 0}), 8, 8), expected);
		// The pure diagonal above never has to round. This line drops 3 rows over 7 columns, so a
		// walk whose rounding depended on its direction would give two different lists.
		EXPECT_EQ(LinePixels(8, 8, {7, 1}, {0, 4}), LinePixels(8, 8, {0, 4}, {7, 1}));
	}

	TEST(RasterLine, ShallowAndSteepLinesAre8Connected)
	{
		// At x = 1 and x = 3 the exact y is 0.5 and 1.5. Both ties stay in the upper row, which
		// gives the pairs 0-1 and 2-3 and the single end pixel at x = 4.
		EXPECT_EQ(MaskOf(LinePixels(6, 3, {0, 0}, {4, 2}), 6, 3), (std::vector<std::string>{"##....", "..##..", "....#."}));
		// The shallow line with x and y exchanged: now each row holds exactly one pixel and the
		// ties stay in the left column.
		EXPECT_EQ(MaskOf(LinePixels(3, 5, {0, 0}, {2, 4}), 3, 5),
		          (std::vector<std::string>{"#..", "#..", ".#.", ".#.", "..#"}));
	}

	TEST(RasterLine, EndsOutsideAreCutAndLinesOutsideGiveNothing)
	{
		EXPECT_EQ(MaskOf(LinePixels(6, 4, {-10, 2}, {3, 2}), 6, 4),
		          (std::vector<std::string>{"......", "......", "####..", "......"}));
		EXPECT_TRUE(LinePixels(6, 4, {-10, -2}, {30, -2}).empty());
		EXPECT_TRUE(LinePixels(6, 4, {7, 0}, {9, 3}).empty());
		// Equal ends inside the image give a single pixel, here index 1 * 6 + 2 = 8.
		EXPECT_EQ(LinePixels(6, 4, {2, 1}, {2, 1}), (PixelIndexList{8}));
		EXPECT_TRUE(LinePixels(6, 4, {-1, -1}, {-1, -1}).empty());
	}

	TEST(RasterThickLine, EqualEndsOfThicknessTwoGiveADiscOfRadiusOne)
	{
		// Radius 1 takes the centre and the four pixels at distance 1. The diagonal neighbours lie
		// at about 1.41 and stay out.
		EXPECT_EQ(MaskOf(LinePixels(7, 7, {3, 3}, {3, 3}, 2), 7, 7),
		          (std::vector<std::string>{".......", ".......", "...#...", "..###..", "...#...", ".......", "......."}));
	}

	TEST(RasterThickLine, OddThicknessAddsHalfAPixelSoThreeAndFourAgree)
	{
		// Half of 3 is rounded up to 2, which is also half of 4, so both thicknesses cover rows 3
		// to 7. The caps stretch the middle row from 2 - 2 = 0 to 8 + 2 = 10.
		const PixelIndexList three = LinePixels(12, 11, {2, 5}, {8, 5}, 3);
		EXPECT_EQ(three, LinePixels(12, 11, {2, 5}, {8, 5}, 4));
		// A band of half-width 2 from x = 2 to 8, with round caps of radius 2 at both ends.
		EXPECT_EQ(MaskOf(three, 12, 11), (std::vector<std::string>{
		                                     "............", "............", "............", "..#######...",
		                                     ".#########..", "###########.", ".#########..", "..#######...",
		                                     "............", "............", "............"}));
		// Thickness 2 has a half-width of 1 and must stay narrower, so the rounding may not widen
		// even values.
		EXPECT_NE(three, LinePixels(12, 11, {2, 5}, {8, 5}, 2));
	}

	TEST(RasterFilledCircle, IsClippedAtEveryBorder)
	{
		// The first four centres sit in the corners. The last two lie two rows above and below the
		// image, where the centre is outside but part of the disc is still visible.
		for (const Point c : {Point{0, 0}, Point{9, 0}, Point{0, 5}, Point{9, 5}, Point{4, -2}, Point{4, 7}})
		{
			PixelIndexList list;
			RasterFilledCircle(10, 6, c, 3, list);
			// Unlike the lists of the other rasterisers in these tests, the circle's list goes
			// through SortUnique before its order is checked.
			SortUnique(list);
			ExpectSortedUniqueInside(list, 10, 6);
			EXPECT_FALSE(list.empty());
			// Every listed pixel lies within the midpoint disc.
			for (const uint32 i : list)
			{
				const int32 x = static_cast<int32>(i % 10), y = static_cast<int32>(i / 10);
				// The bound is 12 because the disc reaches half a pixel past its radius: 3.5 * 3.5
				// = 12.25, and a squared distance between pixels is a whole number.
				EXPECT_LE((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y), 3 * 3 + 3);
			}
		}
		// The disc ends at x = -7, so no column of the image is reached.
		PixelIndexList none;
		RasterFilledCircle(10, 6, Point{-10, 3}, 3, none);
		EXPECT_TRUE(none.empty());
	}

	TEST(RasterizeTriangle, CoversTheInteriorAndTheOutline)
	{
		PixelIndexList list;
		// The long side joins (8, 1) and (1, 8), which is the line x + y = 9. Its pixels belong to
		// the result, hence the <= in the mask.
		const Vec2 corners[3] = {{1, 1}, {8, 1}, {1, 8}};
		RasterizeTriangle(10, 10, corners, list);
		ExpectSortedUniqueInside(list, 10, 10);
		EXPECT_EQ(MaskOf(list, 10, 10), MaskWhere(10, 10, [](int32 x, int32 y) { return x >= 1 && y >= 1 && x + y <= 9; }));
	}

	TEST(RasterizeQuad, CoversTheClosedSquareAndClipsIt)
	{
		PixelIndexList list;
		// Both borders count, so a side from 2 to 6 covers five pixels and the square 25.
		const Vec2 square[4] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
		RasterizeQuad(10, 10, square, list);
		EXPECT_EQ(MaskOf(list, 10, 10), MaskWhere(10, 10, [](int32 x, int32 y) { return 2 <= x && x <= 6 && 2 <= y && y <= 6; }));

		// The same square reaching over each border keeps only its inside part.
		list.clear();
		// Only the bottom side at y = 4 crosses the image. The other three lie outside, so rows 0
		// to 4 must be filled over their full width.
		const Vec2 over[4] = {{-3, -3}, {12, -3}, {12, 4}, {-3, 4}};
		RasterizeQuad(10, 10, over, list);
		ExpectSortedUniqueInside(list, 10, 10);
		EXPECT_EQ(MaskOf(list, 10, 10), MaskWhere(10, 10, [](int32, int32 y) { return y <= 4; }));

		list.clear();
		// The left side at x = 11 is past the last column 9, so not even an outline pixel may be
		// pulled back onto the border.
		const Vec2 outside[4] = {{11, 2}, {15, 2}, {15, 6}, {11, 6}};
		RasterizeQuad(10, 10, outside, list);
		EXPECT_TRUE(list.empty());
	}

	TEST(RasterizePolygon, HolesKeepTheirInteriorButNotTheirOutline)
	{
		// Both rings turn the same way, so the hole comes from the even-odd rule and not from
		// opposite directions. The inner outline at 3 and 7 is covered and only 4 to 6 stays
		// empty: 81 - 9 = 72 pixels.
		const std::vector<std::vector<Point>> rings = {{{1, 1}, {9, 1}, {9, 9}, {1, 9}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}};
		PixelIndexList list;
		RasterizePolygon(11, 11, rings, list);
		ExpectSortedUniqueInside(list, 11, 11);
		EXPECT_EQ(MaskOf(list, 11, 11), MaskWhere(11, 11, [](int32 x, int32 y) {
			          const bool outer = 1 <= x && x <= 9 && 1 <= y && y <= 9;
			          const bool hole = 4 <= x && x <= 6 && 4 <= y && y <= 6;
			          return outer && not hole;
		          }));
	}

	TEST(RasterizePolygon, ASelfCrossingStarLeavesItsCentreEmpty)
	{
		std::vector<Point> star;
		for (int32 i = 0; i < 5; ++i)
		{
			// i * 2 % 5 visits the tips in the order 0, 2, 4, 1, 3, so the sides cross and wind
			// twice around the centre. An even count leaves the centre out of the fill.
			const double a = (i * 2 % 5) * 2 * 3.141592653589793 / 5;
			star.push_back({static_cast<int32>(50 + 40 * std::sin(a)), static_cast<int32>(50 - 40 * std::cos(a))});
		}
		const std::vector<std::vector<Point>> rings = {star};
		PixelIndexList list;
		RasterizePolygon(100, 100, rings, list);
		ExpectSortedUniqueInside(list, 100, 100);
		// The binary search depends on the sorted order checked just above.
		const auto covered = [&](int32 x, int32 y) { return std::binary_search(list.begin(), list.end(), uint32(y * 100 + x)); };
		EXPECT_FALSE(covered(50, 50));
		EXPECT_FALSE(covered(52, 55));
		// Inside the upper arm, and on the outline crossing the centre.
		EXPECT_TRUE(covered(50, 25));
		// The tip at (50, 10) is a corner of the ring, and corners count as covered.
		EXPECT_TRUE(covered(star[0].x, star[0].y));
	}

	TEST(RasterizePolygon, APolygonWhoseTopLiesRightOfTheImageIsFilledWhereItEnters)
	{
		// The slanted side is the line x + y = 25, which first meets the last column 19 at row 6.
		// At row 10 the fill starts at x = 15, so 19 is covered and 13 is not. Row 16 is below the
		// bottom side.
		const std::vector<std::vector<Point>> rings = {{{25, 0}, {10, 15}, {25, 15}}};
		PixelIndexList list;
		RasterizePolygon(20, 20, rings, list);
		ExpectSortedUniqueInside(list, 20, 20);
		const auto covered = [&](int32 x, int32 y) { return std::binary_search(list.begin(), list.end(), uint32(y * 20 + x)); };
		EXPECT_TRUE(covered(19, 10));
		EXPECT_TRUE(covered(15, 14));
		EXPECT_FALSE(covered(13, 10));
		EXPECT_FALSE(covered(15, 16));
	}

	// The runs of a polygon, laid out pixel by pixel, are exactly its pixel list; each run is as long as it can
	// be (the next one starts past the pixel after its end).
	TEST(RasterizePolygonRuns, GiveThePixelsOfThePixelListAsMaximalRuns)
	{
		// Builds a closed ring whose radius swings thirteen times between r * (1 - wobble) and r *
		// (1 + wobble), so that many rows are cut into several runs. The reversed flag turns the
		// ring the other way.
		const auto wavy = [](const int32 n, const double cx, const double cy, const double r, const double wobble,
		                     const bool reversed) {
			std::vector<Point> ring;
			for (int32 i = 0; i < n; ++i)
			{
				const double a = 2 * 3.141592653589793 * i / n;
				const double radius = r * (1 + wobble * std::sin(a * 13));
				ring.push_back({static_cast<int32>(cx + radius * std::sin(a)), static_cast<int32>(cy - radius * std::cos(a))});
			}
			if (reversed)
			{
				std::reverse(ring.begin(), ring.end());
			}
			return ring;
		};
		std::vector<Point> star;
		for (int32 i = 0; i < 5; ++i)
		{
			const double a = (i * 2 % 5) * 2 * 3.141592653589793 / 5;
			star.push_back({static_cast<int32>(50 + 40 * std::sin(a)), static_cast<int32>(50 - 40 * std::cos(a))});
		}
		struct Case
		{
			const char* name;
			int32 w, h;
			std::vector<std::vector<Point>> rings;
		};
		// Each case strains the runs differently: gaps in a row, clipped starts, a side walked
		// twice, very short runs, or nothing at all. In the whole-row case the 48 pixels must form
		// one run, since a run may continue from a row's end into the next row.
		const std::vector<Case> cases = {
		    {"square with hole", 11, 11, {{{1, 1}, {9, 1}, {9, 9}, {1, 9}}, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}}},
		    {"self-crossing star", 100, 100, {star}},
		    {"top right of the image", 20, 20, {{{25, 0}, {10, 15}, {25, 15}}}},
		    {"whole rows, runs across row ends", 8, 6, {{{-3, -2}, {12, -2}, {12, 9}, {-3, 9}}}},
		    {"clipped on every side", 30, 20, {wavy(200, 15, 10, 16, 0.2, false)}},
		    {"wavy ring with two holes", 200, 160,
		     {wavy(500, 100, 80, 70, 0.1, false), wavy(80, 70, 80, 20, 0.05, true), wavy(80, 130, 80, 20, 0.05, true)}},
		    {"touching triangles", 40, 40, {{{5, 5}, {20, 5}, {20, 30}, {35, 30}, {35, 5}, {20, 5}, {20, 30}, {5, 30}}}},
		    {"thin sliver", 64, 64, {{{0, 0}, {63, 62}, {63, 63}}}},
		    {"outside", 10, 10, {{{20, 20}, {30, 20}, {30, 30}}}},
		};
		for (const Case& c : cases)
		{
			PixelIndexList list;
			RasterizePolygon(c.w, c.h, c.rings, list);
			// The list starts with a stale run to show that the call discards old content.
			// Otherwise the case outside the image would not end empty.
			PixelRunList runs{{7, 7}};
			RasterizePolygonRuns(c.w, c.h, c.rings, runs);
			PixelIndexList expanded;
			for (size_t i = 0; i < runs.size(); ++i)
			{
				// An empty run would add nothing to the expansion and so pass the comparison with
				// the list unnoticed.
				ASSERT_GT(runs[i].count, 0u) << c.name;
				if (i > 0)
				{
					// The strict comparison also rules out touching runs: {0, 8} followed by {8,
					// 8} fails because 8 is not greater than 0 + 8. It proves ascending order and
					// the absence of overlaps as well.
					ASSERT_GT(runs[i].first, runs[i - 1].first + runs[i - 1].count) << c.name << " run " << i;
				}
				for (uint32 k = 0; k < runs[i].count; ++k)
				{
					expanded.push_back(runs[i].first + k);
				}
			}
			EXPECT_EQ(expanded, list) << c.name;
			EXPECT_EQ(list.empty(), runs.empty()) << c.name;
		}
	}

	TEST(RasterizeLineString, ClosedAddsTheLastSideAndOverlapsAreListedOnce)
	{
		// The open string has two sides that share the corner (6, 1), listed once: 6 + 4 - 1 = 9
		// pixels. Closing adds the slanted side from (6, 4) back to (1, 1).
		const Vec2 points[3] = {{1, 1}, {6, 1}, {6, 4}};
		PixelIndexList open, closed;
		RasterizeLineString(8, 6, points, 1, false, open);
		RasterizeLineString(8, 6, points, 1, true, closed);
		EXPECT_EQ(MaskOf(open, 8, 6), (std::vector<std::string>{"........", ".######.", "......#.", "......#.", "......#.", "........"}));
		ExpectSortedUniqueInside(closed, 8, 6);
		EXPECT_GT(closed.size(), open.size());
		// std::includes needs both lists sorted. It shows that closing only adds pixels and drops
		// none of the open string.
		EXPECT_TRUE(std::includes(closed.begin(), closed.end(), open.begin(), open.end()));

		// A single point: nothing open, the pixel or a disc closed.
		PixelIndexList one, disc, none;
		// The span passes only the point (1, 1), which is index 1 * 8 + 1 = 9. At thickness 3 the
		// half-width is 2: 13 pixels lie within that distance, and one is lost at the left border
		// and one at the top.
		RasterizeLineString(8, 6, std::span(points, 1), 1, true, one);
		RasterizeLineString(8, 6, std::span(points, 1), 3, true, disc);
		RasterizeLineString(8, 6, std::span(points, 1), 3, false, none);
		EXPECT_EQ(one, (PixelIndexList{9}));
		EXPECT_EQ(disc.size(), 11u);  // radius 2 at (1, 1), clipped by the top and left borders
		EXPECT_TRUE(none.empty());
	}

	TEST(Rasterizer, HugeCoordinatesNeitherOverflowNorRunLong)
	{
		// A line across the whole double range still covers exactly its row.
		EXPECT_EQ(LinePixels(10, 10, {-1e12, 5}, {1e12, 5}).size(), 10u);
		// A far diagonal keeps its slope: it passes the image's corners.
		const PixelIndexList diagonal = LinePixels(10, 10, {-1e9, -1e9}, {1e9, 1e9});
		EXPECT_EQ(MaskOf(diagonal, 10, 10), MaskWhere(10, 10, [](int32 x, int32 y) { return x == y; }));
		// The band is far wider than the image, so all 10 * 10 pixels are covered and none is
		// listed twice.
		EXPECT_EQ(LinePixels(10, 10, {-1e9, -1e9}, {1e9, 1e9}, 65535 * 4).size(), 100u);
		// A NaN coordinate has no place on the grid, so the whole line is dropped even though its
		// other end is inside.
		EXPECT_TRUE(LinePixels(10, 10, {std::nan(""), 0}, {5, 5}).empty());

		PixelIndexList all;
		// The image lies deep inside this triangle: at row 0 its left side is near x = -5e8. No
		// side crosses the image, so the fill alone has to supply the pixels.
		const Vec2 huge[3] = {{-1e9, -1e9}, {1e9, -1e9}, {0, 1e9}};
		RasterizeTriangle(10, 10, huge, all);
		EXPECT_EQ(all.size(), 100u);
	}
}
