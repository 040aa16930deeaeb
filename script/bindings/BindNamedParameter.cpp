#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"

// Named parameters: `Arg::center(x, y)`, `Arg::center = v`, `Arg::sampleRate(22050)` make holders that other groups
// take to tell overloads apart by the argument's name.
namespace zlv::ScriptBinding
{
	namespace Arg
	{
		// Each in a word of its own, as scripts read them.
		struct Markers
		{
			WordConstant<topLeft_> topLeft;
			WordConstant<center_> center;
			WordConstant<sampleRate_> sampleRate;
		};

		// The marker objects are constant; their members only read their arguments.
		constexpr Markers MarkerObjects{};
	}

	namespace
	{
		using namespace Arg;
	}

	void BindNamedParameter(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Arg"),
		    GlobalProperty("const topLeft_ topLeft", &MarkerObjects.topLeft.value),
		    Method("topLeft_", "topLeft_Vec2 opAssign(Vec2) const",
		           asMETHODPR(topLeft_, opAssign, (Vec2) const, topLeft_Vec2), asCALL_THISCALL),
		    Method("topLeft_", "topLeft_Vec2 opCall(double, double) const",
		           asMETHODPR(topLeft_, opCall, (double, double) const, topLeft_Vec2), asCALL_THISCALL),
		    Method("topLeft_", "topLeft_Vec2 opCall(Vec2) const",
		           asMETHODPR(topLeft_, opCall, (Vec2) const, topLeft_Vec2), asCALL_THISCALL),
		    Behaviour("topLeft_Vec2", asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<topLeft_Vec2>(),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("topLeft_Vec2", asBEHAVE_CONSTRUCT, "void f(const topLeft_Vec2 &in)",
		              CopyConstructor<topLeft_Vec2>(), asCALL_CDECL_OBJLAST),

		    GlobalProperty("const center_ center", &MarkerObjects.center.value),
		    Method("center_", "center_Vec2 opAssign(Vec2) const",
		           asMETHODPR(center_, opAssign, (Vec2) const, center_Vec2), asCALL_THISCALL),
		    Method("center_", "center_Vec2 opCall(double, double) const",
		           asMETHODPR(center_, opCall, (double, double) const, center_Vec2), asCALL_THISCALL),
		    Method("center_", "center_Vec2 opCall(Vec2) const",
		           asMETHODPR(center_, opCall, (Vec2) const, center_Vec2), asCALL_THISCALL),
		    Behaviour("center_Vec2", asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<center_Vec2>(),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("center_Vec2", asBEHAVE_CONSTRUCT, "void f(const center_Vec2 &in)",
		              CopyConstructor<center_Vec2>(), asCALL_CDECL_OBJLAST),

		    GlobalProperty("const sampleRate_ sampleRate", &MarkerObjects.sampleRate.value),
		    Method("sampleRate_", "sampleRate_uint32 opAssign(uint32) const",
		           asMETHODPR(sampleRate_, opAssign, (uint32) const, sampleRate_uint32), asCALL_THISCALL),
		    Method("sampleRate_", "sampleRate_uint32 opCall(uint32) const",
		           asMETHODPR(sampleRate_, opCall, (uint32) const, sampleRate_uint32), asCALL_THISCALL),
		    Behaviour("sampleRate_uint32", asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<sampleRate_uint32>(),
		              asCALL_CDECL_OBJLAST),
		    Behaviour("sampleRate_uint32", asBEHAVE_CONSTRUCT, "void f(const sampleRate_uint32 &in)",
		              CopyConstructor<sampleRate_uint32>(), asCALL_CDECL_OBJLAST),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
