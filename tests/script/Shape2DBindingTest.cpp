// Shape2D and FloatRect in scripts: the factories, construction from arrays (an index past the vertices refused),
// copies and the conversion to Polygon, each compared with the same computation in C++; the declarations in order.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "PointListText.hpp"
#include "ShapeDeclarations.hpp"
#include "VectorScriptTest.hpp"
#include "zlv/FloatRect.hpp"
#include "zlv/Line.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Shape2D.hpp"

namespace zlv::test::Shape2DBindingTests
{
	namespace
	{
		// Script source put before each test body. made(last) builds three vertices and one
		// triangle with the indices 0, 1 and last, so made(2) is a valid right triangle, while
		// made(3) names a vertex that does not exist. TriangleIndex has its fields set one by one,
		// and the index array is resized first so that i[0] exists when it is assigned.
		const std::string Prelude =
		    "Shape2D made(uint16 last) { Array<Float2> v = {Float2(0, 0), Float2(10, 0), Float2(0, 10)}; "
		    "TriangleIndex t; t.i0 = 0; t.i1 = 1; t.i2 = last; Array<TriangleIndex> i; i.resize(1); i[0] = t; "
		    "return Shape2D(v, i); } ";

		// Runs a body that yields a Shape2D and returns the result as text, to be compared with
		// ListText of a C++ shape. The body may be a bare expression, or statements ending in
		// their own return when it needs locals.
		String RunShape(const std::string& body)
		{
			return RunValue<Shape2D>("Shape2D", body, Prelude);
		}

		TEST(Shape2DBinding, FactoriesAsTheEngine)
		{
			// Spelled out because the C++ side needs a double to set against Math::Pi in the
			// script text.
			const double pi = 3.141592653589793;
			// Each row pairs script code with the C++ call it must match. Some rows leave out
			// trailing arguments, so the script defaults are compared with the C++ ones. Plus and
			// Squircle with a radius of 0 must give an empty shape, not an exception. The NStar
			// row with five points passes 10 * 0.38196601125010515 = 3.8196601125010515 as its
			// inner radius and must match Star(10). The arrow rows using s.line(0) reach the Line
			// overloads, the ones with two Vec2 the point overloads.
			const std::pair<std::string, Shape2D> cases[] = {
			    {"Shape2D::Cross(10, 2)", Shape2D::Cross(10, 2)},
			    {"Shape2D::Plus(10, 2, Vec2(0, 0), Math::Pi / 4)", Shape2D::Plus(10, 2, Vec2{0, 0}, pi / 4)},
			    {"Shape2D::Plus(10, 2, Vec2(3, 4), 1.0 / 2)", Shape2D::Plus(10, 2, Vec2{3, 4}, 0.5)},
			    {"Shape2D::Plus(0, 2)", Shape2D{}},
			    {"Shape2D::Pentagon(10, Vec2(1, 2))", Shape2D::Pentagon(10, Vec2{1, 2})},
			    {"Shape2D::Hexagon(10, Vec2(1, 2), 1.0 / 4)", Shape2D::Hexagon(10, Vec2{1, 2}, 0.25)},
			    {"Shape2D::Ngon(7, 10)", Shape2D::Ngon(7, 10)},
			    {"Shape2D::Star(10)", Shape2D::Star(10)},
			    {"Shape2D::NStar(5, 10, 10 * 0.38196601125010515)", Shape2D::Star(10)},
			    {"Shape2D::NStar(6, 10, 4, Vec2(5, 5), 1)", Shape2D::NStar(6, 10, 4, Vec2{5, 5}, 1)},
			    {"Shape2D::Arrow(Vec2(0, 0), Vec2(100, 0), 10, Vec2(20, 20))",
			     Shape2D::Arrow(Vec2{0, 0}, Vec2{100, 0}, 10, Vec2{20, 20})},
			    {"LineString s = {Vec2(0, 0), Vec2(100, 50)}; return Shape2D::Arrow(s.line(0), 10, Vec2(20, 20));",
			     Shape2D::Arrow(Line{0, 0, 100, 50}, 10, Vec2{20, 20})},
			    {"Shape2D::DoubleHeadedArrow(Vec2(0, 0), Vec2(100, 0), 10, Vec2(20, 20))",
			     Shape2D::DoubleHeadedArrow(Vec2{0, 0}, Vec2{100, 0}, 10, Vec2{20, 20})},
			    {"LineString s = {Vec2(0, 0), Vec2(100, 50)}; return Shape2D::DoubleHeadedArrow(s.line(0), 10, Vec2(20, 20));",
			     Shape2D::DoubleHeadedArrow(Line{0, 0, 100, 50}, 10, Vec2{20, 20})},
			    {"Shape2D::Rhombus(20, 10, Vec2(5, 5), 1)", Shape2D::Rhombus(20, 10, Vec2{5, 5}, 1)},
			    {"Shape2D::RectBalloon(RectF(0, 0, 100, 50), Vec2(300, 30))",
			     Shape2D::RectBalloon(RectF{0, 0, 100, 50}, Vec2{300, 30})},
			    {"Shape2D::RectBalloon(RectF(0, 0, 100, 50), Vec2(30, 300), 1.0 / 4)",
			     Shape2D::RectBalloon(RectF{0, 0, 100, 50}, Vec2{30, 300}, 0.25)},
			    {"Shape2D::Stairs(Vec2(0, 100), 100, 100, 4)", Shape2D::Stairs(Vec2{0, 100}, 100, 100, 4)},
			    {"Shape2D::Stairs(Vec2(0, 100), 100, 100, 4, false)", Shape2D::Stairs(Vec2{0, 100}, 100, 100, 4, false)},
			    {"Shape2D::Heart(50, Vec2(100, 100))", Shape2D::Heart(50, Vec2{100, 100})},
			    {"Shape2D::Squircle(10, Vec2(1, 2), 20)", Shape2D::Squircle(10, Vec2{1, 2}, 20)},
			    {"Shape2D::Squircle(0, Vec2(1, 2), 20)", Shape2D{}},
			};
			for (const auto& [body, expected] : cases)
			{
				// The body is printed on failure, since all rows share this line; a failed row
				// does not stop the ones after it.
				EXPECT_EQ(RunShape(body), ListText(expected)) << body;
			}
			// Compares C++ with C++, with no script involved: Cross(10, 2) has the same text as
			// Plus(10, 2) turned by a quarter of pi. Together with the first two rows this ties
			// the two script factories to each other.
			EXPECT_EQ(ListText(Shape2D::Cross(10, 2)), ListText(Shape2D::Plus(10, 2, Vec2{0, 0}, pi / 4)));
		}

		TEST(Shape2DBinding, ArraysCopiesAndPolygons)
		{
			// The C++ twin of made(2) in Prelude. Vertices and indices must stay in the same order
			// as there, because the texts are compared as lists.
			const Shape2D made{Array<Float2>{{0, 0}, {10, 0}, {0, 10}}, Array<TriangleIndex>{{0, 1, 2}}};
			// The copy rows overwrite the source after copying: b must still be Star(10) when a
			// has become empty or a hexagon, which fails if the two share storage that assignment
			// changes. Assigning a to itself must not lose its contents. Two empty arrays are
			// accepted, as there is no index to refuse, and give the same text as a default shape.
			const std::pair<std::string, Shape2D> cases[] = {
			    {"Shape2D s; return s;", Shape2D{}},
			    {"made(2)", made},
			    {"Shape2D a = Shape2D::Star(10); Shape2D b(a); a = Shape2D(); return b;", Shape2D::Star(10)},
			    {"Shape2D a = Shape2D::Star(10); Shape2D b; b = a; a = Shape2D::Hexagon(3); return b;", Shape2D::Star(10)},
			    {"Shape2D a = Shape2D::Star(10); a = a; return a;", Shape2D::Star(10)},
			    {"Array<Float2> v; Array<TriangleIndex> i; return Shape2D(v, i);", Shape2D{}},
			};
			for (const auto& [body, expected] : cases)
			{
				EXPECT_EQ(RunShape(body), ListText(expected)) << body;
			}
			// An empty shape converts to an empty polygon without raising an exception.
			EXPECT_EQ(RunValue<Polygon>("Polygon", "Array<Float2> v; Array<TriangleIndex> i; return Shape2D(v, i).asPolygon();",
			                            Prelude),
			          ListText(Polygon{}));
			// The expected polygon comes from the C++ shape above, so this checks both
			// construction from arrays and the conversion.
			EXPECT_EQ(RunValue<Polygon>("Polygon", "made(2).asPolygon()", Prelude), ListText(made.asPolygon()));
			EXPECT_EQ(RunValue<Polygon>("Polygon", "Shape2D::Heart(50).asPolygon()", Prelude),
			          ListText(Shape2D::Heart(50).asPolygon()));
			// Each draw call returns the shape, which is what lets the next one be chained to it.
			// Reaching return 1 shows that the chain ran without an exception; what was drawn is
			// not compared.
			EXPECT_EQ(RunScalar("int32", "const ColorF c(1, 1, 1, 1); Shape2D::Star(10).draw(c).drawFrame(2, c).drawWireframe(1, c); return 1;", Prelude),
			          ScriptText(int64{1}));
		}

		TEST(Shape2DBinding, AnIndexPastTheVerticesIsRefused)
		{
			// With three vertices the valid indices are 0 to 2, so 3 is the first one refused. The
			// exception ends the script before return 1, and its text becomes the result.
			EXPECT_EQ(RunScalar("int32", "Shape2D s = made(3); return 1;", Prelude),
			          ExceptionText("Shape2D::Shape2D() index out of range"));
			// 65535 is the largest uint16. The refusal comes from the constructor, so draw is
			// never reached with such an index.
			EXPECT_EQ(RunScalar("int32", "Shape2D s = made(65535); s.draw(ColorF(1, 1, 1, 1)); return 1;", Prelude),
			          ExceptionText("Shape2D::Shape2D() index out of range"));
			// Caught in the script, the shape it left is empty.
			EXPECT_EQ(RunScalar("bool",
			                    "Array<Float2> v = {Float2(0, 0)}; TriangleIndex t; t.i2 = 1; Array<TriangleIndex> i; "
			                    "i.resize(1); i[0] = t; try { Shape2D s(v, i); return false; } catch { return true; } return false;",
			                    Prelude),
			          ScriptText(true));
		}

		TEST(FloatRectBinding, FieldsAndConstructors)
		{
			// Reads a FloatRect result as float values; the expected side uses ValueText with the
			// same two template arguments.
			auto floats = [](const std::string& body) {
				return EvaluateValue<FloatRect, float>("FloatRect", body);
			};
			// The extra parentheses around the expected value keep the comma between the template
			// arguments from being read as a separator of macro arguments.
			EXPECT_EQ(floats("FloatRect(1, 2, 3, 4)"), (ValueText<FloatRect, float>(FloatRect{1.0f, 2.0f, 3.0f, 4.0f})));
			// Goes through the copy constructor. 1.0f / 3 has no exact binary form, so a detour
			// through another precision or a rounding on the way could show.
			EXPECT_EQ(floats("FloatRect(FloatRect(1.0f / 3, 2, 3, 4))"),
			          (ValueText<FloatRect, float>(FloatRect{1.0f / 3, 2.0f, 3.0f, 4.0f})));
			// Writes and reads single fields: bottom becomes 2 + 3 = 5 and left is 5, so the sum
			// is 10.
			EXPECT_EQ(RunScalar("float", "FloatRect r(1, 2, 3, 4); r.left = 5; r.bottom = r.top + r.right; return r.left + r.bottom;"),
			          ScriptText(10.0f));
			// A declared rectangle starts at zero even where the stack held another value.
			EXPECT_EQ(RunScalar("float", "{ FloatRect a(7, 8, 9, 10); } FloatRect r; return r.left + r.top + r.right + r.bottom;"),
			          ScriptText(0.0f));
			// Methods and functions are left out of the list. Designated initialisers must follow
			// the order in which the struct declares its members.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "FloatRect",
			    .properties = {"float left", "float top", "float right", "float bottom"},
			    .constructors = {"void f()", "void f(const FloatRect &in)", "void f(float, float, float, float)"},
			});
		}

		TEST(Shape2DBinding, RegisteredInOrderAsWritten)
		{
			// Default arguments and parameter names are written out as part of each declaration.
			// The factories are listed without the Shape2D:: prefix that scripts use to call them.
			// Arrow and DoubleHeadedArrow each appear twice, first from two points and then from a
			// Line, and Squircle has no defaults.
			ShapeDeclarations::ExpectDeclarations({
			    .type = "Shape2D",
			    .constructors = {"void f()", "void f(const Shape2D& in)",
			                     "void f(const Array<Float2>& in, const Array<TriangleIndex>& in)"},
			    .methods = {"Shape2D& opAssign(const Shape2D& in)",
			                "const Shape2D& draw(const ColorF& in color = Palette::White) const",
			                "const Shape2D& drawFrame(double thickness = 1.0, const ColorF& in color = Palette::White) const",
			                "const Shape2D& drawWireframe(double thickness = 1.0, const ColorF& in color = Palette::White) const",
			                "Polygon asPolygon() const"},
			    .functions = {
			        "Shape2D Cross(double r, double width, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
			        "Shape2D Plus(double r, double width, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
			        "Shape2D Pentagon(double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
			        "Shape2D Hexagon(double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
			        "Shape2D Ngon(uint32 n, double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
			        "Shape2D Star(double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
			        "Shape2D NStar(uint32 n, double rOuter, double rInner, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
			        "Shape2D Arrow(const Vec2& in from, const Vec2& in to, double width, const Vec2& in headSize)",
			        "Shape2D Arrow(const Line& in line, double width, const Vec2& in headSize)",
			        "Shape2D DoubleHeadedArrow(const Vec2& in from, const Vec2& in to, double width, const Vec2& in headSize)",
			        "Shape2D DoubleHeadedArrow(const Line& in line, double width, const Vec2& in headSize)",
			        "Shape2D Rhombus(double w, double h, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
			        "Shape2D RectBalloon(const RectF& in rect, const Vec2& in target, double pointingRootRatio = 0.5)",
			        "Shape2D Stairs(const Vec2& in base, double w, double h, int32 steps, bool upStairs = true)",
			        "Shape2D Heart(double r, const Vec2& in center = Vec2(0, 0), double angle = 0.0)",
			        "Shape2D Squircle(double r, const Vec2& in center, uint32 quality)",
			    },
			});
		}
	}
}
