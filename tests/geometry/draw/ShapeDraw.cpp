// The shapes' draw members against a recording 2D renderer: which slot each draw reaches and the float
// geometry and colours it hands over, as tables of cases.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include "RecordingRenderer2D.hpp"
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
#include "zlv/Spline2D.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedCircle.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace
{
	using namespace zlv;
	using test::RecordedCall;
	using test::RecordingRenderer2D;

	// Every component is 0, 0.5 or 1, values a float holds exactly, so these colours can be
	// compared with == after toFloat4 without a tolerance.
	const ColorF Red{1, 0, 0, 1};
	const ColorF Blue{0, 0, 1, 0.5};
	// The case tables below copy these values while they are being initialised. Within one source
	// file that happens in order of definition, so the constants must stay above the tables.
	const Float4 R4 = Red.toFloat4();
	const Float4 B4 = Blue.toFloat4();
	const Float4 W4 = ColorF{Palette::White}.toFloat4();
	// Every ordered comparison with NaN is false, so a guard written as a test for negative values
	// would let it through. The cases that use it check that such sizes are turned away as well.
	const double NotANumber = std::numeric_limits<double>::quiet_NaN();

	// One expected renderer call. Points, styles, offsets and mesh data have no field here, so a
	// table case says nothing about them; the separate tests further down check those.
	struct Expected
	{
		std::string slot;
		// Written as double so that a table can hold values beyond int32, then narrowed to float
		// when compared. The meaning of each position depends on the slot: addRect takes left,
		// top, right, bottom, so Rect{10, 20, 30, 40} is expected as 10, 20, 40, 60.
		std::vector<double> args;
		// The count is checked too. A plain rectangle fill hands over one colour, a circle fill
		// hands the same colour twice and a vertical gradient gives four, one per corner.
		std::vector<Float4> colors;
	};

	struct DrawCase
	{
		const char* name;
		// Deferred on purpose: the tables are built during static initialisation, before a test
		// has a renderer to record into. The lambdas can name RR, C and the colours without
		// capturing them because those have static storage.
		std::function<void()> draw;
		// In order of drawing. An empty list states that the draw must not reach the renderer at
		// all.
		std::vector<Expected> calls;
	};

	// Exact comparison: the draws are expected to hand colours over unchanged, so a rounding
	// difference counts as a failure.
	bool SameColor(const Float4& a, const Float4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

	// Every case of a table in one engine process: the draw's calls, slot by slot.
	void CheckCalls(RecordingRenderer2D& renderer, const std::vector<DrawCase>& cases)
	{
		for (const DrawCase& c : cases)
		{
			SCOPED_TRACE(c.name);
			// The recorder is shared by the whole table, so what the previous case left must go
			// before this draw; otherwise the count and the indices below would be off.
			renderer.calls.clear();
			c.draw();
			const auto& expected = c.calls;
			// A fatal assertion returns from this function, which protects the indexing below. It
			// also ends the table: the cases after a wrong count do not run.
			ASSERT_EQ(renderer.calls.size(), expected.size());
			for (size_t i = 0; i < expected.size(); ++i)
			{
				SCOPED_TRACE(i);
				const RecordedCall& got = renderer.calls[i];
				EXPECT_EQ(got.slot, expected[i].slot);
				ASSERT_EQ(got.args.size(), expected[i].args.size());
				for (size_t k = 0; k < got.args.size(); ++k)
				{
					// Tolerates 4 units in the last place of a float, and the expected value is
					// first rounded to float just as the renderer's argument was.
					EXPECT_FLOAT_EQ(got.args[k], static_cast<float>(expected[i].args[k])) << "argument " << k;
				}
				ASSERT_EQ(got.colors.size(), expected[i].colors.size());
				for (size_t k = 0; k < got.colors.size(); ++k)
				{
					EXPECT_TRUE(SameColor(got.colors[k], expected[i].colors[k])) << "colour " << k;
				}
			}
		}
	}

	// Shared by many cases, whose numbers are worked out from it: 100 x 50 with radius 10.
	// Changing it means recalculating the round-rectangle table and the shadow tests.
	const RoundRect RR{0, 0, 100, 50, 10};
	// Centre (5, 6), radius 10. The frame and arc cases derive their inner radii from this 10.
	const Circle C{5, 6, 10};

	// addRectFrame receives the hole and the total thickness: inner 1 and outer 2 on a 10 x 10
	// square give the hole (1, 1)-(9, 9) and thickness 3. Once twice the inner thickness reaches
	// the shorter side, no hole is left and the outer rectangle is filled: 2 * 4 = 8 on a 10 x 8
	// rectangle. Near the int32 limit both x values round to the float 2147483648, so that case
	// tells a wrapped, negative right edge from a correct one, not the exact width.
	const std::vector<DrawCase> RectsCases{
	        DrawCase{"RectFill", [] { Rect{10, 20, 30, 40}.draw(Red); }, {{"addRect", {10, 20, 40, 60}, {R4}}}},
	        // x + w beyond the int32 range keeps the right edge on the right instead of wrapping.
	        DrawCase{"RectFillNearInt32Limit",
	                 [] { Rect{2147483600, 0, 100, 10}.draw(Red); },
	                 {{"addRect", {2147483600.0, 0, 2147483700.0, 10}, {R4}}}},
	        DrawCase{"RectFVerticalGradient",
	                 [] { RectF{0, 0, 10, 5}.draw(Red, Blue); },
	                 {{"addRect", {0, 0, 10, 5}, {R4, R4, B4, B4}}}},
	        DrawCase{"FrameCentredOnEdge",
	                 [] { RectF{0, 0, 10, 10}.drawFrame(2, Red); },
	                 {{"addRectFrame", {1, 1, 9, 9, 2}, {R4, R4}}}},
	        DrawCase{"IntFrameCentredOnEdge",
	                 [] { Rect{0, 0, 10, 10}.drawFrame(2, Red); },
	                 {{"addRectFrame", {1, 1, 9, 9, 2}, {R4, R4}}}},
	        DrawCase{"FrameInnerOuter",
	                 [] { RectF{0, 0, 10, 10}.drawFrame(1, 2, Red); },
	                 {{"addRectFrame", {1, 1, 9, 9, 3}, {R4, R4}}}},
	        DrawCase{"TwoColourFrame",
	                 [] { RectF{0, 0, 10, 10}.drawFrame(2, Red, Blue); },
	                 {{"addRectFrame", {1, 1, 9, 9, 2}, {R4, B4}}}},
	        DrawCase{"HoleVanishesFillsOuter",
	                 [] { RectF{0, 0, 10, 10}.drawFrame(6, 1, Red); },
	                 {{"addRect", {-1, -1, 11, 11}, {R4}}}},
	        DrawCase{"HoleVanishesOnShortSide",
	                 [] { RectF{0, 0, 10, 8}.drawFrame(4, 0, Red); },
	                 {{"addRect", {0, 0, 10, 8}, {R4}}}},
	        DrawCase{"NoThicknessDrawsNothing", [] { RectF{0, 0, 10, 10}.drawFrame(0, 0, Red); }, {}},
	        DrawCase{"NegativeThicknessDrawsNothing", [] { RectF{0, 0, 10, 10}.drawFrame(-1, 2, Red); }, {}},
	        DrawCase{"NaNThicknessDrawsNothing", [] { RectF{0, 0, 10, 10}.drawFrame(NotANumber, Red); }, {}},
	        DrawCase{"NoAreaFrameDrawsNothing", [] { RectF{0, 0, 0, 10}.drawFrame(1, Red); }, {}},
	        DrawCase{"NegativeSizeFrameDrawsNothing", [] { Rect{0, 0, 10, -5}.drawFrame(1, Red); }, {}},
	        // The two-colour forms test nothing.
	        DrawCase{"TwoColourZeroFramePassedOn",
	                 [] { RectF{0, 0, 10, 10}.drawFrame(0, 0, Red, Blue); },
	                 {{"addRectFrame", {0, 0, 10, 10, 0}, {R4, B4}}}},
	        DrawCase{"NegativeFillPassedOn", [] { RectF{5, 5, -2, -3}.draw(Red); }, {{"addRect", {5, 5, 3, 2}, {R4}}}}};

	// addRoundRect takes left, top, right, bottom, width, height, radius. addRoundRectFrame takes
	// x, y, width, height, radius of the outer shape and then of the hole. With inner 2 and outer
	// 3, RR becomes (-3, -3, 106, 56) with radius 10 + 3 = 13, and the hole (2, 2, 96, 46) with
	// radius 10 - 2 = 8. The radius is limited to half the shorter side before the thickness is
	// applied: 30 becomes 25, and the hole gets 25 - 2 = 23.
	const std::vector<DrawCase> RoundRectsCases{
	        DrawCase{"Fill", [] { RR.draw(Red); }, {{"addRoundRect", {0, 0, 100, 50, 100, 50, 10}, {R4}}}},
	        DrawCase{"SharpCornersFrameAsRectF",
	                 [] { RoundRect{0, 0, 100, 50, 0}.drawFrame(5, 0, Red); },
	                 {{"addRectFrame", {5, 5, 95, 45, 5}, {R4, R4}}}},
	        DrawCase{"Frame",
	                 [] { RR.drawFrame(2, 3, Red); },
	                 {{"addRoundRectFrame", {-3, -3, 106, 56, 13, 2, 2, 96, 46, 8}, {R4}}}},
	        DrawCase{"FrameCentredOnEdge",
	                 [] { RR.drawFrame(4, Red); },
	                 {{"addRoundRectFrame", {-2, -2, 104, 54, 12, 2, 2, 96, 46, 8}, {R4}}}},
	        DrawCase{"InnerRadiusNeverNegative",
	                 [] { RR.drawFrame(15, 0, Red); },
	                 {{"addRoundRectFrame", {0, 0, 100, 50, 10, 15, 15, 70, 20, 0}, {R4}}}},
	        DrawCase{"RadiiLimitedToHalfSides",
	                 [] { RoundRect{0, 0, 100, 50, 30}.drawFrame(2, 0, Red); },
	                 {{"addRoundRectFrame", {0, 0, 100, 50, 25, 2, 2, 96, 46, 23}, {R4}}}},
	        DrawCase{"HoleVanishesFillsOuter",
	                 [] { RoundRect{0, 0, 40, 40, 10}.drawFrame(30, 1, Red); },
	                 {{"addRoundRect", {-1, -1, 41, 41, 42, 42, 11}, {R4}}}},
	        DrawCase{"NoThicknessDrawsNothing", [] { RR.drawFrame(0, 0, Red); }, {}},
	        DrawCase{"NoAreaDrawsNothing", [] { RoundRect{0, 0, 0, 50, 10}.drawFrame(1, Red); }, {}}};

	// Frames and arcs are handed over as inner radius and total thickness. For radius 10, a
	// centred thickness of 2 gives 9 and 2, inner 1 with outer 3 gives 9 and 4, and an arc of
	// inner 2 with outer 3 gives 8 and 5. The default arc is white and 1 thick, wholly inside the
	// rim. Angles go through as given, the negative sweep included.
	const std::vector<DrawCase> CirclesAndEllipsesCases{
	        DrawCase{"Fill", [] { C.draw(Red); }, {{"addCircle", {5, 6, 10}, {R4, R4}}}},
	        DrawCase{"RadialGradient", [] { C.draw(Red, Blue); }, {{"addCircle", {5, 6, 10}, {R4, B4}}}},
	        DrawCase{"FrameCentredOnRim", [] { C.drawFrame(2, Red); }, {{"addCircleFrame", {5, 6, 9, 2}, {R4, R4}}}},
	        DrawCase{"FrameTwoColours",
	                 [] { C.drawFrame(2, Red, Blue); },
	                 {{"addCircleFrame", {5, 6, 9, 2}, {R4, B4}}}},
	        DrawCase{"FrameInnerOuter",
	                 [] { C.drawFrame(1, 3, Red, Blue); },
	                 {{"addCircleFrame", {5, 6, 9, 4}, {R4, B4}}}},
	        DrawCase{"FrameInnerOuterOneColour",
	                 [] { C.drawFrame(1.0, 3.0, Red); },
	                 {{"addCircleFrame", {5, 6, 9, 4}, {R4, R4}}}},
	        DrawCase{"Pie", [] { C.drawPie(0.5, 1.5, Red); }, {{"addCirclePie", {5, 6, 10, 0.5, 1.5}, {R4, R4}}}},
	        DrawCase{"PieTwoColours",
	                 [] { C.drawPie(0.5, -1.5, Red, Blue); },
	                 {{"addCirclePie", {5, 6, 10, 0.5, -1.5}, {R4, B4}}}},
	        DrawCase{"ArcDefaults", [] { C.drawArc(0.5, 1.5); }, {{"addCircleArc", {5, 6, 9, 0.5, 1.5, 1}, {W4, W4}}}},
	        DrawCase{"ArcThicknesses",
	                 [] { C.drawArc(0, 1, 2, 3, Red, Blue); },
	                 {{"addCircleArc", {5, 6, 8, 0, 1, 5}, {R4, B4}}}},
	        DrawCase{"Ellipse",
	                 [] { Ellipse{1, 2, 10, 5}.draw(Red); },
	                 {{"addEllipse", {1, 2, 10, 5}, {R4, R4}}}},
	        DrawCase{"EllipseGradient",
	                 [] { Ellipse{1, 2, 10, 5}.draw(Red, Blue); },
	                 {{"addEllipse", {1, 2, 10, 5}, {R4, B4}}}},
	        DrawCase{"EllipseFrame",
	                 [] { Ellipse{1, 2, 10, 5}.drawFrame(1, 1, Red); },
	                 {{"addEllipseFrame", {1, 2, 9, 4, 2}, {R4, R4}}}}};

	// End points and corners are recorded as points, not as scalars, so lines show only their
	// thickness here, and triangle and quad fills have no arguments. The joint flag is 1 just in
	// the cases with inner thickness alone; the closed flag is 1 for outlines and 0 for an open
	// line string.
	const std::vector<DrawCase> LinesTrianglesQuadsCases{
	        DrawCase{"LineThin", [] { Line{0, 1, 2, 3}.draw(Red); }, {{"addLine", {1}, {R4, R4}}}},
	        DrawCase{"LineTwoColours", [] { Line{0, 1, 2, 3}.draw(Red, Blue); }, {{"addLine", {1}, {R4, B4}}}},
	        DrawCase{"LineThick", [] { Line{0, 1, 2, 3}.draw(4, Red); }, {{"addLine", {4}, {R4, R4}}}},
	        DrawCase{"LineThickTwoColours",
	                 [] { Line{0, 1, 2, 3}.draw(4, Red, Blue); },
	                 {{"addLine", {4}, {R4, B4}}}},
	        DrawCase{"TriangleFill", [] { Triangle{0, 0, 10, 0, 0, 10}.draw(Red); }, {{"addTriangle", {}, {R4}}}},
	        DrawCase{"TriangleCornerColours",
	                 [] { Triangle{0, 0, 10, 0, 0, 10}.draw(Red, Blue, Red); },
	                 {{"addTriangle", {}, {R4, B4, R4}}}},
	        // addLineString scalars: thickness, joint flag, closed.
	        DrawCase{"TriangleFrame",
	                 [] { Triangle{0, 0, 10, 0, 0, 10}.drawFrame(3, Red); },
	                 {{"addLineString", {3, 0, 1}, {R4}}}},
	        DrawCase{"TriangleFrameInnerOnly",
	                 [] { Triangle{0, 0, 10, 0, 0, 10}.drawFrame(2, 0, Red); },
	                 {{"addLineString", {2, 1, 1}, {R4}}}},
	        DrawCase{"TriangleFrameBothSides",
	                 [] { Triangle{0, 0, 10, 0, 0, 10}.drawFrame(1, 1, Red); },
	                 {{"addLineString", {2, 0, 1}, {R4}}}},
	        DrawCase{"QuadFill", [] { Quad{RectF{0, 0, 4, 2}}.draw(Red); }, {{"addQuad", {}, {R4}}}},
	        DrawCase{"QuadCornerColours",
	                 [] { Quad{RectF{0, 0, 4, 2}}.draw(Red, Blue, Red, Blue); },
	                 {{"addQuad", {}, {R4, B4, R4, B4}}}},
	        DrawCase{"QuadFrameInnerOnly",
	                 [] { Quad{RectF{0, 0, 4, 2}}.drawFrame(1, 0, Red); },
	                 {{"addLineString", {1, 1, 1}, {R4}}}},
	        DrawCase{"LineStringOpen",
	                 [] { LineString{{0, 0}, {1, 0}, {1, 1}}.draw(Red); },
	                 {{"addLineString", {1, 0, 0}, {R4}}}},
	        DrawCase{"LineStringClosedThick",
	                 [] { LineString{{0, 0}, {1, 0}, {1, 1}}.drawClosed(3, Red); },
	                 {{"addLineString", {3, 0, 1}, {R4}}}},
	        DrawCase{"LineStringClosedOnePointDrawsNothing", [] { LineString{{0, 0}}.drawClosed(Red); }, {}}};

	// Geometry that the scalar table above does not show: points, styles and offsets.

	class ShapeDraw : public testing::Test
	{
	protected:
		// GoogleTest builds a new fixture for each test, so the calls start out empty and a
		// changed maxScaling does not leak into the next test. The draws take no renderer
		// argument, yet they are recorded here.
		RecordingRenderer2D renderer;

		// Order matters as well as position. A wrong count returns from this helper only, and the
		// calling test carries on.
		static void ExpectPoints(const std::vector<Vec2>& got, std::initializer_list<Vec2> expected)
		{
			ASSERT_EQ(got.size(), expected.size());
			size_t i = 0;
			for (const Vec2& e : expected)
			{
				EXPECT_NEAR(got[i].x, e.x, 1e-5) << "point " << i;
				EXPECT_NEAR(got[i].y, e.y, 1e-5) << "point " << i;
				++i;
			}
		}
		// Compares field by field, so a style must match in its caps, its dots and its dot phase
		// to count as the same.
		static bool SameStyle(const LineStyle& a, const LineStyle& b)
		{
			return a.dotPhase == b.dotPhase && a.capped == b.capped && a.rounded == b.rounded && a.dotted == b.dotted &&
			       a.alignedDots == b.alignedDots;
		}
	};

	// One test per table, so a table cut short by a fatal assertion does not keep the other tables
	// from running.
	TEST_F(ShapeDraw, RectanglesReachTheirSlots) { CheckCalls(renderer, RectsCases); }
	TEST_F(ShapeDraw, RoundedRectanglesReachTheirSlots) { CheckCalls(renderer, RoundRectsCases); }
	TEST_F(ShapeDraw, CirclesAndEllipsesReachTheirSlots) { CheckCalls(renderer, CirclesAndEllipsesCases); }
	TEST_F(ShapeDraw, LinesTrianglesAndQuadsReachTheirSlots) { CheckCalls(renderer, LinesTrianglesQuadsCases); }

	// The indices below follow the order of the six draws, so a new draw belongs at the end or the
	// indices must shift with it.
	TEST_F(ShapeDraw, LinesAndArcsUseSquareCapsUnlessGivenAStyle)
	{
		Line{0, 1, 2, 3}.draw(Red);
		Line{0, 1, 2, 3}.draw(LineStyle::RoundDot, 2, Red, Blue);
		C.drawArc(0, 1);
		C.drawArc(LineStyle::RoundCap, 0, 1, 2, 3, Red);
		Triangle{0, 0, 10, 0, 0, 10}.drawFrame(1, Red);
		LineString{{0, 0}, {1, 0}}.draw(Red);
		// Fatal, since the lines below index up to 5.
		ASSERT_EQ(renderer.calls.size(), 6u);
		EXPECT_TRUE(SameStyle(*renderer.calls[0].style, LineStyle::SquareCap));
		EXPECT_TRUE(SameStyle(*renderer.calls[1].style, LineStyle::RoundDot));
		EXPECT_TRUE(SameStyle(*renderer.calls[2].style, LineStyle::SquareCap));
		EXPECT_TRUE(SameStyle(*renderer.calls[3].style, LineStyle::RoundCap));
		// A triangle frame goes out through the line-string slot too, but with square caps, unlike
		// the plain LineString in the next call, which keeps the default style.
		EXPECT_TRUE(SameStyle(*renderer.calls[4].style, LineStyle::SquareCap));
		EXPECT_TRUE(SameStyle(*renderer.calls[5].style, LineStyle::Default));
		ExpectPoints(renderer.calls[0].points, {{0, 1}, {2, 3}});
		ExpectPoints(renderer.calls[1].points, {{0, 1}, {2, 3}});
		EXPECT_FLOAT_EQ(renderer.calls[1].args[0], 2.0f);
		EXPECT_FALSE(renderer.calls[5].offset.has_value());
	}

	TEST_F(ShapeDraw, TriangleAndQuadPointsReachTheRenderer)
	{
		Triangle{0, 0, 10, 0, 0, 10}.draw(Red);
		// RectF{1, 2, 4, 3} ends at (5, 5). The corners are expected clockwise on screen from the
		// top left, the order in which Quad takes them from a rectangle.
		Quad{RectF{1, 2, 4, 3}}.draw(Red);
		ASSERT_EQ(renderer.calls.size(), 2u);
		ExpectPoints(renderer.calls[0].points, {{0, 0}, {10, 0}, {0, 10}});
		ExpectPoints(renderer.calls[1].points, {{1, 2}, {5, 2}, {5, 5}, {1, 5}});
	}

	TEST_F(ShapeDraw, FramesOfInnerThicknessMoveTheOutlineInwards)
	{
		const Triangle t{0, 0, 10, 0, 0, 10};
		t.drawFrame(2, 0, Red);
		t.drawFrame(1, 1, Red);
		Quad{RectF{0, 0, 10, 10}}.drawFrame(0, 2, Red);
		ASSERT_EQ(renderer.calls.size(), 3u);
		// The frame is one line centred on its outline, so the outline shifts by (outer - inner) /
		// 2. Inner 2 and outer 0 give -1; equal thicknesses give 0 and leave the corners where
		// they were.
		const Triangle in = t.stretched(-1);
		ExpectPoints(renderer.calls[0].points, {in.p0, in.p1, in.p2});
		ExpectPoints(renderer.calls[1].points, {t.p0, t.p1, t.p2});
		// Outer thickness only: the outline moves out by half of it.
		ExpectPoints(renderer.calls[2].points, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});
	}

	TEST_F(ShapeDraw, ClosedLineStringLeavesOutARepeatedFirstPoint)
	{
		// The closed flag already joins the last point to the first. Both strings must therefore
		// arrive as the same three points, without a segment of zero length at the seam.
		LineString{{0, 0}, {4, 0}, {4, 4}, {0, 0}}.drawClosed(Red);
		LineString{{0, 0}, {4, 0}, {4, 4}}.drawClosed(Red);
		ASSERT_EQ(renderer.calls.size(), 2u);
		ExpectPoints(renderer.calls[0].points, {{0, 0}, {4, 0}, {4, 4}});
		ExpectPoints(renderer.calls[1].points, {{0, 0}, {4, 0}, {4, 4}});
	}

	TEST_F(ShapeDraw, PolygonHandsOverItsStoredTriangulation)
	{
		const Polygon square{Array<Vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
		ASSERT_FALSE(square.isEmpty());
		square.draw(Red);
		// The position travels as an offset beside the points, so the stored vertices need not be
		// moved for each draw.
		square.draw(3, 4, Blue);
		square.drawTransformed(Math::HalfPi, Vec2{1, 2}, Red);
		ASSERT_EQ(renderer.calls.size(), 3u);

		const RecordedCall& plain = renderer.calls[0];
		EXPECT_EQ(plain.slot, "addPolygon");
		EXPECT_FALSE(plain.offset.has_value());
		ASSERT_EQ(plain.points.size(), square.vertices().size());
		ASSERT_EQ(plain.triangles.size(), square.indices().size());
		// Compares the triangles in order: the draw must pass on the stored triangulation, not an
		// equivalent one.
		for (size_t i = 0; i < plain.triangles.size(); ++i)
		{
			EXPECT_EQ(plain.triangles[i], square.indices()[i]);
		}
		EXPECT_TRUE(SameColor(plain.colors[0], R4));

		ASSERT_TRUE(renderer.calls[1].offset.has_value());
		EXPECT_EQ(renderer.calls[1].offset->x, 3.0f);
		EXPECT_EQ(renderer.calls[1].offset->y, 4.0f);

		// The rotation arrives as sine and then cosine, here 1 and 0 for a quarter turn, and the
		// position again as the offset. The tolerance is needed because HalfPi is itself rounded,
		// so its cosine is not exactly 0.
		const RecordedCall& turned = renderer.calls[2];
		EXPECT_EQ(turned.slot, "addPolygonTransformed");
		EXPECT_NEAR(turned.args[0], 1.0f, 1e-6);  // sin
		EXPECT_NEAR(turned.args[1], 0.0f, 1e-6);  // cos
		EXPECT_EQ(turned.offset->x, 1.0f);
		EXPECT_EQ(turned.offset->y, 2.0f);
	}

	TEST_F(ShapeDraw, PolygonFrameDrawsEveryRingClosedAndWireframeEveryTriangle)
	{
		// Two separate holes inside a 30 x 30 square give three rings, hence three closed line
		// strings with the outer ring first.
		Polygon p{Array<Vec2>{{0, 0}, {30, 0}, {30, 30}, {0, 30}}};
		ASSERT_TRUE(p.addHole(RectF{5, 5, 5, 5}));
		ASSERT_TRUE(p.addHole(RectF{20, 20, 5, 5}));
		p.drawFrame(2, Red);
		ASSERT_EQ(renderer.calls.size(), 3u);
		for (const RecordedCall& c : renderer.calls)
		{
			EXPECT_EQ(c.slot, "addLineString");
			EXPECT_TRUE(SameStyle(*c.style, LineStyle::SquareCap));
			EXPECT_FLOAT_EQ(c.args[0], 2.0f);
			EXPECT_FLOAT_EQ(c.args[2], 1.0f);  // closed
		}
		ExpectPoints(renderer.calls[0].points, {{0, 0}, {30, 0}, {30, 30}, {0, 30}});
		EXPECT_EQ(renderer.calls[1].points.size(), 4u);

		renderer.calls.clear();
		p.drawFrame(Vec2{7, 8}, 1, Red);
		ASSERT_EQ(renderer.calls.size(), 3u);
		// Looks at the last call so that a hole is checked too: the offset has to reach the holes
		// as well as the outer ring.
		EXPECT_EQ(renderer.calls[2].offset->x, 7.0f);

		renderer.calls.clear();
		p.drawWireframe(Vec2{1, 1}, 1.5, Red);
		// One call per triangle. Unlike drawFrame, the wireframe adds the position to the points
		// themselves, which is why the first corner is expected at corner.x + 1.
		ASSERT_EQ(renderer.calls.size(), p.num_triangles());
		const TriangleIndex first = p.indices()[0];
		const Float2 corner = p.vertices()[first.i0];
		EXPECT_EQ(renderer.calls[0].slot, "addPolygonFrame");
		ASSERT_EQ(renderer.calls[0].points.size(), 3u);
		EXPECT_FLOAT_EQ(static_cast<float>(renderer.calls[0].points[0].x), corner.x + 1.0f);
		EXPECT_FLOAT_EQ(renderer.calls[0].args[0], 1.5f);

		// An empty polygon has neither rings nor triangles, and both draws must then stay silent.
		renderer.calls.clear();
		Polygon{}.drawFrame(1, Red);
		Polygon{}.drawWireframe(1, Red);
		EXPECT_TRUE(renderer.calls.empty());
	}

	TEST_F(ShapeDraw, Shape2DDrawsFilledOutlinedAndAsWireframe)
	{
		const Shape2D star = Shape2D::Star(20, Vec2{50, 50});
		ASSERT_FALSE(star.isEmpty());
		star.draw(Red);
		// The outline goes out as a single call holding all the vertices, while the wireframe
		// below needs one call per triangle.
		star.drawFrame(2, Red);
		ASSERT_EQ(renderer.calls.size(), 2u);
		EXPECT_EQ(renderer.calls[0].slot, "addPolygon");
		EXPECT_EQ(renderer.calls[0].points.size(), star.vertices().size());
		EXPECT_EQ(renderer.calls[0].triangles.size(), star.indices().size());
		EXPECT_EQ(renderer.calls[1].slot, "addPolygonFrame");
		EXPECT_EQ(renderer.calls[1].points.size(), star.vertices().size());

		renderer.calls.clear();
		star.drawWireframe(1, Red);
		EXPECT_EQ(renderer.calls.size(), star.indices().size());

		renderer.calls.clear();
		Shape2D{}.draw(Red);
		Shape2D{}.drawFrame(1, Red);
		Shape2D{}.drawWireframe(1, Red);
		EXPECT_TRUE(renderer.calls.empty());
	}

	TEST_F(ShapeDraw, ArrowsAreTheirShape2D)
	{
		const Line line{10, 10, 100, 10};
		line.drawArrow(4, Vec2{10, 8}, Red);
		line.drawDoubleHeadedArrow(4, Vec2{10, 8}, Red);
		ASSERT_EQ(renderer.calls.size(), 2u);
		// Built from the same end points, width and head size as the draws, so the test ties the
		// two together without fixing the arrow's own coordinates. The double-headed arrow is
		// compared by point count only.
		const Shape2D single = Shape2D::Arrow(line.begin, line.end, 4, Vec2{10, 8});
		const Shape2D both = Shape2D::DoubleHeadedArrow(line.begin, line.end, 4, Vec2{10, 8});
		ASSERT_EQ(renderer.calls[0].points.size(), single.vertices().size());
		ASSERT_EQ(renderer.calls[1].points.size(), both.vertices().size());
		for (size_t i = 0; i < single.vertices().size(); ++i)
		{
			EXPECT_EQ(renderer.calls[0].points[i], Vec2{single.vertices()[i]});
		}
	}

	TEST_F(ShapeDraw, SplineDrawsItsFlattenedLineString)
	{
		const Array<Vec2> points{{0, 0}, {10, 0}, {10, 10}};
		Spline2D{points}.draw(2, Red, 4);
		Spline2D{points, CloseRing::Yes}.draw(Red, 4);
		Spline2D{}.draw(Red);
		ASSERT_EQ(renderer.calls.size(), 2u);
		// Four steps per segment: the open curve through three points has two segments, so 2 * 4 +
		// 1 = 9 points. The closed one has three segments and, without its repeated end point, 12.
		// The empty spline adds no call, so the count above stays at 2.
		EXPECT_EQ(renderer.calls[0].points.size(), 2u * 4 + 1);
		EXPECT_FLOAT_EQ(renderer.calls[0].args[2], 0.0f);
		// The ring's repeated first point is left out and the string drawn closed.
		EXPECT_EQ(renderer.calls[1].points.size(), 3u * 4);
		EXPECT_FLOAT_EQ(renderer.calls[1].args[2], 1.0f);
	}

	TEST_F(ShapeDraw, ShapesTakeATextureOrARegion)
	{
		const Texture texture;
		// Covers the middle half of the texture across and its full height, so a shape that
		// ignored the region and took the whole texture would show up in uvRect.
		const TextureRegion region{texture, FloatRect{0.25f, 0.0f, 0.75f, 1.0f}, Vec2{8, 8}};
		// Applying a shape to a texture only pairs the two. None of these quads or rounded
		// rectangles is drawn, and the two calls counted further down both come from the circles.
		const TexturedQuad whole = Rect{0, 0, 20, 10}(texture);
		EXPECT_EQ(whole.quad, Quad(RectF(0, 0, 20, 10)));
		EXPECT_EQ(whole.uvRect, (FloatRect{0.0f, 0.0f, 1.0f, 1.0f}));
		EXPECT_EQ(whole.center, (Float2{10, 5}));
		const TexturedQuad part = RectF{1, 2, 20, 10}(region);
		EXPECT_EQ(part.uvRect, region.uvRect);
		EXPECT_EQ(part.center, (Float2{11, 7}));
		// Lopsided on purpose: the mean of its corners is (2, 2), whereas the centre of its
		// bounding box would be (2, 3).
		const Quad q{0, 0, 4, 0, 4, 2, 0, 6};
		EXPECT_EQ(q(texture).center, (Float2{2, 2}));
		const TexturedRoundRect rounded = RoundRect{0, 0, 40, 20, 5}(region);
		EXPECT_EQ(rounded.rect, (RoundRect{0, 0, 40, 20, 5}));
		EXPECT_EQ(rounded.uvRect, region.uvRect);

		// The textured circle draws itself; placed at a point, it keeps its radius.
		const Circle circle = Circle{0, 0, 7}(region).draw(Vec2{30, 40}, Blue);
		Circle{1, 2, 3}(texture).draw();
		ASSERT_EQ(renderer.calls.size(), 2u);
		EXPECT_EQ(renderer.calls[0].slot, "addTexturedCircle");
		// Centre, radius, then the uv rectangle as left, top, right, bottom. The circle's own
		// centre (0, 0) gives way to the point passed to draw, and the returned circle reports
		// that new place.
		EXPECT_EQ(renderer.calls[0].args, (std::vector<float>{30, 40, 7, 0.25f, 0, 0.75f, 1}));
		EXPECT_TRUE(SameColor(renderer.calls[0].colors[0], B4));
		EXPECT_EQ(circle, (Circle{30, 40, 7}));
		EXPECT_EQ(renderer.calls[1].args, (std::vector<float>{1, 2, 3, 0, 0, 1, 1}));
		EXPECT_TRUE(SameColor(renderer.calls[1].colors[0], W4));
	}

	// Shadows: a mesh over the renderer's box-shadow texture. Its triangles must tile the shadow's outline
	// without overlap, so their areas add up to the area inside the outer ring.

	double TriangleAreaSum(const RecordedCall& c)
	{
		double sum = 0;
		for (const TriangleIndex& t : c.triangles)
		{
			// Non-fatal checks, because GoogleTest's ASSERT macros can only be used in functions
			// returning void.
			EXPECT_LT(t.i0, c.vertices.size());
			EXPECT_LT(t.i1, c.vertices.size());
			EXPECT_LT(t.i2, c.vertices.size());
			const Float2 a = c.vertices[t.i0].pos, b = c.vertices[t.i1].pos, d = c.vertices[t.i2].pos;
			// Half the absolute cross product of two edges. Taking the absolute value per triangle
			// makes winding irrelevant and stops overlapping triangles from cancelling out: (0,
			// 0), (10, 0), (0, 10) gives 100 / 2 = 50 either way round.
			sum += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
		}
		return sum;
	}

	// Shoelace formula over count consecutive vertices starting at first, with the modulo joining
	// the last to the first. The range must lie within the vector. The sign is dropped only at the
	// end, so the ring may run in either direction, and an empty range gives 0.
	double RingArea(const std::vector<Vertex2D>& v, const size_t first, const size_t count)
	{
		double twice = 0;
		for (size_t i = 0; i < count; ++i)
		{
			const Float2 a = v[first + i].pos, b = v[first + (i + 1) % count].pos;
			twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
		}
		return std::abs(twice) / 2;
	}

	TEST_F(ShapeDraw, RectShadowIsANinePatch)
	{
		RectF{0, 0, 100, 50}.drawShadow(Vec2{2, 3}, 8, 1, Red);
		const RecordedCall c = renderer.only();
		EXPECT_EQ(c.slot, "addTexturedVertices");
		EXPECT_EQ(c.texture, &renderer.boxShadowTexture());
		// A 4 x 4 grid of vertices has 9 cells, each split into two triangles.
		ASSERT_EQ(c.vertices.size(), 16u);
		ASSERT_EQ(c.triangles.size(), 18u);
		// b = 8/2 + 1 = 5; the shadow spans (-3, -2)-(107, 58) with 8-pixel margins.
		const float xs[4] = {-3, 5, 99, 107};
		const float ys[4] = {-2, 6, 50, 58};
		// The two middle columns and rows share the coordinate 0.5, so the centre of the texture
		// is stretched over the inside while the 8-pixel margins carry the falloff.
		const float uv[4] = {0, 0.5f, 0.5f, 1};
		for (size_t row = 0; row < 4; ++row)
		{
			for (size_t column = 0; column < 4; ++column)
			{
				// The grid is stored row by row, so vertex 4 lies directly below vertex 0. The
				// triangle indices checked below rely on this.
				const Vertex2D& v = c.vertices[row * 4 + column];
				EXPECT_FLOAT_EQ(v.pos.x, xs[column]);
				EXPECT_FLOAT_EQ(v.pos.y, ys[row]);
				EXPECT_EQ(v.tex.x, uv[column]);
				EXPECT_EQ(v.tex.y, uv[row]);
				EXPECT_TRUE(SameColor(v.color, R4));
			}
		}
		EXPECT_EQ(c.triangles[0], (TriangleIndex{0, 1, 4}));
		EXPECT_EQ(c.triangles[1], (TriangleIndex{4, 1, 5}));
		EXPECT_NEAR(TriangleAreaSum(c), 110.0 * 60.0, 1e-3);
	}

	TEST_F(ShapeDraw, RectShadowWithAWideBlurCollapsesTheMiddle)
	{
		// Blur 100 reaches 50 beyond each side, so the shadow is 10 + 100 = 110 wide. The margin
		// is cut from 100 to 55, which puts both inner columns at -50 + 55 = 5. With no colour
		// given, black at half alpha is expected.
		Rect{0, 0, 10, 10}.drawShadow(Vec2{0, 0}, 100);
		const RecordedCall c = renderer.only();
		ASSERT_EQ(c.vertices.size(), 16u);
		// m = W / 2: the inner columns meet in the middle.
		EXPECT_FLOAT_EQ(c.vertices[1].pos.x, c.vertices[2].pos.x);
		EXPECT_FLOAT_EQ(c.vertices[1].pos.x, 5.0f);
		EXPECT_TRUE(SameColor(c.vertices[0].color, ColorF(0.0, 0.5).toFloat4()));
	}

	TEST_F(ShapeDraw, ShadowsWithANegativeOrNaNBlurDrawNothing)
	{
		RectF{0, 0, 10, 10}.drawShadow(Vec2{0, 0}, -1);
		RectF{0, 0, 10, 10}.drawShadow(Vec2{0, 0}, NotANumber);
		RR.drawShadow(Vec2{0, 0}, -0.5);
		C.drawShadow(Vec2{0, 0}, -1);
		C.drawShadow(Vec2{0, 0}, NotANumber);
		// A NaN or infinite radius has no point count.
		Circle{0, 0, NotANumber}.drawShadow(Vec2{0, 0}, 4);
		Circle{0, 0, std::numeric_limits<double>::infinity()}.drawShadow(Vec2{0, 0}, 4);
		EXPECT_TRUE(renderer.calls.empty());
	}

	TEST_F(ShapeDraw, CircleShadowIsARingAroundAFlatDisc)
	{
		Circle{0, 0, 10}.drawShadow(Vec2{1, 2}, 4, 0, Red);
		const RecordedCall c = renderer.only();
		EXPECT_EQ(c.texture, &renderer.boxShadowTexture());
		// ro = 12: n = trunc(0.225 * 12 + 18) = 20.
		constexpr size_t n = 20;
		// The outer ring comes first, then the inner ring, then the centre. The band between the
		// rings takes 2n triangles and the fan around the centre n, which makes 3n.
		ASSERT_EQ(c.vertices.size(), 2 * n + 1);
		ASSERT_EQ(c.triangles.size(), 3 * n);
		for (size_t k = 0; k < n; ++k)
		{
			const Float2 outer = c.vertices[k].pos - Float2{1, 2};
			const Float2 inner = c.vertices[n + k].pos - Float2{1, 2};
			EXPECT_NEAR(outer.length(), 12.0f, 1e-4);
			EXPECT_NEAR(inner.length(), 8.0f, 1e-4);
			EXPECT_EQ(c.vertices[k].tex, (Float2{0.5f, 0.0f}));
			EXPECT_EQ(c.vertices[n + k].tex, (Float2{0.5f, 0.5f}));
		}
		// The first point lies straight to the right of the centre: 1 + 12 = 13 across, at the
		// shadow's own height of 2.
		EXPECT_NEAR(c.vertices[0].pos.x, 13.0f, 1e-5);
		EXPECT_NEAR(c.vertices[0].pos.y, 2.0f, 1e-5);
		EXPECT_EQ(c.vertices[2 * n].pos, (Float2{1, 2}));
		// Compared with the polygon of the outer ring and not with the circle: twenty points at
		// radius 12 enclose about 445, the true circle about 452.
		EXPECT_NEAR(TriangleAreaSum(c), RingArea(c.vertices, 0, n), 1e-2);
	}

	TEST_F(ShapeDraw, CircleShadowBlurIsLimitedToTheRadius)
	{
		Circle{0, 0, 10}.drawShadow(Vec2{0, 0}, 30);
		const RecordedCall c = renderer.only();
		// h = r: the inner ring shrinks to the centre and the outer ring has radius 2r.
		const size_t n = (c.vertices.size() - 1) / 2;
		// Half the blur is 15 but the radius allows only 10, so the outer radius is 20 and the
		// count is trunc(0.225 * 20 + 18) = 22. Without the limit the inner radius would be
		// negative.
		EXPECT_EQ(n, 22u);
		EXPECT_NEAR(c.vertices[n].pos.length(), 0.0f, 1e-5);
		EXPECT_NEAR(c.vertices[0].pos.length(), 20.0f, 1e-4);
	}

	TEST_F(ShapeDraw, RoundRectShadowHasPlateauInnerAndOuterRings)
	{
		RR.drawShadow(Vec2{0, 0}, 8, 0, Red);
		const RecordedCall c = renderer.only();
		EXPECT_EQ(c.texture, &renderer.boxShadowTexture());
		// hb = 4, core corners at the arc centres (10, 10)-(90, 40), ri = 6, ro = 14: 8 points per corner.
		constexpr size_t n = 8;
		ASSERT_EQ(c.vertices.size(), 4 + 8 * n);
		// The band between the rings takes 8n triangles, the four corner fans 4(n - 1), the strips
		// between plateau and inner ring 8 and the plateau 2: together 12n + 6.
		ASSERT_EQ(c.triangles.size(), 12 * n + 6);
		EXPECT_EQ(c.vertices[0].pos, (Float2{90, 10}));
		EXPECT_EQ(c.vertices[2].pos, (Float2{10, 40}));
		// Both rings start straight above the top-right core corner: the inner one at 10 - 6 = 4,
		// the outer one at 10 - 14 = -4.
		EXPECT_NEAR(c.vertices[4].pos.x, 90.0f, 1e-5);
		EXPECT_NEAR(c.vertices[4].pos.y, 4.0f, 1e-5);
		EXPECT_NEAR(c.vertices[4 + 4 * n].pos.y, -4.0f, 1e-5);
		EXPECT_EQ(c.vertices[4 + 4 * n].tex, (Float2{0.5f, 0.0f}));
		EXPECT_EQ(c.vertices[4].tex, (Float2{0.5f, 0.5f}));
		EXPECT_NEAR(TriangleAreaSum(c), RingArea(c.vertices, 4 + 4 * n, 4 * n), 1e-2);
	}

	TEST_F(ShapeDraw, RoundRectShadowOfSharpCornersStartsItsInnerRingAtTheCorners)
	{
		RoundRect{0, 0, 40, 20, 0}.drawShadow(Vec2{0, 0}, 6);
		const RecordedCall c = renderer.only();
		// Recovers the points per corner from the layout: 4 plateau corners, then an inner and an
		// outer ring of 4n points each.
		const size_t n = (c.vertices.size() - 4) / 8;
		for (size_t k = 0; k < n; ++k)
		{
			// Without a corner radius the inner arc shrinks to nothing, so its n points all fall
			// on the core corner. They stay in the mesh, which keeps the vertex layout the same as
			// for rounded corners.
			EXPECT_EQ(c.vertices[4 + k].pos, c.vertices[0].pos);
		}
		// The outer ring lies the whole blur radius away from the core corner.
		EXPECT_NEAR((c.vertices[4 + 4 * n].pos - c.vertices[0].pos).length(), 6.0f, 1e-4);
	}

	TEST_F(ShapeDraw, CornerPointCountFollowsTheRenderersScaling)
	{
		// Has to be set before the draw, which takes the scaling into account when choosing its
		// points. The same shadow has 8 points per corner at the fixture's initial scaling.
		renderer.maxScaling = 4.0f;
		RR.drawShadow(Vec2{0, 0}, 8);
		const RecordedCall c = renderer.only();
		// ro = 14 at scale 4: trunc(0.2 * 56 + 6) = 17 points per corner.
		EXPECT_EQ(c.vertices.size(), 4u + 8 * 17);
	}

	// Rect::rounded builds its corners at the renderer's scaling.
	TEST_F(ShapeDraw, RoundedRectangleScalesRadiiToFit)
	{
		// Two radii of 100 share a side of 20, so they are scaled by 20 / 200 and come out as 10.
		const Polygon p = RectF{0, 0, 40, 20}.rounded(100, 100, 100, 100);
		ASSERT_FALSE(p.isEmpty());
		// All radii become 10: every point lies within the 40 x 20 box and touches each side.
		const RectF box = p.boundingRect();
		EXPECT_NEAR(box.x, 0, 1e-9);
		EXPECT_NEAR(box.y, 0, 1e-9);
		EXPECT_NEAR(box.w, 40, 1e-9);
		EXPECT_NEAR(box.h, 20, 1e-9);
		// With true arcs the area would be about 714.2. The corners are made of straight pieces
		// between points of the arcs and cut off a little more, hence the wide tolerance.
		EXPECT_NEAR(p.area(), 40 * 20 - (4 - Math::Pi) * 100, 3.5);
		// The left ends of the corners touch: the first point is the left end of the top-left corner.
		EXPECT_NEAR(p.outer()[0].x, 0, 1e-9);
		EXPECT_NEAR(p.outer()[0].y, 10, 1e-9);
	}

	TEST_F(ShapeDraw, RoundedRectangleWithSharpCornersKeepsTheCornerPoints)
	{
		// Only the second radius is set, and it belongs to neither the top-left nor the
		// bottom-right corner, since both of those points are looked up below.
		const Polygon p = RectF{0, 0, 40, 20}.rounded(0, 5, 0, 0);
		ASSERT_FALSE(p.isEmpty());
		const auto& ring = p.outer();
		EXPECT_EQ(ring.front(), (Vec2{0, 0}));
		// Three sharp corners plus the 5 points of the radius-5 corner.
		EXPECT_EQ(ring.size(), 3u + 5u);
		EXPECT_TRUE(std::find(ring.begin(), ring.end(), Vec2{40, 20}) != ring.end());
		// A quarter circle of radius 5 takes away 25 * (1 - pi / 4), about 5.4, leaving roughly
		// 794.6. The last check is a rectangle without width, which gives an empty polygon.
		EXPECT_NEAR(p.area(), 40 * 20 - 25 * (1 - Math::Pi / 4), 1.0);
		EXPECT_TRUE((Rect{0, 0, 0, 20}.rounded(1, 1, 1, 1).isEmpty()));
	}

	// The rounded rectangle's frame painted into an image: a closed line of thickness inner + outer along the
	// middle of the band, its corners at the renderer's scaling.
	TEST_F(ShapeDraw, RoundRectFramePaintsTheBandAroundTheEdge)
	{
		const RoundRect rr{10, 10, 40, 30, 8};
		const Color clear{0, 0, 0, 0}, color{200, 100, 50, 255};
		Image painted{60, 50, clear}, overwritten{60, 50, clear};
		rr.paintFrame(painted, 1, 2, color);
		rr.overwriteFrame(overwritten, 1, 2, Color{1, 2, 3, 4});
		// The band of the top and left sides runs from 2 pixels outside to 1 inside the edge at 10.
		for (const Point p : {Point{30, 9}, Point{30, 10}, Point{9, 25}, Point{10, 25}, Point{49, 25}, Point{30, 39}})
		{
			// Painting blends colour but keeps the alpha of the image, so an opaque colour on a
			// clear image ends with alpha 0. Overwriting replaces all four channels.
			EXPECT_EQ(painted[p], (Color{200, 100, 50, 0})) << p.x << ", " << p.y;
			EXPECT_EQ(overwritten[p], (Color{1, 2, 3, 4})) << p.x << ", " << p.y;
		}
		// Nothing in the middle, far outside, or in the cut-off corner of the bounding box.
		for (const Point p : {Point{30, 25}, Point{30, 5}, Point{30, 14}, Point{55, 25}, Point{8, 8}})
		{
			EXPECT_EQ(painted[p], clear) << p.x << ", " << p.y;
			EXPECT_EQ(overwritten[p], clear) << p.x << ", " << p.y;
		}
		// Painting draws each pixel once: the stored alpha and the blend are those of one pass.
		Image blended{60, 50, Color{0, 0, 0, 255}};
		rr.paintFrame(blended, 1, 2, Color{255, 255, 255, 128});
		// White at alpha 128 over black gives 128 in one pass; a second pass over the same pixel
		// would bring it to about 192.
		EXPECT_EQ((blended[Point{30, 10}]), (Color{128, 128, 128, 255}));
		// A pixel on the curved corner, where neighbouring pieces of the line meet and a pixel
		// could easily be blended twice.
		EXPECT_EQ((blended[Point{12, 12}]), (Color{128, 128, 128, 255}));

		// A larger scaling gives rounder corners, and so other rim pixels.
		const RoundRect big{5, 5, 140, 140, 60};
		Image coarse{150, 150, clear}, fine{150, 150, clear};
		big.paintFrame(coarse, 0, 1, color);
		// Changed between the two paints, so the scaling is the only thing that differs between
		// the images.
		renderer.maxScaling = 16.0f;
		big.paintFrame(fine, 0, 1, color);
		EXPECT_FALSE(std::equal(coarse.begin(), coarse.end(), fine.begin(), fine.end()));
		// The frame is written straight into the image's pixels. The renderer supplies the scaling
		// but must not record a draw.
		EXPECT_TRUE(renderer.calls.empty());
	}
}
