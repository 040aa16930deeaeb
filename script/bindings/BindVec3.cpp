#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/TwinRows.hpp"
#include "script/bindings/Wrappers.hpp"

// Vec3 and Float3: one row table in the Vec3 form; Float3's rows are its twin form. Members taking a vector by
// value go through the generic convention (see GenericMethod).
namespace zlv::ScriptBinding
{
	namespace ScriptVec3
	{
		static_assert(offsetof(Vec3, x) == 0 && offsetof(Vec3, y) == 8 && offsetof(Vec3, z) == 16 && sizeof(Vec3) == 24);
		static_assert(offsetof(Float3, x) == 0 && offsetof(Float3, y) == 4 && offsetof(Float3, z) == 8 && sizeof(Float3) == 12);

		template <class V>
		using Twin3 = Vector3D<std::conditional_t<std::is_same_v<typename V::value_type, double>, float, double>>;

		template <class V>
		void FromTwin(const Twin3<V>& v, void* memory)
		{
			using S = typename V::value_type;
			new (memory) V{static_cast<S>(v.x), static_cast<S>(v.y), static_cast<S>(v.z)};
		}

		template <class V>
		void BindVector3(asIScriptEngine* engine, const char* twin)
		{
			using S = typename V::value_type;
			using V2 = Vector2D<S>;
			using V4 = Vector4D<S>;
			constexpr const char* T = "Vec3";
			const Row rows[] = {
			    ObjectProperty(T, "double x", offsetof(V, x)),
			    ObjectProperty(T, "double y", offsetof(V, y)),
			    ObjectProperty(T, "double z", offsetof(V, z)),

			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<V>(), asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec3& in)", CopyConstructor<V>(), asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Float3& in)",
			              asFUNCTIONPR(FromTwin<V>, (const Twin3<V>&, void*), void), asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double x, double y, double z)", Constructor<V, S, S, S>(),
			              asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2& in, double)", Constructor<V, const V2&, S>(),
			              asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double, const Vec2& in)", Constructor<V, S, const V2&>(),
			              asCALL_CDECL_OBJLAST),
			    Behaviour(T, asBEHAVE_LIST_CONSTRUCT, "void f(const double& in) {double, double, double}",
			              FieldListConstructor<V, S, S, S>(), asCALL_CDECL_OBJLAST),

			    Method(T, "double elem(size_t) const", asMETHODPR(V, elem, (size_t) const, S), asCALL_THISCALL),
			    Method(T, "Vec3 opNeg() const", asMETHODPR(V, operator-, () const, V), asCALL_THISCALL),
			    Method(T, "Vec3 opAdd(Vec3) const", GenericMethod<V (V::*)(V) const, &V::operator+ >(), asCALL_GENERIC),
			    Method(T, "Vec3 opSub(Vec3) const", GenericMethod<V (V::*)(V) const, &V::operator- >(), asCALL_GENERIC),
			    Method(T, "Vec3 opMul(double) const", asMETHODPR(V, operator*, (S) const, V), asCALL_THISCALL),
			    Method(T, "Vec3 opMul(Vec3) const", GenericMethod<V (V::*)(V) const, &V::operator* >(), asCALL_GENERIC),
			    Method(T, "Vec3 opDiv(double) const", asMETHODPR(V, operator/, (S) const, V), asCALL_THISCALL),
			    Method(T, "Vec3 opDiv(Vec3) const", GenericMethod<V (V::*)(V) const, &V::operator/ >(), asCALL_GENERIC),
			    Method(T, "Vec3 opMul_r(double) const", MulReversedMethod<V, S>(), asCALL_CDECL_OBJLAST),
			    Method(T, "Vec3& opAddAssign(Vec3)", GenericMethod<V& (V::*)(V), &V::operator+= >(), asCALL_GENERIC),
			    Method(T, "Vec3& opSubAssign(Vec3)", GenericMethod<V& (V::*)(V), &V::operator-= >(), asCALL_GENERIC),
			    Method(T, "Vec3& opMulAssign(double)", asMETHODPR(V, operator*=, (S), V&), asCALL_THISCALL),
			    Method(T, "Vec3& opMulAssign(Vec3)", GenericMethod<V& (V::*)(V), &V::operator*= >(), asCALL_GENERIC),
			    Method(T, "Vec3& opDivAssign(double)", asMETHODPR(V, operator/=, (S), V&), asCALL_THISCALL),
			    Method(T, "Vec3& opDivAssign(Vec3)", GenericMethod<V& (V::*)(V), &V::operator/= >(), asCALL_GENERIC),
			    Method(T, "bool opEquals(const Vec3& in) const", EqualsMethod<V>(), asCALL_CDECL_OBJLAST),
			    Method(T, "bool epsilonEquals(Vec3, double) const", GenericMethod<bool (V::*)(V, S) const, &V::epsilonEquals>(), asCALL_GENERIC),
			    Method(T, "bool hasSameDirection(Vec3) const", GenericMethod<bool (V::*)(V) const, &V::hasSameDirection>(), asCALL_GENERIC),
			    Method(T, "bool hasOppositeDirection(Vec3) const", GenericMethod<bool (V::*)(V) const, &V::hasOppositeDirection>(),
			           asCALL_GENERIC),
			    Method(T, "bool isZero() const", asMETHODPR(V, isZero, () const, bool), asCALL_THISCALL),
			    Method(T, "bool hasNaN() const", asMETHODPR(V, hasNaN, () const, bool), asCALL_THISCALL),
			    Method(T, "double minComponent() const", asMETHODPR(V, minComponent, () const, S), asCALL_THISCALL),
			    Method(T, "double maxComponent() const", asMETHODPR(V, maxComponent, () const, S), asCALL_THISCALL),
			    Method(T, "void clear()", asMETHODPR(V, clear, (), void), asCALL_THISCALL),
			    Method(T, "Vec3& set(double, double, double)", asMETHODPR(V, set, (S, S, S), V&), asCALL_THISCALL),
			    Method(T, "Vec3& set(Vec3)", GenericMethod<V& (V::*)(V), &V::set>(), asCALL_GENERIC),
			    Method(T, "Vec3 movedBy(double, double, double) const", asMETHODPR(V, movedBy, (S, S, S) const, V), asCALL_THISCALL),
			    Method(T, "Vec3 movedBy(Vec3) const", GenericMethod<V (V::*)(V) const, &V::movedBy>(), asCALL_GENERIC),
			    Method(T, "Vec3& moveBy(double, double, double)", asMETHODPR(V, moveBy, (S, S, S), V&), asCALL_THISCALL),
			    Method(T, "Vec3& moveBy(Vec3)", GenericMethod<V& (V::*)(V), &V::moveBy>(), asCALL_GENERIC),
			    Method(T, "double dot(Vec3) const", GenericMethod<S (V::*)(V) const, &V::dot>(), asCALL_GENERIC),
			    Method(T, "Vec3 cross(Vec3) const", GenericMethod<V (V::*)(V) const, &V::cross>(), asCALL_GENERIC),
			    Method(T, "double angleTo(Vec3) const", GenericMethod<S (V::*)(V) const, &V::angleTo>(), asCALL_GENERIC),
			    Method(T, "Vec3 projectOnVector(Vec3) const", GenericMethod<V (V::*)(V) const, &V::projectOnVector>(), asCALL_GENERIC),
			    Method(T, "Vec3 projectOnPlane(Vec3) const", GenericMethod<V (V::*)(V) const, &V::projectOnPlane>(), asCALL_GENERIC),
			    Method(T, "double length() const", asMETHODPR(V, length, () const, S), asCALL_THISCALL),
			    Method(T, "double lengthSq() const", asMETHODPR(V, lengthSq, () const, S), asCALL_THISCALL),
			    Method(T, "double invLength() const", asMETHODPR(V, invLength, () const, S), asCALL_THISCALL),
			    Method(T, "double manhattanLength() const", asMETHODPR(V, manhattanLength, () const, S), asCALL_THISCALL),
			    Method(T, "double manhattanDistanceFrom(double, double, double) const",
			           asMETHODPR(V, manhattanDistanceFrom, (S, S, S) const, S), asCALL_THISCALL),
			    Method(T, "double manhattanDistanceFrom(Vec3) const", GenericMethod<S (V::*)(V) const, &V::manhattanDistanceFrom>(),
			           asCALL_GENERIC),
			    Method(T, "double distanceFrom(double x, double y, double z) const",
			           asMETHODPR(V, distanceFrom, (S, S, S) const, S), asCALL_THISCALL),
			    Method(T, "double distanceFrom(Vec3) const", GenericMethod<S (V::*)(V) const, &V::distanceFrom>(), asCALL_GENERIC),
			    Method(T, "double distanceFromSq(double x, double y, double z) const",
			           asMETHODPR(V, distanceFromSq, (S, S, S) const, S), asCALL_THISCALL),
			    Method(T, "double distanceFromSq(Vec3) const", GenericMethod<S (V::*)(V) const, &V::distanceFromSq>(), asCALL_GENERIC),
			    Method(T, "Vec3 withLength(double) const", asMETHODPR(V, withLength, (S) const, V), asCALL_THISCALL),
			    Method(T, "Vec3& setLength(double)", asMETHODPR(V, setLength, (S), V&), asCALL_THISCALL),
			    Method(T, "Vec3 limitLength(double) const", asMETHODPR(V, limitLength, (S) const, V), asCALL_THISCALL),
			    Method(T, "Vec3& limitLengthSelf(double)", asMETHODPR(V, limitLengthSelf, (S), V&), asCALL_THISCALL),
			    Method(T, "Vec3 normalized() const", asMETHODPR(V, normalized, () const, V), asCALL_THISCALL),
			    Method(T, "Vec3& normalize()", asMETHODPR(V, normalize, (), V&), asCALL_THISCALL),
			    Method(T, "Vec3 getMidpoint(Vec3) const", GenericMethod<V (V::*)(V) const, &V::getMidpoint>(), asCALL_GENERIC),
			    Method(T, "Vec3 lerp(Vec3, double) const", GenericMethod<V (V::*)(V, double) const, &V::lerp>(), asCALL_GENERIC),
			    Method(T, "size_t hash() const", HashMethod<V, S>(), asCALL_CDECL_OBJLAST),

			    Method(T, "Vec2 xx() const", asMETHODPR(V, xx, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 xy() const", asMETHODPR(V, xy, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 xz() const", asMETHODPR(V, xz, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 yx() const", asMETHODPR(V, yx, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 yy() const", asMETHODPR(V, yy, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 yz() const", asMETHODPR(V, yz, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 zx() const", asMETHODPR(V, zx, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 zy() const", asMETHODPR(V, zy, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec2 zz() const", asMETHODPR(V, zz, () const, V2), asCALL_THISCALL),
			    Method(T, "Vec3 xxx() const", asMETHODPR(V, xxx, () const, V), asCALL_THISCALL),
			    Method(T, "Vec3 xyz() const", asMETHODPR(V, xyz, () const, V), asCALL_THISCALL),
			    Method(T, "Vec3 xzy() const", asMETHODPR(V, xzy, () const, V), asCALL_THISCALL),
			    Method(T, "Vec3 yyy() const", asMETHODPR(V, yyy, () const, V), asCALL_THISCALL),
			    Method(T, "Vec3 yxz() const", asMETHODPR(V, yxz, () const, V), asCALL_THISCALL),
			    Method(T, "Vec3 yzx() const", asMETHODPR(V, yzx, () const, V), asCALL_THISCALL),
			    Method(T, "Vec3 zzz() const", asMETHODPR(V, zzz, () const, V), asCALL_THISCALL),
			    Method(T, "Vec3 zxy() const", asMETHODPR(V, zxy, () const, V), asCALL_THISCALL),
			    Method(T, "Vec3 zyx() const", asMETHODPR(V, zyx, () const, V), asCALL_THISCALL),
			    Method(T, "Vec4 xyz0() const", asMETHODPR(V, xyz0, () const, V4), asCALL_THISCALL),
			    Method(T, "Vec4 xyz1() const", asMETHODPR(V, xyz1, () const, V4), asCALL_THISCALL),

			    Namespace("Vec3"),
			    GlobalFunction("Vec3 Zero()", asFUNCTIONPR(V::Zero, (), V)),
			    GlobalFunction("Vec3 One()", asFUNCTIONPR(V::One, (), V)),
			    GlobalFunction("Vec3 All(double value = 1)", asFUNCTIONPR(V::All, (S), V)),
			    GlobalFunction("Vec3 UnitX()", asFUNCTIONPR(V::UnitX, (), V)),
			    GlobalFunction("Vec3 UnitY()", asFUNCTIONPR(V::UnitY, (), V)),
			    GlobalFunction("Vec3 UnitZ()", asFUNCTIONPR(V::UnitZ, (), V)),
			    GlobalFunction("Vec3 Left(double length = 1)", asFUNCTIONPR(V::Left, (S), V)),
			    GlobalFunction("Vec3 Right(double length = 1)", asFUNCTIONPR(V::Right, (S), V)),
			    GlobalFunction("Vec3 Up(double length = 1)", asFUNCTIONPR(V::Up, (S), V)),
			    GlobalFunction("Vec3 Down(double length = 1)", asFUNCTIONPR(V::Down, (S), V)),
			    GlobalFunction("Vec3 Forward(double length = 1)", asFUNCTIONPR(V::Forward, (S), V)),
			    GlobalFunction("Vec3 Backward(double length = 1)", asFUNCTIONPR(V::Backward, (S), V)),
			    Namespace(""),
			};
			ApplyTwinRows(engine, rows, twin);
		}
	}

	void BindVec3(asIScriptEngine* engine)
	{
		ScriptVec3::BindVector3<Vec3>(engine, nullptr);
	}

	void BindFloat3(asIScriptEngine* engine)
	{
		ScriptVec3::BindVector3<Float3>(engine, "Float3");
	}
}
