#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TwinRows.hpp"
#include "script/bindings/Wrappers.hpp"

// Vec4 and Float4: one row table in the Vec4 form; Float4's rows are its twin form. Members taking a vector by
// value go through the generic convention (see GenericMethod).
namespace zlv::ScriptBinding
{
	namespace ScriptVec4
	{
		static_assert(offsetof(Vec4, x) == 0 && offsetof(Vec4, w) == 24 && sizeof(Vec4) == 32);
		static_assert(offsetof(Float4, x) == 0 && offsetof(Float4, w) == 12 && sizeof(Float4) == 16);

		template <class V>
		using Twin4 = Vector4D<std::conditional_t<std::is_same_v<typename V::value_type, double>, float, double>>;

		template <class V>
		void FromTwin(const Twin4<V>& v, void* memory)
		{
			using S = typename V::value_type;
			new (memory) V{static_cast<S>(v.x), static_cast<S>(v.y), static_cast<S>(v.z), static_cast<S>(v.w)};
		}

		// The set overloads take their vectors by reference, as their declarations do; the engine's take them by value.
		template <class V, class... Args>
		V& SetFrom(Args... args, V* self)
		{
			return self->set(args...);
		}

		template <class V, class... Args>
		asSFuncPtr SetMethod()
		{
			return asFUNCTIONPR((SetFrom<V, Args...>), (Args..., V*), V&);
		}

		template <class V>
		void BindVector4(asIScriptEngine* engine, const char* twin)
		{
			using S = typename V::value_type;
			using V2 = Vector2D<S>;
			using V3 = Vector3D<S>;
			constexpr const char* T = "Vec4";
			const Row rows[] = {
			    ObjectProperty(T, "double x", offsetof(V, x)),
			    ObjectProperty(T, "double y", offsetof(V, y)),
			    ObjectProperty(T, "double z", offsetof(V, z)),
			    ObjectProperty(T, "double w", offsetof(V, w)),

			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<V>(), asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec4& in)", CopyConstructor<V>(), asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double x, double y, double z, double w)", Constructor<V, S, S, S, S>(),
			              asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double, double, const Vec2& in)", Constructor<V, S, S, const V2&>(),
			              asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double, const Vec2& in, double)", Constructor<V, S, const V2&, S>(),
			              asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2& in, double, double)", Constructor<V, const V2&, S, S>(),
			              asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2& in, const Vec2& in)", Constructor<V, const V2&, const V2&>(),
			              asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec3& in, double)", Constructor<V, const V3&, S>(),
			              asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double, const Vec3& in)", Constructor<V, S, const V3&>(),
			              asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Float4& in)",
			              asFUNCTIONPR(FromTwin<V>, (const Twin4<V>&, void*), void), asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_LIST_CONSTRUCT, "void f(const double& in) {double, double, double, double}",
			              FieldListConstructor<V, S, S, S, S>(), asCALL_CDECL_OBJLAST),

			    Method(T, "double elem(size_t) const", asMETHODPR(V, elem, (size_t) const, S), asCALL_THISCALL),
			    Method(T, "Vec4 opNeg() const", asMETHODPR(V, operator-, () const, V), asCALL_THISCALL),
			    Method(T, "Vec4 opAdd(Vec4) const", GenericMethod<V (V::*)(V) const, &V::operator+ >(), asCALL_GENERIC),
			    Method(T, "Vec4 opSub(Vec4) const", GenericMethod<V (V::*)(V) const, &V::operator- >(), asCALL_GENERIC),
			    Method(T, "Vec4 opMul(double) const", asMETHODPR(V, operator*, (S) const, V), asCALL_THISCALL),
			    Method(T, "Vec4 opMul(Vec4) const", GenericMethod<V (V::*)(V) const, &V::operator* >(), asCALL_GENERIC),
			    Method(T, "Vec4 opDiv(double) const", asMETHODPR(V, operator/, (S) const, V), asCALL_THISCALL),
			    Method(T, "Vec4 opDiv(Vec4) const", GenericMethod<V (V::*)(V) const, &V::operator/ >(), asCALL_GENERIC),
			    Method(T, "Vec4 opMul_r(double) const", MulReversedMethod<V, S>(), asCALL_CDECL_OBJLAST),
			    Method(T, "Vec4& opAddAssign(Vec4)", GenericMethod<V& (V::*)(V), &V::operator+= >(), asCALL_GENERIC),
			    Method(T, "Vec4& opSubAssign(Vec4)", GenericMethod<V& (V::*)(V), &V::operator-= >(), asCALL_GENERIC),
			    Method(T, "Vec4& opMulAssign(double)", asMETHODPR(V, operator*=, (S), V&), asCALL_THISCALL),
			    Method(T, "Vec4& opMulAssign(Vec4)", GenericMethod<V& (V::*)(V), &V::operator*= >(), asCALL_GENERIC),
			    Method(T, "Vec4& opDivAssign(double)", asMETHODPR(V, operator/=, (S), V&), asCALL_THISCALL),
			    Method(T, "Vec4& opDivAssign(Vec4)", GenericMethod<V& (V::*)(V), &V::operator/= >(), asCALL_GENERIC),
			    Method(T, "bool opEquals(const Vec4& in) const", EqualsMethod<V>(), asCALL_CDECL_OBJLAST),
			    Method(T, "bool epsilonEquals(Vec4, double) const", GenericMethod<bool (V::*)(V, S) const, &V::epsilonEquals>(), asCALL_GENERIC),
			    Method(T, "bool hasSameDirection(Vec4) const", GenericMethod<bool (V::*)(V) const, &V::hasSameDirection>(), asCALL_GENERIC),
			    Method(T, "bool hasOppositeDirection(Vec4) const", GenericMethod<bool (V::*)(V) const, &V::hasOppositeDirection>(),
			           asCALL_GENERIC),
			    Method(T, "bool isZero() const", asMETHODPR(V, isZero, () const, bool), asCALL_THISCALL),
			    Method(T, "bool hasNaN() const", asMETHODPR(V, hasNaN, () const, bool), asCALL_THISCALL),
			    Method(T, "double minComponent() const", asMETHODPR(V, minComponent, () const, S), asCALL_THISCALL),
			    Method(T, "double maxComponent() const", asMETHODPR(V, maxComponent, () const, S), asCALL_THISCALL),
			    Method(T, "void clear()", asMETHODPR(V, clear, (), void), asCALL_THISCALL),
			    Method(T, "Vec4& set(const Vec2& in, const Vec2& in)", SetMethod<V, const V2&, const V2&>(), asCALL_CDECL_OBJLAST),
			    Method(T, "Vec4& set(const Vec2& in, double, double)", SetMethod<V, const V2&, S, S>(), asCALL_CDECL_OBJLAST),
			    Method(T, "Vec4& set(double, const Vec2& in, double)", SetMethod<V, S, const V2&, S>(), asCALL_CDECL_OBJLAST),
			    Method(T, "Vec4& set(double, double, const Vec2& in)", SetMethod<V, S, S, const V2&>(), asCALL_CDECL_OBJLAST),
			    Method(T, "Vec4& set(const Vec3& in, double)", SetMethod<V, const V3&, S>(), asCALL_CDECL_OBJLAST),
			    Method(T, "Vec4& set(double, const Vec3& in)", SetMethod<V, S, const V3&>(), asCALL_CDECL_OBJLAST),
			    Method(T, "Vec4& set(double, double, double, double)", asMETHODPR(V, set, (S, S, S, S), V&), asCALL_THISCALL),
			    Method(T, "Vec4& set(Vec4)", GenericMethod<V& (V::*)(V), &V::set>(), asCALL_GENERIC),
			    Method(T, "Vec4 movedBy(double, double, double, double) const", asMETHODPR(V, movedBy, (S, S, S, S) const, V),
			           asCALL_THISCALL),
			    Method(T, "Vec4 movedBy(Vec4) const", GenericMethod<V (V::*)(V) const, &V::movedBy>(), asCALL_GENERIC),
			    Method(T, "Vec4& moveBy(double, double, double, double)", asMETHODPR(V, moveBy, (S, S, S, S), V&), asCALL_THISCALL),
			    Method(T, "Vec4& moveBy(Vec4)", GenericMethod<V& (V::*)(V), &V::moveBy>(), asCALL_GENERIC),
			    Method(T, "double dot(Vec4) const", GenericMethod<S (V::*)(V) const, &V::dot>(), asCALL_GENERIC),
			    Method(T, "double length() const", asMETHODPR(V, length, () const, S), asCALL_THISCALL),
			    Method(T, "double lengthSq() const", asMETHODPR(V, lengthSq, () const, S), asCALL_THISCALL),
			    Method(T, "double invLength() const", asMETHODPR(V, invLength, () const, S), asCALL_THISCALL),
			    Method(T, "double manhattanLength() const", asMETHODPR(V, manhattanLength, () const, S), asCALL_THISCALL),
			    Method(T, "double manhattanDistanceFrom(double, double, double, double) const",
			           asMETHODPR(V, manhattanDistanceFrom, (S, S, S, S) const, S), asCALL_THISCALL),
			    Method(T, "double manhattanDistanceFrom(Vec4) const", GenericMethod<S (V::*)(V) const, &V::manhattanDistanceFrom>(),
			           asCALL_GENERIC),
			    Method(T, "double distanceFrom(double x, double y, double z, double w) const",
			           asMETHODPR(V, distanceFrom, (S, S, S, S) const, S), asCALL_THISCALL),
			    Method(T, "double distanceFrom(Vec4) const", GenericMethod<S (V::*)(V) const, &V::distanceFrom>(), asCALL_GENERIC),
			    Method(T, "double distanceFromSq(double x, double y, double z, double w) const",
			           asMETHODPR(V, distanceFromSq, (S, S, S, S) const, S), asCALL_THISCALL),
			    Method(T, "double distanceFromSq(Vec4) const", GenericMethod<S (V::*)(V) const, &V::distanceFromSq>(), asCALL_GENERIC),
			    Method(T, "Vec4 withLength(double) const", asMETHODPR(V, withLength, (S) const, V), asCALL_THISCALL),
			    Method(T, "Vec4& setLength(double)", asMETHODPR(V, setLength, (S), V&), asCALL_THISCALL),
			    Method(T, "Vec4 limitLength(double) const", asMETHODPR(V, limitLength, (S) const, V), asCALL_THISCALL),
			    Method(T, "Vec4& limitLengthSelf(double)", asMETHODPR(V, limitLengthSelf, (S), V&), asCALL_THISCALL),
			    Method(T, "Vec4 normalized() const", asMETHODPR(V, normalized, () const, V), asCALL_THISCALL),
			    Method(T, "Vec4& normalize()", asMETHODPR(V, normalize, (), V&), asCALL_THISCALL),
			    Method(T, "Vec4 getMidpoint(Vec4) const", GenericMethod<V (V::*)(V) const, &V::getMidpoint>(), asCALL_GENERIC),
			    Method(T, "Vec4 lerp(Vec4, double) const", GenericMethod<V (V::*)(V, double) const, &V::lerp>(), asCALL_GENERIC),
			    Method(T, "size_t hash() const", HashMethod<V, S>(), asCALL_CDECL_OBJLAST),

			    Method(T, "Vec2 xx() const", asMETHODPR(V, xx, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 xy() const", asMETHODPR(V, xy, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 xz() const", asMETHODPR(V, xz, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 xw() const", asMETHODPR(V, xw, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 yx() const", asMETHODPR(V, yx, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 yy() const", asMETHODPR(V, yy, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 yz() const", asMETHODPR(V, yz, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 yw() const", asMETHODPR(V, yw, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 zx() const", asMETHODPR(V, zx, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 zy() const", asMETHODPR(V, zy, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 zz() const", asMETHODPR(V, zz, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 zw() const", asMETHODPR(V, zw, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 wx() const", asMETHODPR(V, wx, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 wy() const", asMETHODPR(V, wy, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 wz() const", asMETHODPR(V, wz, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 ww() const", asMETHODPR(V, ww, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec3 xxx() const", asMETHODPR(V, xxx, () const, V3), asCALL_THISCALL),
			    Method(T, "Vec3 xyz() const", asMETHODPR(V, xyz, () const, V3), asCALL_THISCALL),
			    Method(T, "Vec3 yyy() const", asMETHODPR(V, yyy, () const, V3), asCALL_THISCALL),
			    Method(T, "Vec3 yxz() const", asMETHODPR(V, yxz, () const, V3), asCALL_THISCALL),
			    Method(T, "Vec3 yzw() const", asMETHODPR(V, yzw, () const, V3), asCALL_THISCALL),
			    Method(T, "Vec3 zzz() const", asMETHODPR(V, zzz, () const, V3), asCALL_THISCALL),
			    Method(T, "Vec3 zyx() const", asMETHODPR(V, zyx, () const, V3), asCALL_THISCALL),
			    Method(T, "Vec3 www() const", asMETHODPR(V, www, () const, V3), asCALL_THISCALL),
			    Method(T, "Vec3 wzy() const", asMETHODPR(V, wzy, () const, V3), asCALL_THISCALL),
			    Method(T, "Vec4 xyz0() const", asMETHODPR(V, xyz0, () const, V), asCALL_THISCALL),
			    Method(T, "Vec4 xyz1() const", asMETHODPR(V, xyz1, () const, V), asCALL_THISCALL),
			    Method(T, "Vec4 xyzw() const", asMETHODPR(V, xyzw, () const, V), asCALL_THISCALL),
			    Method(T, "Vec4 xxxx() const", asMETHODPR(V, xxxx, () const, V), asCALL_THISCALL),
			    Method(T, "Vec4 yyyy() const", asMETHODPR(V, yyyy, () const, V), asCALL_THISCALL),
			    Method(T, "Vec4 zzzz() const", asMETHODPR(V, zzzz, () const, V), asCALL_THISCALL),
			    Method(T, "Vec4 wwww() const", asMETHODPR(V, wwww, () const, V), asCALL_THISCALL),
			    Method(T, "Vec4 wzyx() const", asMETHODPR(V, wzyx, () const, V), asCALL_THISCALL),

			    Namespace("Vec4"),
			    GlobalFunction("Vec4 Zero()", asFUNCTIONPR(V::Zero, (), V)),
			    GlobalFunction("Vec4 One()", asFUNCTIONPR(V::One, (), V)),
			    GlobalFunction("Vec4 All(double value = 1)", asFUNCTIONPR(V::All, (S), V)),
			    GlobalFunction("Vec4 UnitX()", asFUNCTIONPR(V::UnitX, (), V)),
			    GlobalFunction("Vec4 UnitY()", asFUNCTIONPR(V::UnitY, (), V)),
			    GlobalFunction("Vec4 UnitZ()", asFUNCTIONPR(V::UnitZ, (), V)),
			    GlobalFunction("Vec4 UnitW()", asFUNCTIONPR(V::UnitW, (), V)),
			    Namespace(""),
			};
			ApplyTwinRows(engine, rows, twin);
		}
	}

	void BindVec4(asIScriptEngine* engine)
	{
		ScriptVec4::BindVector4<Vec4>(engine, nullptr);
	}

	void BindFloat4(asIScriptEngine* engine)
	{
		ScriptVec4::BindVector4<Float4>(engine, "Float4");
	}
}
