/*
 * Registers, for each parameter name, a constant marker object and a holder type for the value.
 * Calling or assigning to a marker returns the holder, whose type carries the name, so overloads
 * can differ by that type alone. The marker objects have static storage, because the script engine
 * keeps their addresses.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"

// Named parameters: `Arg::center(x, y)`, `Arg::center = v`, `Arg::sampleRate(22050)` make holders that other groups
// take to tell overloads apart by the argument's name.
namespace zlv::ScriptBinding
{
	namespace Arg
	{
		// Each in a word of its own, as scripts read them.
		struct Markers
		{
			// The value member inside each wrapper is what the global property refers to, not the
			// wrapper itself.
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
		const ClassRows<topLeft_> topLeft{"topLeft_"};
		const ClassRows<topLeft_Vec2> topLeftValue{"topLeft_Vec2"};
		const ClassRows<center_> center{"center_"};
		const ClassRows<center_Vec2> centerValue{"center_Vec2"};
		const ClassRows<sampleRate_> sampleRate{"sampleRate_"};
		const ClassRows<sampleRate_uint32> sampleRateValue{"sampleRate_uint32"};
		// For example, Arg::center(3, 4) runs center_::opCall(double, double) and yields a
		// center_Vec2, which cannot be mistaken for a topLeft_Vec2 holding the same numbers. The
		// markers are const properties, so opAssign has to be const too, or scripts could not
		// write Arg::center = v. The sampleRate rows need no pointer type, as each of their
		// operators has a single form.
		const Row rows[] = {
		    Namespace("Arg"),
		    GlobalProperty("const topLeft_ topLeft", &MarkerObjects.topLeft.value),
		    topLeft.method<topLeft_Vec2 (topLeft_::*)(Vec2) const, &topLeft_::opAssign>("topLeft_Vec2 opAssign(Vec2) const"),
		    topLeft.method<topLeft_Vec2 (topLeft_::*)(double, double) const, &topLeft_::opCall>(
		        "topLeft_Vec2 opCall(double, double) const"),
		    topLeft.method<topLeft_Vec2 (topLeft_::*)(Vec2) const, &topLeft_::opCall>("topLeft_Vec2 opCall(Vec2) const"),
		    topLeftValue.constructor<>("void f()"),
		    topLeftValue.copyConstructor("void f(const topLeft_Vec2 &in)"),

		    GlobalProperty("const center_ center", &MarkerObjects.center.value),
		    center.method<center_Vec2 (center_::*)(Vec2) const, &center_::opAssign>("center_Vec2 opAssign(Vec2) const"),
		    center.method<center_Vec2 (center_::*)(double, double) const, &center_::opCall>(
		        "center_Vec2 opCall(double, double) const"),
		    center.method<center_Vec2 (center_::*)(Vec2) const, &center_::opCall>("center_Vec2 opCall(Vec2) const"),
		    centerValue.constructor<>("void f()"),
		    centerValue.copyConstructor("void f(const center_Vec2 &in)"),

		    GlobalProperty("const sampleRate_ sampleRate", &MarkerObjects.sampleRate.value),
		    sampleRate.method<&sampleRate_::opAssign>("sampleRate_uint32 opAssign(uint32) const"),
		    sampleRate.method<&sampleRate_::opCall>("sampleRate_uint32 opCall(uint32) const"),
		    sampleRateValue.constructor<>("void f()"),
		    sampleRateValue.copyConstructor("void f(const sampleRate_uint32 &in)"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
