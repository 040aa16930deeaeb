/*
 * Registers the four-component vector classes with the script engine from one template, so the
 * double and float versions can't drift apart. BindVector4 builds a table of rows that pair a
 * script declaration with a native offset, constructor or member, then hands the table to
 * ApplyTwinRows. The native side of each row follows the template argument V and its component
 * type, while the script side is written with Vec4 and double throughout. The twin name passed
 * along, null for Vec4 itself, tells ApplyTwinRows which form to register. A new member therefore
 * needs one row here and must exist in both native types.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TwinRows.hpp"
#include "script/bindings/Wrappers.hpp"

// Vec4 and Float4: one row table in the Vec4 form; Float4's rows are its twin form.
namespace zlv::ScriptBinding
{
	namespace ScriptVec4
	{
		// Four packed doubles: w sits at 3 * 8 = 24 and the whole is 4 * 8 = 32 bytes. The
		// property rows expose the components by offset, so a changed layout has to stop the build
		// here.
		static_assert(offsetof(Vec4, x) == 0 && offsetof(Vec4, w) == 24 && sizeof(Vec4) == 32);
		// The same check for floats: w at 3 * 4 = 12, size 4 * 4 = 16.
		static_assert(offsetof(Float4, x) == 0 && offsetof(Float4, w) == 12 && sizeof(Float4) == 16);

		// Maps a vector type to the one of the other precision: a V with double components gives
		// Vector4D<float>, and any other V gives Vector4D<double>. FromTwin uses it to name its
		// source type.
		template <class V>
		using Twin4 = Vector4D<std::conditional_t<std::is_same_v<typename V::value_type, double>, float, double>>;

		// Converting constructor between the two precisions. It is a free function that receives
		// the uninitialised object memory as its last parameter, so it is bound as a construct
		// behaviour and not through the constructor rows, which name native constructor
		// parameters.
		template <class V>
		void FromTwin(const Twin4<V>& v, void* memory)
		{
			using S = typename V::value_type;
			// Brace initialisation rejects an implicit double to float conversion, hence the
			// explicit cast of each component. Going to float rounds: 16777217.0 becomes
			// 16777216.0f. Going to double is exact.
			new (memory) V{static_cast<S>(v.x), static_cast<S>(v.y), static_cast<S>(v.z), static_cast<S>(v.w)};
		}

		// The set overloads take their vectors by reference, as their declarations do; the engine's take them by value.
		template <class V, class... Args>
		V& SetFrom(Args... args, V* self)
		{
			// The parameter pack stands before self, so it can't be deduced and each row must
			// spell out the types. SetFrom<V, S, const V2&, S> becomes a function (S, const V2&,
			// S, V*) that calls set(S, V2, S). Overload resolution on these types picks the set
			// member, and its returned reference lets scripts chain calls.
			return self->set(args...);
		}

		// Builds and applies the table for one native vector type. V2 and V3 take the same
		// component type as V, so a float vector is composed from and swizzled into float vectors.
		// Twin is null when the rows are to be used as written, otherwise the script name of the
		// class to register instead.
		template <class V>
		void BindVector4(asIScriptEngine* engine, const char* twin)
		{
			using S = typename V::value_type;
			using V2 = Vector2D<S>;
			using V3 = Vector3D<S>;
			// The row builder is given the name Vec4 even when V is Float4, in line with the
			// declarations below. Its type depends on V, which is why the calls with explicit
			// template arguments need the word template.
			const ClassRows<V> vec{"Vec4"};
			// Each cast to a member pointer type picks one overload: operator- with no parameter
			// is negation, with a V it is subtraction. The space in "operator- >" is required,
			// since without it the compiler reads operator->. The compiler can't compare a
			// declaration string with its native signature, so parameter order, constness and
			// return type must be kept equal by hand. lerp takes its factor as double for either
			// V, unlike the other scalars, which are S. The Namespace rows enclose the static
			// functions, and the closing empty one restores the global namespace for whatever is
			// registered next.
			const Row rows[] = {
			    vec.property("double x", offsetof(V, x)),
			    vec.property("double y", offsetof(V, y)),
			    vec.property("double z", offsetof(V, z)),
			    vec.property("double w", offsetof(V, w)),

			    vec.zeroConstructor("void f()"),
			    vec.copyConstructor("void f(const Vec4& in)"),
			    vec.template constructor<S, S, S, S>("void f(double x, double y, double z, double w)"),
			    vec.template constructor<S, S, const V2&>("void f(double, double, const Vec2& in)"),
			    vec.template constructor<S, const V2&, S>("void f(double, const Vec2& in, double)"),
			    vec.template constructor<const V2&, S, S>("void f(const Vec2& in, double, double)"),
			    vec.template constructor<const V2&, const V2&>("void f(const Vec2& in, const Vec2& in)"),
			    vec.template constructor<const V3&, S>("void f(const Vec3& in, double)"),
			    vec.template constructor<S, const V3&>("void f(double, const Vec3& in)"),
			    vec.template behaviour<&FromTwin<V>>(asBEHAVE_CONSTRUCT, "void f(const Float4& in)"),
			    vec.template fieldListConstructor<S, S, S, S>("void f(const double& in) {double, double, double, double}"),

			    vec.template method<S (V::*)(size_t) const, &V::elem>("double elem(size_t) const"),
			    vec.template method<V (V::*)() const, &V::operator- >("Vec4 opNeg() const"),
			    vec.template method<V (V::*)(V) const, &V::operator+ >("Vec4 opAdd(Vec4) const"),
			    vec.template method<V (V::*)(V) const, &V::operator- >("Vec4 opSub(Vec4) const"),
			    vec.template method<V (V::*)(S) const, &V::operator* >("Vec4 opMul(double) const"),
			    vec.template method<V (V::*)(V) const, &V::operator* >("Vec4 opMul(Vec4) const"),
			    vec.template method<V (V::*)(S) const, &V::operator/ >("Vec4 opDiv(double) const"),
			    vec.template method<V (V::*)(V) const, &V::operator/ >("Vec4 opDiv(Vec4) const"),
			    vec.template method<&MulReversed<V, S>>("Vec4 opMul_r(double) const"),
			    vec.template method<V& (V::*)(V), &V::operator+= >("Vec4& opAddAssign(Vec4)"),
			    vec.template method<V& (V::*)(V), &V::operator-= >("Vec4& opSubAssign(Vec4)"),
			    vec.template method<V& (V::*)(S), &V::operator*= >("Vec4& opMulAssign(double)"),
			    vec.template method<V& (V::*)(V), &V::operator*= >("Vec4& opMulAssign(Vec4)"),
			    vec.template method<V& (V::*)(S), &V::operator/= >("Vec4& opDivAssign(double)"),
			    vec.template method<V& (V::*)(V), &V::operator/= >("Vec4& opDivAssign(Vec4)"),
			    vec.equals("bool opEquals(const Vec4& in) const"),
			    vec.template method<bool (V::*)(V, S) const, &V::epsilonEquals>("bool epsilonEquals(Vec4, double) const"),
			    vec.template method<bool (V::*)(V) const, &V::hasSameDirection>("bool hasSameDirection(Vec4) const"),
			    vec.template method<bool (V::*)(V) const, &V::hasOppositeDirection>("bool hasOppositeDirection(Vec4) const"),
			    vec.template method<bool (V::*)() const, &V::isZero>("bool isZero() const"),
			    vec.template method<bool (V::*)() const, &V::hasNaN>("bool hasNaN() const"),
			    vec.template method<S (V::*)() const, &V::minComponent>("double minComponent() const"),
			    vec.template method<S (V::*)() const, &V::maxComponent>("double maxComponent() const"),
			    vec.template method<void (V::*)(), &V::clear>("void clear()"),
			    vec.template method<&SetFrom<V, const V2&, const V2&>>("Vec4& set(const Vec2& in, const Vec2& in)"),
			    vec.template method<&SetFrom<V, const V2&, S, S>>("Vec4& set(const Vec2& in, double, double)"),
			    vec.template method<&SetFrom<V, S, const V2&, S>>("Vec4& set(double, const Vec2& in, double)"),
			    vec.template method<&SetFrom<V, S, S, const V2&>>("Vec4& set(double, double, const Vec2& in)"),
			    vec.template method<&SetFrom<V, const V3&, S>>("Vec4& set(const Vec3& in, double)"),
			    vec.template method<&SetFrom<V, S, const V3&>>("Vec4& set(double, const Vec3& in)"),
			    vec.template method<V& (V::*)(S, S, S, S), &V::set>("Vec4& set(double, double, double, double)"),
			    vec.template method<V& (V::*)(V), &V::set>("Vec4& set(Vec4)"),
			    vec.template method<V (V::*)(S, S, S, S) const, &V::movedBy>("Vec4 movedBy(double, double, double, double) const"),
			    vec.template method<V (V::*)(V) const, &V::movedBy>("Vec4 movedBy(Vec4) const"),
			    vec.template method<V& (V::*)(S, S, S, S), &V::moveBy>("Vec4& moveBy(double, double, double, double)"),
			    vec.template method<V& (V::*)(V), &V::moveBy>("Vec4& moveBy(Vec4)"),
			    vec.template method<S (V::*)(V) const, &V::dot>("double dot(Vec4) const"),
			    vec.template method<S (V::*)() const, &V::length>("double length() const"),
			    vec.template method<S (V::*)() const, &V::lengthSq>("double lengthSq() const"),
			    vec.template method<S (V::*)() const, &V::invLength>("double invLength() const"),
			    vec.template method<S (V::*)() const, &V::manhattanLength>("double manhattanLength() const"),
			    vec.template method<S (V::*)(S, S, S, S) const, &V::manhattanDistanceFrom>("double manhattanDistanceFrom(double, double, double, double) const"),
			    vec.template method<S (V::*)(V) const, &V::manhattanDistanceFrom>("double manhattanDistanceFrom(Vec4) const"),
			    vec.template method<S (V::*)(S, S, S, S) const, &V::distanceFrom>("double distanceFrom(double x, double y, double z, double w) const"),
			    vec.template method<S (V::*)(V) const, &V::distanceFrom>("double distanceFrom(Vec4) const"),
			    vec.template method<S (V::*)(S, S, S, S) const, &V::distanceFromSq>("double distanceFromSq(double x, double y, double z, double w) const"),
			    vec.template method<S (V::*)(V) const, &V::distanceFromSq>("double distanceFromSq(Vec4) const"),
			    vec.template method<V (V::*)(S) const, &V::withLength>("Vec4 withLength(double) const"),
			    vec.template method<V& (V::*)(S), &V::setLength>("Vec4& setLength(double)"),
			    vec.template method<V (V::*)(S) const, &V::limitLength>("Vec4 limitLength(double) const"),
			    vec.template method<V& (V::*)(S), &V::limitLengthSelf>("Vec4& limitLengthSelf(double)"),
			    vec.template method<V (V::*)() const, &V::normalized>("Vec4 normalized() const"),
			    vec.template method<V& (V::*)(), &V::normalize>("Vec4& normalize()"),
			    vec.template method<V (V::*)(V) const, &V::getMidpoint>("Vec4 getMidpoint(Vec4) const"),
			    vec.template method<V (V::*)(V, double) const, &V::lerp>("Vec4 lerp(Vec4, double) const"),
			    vec.template method<&HashZeroAsPositive<V, S>>("size_t hash() const"),

			    vec.template method<V2 (V::*)() const, &V::xx>("Vec2 xx() const"),
			    vec.template method<V2 (V::*)() const, &V::xy>("Vec2 xy() const"),
			    vec.template method<V2 (V::*)() const, &V::xz>("Vec2 xz() const"),
			    vec.template method<V2 (V::*)() const, &V::xw>("Vec2 xw() const"),
			    vec.template method<V2 (V::*)() const, &V::yx>("Vec2 yx() const"),
			    vec.template method<V2 (V::*)() const, &V::yy>("Vec2 yy() const"),
			    vec.template method<V2 (V::*)() const, &V::yz>("Vec2 yz() const"),
			    vec.template method<V2 (V::*)() const, &V::yw>("Vec2 yw() const"),
			    vec.template method<V2 (V::*)() const, &V::zx>("Vec2 zx() const"),
			    vec.template method<V2 (V::*)() const, &V::zy>("Vec2 zy() const"),
			    vec.template method<V2 (V::*)() const, &V::zz>("Vec2 zz() const"),
			    vec.template method<V2 (V::*)() const, &V::zw>("Vec2 zw() const"),
			    vec.template method<V2 (V::*)() const, &V::wx>("Vec2 wx() const"),
			    vec.template method<V2 (V::*)() const, &V::wy>("Vec2 wy() const"),
			    vec.template method<V2 (V::*)() const, &V::wz>("Vec2 wz() const"),
			    vec.template method<V2 (V::*)() const, &V::ww>("Vec2 ww() const"),
			    vec.template method<V3 (V::*)() const, &V::xxx>("Vec3 xxx() const"),
			    vec.template method<V3 (V::*)() const, &V::xyz>("Vec3 xyz() const"),
			    vec.template method<V3 (V::*)() const, &V::yyy>("Vec3 yyy() const"),
			    vec.template method<V3 (V::*)() const, &V::yxz>("Vec3 yxz() const"),
			    vec.template method<V3 (V::*)() const, &V::yzw>("Vec3 yzw() const"),
			    vec.template method<V3 (V::*)() const, &V::zzz>("Vec3 zzz() const"),
			    vec.template method<V3 (V::*)() const, &V::zyx>("Vec3 zyx() const"),
			    vec.template method<V3 (V::*)() const, &V::www>("Vec3 www() const"),
			    vec.template method<V3 (V::*)() const, &V::wzy>("Vec3 wzy() const"),
			    vec.template method<V (V::*)() const, &V::xyz0>("Vec4 xyz0() const"),
			    vec.template method<V (V::*)() const, &V::xyz1>("Vec4 xyz1() const"),
			    vec.template method<V (V::*)() const, &V::xyzw>("Vec4 xyzw() const"),
			    vec.template method<V (V::*)() const, &V::xxxx>("Vec4 xxxx() const"),
			    vec.template method<V (V::*)() const, &V::yyyy>("Vec4 yyyy() const"),
			    vec.template method<V (V::*)() const, &V::zzzz>("Vec4 zzzz() const"),
			    vec.template method<V (V::*)() const, &V::wwww>("Vec4 wwww() const"),
			    vec.template method<V (V::*)() const, &V::wzyx>("Vec4 wzyx() const"),

			    Namespace("Vec4"),
			    Function<static_cast<V (*)()>(&V::Zero)>("Vec4 Zero()"),
			    Function<static_cast<V (*)()>(&V::One)>("Vec4 One()"),
			    Function<static_cast<V (*)(S)>(&V::All)>("Vec4 All(double value = 1)"),
			    Function<static_cast<V (*)()>(&V::UnitX)>("Vec4 UnitX()"),
			    Function<static_cast<V (*)()>(&V::UnitY)>("Vec4 UnitY()"),
			    Function<static_cast<V (*)()>(&V::UnitZ)>("Vec4 UnitZ()"),
			    Function<static_cast<V (*)()>(&V::UnitW)>("Vec4 UnitW()"),
			    Namespace(""),
			};
			// Nothing reaches the engine before this call; the code above only fills a local
			// array. The types named in the declarations, such as Vec2, Vec3 and the twin class,
			// must already be known to the engine, because AngelScript resolves the names while
			// registering.
			ApplyTwinRows(engine, rows, twin);
		}
	}

	// Entry point for the double version.
	void BindVec4(asIScriptEngine* engine)
	{
		// A null twin means the declarations already carry the right names and component type.
		ScriptVec4::BindVector4<Vec4>(engine, nullptr);
	}

	// Entry point for the float version.
	void BindFloat4(asIScriptEngine* engine)
	{
		// Here S is float, so the offsets and member pointers are those of Float4, for example w
		// at 12 and not 24, while the table text still says Vec4 and double. The name passed here
		// is what has the rows registered in their Float4 form; null would pair float members with
		// double declarations.
		ScriptVec4::BindVector4<Float4>(engine, "Float4");
	}
}
