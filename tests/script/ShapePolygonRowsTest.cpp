// The shape members that give or take a Polygon or a LineString, through the host and the same computation in C++.
#include <gtest/gtest.h>
#include "ShapeScriptCases.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::test::ShapePolygonRowsTests
{
	namespace
	{
		// Gives a C++ point the same text form that RunShapeCase gives a "Vec2" result, so the two
		// can be compared directly.
		String Fields(const Vec2& value)
		{
			return ValueText<Vec2, double>(value);
		}

		// The rows spell these shapes out again as script text. A changed number here has to be
		// changed in those strings too, or the two sides compute different shapes.
		const Bezier2 B2{{1.5, -2}, {7, 3.25}, {-4, 6}};
		const Bezier3 B3{{1.5, -2}, {7, 3.25}, {-4, 6}, {3, -1}};
		// A right triangle whose long side lies on x + y = 10 and whose area is 50. A point with
		// positive coordinates is inside when its x + y is below 10, which makes the hit test rows
		// easy to check by hand.
		const Triangle T{0, 0, 10, 0, 0, 10};
		// A parallelogram, since p2 is p1 + p3: (10, 1) + (-1, 7) = (9, 8). Its area is 10 * 7 - 1
		// * (-1) = 71.
		const Quad Q{0, 0, 10, 1, 9, 8, -1, 7};

		// Pins how many points a curve is cut into. The default gives 25 points, so index 24 is
		// the last one. Quality 3 gives 4 points, while 1 and 2 both give 3: the count is quality
		// + 1, with at least two pieces. In the rows with a range from 0.25 to 0.75 and quality 4,
		// index 4 is the end of that part.
		TEST(ShapePolygonRows, CurvesAsLineStrings)
		{
			// Counts are written as uint64 because the script's size_t is that type. RunShapeCase
			// sends "size_t" rows down its plain scalar path and copies "Vec2" rows out of the
			// script's result object.
			ExpectShapeCases({
			    {"size_t", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).getLineString().size()", ScriptText(uint64{25})},
			    {"size_t", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).getLineString(1).size()", ScriptText(uint64{3})},
			    {"size_t", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).getLineString(2).size()", ScriptText(uint64{3})},
			    {"size_t", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).getLineString(3).size()", ScriptText(uint64{4})},
			    {"Vec2", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).getLineString()[0]", Fields(B2.p0)},
			    {"Vec2", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).getLineString()[24]", Fields(B2.getLineString()[24])},
			    {"Vec2", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).getLineString()[7]", Fields(B2.getLineString()[7])},
			    {"Vec2", "Bezier2(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6)).getLineString(0.25, 0.75, 4)[1]",
			     Fields(B2.getLineString(0.25, 0.75, 4)[1])},
			    {"size_t", "Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)).getLineString().size()",
			     ScriptText(uint64{25})},
			    {"Vec2", "Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)).getLineString()[24]",
			     Fields(B3.getLineString()[24])},
			    {"Vec2", "Bezier3(Vec2(1.5, -2), Vec2(7, 3.25), Vec2(-4, 6), Vec2(3, -1)).getLineString(0.25, 0.75, 4)[4]",
			     Fields(B3.getLineString(0.25, 0.75, 4)[4])},
			});
		}

		// A closed outline repeats its first corner at the end: the triangle goes from 3 points to
		// 4, with index 3 equal to p0, and the quad from 4 to 5. The rows pass both CloseRing::Yes
		// and a plain true, so the script has to accept either.
		TEST(ShapePolygonRows, OutlinesPolygonsAndBuffers)
		{
			// Areas and triangle counts stand in for whole polygons here. They come from the same
			// C++ call with the same arguments, so the rows check that script and C++ agree and do
			// not fix the numbers themselves.
			ExpectShapeCases({
			    {"size_t", "Triangle(0, 0, 10, 0, 0, 10).outline().size()", ScriptText(uint64{3})},
			    {"size_t", "Triangle(0, 0, 10, 0, 0, 10).outline(CloseRing::Yes).size()", ScriptText(uint64{4})},
			    {"Vec2", "Triangle(0, 0, 10, 0, 0, 10).outline(true)[3]", Fields(T.p0)},
			    {"size_t", "Triangle(0, 0, 10, 0, 0, 10).outline(2, 15).size()", ScriptText(uint64{T.outline(2, 15).size()})},
			    {"Vec2", "Triangle(0, 0, 10, 0, 0, 10).outline(2, 15)[1]", Fields(T.outline(2, 15)[1])},
			    {"double", "Triangle(0, 0, 10, 0, 0, 10).asPolygon().area()", ScriptText(T.asPolygon().area())},
			    {"double", "Triangle(0, 0, 10, 0, 0, 10).calculateBuffer(1).area()", ScriptText(T.calculateBuffer(1).area())},
			    {"double", "Triangle(0, 0, 10, 0, 0, 10).calculateRoundBuffer(1).area()",
			     ScriptText(T.calculateRoundBuffer(1).area())},
			    {"size_t", "Quad(0, 0, 10, 1, 9, 8, -1, 7).outline().size()", ScriptText(uint64{4})},
			    {"size_t", "Quad(0, 0, 10, 1, 9, 8, -1, 7).outline(CloseRing::Yes).size()", ScriptText(uint64{5})},
			    {"Vec2", "Quad(0, 0, 10, 1, 9, 8, -1, 7).outline(3, 12)[1]", Fields(Q.outline(3, 12)[1])},
			    {"double", "Quad(0, 0, 10, 1, 9, 8, -1, 7).asPolygon().area()", ScriptText(Q.asPolygon().area())},
			    {"double", "Quad(0, 0, 10, 1, 9, 8, -1, 7).calculateBuffer(2).area()", ScriptText(Q.calculateBuffer(2).area())},
			    {"double", "Quad(0, 0, 10, 1, 9, 8, -1, 7).calculateRoundBuffer(2).area()",
			     ScriptText(Q.calculateRoundBuffer(2).area())},
			    {"double", "RoundRect(0, 0, 20, 10, 3).asPolygon().area()", ScriptText(RoundRect{0, 0, 20, 10, 3}.asPolygon().area())},
			    {"size_t", "RoundRect(0, 0, 20, 10, 3).asPolygon(6).num_triangles()",
			     ScriptText(uint64{RoundRect{0, 0, 20, 10, 3}.asPolygon(6).num_triangles()})},
			    // Without a usable corner radius there is no polygon.
			    {"bool", "RoundRect(0, 0, 20, 10, 0).asPolygon().isEmpty()", ScriptText(true)},
			    {"bool", "RoundRect(0, 0, 20, 10, -1).asPolygon().isEmpty()", ScriptText(true)},
			});
		}

		// Tests against the filled triangle and against its outline, which are different
		// questions: the segment from (2, 2) to (3, 3) is wholly inside the area but touches none
		// of the three sides.
		TEST(ShapePolygonRows, HitTestsWithPolygonsAndLineStrings)
		{
			const Polygon triangle = T.asPolygon();
			// Closing the ring adds the side from (0, 10) back to (0, 0). The line from (-5, 5) to
			// (5, 5) crosses that side at (0, 5) and ends on the long side. The plain outline()
			// has only the other two sides.
			const LineString ring = T.outline(CloseRing::Yes);
			// Where the positions leave no doubt the expected value is a literal: shapes starting
			// at (20, 20) are far outside, and the round rect reaches (3, 3) at most, where x + y
			// is 6. The other rows ask C++ for the answer.
			ExpectShapeCases({
			    {"bool", "Line(2, 2, 20, 20).intersects(Triangle(0, 0, 10, 0, 0, 10).asPolygon())", ScriptText(true)},
			    {"bool", "Line(20, 20, 30, 30).intersects(Triangle(0, 0, 10, 0, 0, 10).asPolygon())", ScriptText(false)},
			    {"bool", "Line(2, 2, 3, 3).intersects(Triangle(0, 0, 10, 0, 0, 10).outline(CloseRing::Yes))",
			     ScriptText(Line{2, 2, 3, 3}.intersects(ring))},
			    {"bool", "Line(-5, 5, 5, 5).intersects(Triangle(0, 0, 10, 0, 0, 10).outline(CloseRing::Yes))", ScriptText(true)},
			    {"bool", "Triangle(1, 1, 3, 1, 1, 3).intersects(Triangle(0, 0, 10, 0, 0, 10).asPolygon())",
			     ScriptText(Triangle{1, 1, 3, 1, 1, 3}.intersects(triangle))},
			    {"bool", "Triangle(20, 20, 30, 20, 20, 30).intersects(Triangle(0, 0, 10, 0, 0, 10).outline())", ScriptText(false)},
			    {"bool", "Quad(1, 1, 3, 1, 3, 3, 1, 3).intersects(Triangle(0, 0, 10, 0, 0, 10).asPolygon())", ScriptText(true)},
			    {"bool", "Quad(-5, 4, 15, 4, 15, 6, -5, 6).intersects(Triangle(0, 0, 10, 0, 0, 10).outline())",
			     ScriptText(Quad{-5, 4, 15, 4, 15, 6, -5, 6}.intersects(T.outline()))},
			    {"bool", "RoundRect(1, 1, 2, 2, 1).intersects(Triangle(0, 0, 10, 0, 0, 10).asPolygon())", ScriptText(true)},
			    {"bool", "RoundRect(20, 20, 2, 2, 1).intersects(Triangle(0, 0, 10, 0, 0, 10).outline())", ScriptText(false)},
			});
		}
	}
}
