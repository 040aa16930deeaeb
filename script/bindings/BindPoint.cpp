/*
 * Registers the members of the integer point with the script engine, along with the free functions
 * scripts reach as Point::Zero() and the like. Most rows bind an engine member directly, with an
 * explicit pointer type choosing among its overloads. Integer division is the exception: its
 * operators pass through two small function objects to DividePoint, which checks the divisor
 * before dividing. The rows are held in three tables, and BindPoint applies them in a fixed order
 * at the end.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/Polygon.hpp"

// Point: the integer point, mixed with Float2 (single precision) and Vec2 (double precision).
namespace zlv::ScriptBinding
{
	namespace
	{
		// Scripts reach x and y through the registered offsets, as int32 values in the object's
		// own memory. The check pins two adjacent 4-byte fields with no padding, so a change to
		// the engine type stops the build here instead of shifting what scripts read.
		static_assert(offsetof(Point, x) == 0 && offsetof(Point, y) == 4 && sizeof(Point) == 8);

		// Integer division as the script language divides: a zero divisor or -2147483648 / -1 raises the
		// language's own exception (once) and gives (0, 0), where the native division would trap.
		bool DivisorFits(const int32 a, const int32 b)
		{
			// With b = -1 the smallest int32 has no answer, since 2147483648 is one more than the
			// largest value, 2147483647. Any other a divides by -1 without trouble: 7 / -1 is -7.
			// Testing b for zero first settles that case whatever a is.
			return (b != 0) && !((b == -1) && (a == std::numeric_limits<int32>::min()));
		}

		// Divides component by component, x before y, and returns as soon as one component cannot
		// be divided. CheckedDivide is therefore reached at most once per call, which is what
		// keeps the exception single: (5, 5) / (0, 0) stops at x and never looks at y.
		Point DividePoint(const Point& a, const Point& b)
		{
			if (!DivisorFits(a.x, b.x))
			{
				// The pair is already known not to fit, so CheckedDivide is called here for the
				// exception it raises, and its zero result becomes x.
				return {CheckedDivide(a.x, b.x), 0};
			}
			if (!DivisorFits(a.y, b.y))
			{
				// x could have been divided at this point, but its quotient is dropped so that a
				// failure has one result whichever component caused it: (8, 5) / (2, 0) gives (0,
				// 0) and not (4, 0).
				return {0, CheckedDivide(a.y, b.y)};
			}
			// Both pairs fit, so the native division cannot trap. It truncates toward zero: (7,
			// -7) / (2, 2) is (3, -3).
			return {a.x / b.x, a.y / b.y};
		}

		// A type rather than a function, because BinaryOperator and CompoundOperator take the
		// operation as a template type argument. Both opDiv(int32) and opDivAssign(int32) are
		// built on it, so the two follow the same divisor rules.
		struct DivideByScalar
		{
			// The scalar is spread over both components, so s = 0 fails at x and raises once. The
			// components can still differ: (1, -2147483648) with s = -1 passes the check for x and
			// fails the one for y.
			Point operator()(const Point& p, const int32 s) const { return DividePoint(p, Point{s, s}); }
		};

		// The counterpart for a divisor with its own x and y, used by opDiv(Point). There is no
		// opDivAssign taking a Point, so this one is passed to BinaryOperator alone.
		struct DivideByPoint
		{
			Point operator()(const Point& p, const Point& q) const { return DividePoint(p, q); }
		};
	}

	// No row here declares a type, and AngelScript rejects a declaration that names an unknown
	// one. Point and the types in the signatures, such as Float2, Vec2, Circle and Polygon, must
	// therefore be registered before this runs. BindPolygon names Point in turn, so the two types
	// have to be declared ahead of both functions.
	void BindPoint(asIScriptEngine* engine)
	{
		// Carries the C++ type and the script name together, so the member rows made from it
		// attach to the same script type.
		const ClassRows<Point> point{"Point"};
		// Each pointer type must agree with the declaration beside it, so change both together.
		// The operand decides the result type: Point times int32 stays a Point, times float
		// becomes a Float2 and times double a Vec2. The opMul_r rows serve a scalar on the left,
		// as in 2 * p. int32 and Point divisors go through the checked helpers, while
		// floating-point divisors use the engine's operator/. The space in "operator- >" is
		// required, because "->" would be read as a single token.
		const Row rows[] = {
		    point.property("int32 x", offsetof(Point, x)),
		    point.property("int32 y", offsetof(Point, y)),

		    point.zeroConstructor("void f()"),
		    point.copyConstructor("void f(const Point& in)"),
		    point.constructor<int32, int32>("void f(int32 x, int32 y)"),
		    point.fieldListConstructor<int32, int32>("void f(const int32& in) {int32, int32}"),

		    point.method<int32 (Point::*)(size_t) const, &Point::elem>("int32 elem(size_t) const"),
		    point.method<Point (Point::*)() const, &Point::operator- >("Point opNeg() const"),
		    point.method<Point (Point::*)(Point) const, &Point::operator+ >("Point opAdd(Point) const"),
		    point.method<Point (Point::*)(Point) const, &Point::operator- >("Point opSub(Point) const"),
		    point.method<Float2 (Point::*)(Float2) const, &Point::operator+ >("Float2 opAdd(Float2) const"),
		    point.method<Float2 (Point::*)(Float2) const, &Point::operator- >("Float2 opSub(Float2) const"),
		    point.method<Vec2 (Point::*)(Vec2) const, &Point::operator+ >("Vec2 opAdd(Vec2) const"),
		    point.method<Vec2 (Point::*)(Vec2) const, &Point::operator- >("Vec2 opSub(Vec2) const"),
		    point.method<Point (Point::*)(int32) const, &Point::operator* >("Point opMul(int32) const"),
		    point.method<Float2 (Point::*)(float) const, &Point::operator* >("Float2 opMul(float) const"),
		    point.method<Vec2 (Point::*)(double) const, &Point::operator* >("Vec2 opMul(double) const"),
		    point.method<Point (Point::*)(Point) const, &Point::operator* >("Point opMul(Point) const"),
		    point.method<Float2 (Point::*)(Float2) const, &Point::operator* >("Float2 opMul(Float2) const"),
		    point.method<Vec2 (Point::*)(Vec2) const, &Point::operator* >("Vec2 opMul(Vec2) const"),
		    point.method<&MulReversed<Point, int32>>("Point opMul_r(int32) const"),
		    point.method<&MulReversed<Point, float>>("Float2 opMul_r(float) const"),
		    point.method<&MulReversed<Point, double>>("Vec2 opMul_r(double) const"),
		    point.method<&BinaryOperator<Point, int32, DivideByScalar>>("Point opDiv(int32) const"),
		    point.method<Float2 (Point::*)(float) const, &Point::operator/ >("Float2 opDiv(float) const"),
		    point.method<Vec2 (Point::*)(double) const, &Point::operator/ >("Vec2 opDiv(double) const"),
		    point.method<&BinaryOperator<Point, Point, DivideByPoint>>("Point opDiv(Point) const"),
		    point.method<Float2 (Point::*)(Float2) const, &Point::operator/ >("Float2 opDiv(Float2) const"),
		    point.method<Vec2 (Point::*)(Vec2) const, &Point::operator/ >("Vec2 opDiv(Vec2) const"),
		    point.method<Point& (Point::*)(Point), &Point::operator+= >("Point& opAddAssign(Point)"),
		    point.method<Point& (Point::*)(Point), &Point::operator-= >("Point& opSubAssign(Point)"),
		    point.method<Point& (Point::*)(int32), &Point::operator*= >("Point& opMulAssign(int32)"),
		    point.method<&CompoundOperator<Point, int32, DivideByScalar>>("Point& opDivAssign(int32)"),
		    point.equals("bool opEquals(const Point& in) const"),

		    point.method<bool (Point::*)() const, &Point::isZero>("bool isZero() const"),
		    point.method<int32 (Point::*)() const, &Point::minComponent>("int32 minComponent() const"),
		    point.method<int32 (Point::*)() const, &Point::maxComponent>("int32 maxComponent() const"),
		    point.method<void (Point::*)(), &Point::clear>("void clear()"),
		    point.method<Point& (Point::*)(int32, int32), &Point::set>("Point& set(int32, int32)"),
		    point.method<Point& (Point::*)(Point), &Point::set>("Point& set(Point)"),
		    point.method<Point (Point::*)(int32, int32) const, &Point::movedBy>("Point movedBy(int32, int32) const"),
		    point.method<Point (Point::*)(Point) const, &Point::movedBy>("Point movedBy(Point) const"),
		    point.method<Float2 (Point::*)(Float2) const, &Point::movedBy>("Float2 movedBy(Float2) const"),
		    point.method<Vec2 (Point::*)(Vec2) const, &Point::movedBy>("Vec2 movedBy(Vec2) const"),
		    point.method<Point& (Point::*)(int32, int32), &Point::moveBy>("Point& moveBy(int32, int32)"),
		    point.method<Point& (Point::*)(Point), &Point::moveBy>("Point& moveBy(Point)"),
		    point.method<double (Point::*)() const, &Point::length>("double length() const"),
		    point.method<double (Point::*)() const, &Point::lengthSq>("double lengthSq() const"),
		    point.method<int32 (Point::*)() const, &Point::manhattanLength>("int32 manhattanLength() const"),
		    point.method<int32 (Point::*)(int32, int32) const, &Point::manhattanDistanceFrom>("int32 manhattanDistanceFrom(int32, int32) const"),
		    point.method<int32 (Point::*)(Point) const, &Point::manhattanDistanceFrom>("int32 manhattanDistanceFrom(Point) const"),
		    point.method<double (Point::*)(double, double) const, &Point::distanceFrom>("double distanceFrom(double, double) const"),
		    point.method<double (Point::*)(Point) const, &Point::distanceFrom>("double distanceFrom(Point) const"),
		    point.method<double (Point::*)(Float2) const, &Point::distanceFrom>("double distanceFrom(Float2) const"),
		    point.method<double (Point::*)(Vec2) const, &Point::distanceFrom>("double distanceFrom(Vec2) const"),
		    point.method<double (Point::*)(double, double) const, &Point::distanceFromSq>("double distanceFromSq(double, double) const"),
		    point.method<double (Point::*)(Point) const, &Point::distanceFromSq>("double distanceFromSq(Point) const"),
		    point.method<double (Point::*)(Float2) const, &Point::distanceFromSq>("double distanceFromSq(Float2) const"),
		    point.method<double (Point::*)(Vec2) const, &Point::distanceFromSq>("double distanceFromSq(Vec2) const"),
		    point.method<int32 (Point::*)() const, &Point::area>("int32 area() const"),

		    point.method<double (Point::*)() const, &Point::getAngle>("double getAngle() const"),
		    point.method<float (Point::*)(Float2) const, &Point::getAngle>("float getAngle(Float2) const"),
		    point.method<double (Point::*)(Vec2) const, &Point::getAngle>("double getAngle(Vec2) const"),
		    point.method<Point (Point::*)() const, &Point::getPerpendicularCW>("Point getPerpendicularCW() const"),
		    point.method<Point (Point::*)() const, &Point::getPerpendicularCCW>("Point getPerpendicularCCW() const"),
		    point.method<Vec2 (Point::*)(Point) const, &Point::getMidpoint>("Vec2 getMidpoint(Point) const"),
		    point.method<Float2 (Point::*)(Float2) const, &Point::getMidpoint>("Float2 getMidpoint(Float2) const"),
		    point.method<Vec2 (Point::*)(Vec2) const, &Point::getMidpoint>("Vec2 getMidpoint(Vec2) const"),
		    point.method<Vec2 (Point::*)(double, double) const, &Point::getPointByAngleAndDistance>("Vec2 getPointByAngleAndDistance(double, double) const"),
		    point.method<Vec2 (Point::*)(Point, double) const, &Point::lerp>("Vec2 lerp(Point, double) const"),
		    point.method<Float2 (Point::*)(Float2, double) const, &Point::lerp>("Float2 lerp(Float2, double) const"),
		    point.method<Vec2 (Point::*)(Vec2, double) const, &Point::lerp>("Vec2 lerp(Vec2, double) const"),
		    point.method<Circle (Point::*)(double) const, &Point::asCircle>("Circle asCircle(double) const"),

		    point.method<bool (Point::*)(const Point&) const, &Point::intersects<Point>>("bool intersects(const Point& in) const"),
		    point.method<bool (Point::*)(const Vec2&) const, &Point::intersects<Vec2>>("bool intersects(const Vec2& in) const"),
		    point.method<bool (Point::*)(const Line&) const, &Point::intersects<Line>>("bool intersects(const Line& in) const"),
		    point.method<bool (Point::*)(const Bezier2&) const, &Point::intersects<Bezier2>>("bool intersects(const Bezier2& in) const"),
		    point.method<bool (Point::*)(const Rect&) const, &Point::intersects<Rect>>("bool intersects(const Rect& in) const"),
		    point.method<bool (Point::*)(const RectF&) const, &Point::intersects<RectF>>("bool intersects(const RectF& in) const"),
		    point.method<bool (Point::*)(const Circle&) const, &Point::intersects<Circle>>("bool intersects(const Circle& in) const"),
		    point.method<bool (Point::*)(const Ellipse&) const, &Point::intersects<Ellipse>>("bool intersects(const Ellipse& in) const"),
		    point.method<bool (Point::*)(const Triangle&) const, &Point::intersects<Triangle>>("bool intersects(const Triangle& in) const"),
		    point.method<bool (Point::*)(const Quad&) const, &Point::intersects<Quad>>("bool intersects(const Quad& in) const"),
		    point.method<bool (Point::*)(const RoundRect&) const, &Point::intersects<RoundRect>>("bool intersects(const RoundRect& in) const"),
		};
		// This row needs the script type Polygon to exist by the time it is applied, in addition
		// to the types that the table above names.
		const Row polygonRows[] = {
		    point.method<bool (Point::*)(const Polygon&) const, &Point::intersects<Polygon>>("bool intersects(const Polygon& in) const"),
		};
		// hash() returns uint64 in C++ but is declared as size_t, so the script's size_t must be
		// 64 bits wide. AngelScript has no static methods, so the static functions are registered
		// as free functions in a namespace named like the class. A function pointer carries no
		// default arguments, which is why they are written in the declarations: Point::Left()
		// calls Left(1). The final row goes back to the global namespace.
		const Row laterRows[] = {

		    point.method<bool (Point::*)() const, &Point::leftClicked>("bool leftClicked() const"),
		    point.method<bool (Point::*)() const, &Point::leftPressed>("bool leftPressed() const"),
		    point.method<bool (Point::*)() const, &Point::leftReleased>("bool leftReleased() const"),
		    point.method<bool (Point::*)() const, &Point::rightClicked>("bool rightClicked() const"),
		    point.method<bool (Point::*)() const, &Point::rightPressed>("bool rightPressed() const"),
		    point.method<bool (Point::*)() const, &Point::rightReleased>("bool rightReleased() const"),
		    point.method<bool (Point::*)() const, &Point::mouseOver>("bool mouseOver() const"),

		    point.method<uint64 (Point::*)() const, &Point::hash>("size_t hash() const"),
		    point.method<Point (Point::*)() const, &Point::xx>("Point xx() const"),
		    point.method<Point (Point::*)() const, &Point::xy>("Point xy() const"),
		    point.method<Point (Point::*)() const, &Point::yx>("Point yx() const"),
		    point.method<Point (Point::*)() const, &Point::yy>("Point yy() const"),
		    point.method<Point (Point::*)() const, &Point::x0>("Point x0() const"),
		    point.method<Point (Point::*)() const, &Point::y0>("Point y0() const"),

		    Namespace("Point"),
		    Function<static_cast<Point (*)()>(&Point::Zero)>("Point Zero()"),
		    Function<static_cast<Point (*)()>(&Point::One)>("Point One()"),
		    Function<static_cast<Point (*)(int32)>(&Point::All)>("Point All(int32 value = 1)"),
		    Function<static_cast<Point (*)()>(&Point::UnitX)>("Point UnitX()"),
		    Function<static_cast<Point (*)()>(&Point::UnitY)>("Point UnitY()"),
		    Function<static_cast<Point (*)(int32)>(&Point::Left)>("Point Left(int32 length = 1)"),
		    Function<static_cast<Point (*)(int32)>(&Point::Right)>("Point Right(int32 length = 1)"),
		    Function<static_cast<Point (*)(int32)>(&Point::Up)>("Point Up(int32 length = 1)"),
		    Function<static_cast<Point (*)(int32)>(&Point::Down)>("Point Down(int32 length = 1)"),
		    Namespace(""),
		};
		// The tables are applied in the order they are written. The Namespace rows stand at the
		// end of the last one, so the member rows are all registered before the namespace changes.
		Apply(engine, rows);
		Apply(engine, polygonRows);
		Apply(engine, laterRows);
	}
}
