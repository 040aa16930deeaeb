/*
 * Checks the integer Rect and the floating-point RectF side by side, from construction to
 * outlines, shears and rotation. The two are expected to agree except where integers must round,
 * and operations that can produce fractions return RectF or Vec2 even from a Rect. Y grows
 * downwards, and corners and sides are numbered clockwise from the top left. Tables cover the
 * constructor forms, the partial outlines and the corner segment counts, with a trace or message
 * naming the row that fails.
 */
#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include <zlv/Line.hpp>
#include <zlv/LineString.hpp>
#include <zlv/MathConstants.hpp>
#include <zlv/Quad.hpp>
#include <zlv/Rect.hpp>
#include <zlv/RoundRect.hpp>
#include <zlv/Triangle.hpp>
#include "ShapeTestSupport.hpp"

namespace zlv
{
	namespace
	{
		using test::ExpectNear;
		using test::ExpectPoints;
		using test::ThrownMessage;

		// Pairs a rectangle built by the form under test with the same one spelled out as x, y, w,
		// h.
		struct RectCase
		{
			const char* name;
			Rect actual;
			Rect expected;
		};

		TEST(Rect, ConstructorFormsFillTheFieldsInOrder)
		{
			// Missing positions are 0, and a single size fills both w and h. FromPoints takes
			// corners in either order: (5, 1) and (2, 7) give the corner (2, 1) and the size 3 by
			// 6.
			const RectCase cases[] = {
			    {"default", Rect{}, {0, 0, 0, 0}},
			    {"size", Rect{5}, {0, 0, 5, 5}},
			    {"w h", Rect{3, 4}, {0, 0, 3, 4}},
			    {"size vector", Rect{Point{3, 4}}, {0, 0, 3, 4}},
			    {"x y size", Rect{1, 2, 5}, {1, 2, 5, 5}},
			    {"x y w h", Rect{1, 2, 3, 4}, {1, 2, 3, 4}},
			    {"x y size vector", Rect{1, 2, Point{3, 4}}, {1, 2, 3, 4}},
			    {"pos size", Rect{Point{1, 2}, 5}, {1, 2, 5, 5}},
			    {"pos w h", Rect{Point{1, 2}, 3, 4}, {1, 2, 3, 4}},
			    {"pos size vector", Rect{Point{1, 2}, Point{3, 4}}, {1, 2, 3, 4}},
			    {"from points", Rect::FromPoints({5, 1}, {2, 7}), {2, 1, 3, 6}},
			    {"empty", Rect::Empty(), {0, 0, 0, 0}},
			    {"set", Rect{}.set(Point{1, 2}, 3, 4), {1, 2, 3, 4}},
			};
			for (const auto& c : cases)
			{
				SCOPED_TRACE(c.name);
				// Fields are compared one by one, so the check does not rest on operator== and a
				// failure shows which field is wrong.
				EXPECT_EQ(c.actual.x, c.expected.x);
				EXPECT_EQ(c.actual.y, c.expected.y);
				EXPECT_EQ(c.actual.w, c.expected.w);
				EXPECT_EQ(c.actual.h, c.expected.h);
			}
		}

		TEST(Rect, PosAndSizeAreViewsOverTheFields)
		{
			Rect r{1, 2, 3, 4};
			EXPECT_EQ(r.pos, Point(1, 2));
			EXPECT_EQ(r.size, Point(3, 4));
			// Writing through pos or one part of size must show up in x, y, w and h, and leave the
			// other fields alone.
			r.pos = Point{10, 20};
			r.size.y = 40;
			EXPECT_EQ(r, Rect(10, 20, 3, 40));

			RectF f{0.5, 1.5, 2, 3};
			EXPECT_EQ(f.pos, Vec2(0.5, 1.5));
			f.size = Vec2{7, 8};
			EXPECT_EQ(f, RectF(0.5, 1.5, 7, 8));
			EXPECT_EQ(RectF(Rect{1, 2, 3, 4}), RectF(1, 2, 3, 4));
		}

		TEST(Rect, SettersAndMoves)
		{
			// Integer division keeps the odd pixel on the right.
			EXPECT_EQ(Rect(0, 0, 5, 7).setCenter(10, 10), Rect(8, 7, 5, 7));
			// The floating-point form keeps the half: 10 - 2.5 and 10 - 3.5.
			EXPECT_EQ(RectF(0, 0, 5, 7).setCenter(10, 10), RectF(7.5, 6.5, 5, 7));
			EXPECT_EQ(Rect(1, 2, 3, 4).setPos(Point{5, 6}), Rect(5, 6, 3, 4));
			EXPECT_EQ(Rect(1, 2, 3, 4).setSize(7, 8), Rect(1, 2, 7, 8));
			EXPECT_EQ(Rect(1, 2, 3, 4).movedBy(10, -1), Rect(11, 1, 3, 4));
			Rect r{1, 2, 3, 4};
			// moveBy changes r itself, while movedBy returns a moved copy.
			r.moveBy(Point{1, 1});
			EXPECT_EQ(r, Rect(2, 3, 3, 4));
			EXPECT_EQ(RectF(1, 2, 3, 4).movedBy(Vec2{0.5, 0.5}), RectF(1.5, 2.5, 3, 4));
		}

		TEST(Rect, StretchedScaledAndScaledAt)
		{
			// Each side moves out by 2, so the position drops by 2 and the size grows by 4.
			EXPECT_EQ(Rect(10, 10, 20, 20).stretched(2), Rect(8, 8, 24, 24));
			EXPECT_EQ(Rect(10, 10, 20, 20).stretched(1, 3), Rect(9, 7, 22, 26));
			// Four amounts go clockwise from the top: top 1, right 2, bottom 3, left 4. That makes
			// x = 10 - 4, y = 10 - 1, w = 20 + 4 + 2 and h = 20 + 1 + 3.
			EXPECT_EQ(Rect(10, 10, 20, 20).stretched(1, 2, 3, 4), Rect(6, 9, 26, 24));
			EXPECT_EQ(RectF(10, 10, 20, 20).stretched(-0.5), RectF(10.5, 10.5, 19, 19));
			// Centre kept.
			EXPECT_EQ(Rect(0, 0, 10, 20).scaled(2), RectF(-5, -10, 20, 40));
			// The centre (5, 10) stays, so a width of 5 starts at 2.5 and a height of 40 at -10.
			EXPECT_EQ(RectF(0, 0, 10, 20).scaled(0.5, 2), RectF(2.5, -10, 5, 40));
			EXPECT_EQ(Rect(10, 10, 10, 10).scaledAt(Vec2{0, 0}, 2), RectF(20, 20, 20, 20));
			// The pivot is the rectangle's own top left corner, so only the size changes.
			EXPECT_EQ(RectF(10, 10, 10, 10).scaledAt(Vec2{10, 10}, Vec2{3, 0.5}), RectF(10, 10, 30, 5));
		}

		TEST(Rect, EmptinessAndBoolCountNaNAsNonZero)
		{
			// One zero side is enough to be empty, and the bool conversion is the opposite of
			// isEmpty. Negative sizes are not zero and so count as not empty.
			EXPECT_TRUE(Rect(1, 1, 0, 5).isEmpty());
			EXPECT_FALSE(static_cast<bool>(Rect(1, 1, 5, 0)));
			EXPECT_FALSE(Rect(1, 1, -2, 5).isEmpty());
			EXPECT_TRUE(static_cast<bool>(Rect(0, 0, -2, -3)));
			const double nan = std::numeric_limits<double>::quiet_NaN();
			// NaN does not compare equal to 0, so it passes for a non-zero side.
			EXPECT_FALSE(RectF(0, 0, nan, 1).isEmpty());
			EXPECT_TRUE(static_cast<bool>(RectF(0, 0, nan, 1)));
		}

		TEST(Rect, CornersCentresAndSides)
		{
			const Rect r{10, 20, 30, 40};
			EXPECT_EQ(r.rightX(), 40);
			EXPECT_EQ(r.bottomY(), 60);
			// Centres are computed in floating point even for integer rectangles, so the half is
			// not lost.
			EXPECT_DOUBLE_EQ(Rect(0, 0, 5, 3).centerX(), 2.5);
			EXPECT_DOUBLE_EQ(Rect(0, 0, 5, 3).centerY(), 1.5);
			EXPECT_EQ(r.tl(), Point(10, 20));
			EXPECT_EQ(r.tr(), Point(40, 20));
			EXPECT_EQ(r.br(), Point(40, 60));
			EXPECT_EQ(r.bl(), Point(10, 60));
			EXPECT_EQ(r.topCenter(), Vec2(25, 20));
			EXPECT_EQ(r.rightCenter(), Vec2(40, 40));
			EXPECT_EQ(r.bottomCenter(), Vec2(25, 60));
			EXPECT_EQ(r.leftCenter(), Vec2(10, 40));
			EXPECT_EQ(r.center(), Vec2(25, 40));
			// Side i runs from corner i to the next one. The modulo brings side 3 back to corner
			// 0.
			for (size_t i = 0; i < 4; ++i)
			{
				EXPECT_EQ(r.side(i).begin, Vec2(r.point(i)));
				EXPECT_EQ(r.side(i).end, Vec2(r.point((i + 1) % 4)));
			}
			EXPECT_EQ(r.top(), Line(10, 20, 40, 20));
			EXPECT_EQ(r.right(), Line(40, 20, 40, 60));
			EXPECT_EQ(r.bottom(), Line(40, 60, 10, 60));
			EXPECT_EQ(r.left(), Line(10, 60, 10, 20));
			// The cut runs from the top right to the bottom left corner, which both triangles
			// share.
			EXPECT_EQ(r.triangle(0), Triangle(Vec2(10, 20), Vec2(40, 20), Vec2(10, 60)));
			EXPECT_EQ(r.triangle(1), Triangle(Vec2(10, 60), Vec2(40, 20), Vec2(40, 60)));
			EXPECT_EQ(r.asQuad(), Quad(Vec2(10, 20), Vec2(40, 20), Vec2(40, 60), Vec2(10, 60)));
			EXPECT_EQ(RectF(0.5, 0, 1, 2).point(2), Vec2(1.5, 2));
		}

		TEST(Rect, IndexMembersThrowNamedErrors)
		{
			const Rect r{0, 0, 1, 1};
			const RectF f{0, 0, 1, 1};
			// The two types carry their own name in the message, so an error tells which one was
			// used.
			EXPECT_EQ(ThrownMessage([&] { (void)r.point(4); }), "Rect::point() index out of range");
			EXPECT_EQ(ThrownMessage([&] { (void)r.side(4); }), "Rect::side() index out of range");
			EXPECT_EQ(ThrownMessage([&] { (void)r.triangle(2); }), "Rect::triangle() index out of range");
			EXPECT_EQ(ThrownMessage([&] { (void)f.point(7); }), "RectF::point() index out of range");
			EXPECT_EQ(ThrownMessage([&] { (void)f.side(4); }), "RectF::side() index out of range");
			EXPECT_EQ(ThrownMessage([&] { (void)f.triangle(2); }), "RectF::triangle() index out of range");
		}

		TEST(Rect, AreaPerimeterShearAndRounding)
		{
			EXPECT_EQ(Rect(0, 0, 3, 4).area(), 12);
			EXPECT_EQ(Rect(0, 0, 3, 4).perimeter(), 14);
			EXPECT_DOUBLE_EQ(RectF(0, 0, 1.5, 2).area(), 3.0);
			EXPECT_DOUBLE_EQ(RectF(0, 0, 1.5, 2).perimeter(), 7.0);
			// The top edge moves right by 2 and the bottom edge left by 2.
			EXPECT_EQ(Rect(0, 0, 10, 5).shearedX(2), Quad(2, 0, 12, 0, 8, 5, -2, 5));
			EXPECT_EQ(Rect(0, 0, 10, 5).shearedY(1), Quad(0, -1, 10, 1, 10, 6, 0, 4));
			EXPECT_EQ(Rect(1, 2, 3, 4).rounded(5), RoundRect(1, 2, 3, 4, 5));
			// Conversion drops the fraction towards zero: -1.7 becomes -1, not -2, and -0.2
			// becomes 0.
			EXPECT_EQ(RectF(-1.7, 2.9, 3.5, -0.2).asRect(), Rect(-1, 2, 3, 0));
			EXPECT_EQ(Rect(0, 0, 10, 10).lerp(Rect(10, 20, 30, 40), 0.5), RectF(5, 10, 20, 25));
		}

		// A shear moves each edge along itself, so both shears give parallelograms: opposite sides are the same
		// vector, the sheared edges keep their length and the area is the rectangle's. shearedY moves the right edge
		// down by s and the left edge up by s, as a whole (a trapezoid, with one edge shrunk and the other grown by 2s,
		// is no shear).
		TEST(Rect, ShearsAreParallelograms)
		{
			// Compares top with bottom and left with right as vectors, which covers direction as
			// well as length. The corners must be in the order p0 to p3 for these differences to
			// be opposite sides.
			const auto expectParallelogram = [](const Quad& q, const double w, const double h, const char* what) {
				EXPECT_EQ(q.p1 - q.p0, q.p2 - q.p3) << what;
				EXPECT_EQ(q.p3 - q.p0, q.p2 - q.p1) << what;
				EXPECT_DOUBLE_EQ(q.area(), w * h) << what;
			};
			// Covers both directions, no shear at all, and a shear far larger than the rectangle.
			for (const double s : {2.0, -1.5, 0.0, 40.0})
			{
				const RectF r{3, -4, 10, 6};
				const Quad y = r.shearedY(s);
				// The rectangle spans y from -4 to 2. The left corners lose s and the right
				// corners gain it.
				EXPECT_EQ(y, Quad(3, -4 - s, 13, -4 + s, 13, 2 + s, 3, 2 - s)) << s;
				expectParallelogram(y, 10, 6, "RectF::shearedY");
				EXPECT_EQ(y.p2 - y.p1, Vec2(0, 6)) << "the right edge keeps its length, " << s;
				EXPECT_EQ(y.p3 - y.p0, Vec2(0, 6)) << "the left edge keeps its length, " << s;
				expectParallelogram(r.shearedX(s), 10, 6, "RectF::shearedX");
				EXPECT_EQ(Rect(3, -4, 10, 6).shearedY(s), y) << "Rect and RectF shear alike, " << s;
			}
			EXPECT_EQ(RectF(0, 0, 10, 10).shearedY(2), Quad(0, -2, 10, 2, 10, 12, 0, 8));
		}

		TEST(Rect, OverlapOfTouchingAndDisjointRectangles)
		{
			EXPECT_EQ(Rect(0, 0, 10, 10).getOverlap(Rect(5, 5, 10, 10)), Rect(5, 5, 5, 5));
			// Rectangles that just touch share an edge: the result keeps its place at x = 10 with
			// width 0 and height 5. Disjoint ones give the zero rectangle with no position.
			EXPECT_EQ(Rect(0, 0, 10, 10).getOverlap(Rect(10, 2, 5, 5)), Rect(10, 2, 0, 5));
			EXPECT_EQ(Rect(0, 0, 10, 10).getOverlap(Rect(20, 20, 5, 5)), Rect(0, 0, 0, 0));
			EXPECT_EQ(RectF(0, 0, 1, 1).getOverlap(RectF(0.5, -1, 1, 1.25)), RectF(0.5, 0, 0.5, 0.25));
			EXPECT_EQ(RectF(0, 0, 1, 1).getOverlap(RectF(2, 0, 1, 1)), RectF{});
		}

		TEST(Rect, OutlineRingAndPartialWalk)
		{
			const Rect r{0, 0, 10, 10};
			ExpectPoints(r.outline(), {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
			// The closed ring repeats the first corner at the end.
			ExpectPoints(r.outline(CloseRing::Yes), {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});

			// distance is measured along the outline from the top left corner, clockwise.
			struct Case
			{
				double distance, length;
				std::initializer_list<Vec2> expected;
			};
			// The outline is 40 long and the start wraps round it: -1 lies 1 below the top left
			// corner on the left side, and 45 is the same as 5. The length is held to one full
			// round, so 100 from there ends where it began.
			const Case cases[] = {
			    {0, 40, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
			    {-1, 2, {{0, 1}, {0, 0}, {1, 0}}},
			    {5, 10, {{5, 0}, {10, 0}, {10, 5}}},
			    // A negative length takes the piece backwards but lists it forwards.
			    {15, -10, {{5, 0}, {10, 0}, {10, 5}}},
			    {3, 0, {{3, 0}, {3, 0}}},
			    {45, 100, {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 0}}},
			};
			for (const auto& c : cases)
			{
				SCOPED_TRACE(testing::Message() << c.distance << " " << c.length);
				ExpectPoints(r.outline(c.distance, c.length), c.expected);
			}
		}

		TEST(Rect, RotationTurnsClockwiseOnScreen)
		{
			// Turns about the centre (1, 1), so p0 goes from the top left to the top right and the
			// other corners follow.
			const Quad q = Rect(0, 0, 2, 2).rotated(Math::HalfPi);
			ExpectNear(q.p0, {2, 0});
			ExpectNear(q.p1, {2, 2});
			ExpectNear(q.p2, {0, 2});
			ExpectNear(q.p3, {0, 0});
			// A half turn about the origin flips both signs, which takes (1, 1) to (-1, -1).
			const Quad a = RectF(0, 0, 1, 1).rotatedAt(Vec2{0, 0}, Math::Pi);
			ExpectNear(a.p2, {-1, -1});
			ExpectNear(RectF(0, 0, 1, 1).rotatedAt(0, 0, Math::Pi).p1, {-1, 0});
		}

		TEST(Rect, HashCoversTheFieldsInMemoryOrder)
		{
			const Rect r{1, 2, 3, 4};
			// The element type must match the stored fields, as the hash reads raw bytes: four
			// int32 here, four doubles for RectF below.
			const int32 fields[4] = {1, 2, 3, 4};
			EXPECT_EQ(r.hash(), HashFNV1a64(fields, sizeof(fields)));
			// Swapping x and y gives a different hash, so the order of the fields counts.
			EXPECT_NE(r.hash(), Rect(2, 1, 3, 4).hash());
			const double ffields[4] = {0.5, 1, 2, 3};
			EXPECT_EQ(RectF(0.5, 1, 2, 3).hash(), HashFNV1a64(ffields, sizeof(ffields)));
		}

		TEST(Rect, CornerSegmentCountSteps)
		{
			struct Case
			{
				double radius;
				int32 expected;
			};
			// Steps include their upper limit: radius 1 still gives 3 and 1.01 gives 5, while 6
			// gives 5 and 6.5 gives 8. Zero and negative radii get the smallest count, 3. Larger
			// radii grow up to a ceiling of 64, which already holds at 290, and NaN also ends at
			// 64.
			const Case cases[] = {{-5, 3},
			                      {0, 3},
			                      {1, 3},
			                      {1.01, 5},
			                      {6, 5},
			                      {6.5, 8},
			                      {12, 8},
			                      {12.5, 8},
			                      {20, 10},
			                      {100, 26},
			                      {290, 64},
			                      {1e9, 64},
			                      {std::numeric_limits<double>::quiet_NaN(), 64}};
			for (const auto& c : cases)
			{
				EXPECT_EQ(CornerSegmentCount(c.radius), c.expected) << c.radius;
			}
		}
	}
}
