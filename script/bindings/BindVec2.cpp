#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/StackGeneric.hpp"
#include "script/bindings/TwinRows.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Geometry2D.hpp"
#include "zlv/Polygon.hpp"

// Vec2 and Float2: one row table, written in the Vec2 form. Float2's rows are the same with double and float,
// Vec2 and Float2, Vec3 and Float3 swapped, except the two rows that keep their Vec2 form.
namespace zlv::ScriptBinding
{
	namespace ScriptVec2
	{
		static_assert(offsetof(Vec2, x) == 0 && offsetof(Vec2, y) == 8 && sizeof(Vec2) == 16);
		static_assert(offsetof(Float2, x) == 0 && offsetof(Float2, y) == 4 && sizeof(Float2) == 8);

		// The other twin: Float2 for Vec2 and Vec2 for Float2.
		template <class V>
		using OtherTwin = Vector2D<std::conditional_t<std::is_same_v<typename V::value_type, double>, float, double>>;

		template <class V>
		void FromPoint(const Point& p, void* memory)
		{
			using S = typename V::value_type;
			new (memory) V{static_cast<S>(p.x), static_cast<S>(p.y)};
		}

		template <class V>
		void FromTwin(const OtherTwin<V>& v, void* memory)
		{
			using S = typename V::value_type;
			new (memory) V{static_cast<S>(v.x), static_cast<S>(v.y)};
		}

		// Both widened exactly to double: the squared distance is below 1. (The engine has this pair for Vec2 only.)
		template <class V>
		bool IntersectsPoint(const Point& p, const V* self)
		{
			return ShapeQuery::Intersect(Vec2{self->x, self->y}, Vec2{p.x, p.y});
		}

		template <class V>
		void BindVector2(asIScriptEngine* engine)
		{
			using S = typename V::value_type;
			using V3 = Vector3D<S>;
			constexpr const char* T = "Vec2";
			const char* name = std::is_same_v<V, Vec2> ? "Vec2" : "Float2";
			const char* twin = std::is_same_v<V, Vec2> ? nullptr : "Float2";
			const Row rows[] = {
			    ObjectProperty(T, "double x", offsetof(V, x)),
			    ObjectProperty(T, "double y", offsetof(V, y)),

			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<V>(), asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2& in)", CopyConstructor<V>(), asCALL_CDECL_OBJLAST),
			    // Built in script loops: a generic call reading the two values off the script's stack.
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double x, double y)", StackGenericConstructor<V, S, S>(),
			              asCALL_GENERIC),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Point& in)", asFUNCTIONPR(FromPoint<V>, (const Point&, void*), void),
			              asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Float2& in)",
			              asFUNCTIONPR(FromTwin<V>, (const OtherTwin<V>&, void*), void), asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_LIST_CONSTRUCT, "void f(const double& in) {double, double}", FieldListConstructor<V, S, S>(),
			              asCALL_CDECL_OBJLAST),

			    Method(T, "double elem(size_t) const", asMETHODPR(V, elem, (size_t) const, S), asCALL_THISCALL),
			    Method(T, "Vec2 opNeg() const", asMETHODPR(V, operator-, () const, V), asCALL_THISCALL),
			    Method(T, "Vec2 opAdd(Vec2) const", asMETHODPR(V, operator+, (V) const, V), asCALL_THISCALL),
			    Method(T, "Vec2 opSub(Vec2) const", asMETHODPR(V, operator-, (V) const, V), asCALL_THISCALL),
			    Method(T, "Vec2 opMul(double) const", asMETHODPR(V, operator*, (S) const, V), asCALL_THISCALL),
			    Method(T, "Vec2 opMul(Vec2) const", asMETHODPR(V, operator*, (V) const, V), asCALL_THISCALL),
			    Method(T, "Vec2 opDiv(double) const", asMETHODPR(V, operator/, (S) const, V), asCALL_THISCALL),
			    Method(T, "Vec2 opDiv(Vec2) const", asMETHODPR(V, operator/, (V) const, V), asCALL_THISCALL),
			    Method(T, "Vec2 opMul_r(double) const", MulReversedMethod<V, S>(), asCALL_CDECL_OBJLAST),
			    Method(T, "Vec2& opAddAssign(Vec2)", asMETHODPR(V, operator+=, (V), V&), asCALL_THISCALL),
			    Method(T, "Vec2& opSubAssign(Vec2)", asMETHODPR(V, operator-=, (V), V&), asCALL_THISCALL),
			    Method(T, "Vec2& opMulAssign(double)", asMETHODPR(V, operator*=, (S), V&), asCALL_THISCALL),
			    Method(T, "Vec2& opMulAssign(Vec2)", asMETHODPR(V, operator*=, (V), V&), asCALL_THISCALL),
			    Method(T, "Vec2& opDivAssign(double)", asMETHODPR(V, operator/=, (S), V&), asCALL_THISCALL),
			    Method(T, "Vec2& opDivAssign(Vec2)", asMETHODPR(V, operator/=, (V), V&), asCALL_THISCALL),
			    Method(T, "bool opEquals(const Vec2& in) const", EqualsMethod<V>(), asCALL_CDECL_OBJLAST),
			    Method(T, "bool epsilonEquals(Vec2, double) const", asMETHODPR(V, epsilonEquals, (V, S) const, bool), asCALL_THISCALL),
			    Method(T, "bool hasSameDirection(Vec2) const", asMETHODPR(V, hasSameDirection, (V) const, bool), asCALL_THISCALL),
			    Method(T, "bool hasOppositeDirection(Vec2) const", asMETHODPR(V, hasOppositeDirection, (V) const, bool),
			           asCALL_THISCALL),
			    Method(T, "bool isZero() const", asMETHODPR(V, isZero, () const, bool), asCALL_THISCALL),
			    Method(T, "bool hasNaN() const", asMETHODPR(V, hasNaN, () const, bool), asCALL_THISCALL),
			    Method(T, "double minComponent() const", asMETHODPR(V, minComponent, () const, S), asCALL_THISCALL),
			    Method(T, "double maxComponent() const", asMETHODPR(V, maxComponent, () const, S), asCALL_THISCALL),
			    Method(T, "void clear()", asMETHODPR(V, clear, (), void), asCALL_THISCALL),
			    Method(T, "Vec2& set(double, double)", asMETHODPR(V, set, (S, S), V&), asCALL_THISCALL),
			    Method(T, "Vec2& set(Vec2)", asMETHODPR(V, set, (V), V&), asCALL_THISCALL),
			    Method(T, "Vec2 movedBy(double, double) const", asMETHODPR(V, movedBy, (S, S) const, V), asCALL_THISCALL),
			    Method(T, "Vec2 movedBy(Vec2) const", asMETHODPR(V, movedBy, (V) const, V), asCALL_THISCALL),
			    Method(T, "Vec2& moveBy(double, double)", asMETHODPR(V, moveBy, (S, S), V&), asCALL_THISCALL),
			    Method(T, "Vec2& moveBy(Vec2)", asMETHODPR(V, moveBy, (V), V&), asCALL_THISCALL),
			    Method(T, "Vec2 clamped(const RectF& in) const", asMETHODPR(V, clamped, (const RectF&) const, V), asCALL_THISCALL),
			    Method(T, "Vec2& clamp(const RectF& in)", asMETHODPR(V, clamp, (const RectF&), V&), asCALL_THISCALL),

			    Method(T, "double dot(Vec2) const", asMETHODPR(V, dot, (V) const, S), asCALL_THISCALL),
			    Method(T, "double cross(Vec2) const", asMETHODPR(V, cross, (V) const, S), asCALL_THISCALL),
			    Method(T, "double length() const", asMETHODPR(V, length, () const, S), asCALL_THISCALL),
			    Method(T, "double lengthSq() const", asMETHODPR(V, lengthSq, () const, S), asCALL_THISCALL),
			    Method(T, "double invLength() const", asMETHODPR(V, invLength, () const, S), asCALL_THISCALL),
			    Method(T, "double manhattanLength() const", asMETHODPR(V, manhattanLength, () const, S), asCALL_THISCALL),
			    Method(T, "double manhattanDistanceFrom(double, double) const",
			           asMETHODPR(V, manhattanDistanceFrom, (S, S) const, S), asCALL_THISCALL),
			    Method(T, "double manhattanDistanceFrom(Vec2) const", asMETHODPR(V, manhattanDistanceFrom, (V) const, S),
			           asCALL_THISCALL),
			    Method(T, "double distanceFrom(double x, double y) const", asMETHODPR(V, distanceFrom, (S, S) const, S),
			           asCALL_THISCALL),
			    Method(T, "double distanceFrom(Vec2) const", asMETHODPR(V, distanceFrom, (V) const, S), asCALL_THISCALL),
			    Method(T, "double distanceFromSq(double x, double y) const", asMETHODPR(V, distanceFromSq, (S, S) const, S),
			           asCALL_THISCALL),
			    Method(T, "double distanceFromSq(Vec2) const", asMETHODPR(V, distanceFromSq, (V) const, S), asCALL_THISCALL),
			    Method(T, "Vec2 withLength(double) const", asMETHODPR(V, withLength, (S) const, V), asCALL_THISCALL),
			    Method(T, "Vec2& setLength(double)", asMETHODPR(V, setLength, (S), V&), asCALL_THISCALL),
			    Method(T, "Vec2 limitLength(double) const", asMETHODPR(V, limitLength, (S) const, V), asCALL_THISCALL),
			    Method(T, "Vec2& limitLengthSelf(double)", asMETHODPR(V, limitLengthSelf, (S), V&), asCALL_THISCALL),
			    Method(T, "Vec2 normalized() const", asMETHODPR(V, normalized, () const, V), asCALL_THISCALL),
			    Method(T, "Vec2& normalize()", asMETHODPR(V, normalize, (), V&), asCALL_THISCALL),
			    Method(T, "Vec2 rotated(double) const", asMETHODPR(V, rotated, (S) const, V), asCALL_THISCALL),
			    Method(T, "Vec2& rotate(double)", asMETHODPR(V, rotate, (S), V&), asCALL_THISCALL),
			    Method(T, "Vec2 rotatedAt(Vec2, double) const", asMETHODPR(V, rotatedAt, (V, S) const, V), asCALL_THISCALL),
			    Method(T, "Vec2& rotateAt(Vec2, double)", asMETHODPR(V, rotateAt, (V, S), V&), asCALL_THISCALL),
			    Method(T, "double getAngle() const", asMETHODPR(V, getAngle, () const, S), asCALL_THISCALL),
			    Method(T, "double getAngle(Vec2) const", asMETHODPR(V, getAngle, (V) const, S), asCALL_THISCALL),
			    Method(T, "Vec2 getPerpendicularCW() const", asMETHODPR(V, getPerpendicularCW, () const, V), asCALL_THISCALL),
			    Method(T, "Vec2 getPerpendicularCCW() const", asMETHODPR(V, getPerpendicularCCW, () const, V), asCALL_THISCALL),
			    Method(T, "Vec2 getMidpoint(Vec2) const", asMETHODPR(V, getMidpoint, (V) const, V), asCALL_THISCALL),
			    Method(T, "Vec2 projection(Vec2) const", asMETHODPR(V, projection, (V) const, V), asCALL_THISCALL),
			    Method(T, "Vec2 getPointByAngleAndDistance(double, double) const",
			           asMETHODPR(V, getPointByAngleAndDistance, (S, S) const, V), asCALL_THISCALL),
			    Method(T, "Vec2 lerp(Vec2, double) const", asMETHODPR(V, lerp, (V, double) const, V), asCALL_THISCALL),
			    Method(T, "Point asPoint() const", asMETHODPR(V, asPoint, () const, Point), asCALL_THISCALL),
			};
			ApplyTwinRows(engine, rows, twin);

			// Kept in the Vec2 form for both twins: the radius and the point tested against.
			const Row keptRows[] = {
			    Method(name, "Circle asCircle(double) const",
			           asMETHODPR(V, asCircle, (double) const, Circle), asCALL_THISCALL),
			};
			Apply(engine, keptRows);

			const Row intersectRows[] = {
			    Method(name, "bool intersects(const Point& in) const", asFUNCTIONPR(IntersectsPoint<V>, (const Point&, const V*), bool),
			           asCALL_CDECL_OBJLAST),
			    Method(name, "bool intersects(const Vec2& in) const", asMETHODPR(V, template intersects<Vec2>, (const Vec2&) const, bool),
			           asCALL_THISCALL),
			};
			Apply(engine, intersectRows);

			const Row shapeRows[] = {
			    Method(T, "bool intersects(const Line& in) const", asMETHODPR(V, template intersects<Line>, (const Line&) const, bool),
			           asCALL_THISCALL),
			    Method(T, "bool intersects(const Bezier2& in) const",
			           asMETHODPR(V, template intersects<Bezier2>, (const Bezier2&) const, bool), asCALL_THISCALL),
			    Method(T, "bool intersects(const Rect& in) const", asMETHODPR(V, template intersects<Rect>, (const Rect&) const, bool),
			           asCALL_THISCALL),
			    Method(T, "bool intersects(const RectF& in) const", asMETHODPR(V, template intersects<RectF>, (const RectF&) const, bool),
			           asCALL_THISCALL),
			    Method(T, "bool intersects(const Circle& in) const",
			           asMETHODPR(V, template intersects<Circle>, (const Circle&) const, bool), asCALL_THISCALL),
			    Method(T, "bool intersects(const Ellipse& in) const",
			           asMETHODPR(V, template intersects<Ellipse>, (const Ellipse&) const, bool), asCALL_THISCALL),
			    Method(T, "bool intersects(const Triangle& in) const",
			           asMETHODPR(V, template intersects<Triangle>, (const Triangle&) const, bool), asCALL_THISCALL),
			    Method(T, "bool intersects(const Quad& in) const", asMETHODPR(V, template intersects<Quad>, (const Quad&) const, bool),
			           asCALL_THISCALL),
			    Method(T, "bool intersects(const RoundRect& in) const",
			           asMETHODPR(V, template intersects<RoundRect>, (const RoundRect&) const, bool), asCALL_THISCALL),
			};
			ApplyTwinRows(engine, shapeRows, twin);

			const Row polygonRows[] = {
			    Method(T, "bool intersects(const Polygon& in) const",
			           asMETHODPR(V, template intersects<Polygon>, (const Polygon&) const, bool), asCALL_THISCALL),
			};
			ApplyTwinRows(engine, polygonRows, twin);

			const Row laterRows[] = {
			    Method(T, "size_t hash() const", HashMethod<V, S>(), asCALL_CDECL_OBJLAST),
			    Method(T, "Vec2 xx() const", asMETHODPR(V, xx, () const, V), asCALL_THISCALL),
			    Method(T, "Vec2 xy() const", asMETHODPR(V, xy, () const, V), asCALL_THISCALL),
			    Method(T, "Vec2 yx() const", asMETHODPR(V, yx, () const, V), asCALL_THISCALL),
			    Method(T, "Vec2 yy() const", asMETHODPR(V, yy, () const, V), asCALL_THISCALL),
			    Method(T, "Vec2 x0() const", asMETHODPR(V, x0, () const, V), asCALL_THISCALL),
			    Method(T, "Vec2 y0() const", asMETHODPR(V, y0, () const, V), asCALL_THISCALL),
			    Method(T, "Vec3 xy0() const", asMETHODPR(V, xy0, () const, V3), asCALL_THISCALL),

			    Namespace("Vec2"),
			    GlobalFunction("Vec2 Zero()", asFUNCTIONPR(V::Zero, (), V)),
			    GlobalFunction("Vec2 One()", asFUNCTIONPR(V::One, (), V)),
			    GlobalFunction("Vec2 All(double value = 1)", asFUNCTIONPR(V::All, (S), V)),
			    GlobalFunction("Vec2 UnitX()", asFUNCTIONPR(V::UnitX, (), V)),
			    GlobalFunction("Vec2 UnitY()", asFUNCTIONPR(V::UnitY, (), V)),
			    GlobalFunction("Vec2 Left(double length = 1)", asFUNCTIONPR(V::Left, (S), V)),
			    GlobalFunction("Vec2 Right(double length = 1)", asFUNCTIONPR(V::Right, (S), V)),
			    GlobalFunction("Vec2 Up(double length = 1)", asFUNCTIONPR(V::Up, (S), V)),
			    GlobalFunction("Vec2 Down(double length = 1)", asFUNCTIONPR(V::Down, (S), V)),
			    GlobalFunction("Vec2 AnchorCenter()", asFUNCTIONPR(V::AnchorCenter, (), V)),
			    GlobalFunction("Vec2 AnchorTopLeft()", asFUNCTIONPR(V::AnchorTopLeft, (), V)),
			    GlobalFunction("Vec2 AnchorTopCenter()", asFUNCTIONPR(V::AnchorTopCenter, (), V)),
			    GlobalFunction("Vec2 AnchorTopRight()", asFUNCTIONPR(V::AnchorTopRight, (), V)),
			    GlobalFunction("Vec2 AnchorRightCenter()", asFUNCTIONPR(V::AnchorRightCenter, (), V)),
			    GlobalFunction("Vec2 AnchorBottomRight()", asFUNCTIONPR(V::AnchorBottomRight, (), V)),
			    GlobalFunction("Vec2 AnchorBottomCenter()", asFUNCTIONPR(V::AnchorBottomCenter, (), V)),
			    GlobalFunction("Vec2 AnchorBottomLeft()", asFUNCTIONPR(V::AnchorBottomLeft, (), V)),
			    GlobalFunction("Vec2 AnchorLeftCenter()", asFUNCTIONPR(V::AnchorLeftCenter, (), V)),
			    Namespace(""),
			};
			ApplyTwinRows(engine, laterRows, twin);
		}
	}

	void BindVec2(asIScriptEngine* engine)
	{
		ScriptVec2::BindVector2<Vec2>(engine);
	}

	void BindFloat2(asIScriptEngine* engine)
	{
		ScriptVec2::BindVector2<Float2>(engine);
	}
}
