// Ellipse in scripts: each expression computed through the host and the same computation in C++.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "ShapeScriptCases.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/Geometry2D.hpp"

namespace zlv::test::EllipseBindingTests
{
	namespace
	{
		String Text(const Ellipse& e) { return ValueText<Ellipse, double>(e); }

		TEST(EllipseBinding, ConstructorsAndTheZeroDefault)
		{
			ExpectShapeCases({
			    {"Ellipse", "Ellipse e; return e;", Text(Ellipse{0, 0, 0, 0})},
			    {"Ellipse", "Ellipse(3)", Text(Ellipse(3.0))},
			    {"Ellipse", "Ellipse(3, 4)", Text(Ellipse(3.0, 4.0))},
			    {"Ellipse", "Ellipse(1, 2, 3)", Text(Ellipse(1.0, 2.0, 3.0))},
			    {"Ellipse", "Ellipse(1, 2, 3, 4)", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse(Vec2(1, 2))", Text(Ellipse(Vec2{1, 2}))},
			    {"Ellipse", "Ellipse(Vec2(1, 2), 5)", Text(Ellipse(Vec2{1, 2}, 5.0))},
			    {"Ellipse", "Ellipse(Vec2(1, 2), 5, 6)", Text(Ellipse(Vec2{1, 2}, 5.0, 6.0))},
			    {"Ellipse", "Ellipse(1, 2, Vec2(7, 8))", Text(Ellipse(1.0, 2.0, Vec2{7, 8}))},
			    {"Ellipse", "Ellipse(Vec2(1, 2), Vec2(7, 8))", Text(Ellipse(Vec2{1, 2}, Vec2{7, 8}))},
			    {"Ellipse", "Ellipse(Circle(1, 2, 3))", Text(Ellipse(Circle(1, 2, 3)))},
			    {"Ellipse", "Ellipse(RectF(0, 0, 10, 4))", Text(Ellipse{5, 2, 5, 2})},
			    {"Ellipse", "Ellipse a(1, 2, 3, 4); Ellipse b(a); return b;", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			});
		}

		TEST(EllipseBinding, SettersAndViews)
		{
			ExpectShapeCases({
			    {"Ellipse", "Ellipse e; e.set(1, 2, 3, 4); return e;", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e; return e.set(Vec2(1, 2), 3);", Text(Ellipse(1.0, 2.0, 3.0))},
			    {"Ellipse", "Ellipse e; return e.set(Vec2(1, 2), 3, 4);", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e; return e.set(1, 2, Vec2(3, 4));", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e; return e.set(Vec2(1, 2), Vec2(3, 4));", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e; return e.set(Circle(1, 2, 3));", Text(Ellipse(1.0, 2.0, 3.0))},
			    {"Ellipse", "Ellipse e; return e.set(RectF(0, 0, 10, 4));", Text(Ellipse{5, 2, 5, 2})},
			    {"Ellipse", "Ellipse e; return e.set(Ellipse(1, 2, 3, 4));", Text(Ellipse(1.0, 2.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setCenter(5, 6);", Text(Ellipse(5.0, 6.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setCenter(Vec2(5, 6));", Text(Ellipse(5.0, 6.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setPos(5, 6);", Text(Ellipse(5.0, 6.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setPos(Vec2(5, 6));", Text(Ellipse(5.0, 6.0, 3.0, 4.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setAxes(9);", Text(Ellipse(1.0, 2.0, 9.0, 9.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setAxes(7, 8);", Text(Ellipse(1.0, 2.0, 7.0, 8.0))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.setAxes(Vec2(7, 8));", Text(Ellipse(1.0, 2.0, 7.0, 8.0))},
			    // center is x and y seen as one vector.
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); e.center = Vec2(5, 6); return e;", Text(Ellipse(5.0, 6.0, 3.0, 4.0))},
			    {"Vec2", "Ellipse e(1, 2, 3, 4); e.y = 9; return e.center;", ValueText<Vec2, double>(Vec2{1, 9})},
			});
		}

		TEST(EllipseBinding, MovesSizesAndMeasures)
		{
			const Ellipse e{1, 2, 3, 4};
			ExpectShapeCases({
			    {"Ellipse", "Ellipse(1, 2, 3, 4).movedBy(0.5, -1)", Text(e.movedBy(0.5, -1))},
			    {"Ellipse", "Ellipse(1, 2, 3, 4).movedBy(Vec2(0.5, -1))", Text(e.movedBy(Vec2{0.5, -1}))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); e.moveBy(0.5, -1); return e;", Text(e.movedBy(0.5, -1))},
			    {"Ellipse", "Ellipse e(1, 2, 3, 4); return e.moveBy(Vec2(0.5, -1));", Text(e.movedBy(0.5, -1))},
			    {"Ellipse", "Ellipse(1, 2, 3, 4).stretched(2)", Text(Ellipse{1, 2, 5, 6})},
			    {"Ellipse", "Ellipse(1, 2, 3, 4).stretched(2, -1)", Text(Ellipse{1, 2, 5, 3})},
			    {"Ellipse", "Ellipse(1, 2, 3, 4).scaled(2)", Text(Ellipse{1, 2, 6, 8})},
			    {"Ellipse", "Ellipse(1, 2, 3, 4).scaled(2, 3)", Text(Ellipse{1, 2, 6, 12})},
			    {"Vec2", "Ellipse(1, 2, 3, 4).top()", ValueText<Vec2, double>(Vec2{1, -2})},
			    {"Vec2", "Ellipse(1, 2, 3, 4).right()", ValueText<Vec2, double>(Vec2{4, 2})},
			    {"Vec2", "Ellipse(1, 2, 3, 4).bottom()", ValueText<Vec2, double>(Vec2{1, 6})},
			    {"Vec2", "Ellipse(1, 2, 3, 4).left()", ValueText<Vec2, double>(Vec2{-2, 2})},
			    {"Line", "Ellipse(1, 2, 3, 4).horizontalDiameter()", ValueText<Line, double>(e.horizontalDiameter())},
			    {"Line", "Ellipse(1, 2, 3, 4).verticalDiameter()", ValueText<Line, double>(e.verticalDiameter())},
			    {"Circle", "Ellipse(0, 0, 2, 3).boundingCircle()", ValueText<Circle, double>(Circle(0, 0, 3))},
			    {"RectF", "Ellipse(0, 0, 2, 3).boundingRect()", ValueText<RectF, double>(RectF(-2, -3, 4, 6))},
			    {"double", "Ellipse(0, 0, 2, 3).area()", ScriptText(18.84955592153876)},
			    {"Ellipse", "Ellipse(0, 0, 2, 4).lerp(Ellipse(10, 20, 6, 8), 1.5)", Text(Ellipse{15, 30, 8, 10})},
			});
		}

		TEST(EllipseBinding, EqualityAndHash)
		{
			ExpectShapeCases({
			    {"bool", "Ellipse(1, 2, 3, 4) == Ellipse(1, 2, 3, 4)", ScriptText(true)},
			    {"bool", "Ellipse(1, 2, 3, 4) == Ellipse(1, 2, 3, 5)", ScriptText(false)},
			    {"bool", "Ellipse e(1, 2, 3, 4); e.a = Math::QNaN; return e == e;", ScriptText(false)},
			    // 0 and -0 compare equal, so they hash equally.
			    {"bool", "Ellipse(-0.0, 0, 1, 2).hash() == Ellipse(0, 0, 1, 2).hash()", ScriptText(true)},
			    {"size_t", "Ellipse(1, 2, 3, -0.0).hash()", ComponentText(static_cast<uint64>(Ellipse(1.0, 2.0, 3.0, 0.0).hash()))},
			});
		}

		// Line has no script constructors yet, so its rows are checked through diameters the ellipse makes itself.
		TEST(EllipseBinding, HitTests)
		{
			ExpectShapeCases({
			    {"bool", "Ellipse(0, 0, 2, 1).contains(Vec2(2, 0))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 2, 1).contains(Vec2(0, 1))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 2, 1).contains(Vec2(2, 0.1))", ScriptText(false)},
			    {"bool", "Ellipse(0, 0, 2, 1).intersects(Point(2, 0))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 0, 1).intersects(Vec2(0, 0))", ScriptText(false)},
			    {"bool", "Ellipse(Vec2(3, 3)).contains(Vec2(3, 3))", ScriptText(false)},
			    {"bool", "Ellipse(0, 0, 8, 8).contains(Rect(0, 0, 5, 5))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 10, 10).contains(Rect(0, 0, 10, 10))", ScriptText(false)},
			    {"bool", "Ellipse(0, 0, 10, 10).contains(RectF(0, 0, 7, 7))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 10, 10).contains(Ellipse(0, 0, 11, 1))", ScriptText(false)},
			    {"bool", "Ellipse(0, 0, 2, 1).intersects(Ellipse(3, 0, 0.5, 0.5))",
			     ScriptText(Ellipse(0.0, 0.0, 2.0, 1.0).intersects(Ellipse(3.0, 0.0, 0.5, 0.5)))},
			    {"bool", "Ellipse(0, 0, 2, 1).intersects(RectF(1, 0, 5, 5))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 10, 10).contains(Circle(0, 0, 5))", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 2, 1).intersects(Circle(3, 0, 1.5))",
			     ScriptText(Ellipse(0.0, 0.0, 2.0, 1.0).intersects(Circle(3, 0, 1.5)))},
			    {"bool", "Ellipse(0, 0, 10, 10).contains(Ellipse(0, 0, 4, 8).boundingCircle())", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 10, 10).contains(Ellipse(0, 0, 2, 1).horizontalDiameter())", ScriptText(true)},
			    {"bool", "Ellipse(0, 0, 1, 1).contains(Ellipse(0, 0, 2, 1).horizontalDiameter())", ScriptText(false)},
			    {"bool", "Ellipse(5, 0, 2, 2).intersects(Ellipse(0, 0, 4, 1).horizontalDiameter())", ScriptText(true)},
			    {"bool", "Ellipse(0, 5, 1, 1).intersects(Ellipse(0, 0, 3, 3).boundingCircle())", ScriptText(false)},
			});
		}
	}
}
