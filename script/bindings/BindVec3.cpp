/*
 * Registers the double and the float form of the 3D vector with the script engine from one
 * template and one table. BindVector3 takes member pointers, offsets and component types from V,
 * but its declarations are fixed text in the Vec3 form. The twin argument tells ApplyTwinRows
 * whether to rewrite that text, so each public function has to pass a V and a twin that belong
 * together. A row added to the table therefore reaches both script types at once.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TwinRows.hpp"
#include "script/bindings/Wrappers.hpp"

// Vec3 and Float3: one row table in the Vec3 form; Float3's rows are its twin form.
namespace zlv::ScriptBinding
{
	namespace ScriptVec3
	{
		// The properties x, y and z are bound by offset, so three packed doubles are part of the
		// contract with scripts: 0, 8 and 16, with 24 bytes in all.
		static_assert(offsetof(Vec3, x) == 0 && offsetof(Vec3, y) == 8 && offsetof(Vec3, z) == 16 && sizeof(Vec3) == 24);
		// Three floats without a padding fourth: z at 8 and a size of 12. Padding the type to 16
		// bytes would stop the build here.
		static_assert(offsetof(Float3, x) == 0 && offsetof(Float3, y) == 4 && offsetof(Float3, z) == 8 && sizeof(Float3) == 12);

		// Picks the same vector in the other precision: the float form when V holds doubles, the
		// double form otherwise.
		template <class V>
		using Twin3 = Vector3D<std::conditional_t<std::is_same_v<typename V::value_type, double>, float, double>>;

		// Script constructor from the other precision. Its row names it as &FromTwin<V>, because V
		// cannot be deduced through the conditional type in Twin3.
		template <class V>
		void FromTwin(const Twin3<V>& v, void* memory)
		{
			using S = typename V::value_type;
			// The storage holds no object yet, so the vector is created in place. The casts state
			// the conversion that braces would refuse when going from double to float; in that
			// direction each component is rounded, while float to double keeps its exact value.
			new (memory) V{static_cast<S>(v.x), static_cast<S>(v.y), static_cast<S>(v.z)};
		}

		// Unlike a name derived from V, twin is supplied by the caller and nothing here checks it.
		// Passing nullptr together with Float3 would describe 4-byte floats at offsets 0, 4 and 8
		// as the doubles of Vec3.
		template <class V>
		void BindVector3(asIScriptEngine* engine, const char* twin)
		{
			using S = typename V::value_type;
			using V2 = Vector2D<S>;
			using V4 = Vector4D<S>;
			// Named "Vec3" for both twins, since the table is written in that form and the twin's
			// name is applied later.
			const ClassRows<V> vec{"Vec3"};
			// Keep the text in the Vec3 form and the function types in terms of S and V. For
			// example, "double dot(Vec3) const" is bound to a member that returns S, and for
			// Float3 it has to read "float dot(Float3) const". V2 and V4 are built on the same S,
			// so the Vec2 and Vec4 in the text must change precision too. The braces in the field
			// list constructor describe the initialiser list, as in Vec3 v = {1, 2, 3}.
			// Namespace("") at the end puts later registrations back in the global namespace.
			const Row rows[] = {
			    vec.property("double x", offsetof(V, x)),
			    vec.property("double y", offsetof(V, y)),
			    vec.property("double z", offsetof(V, z)),

			    vec.zeroConstructor("void f()"),
			    vec.copyConstructor("void f(const Vec3& in)"),
			    vec.template behaviour<&FromTwin<V>>(asBEHAVE_CONSTRUCT, "void f(const Float3& in)"),
			    vec.template constructor<S, S, S>("void f(double x, double y, double z)"),
			    vec.template constructor<const V2&, S>("void f(const Vec2& in, double)"),
			    vec.template constructor<S, const V2&>("void f(double, const Vec2& in)"),
			    vec.template fieldListConstructor<S, S, S>("void f(const double& in) {double, double, double}"),

			    vec.template method<S (V::*)(size_t) const, &V::elem>("double elem(size_t) const"),
			    vec.template method<V (V::*)() const, &V::operator- >("Vec3 opNeg() const"),
			    vec.template method<V (V::*)(V) const, &V::operator+ >("Vec3 opAdd(Vec3) const"),
			    vec.template method<V (V::*)(V) const, &V::operator- >("Vec3 opSub(Vec3) const"),
			    vec.template method<V (V::*)(S) const, &V::operator* >("Vec3 opMul(double) const"),
			    vec.template method<V (V::*)(V) const, &V::operator* >("Vec3 opMul(Vec3) const"),
			    vec.template method<V (V::*)(S) const, &V::operator/ >("Vec3 opDiv(double) const"),
			    vec.template method<V (V::*)(V) const, &V::operator/ >("Vec3 opDiv(Vec3) const"),
			    vec.template method<&MulReversed<V, S>>("Vec3 opMul_r(double) const"),
			    vec.template method<V& (V::*)(V), &V::operator+= >("Vec3& opAddAssign(Vec3)"),
			    vec.template method<V& (V::*)(V), &V::operator-= >("Vec3& opSubAssign(Vec3)"),
			    vec.template method<V& (V::*)(S), &V::operator*= >("Vec3& opMulAssign(double)"),
			    vec.template method<V& (V::*)(V), &V::operator*= >("Vec3& opMulAssign(Vec3)"),
			    vec.template method<V& (V::*)(S), &V::operator/= >("Vec3& opDivAssign(double)"),
			    vec.template method<V& (V::*)(V), &V::operator/= >("Vec3& opDivAssign(Vec3)"),
			    vec.equals("bool opEquals(const Vec3& in) const"),
			    vec.template method<bool (V::*)(V, S) const, &V::epsilonEquals>("bool epsilonEquals(Vec3, double) const"),
			    vec.template method<bool (V::*)(V) const, &V::hasSameDirection>("bool hasSameDirection(Vec3) const"),
			    vec.template method<bool (V::*)(V) const, &V::hasOppositeDirection>("bool hasOppositeDirection(Vec3) const"),
			    vec.template method<bool (V::*)() const, &V::isZero>("bool isZero() const"),
			    vec.template method<bool (V::*)() const, &V::hasNaN>("bool hasNaN() const"),
			    vec.template method<S (V::*)() const, &V::minComponent>("double minComponent() const"),
			    vec.template method<S (V::*)() const, &V::maxComponent>("double maxComponent() const"),
			    vec.template method<void (V::*)(), &V::clear>("void clear()"),
			    vec.template method<V& (V::*)(S, S, S), &V::set>("Vec3& set(double, double, double)"),
			    vec.template method<V& (V::*)(V), &V::set>("Vec3& set(Vec3)"),
			    vec.template method<V (V::*)(S, S, S) const, &V::movedBy>("Vec3 movedBy(double, double, double) const"),
			    vec.template method<V (V::*)(V) const, &V::movedBy>("Vec3 movedBy(Vec3) const"),
			    vec.template method<V& (V::*)(S, S, S), &V::moveBy>("Vec3& moveBy(double, double, double)"),
			    vec.template method<V& (V::*)(V), &V::moveBy>("Vec3& moveBy(Vec3)"),
			    vec.template method<S (V::*)(V) const, &V::dot>("double dot(Vec3) const"),
			    vec.template method<V (V::*)(V) const, &V::cross>("Vec3 cross(Vec3) const"),
			    vec.template method<S (V::*)(V) const, &V::angleTo>("double angleTo(Vec3) const"),
			    vec.template method<V (V::*)(V) const, &V::projectOnVector>("Vec3 projectOnVector(Vec3) const"),
			    vec.template method<V (V::*)(V) const, &V::projectOnPlane>("Vec3 projectOnPlane(Vec3) const"),
			    vec.template method<S (V::*)() const, &V::length>("double length() const"),
			    vec.template method<S (V::*)() const, &V::lengthSq>("double lengthSq() const"),
			    vec.template method<S (V::*)() const, &V::invLength>("double invLength() const"),
			    vec.template method<S (V::*)() const, &V::manhattanLength>("double manhattanLength() const"),
			    vec.template method<S (V::*)(S, S, S) const, &V::manhattanDistanceFrom>("double manhattanDistanceFrom(double, double, double) const"),
			    vec.template method<S (V::*)(V) const, &V::manhattanDistanceFrom>("double manhattanDistanceFrom(Vec3) const"),
			    vec.template method<S (V::*)(S, S, S) const, &V::distanceFrom>("double distanceFrom(double x, double y, double z) const"),
			    vec.template method<S (V::*)(V) const, &V::distanceFrom>("double distanceFrom(Vec3) const"),
			    vec.template method<S (V::*)(S, S, S) const, &V::distanceFromSq>("double distanceFromSq(double x, double y, double z) const"),
			    vec.template method<S (V::*)(V) const, &V::distanceFromSq>("double distanceFromSq(Vec3) const"),
			    vec.template method<V (V::*)(S) const, &V::withLength>("Vec3 withLength(double) const"),
			    vec.template method<V& (V::*)(S), &V::setLength>("Vec3& setLength(double)"),
			    vec.template method<V (V::*)(S) const, &V::limitLength>("Vec3 limitLength(double) const"),
			    vec.template method<V& (V::*)(S), &V::limitLengthSelf>("Vec3& limitLengthSelf(double)"),
			    vec.template method<V (V::*)() const, &V::normalized>("Vec3 normalized() const"),
			    vec.template method<V& (V::*)(), &V::normalize>("Vec3& normalize()"),
			    vec.template method<V (V::*)(V) const, &V::getMidpoint>("Vec3 getMidpoint(Vec3) const"),
			    vec.template method<V (V::*)(V, double) const, &V::lerp>("Vec3 lerp(Vec3, double) const"),
			    vec.template method<&HashZeroAsPositive<V, S>>("size_t hash() const"),

			    vec.template method<V2 (V::*)() const, &V::xx>("Vec2 xx() const"),
			    vec.template method<V2 (V::*)() const, &V::xy>("Vec2 xy() const"),
			    vec.template method<V2 (V::*)() const, &V::xz>("Vec2 xz() const"),
			    vec.template method<V2 (V::*)() const, &V::yx>("Vec2 yx() const"),
			    vec.template method<V2 (V::*)() const, &V::yy>("Vec2 yy() const"),
			    vec.template method<V2 (V::*)() const, &V::yz>("Vec2 yz() const"),
			    vec.template method<V2 (V::*)() const, &V::zx>("Vec2 zx() const"),
			    vec.template method<V2 (V::*)() const, &V::zy>("Vec2 zy() const"),
			    vec.template method<V2 (V::*)() const, &V::zz>("Vec2 zz() const"),
			    vec.template method<V (V::*)() const, &V::xxx>("Vec3 xxx() const"),
			    vec.template method<V (V::*)() const, &V::xyz>("Vec3 xyz() const"),
			    vec.template method<V (V::*)() const, &V::xzy>("Vec3 xzy() const"),
			    vec.template method<V (V::*)() const, &V::yyy>("Vec3 yyy() const"),
			    vec.template method<V (V::*)() const, &V::yxz>("Vec3 yxz() const"),
			    vec.template method<V (V::*)() const, &V::yzx>("Vec3 yzx() const"),
			    vec.template method<V (V::*)() const, &V::zzz>("Vec3 zzz() const"),
			    vec.template method<V (V::*)() const, &V::zxy>("Vec3 zxy() const"),
			    vec.template method<V (V::*)() const, &V::zyx>("Vec3 zyx() const"),
			    vec.template method<V4 (V::*)() const, &V::xyz0>("Vec4 xyz0() const"),
			    vec.template method<V4 (V::*)() const, &V::xyz1>("Vec4 xyz1() const"),

			    Namespace("Vec3"),
			    Function<static_cast<V (*)()>(&V::Zero)>("Vec3 Zero()"),
			    Function<static_cast<V (*)()>(&V::One)>("Vec3 One()"),
			    Function<static_cast<V (*)(S)>(&V::All)>("Vec3 All(double value = 1)"),
			    Function<static_cast<V (*)()>(&V::UnitX)>("Vec3 UnitX()"),
			    Function<static_cast<V (*)()>(&V::UnitY)>("Vec3 UnitY()"),
			    Function<static_cast<V (*)()>(&V::UnitZ)>("Vec3 UnitZ()"),
			    Function<static_cast<V (*)(S)>(&V::Left)>("Vec3 Left(double length = 1)"),
			    Function<static_cast<V (*)(S)>(&V::Right)>("Vec3 Right(double length = 1)"),
			    Function<static_cast<V (*)(S)>(&V::Up)>("Vec3 Up(double length = 1)"),
			    Function<static_cast<V (*)(S)>(&V::Down)>("Vec3 Down(double length = 1)"),
			    Function<static_cast<V (*)(S)>(&V::Forward)>("Vec3 Forward(double length = 1)"),
			    Function<static_cast<V (*)(S)>(&V::Backward)>("Vec3 Backward(double length = 1)"),
			    Namespace(""),
			};
			// One call covers the whole table, including the functions in the type's namespace, so
			// for Float3 the namespace name has to change with the rest: a script writes
			// Float3::UnitZ(), not Vec3::UnitZ().
			ApplyTwinRows(engine, rows, twin);
		}
	}

	// The table names Float3, Vec2 and Vec4 as parameter or return types, so these must already be
	// registered script types when this runs.
	void BindVec3(asIScriptEngine* engine)
	{
		// No twin name, because the rows already describe the double form.
		ScriptVec3::BindVector3<Vec3>(engine, nullptr);
	}

	// Here too the related types come first: the rewritten rows refer to Vec3 and to the float
	// forms of the 2D and 4D vectors.
	void BindFloat3(asIScriptEngine* engine)
	{
		// The string has to match the script name under which the float type is registered, since
		// the rewritten rows are attached to it by that name.
		ScriptVec3::BindVector3<Float3>(engine, "Float3");
	}
}
