/*
 * Checks the shape builders that turn rectangles, circles, lines, polygons and particles into
 * vertices and 16-bit indices. A builder asks a vertex source for room, writes into what it gets,
 * adds the source's base index to its indices and returns the number of indices, or 0 when it
 * draws nothing. FakeVertexSource stands at the other end: it logs the requests and keeps the
 * vertices and indices, which the tests then read back. A table of builders with fixed arguments
 * serves the rules they share, single tests pin down counts, corner order, colours and angles per
 * shape, and a seeded random run covers odd sizes and scales. Builders that take a scratch array
 * use the caller's, and the tests pass the same one to call after call.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <cstring>
#include <random>
#include "FakeVertexSource.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Color.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/RoundRect.hpp"

namespace zlv
{
	namespace
	{
		using test::FakeVertexSource;
		namespace T2 = Tessellate2D;

		const Float4 White{1, 1, 1, 1};
		const Float4 Red{1, 0, 0, 1};
		const Float4 Green{0, 1, 0, 1};
		const Float4 Blue{0, 0, 1, 1};
		const Float4 Black{0, 0, 0, 1};

		// Compares the position only. The tolerance is absolute, so callers widen it to 1e-3 or
		// 1e-2 where a point comes from sine and cosine at a larger radius.
		void ExpectPos(const Vertex2D& v, const float x, const float y, const float tolerance = 1e-4f)
		{
			EXPECT_NEAR(v.pos.x, x, tolerance);
			EXPECT_NEAR(v.pos.y, y, tolerance);
		}

		// An exact comparison without tolerance: it fits colours that a builder copies, while
		// blended ones need EXPECT_NEAR on a channel. A NaN channel makes it false.
		bool Same(const Float4& a, const Float4& b)
		{
			return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
		}

		// Every builder with fixed arguments, for the checks that hold for all of them.
		struct BuilderCase
		{
			const char* name;
			// Calls the builder on the given source and passes on its index count. std::function
			// gives lambdas with different captures one common type, so they fit in one vector.
			std::function<uint16(const Vertex2DBufferSource&)> build;
		};

		// The lambdas outlive this function. The plain locals are captured by copy, arrays
		// included, while the static ones are not captured at all and live until the program ends,
		// which keeps the pointers handed to the builders valid.
		std::vector<BuilderCase> AllBuilders()
		{
			// One array serves each case that needs scratch space, so a builder must cope with
			// points left there by the one before. Being static, it can still be changed from
			// inside the const lambdas.
			static Array<Float2> scratch;
			static const Vec2 points[] = {{0, 0}, {50, 0}, {50, 40}, {0, 60}};
			static const ColorF colors[] = {ColorF{1, 0, 0}, ColorF{0, 1, 0}, ColorF{0, 0, 1}, ColorF{1, 1, 1}};
			static const Float2 ring[] = {{0, 0}, {50, 0}, {50, 40}};
			// The square is cut along the diagonal from vertex 0 to vertex 2, which both triangles
			// share: 4 vertices, 6 indices.
			static const Array<Float2> polyVertices = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
			static const Array<TriangleIndex> polyTriangles = {{0, 1, 2}, {0, 2, 3}};
			static const Vertex2D rawVertices[3] = {
			    {{0, 0}, {0, 0}, White}, {{1, 0}, {1, 0}, White}, {{0, 1}, {0, 1}, White}};
			static const TriangleIndex rawTriangles[1] = {{0, 1, 2}};
			static const Array<Particle2D> particles(3);
			const Float4 four[4] = {Red, Green, Blue, White};
			const Float4 two[2] = {Red, Blue};
			const FloatRect rect{10.0f, 20.0f, 110.0f, 70.0f};
			const FloatRect uv{0.0f, 0.0f, 1.0f, 1.0f};
			const FloatQuad quad{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
			const FloatTriangle tri{{0, 0}, {10, 0}, {0, 10}};
			const RoundRect outer{0, 0, 100, 50, 12};
			// Inset by 4 on each side of the outer shape: 4 + 92 = 100 - 4 and 4 + 42 = 50 - 4.
			// The radius shrinks by the same 4, from 12 to 8, so the band keeps its width round
			// the corners.
			const RoundRect inner{4, 4, 92, 42, 8};
			return {
			    {"Triangle3",
			     [=](auto& s)
			     {
				     const Float4 c[3] = {Red, Green, Blue};
				     return T2::Triangle(s, tri, c);
			     }},
			    {"Triangle", [=](auto& s) { return T2::Triangle(s, tri, Red); }},
			    {"Rect4", [=](auto& s) { return T2::Rect(s, rect, four); }},
			    {"Rect", [=](auto& s) { return T2::Rect(s, rect, Red); }},
			    {"RectFrame", [=](auto& s) { return T2::RectFrame(s, rect, 3, Red, Blue); }},
			    {"RectFrameTB", [=](auto& s) { return T2::RectFrameTB(s, rect, 3, Red, Blue); }},
			    {"Quad4", [=](auto& s) { return T2::Quad(s, quad, four); }},
			    {"Quad", [=](auto& s) { return T2::Quad(s, quad, Red); }},
			    {"TextureRegion4", [=](auto& s) { return T2::TextureRegion(s, rect, uv, four); }},
			    {"TextureRegion", [=](auto& s) { return T2::TextureRegion(s, rect, uv, Red); }},
			    {"TexturedQuad", [=](auto& s) { return T2::TexturedQuad(s, quad, uv, Red); }},
			    {"Circle",
			     [=](auto& s) {
				     return T2::Circle(s, {50, 50}, 30, Red, Blue, 1);
			     }},
			    {"CircleFrame",
			     [=](auto& s) {
				     return T2::CircleFrame(s, {50, 50}, 30, 4, Red, Blue, 1);
			     }},
			    {"CirclePie",
			     [=](auto& s) {
				     // Start angle 0.5 and a sweep of 2 radians. The sweep must not be 0 here: a
				     // pie without angle makes no request, and both tests over this table expect
				     // one.
				     return T2::CirclePie(s, {50, 50}, 30, 0.5f, 2, Red, Blue, 1);
			     }},
			    {"CircleArc",
			     [=](auto& s) {
				     return T2::CircleArc(s, LineStyle::SquareCap, {50, 50}, 30, 0.5f, 2, 4, Red, Blue, 1);
			     }},
			    {"CircleArcRound",
			     [=](auto& s) {
				     return T2::CircleArc(s, LineStyle::RoundCap, {50, 50}, 30, 0.5f, 2, 4, Red, Blue, 1);
			     }},
			    {"Ellipse",
			     [=](auto& s) {
				     return T2::Ellipse(s, {50, 50}, 30, 20, Red, Blue, 1);
			     }},
			    {"EllipseFrame",
			     [=](auto& s) {
				     return T2::EllipseFrame(s, {50, 50}, 30, 20, 3, Red, Blue, 1);
			     }},
			    {"TexturedCircle",
			     [=](auto& s) {
				     return T2::TexturedCircle(s, Circle{50, 50, 30}, uv, Red, 1);
			     }},
			    {"RoundRect2", [=](auto& s) { return T2::RoundRect(s, scratch, rect, 100, 50, 10, Red, Blue, 1); }},
			    {"RoundRect", [=](auto& s) { return T2::RoundRect(s, scratch, rect, 100, 50, 10, Red, 1); }},
			    {"RoundRectFrame2",
			     [=](auto& s) { return T2::RoundRectFrame(s, scratch, outer, inner, Red, Blue, 1); }},
			    {"RoundRectFrame", [=](auto& s) { return T2::RoundRectFrame(s, scratch, outer, inner, Red, 1); }},
			    {"TexturedRoundRect",
			     [=](auto& s) { return T2::TexturedRoundRect(s, scratch, rect, 100, 50, 10, uv, Red, 1); }},
			    {"Line",
			     [=](auto& s) {
				     return T2::Line(s, LineStyle::SquareCap, {0, 0}, {10, 0}, 2, two, 1);
			     }},
			    {"LineRound",
			     [=](auto& s) {
				     return T2::Line(s, LineStyle::RoundCap, {0, 0}, {10, 0}, 2, two, 1);
			     }},
			    {"LineString",
			     [=](auto& s) {
				     return T2::LineString(s, scratch, LineStyle::SquareCap, points, 4, none, 3, false, Red, false, 1);
			     }},
			    {"LineStringRound", [=](auto& s)
			     { return T2::LineString(s, scratch, LineStyle::RoundCap, points, 4, none, 3, false, Red, false, 1); }},
			    {"LineStringColors",
			     [=](auto& s) { return T2::LineString(s, points, colors, 4, none, 3, false, false, 1); }},
			    {"PolygonFrame", [=](auto& s) { return T2::PolygonFrame(s, scratch, ring, 3, 2, Red, 1); }},
			    {"PolygonRaw", [=](auto& s) { return T2::Polygon(s, rawVertices, 3, rawTriangles, 1); }},
			    {"Polygon", [=](auto& s) { return T2::Polygon(s, polyVertices, polyTriangles, none, Red); }},
			    {"PolygonTransformed",
			     [=](auto& s) {
				     return T2::PolygonTransformed(s, polyVertices, polyTriangles, 0, 1, {0, 0}, Red);
			     }},
			    {"TexturedVertices", [=](auto& s) { return T2::TexturedVertices(s, rawVertices, 3, rawTriangles, 1); }},
			    {"TexturedParticles",
			     [=](auto& s)
			     {
				     // The callbacks hand back the start size and start colour unchanged, so the
				     // particles' other two float arguments have no influence.
				     return T2::TexturedParticles(
				         s, particles, [](float size, float, float) { return size; },
				         [](Float4 c, float, float) { return c; });
			     }},
			};
		}
	}

	// Covers the path where the source has no room. The builder must then return before it touches
	// any vertex or index memory.
	TEST(Tessellate2D, RefusedRoomWritesNothingAndReturnsZero)
	{
		for (const auto& c : AllBuilders())
		{
			FakeVertexSource fake;
			fake.refuse = true;
			EXPECT_EQ(c.build(fake.source()), 0) << c.name;
			// Shows that the 0 came from the refusal: a builder that gave up before asking would
			// also return 0 and write nothing.
			EXPECT_FALSE(fake.requests.empty()) << c.name;
			EXPECT_TRUE(fake.vertices.empty()) << c.name;
		}
	}

	TEST(Tessellate2D, ReturnedCountIsWhatWasRequestedAndWritten)
	{
		for (const auto& c : AllBuilders())
		{
			FakeVertexSource fake;
			// A base other than 0 shows up indices written without it. Local indices are signed,
			// so a bare 5 under base 100 turns into -95 and fails the check against 0 instead of
			// wrapping to a large number.
			fake.baseIndex = 100;
			const uint16 n = c.build(fake.source());
			// Summed over the requests because a builder may ask more than once; an arc with round
			// caps asks for each cap separately.
			size_t requested = 0;
			for (const auto& r : fake.requests)
			{
				requested += r.indexCount;
			}
			EXPECT_EQ(n, requested) << c.name;
			EXPECT_GT(n, 0) << c.name;
			for (const int32 i : fake.localIndices())
			{
				ASSERT_GE(i, 0) << c.name;
				ASSERT_LT(i, static_cast<int32>(fake.vertices.size())) << c.name;
			}
			for (const Vertex2D& v : fake.written())
			{
				// The finite test is needed beside the Unwritten ones, since NaN differs from
				// every number and would pass ASSERT_NE. Texture coordinates are left out, as
				// untextured builders do not write them.
				ASSERT_TRUE(std::isfinite(v.pos.x) && std::isfinite(v.pos.y)) << c.name;
				ASSERT_NE(v.pos.x, FakeVertexSource::Unwritten) << c.name;
				ASSERT_NE(v.color.w, FakeVertexSource::Unwritten) << c.name;
			}
		}
	}

	TEST(Tessellate2D, RectVerticesAndIndicesFromTheBaseIndex)
	{
		FakeVertexSource fake;
		fake.baseIndex = 40;
		ASSERT_EQ(T2::Rect(fake.source(), FloatRect{10.0f, 20.0f, 110.0f, 70.0f}, Red), 6);
		ASSERT_EQ(fake.vertices.size(), 4u);
		ExpectPos(fake.vertices[0], 10, 20);
		ExpectPos(fake.vertices[1], 110, 20);
		ExpectPos(fake.vertices[2], 10, 70);
		ExpectPos(fake.vertices[3], 110, 70);
		// Corners are stored row by row: top-left, top-right, bottom-left, bottom-right. The
		// triangles 0, 1, 2 and 2, 1, 3 share the diagonal 1-2 and run the same way round; base 40
		// is added to each index.
		EXPECT_EQ(fake.indices, (std::vector<uint16>{40, 41, 42, 42, 41, 43}));
		// Untextured builders leave the texture coordinate alone.
		EXPECT_EQ(fake.vertices[0].tex.x, FakeVertexSource::Unwritten);
	}

	TEST(Tessellate2D, FourColourRectAndQuadCornerOrder)
	{
		// The caller gives colours going round the shape: top-left, top-right, bottom-right,
		// bottom-left. Vertices are stored row by row, so the last two swap: vertex 2 takes
		// colors[3], which is D, and vertex 3 takes colors[2], which is C.
		const Float4 A{1, 0, 0, 1}, B{0, 1, 0, 1}, C{0, 0, 1, 1}, D{1, 1, 0, 1};
		const Float4 colors[4] = {A, B, C, D};
		{
			FakeVertexSource fake;
			T2::Rect(fake.source(), FloatRect{0.0f, 0.0f, 4.0f, 4.0f}, colors);
			EXPECT_TRUE(Same(fake.vertices[0].color, A));
			EXPECT_TRUE(Same(fake.vertices[1].color, B));
			EXPECT_TRUE(Same(fake.vertices[2].color, D));
			EXPECT_TRUE(Same(fake.vertices[3].color, C));
		}
		{
			FakeVertexSource fake;
			// No two corners share a coordinate pair or line up on an axis, so a mixed-up corner
			// cannot pass by chance.
			const FloatQuad quad{{0, 0}, {10, 1}, {11, 12}, {-1, 9}};
			T2::Quad(fake.source(), quad, colors);
			ExpectPos(fake.vertices[0], 0, 0);
			ExpectPos(fake.vertices[1], 10, 1);
			ExpectPos(fake.vertices[2], -1, 9);
			ExpectPos(fake.vertices[3], 11, 12);
			EXPECT_TRUE(Same(fake.vertices[2].color, D));
			EXPECT_TRUE(Same(fake.vertices[3].color, C));
			EXPECT_EQ(fake.indices, (std::vector<uint16>{0, 1, 2, 2, 1, 3}));
		}
	}

	TEST(Tessellate2D, TextureCoordinatesAreCopiedUnchanged)
	{
		FakeVertexSource fake;
		// The left edge is 1 and the right edge 0, which mirrors the image. Sorting or normalising
		// the rectangle would undo the mirroring, so the left vertices must get 1 and the right
		// ones 0.
		T2::TextureRegion(fake.source(), FloatRect{0.0f, 0.0f, 8.0f, 8.0f}, FloatRect{1.0f, 0.0f, 0.0f, 1.0f}, White);
		EXPECT_EQ(fake.vertices[0].tex, (Float2{1, 0}));
		EXPECT_EQ(fake.vertices[1].tex, (Float2{0, 0}));
		EXPECT_EQ(fake.vertices[2].tex, (Float2{1, 1}));
		EXPECT_EQ(fake.vertices[3].tex, (Float2{0, 1}));

		FakeVertexSource quad;
		T2::TexturedQuad(quad.source(), FloatQuad{{0, 0}, {8, 0}, {8, 8}, {0, 8}}, FloatRect{0.25f, 0.5f, 0.75f, 1.0f},
		                 Red);
		ExpectPos(quad.vertices[2], 0, 8);
		// Vertex 2 is the bottom-left corner and takes the left and bottom of the texture
		// rectangle, following the same swap of the last two corners as the positions.
		EXPECT_EQ(quad.vertices[2].tex, (Float2{0.25f, 1.0f}));
		EXPECT_EQ(quad.vertices[3].tex, (Float2{0.75f, 1.0f}));
	}

	TEST(Tessellate2D, TriangleKeepsTheCallersWinding)
	{
		FakeVertexSource fake;
		fake.baseIndex = 7;
		// With y growing downwards these points run counter-clockwise on screen, against the
		// direction of the triangles in Rect. They must come out as 7, 8, 9 in the caller's order,
		// not turned round.
		T2::Triangle(fake.source(), FloatTriangle{{0, 0}, {0, 10}, {10, 0}}, Red);
		ExpectPos(fake.vertices[1], 0, 10);
		EXPECT_EQ(fake.indices, (std::vector<uint16>{7, 8, 9}));
	}

	TEST(Tessellate2D, RectFrameOuterCornersIndexTableAndGradient)
	{
		FakeVertexSource fake;
		// Four sides of two triangles each give 4 * 6 = 24 indices over 8 shared vertices. The
		// rectangle is the inner edge: thickness 2 moves the outer corners out to -2 and 12. The
		// first colour belongs to the inner edge, the second to the outer one.
		ASSERT_EQ(T2::RectFrame(fake.source(), FloatRect{0.0f, 0.0f, 10.0f, 10.0f}, 2, Red, Blue), 24);
		ExpectPos(fake.vertices[0], -2, -2);
		ExpectPos(fake.vertices[6], 12, 12);
		EXPECT_TRUE(Same(fake.vertices[0].color, Blue));
		EXPECT_TRUE(Same(fake.vertices[1].color, Red));
		EXPECT_EQ(fake.indices,
		          (std::vector<uint16>{0, 1, 2, 3, 2, 1, 0, 4, 1, 5, 1, 4, 5, 4, 7, 6, 7, 4, 3, 7, 2, 6, 2, 7}));

		FakeVertexSource tb;
		const Float4 black{0, 0, 0, 1}, white{1, 1, 1, 1};
		T2::RectFrameTB(tb.source(), FloatRect{0.0f, 0.0f, 10.0f, 10.0f}, 2, black, white);
		// The gradient runs over the inner rectangle, from y = 0 to y = 10, and goes on past it
		// without clamping: the outer top at -2 gives -2 / 10 = -0.2 and the outer bottom at 12
		// gives 1.2. The inner corners therefore get exactly the two given colours.
		EXPECT_NEAR(tb.vertices[0].color.x, -0.2f, 1e-6f);
		EXPECT_NEAR(tb.vertices[4].color.x, -0.2f, 1e-6f);
		EXPECT_NEAR(tb.vertices[2].color.x, 1.2f, 1e-6f);
		EXPECT_EQ(tb.vertices[1].color.x, 0.0f);
		EXPECT_EQ(tb.vertices[3].color.x, 1.0f);
	}

	TEST(Tessellate2D, RectFrameOfNoHeightHasNoNaNColour)
	{
		FakeVertexSource fake;
		// Top and bottom are both 5, so a gradient position divided by the height would divide by
		// 0. The inner top vertex must still get the top colour and the inner bottom vertex the
		// bottom colour.
		T2::RectFrameTB(fake.source(), FloatRect{0.0f, 5.0f, 10.0f, 5.0f}, 2, Black, White);
		for (size_t k = 0; k < 8; ++k)
		{
			EXPECT_TRUE(std::isfinite(fake.vertices[k].color.x)) << k;
		}
		EXPECT_EQ(fake.vertices[1].color.x, 0.0f);
		EXPECT_EQ(fake.vertices[3].color.x, 1.0f);
	}

	TEST(Tessellate2D, CircleSegmentCounts)
	{
		struct Case
		{
			float r, scale;
			int32 segments;
		};
		// The count follows the size on screen, radius times scale: 2.5 at scale 2 gives 16 just
		// like 5 at scale 1. It steps from 16 to 18 just past 5, a negative radius counts by its
		// size, radius 0 still gives 6, and radius 1000 gives 255.
		for (const Case c : {Case{5, 1, 16}, Case{5.01f, 1, 18}, Case{100, 1, 61}, Case{100, 2, 106},
		                     Case{1000, 1, 255}, Case{0, 1, 6}, Case{-5, 1, 16}, Case{2.5f, 2, 16}, Case{1, 1, 8}})
		{
			FakeVertexSource fake;
			ASSERT_EQ(T2::Circle(fake.source(), {0, 0}, c.r, Red, Blue, c.scale), 3 * c.segments) << c.r;
			// One centre and one vertex per segment. No rim point is stored twice, because the
			// last triangle goes back to the first rim vertex.
			EXPECT_EQ(fake.requests[0].vertexCount, c.segments + 1) << c.r;
			EXPECT_EQ(T2::CircleSegmentCount(c.r, c.scale), c.segments) << c.r;
		}
	}

	TEST(Tessellate2D, CircleRimStartsRightAndRunsCounterClockwise)
	{
		for (const float r : {20.0f, 200.0f}) // from the table and computed
		{
			FakeVertexSource fake;
			fake.baseIndex = 3;
			const uint16 n = T2::Circle(fake.source(), {100, 100}, r, Red, Blue, 1);
			// Dividing by 4 drops the remainder, so the vertex a quarter round need not lie at
			// exactly 90 degrees: with 106 segments it is number 26, at about 88.3 degrees. The
			// expected point is therefore worked out from that vertex's own angle.
			const uint32 segments = n / 3;
			ExpectPos(fake.vertices[0], 100, 100);
			EXPECT_TRUE(Same(fake.vertices[0].color, Red));
			ExpectPos(fake.vertices[1], 100 + r, 100, 1e-3f);
			EXPECT_TRUE(Same(fake.vertices[1].color, Blue));
			// A quarter of the way round is straight up on screen.
			ExpectPos(fake.vertices[1 + segments / 4], 100 + r * std::cos(Math::TwoPiF * (segments / 4) / segments),
			          100 - r * std::sin(Math::TwoPiF * (segments / 4) / segments), 1e-2f);
			// The first step from the rightmost point goes up, to a smaller y, which is
			// counter-clockwise on screen.
			EXPECT_LT(fake.vertices[2].pos.y, 100.0f);
			// Triangles are stored as rim point, centre, next rim point. With base 3 the centre is
			// 3 and the first rim point 4, so the list begins 4, 3, 5 and its last triangle ends
			// on 4 again.
			EXPECT_EQ(fake.indices[0], 4);
			EXPECT_EQ(fake.indices[1], 3);
			EXPECT_EQ(fake.indices[2], 5);
			const size_t last = fake.indices.size() - 3;
			EXPECT_EQ(fake.indices[last], 3 + segments);
			EXPECT_EQ(fake.indices[last + 1], 3);
			EXPECT_EQ(fake.indices[last + 2], 4);
		}
	}

	TEST(Tessellate2D, CircleFrameClosesOntoTheFirstPair)
	{
		FakeVertexSource fake;
		// Radius 10 is the inner edge and thickness 5 goes outwards, to 15. The 19 segments need
		// 19 outer and inner pairs, 38 vertices, and 6 indices each, 114 in all.
		ASSERT_EQ(T2::CircleFrame(fake.source(), {0, 0}, 10, 5, Red, Blue, 1), 114);
		EXPECT_EQ(fake.vertices.size(), 38u);
		ExpectPos(fake.vertices[0], 15, 0);
		ExpectPos(fake.vertices[1], 10, 0);
		const std::vector<uint16> tail(fake.indices.end() - 6, fake.indices.end());
		// The last segment joins the pair 36, 37 to the pair 0, 1, so the ring closes without a
		// repeated pair.
		EXPECT_EQ(tail, (std::vector<uint16>{36, 37, 0, 0, 37, 1}));
		struct Case
		{
			float x;
			int32 n;
		};
		// The small values stop at 6 and 1000 gives 255. The neighbours 7.9 and 8 must come out as
		// 15 and 16, which pins down the rounding.
		for (const Case c :
		     {Case{0.5f, 6}, Case{1, 6}, Case{3, 8}, Case{7.9f, 15}, Case{8, 16}, Case{100, 57}, Case{1000, 255}})
		{
			EXPECT_EQ(T2::FrameSegmentCount(c.x), c.n) << c.x;
		}
	}

	TEST(Tessellate2D, PieAngles)
	{
		FakeVertexSource none0;
		// A sweep of 0 ends before any room is asked for, so nothing is reserved in the batch for
		// an empty pie.
		EXPECT_EQ(T2::CirclePie(none0.source(), {0, 0}, 50, 0, 0, Red, Blue, 1), 0);
		EXPECT_TRUE(none0.requests.empty());

		FakeVertexSource quarter;
		// Angle 0 points up and angles grow clockwise, so a quarter ends on the right. An open fan
		// has one rim point more than it has segments: 13 segments give 39 indices and 1 + 14 = 15
		// vertices.
		ASSERT_EQ(T2::CirclePie(quarter.source(), {0, 0}, 50, 0, Math::HalfPiF, Red, Blue, 1), 39);
		EXPECT_EQ(quarter.vertices.size(), 15u);
		// Vertex 1 at the end angle (pointing right), the last at the start angle (up).
		ExpectPos(quarter.vertices[1], 50, 0, 1e-3f);
		ExpectPos(quarter.vertices[14], 0, -50, 1e-3f);
		EXPECT_EQ(quarter.indices[0], 1);
		EXPECT_EQ(quarter.indices[1], 0);
		EXPECT_EQ(quarter.indices[2], 2);

		FakeVertexSource seven;
		FakeVertexSource full;
		// The sweep is limited to one full turn: 7 radians is more than 6.283, so it draws the
		// same as a full circle. Taken modulo a turn it would shrink to a sliver of about 0.72
		// radians.
		EXPECT_EQ(T2::CirclePie(seven.source(), {0, 0}, 50, 1, 7, Red, Blue, 1),
		          T2::CirclePie(full.source(), {0, 0}, 50, 1, Math::TwoPiF, Red, Blue, 1));
		for (size_t k = 0; k < full.vertices.size(); ++k)
		{
			ExpectPos(seven.vertices[k], full.vertices[k].pos.x, full.vertices[k].pos.y);
		}
	}

	TEST(Tessellate2D, RoundCappedArcOfNoAngleIsTwoHalfDiscs)
	{
		FakeVertexSource fake;
		// The band of radius 20 and thickness 4 reaches from 20 to 24, so its middle is 22.
		// Without a sweep there is no band to draw, and the two requests are the two caps.
		const uint16 n = T2::CircleArc(fake.source(), LineStyle::RoundCap, {0, 0}, 20, 0, 0, 4, Red, Blue, 1);
		ASSERT_EQ(fake.requests.size(), 2u);
		EXPECT_EQ(n, fake.requests[0].indexCount + fake.requests[1].indexCount);
		// Both caps are centred at the middle of the band at angle 0: (0, -22), radius 2.
		for (const size_t start : fake.vertexStarts)
		{
			ExpectPos(fake.vertices[start], 0, -22);
			// The centre of a cap takes the outer colour, not a mix of both.
			EXPECT_TRUE(Same(fake.vertices[start].color, Blue));
		}
		// Together they reach both sides of the centre.
		float minX = 1e9f, maxX = -1e9f;
		for (const auto& v : fake.vertices)
		{
			minX = std::min(minX, v.pos.x);
			maxX = std::max(maxX, v.pos.x);
		}
		// A half disc reaches only one side of its centre. Finding both -2 and 2 shows that the
		// caps face away from each other and make a full dot.
		EXPECT_NEAR(minX, -2, 1e-4f);
		EXPECT_NEAR(maxX, 2, 1e-4f);

		FakeVertexSource square;
		// Square caps add nothing at the ends, so the same arc without a sweep is empty and asks
		// for no room.
		EXPECT_EQ(T2::CircleArc(square.source(), LineStyle::SquareCap, {0, 0}, 20, 0, 0, 4, Red, Blue, 1), 0);
		EXPECT_TRUE(square.requests.empty());
	}

	TEST(Tessellate2D, ArcBandFromEndAngleToStartAngle)
	{
		FakeVertexSource fake;
		const uint16 n =
		    T2::CircleArc(fake.source(), LineStyle::SquareCap, {0, 0}, 10, 0, Math::HalfPiF, 5, Red, Blue, 1);
		const uint32 points = fake.requests[0].vertexCount / 2;
		// Each point of the arc is a pair of an outer and an inner vertex. The band is open, so p
		// pairs leave p - 1 gaps of 6 indices each, which is 6p - 6.
		EXPECT_EQ(n, 6 * points - 6);
		ExpectPos(fake.vertices[0], 15, 0, 1e-3f); // outer, end angle
		ExpectPos(fake.vertices[1], 10, 0, 1e-3f); // inner
		ExpectPos(fake.vertices[2 * points - 2], 0, -15, 1e-3f);
		EXPECT_TRUE(Same(fake.vertices[0].color, Blue));
		EXPECT_TRUE(Same(fake.vertices[1].color, Red));
	}

	TEST(Tessellate2D, EllipseSegmentCountsAndShape)
	{
		struct Case
		{
			float a, b;
			int32 n;
		};
		// The middle cases pin down where the count steps: half axis 101 still gives 40 points and
		// 104.5 gives 41. An ellipse of no size keeps 18 and a very long one gets 255.
		for (const Case c :
		     {Case{100, 50, 40}, Case{101, 50, 40}, Case{104.5f, 50, 41}, Case{0, 0, 18}, Case{2000, 1, 255}})
		{
			FakeVertexSource fake;
			EXPECT_EQ(T2::Ellipse(fake.source(), {0, 0}, c.a, c.b, Red, Blue, 1), 3 * c.n) << c.a;
		}
		FakeVertexSource fake;
		T2::Ellipse(fake.source(), {10, 10}, 100, 50, Red, Blue, 1);
		ExpectPos(fake.vertices[1], 110, 10, 1e-3f);
		ExpectPos(fake.vertices[11], 10, -40, 1e-3f); // a quarter of 40 points: straight up by b

		FakeVertexSource frame;
		ASSERT_GT(T2::EllipseFrame(frame.source(), {0, 0}, 20, 10, 2, Red, Blue, 1), 0);
		// As with the circle frame, the given half axes are the inner edge and the thickness is
		// added outside: 20 + 2 = 22.
		ExpectPos(frame.vertices[0], 22, 0, 1e-3f);
		ExpectPos(frame.vertices[1], 20, 0, 1e-3f);
	}

	TEST(Tessellate2D, TexturedCircleMapsTheUvSquare)
	{
		FakeVertexSource fake;
		// The centre maps to the middle of the texture rectangle and the rim to the circle inside
		// it, so the rightmost point gets u = 0.5 + 0.5 = 1 and keeps v = 0.5.
		T2::TexturedCircle(fake.source(), Circle{5, 5, 4}, FloatRect{0.0f, 0.0f, 1.0f, 1.0f}, Red, 1);
		EXPECT_EQ(fake.vertices[0].tex, (Float2{0.5f, 0.5f}));
		EXPECT_NEAR(fake.vertices[1].tex.x, 1.0f, 1e-6f);
		EXPECT_NEAR(fake.vertices[1].tex.y, 0.5f, 1e-6f);
		ExpectPos(fake.vertices[1], 9, 5);
	}

	TEST(Tessellate2D, RoundRectVertexCounts)
	{
		Array<Float2> scratch;
		struct Case
		{
			float w, h, r, scale;
			uint16 vertices;
		};
		// Each corner has the same number of points: 4 * 8 = 32 at radius 10. Where a straight
		// side has no length, two corners meet and share a point: radius 25 at height 50 loses
		// two, 4 * 11 - 2 = 42, and a square of 50 loses four. A negative radius counts as 0,
		// which still keeps 3 points per corner.
		for (const Case c : {Case{100, 50, 10, 1, 32}, Case{100, 50, 25, 1, 42}, Case{50, 50, 25, 1, 4 * 11 - 4},
		                     Case{100, 50, 0, 1, 12}, Case{100, 50, -3, 1, 12}, Case{100, 50, 10, 2, 40}})
		{
			FakeVertexSource fake;
			const uint16 n =
			    T2::RoundRect(fake.source(), scratch, FloatRect{0.0f, 0.0f, c.w, c.h}, c.w, c.h, c.r, Red, c.scale);
			EXPECT_EQ(fake.requests[0].vertexCount, c.vertices) << c.r;
			// The outline is filled as a fan from its first point, with two triangles fewer than
			// points: 32 points give 30 triangles and 90 indices.
			EXPECT_EQ(n, 3 * c.vertices - 6) << c.r;
		}
	}

	TEST(Tessellate2D, RoundRectOutlineAndGradient)
	{
		Array<Float2> scratch;
		FakeVertexSource fake;
		fake.baseIndex = 2;
		T2::RoundRect(fake.source(), scratch, FloatRect{0.0f, 0.0f, 100.0f, 50.0f}, 100, 50, 10, Black, White, 1);
		// k = 8: top-right 0..7, bottom-right 8..15, bottom-left 16..23, top-left 24..31.
		ExpectPos(fake.vertices[0], 90, 0);
		ExpectPos(fake.vertices[7], 100, 10);
		ExpectPos(fake.vertices[8], 100, 40);
		ExpectPos(fake.vertices[15], 90, 50);
		ExpectPos(fake.vertices[16], 10, 50);
		ExpectPos(fake.vertices[31], 10, 0);
		// The gradient goes from top to bottom by y: vertex 0 at y = 0 is fully the first colour,
		// vertex 16 at y = 50 fully the second.
		EXPECT_EQ(fake.vertices[0].color.x, 0.0f);
		EXPECT_EQ(fake.vertices[16].color.x, 1.0f);
		EXPECT_EQ(fake.indices[0], 2);
		EXPECT_EQ(fake.indices[1], 3);
		EXPECT_EQ(fake.indices[2], 4);
		EXPECT_EQ(fake.indices.back(), 2 + 31);

		// Both halves shared: a circle without repeated points.
		FakeVertexSource circle;
		T2::RoundRect(circle.source(), scratch, FloatRect{0.0f, 0.0f, 50.0f, 50.0f}, 50, 50, 25, Red, 1);
		for (size_t k = 0; k < circle.vertices.size(); ++k)
		{
			const auto& a = circle.vertices[k].pos;
			const auto& b = circle.vertices[(k + 1) % circle.vertices.size()].pos;
			// The modulo also compares the last point with the first. The 40 points lie about 3.9
			// apart on average, so a limit of 0.5 catches a repeated point, whose distance would
			// be 0, without depending on the exact spacing.
			EXPECT_GT((a - b).length(), 0.5f) << k;
			EXPECT_NEAR((a - Float2{25, 25}).length(), 25.0f, 1e-3f);
		}

		FakeVertexSource textured;
		T2::TexturedRoundRect(textured.source(), scratch, FloatRect{0.0f, 0.0f, 100.0f, 50.0f}, 100, 50, 10,
		                      FloatRect{0.0f, 0.0f, 1.0f, 1.0f}, Red, 1);
		EXPECT_NEAR(textured.vertices[7].tex.x, 1.0f, 1e-6f);
		// Vertex 7 lies at (100, 10), where the right-hand corner ends, so v is 10 / 50 = 0.2.
		EXPECT_NEAR(textured.vertices[7].tex.y, 0.2f, 1e-6f);
	}

	TEST(Tessellate2D, RoundRectFrameRings)
	{
		Array<Float2> scratch;
		FakeVertexSource fake;
		ASSERT_EQ(T2::RoundRectFrame(fake.source(), scratch, RoundRect{0, 0, 100, 50, 12}, RoundRect{4, 4, 92, 42, 8},
		                             Black, White, 1),
		          192);
		// 32 outer points come first and 32 inner ones after them, so outer point i belongs to
		// inner point i + 32. The ring has 32 segments of 6 indices, 192 in all.
		ASSERT_EQ(fake.vertices.size(), 64u);
		const std::vector<uint16> tail(fake.indices.end() - 6, fake.indices.end());
		// The last segment runs from 31 and 63 back to 0 and 32, the first outer and the first
		// inner point.
		EXPECT_EQ(tail, (std::vector<uint16>{31, 0, 63, 63, 0, 32}));
		ExpectPos(fake.vertices[0], 88, 0);
		// The inner shape ends at x = 4 + 92 = 96, less its radius of 8 gives 88. The outer start
		// is 100 - 12 = 88 too, so the two lie one above the other.
		ExpectPos(fake.vertices[32], 88, 4);
		// The gradient runs over the outer shape, inner ring included.
		EXPECT_NEAR(fake.vertices[32].color.x, 4.0f / 50.0f, 1e-6f);

		FakeVertexSource zero;
		// With both radii 0 the points of a corner fall together. That must give no NaN positions.
		ASSERT_GT(
		    T2::RoundRectFrame(zero.source(), scratch, RoundRect{0, 0, 10, 10, 0}, RoundRect{1, 1, 8, 8, 0}, Red, 1),
		    0);
		for (const auto& v : zero.vertices)
		{
			EXPECT_TRUE(std::isfinite(v.pos.x) && std::isfinite(v.pos.y));
		}
		// The inner ring starts at half the vertices, here at its top-right corner: 1 + 8 = 9
		// across and 1 down.
		ExpectPos(zero.vertices[zero.vertices.size() / 2], 9, 1);
	}

	TEST(Tessellate2D, Polygons)
	{
		const Array<Float2> vertices = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
		const Array<TriangleIndex> triangles = {{0, 1, 2}, {0, 2, 3}};
		FakeVertexSource moved;
		moved.baseIndex = 5;
		// The offset is added to the positions only: (10, 10) becomes (20, 30). The indices get
		// the base 5 and keep the order of the triangle list.
		ASSERT_EQ(T2::Polygon(moved.source(), vertices, triangles, Float2{10, 20}, Red), 6);
		ExpectPos(moved.vertices[2], 20, 30);
		EXPECT_EQ(moved.indices, (std::vector<uint16>{5, 6, 7, 5, 7, 8}));

		FakeVertexSource still;
		T2::Polygon(still.source(), vertices, triangles, none, Red);
		ExpectPos(still.vertices[2], 10, 10);

		FakeVertexSource empty;
		// Without triangles the vertices alone draw nothing, so the builder leaves before it asks
		// for room.
		EXPECT_EQ(T2::Polygon(empty.source(), vertices, Array<TriangleIndex>{}, none, Red), 0);
		EXPECT_TRUE(empty.requests.empty());

		FakeVertexSource turned;
		// The pair 1, 0 is sine and cosine, a quarter turn, and comes before the offset: (1, 0)
		// turns to (0, 1) and then moves to (5, 6). Moving first would give another point.
		T2::PolygonTransformed(turned.source(), Array<Float2>{{1, 0}, {0, 0}, {0, 1}}, Array<TriangleIndex>{{0, 1, 2}},
		                       1, 0, {5, 5}, Red);
		ExpectPos(turned.vertices[0], 5, 6);

		const Vertex2D raw[3] = {{{1, 2}, {0.25f, 0.75f}, {0.1f, 0.2f, 0.3f, 0.4f}},
		                         {{3, 4}, {0.5f, 0.5f}, {1, 1, 1, 1}},
		                         {{5, 6}, {1, 0}, {0, 0, 0, 0}}};
		const TriangleIndex tri[1] = {{2, 1, 0}};
		FakeVertexSource copied;
		copied.baseIndex = 9;
		ASSERT_EQ(T2::TexturedVertices(copied.source(), raw, 3, tri, 1), 3);
		// Comparing bytes covers position, texture coordinate and colour at once, so the vertices
		// must arrive unchanged. The count asserted before it makes sure that three vertices are
		// there to read.
		EXPECT_EQ(std::memcmp(copied.vertices.data(), raw, sizeof(raw)), 0);
		EXPECT_EQ(copied.indices, (std::vector<uint16>{11, 10, 9}));
		FakeVertexSource nothing;
		// A null vertex pointer is turned down even though the count says 3, and so is a triangle
		// count of 0. Neither may reach the source.
		EXPECT_EQ(T2::Polygon(nothing.source(), nullptr, 3, tri, 1), 0);
		EXPECT_EQ(T2::Polygon(nothing.source(), raw, 3, tri, 0), 0);
		EXPECT_TRUE(nothing.requests.empty());
	}

	TEST(Tessellate2D, CountsBeyondSixteenBitsAreRefusedWithoutARequest)
	{
		FakeVertexSource fake;
		// One more than a 16-bit count can hold; cast to uint16 it would become 0. The count has
		// to be checked before it is narrowed.
		const Array<Float2> many(65536, Float2{0, 0});
		const Array<TriangleIndex> few = {{0, 1, 2}};
		EXPECT_EQ(T2::Polygon(fake.source(), many, few, none, Red), 0);
		const Array<Float2> three = {{0, 0}, {1, 0}, {0, 1}};
		// 21846 triangles need 65538 indices, which would wrap to 2 in 16 bits.
		const Array<TriangleIndex> tooMany(21846, TriangleIndex{0, 1, 2});
		EXPECT_EQ(T2::Polygon(fake.source(), three, tooMany, none, Red), 0);
		EXPECT_EQ(T2::PolygonTransformed(fake.source(), three, tooMany, 0, 1, {0, 0}, Red), 0);
		// A particle takes 6 indices, so 10923 of them need 65538. The index count passes the
		// limit first, as 4 vertices each make only 43692.
		const Array<Particle2D> particles(10923);
		EXPECT_EQ(T2::TexturedParticles(
		              fake.source(), particles, [](float s, float, float) { return s; },
		              [](Float4 c, float, float) { return c; }),
		          0);
		EXPECT_TRUE(fake.requests.empty());

		// The largest triangle count that fits: 21845 * 3 = 65535, still drawn in full and
		// returned without wrapping.
		const Array<TriangleIndex> limit(21845, TriangleIndex{0, 1, 2});
		EXPECT_EQ(T2::Polygon(fake.source(), three, limit, none, Red), 65535);
	}

	TEST(Tessellate2D, Particles)
	{
		Array<Particle2D> particles(1);
		particles[0].pos = {50, 50};
		particles[0].startSize = 10;
		particles[0].rotation = 0;
		FakeVertexSource fake;
		// The position is the middle of the particle: size 10 reaches 5 to each side, from 45 to
		// 55. The colour callback ignores the start colour, so vertex 1 shows that its result is
		// what gets written.
		ASSERT_EQ(T2::TexturedParticles(
		              fake.source(), particles, [](float s, float, float) { return s; },
		              [](Float4, float, float) {
			              return Float4{0.5f, 0.5f, 0.5f, 1};
		              }),
		          6);
		ExpectPos(fake.vertices[0], 45, 45);
		ExpectPos(fake.vertices[3], 55, 55);
		EXPECT_EQ(fake.vertices[0].tex, (Float2{0, 0}));
		EXPECT_EQ(fake.vertices[3].tex, (Float2{1, 1}));
		EXPECT_EQ(fake.vertices[1].color.x, 0.5f);

		FakeVertexSource empty;
		EXPECT_EQ(T2::TexturedParticles(
		              empty.source(), Array<Particle2D>{}, [](float s, float, float) { return s; },
		              [](Float4 c, float, float) { return c; }),
		          0);

		FakeVertexSource noTarget;
		// The braces make an empty std::function, which throws when it is called.
		EXPECT_THROW(T2::TexturedParticles(noTarget.source(), particles, {}, [](Float4 c, float, float) { return c; }),
		             std::bad_function_call);
		// Room was already given, since vertex 0 exists, but the size callback runs before the
		// first vertex is written, so the throw leaves that vertex untouched.
		EXPECT_EQ(noTarget.vertices[0].pos.x, FakeVertexSource::Unwritten);
	}

	TEST(Tessellate2D, RandomShapesStayInRangeAtAnyScaleAndBase)
	{
		// The fixed seed repeats the same rounds on every run, so a reported round number can be
		// run again. Another standard library may draw other numbers, as the distributions are
		// left to the implementation.
		std::mt19937 rng{12345};
		std::uniform_real_distribution<float> pos{-500, 500};
		std::uniform_real_distribution<float> size{0, 300};
		std::uniform_real_distribution<float> scales{0.01f, 8};
		std::uniform_real_distribution<float> angles{-8, 8};
		std::uniform_int_distribution<int> bases{0, 60000};
		std::uniform_int_distribution<int> kinds{0, 9};
		Array<Float2> scratch;
		const LineStyle styles[] = {LineStyle::SquareCap, LineStyle::RoundCap, LineStyle::Uncapped,
		                            LineStyle::SquareDot, LineStyle::RoundDot};
		FakeVertexSource fake;
		for (int round = 0; round < 2000; ++round)
		{
			fake.clear();
			// The base stays between 0 and 999, which leaves most of the 16-bit range to the
			// indices of the shape itself.
			fake.baseIndex = static_cast<uint16>(bases(rng) % 1000);
			const float scale = scales(rng);
			const Float2 c{pos(rng), pos(rng)};
			const float r = size(rng);
			const float t = size(rng) / 10;
			const int kind = kinds(rng);
			uint16 n = 0;
			switch (kind)
			{
				case 0:
					n = T2::Circle(fake.source(), c, r, Red, Blue, scale);
					break;
				case 1:
					n = T2::CircleFrame(fake.source(), c, r, t, Red, Blue, scale);
					break;
				case 2:
					n = T2::CirclePie(fake.source(), c, r, angles(rng), angles(rng), Red, Blue, scale);
					break;
				case 3:
					// The round number walks through all five styles, dotted ones included. The
					// angles may be negative or longer than a full turn.
					n = T2::CircleArc(fake.source(), styles[round % 5], c, r, angles(rng), angles(rng), t, Red, Blue,
					                  scale);
					break;
				case 4:
					n = T2::Ellipse(fake.source(), c, r, size(rng), Red, Blue, scale);
					break;
				case 5:
					n = T2::EllipseFrame(fake.source(), c, r, size(rng), t, Red, Blue, scale);
					break;
				case 6:
				{
					const float w = size(rng), h = size(rng);
					// Width and height can come close to 0 while the radius reaches 75, so the
					// radius is often larger than half the shorter side. The builder has to cope
					// with that itself.
					n = T2::RoundRect(fake.source(), scratch, FloatRect{c.x, c.y, c.x + w, c.y + h}, w, h, r / 4, Red,
					                  Blue, scale);
					break;
				}
				case 7:
				{
					// The 20 added keeps the inner shape, 4 smaller each way, at 16 or more. The
					// radius is at most half the shorter side: at 20 by 20 it is up to 10, and the
					// inner one up to 8, half of 16. Radii below 2 would turn negative inside,
					// hence the lower limit of 0.
					const float w = size(rng) + 20, h = size(rng) + 20, rr = std::min({w, h, r}) / 2;
					n = T2::RoundRectFrame(fake.source(), scratch, RoundRect{c.x, c.y, w, h, rr},
					                       RoundRect{c.x + 2, c.y + 2, w - 4, h - 4, std::max(0.0f, rr - 2)}, Red,
					                       scale);
					break;
				}
				case 8:
				{
					const Float4 two[2] = {Red, Blue};
					n = T2::Line(fake.source(), styles[round % 5], c, {pos(rng), pos(rng)}, t, two, scale);
					break;
				}
				// Only kind 9 gets here, since kinds gives 0 to 9.
				default:
				{
					// From 2 to 41 points, so a path has at least one segment.
					std::vector<Vec2> points(2 + round % 40);
					for (auto& p : points)
					{
						p = {pos(rng), pos(rng)};
					}
					// Only the first three styles are used here; the dotted ones are tried with
					// arcs and single lines.
					const LineStyle style = styles[round % 3];
					// The 0.5 added keeps the thickness above 0.
					n = T2::LineString(fake.source(), scratch, style, points.data(), points.size(), none, t + 0.5f,
					                   false, Red, (round % 2) == 0, scale);
					break;
				}
			}
			size_t requested = 0;
			for (const auto& q : fake.requests)
			{
				requested += q.indexCount;
			}
			// Compared per round, since clear empties the request log before each shape; otherwise
			// the sums of earlier rounds would be counted too.
			ASSERT_EQ(n, requested) << "kind " << kind << " round " << round;
			ASSERT_EQ(n % 3, 0) << kind;
			const std::vector<int32> local = fake.localIndices();
			for (size_t q = 0; q < fake.requests.size(); ++q)
			{
				const size_t first = fake.vertexStarts[q];
				const size_t end = first + fake.requests[q].vertexCount;
				for (size_t k = 0; k < fake.requests[q].indexCount; ++k)
				{
					const int32 i = local[fake.indexStarts[q] + k];
					// Each index has to stay inside the vertices of its own request, not just
					// inside the whole list. A source may answer two requests with different
					// bases, and an index reaching across would then pick a foreign vertex.
					ASSERT_GE(i, static_cast<int32>(first)) << "kind " << kind;
					ASSERT_LT(i, static_cast<int32>(end)) << "kind " << kind;
				}
			}
			for (const auto& v : fake.vertices)
			{
				ASSERT_TRUE(std::isfinite(v.pos.x) && std::isfinite(v.pos.y)) << "kind " << kind << " round " << round;
				ASSERT_NE(v.color.w, FakeVertexSource::Unwritten) << "kind " << kind;
			}
		}
	}
}
