/*
 * Registers the double and the float form of the 2D vector from a single template, BindVector2,
 * which runs once for each of them. C++ function pointers and offsets come from the template
 * parameter V, while the declarations are text that ApplyTwinRows adapts with the twin's name.
 * Rows whose text must not change go through a second ClassRows object, which carries the final
 * type name, and through plain Apply. Each call to BindVector2 registers its tables one after
 * another, starting with fields, constructors and arithmetic and ending with the functions in the
 * type's namespace.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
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
		// The x and y properties are registered by offset, so the script's view of a vector
		// depends on this layout: two doubles, packed, 16 bytes in all.
		static_assert(offsetof(Vec2, x) == 0 && offsetof(Vec2, y) == 8 && sizeof(Vec2) == 16);
		// The float form has the same shape at half the size. The row table takes its offsets from
		// V, so y lies at 8 for Vec2 and at 4 for Float2.
		static_assert(offsetof(Float2, x) == 0 && offsetof(Float2, y) == 4 && sizeof(Float2) == 8);

		// The other twin: Float2 for Vec2 and Vec2 for Float2.
		template <class V>
		using OtherTwin = Vector2D<std::conditional_t<std::is_same_v<typename V::value_type, double>, float, double>>;

		// Script constructor from an integer-style Point; memory is the raw storage for the new
		// vector and comes last, as in the function type of its row.
		template <class V>
		void FromPoint(const Point& p, void* memory)
		{
			using S = typename V::value_type;
			// Placement new starts the object's life in storage that holds none yet. The casts are
			// needed because brace initialisation rejects a narrowing conversion. For Float2 a
			// large coordinate is rounded: 16777217 becomes 16777216, the nearest value a float
			// can hold.
			new (memory) V{static_cast<S>(p.x), static_cast<S>(p.y)};
		}

		// Converts between the two precisions. V cannot be deduced from a parameter of type
		// OtherTwin<V>, so the row has to name it, as &FromTwin<V>. With V as Vec2 the source is a
		// Float2, and with V as Float2 it is a Vec2.
		template <class V>
		void FromTwin(const OtherTwin<V>& v, void* memory)
		{
			using S = typename V::value_type;
			// Float to double is exact. Double to float rounds, so a Vec2 taken to Float2 and back
			// may differ from the one it started as: 0.1 returns as about 0.1000000015.
			new (memory) V{static_cast<S>(v.x), static_cast<S>(v.y)};
		}

		// Both widened exactly to double: the squared distance is below 1. (The engine has this pair for Vec2 only.)
		template <class V>
		bool IntersectsPoint(const Point& p, const V* self)
		{
			// Float members may stand in the braces without a cast, since float to double is not
			// narrowing. Building a Vec2 from either twin lets one double-precision query serve
			// both.
			return ShapeQuery::Intersect(Vec2{self->x, self->y}, Vec2{p.x, p.y});
		}

		// Runs the whole registration for one twin. The calls at the end of each table take effect
		// in the order they stand here, and they all add to the same script type. S is the
		// component type, so member function types written with S and V follow the twin by
		// themselves, while the text does not.
		template <class V>
		void BindVector2(asIScriptEngine* engine)
		{
			using S = typename V::value_type;
			using V3 = Vector3D<S>;
			// Stays "Vec2" even when V is Float2, because the rows made from it are in the Vec2
			// form and are meant for ApplyTwinRows.
			const ClassRows<V> vec{"Vec2"};
			// The type's final script name, for rows that are registered exactly as written.
			const char* name = std::is_same_v<V, Vec2> ? "Vec2" : "Float2";
			// Null for Vec2, whose rows already read as they should; for Float2 it names the type
			// that the Vec2 text is to become.
			const char* twin = std::is_same_v<V, Vec2> ? nullptr : "Float2";
			// With V as Float2, the row "Vec2 opMul(double) const" points at a member that takes a
			// float and returns a Float2, so its text has to become "Float2 opMul(float) const".
			// The swap runs both ways: the copy constructor from Vec2 and the converting
			// constructor from Float2 trade their parameter types. Function types in the rows also
			// separate overloads that share a name, such as the negating and the subtracting
			// operator-. opMul_r is what AngelScript calls for a number on the left, as in 2.0 *
			// v.
			const Row rows[] = {
			    vec.property("double x", offsetof(V, x)),
			    vec.property("double y", offsetof(V, y)),

			    vec.zeroConstructor("void f()"),
			    vec.copyConstructor("void f(const Vec2& in)"),
			    // Built in script loops: a generic call reading the two values off the script's stack.
			    vec.template constructor<S, S>("void f(double x, double y)"),
			    vec.template behaviour<void (*)(const Point&, void*), &FromPoint<V>>(asBEHAVE_CONSTRUCT, "void f(const Point& in)"),
			    vec.template behaviour<void (*)(const OtherTwin<V>&, void*), &FromTwin<V>>(asBEHAVE_CONSTRUCT, "void f(const Float2& in)"),
			    vec.template fieldListConstructor<S, S>("void f(const double& in) {double, double}"),

			    vec.template method<S (V::*)(size_t) const, &V::elem>("double elem(size_t) const"),
			    vec.template method<V (V::*)() const, &V::operator- >("Vec2 opNeg() const"),
			    vec.template method<V (V::*)(V) const, &V::operator+ >("Vec2 opAdd(Vec2) const"),
			    vec.template method<V (V::*)(V) const, &V::operator- >("Vec2 opSub(Vec2) const"),
			    vec.template method<V (V::*)(S) const, &V::operator* >("Vec2 opMul(double) const"),
			    vec.template method<V (V::*)(V) const, &V::operator* >("Vec2 opMul(Vec2) const"),
			    vec.template method<V (V::*)(S) const, &V::operator/ >("Vec2 opDiv(double) const"),
			    vec.template method<V (V::*)(V) const, &V::operator/ >("Vec2 opDiv(Vec2) const"),
			    vec.template method<&MulReversed<V, S>>("Vec2 opMul_r(double) const"),
			    vec.template method<V& (V::*)(V), &V::operator+= >("Vec2& opAddAssign(Vec2)"),
			    vec.template method<V& (V::*)(V), &V::operator-= >("Vec2& opSubAssign(Vec2)"),
			    vec.template method<V& (V::*)(S), &V::operator*= >("Vec2& opMulAssign(double)"),
			    vec.template method<V& (V::*)(V), &V::operator*= >("Vec2& opMulAssign(Vec2)"),
			    vec.template method<V& (V::*)(S), &V::operator/= >("Vec2& opDivAssign(double)"),
			    vec.template method<V& (V::*)(V), &V::operator/= >("Vec2& opDivAssign(Vec2)"),
			    vec.equals("bool opEquals(const Vec2& in) const"),
			    vec.template method<bool (V::*)(V, S) const, &V::epsilonEquals>("bool epsilonEquals(Vec2, double) const"),
			    vec.template method<bool (V::*)(V) const, &V::hasSameDirection>("bool hasSameDirection(Vec2) const"),
			    vec.template method<bool (V::*)(V) const, &V::hasOppositeDirection>("bool hasOppositeDirection(Vec2) const"),
			    vec.template method<bool (V::*)() const, &V::isZero>("bool isZero() const"),
			    vec.template method<bool (V::*)() const, &V::hasNaN>("bool hasNaN() const"),
			    vec.template method<S (V::*)() const, &V::minComponent>("double minComponent() const"),
			    vec.template method<S (V::*)() const, &V::maxComponent>("double maxComponent() const"),
			    vec.template method<void (V::*)(), &V::clear>("void clear()"),
			    vec.template method<V& (V::*)(S, S), &V::set>("Vec2& set(double, double)"),
			    vec.template method<V& (V::*)(V), &V::set>("Vec2& set(Vec2)"),
			    vec.template method<V (V::*)(S, S) const, &V::movedBy>("Vec2 movedBy(double, double) const"),
			    vec.template method<V (V::*)(V) const, &V::movedBy>("Vec2 movedBy(Vec2) const"),
			    vec.template method<V& (V::*)(S, S), &V::moveBy>("Vec2& moveBy(double, double)"),
			    vec.template method<V& (V::*)(V), &V::moveBy>("Vec2& moveBy(Vec2)"),
			    vec.template method<V (V::*)(const RectF&) const, &V::clamped>("Vec2 clamped(const RectF& in) const"),
			    vec.template method<V& (V::*)(const RectF&), &V::clamp>("Vec2& clamp(const RectF& in)"),

			    vec.template method<S (V::*)(V) const, &V::dot>("double dot(Vec2) const"),
			    vec.template method<S (V::*)(V) const, &V::cross>("double cross(Vec2) const"),
			    vec.template method<S (V::*)() const, &V::length>("double length() const"),
			    vec.template method<S (V::*)() const, &V::lengthSq>("double lengthSq() const"),
			    vec.template method<S (V::*)() const, &V::invLength>("double invLength() const"),
			    vec.template method<S (V::*)() const, &V::manhattanLength>("double manhattanLength() const"),
			    vec.template method<S (V::*)(S, S) const, &V::manhattanDistanceFrom>("double manhattanDistanceFrom(double, double) const"),
			    vec.template method<S (V::*)(V) const, &V::manhattanDistanceFrom>("double manhattanDistanceFrom(Vec2) const"),
			    vec.template method<S (V::*)(S, S) const, &V::distanceFrom>("double distanceFrom(double x, double y) const"),
			    vec.template method<S (V::*)(V) const, &V::distanceFrom>("double distanceFrom(Vec2) const"),
			    vec.template method<S (V::*)(S, S) const, &V::distanceFromSq>("double distanceFromSq(double x, double y) const"),
			    vec.template method<S (V::*)(V) const, &V::distanceFromSq>("double distanceFromSq(Vec2) const"),
			    vec.template method<V (V::*)(S) const, &V::withLength>("Vec2 withLength(double) const"),
			    vec.template method<V& (V::*)(S), &V::setLength>("Vec2& setLength(double)"),
			    vec.template method<V (V::*)(S) const, &V::limitLength>("Vec2 limitLength(double) const"),
			    vec.template method<V& (V::*)(S), &V::limitLengthSelf>("Vec2& limitLengthSelf(double)"),
			    vec.template method<V (V::*)() const, &V::normalized>("Vec2 normalized() const"),
			    vec.template method<V& (V::*)(), &V::normalize>("Vec2& normalize()"),
			    vec.template method<V (V::*)(S) const, &V::rotated>("Vec2 rotated(double) const"),
			    vec.template method<V& (V::*)(S), &V::rotate>("Vec2& rotate(double)"),
			    vec.template method<V (V::*)(V, S) const, &V::rotatedAt>("Vec2 rotatedAt(Vec2, double) const"),
			    vec.template method<V& (V::*)(V, S), &V::rotateAt>("Vec2& rotateAt(Vec2, double)"),
			    vec.template method<S (V::*)() const, &V::getAngle>("double getAngle() const"),
			    vec.template method<S (V::*)(V) const, &V::getAngle>("double getAngle(Vec2) const"),
			    vec.template method<V (V::*)() const, &V::getPerpendicularCW>("Vec2 getPerpendicularCW() const"),
			    vec.template method<V (V::*)() const, &V::getPerpendicularCCW>("Vec2 getPerpendicularCCW() const"),
			    vec.template method<V (V::*)(V) const, &V::getMidpoint>("Vec2 getMidpoint(Vec2) const"),
			    vec.template method<V (V::*)(V) const, &V::projection>("Vec2 projection(Vec2) const"),
			    vec.template method<V (V::*)(S, S) const, &V::getPointByAngleAndDistance>("Vec2 getPointByAngleAndDistance(double, double) const"),
			    vec.template method<V (V::*)(V, double) const, &V::lerp>("Vec2 lerp(Vec2, double) const"),
			    vec.template method<Point (V::*)() const, &V::asPoint>("Point asPoint() const"),
			};
			// Rows made from vec need the twin's name passed along; through plain Apply, Float2's
			// functions would be registered under the Vec2 name and with double parameters.
			ApplyTwinRows(engine, rows, twin);

			// Kept in the Vec2 form for both twins: the radius and the point tested against.
			const ClassRows<V> own{name};
			// asCircle takes a double in C++ for both twins, so swapping its text to float would
			// make the script pass an argument of the wrong size.
			const Row keptRows[] = {
			    own.template method<Circle (V::*)(double) const, &V::asCircle>("Circle asCircle(double) const"),
			};
			Apply(engine, keptRows);

			// The second row's C++ parameter is a Vec2 whichever twin V is, so its text has to go
			// on saying Vec2. The Point row has nothing to swap and simply travels with it.
			const Row intersectRows[] = {
			    own.template method<&IntersectsPoint<V>>("bool intersects(const Point& in) const"),
			    own.template method<bool (V::*)(const Vec2&) const, &V::template intersects<Vec2>>("bool intersects(const Vec2& in) const"),
			};
			Apply(engine, intersectRows);

			// The parameter types here have no float form in the swap, so only the owning type
			// changes for Float2. The template keyword is required because intersects is a member
			// template of the dependent type V.
			const Row shapeRows[] = {
			    vec.template method<bool (V::*)(const Line&) const, &V::template intersects<Line>>("bool intersects(const Line& in) const"),
			    vec.template method<bool (V::*)(const Bezier2&) const, &V::template intersects<Bezier2>>("bool intersects(const Bezier2& in) const"),
			    vec.template method<bool (V::*)(const Rect&) const, &V::template intersects<Rect>>("bool intersects(const Rect& in) const"),
			    vec.template method<bool (V::*)(const RectF&) const, &V::template intersects<RectF>>("bool intersects(const RectF& in) const"),
			    vec.template method<bool (V::*)(const Circle&) const, &V::template intersects<Circle>>("bool intersects(const Circle& in) const"),
			    vec.template method<bool (V::*)(const Ellipse&) const, &V::template intersects<Ellipse>>("bool intersects(const Ellipse& in) const"),
			    vec.template method<bool (V::*)(const Triangle&) const, &V::template intersects<Triangle>>("bool intersects(const Triangle& in) const"),
			    vec.template method<bool (V::*)(const Quad&) const, &V::template intersects<Quad>>("bool intersects(const Quad& in) const"),
			    vec.template method<bool (V::*)(const RoundRect&) const, &V::template intersects<RoundRect>>("bool intersects(const RoundRect& in) const"),
			};
			ApplyTwinRows(engine, shapeRows, twin);

			// Polygon must be a registered script type by this point, or the declaration cannot be
			// resolved.
			const Row polygonRows[] = {
			    vec.template method<bool (V::*)(const Polygon&) const, &V::template intersects<Polygon>>("bool intersects(const Polygon& in) const"),
			};
			ApplyTwinRows(engine, polygonRows, twin);

			// xy0 returns the 3D vector of the same precision, so its Vec3 turns into Float3 along
			// with the rest, and that type has to be registered first. The functions after
			// Namespace("Vec2") are called as Vec2::Zero() or Vec2::All(), where the default of 1
			// fills both components. The closing Namespace("") matters: AngelScript keeps the
			// default namespace until it is changed, so later registrations would otherwise land
			// inside Vec2.
			const Row laterRows[] = {
			    vec.template method<&HashZeroAsPositive<V, S>>("size_t hash() const"),
			    vec.template method<V (V::*)() const, &V::xx>("Vec2 xx() const"),
			    vec.template method<V (V::*)() const, &V::xy>("Vec2 xy() const"),
			    vec.template method<V (V::*)() const, &V::yx>("Vec2 yx() const"),
			    vec.template method<V (V::*)() const, &V::yy>("Vec2 yy() const"),
			    vec.template method<V (V::*)() const, &V::x0>("Vec2 x0() const"),
			    vec.template method<V (V::*)() const, &V::y0>("Vec2 y0() const"),
			    vec.template method<V3 (V::*)() const, &V::xy0>("Vec3 xy0() const"),

			    Namespace("Vec2"),
			    Function<static_cast<V (*)()>(&V::Zero)>("Vec2 Zero()"),
			    Function<static_cast<V (*)()>(&V::One)>("Vec2 One()"),
			    Function<static_cast<V (*)(S)>(&V::All)>("Vec2 All(double value = 1)"),
			    Function<static_cast<V (*)()>(&V::UnitX)>("Vec2 UnitX()"),
			    Function<static_cast<V (*)()>(&V::UnitY)>("Vec2 UnitY()"),
			    Function<static_cast<V (*)(S)>(&V::Left)>("Vec2 Left(double length = 1)"),
			    Function<static_cast<V (*)(S)>(&V::Right)>("Vec2 Right(double length = 1)"),
			    Function<static_cast<V (*)(S)>(&V::Up)>("Vec2 Up(double length = 1)"),
			    Function<static_cast<V (*)(S)>(&V::Down)>("Vec2 Down(double length = 1)"),
			    Function<static_cast<V (*)()>(&V::AnchorCenter)>("Vec2 AnchorCenter()"),
			    Function<static_cast<V (*)()>(&V::AnchorTopLeft)>("Vec2 AnchorTopLeft()"),
			    Function<static_cast<V (*)()>(&V::AnchorTopCenter)>("Vec2 AnchorTopCenter()"),
			    Function<static_cast<V (*)()>(&V::AnchorTopRight)>("Vec2 AnchorTopRight()"),
			    Function<static_cast<V (*)()>(&V::AnchorRightCenter)>("Vec2 AnchorRightCenter()"),
			    Function<static_cast<V (*)()>(&V::AnchorBottomRight)>("Vec2 AnchorBottomRight()"),
			    Function<static_cast<V (*)()>(&V::AnchorBottomCenter)>("Vec2 AnchorBottomCenter()"),
			    Function<static_cast<V (*)()>(&V::AnchorBottomLeft)>("Vec2 AnchorBottomLeft()"),
			    Function<static_cast<V (*)()>(&V::AnchorLeftCenter)>("Vec2 AnchorLeftCenter()"),
			    Namespace(""),
			};
			ApplyTwinRows(engine, laterRows, twin);
		}
	}

	// Vec2's rows name Float2 and Float2's rows name Vec2, so both script types must be declared
	// before either of these two functions runs.
	void BindVec2(asIScriptEngine* engine)
	{
		ScriptVec2::BindVector2<Vec2>(engine);
	}

	// Differs from BindVec2 in the template argument alone; names, offsets and the twin are
	// derived from it inside BindVector2.
	void BindFloat2(asIScriptEngine* engine)
	{
		ScriptVec2::BindVector2<Float2>(engine);
	}
}
