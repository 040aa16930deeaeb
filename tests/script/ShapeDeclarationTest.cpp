// The Line, Triangle, Quad, RoundRect, Bezier2 and Bezier3 declarations as the script engine holds them, in
// registration order, and their members returning plain values by value called from C++ through the native calling
// convention, the returned bytes compared with the engine's own result.
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>
#include "DeclarationChecks.hpp"
#include "zlv/Bezier2.hpp"
#include "zlv/Bezier3.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/Line.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Script.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::test::ShapeDeclarationTests
{
	namespace
	{
		using namespace DeclarationChecks;

		// Passed as the last argument for the six types below, none of which lists functions in a
		// namespace of its own.
		const std::vector<std::string> NoFunctions = {};

		// ---- Line ----

		const std::vector<std::string> LineProperties = {"Vec2 begin", "Vec2 end"};

		// Constructors are written as void f(...), the form in which AngelScript takes them. After
		// the default and copy constructors come the four ways to give two end points, each as two
		// numbers or as one Vec2: both as numbers, the first as a Vec2, the second as a Vec2, and
		// both as Vec2. None of them is marked explicit.
		const std::vector<std::string> LineConstructors = {
		    "void f()",
		    "void f(const Line& in)",
		    "void f(double x0, double y0, double x1, double y1)",
		    "void f(const Vec2& in, double x1, double y1)",
		    "void f(double x0, double y0, const Vec2& in)",
		    "void f(const Vec2& in, const Vec2& in)",
		};

		// The rows follow registration order, so a new method belongs at the place where it is
		// registered, not at the end of the list. The set overloads repeat the four end point
		// forms of the constructors and add a whole Line. movedBy is const and returns a new Line,
		// while moveBy returns a reference to the line it changes. The intersects rows are written
		// out here instead of coming from HitTests, because Line also accepts Bezier3 and has no
		// contains or mouse queries. Long rows are adjacent literals joined by the compiler, so
		// the space before each break is part of the text.
		const std::vector<std::string> LineMethods = {
		    "bool opEquals(const Line& in) const",
		    "Line& set(double, double, double, double)",
		    "Line& set(Vec2, double, double)",
		    "Line& set(double, double, Vec2)",
		    "Line& set(Vec2, Vec2)",
		    "Line& set(const Line& in)",
		    "Line movedBy(double, double) const",
		    "Line movedBy(Vec2) const",
		    "Line& moveBy(double, double)",
		    "Line& moveBy(Vec2)",
		    "Line stretched(double) const",
		    "Line stretched(double, double) const",
		    "Vec2 vector() const",
		    "Vec2 normal() const",
		    "Line reversed() const",
		    "Line& reverse()",
		    "bool hasLength() const",
		    "double length() const",
		    "double lengthSq() const",
		    "Vec2& p(size_t)",
		    "const Vec2& p(size_t) const",
		    "Vec2 point(size_t) const",
		    "Vec2 position(double) const",
		    "Vec2 center() const",
		    "Vec2 closest(Vec2) const",
		    "RectF boundingRect() const",
		    "Line extractLine(double, double) const",
		    "Line lerp(const Line& in, double) const",
		    "size_t hash() const",
		    "bool intersects(const Point& in) const",
		    "bool intersects(const Vec2& in) const",
		    "bool intersects(const Line& in) const",
		    "bool intersects(const Bezier2& in) const",
		    "bool intersects(const Bezier3& in) const",
		    "bool intersects(const Rect& in) const",
		    "bool intersects(const RectF& in) const",
		    "bool intersects(const Circle& in) const",
		    "bool intersects(const Ellipse& in) const",
		    "bool intersects(const Triangle& in) const",
		    "bool intersects(const Quad& in) const",
		    "bool intersects(const RoundRect& in) const",
		    "bool intersects(const Polygon& in) const",
		    "bool intersects(const LineString& in) const",
		    "Optional<Vec2> intersectsAt(const Line& in) const",
		    "const Line& draw(const ColorF& in = Palette::White) const",
		    "const Line& draw(const ColorF& in, const ColorF& in) const",
		    "const Line& draw(double, const ColorF& in = Palette::White) const",
		    "const Line& draw(double, const ColorF& in, const ColorF& in) const",
		    "const Line& draw(const LineStyle& in, double, const ColorF& in = Palette::White) const",
		    "const Line& draw(const LineStyle& in, double, const ColorF& in, const ColorF& in) const",
		    "const Line& drawArrow(double width = 1.0, const Vec2& in headSize = Vec2(5.0, 5.0), const ColorF& in = "
		    "Palette::White) const",
		    "const Line& drawDoubleHeadedArrow(double width = 1.0, const Vec2& in headSize = Vec2(5.0, 5.0), const "
		    "ColorF& in = Palette::White) const",
		};

		// ---- Triangle ----

		const std::vector<std::string> TriangleProperties = {"Vec2 p0", "Vec2 p1", "Vec2 p2"};

		// The overloads made of numbers alone take 1, 2, 3, 4 or 6 doubles, so the count of
		// arguments decides between them: three numbers are a position and a side length, four add
		// an angle, and six are the three corners. The one with a single double is explicit, so
		// that a script number does not turn into a Triangle by itself.
		const std::vector<std::string> TriangleConstructors = {
		    "void f()",
		    "void f(const Triangle& in)",
		    "void f(double sides) explicit",
		    "void f(double sides, double angle)",
		    "void f(double x, double y, double sides)",
		    "void f(const Vec2& in, double sides)",
		    "void f(double x, double y, double sides, double angle)",
		    "void f(const Vec2& in, double sides, double angle)",
		    "void f(double x0, double y0, double x1, double y1, double x2, double y2)",
		    "void f(const Vec2& in, const Vec2& in, const Vec2& in)",
		};

		// The hit tests and the mouse queries as Triangle, Quad and RoundRect list them.
		std::vector<std::string> HitTests(const std::vector<std::string>& intersects, const std::vector<std::string>& contains)
		{
			// Filled in three steps whose order is part of the result: intersects rows, then
			// contains rows, then mouse queries. The order within the first two is that of the
			// lists passed in.
			std::vector<std::string> rows;
			for (const std::string& shape : intersects)
			{
				// For example, "Point" becomes "bool intersects(const Point& in) const".
				rows.push_back("bool intersects(const " + shape + "& in) const");
			}
			// An empty list adds no row here, which is how RoundRect goes without contains.
			for (const std::string& shape : contains)
			{
				rows.push_back("bool contains(const " + shape + "& in) const");
			}
			// These seven rows are added whatever the two lists hold. With 13 shapes and 7
			// contents, as for Triangle and Quad, the result has 13 + 7 + 7 = 27 rows; RoundRect,
			// with 12 and none, gets 19.
			for (const char* query : {"leftClicked", "leftPressed", "leftReleased", "rightClicked", "rightPressed",
			                          "rightReleased", "mouseOver"})
			{
				// The first literal is made a std::string because two character pointers cannot be
				// added.
				rows.push_back(std::string{"bool "} + query + "() const");
			}
			return rows;
		}

		// Puts several lists one after another, so that rows written by hand can surround the rows
		// HitTests builds. An initializer_list lets callers mix braced lists and function results
		// in one call.
		std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts)
		{
			std::vector<std::string> all;
			for (const auto& part : parts)
			{
				// Appending at the end keeps the order of the parts and of the rows within them.
				// Nothing is sorted or dropped, so a row listed twice would stay twice.
				all.insert(all.end(), part.begin(), part.end());
			}
			return all;
		}

		// Shared by Triangle and Quad; a shape added here adds an intersects row to both. Bezier3
		// is absent, unlike in the Line rows. This list has to stand above TriangleMethods and
		// QuadMethods: variables at namespace scope in one file are initialised from top to
		// bottom, and HitTests reads it while those two are being built.
		const std::vector<std::string> PolygonalShapes = {"Point",   "Vec2",    "Line",     "Bezier2",   "Rect",
		                                                  "RectF",   "Circle",  "Ellipse",  "Triangle",  "Quad",
		                                                  "RoundRect", "Polygon", "LineString"};
		// The shapes Triangle and Quad can be asked to contain, a shorter list than the one for
		// intersects: curves, circles, rounded rectangles, polygons and line strings are left out.
		// It must also be defined before the lists that use it.
		const std::vector<std::string> PolygonalContents = {"Point", "Vec2", "Line", "Rect", "RectF", "Triangle", "Quad"};

		// Three parts in registration order: 42 rows of its own, the 27 from HitTests, and 4 draw
		// rows, 73 in all. The hit tests therefore sit between hash and draw, and a method
		// registered after them belongs in the last part. One draw overload takes three colours,
		// as many as the triangle has corners. scaled and scaledAt are const and return a new
		// Triangle, whereas scale and scaleAt return a reference to the one they change.
		const std::vector<std::string> TriangleMethods = Joined({
		    {
		        "bool opEquals(const Triangle& in) const",
		        "Triangle& set(double, double, double, double, double, double)",
		        "Triangle& set(const Vec2& in, const Vec2& in, const Vec2& in)",
		        "Triangle& set(const Triangle& in)",
		        "Triangle movedBy(double, double) const",
		        "Triangle movedBy(Vec2) const",
		        "Triangle& moveBy(double, double)",
		        "Triangle& moveBy(Vec2)",
		        "Triangle& setCentroid(double, double)",
		        "Triangle& setCentroid(Vec2)",
		        "Vec2 centroid() const",
		        "Triangle stretched(double) const",
		        "Triangle rotated(double) const",
		        "Triangle rotatedAt(double, double, double) const",
		        "Triangle rotatedAt(Vec2, double) const",
		        "Triangle scaled(double) const",
		        "Triangle scaled(double, double) const",
		        "Triangle scaled(Vec2) const",
		        "Triangle& scale(double)",
		        "Triangle& scale(double, double)",
		        "Triangle& scale(Vec2)",
		        "Triangle scaledAt(Vec2, double) const",
		        "Triangle scaledAt(Vec2, double, double) const",
		        "Triangle scaledAt(Vec2, Vec2) const",
		        "Triangle& scaleAt(Vec2, double)",
		        "Triangle& scaleAt(Vec2, double, double)",
		        "Triangle& scaleAt(Vec2, Vec2)",
		        "Vec2& p(size_t)",
		        "const Vec2& p(size_t) const",
		        "Vec2 point(size_t) const",
		        "Line side(size_t) const",
		        "double area() const",
		        "double perimeter() const",
		        "RectF boundingRect() const",
		        "Circle getInscribedCircle() const",
		        "Polygon calculateBuffer(double) const",
		        "Polygon calculateRoundBuffer(double) const",
		        "LineString outline(bool closeRing = CloseRing::No) const",
		        "LineString outline(double, double) const",
		        "Polygon asPolygon() const",
		        "Triangle lerp(const Triangle& in, double) const",
		        "size_t hash() const",
		    },
		    HitTests(PolygonalShapes, PolygonalContents),
		    {
		        "const Triangle& draw(const ColorF& in = Palette::White) const",
		        "const Triangle& draw(const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "const Triangle& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const",
		        "const Triangle& drawFrame(double innerThickness, double outerThickness, const ColorF& in = "
		        "Palette::White) const",
		    },
		});

		// ---- Quad ----

		const std::vector<std::string> QuadProperties = {"Vec2 p0", "Vec2 p1", "Vec2 p2", "Vec2 p3"};

		// The conversions from Rect and RectF are explicit, so a script has to write Quad(rect)
		// and does not get a Quad where it passes a rectangle. No overload takes a mix of numbers
		// and points.
		const std::vector<std::string> QuadConstructors = {
		    "void f()",
		    "void f(const Quad& in)",
		    "void f(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)",
		    "void f(const Vec2 &in, const Vec2 &in, const Vec2 &in, const Vec2 &in)",
		    "void f(const Rect &in) explicit",
		    "void f(const RectF &in) explicit",
		};

		// Built like TriangleMethods, with 38 + 27 + 6 = 71 rows, but not a copy of it: there is
		// no rotated without a centre, no centroid and no inscribed circle, while triangle(size_t)
		// is added. The draw overload with several colours takes four. The two opCall rows let a
		// script write quad(texture) and get a TexturedQuad; they come after the draw rows.
		const std::vector<std::string> QuadMethods = Joined({
		    {
		        "bool opEquals(const Quad& in) const",
		        "Quad& set(double, double, double, double, double, double, double, double)",
		        "Quad& set(const Vec2& in, const Vec2& in, const Vec2& in, const Vec2& in)",
		        "Quad& set(const Quad& in)",
		        "Quad movedBy(double, double) const",
		        "Quad movedBy(Vec2) const",
		        "Quad& moveBy(double, double)",
		        "Quad& moveBy(Vec2)",
		        "Quad stretched(double) const",
		        "Quad rotatedAt(double, double, double) const",
		        "Quad rotatedAt(Vec2, double) const",
		        "Quad scaled(double) const",
		        "Quad scaled(double, double) const",
		        "Quad scaled(Vec2) const",
		        "Quad& scale(double)",
		        "Quad& scale(double, double)",
		        "Quad& scale(Vec2)",
		        "Quad scaledAt(Vec2, double) const",
		        "Quad scaledAt(Vec2, double, double) const",
		        "Quad scaledAt(Vec2, Vec2) const",
		        "Quad& scaleAt(Vec2, double)",
		        "Quad& scaleAt(Vec2, double, double)",
		        "Quad& scaleAt(Vec2, Vec2)",
		        "Vec2& p(size_t)",
		        "const Vec2& p(size_t) const",
		        "Vec2 point(size_t) const",
		        "Line side(size_t) const",
		        "Triangle triangle(size_t) const",
		        "double area() const",
		        "double perimeter() const",
		        "RectF boundingRect() const",
		        "Polygon calculateBuffer(double) const",
		        "Polygon calculateRoundBuffer(double) const",
		        "LineString outline(bool closeRing = CloseRing::No) const",
		        "LineString outline(double, double) const",
		        "Polygon asPolygon() const",
		        "Quad lerp(const Quad& in, double) const",
		        "size_t hash() const",
		    },
		    HitTests(PolygonalShapes, PolygonalContents),
		    {
		        "const Quad& draw(const ColorF& in = Palette::White) const",
		        "const Quad& draw(const ColorF& in, const ColorF& in, const ColorF& in, const ColorF& in) const",
		        "const Quad& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const",
		        "const Quad& drawFrame(double innerThickness, double outerThickness, const ColorF& in = "
		        "Palette::White) const",
		        "TexturedQuad opCall(const Texture& in) const",
		        "TexturedQuad opCall(const TextureRegion& in) const",
		    },
		});

		// ---- RoundRect ----

		const std::vector<std::string> RoundRectProperties = {"double x", "double y", "double w",
		                                                      "double h", "double r", "RectF rect"};

		// Position and size can each be given as two numbers or as one Vec2. Two overloads start
		// with a Vec2 followed by numbers alone: with two numbers the first is a single size, with
		// three the first two are width and height. The overload with two Vec2 has as many
		// arguments as the one with a single size and differs from it in the type of the second.
		const std::vector<std::string> RoundRectConstructors = {
		    "void f()",
		    "void f(const RoundRect& in)",
		    "void f(double _x, double _y, double _w, double _h, double _r)",
		    "void f(const Vec2 &in, double _w, double _h, double _r)",
		    "void f(double _x, double _y, const Vec2 &in, double _r)",
		    "void f(const Vec2 &in, double size, double r)",
		    "void f(const Vec2 &in, const Vec2 &in, double r)",
		    "void f(const RectF &in, double r)",
		};

		// The rows add up to 31 + 19 + 6 = 56. The shapes for HitTests are listed in place because
		// PolygonalShapes also holds Bezier2, which RoundRect does not accept; the empty braces
		// mean no contains rows. The set overloads follow the constructors except for the form
		// with a single size, which has no counterpart here. asPolygon takes a quality with a
		// default, unlike the one of Triangle and Quad, and the default colour of drawShadow is a
		// constructor call inside the declaration text.
		const std::vector<std::string> RoundRectMethods = Joined({
		    {
		        "bool opEquals(const RoundRect& in) const",
		        "RoundRect& set(double, double, double, double, double)",
		        "RoundRect& set(const Vec2& in, double, double, double)",
		        "RoundRect& set(double, double, const Vec2& in, double)",
		        "RoundRect& set(const Vec2& in, const Vec2& in, double)",
		        "RoundRect& set(const RectF& in, double)",
		        "RoundRect& set(const RoundRect& in)",
		        "RoundRect& setPos(double, double)",
		        "RoundRect& setPos(Vec2)",
		        "RoundRect& setCenter(double, double)",
		        "RoundRect& setCenter(Vec2)",
		        "RoundRect& setSize(double, double)",
		        "RoundRect& setSize(Vec2)",
		        "RoundRect movedBy(double, double) const",
		        "RoundRect movedBy(Vec2) const",
		        "RoundRect& moveBy(double, double)",
		        "RoundRect& moveBy(Vec2)",
		        "RoundRect stretched(double) const",
		        "RoundRect stretched(double, double) const",
		        "RoundRect stretched(Vec2) const",
		        "RoundRect stretched(double, double, double, double) const",
		        "Vec2 topCenter() const",
		        "Vec2 rightCenter() const",
		        "Vec2 bottomCenter() const",
		        "Vec2 leftCenter() const",
		        "Vec2 center() const",
		        "double area() const",
		        "double perimeter() const",
		        "Polygon asPolygon(uint32 quality = 24) const",
		        "RoundRect lerp(const RoundRect& in, double) const",
		        "size_t hash() const",
		    },
		    HitTests({"Point", "Vec2", "Line", "Rect", "RectF", "Circle", "Ellipse", "Triangle", "Quad", "RoundRect",
		              "Polygon", "LineString"},
		             {}),
		    {
		        "const RoundRect& draw(const ColorF& in = Palette::White) const",
		        "const RoundRect& drawFrame(double thickness = 1.0, const ColorF& in = Palette::White) const",
		        "const RoundRect& drawFrame(double innerThickness, double outerThickness, const ColorF& in = "
		        "Palette::White) const",
		        "const RoundRect& drawShadow(const Vec2& in offset, double blurRadius, double spread = 0.0, const "
		        "ColorF& in color = ColorF(0.0, 0.5)) const",
		        "TexturedRoundRect opCall(const Texture& in) const",
		        "TexturedRoundRect opCall(const TextureRegion& in) const",
		    },
		});

		// ---- Bezier2 and Bezier3 ----

		const std::vector<std::string> Bezier2Properties = {"Vec2 p0", "Vec2 p1", "Vec2 p2"};

		// Default, copy and the three points; there is no form taking separate numbers.
		const std::vector<std::string> Bezier2Constructors = {
		    "void f()",
		    "void f(const Bezier2 &in)",
		    "void f(const Vec2& in, const Vec2& in, const Vec2& in)",
		};

		// Shorter than the lists above: no opEquals, no set and no moving or scaling, so HitTests
		// and Joined are not used. Nine shapes can be tested with intersects, none of them a
		// curve, rounded rectangle, polygon or line string. getLineString has one form for the
		// whole curve and one for a range from start to end. In the draw rows quality comes last
		// with a default of 24, so a script that sets it must also give the colour.
		const std::vector<std::string> Bezier2Methods = {
		    "Vec2& p(size_t)",
		    "const Vec2& p(size_t) const",
		    "Vec2 point(size_t) const",
		    "Vec2 getPos(double) const",
		    "Vec2 getTangent(double) const",
		    "LineString getLineString(int32 quality = 24) const",
		    "LineString getLineString(double start, double end, int32 quality = 24) const",
		    "RectF boundingRect() const",
		    "size_t hash() const",
		    "bool intersects(const Point& in) const",
		    "bool intersects(const Vec2& in) const",
		    "bool intersects(const Line& in) const",
		    "bool intersects(const Rect& in) const",
		    "bool intersects(const RectF& in) const",
		    "bool intersects(const Circle& in) const",
		    "bool intersects(const Ellipse& in) const",
		    "bool intersects(const Triangle& in) const",
		    "bool intersects(const Quad& in) const",
		    "const Bezier2& draw(const ColorF& in = Palette::White, int32 quality = 24) const",
		    "const Bezier2& draw(double, const ColorF& in = Palette::White, int32 quality = 24) const",
		    "const Bezier2& draw(const LineStyle& in, double, const ColorF& in = Palette::White, int32 quality = 24) "
		    "const",
		};

		// One point more than Bezier2, which is also the difference between the two sets of
		// constructors.
		const std::vector<std::string> Bezier3Properties = {"Vec2 p0", "Vec2 p1", "Vec2 p2", "Vec2 p3"};

		// The last form takes four points, in the order of the properties p0 to p3.
		const std::vector<std::string> Bezier3Constructors = {
		    "void f()",
		    "void f(const Bezier3 &in)",
		    "void f(const Vec2& in, const Vec2& in, const Vec2& in, const Vec2& in)",
		};

		// The same rows as for Bezier2 with the type name changed, except that intersects accepts
		// three shapes here, Line, Circle and Ellipse, instead of nine. A row added to one of the
		// two lists therefore does not automatically belong in the other.
		const std::vector<std::string> Bezier3Methods = {
		    "Vec2& p(size_t)",
		    "const Vec2& p(size_t) const",
		    "Vec2 point(size_t) const",
		    "Vec2 getPos(double) const",
		    "Vec2 getTangent(double) const",
		    "LineString getLineString(int32 quality = 24) const",
		    "LineString getLineString(double start, double end, int32 quality = 24) const",
		    "RectF boundingRect() const",
		    "size_t hash() const",
		    "bool intersects(const Line& in) const",
		    "bool intersects(const Circle& in) const",
		    "bool intersects(const Ellipse& in) const",
		    "const Bezier3& draw(const ColorF& in = Palette::White, int32 quality = 24) const",
		    "const Bezier3& draw(double, const ColorF& in = Palette::White, int32 quality = 24) const",
		    "const Bezier3& draw(const LineStyle& in, double, const ColorF& in = Palette::White, int32 quality = 24) "
		    "const",
		};
	}

	// Compares the lists above with the engine type by type. A change to a registered signature,
	// default argument or position has to be made in the matching list as well.
	TEST(ShapeDeclarations, RegisteredInOrderAsWritten)
	{
		// Ends the test at once when there is no engine, so that the checks below do not run
		// without one.
		ASSERT_NE(Script::GetEngine(), nullptr);
		// After the type name come properties, constructors, methods and functions. The first four
		// lists share one type, so the compiler would not notice two of them exchanged.
		ExpectDeclarations("Line", LineProperties, LineConstructors, LineMethods, NoFunctions);
		ExpectDeclarations("Triangle", TriangleProperties, TriangleConstructors, TriangleMethods, NoFunctions);
		ExpectDeclarations("Quad", QuadProperties, QuadConstructors, QuadMethods, NoFunctions);
		// The properties checked here hold both the single numbers and the RectF named rect.
		ExpectDeclarations("RoundRect", RoundRectProperties, RoundRectConstructors, RoundRectMethods, NoFunctions);
		ExpectDeclarations("Bezier2", Bezier2Properties, Bezier2Constructors, Bezier2Methods, NoFunctions);
		ExpectDeclarations("Bezier3", Bezier3Properties, Bezier3Constructors, Bezier3Methods, NoFunctions);
	}

	// Members returning plain values by value, called through the script engine's native call: the bytes that come
	// back are those of the same C++ call.
	TEST(ShapeDeclarations, ValuesReturnedByValueKeepTheirBytes)
	{
		// The declaration texts used below also appear in the method lists above, so a renamed or
		// retyped member has to be changed in both places. The ShapeAbi test for shape values
		// makes the same calls and needs the same change.
		Line line{1.25, -2, 7, 3.5};
		ExpectSameBytes(CallMember<Line>("Line", "Line movedBy(double, double) const", &line,
		                                 [](asIScriptContext* c) {
			                                 // Arguments are set by position, counted from 0,
			                                 // before the call runs. Both parameters are declared
			                                 // double, so both use SetArgDouble.
			                                 c->SetArgDouble(0, 0.5);
			                                 c->SetArgDouble(1, -3);
		                                 }),
		                line.movedBy(0.5, -3), "Line::movedBy");
		// The empty callback stands for a call without arguments.
		ExpectSameBytes(CallMember<Vec2>("Line", "Vec2 normal() const", &line, [](asIScriptContext*) {}), line.normal(),
		                "Line::normal");
		ExpectSameBytes(CallMember<RectF>("Line", "RectF boundingRect() const", &line, [](asIScriptContext*) {}),
		                line.boundingRect(), "Line::boundingRect");
		// The result is read as all 64 bits of the script's size_t, so a result cut to 32 bits
		// would show unless the upper half happened to be zero.
		ExpectSameBytes(CallMember<uint64>("Line", "size_t hash() const", &line, [](asIScriptContext*) {}), line.hash(),
		                "Line::hash");

		// Six different coordinates, apart from the corner at the origin, give three sides of
		// different lengths, so one side cannot be mistaken for another.
		Triangle triangle{0, 0, 10, 2, 3, 8};
		ExpectSameBytes(CallMember<Triangle>("Triangle", "Triangle rotated(double) const", &triangle,
		                                     [](asIScriptContext* c) { c->SetArgDouble(0, 0.75); }),
		                triangle.rotated(0.75), "Triangle::rotated");
		// The setter has to match the width of the declared parameter: size_t is 64 bits here, so
		// SetArgDWord would not fit.
		ExpectSameBytes(CallMember<Line>("Triangle", "Line side(size_t) const", &triangle,
		                                 [](asIScriptContext* c) { c->SetArgQWord(0, 2); }),
		                triangle.side(2), "Triangle::side");
		// The declared return type is Circle, and the bytes are read as the C++ Circle, a type
		// other than that of the object.
		ExpectSameBytes(CallMember<Circle>("Triangle", "Circle getInscribedCircle() const", &triangle,
		                                   [](asIScriptContext*) {}),
		                triangle.getInscribedCircle(), "Triangle::getInscribedCircle");

		// Four corners without a right angle or parallel sides, so the result does not rest on the
		// symmetry of a rectangle.
		Quad quad{0, 0, 10, 1, 9, 8, -1, 7};
		ExpectSameBytes(CallMember<Quad>("Quad", "Quad scaled(double, double) const", &quad,
		                                 [](asIScriptContext* c) {
			                                 // The negative second factor mirrors one axis, so the
			                                 // sign has to survive the passing as well as the
			                                 // size.
			                                 c->SetArgDouble(0, 2);
			                                 c->SetArgDouble(1, -0.5);
		                                 }),
		                quad.scaled(2, -0.5), "Quad::scaled");
		// A Quad gives back a Triangle, three points out of an object of four.
		ExpectSameBytes(CallMember<Triangle>("Quad", "Triangle triangle(size_t) const", &quad,
		                                     [](asIScriptContext* c) { c->SetArgQWord(0, 1); }),
		                quad.triangle(1), "Quad::triangle");
		ExpectSameBytes(CallMember<double>("Quad", "double area() const", &quad, [](asIScriptContext*) {}), quad.area(),
		                "Quad::area");

		// Width and height are equal here, so the unequal arguments of stretched below are what
		// set the sides apart.
		RoundRect shape{10, 10, 20, 20, 3};
		ExpectSameBytes(CallMember<RoundRect>("RoundRect", "RoundRect stretched(double, double, double, double) const",
		                                      &shape,
		                                      [](asIScriptContext* c) {
			                                      // The values 1 to 4 go to the parameters in
			                                      // declaration order; the direct call must list them
			                                      // in the same order, or the two results would differ
			                                      // for a reason that has nothing to do with the
			                                      // engine.
			                                      c->SetArgDouble(0, 1);
			                                      c->SetArgDouble(1, 2);
			                                      c->SetArgDouble(2, 3);
			                                      c->SetArgDouble(3, 4);
		                                      }),
		                shape.stretched(1, 2, 3, 4), "RoundRect::stretched");
		ExpectSameBytes(CallMember<Vec2>("RoundRect", "Vec2 center() const", &shape, [](asIScriptContext*) {}),
		                shape.center(), "RoundRect::center");

		// The quadratic curve has three points and the cubic one below has four, as in their
		// property lists.
		Bezier2 quadratic{{0, 0}, {1, 2}, {2, 0}};
		ExpectSameBytes(CallMember<Vec2>("Bezier2", "Vec2 getPos(double) const", &quadratic,
		                                 [](asIScriptContext* c) { c->SetArgDouble(0, 0.25); }),
		                quadratic.getPos(0.25), "Bezier2::getPos");
		// A result computed from the whole curve, in contrast to the check above, which evaluates
		// it at one parameter.
		ExpectSameBytes(CallMember<RectF>("Bezier2", "RectF boundingRect() const", &quadratic, [](asIScriptContext*) {}),
		                quadratic.boundingRect(), "Bezier2::boundingRect");
		Bezier3 cubic{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
		// Evaluated at 0.25 on both sides. The argument in the callback and the one in the direct
		// call must be changed together.
		ExpectSameBytes(CallMember<Vec2>("Bezier3", "Vec2 getTangent(double) const", &cubic,
		                                 [](asIScriptContext* c) { c->SetArgDouble(0, 0.25); }),
		                cubic.getTangent(0.25), "Bezier3::getTangent");
	}
}
