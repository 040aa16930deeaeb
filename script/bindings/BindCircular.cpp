#include <cstddef>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Circular.hpp"

// Circular and OffsetCircular: polar positions, about the origin and about a centre. Their members are the engine's;
// only the operators whose engine result is a polar value while the script is promised a Vec2 go through wrappers.
namespace zlv::ScriptBinding
{
	namespace
	{
		static_assert(offsetof(Circular, r) == 0 && offsetof(Circular, theta) == 8 && sizeof(Circular) == 16);
		static_assert(offsetof(OffsetCircular, center) == 0 && offsetof(OffsetCircular, r) == 16 &&
		              offsetof(OffsetCircular, theta) == 24 && sizeof(OffsetCircular) == 32);

		template <class... Args>
		void Circular_Construct(Args... args, void* memory)
		{
			new (memory) Circular(args...);
		}

		template <class... Args>
		void OffsetCircular_Construct(Args... args, void* memory)
		{
			new (memory) OffsetCircular(args...);
		}

		Vec2 Circular_opNeg(const Circular* self)
		{
			return (-*self).toVec2();
		}

		Vec2 OffsetCircular_opAdd(const Vec2 v, const OffsetCircular* self)
		{
			return (*self + v).toVec2();
		}

		Vec2 OffsetCircular_opSub(const Vec2 v, const OffsetCircular* self)
		{
			return (*self - v).toVec2();
		}
	}

	void BindCircular(asIScriptEngine* engine)
	{
		constexpr const char* T = "Circular";
		const Row rows[] = {
		    ObjectProperty(T, "double r", offsetof(Circular, r)),
		    ObjectProperty(T, "double theta", offsetof(Circular, theta)),

		    // `Circular c;` starts at (0, 0) rather than at whatever the stack slot held.
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<Circular>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Circular &in)", CopyConstructor<Circular>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double r, double theta)",
		              asFUNCTIONPR((Circular_Construct<double, double>), (double, double, void*), void), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2& in)",
		              asFUNCTIONPR(Circular_Construct<const Vec2&>, (const Vec2&, void*), void), asCALL_CDECL_OBJLAST),

		    Method(T, "Vec2 opNeg() const", asFUNCTIONPR(Circular_opNeg, (const Circular*), Vec2), asCALL_CDECL_OBJLAST),
		    Method(T, "Vec2 opAdd(Vec2) const", asMETHODPR(Circular, operator+, (Vec2) const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 opSub(Vec2) const", asMETHODPR(Circular, operator-, (Vec2) const, Vec2), asCALL_THISCALL),
		    Method(T, "Circular rotated(double) const", asMETHODPR(Circular, rotated, (double) const, Circular),
		           asCALL_THISCALL),
		    Method(T, "Circular& rotate(double)", asMETHODPR(Circular, rotate, (double), Circular&), asCALL_THISCALL),
		    Method(T, "Float2 toFloat2() const", asMETHODPR(Circular, toFloat2, () const, Float2), asCALL_THISCALL),
		    Method(T, "Vec2 toVec2() const", asMETHODPR(Circular, toVec2, () const, Vec2), asCALL_THISCALL),
		    Method(T, "Float2 fastToFloat2() const", asMETHODPR(Circular, fastToFloat2, () const, Float2), asCALL_THISCALL),
		    Method(T, "Vec2 fastToVec2() const", asMETHODPR(Circular, fastToVec2, () const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 toPosition() const", asMETHODPR(Circular, toPosition, () const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 opImplConv() const", asMETHODPR(Circular, operator Vec2, () const, Vec2), asCALL_THISCALL),
		    // 0 and -0 hash alike, as they compare alike.
		    Method(T, "size_t hash() const", (HashMethod<Circular, double>()), asCALL_CDECL_OBJLAST),
		};
		Apply(engine, rows);
	}

	void BindOffsetCircular(asIScriptEngine* engine)
	{
		constexpr const char* T = "OffsetCircular";
		using O = OffsetCircular;
		const Row rows[] = {
		    ObjectProperty(T, "Vec2 center", offsetof(O, center)),
		    ObjectProperty(T, "double r", offsetof(O, r)),
		    ObjectProperty(T, "double theta", offsetof(O, theta)),

		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<O>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const OffsetCircular &in)", CopyConstructor<O>(), asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2& in, double r = 0.0, double theta = 0.0)",
		              asFUNCTIONPR((OffsetCircular_Construct<const Vec2&, double, double>),
		                           (const Vec2&, double, double, void*), void),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Vec2& in, const Vec2& in)",
		              asFUNCTIONPR((OffsetCircular_Construct<const Vec2&, const Vec2&>), (const Vec2&, const Vec2&, void*), void),
		              asCALL_CDECL_OBJLAST),

		    Method(T, "Vec2 opAdd(Vec2) const", asFUNCTIONPR(OffsetCircular_opAdd, (Vec2, const O*), Vec2),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "Vec2 opSub(Vec2) const", asFUNCTIONPR(OffsetCircular_opSub, (Vec2, const O*), Vec2),
		           asCALL_CDECL_OBJLAST),
		    Method(T, "OffsetCircular& opAddAssign(Vec2)", asMETHODPR(O, operator+=, (Vec2), O&), asCALL_THISCALL),
		    Method(T, "OffsetCircular& opSubAssign(Vec2)", asMETHODPR(O, operator-=, (Vec2), O&), asCALL_THISCALL),
		    Method(T, "OffsetCircular movedBy(double, double) const", asMETHODPR(O, movedBy, (double, double) const, O),
		           asCALL_THISCALL),
		    Method(T, "OffsetCircular movedBy(Vec2) const", asMETHODPR(O, movedBy, (Vec2) const, O), asCALL_THISCALL),
		    Method(T, "OffsetCircular& moveBy(double, double)", asMETHODPR(O, moveBy, (double, double), O&), asCALL_THISCALL),
		    Method(T, "OffsetCircular& moveBy(Vec2)", asMETHODPR(O, moveBy, (Vec2), O&), asCALL_THISCALL),
		    Method(T, "OffsetCircular& setCenter(double, double)", asMETHODPR(O, setCenter, (double, double), O&),
		           asCALL_THISCALL),
		    Method(T, "OffsetCircular& setCenter(Vec2)", asMETHODPR(O, setCenter, (Vec2), O&), asCALL_THISCALL),
		    Method(T, "OffsetCircular& setTarget(double, double)", asMETHODPR(O, setTarget, (double, double), O&),
		           asCALL_THISCALL),
		    Method(T, "OffsetCircular& setTarget(Vec2)", asMETHODPR(O, setTarget, (Vec2), O&), asCALL_THISCALL),
		    Method(T, "OffsetCircular rotated(double) const", asMETHODPR(O, rotated, (double) const, O), asCALL_THISCALL),
		    Method(T, "OffsetCircular& rotate(double)", asMETHODPR(O, rotate, (double), O&), asCALL_THISCALL),
		    Method(T, "Float2 toFloat2() const", asMETHODPR(O, toFloat2, () const, Float2), asCALL_THISCALL),
		    Method(T, "Vec2 toVec2() const", asMETHODPR(O, toVec2, () const, Vec2), asCALL_THISCALL),
		    Method(T, "Float2 fastToFloat2() const", asMETHODPR(O, fastToFloat2, () const, Float2), asCALL_THISCALL),
		    Method(T, "Vec2 fastToVec2() const", asMETHODPR(O, fastToVec2, () const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 toPosition() const", asMETHODPR(O, toPosition, () const, Vec2), asCALL_THISCALL),
		    Method(T, "Vec2 opImplConv() const", asMETHODPR(O, operator Vec2, () const, Vec2), asCALL_THISCALL),
		    Method(T, "size_t hash() const", (HashMethod<O, double>()), asCALL_CDECL_OBJLAST),
		};
		Apply(engine, rows);
	}
}
