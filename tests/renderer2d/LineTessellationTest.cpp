/*
 * Tests the line functions of Tessellate2D by giving them a fake vertex source and inspecting what
 * they put into it. A call returns its index count, while the fake keeps the requests, vertices
 * and indices for comparison. Most expectations rest on one layout: a path point gives a pair of
 * vertices, even index on the +y side of a line running towards +x and odd index on the other, and
 * six indices join one pair to the next. Rejected input must return 0 and leave the request list
 * empty. Fakes are filled cumulatively, so the order of calls on a shared one matters.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "FakeVertexSource.hpp"
#include "zlv/Color.hpp"
#include "zlv/Error.hpp"
#include "zlv/MathConstants.hpp"

namespace zlv
{
	namespace
	{
		using test::FakeVertexSource;
		namespace T2 = Tessellate2D;

		const Float4 LineRed{1, 0, 0, 1};
		const Float4 LineBlue{0, 0, 1, 1};
		// Entry 0 colours the start of a line and entry 1 its end; two distinct colours let a
		// swapped end show up.
		const Float4 Colors[2] = {LineRed, LineBlue};

		// Uses EXPECT, so a mismatch is recorded and the test carries on with its remaining
		// checks. The tolerance absorbs float rounding in the computed offsets.
		void ExpectLinePos(const Vertex2D& v, const float x, const float y, const float tolerance = 1e-4f)
		{
			EXPECT_NEAR(v.pos.x, x, tolerance);
			EXPECT_NEAR(v.pos.y, y, tolerance);
		}
	}

	TEST(LineTessellation, SquareCappedAndUncappedQuads)
	{
		FakeVertexSource square;
		// The fatal assertion guards the vertex accesses below. With thickness 2 the half width is
		// 1, so the square cap lengthens x from 0..10 to -1..11 and y spans -1..1.
		ASSERT_EQ(T2::Line(square.source(), LineStyle::SquareCap, {0, 0}, {10, 0}, 2, Colors, 1), 6);
		ExpectLinePos(square.vertices[0], -1, 1);
		ExpectLinePos(square.vertices[1], -1, -1);
		ExpectLinePos(square.vertices[2], 11, 1);
		ExpectLinePos(square.vertices[3], 11, -1);
		EXPECT_EQ(square.vertices[1].color, LineRed);
		EXPECT_EQ(square.vertices[2].color, LineBlue);
		EXPECT_EQ(square.indices, (std::vector<uint16>{0, 1, 2, 2, 1, 3}));

		FakeVertexSource flat;
		// Without caps the quad stops exactly at the end points, x = 0 and x = 10, while its width
		// stays the same.
		ASSERT_EQ(T2::Line(flat.source(), LineStyle::Uncapped, {0, 0}, {10, 0}, 2, Colors, 1), 6);
		ExpectLinePos(flat.vertices[0], 0, 1);
		ExpectLinePos(flat.vertices[3], 10, -1);
	}

	TEST(LineTessellation, RoundCapsAreTwoHalfDiscsBehindAndBeyond)
	{
		FakeVertexSource fake;
		const uint16 n = T2::Line(fake.source(), LineStyle::RoundCap, {0, 0}, {10, 0}, 2, Colors, 1);
		// The body is the first request and the two caps follow, start cap before end cap. The
		// checks below depend on this order.
		ASSERT_EQ(fake.requests.size(), 3u);
		EXPECT_EQ(n, 6 + fake.requests[1].indexCount + fake.requests[2].indexCount);
		// The first pie starts at angle π over π: its rim runs from 2π (up) back to π (down), covering x <= 0.
		const size_t pie1 = fake.vertexStarts[1];
		const size_t pie2 = fake.vertexStarts[2];
		ExpectLinePos(fake.vertices[pie1], 0, 0);
		ExpectLinePos(fake.vertices[pie1 + 1], 0, -1);
		// The pies are stored back to back, so the vertex just before the second pie is the last
		// rim vertex of the first.
		ExpectLinePos(fake.vertices[pie2 - 1], 0, 1);
		for (size_t k = pie1; k < pie2; ++k)
		{
			// A small slack is needed because float sine and cosine do not give exact zeros where
			// the rim meets the line's end.
			EXPECT_LE(fake.vertices[k].pos.x, 1e-5f);
			EXPECT_EQ(fake.vertices[k].color, LineRed);
		}
		for (size_t k = pie2; k < fake.vertices.size(); ++k)
		{
			EXPECT_GE(fake.vertices[k].pos.x, 10 - 1e-5f);
			EXPECT_EQ(fake.vertices[k].color, LineBlue);
		}
	}

	TEST(LineTessellation, DotPatterns)
	{
		FakeVertexSource square;
		T2::Line(square.source(), LineStyle::SquareDot, {0, 0}, {40, 0}, 4, Colors, 1);
		// Texture x measures length in units of thickness: it advances by 40 / 4 = 10, from 3 to
		// 13, across the quad.
		EXPECT_FLOAT_EQ(square.vertices[0].tex.x, 3);
		EXPECT_FLOAT_EQ(square.vertices[2].tex.x, 13);
		for (const auto& v : square.vertices)
		{
			EXPECT_FLOAT_EQ(v.tex.y, 0.25f);
		}
		ExpectLinePos(square.vertices[0], -2, 2); // square-capped geometry

		FakeVertexSource round;
		T2::Line(round.source(), LineStyle::RoundDot, {0, 0}, {100, 0}, 10, Colors, 1);
		// Here x advances by 11, from 0.5 to 11.5, although 100 / 10 is 10. The phased case below
		// starts at 1.5 and advances by exactly 10.
		EXPECT_FLOAT_EQ(round.vertices[0].tex.x, 0.5f);
		EXPECT_FLOAT_EQ(round.vertices[2].tex.x, 11.5f);
		// For round dots y runs from 1 to -1 across the width, whereas square dots hold one
		// constant value.
		EXPECT_FLOAT_EQ(round.vertices[0].tex.y, 1);
		EXPECT_FLOAT_EQ(round.vertices[1].tex.y, -1);

		// An explicit phase clears the alignment: q = 5 * 0.5 / 10 = 0.25, s = 2 * 0.75.
		FakeVertexSource phased;
		T2::Line(phased.source(), LineStyle::RoundDot(5.0), {0, 0}, {100, 0}, 10, Colors, 1);
		EXPECT_FLOAT_EQ(phased.vertices[0].tex.x, 1.5f);
		EXPECT_FLOAT_EQ(phased.vertices[2].tex.x, 11.5f);
	}

	TEST(LineTessellation, LinesThatDrawNothing)
	{
		FakeVertexSource fake;
		EXPECT_EQ(T2::Line(fake.source(), LineStyle::SquareCap, {0, 0}, {10, 0}, 0, Colors, 1), 0);
		EXPECT_EQ(T2::Line(fake.source(), LineStyle::SquareCap, {0, 0}, {10, 0}, -1, Colors, 1), 0);
		// Builds a dotted but uncapped combination by hand, which Line must refuse just like a
		// thickness of zero or below.
		LineStyle unnamed;
		unnamed.capped = false;
		unnamed.dotted = true;
		EXPECT_EQ(T2::Line(fake.source(), unnamed, {0, 0}, {10, 0}, 2, Colors, 1), 0);
		// A line without length has no direction: nothing, for every style.
		for (const LineStyle style : {LineStyle{LineStyle::SquareCap}, LineStyle{LineStyle::RoundCap},
		                              LineStyle{LineStyle::RoundDot}, LineStyle{LineStyle::SquareDot}})
		{
			EXPECT_EQ(T2::Line(fake.source(), style, {3, 3}, {3, 3}, 2, Colors, 1), 0);
		}
		// One fake served all the calls above, so this single check covers every refused line.
		EXPECT_TRUE(fake.requests.empty());
	}

	TEST(LineTessellation, SharpCornerIsSplit)
	{
		Array<Float2> scratch;
		// The path turns back on itself at about 0.57 degrees. With half width 1, a miter at that
		// corner would reach about 1 / sin(0.286°), roughly 200 units.
		const Vec2 points[] = {{0, 0}, {100, 0}, {0, 1}};
		FakeVertexSource fake;
		ASSERT_EQ(
		    T2::LineString(fake.source(), scratch, LineStyle::SquareCap, points, 3, none, 2, false, LineRed, false, 1), 18);
		// The split corner gets two vertex pairs instead of one: 4 pairs make 8 vertices and 3
		// quads, hence 18 indices. Passing true in the second call keeps one pair there, leaving 2
		// quads and 12 indices.
		EXPECT_EQ(fake.vertices.size(), 8u);
		FakeVertexSource unsplit;
		ASSERT_EQ(
		    T2::LineString(unsplit.source(), scratch, LineStyle::SquareCap, points, 3, none, 2, true, LineRed, false, 1),
		    12);
	}

	TEST(LineTessellation, OpenStringEndsAndMiter)
	{
		Array<Float2> scratch;
		const Vec2 points[] = {{0, 0}, {10, 0}, {10, 10}};
		FakeVertexSource fake;
		ASSERT_EQ(T2::LineString(fake.source(), scratch, LineStyle::SquareCap, points, 3, Float2{100, 0}, 2, false, LineRed,
		                         false, 1),
		          12);
		// The offset of 100 is added after the cap extension: 0 - 1 + 100 = 99.
		ExpectLinePos(fake.vertices[0], 99, 1);
		ExpectLinePos(fake.vertices[1], 99, -1);
		// The right-angle corner: miter vertices at (10 - 1, 0 + 1) and (10 + 1, 0 - 1), moved by the offset.
		ExpectLinePos(fake.vertices[2], 109, 1);
		ExpectLinePos(fake.vertices[3], 111, -1);
		// The last segment runs towards +y, so its cap extends y from 10 to 11 and the even vertex
		// lies on the smaller x side.
		ExpectLinePos(fake.vertices[4], 109, 11);
		ExpectLinePos(fake.vertices[5], 111, 11);

		FakeVertexSource flat;
		// Reuses the scratch array from the previous call, so leftovers in it must not affect the
		// result.
		T2::LineString(flat.source(), scratch, LineStyle::Uncapped, points, 3, none, 2, false, LineRed, false, 1);
		ExpectLinePos(flat.vertices[0], 0, 1);
		ExpectLinePos(flat.vertices[5], 11, 10);
	}

	TEST(LineTessellation, ClosedRingWrapsOntoTheFirstPair)
	{
		Array<Float2> scratch;
		const Vec2 points[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
		FakeVertexSource fake;
		// Four points give four quads, because the closing segment from (0, 10) back to (0, 0) is
		// drawn too.
		ASSERT_EQ(T2::LineString(fake.source(), scratch, LineStyle::SquareCap, points, 4, none, 2, false, LineRed, true, 1),
		          24);
		const std::vector<uint16> tail(fake.indices.end() - 6, fake.indices.end());
		// The last quad follows the usual 0, 1, 2, 2, 1, 3 pattern shifted by 6, with 8 and 9
		// replaced by 0 and 1. The ring therefore reuses the first pair and adds no duplicate
		// vertices.
		EXPECT_EQ(tail, (std::vector<uint16>{6, 7, 0, 0, 7, 1}));
		// The first point is mitered against the closing segment, giving an inner vertex at (1, 1)
		// and an outer one at (-1, -1).
		ExpectLinePos(fake.vertices[0], 1, 1);
		ExpectLinePos(fake.vertices[1], -1, -1);
	}

	TEST(LineTessellation, Thinning)
	{
		Array<Float2> scratch;
		std::vector<Vec2> points;
		for (int k = 0; k < 200; ++k)
		{
			// Steps of 0.05 are tiny against the thickness of 2, so the 200 points up to x = 9.95
			// collapse into a single quad.
			points.push_back({k * 0.05, 0});
		}
		FakeVertexSource fake;
		ASSERT_EQ(T2::LineString(fake.source(), scratch, LineStyle::SquareCap, points.data(), points.size(), none, 2,
		                         false, LineRed, false, 1),
		          6);
		// Thinning must keep the true last point: the end lies at 9.95 + 1, not at some earlier
		// point that happened to survive.
		ExpectLinePos(fake.vertices[3], points.back().x + 1, -1);

		std::vector<ColorF> colors(points.size(), ColorF{1, 0, 0});
		FakeVertexSource perPoint;
		// The overload with a colour per point draws nothing for the same dense input, rather than
		// falling back to the two end points.
		EXPECT_EQ(
		    T2::LineString(perPoint.source(), points.data(), colors.data(), points.size(), none, 2, false, false, 1),
		    0);
		EXPECT_TRUE(perPoint.requests.empty());
	}

	TEST(LineTessellation, TwoPointStrings)
	{
		Array<Float2> scratch;
		const Vec2 same[] = {{5, 5}, {5, 5}};
		FakeVertexSource fake;
		EXPECT_EQ(T2::LineString(fake.source(), scratch, LineStyle::SquareCap, same, 2, none, 2, false, LineRed, false, 1),
		          0);
		EXPECT_TRUE(fake.requests.empty());

		const Vec2 apart[] = {{0, 0}, {5, 0}};
		FakeVertexSource ring;
		// Closing two points makes the path go out and back, a full reversal at both ends. Each
		// end yields two pairs, so 4 pairs and 4 quads give 24 indices.
		EXPECT_EQ(T2::LineString(ring.source(), scratch, LineStyle::SquareCap, apart, 2, none, 2, false, LineRed, true, 1),
		          24);
		EXPECT_EQ(ring.vertices.size(), 8u);
		for (const auto& v : ring.vertices)
		{
			// A miter at a full reversal would divide by zero, so infinite or NaN positions would
			// reveal a missing split.
			EXPECT_TRUE(std::isfinite(v.pos.x) && std::isfinite(v.pos.y));
		}
	}

	TEST(LineTessellation, DottedOpenStringsThrowBeforeAnyRequest)
	{
		Array<Float2> scratch;
		const Vec2 points[] = {{0, 0}, {10, 0}, {10, 10}};
		for (const LineStyle style : {LineStyle{LineStyle::RoundDot}, LineStyle{LineStyle::SquareDot}})
		{
			FakeVertexSource fake;
			try
			{
				T2::LineString(fake.source(), scratch, style, points, 3, none, 2, false, LineRed, false, 1);
				ADD_FAILURE() << "no exception";
			}
			catch (const NotImplementedError& error)
			{
				EXPECT_EQ(error.what(), U"LineString does not support dotted line style yet");
			}
			// Has to come before the next call, which closes the same string, is accepted and
			// therefore does make requests on this fake.
			EXPECT_TRUE(fake.requests.empty());
			EXPECT_GT(T2::LineString(fake.source(), scratch, style, points, 3, none, 2, false, LineRed, true, 1), 0);
		}
	}

	TEST(LineTessellation, InputLimits)
	{
		Array<Float2> scratch;
		std::vector<Vec2> points(32760);
		for (size_t k = 0; k < points.size(); ++k)
		{
			// Alternating y between 0 and 3 keeps neighbours apart and off a common line, so
			// thinning cannot shrink the input below the limits being tested.
			points[k] = {static_cast<double>(k), (k % 2) * 3.0};
		}
		FakeVertexSource fake;
		EXPECT_EQ(T2::LineString(fake.source(), scratch, LineStyle::SquareCap, points.data(), 32760, none, 2, false,
		                         LineRed, false, 1),
		          0);
		EXPECT_EQ(
		    T2::LineString(fake.source(), scratch, LineStyle::SquareCap, nullptr, 3, none, 2, false, LineRed, false, 1), 0);
		EXPECT_EQ(T2::LineString(fake.source(), scratch, LineStyle::SquareCap, points.data(), 1, none, 2, false, LineRed,
		                         false, 1),
		          0);
		EXPECT_EQ(T2::LineString(fake.source(), scratch, LineStyle::SquareCap, points.data(), 5, none, 0, false, LineRed,
		                         false, 1),
		          0);
		const Float2 two[] = {{0, 0}, {10, 0}};
		EXPECT_EQ(T2::PolygonFrame(fake.source(), scratch, two, 2, 2, LineRed, 1), 0);
		EXPECT_TRUE(fake.requests.empty());

		// Below the point limit but beyond 16-bit indices: refused, nothing written.
		EXPECT_EQ(T2::LineString(fake.source(), scratch, LineStyle::SquareCap, points.data(), 12000, none, 2, true, LineRed,
		                         false, 1),
		          0);
		EXPECT_TRUE(fake.requests.empty());
		// The largest open string that fits: 10923 points, 65532 indices.
		EXPECT_EQ(T2::LineString(fake.source(), scratch, LineStyle::SquareCap, points.data(), 10923, none, 2, true, LineRed,
		                         false, 1),
		          65532);
	}

	TEST(LineTessellation, RoundCappedStringsCapBothInputEnds)
	{
		Array<Float2> scratch;
		const Vec2 points[] = {{0, 0}, {10, 0}, {10, 10}};
		FakeVertexSource fake;
		const uint16 n =
		    T2::LineString(fake.source(), scratch, LineStyle::RoundCap, points, 3, none, 2, false, LineRed, false, 1);
		ASSERT_EQ(fake.requests.size(), 3u);
		EXPECT_EQ(n, fake.requests[0].indexCount + fake.requests[1].indexCount + fake.requests[2].indexCount);
		// A cap's first vertex is its centre, which must sit on the original end point rather than
		// on a shifted body vertex.
		ExpectLinePos(fake.vertices[fake.vertexStarts[1]], 0, 0);
		ExpectLinePos(fake.vertices[fake.vertexStarts[2]], 10, 10);
		// The end cap lies beyond the last point (y >= 10).
		for (size_t k = fake.vertexStarts[2]; k < fake.vertices.size(); ++k)
		{
			EXPECT_GE(fake.vertices[k].pos.y, 10 - 1e-4f);
		}
	}

	TEST(LineTessellation, PolygonFrameIsACentredRing)
	{
		Array<Float2> scratch;
		const Float2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
		FakeVertexSource fake;
		// The frame straddles the outline with half the thickness on either side, matching the
		// corner pair of the closed LineString ring.
		ASSERT_EQ(T2::PolygonFrame(fake.source(), scratch, square, 4, 2, LineRed, 1), 24);
		ExpectLinePos(fake.vertices[0], 1, 1);
		ExpectLinePos(fake.vertices[1], -1, -1);
	}

	TEST(LineTessellation, PerPointColours)
	{
		const Vec2 points[] = {{0, 0}, {10, 0}, {20, 0}};
		const ColorF colors[] = {ColorF{1, 0, 0}, ColorF{0, 1, 0}, ColorF{0, 0, 1}};
		FakeVertexSource fake;
		// The middle point lies on a straight line yet keeps its own vertex pair, so its green
		// survives; dropping it would leave 6 indices.
		ASSERT_EQ(T2::LineString(fake.source(), points, colors, 3, none, 2, false, false, 1), 12);
		// Vertex index divided by two gives the point: vertex 2 belongs to point 1 and vertex 5 to
		// point 2. Both vertices of a pair share that point's colour.
		EXPECT_EQ(fake.vertices[2].color, (Float4{0, 1, 0, 1}));
		EXPECT_EQ(fake.vertices[5].color, (Float4{0, 0, 1, 1}));
		ExpectLinePos(fake.vertices[0], -1, 1); // square-capped
	}
}
