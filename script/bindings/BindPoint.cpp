#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/Polygon.hpp"

// Point: the integer point, mixed with Float2 (single precision) and Vec2 (double precision).
namespace zlv::ScriptBinding
{
	namespace
	{
		static_assert(offsetof(Point, x) == 0 && offsetof(Point, y) == 4 && sizeof(Point) == 8);

		// Integer division as the script language divides: a zero divisor or -2147483648 / -1 raises the
		// language's own exception (once) and gives (0, 0), where the native division would trap.
		bool DivisorFits(const int32 a, const int32 b)
		{
			return (b != 0) && !((b == -1) && (a == std::numeric_limits<int32>::min()));
		}

		Point DividePoint(const Point& a, const Point& b)
		{
			if (!DivisorFits(a.x, b.x))
			{
				return {CheckedDivide(a.x, b.x), 0};
			}
			if (!DivisorFits(a.y, b.y))
			{
				return {0, CheckedDivide(a.y, b.y)};
			}
			return {a.x / b.x, a.y / b.y};
		}

		struct DivideByScalar
		{
			Point operator()(const Point& p, const int32 s) const { return DividePoint(p, Point{s, s}); }
		};

		struct DivideByPoint
		{
			Point operator()(const Point& p, const Point& q) const { return DividePoint(p, q); }
		};
	}

	void BindPoint(asIScriptEngine* engine)
	{
		constexpr const char* T = "Point";
		const Row rows[] = {
		    ObjectProperty(T, "int32 x", offsetof(Point, x)),
		    ObjectProperty(T, "int32 y", offsetof(Point, y)),

		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<Point>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Point& in)", CopyConstructor<Point>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(int32 x, int32 y)", Constructor<Point, int32, int32>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_LIST_CONSTRUCT, "void f(const int32& in) {int32, int32}",
		              FieldListConstructor<Point, int32, int32>(), asCALL_CDECL_OBJLAST),

		    Method(T, "int32 elem(size_t) const", asMETHODPR(Point, elem, (size_t) const, int32), asCALL_THISCALL),
		    Method(T, "Point opNeg() const", asMETHODPR(Point, operator-, () const, Point), asCALL_THISCALL),
		    Method(T, "Point opAdd(Point) const", asMETHODPR(Point, operator+, (Point) const, Point), asCALL_THISCALL),
		    Method(T, "Point opSub(Point) const", asMETHODPR(Point, operator-, (Point) const, Point), asCALL_THISCALL),
		    Method(T, "Float2 opAdd(Float2) const", asMETHODPR(Point, operator+, (Float2) const, Float2), asCALL_THISCALL),
		    Method(T, "Float2 opSub(Float2) const", asMETHODPR(Point, operator-, (Float2) const, Float2), asCALL_THISCALL),
		    Method(T, "Vec2 opAdd(Vec2) const", asMETHODPR(Point, operator+, (Vec2) const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 opSub(Vec2) const", asMETHODPR(Point, operator-, (Vec2) const, Vec2), asCALL_THISCALL),
		    Method(T, "Point opMul(int32) const", asMETHODPR(Point, operator*, (int32) const, Point), asCALL_THISCALL),
		    Method(T, "Float2 opMul(float) const", asMETHODPR(Point, operator*, (float) const, Float2), asCALL_THISCALL),
		    Method(T, "Vec2 opMul(double) const", asMETHODPR(Point, operator*, (double) const, Vec2), asCALL_THISCALL),
		    Method(T, "Point opMul(Point) const", asMETHODPR(Point, operator*, (Point) const, Point), asCALL_THISCALL),
		    Method(T, "Float2 opMul(Float2) const", asMETHODPR(Point, operator*, (Float2) const, Float2), asCALL_THISCALL),
		    Method(T, "Vec2 opMul(Vec2) const", asMETHODPR(Point, operator*, (Vec2) const, Vec2), asCALL_THISCALL),
		    Method(T, "Point opMul_r(int32) const", MulReversedMethod<Point, int32>(), asCALL_CDECL_OBJLAST),
		    Method(T, "Float2 opMul_r(float) const", MulReversedMethod<Point, float>(), asCALL_CDECL_OBJLAST),
		    Method(T, "Vec2 opMul_r(double) const", MulReversedMethod<Point, double>(), asCALL_CDECL_OBJLAST),
		    Method(T, "Point opDiv(int32) const", BinaryOperatorMethod<Point, int32, DivideByScalar>(), asCALL_CDECL_OBJLAST),
		    Method(T, "Float2 opDiv(float) const", asMETHODPR(Point, operator/, (float) const, Float2), asCALL_THISCALL),
		    Method(T, "Vec2 opDiv(double) const", asMETHODPR(Point, operator/, (double) const, Vec2), asCALL_THISCALL),
		    Method(T, "Point opDiv(Point) const", BinaryOperatorMethod<Point, Point, DivideByPoint>(), asCALL_CDECL_OBJLAST),
		    Method(T, "Float2 opDiv(Float2) const", asMETHODPR(Point, operator/, (Float2) const, Float2), asCALL_THISCALL),
		    Method(T, "Vec2 opDiv(Vec2) const", asMETHODPR(Point, operator/, (Vec2) const, Vec2), asCALL_THISCALL),
		    Method(T, "Point& opAddAssign(Point)", asMETHODPR(Point, operator+=, (Point), Point&), asCALL_THISCALL),
		    Method(T, "Point& opSubAssign(Point)", asMETHODPR(Point, operator-=, (Point), Point&), asCALL_THISCALL),
		    Method(T, "Point& opMulAssign(int32)", asMETHODPR(Point, operator*=, (int32), Point&), asCALL_THISCALL),
		    Method(T, "Point& opDivAssign(int32)", CompoundOperatorMethod<Point, int32, DivideByScalar>(), asCALL_CDECL_OBJLAST),
		    Method(T, "bool opEquals(const Point& in) const", EqualsMethod<Point>(), asCALL_CDECL_OBJLAST),

		    Method(T, "bool isZero() const", asMETHODPR(Point, isZero, () const, bool), asCALL_THISCALL),
		    Method(T, "int32 minComponent() const", asMETHODPR(Point, minComponent, () const, int32), asCALL_THISCALL),
		    Method(T, "int32 maxComponent() const", asMETHODPR(Point, maxComponent, () const, int32), asCALL_THISCALL),
		    Method(T, "void clear()", asMETHODPR(Point, clear, (), void), asCALL_THISCALL),
		    Method(T, "Point& set(int32, int32)", asMETHODPR(Point, set, (int32, int32), Point&), asCALL_THISCALL),
		    Method(T, "Point& set(Point)", asMETHODPR(Point, set, (Point), Point&), asCALL_THISCALL),
		    Method(T, "Point movedBy(int32, int32) const", asMETHODPR(Point, movedBy, (int32, int32) const, Point), asCALL_THISCALL),
		    Method(T, "Point movedBy(Point) const", asMETHODPR(Point, movedBy, (Point) const, Point), asCALL_THISCALL),
		    Method(T, "Float2 movedBy(Float2) const", asMETHODPR(Point, movedBy, (Float2) const, Float2), asCALL_THISCALL),
		    Method(T, "Vec2 movedBy(Vec2) const", asMETHODPR(Point, movedBy, (Vec2) const, Vec2), asCALL_THISCALL),
		    Method(T, "Point& moveBy(int32, int32)", asMETHODPR(Point, moveBy, (int32, int32), Point&), asCALL_THISCALL),
		    Method(T, "Point& moveBy(Point)", asMETHODPR(Point, moveBy, (Point), Point&), asCALL_THISCALL),
		    Method(T, "double length() const", asMETHODPR(Point, length, () const, double), asCALL_THISCALL),
		    Method(T, "double lengthSq() const", asMETHODPR(Point, lengthSq, () const, double), asCALL_THISCALL),
		    Method(T, "int32 manhattanLength() const", asMETHODPR(Point, manhattanLength, () const, int32), asCALL_THISCALL),
		    Method(T, "int32 manhattanDistanceFrom(int32, int32) const",
		           asMETHODPR(Point, manhattanDistanceFrom, (int32, int32) const, int32), asCALL_THISCALL),
		    Method(T, "int32 manhattanDistanceFrom(Point) const", asMETHODPR(Point, manhattanDistanceFrom, (Point) const, int32),
		           asCALL_THISCALL),
		    Method(T, "double distanceFrom(double, double) const", asMETHODPR(Point, distanceFrom, (double, double) const, double),
		           asCALL_THISCALL),
		    Method(T, "double distanceFrom(Point) const", asMETHODPR(Point, distanceFrom, (Point) const, double), asCALL_THISCALL),
		    Method(T, "double distanceFrom(Float2) const", asMETHODPR(Point, distanceFrom, (Float2) const, double), asCALL_THISCALL),
		    Method(T, "double distanceFrom(Vec2) const", asMETHODPR(Point, distanceFrom, (Vec2) const, double), asCALL_THISCALL),
		    Method(T, "double distanceFromSq(double, double) const",
		           asMETHODPR(Point, distanceFromSq, (double, double) const, double), asCALL_THISCALL),
		    Method(T, "double distanceFromSq(Point) const", asMETHODPR(Point, distanceFromSq, (Point) const, double),
		           asCALL_THISCALL),
		    Method(T, "double distanceFromSq(Float2) const", asMETHODPR(Point, distanceFromSq, (Float2) const, double),
		           asCALL_THISCALL),
		    Method(T, "double distanceFromSq(Vec2) const", asMETHODPR(Point, distanceFromSq, (Vec2) const, double),
		           asCALL_THISCALL),
		    Method(T, "int32 area() const", asMETHODPR(Point, area, () const, int32), asCALL_THISCALL),

		    Method(T, "double getAngle() const", asMETHODPR(Point, getAngle, () const, double), asCALL_THISCALL),
		    Method(T, "float getAngle(Float2) const", asMETHODPR(Point, getAngle, (Float2) const, float), asCALL_THISCALL),
		    Method(T, "double getAngle(Vec2) const", asMETHODPR(Point, getAngle, (Vec2) const, double), asCALL_THISCALL),
		    Method(T, "Point getPerpendicularCW() const", asMETHODPR(Point, getPerpendicularCW, () const, Point), asCALL_THISCALL),
		    Method(T, "Point getPerpendicularCCW() const", asMETHODPR(Point, getPerpendicularCCW, () const, Point),
		           asCALL_THISCALL),
		    Method(T, "Vec2 getMidpoint(Point) const", asMETHODPR(Point, getMidpoint, (Point) const, Vec2), asCALL_THISCALL),
		    Method(T, "Float2 getMidpoint(Float2) const", asMETHODPR(Point, getMidpoint, (Float2) const, Float2), asCALL_THISCALL),
		    Method(T, "Vec2 getMidpoint(Vec2) const", asMETHODPR(Point, getMidpoint, (Vec2) const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 getPointByAngleAndDistance(double, double) const",
		           asMETHODPR(Point, getPointByAngleAndDistance, (double, double) const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 lerp(Point, double) const", asMETHODPR(Point, lerp, (Point, double) const, Vec2), asCALL_THISCALL),
		    Method(T, "Float2 lerp(Float2, double) const", asMETHODPR(Point, lerp, (Float2, double) const, Float2), asCALL_THISCALL),
		    Method(T, "Vec2 lerp(Vec2, double) const", asMETHODPR(Point, lerp, (Vec2, double) const, Vec2), asCALL_THISCALL),
		    Method(T, "Circle asCircle(double) const", asMETHODPR(Point, asCircle, (double) const, Circle), asCALL_THISCALL),

		    Method(T, "bool intersects(const Point& in) const", asMETHODPR(Point, intersects<Point>, (const Point&) const, bool),
		           asCALL_THISCALL),
		    Method(T, "bool intersects(const Vec2& in) const", asMETHODPR(Point, intersects<Vec2>, (const Vec2&) const, bool),
		           asCALL_THISCALL),
		    Method(T, "bool intersects(const Line& in) const", asMETHODPR(Point, intersects<Line>, (const Line&) const, bool),
		           asCALL_THISCALL),
		    Method(T, "bool intersects(const Bezier2& in) const",
		           asMETHODPR(Point, intersects<Bezier2>, (const Bezier2&) const, bool), asCALL_THISCALL),
		    Method(T, "bool intersects(const Rect& in) const", asMETHODPR(Point, intersects<Rect>, (const Rect&) const, bool),
		           asCALL_THISCALL),
		    Method(T, "bool intersects(const RectF& in) const", asMETHODPR(Point, intersects<RectF>, (const RectF&) const, bool),
		           asCALL_THISCALL),
		    Method(T, "bool intersects(const Circle& in) const",
		           asMETHODPR(Point, intersects<Circle>, (const Circle&) const, bool), asCALL_THISCALL),
		    Method(T, "bool intersects(const Ellipse& in) const",
		           asMETHODPR(Point, intersects<Ellipse>, (const Ellipse&) const, bool), asCALL_THISCALL),
		    Method(T, "bool intersects(const Triangle& in) const",
		           asMETHODPR(Point, intersects<Triangle>, (const Triangle&) const, bool), asCALL_THISCALL),
		    Method(T, "bool intersects(const Quad& in) const", asMETHODPR(Point, intersects<Quad>, (const Quad&) const, bool),
		           asCALL_THISCALL),
		    Method(T, "bool intersects(const RoundRect& in) const",
		           asMETHODPR(Point, intersects<RoundRect>, (const RoundRect&) const, bool), asCALL_THISCALL),
		};
		const Row polygonRows[] = {
		    Method(T, "bool intersects(const Polygon& in) const",
		           asMETHODPR(Point, intersects<Polygon>, (const Polygon&) const, bool), asCALL_THISCALL),
		};
		const Row laterRows[] = {

		    Method(T, "bool leftClicked() const", asMETHODPR(Point, leftClicked, () const, bool), asCALL_THISCALL),
		    Method(T, "bool leftPressed() const", asMETHODPR(Point, leftPressed, () const, bool), asCALL_THISCALL),
		    Method(T, "bool leftReleased() const", asMETHODPR(Point, leftReleased, () const, bool), asCALL_THISCALL),
		    Method(T, "bool rightClicked() const", asMETHODPR(Point, rightClicked, () const, bool), asCALL_THISCALL),
		    Method(T, "bool rightPressed() const", asMETHODPR(Point, rightPressed, () const, bool), asCALL_THISCALL),
		    Method(T, "bool rightReleased() const", asMETHODPR(Point, rightReleased, () const, bool), asCALL_THISCALL),
		    Method(T, "bool mouseOver() const", asMETHODPR(Point, mouseOver, () const, bool), asCALL_THISCALL),

		    Method(T, "size_t hash() const", asMETHODPR(Point, hash, () const, uint64), asCALL_THISCALL),
		    Method(T, "Point xx() const", asMETHODPR(Point, xx, () const, Point), asCALL_THISCALL),
		    Method(T, "Point xy() const", asMETHODPR(Point, xy, () const, Point), asCALL_THISCALL),
		    Method(T, "Point yx() const", asMETHODPR(Point, yx, () const, Point), asCALL_THISCALL),
		    Method(T, "Point yy() const", asMETHODPR(Point, yy, () const, Point), asCALL_THISCALL),
		    Method(T, "Point x0() const", asMETHODPR(Point, x0, () const, Point), asCALL_THISCALL),
		    Method(T, "Point y0() const", asMETHODPR(Point, y0, () const, Point), asCALL_THISCALL),

		    Namespace("Point"),
		    GlobalFunction("Point Zero()", asFUNCTIONPR(Point::Zero, (), Point)),
		    GlobalFunction("Point One()", asFUNCTIONPR(Point::One, (), Point)),
		    GlobalFunction("Point All(int32 value = 1)", asFUNCTIONPR(Point::All, (int32), Point)),
		    GlobalFunction("Point UnitX()", asFUNCTIONPR(Point::UnitX, (), Point)),
		    GlobalFunction("Point UnitY()", asFUNCTIONPR(Point::UnitY, (), Point)),
		    GlobalFunction("Point Left(int32 length = 1)", asFUNCTIONPR(Point::Left, (int32), Point)),
		    GlobalFunction("Point Right(int32 length = 1)", asFUNCTIONPR(Point::Right, (int32), Point)),
		    GlobalFunction("Point Up(int32 length = 1)", asFUNCTIONPR(Point::Up, (int32), Point)),
		    GlobalFunction("Point Down(int32 length = 1)", asFUNCTIONPR(Point::Down, (int32), Point)),
		    Namespace(""),
		};
		Apply(engine, rows);
		Apply(engine, polygonRows);
		Apply(engine, laterRows);
	}
}
