/*
 * Offsets polygons, quads, triangles, line strings and splines by small distances and compares the
 * bounding box, area and hole count of each result with figures that can be worked out by hand.
 * Sharp and round variants of one shape are also compared with each other, since rounding a corner
 * can only remove area from a mitred one. The last two tests cover adding points to a path and
 * dropping points from it. The tests keep no state between them and can run in any order.
 */
#include "zlv/Polygon.hpp"
#include <gtest/gtest.h>
#include "zlv/Error.hpp"
#include "zlv/Spline2D.hpp"

namespace
{
	using namespace zlv;

	// Side 10, area 100, clockwise with y pointing down. It serves as polygon, as path and as an
	// expected outline, so its vertex order matters too.
	const Array<Vec2> BufferSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

	// Compares position and size with an absolute tolerance. A mismatch is reported without
	// stopping the calling test.
	void ExpectRect(const RectF& r, const RectF& expected, const double tolerance = 1e-9)
	{
		EXPECT_NEAR(r.x, expected.x, tolerance);
		EXPECT_NEAR(r.y, expected.y, tolerance);
		EXPECT_NEAR(r.w, expected.w, tolerance);
		EXPECT_NEAR(r.h, expected.h, tolerance);
	}

	TEST(Buffers, PolygonKeepsEveryCorner)
	{
		const Polygon sq{BufferSquare};
		const Polygon grown = sq.calculateBuffer(1);
		ASSERT_FALSE(grown.isEmpty());
		ExpectRect(grown.boundingRect(), RectF{-1, -1, 12, 12});
		// Each side moves out by 1, so 10 becomes 12 and the area 12 * 12 = 144.
		EXPECT_NEAR(grown.area(), 144.0, 1e-6) << "a 12 x 12 square, no corner cut";
		const Polygon round = sq.calculateRoundBuffer(1);
		ASSERT_FALSE(round.isEmpty());
		ExpectRect(round.boundingRect(), RectF{-1, -1, 12, 12}, 1e-6);
		EXPECT_LT(round.area(), 144.0);
		// Four side strips add 40 and four quarter discs add pi, about 143.14 in total. Arcs made
		// of straight pieces fall slightly short of that, hence a bound of 143.
		EXPECT_GT(round.area(), 100 + 40 + 3.0);
		const Polygon shrunk = sq.calculateBuffer(-2);
		ExpectRect(shrunk.boundingRect(), RectF{2, 2, 6, 6});
		// The centre is 5 from each side, so a distance of 6 must give an empty polygon, not one
		// turned inside out.
		EXPECT_TRUE(sq.calculateBuffer(-6).isEmpty()) << "shrunk away entirely";
		// Distance 0 has to return the very same vertices; they are compared without tolerance.
		const Polygon same = sq.calculateBuffer(0);
		EXPECT_EQ(same.outer(), sq.outer());
		EXPECT_TRUE(Polygon{}.calculateBuffer(1).isEmpty());
	}

	TEST(Buffers, HolesShrinkWhenThePolygonGrows)
	{
		Polygon framed{Array<Vec2>{{0, 0}, {20, 0}, {20, 20}, {0, 20}}};
		ASSERT_TRUE(framed.addHole(RectF{5, 5, 10, 10}));
		const Polygon grown = framed.calculateBuffer(1);
		ASSERT_FALSE(grown.isEmpty());
		// Stops the test before the first hole is read from an empty list.
		ASSERT_EQ(grown.num_holes(), 1u);
		ExpectRect(ShapeQuery::BoundingRect(grown.inners()[0]), RectF{6, 6, 8, 8});
		// The hole is 10 wide, so each edge needs to move just 5 to meet the opposite one.
		EXPECT_EQ(framed.calculateBuffer(6).num_holes(), 0u) << "the hole closes";
	}

	TEST(Buffers, QuadsAndTriangles)
	{
		const Quad q{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
		const Polygon grown = q.calculateBuffer(1);
		ExpectRect(grown.boundingRect(), RectF{-1, -1, 12, 12});
		EXPECT_NEAR(grown.area(), 144.0, 1e-6);
		const Polygon same = q.calculateBuffer(0);
		EXPECT_EQ(same.outer(), BufferSquare);
		EXPECT_NEAR(same.area(), 100.0, 1e-9);
		// If the direction of growth followed the winding, this quad would shrink to 8 x 8, an
		// area of 64.
		const Quad reversed{{0, 10}, {10, 10}, {10, 0}, {0, 0}};
		EXPECT_NEAR(reversed.calculateBuffer(1).area(), 144.0, 1e-6) << "corners given counter-clockwise still grow";
		const Triangle t{{0, 0}, {10, 0}, {0, 10}};
		const Polygon sharp = t.calculateBuffer(1);
		EXPECT_GT(sharp.area(), 50);
		EXPECT_LT(t.calculateRoundBuffer(1).area(), sharp.area());
		EXPECT_NEAR(t.calculateBuffer(0).area(), 50.0, 1e-9);
	}

	TEST(Buffers, LineStrings)
	{
		const LineString segment{Array<Vec2>{{0, 0}, {10, 0}}};
		// A single point has no segment to widen, so the result is empty.
		EXPECT_TRUE((LineString{Array<Vec2>{{1, 1}}}.calculateBuffer(2).isEmpty()));
		const Polygon band = segment.calculateBuffer(2);
		// The sharp band ends flat at the end points: x stays within 0 to 10 and y spans -2 to 2,
		// which makes 10 * 4 = 40.
		ExpectRect(band.boundingRect(), RectF{0, -2, 10, 4});
		EXPECT_NEAR(band.area(), 40.0, 1e-9);
		EXPECT_EQ(segment.calculateBuffer(2, 3).outer(), band.outer()) << "quality has no effect on the sharp band";
		const Polygon capsule = segment.calculateRoundBuffer(2);
		ExpectRect(capsule.boundingRect(), RectF{-2, -2, 14, 4}, 1e-6);
		// The two half discs of radius 2 add about 12.57; asking for 10 leaves room for coarse
		// arcs.
		EXPECT_GT(capsule.area(), 40.0 + 10.0);

		const LineString squarePath{BufferSquare};
		const Polygon frame = squarePath.calculateBufferClosed(1);
		ASSERT_FALSE(frame.isEmpty());
		EXPECT_EQ(frame.num_holes(), 1u);
		ExpectRect(frame.boundingRect(), RectF{-1, -1, 12, 12});
		// The outer edge is 12 x 12 and the hole 8 x 8, leaving 80.
		EXPECT_NEAR(frame.area(), 144.0 - 64.0, 1e-6);
		const Polygon roundFrame = squarePath.calculateRoundBufferClosed(1);
		EXPECT_EQ(roundFrame.num_holes(), 1u);
	}

	// The round band of a ring is the same band wherever the ring starts, and it keeps the hole the sharp band of
	// the same ring has (round joins cover less than mitred ones). This ring's round band came back filled once.
	TEST(Buffers, RoundClosedBandKeepsItsHole)
	{
		const Array<Vec2> ring{{0, 0}, {20, 0}, {25, 10}, {5, 12}};
		const LineString loop{ring};
		const Polygon sharp = loop.calculateBufferClosed(2);
		ASSERT_EQ(sharp.num_holes(), 1u);
		for (const int32 quality : {24, 7, 3})
		{
			const Polygon band = loop.calculateRoundBufferClosed(2, quality);
			ASSERT_EQ(band.num_holes(), 1u) << quality;
			EXPECT_LT(band.area(), sharp.area()) << quality;
			// The ring is about 64.3 long and the band 4 wide, roughly 257 before the corners are
			// counted, so a band that lost a piece would fall below 240.
			EXPECT_GT(band.area(), 240.0) << quality;
			EXPECT_FALSE(band.contains(Vec2{12, 6})) << "the inside of the ring is the hole, quality " << quality;
			// The corners lie on the path itself, so the band covers them however coarse the arcs
			// are.
			for (const Vec2& corner : ring)
			{
				EXPECT_TRUE(band.contains(corner)) << corner.x << " " << corner.y << ", quality " << quality;
			}
			// Start 0 would be the ring already built. Start 1 gives (20, 0), (25, 10), (5, 12),
			// (0, 0): the same ring in the same direction.
			for (size_t start = 1; start < ring.size(); ++start)
			{
				Array<Vec2> rotated(ring.begin() + start, ring.end());
				rotated.insert(rotated.end(), ring.begin(), ring.begin() + start);
				const Polygon other = LineString{rotated}.calculateRoundBufferClosed(2, quality);
				EXPECT_EQ(other.num_holes(), 1u) << start << ", quality " << quality;
				EXPECT_NEAR(other.area(), band.area(), 1e-6) << start << ", quality " << quality;
			}
		}
		// Wide enough, the band fills the ring and has no hole, sharp or round.
		EXPECT_EQ(loop.calculateBufferClosed(8).num_holes(), 0u);
		const Polygon filled = loop.calculateRoundBufferClosed(8);
		// An empty result would also report no holes, so this check comes first.
		EXPECT_FALSE(filled.isEmpty());
		EXPECT_EQ(filled.num_holes(), 0u);
	}

	TEST(Buffers, SplineRoundBuffer)
	{
		// The curve returns to its start, so its band surrounds the middle; the open one below has
		// two free ends and encloses nothing.
		const Spline2D ring{Array<Vec2>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, CloseRing::Yes};
		const Polygon closed = ring.calculateRoundBuffer(2);
		ASSERT_FALSE(closed.isEmpty());
		EXPECT_EQ(closed.num_holes(), 1u);
		const Spline2D open{Array<Vec2>{{0, 0}, {100, 0}, {100, 100}}, CloseRing::No};
		const Polygon band = open.calculateRoundBuffer(2);
		ASSERT_FALSE(band.isEmpty());
		EXPECT_EQ(band.num_holes(), 0u);
	}

	TEST(Buffers, Densify)
	{
		const LineString a{Array<Vec2>{{0, 0}, {3, 0}}};
		const LineString da = a.densified(1.0);
		// A length that is an exact multiple of the distance gets one piece more: 3 / 1 gives 4
		// pieces of 0.75, hence 5 points. A length of 2.5 gives 3 pieces.
		ASSERT_EQ(da.size(), 5u);
		for (size_t i = 0; i < 5; ++i)
		{
			EXPECT_NEAR(da[i].x, 0.75 * i, 1e-12);
		}
		const LineString db = LineString{Array<Vec2>{{0, 0}, {2.5, 0}}}.densified(1.0);
		ASSERT_EQ(db.size(), 4u);
		EXPECT_NEAR(db[1].x, 2.5 / 3, 1e-12);
		EXPECT_NEAR(db[2].x, 5.0 / 3, 1e-12);
		const LineString ring{Array<Vec2>{{0, 0}, {4, 0}, {4, 4}}};
		const LineString closed = ring.densified(2.0, CloseRing::Yes);
		EXPECT_EQ(closed.front(), (Vec2{0, 0}));
		EXPECT_NE(closed.back(), closed.front()) << "the closing point is not kept";
		// Closing the ring also splits the side from (4, 4) back to (0, 0), which adds points.
		EXPECT_GT(closed.size(), ring.densified(2.0).size());
		EXPECT_THROW((void)a.densified(0), Error);
		EXPECT_THROW((void)a.densified(-1), Error);
		// A lone point comes back unchanged even with distance 0, which throws for a path that has
		// a segment.
		EXPECT_EQ((LineString{Array<Vec2>{{1, 1}}}.densified(0).size()), 1u);
	}

	TEST(Buffers, Simplify)
	{
		const LineString wobbly{Array<Vec2>{{0, 0}, {5, 0.5}, {10, 0}, {15, 5}}};
		// (5, 0.5) lies 0.5 from the line between its neighbours, so a tolerance of 1.0 drops it
		// and 0.1 keeps it. (10, 0) is about 3.2 from the line joining the ends and stays.
		EXPECT_EQ(wobbly.simplified(1.0), (LineString{Array<Vec2>{{0, 0}, {10, 0}, {15, 5}}}));
		EXPECT_EQ(wobbly.simplified(-1), wobbly);
		EXPECT_EQ(wobbly.simplified(0.1), wobbly);
		const Polygon notched{Array<Vec2>{{0, 0}, {5, 0.5}, {10, 0}, {10, 10}, {0, 10}}};
		ASSERT_FALSE(notched.isEmpty());
		const Polygon simple = notched.simplified(1.0);
		EXPECT_EQ(simple.outer().size(), 4u);
		// Zero and negative tolerances both leave the outline untouched.
		EXPECT_EQ(notched.simplified(0).outer(), notched.outer());
		EXPECT_EQ(notched.simplified(-1).outer(), notched.outer());
		EXPECT_TRUE(Polygon{}.simplified().isEmpty());
	}
}
