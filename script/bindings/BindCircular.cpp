/*
 * Exposes the two polar types to scripts, each with its own bind function and its own table. Both
 * convert to Vec2, so a polar value can stand where a position is wanted. Plain arithmetic in a
 * script leaves the polar form: adding or subtracting a Vec2 gives a Vec2. The compound
 * assignments of OffsetCircular are different, since they change the object and keep it polar. The
 * layout assertions come first because the tables publish the fields by offset.
 */
#include <cstddef>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Circular.hpp"

// Circular and OffsetCircular: polar positions, about the origin and about a centre. Their members are the engine's;
// only the operators whose engine result is a polar value while the script is promised a Vec2 go through wrappers.
namespace zlv::ScriptBinding
{
	namespace
	{
		// Two doubles in 16 bytes. A script reads and writes r and theta at these offsets
		// directly, with no setter in between.
		static_assert(offsetof(Circular, r) == 0 && offsetof(Circular, theta) == 8 && sizeof(Circular) == 16);
		// center takes the first 16 bytes, then r and theta 8 each: 16 + 8 + 8 = 32, which leaves
		// no room for padding.
		static_assert(offsetof(OffsetCircular, center) == 0 && offsetof(OffsetCircular, r) == 16 &&
		              offsetof(OffsetCircular, theta) == 24 && sizeof(OffsetCircular) == 32);

		// Negates first and converts after, so the conversion sees the negated polar value.
		Vec2 Circular_opNeg(const Circular* self)
		{
			return (-*self).toVec2();
		}

		// The script's operand comes first and the object last, yet the object is the left side of
		// the sum.
		Vec2 OffsetCircular_opAdd(const Vec2 v, const OffsetCircular* self)
		{
			return (*self + v).toVec2();
		}

		// Order matters here: the object is the left operand, so the script's o - v is computed as
		// *self - v although v is the first parameter.
		Vec2 OffsetCircular_opSub(const Vec2 v, const OffsetCircular* self)
		{
			return (*self - v).toVec2();
		}
	}

	void BindCircular(asIScriptEngine* engine)
	{
		const ClassRows<Circular> circular{"Circular"};
		// The constructor from a Vec2 is not explicit and opImplConv goes the other way, so
		// scripts may pass either type where the other is expected by value. The space in
		// "operator- >" is needed: without it the compiler would read the two characters as the
		// single token "->".
		const Row rows[] = {
		    circular.property("double r", offsetof(Circular, r)),
		    circular.property("double theta", offsetof(Circular, theta)),

		    // `Circular c;` starts at (0, 0) rather than at whatever the stack slot held.
		    circular.zeroConstructor("void f()"),
		    circular.copyConstructor("void f(const Circular &in)"),
		    circular.constructor<double, double>("void f(double r, double theta)"),
		    circular.constructor<const Vec2&>("void f(const Vec2& in)"),

		    circular.method<Vec2 (*)(const Circular*), &Circular_opNeg>("Vec2 opNeg() const"),
		    circular.method<Vec2 (Circular::*)(Vec2) const, &Circular::operator+ >("Vec2 opAdd(Vec2) const"),
		    circular.method<Vec2 (Circular::*)(Vec2) const, &Circular::operator- >("Vec2 opSub(Vec2) const"),
		    circular.method<Circular (Circular::*)(double) const, &Circular::rotated>("Circular rotated(double) const"),
		    circular.method<Circular& (Circular::*)(double), &Circular::rotate>("Circular& rotate(double)"),
		    circular.method<Float2 (Circular::*)() const, &Circular::toFloat2>("Float2 toFloat2() const"),
		    circular.method<Vec2 (Circular::*)() const, &Circular::toVec2>("Vec2 toVec2() const"),
		    circular.method<Float2 (Circular::*)() const, &Circular::fastToFloat2>("Float2 fastToFloat2() const"),
		    circular.method<Vec2 (Circular::*)() const, &Circular::fastToVec2>("Vec2 fastToVec2() const"),
		    circular.method<Vec2 (Circular::*)() const, &Circular::toPosition>("Vec2 toPosition() const"),
		    circular.method<Vec2 (Circular::*)() const, &Circular::operator Vec2 >("Vec2 opImplConv() const"),
		    // 0 and -0 hash alike, as they compare alike.
		    circular.method<&HashZeroAsPositive<Circular, double>>("size_t hash() const"),
		};
		Apply(engine, rows);
	}

	void BindOffsetCircular(asIScriptEngine* engine)
	{
		const ClassRows<OffsetCircular> offsetCircular{"OffsetCircular"};
		using O = OffsetCircular;
		// opAdd and opAddAssign differ in their result: o + v gives a Vec2, while o += v changes
		// the object and stays an OffsetCircular. Two constructors begin with a Vec2: a number or
		// nothing after it picks the form with r and theta, which default to 0.0, and a second
		// Vec2 picks the other. OffsetCircular(c, 5.0) therefore passes r 5.0 and theta 0.0.
		const Row rows[] = {
		    offsetCircular.property("Vec2 center", offsetof(O, center)),
		    offsetCircular.property("double r", offsetof(O, r)),
		    offsetCircular.property("double theta", offsetof(O, theta)),

		    offsetCircular.zeroConstructor("void f()"),
		    offsetCircular.copyConstructor("void f(const OffsetCircular &in)"),
		    offsetCircular.constructor<const Vec2&, double, double>("void f(const Vec2& in, double r = 0.0, double theta = 0.0)"),
		    offsetCircular.constructor<const Vec2&, const Vec2&>("void f(const Vec2& in, const Vec2& in)"),

		    offsetCircular.method<&OffsetCircular_opAdd>("Vec2 opAdd(Vec2) const"),
		    offsetCircular.method<&OffsetCircular_opSub>("Vec2 opSub(Vec2) const"),
		    offsetCircular.method<O& (O::*)(Vec2), &O::operator+= >("OffsetCircular& opAddAssign(Vec2)"),
		    offsetCircular.method<O& (O::*)(Vec2), &O::operator-= >("OffsetCircular& opSubAssign(Vec2)"),
		    offsetCircular.method<O (O::*)(double, double) const, &O::movedBy>("OffsetCircular movedBy(double, double) const"),
		    offsetCircular.method<O (O::*)(Vec2) const, &O::movedBy>("OffsetCircular movedBy(Vec2) const"),
		    offsetCircular.method<O& (O::*)(double, double), &O::moveBy>("OffsetCircular& moveBy(double, double)"),
		    offsetCircular.method<O& (O::*)(Vec2), &O::moveBy>("OffsetCircular& moveBy(Vec2)"),
		    offsetCircular.method<O& (O::*)(double, double), &O::setCenter>("OffsetCircular& setCenter(double, double)"),
		    offsetCircular.method<O& (O::*)(Vec2), &O::setCenter>("OffsetCircular& setCenter(Vec2)"),
		    offsetCircular.method<O& (O::*)(double, double), &O::setTarget>("OffsetCircular& setTarget(double, double)"),
		    offsetCircular.method<O& (O::*)(Vec2), &O::setTarget>("OffsetCircular& setTarget(Vec2)"),
		    offsetCircular.method<O (O::*)(double) const, &O::rotated>("OffsetCircular rotated(double) const"),
		    offsetCircular.method<O& (O::*)(double), &O::rotate>("OffsetCircular& rotate(double)"),
		    offsetCircular.method<Float2 (O::*)() const, &O::toFloat2>("Float2 toFloat2() const"),
		    offsetCircular.method<Vec2 (O::*)() const, &O::toVec2>("Vec2 toVec2() const"),
		    offsetCircular.method<Float2 (O::*)() const, &O::fastToFloat2>("Float2 fastToFloat2() const"),
		    offsetCircular.method<Vec2 (O::*)() const, &O::fastToVec2>("Vec2 fastToVec2() const"),
		    offsetCircular.method<Vec2 (O::*)() const, &O::toPosition>("Vec2 toPosition() const"),
		    offsetCircular.method<Vec2 (O::*)() const, &O::operator Vec2 >("Vec2 opImplConv() const"),
		    offsetCircular.method<&HashZeroAsPositive<O, double>>("size_t hash() const"),
		};
		Apply(engine, rows);
	}
}
