#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Periodic.hpp"

// The periodic waves in the script namespace Periodic, the engine's own functions: each with its period as a
// Duration or in seconds. The time defaults to the scene time, evaluated where the script makes the call.
namespace zlv::ScriptBinding
{
#define ZLV_PERIODIC_ROWS(NAME)                                                                                        \
	GlobalFunction("double " #NAME "(const Duration& in, double = Scene::Time())",                                     \
	               asFUNCTIONPR(Periodic::NAME, (const Duration&, double), double)),                                   \
	    GlobalFunction("double " #NAME "(double, double = Scene::Time())", asFUNCTIONPR(Periodic::NAME, (double, double), double))

	void BindPeriodic(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Periodic"),
		    ZLV_PERIODIC_ROWS(Sine0_1),
		    ZLV_PERIODIC_ROWS(Square0_1),
		    ZLV_PERIODIC_ROWS(Triangle0_1),
		    ZLV_PERIODIC_ROWS(Sawtooth0_1),
		    ZLV_PERIODIC_ROWS(Jump0_1),
		    ZLV_PERIODIC_ROWS(Sine1_1),
		    ZLV_PERIODIC_ROWS(Square1_1),
		    ZLV_PERIODIC_ROWS(Triangle1_1),
		    ZLV_PERIODIC_ROWS(Sawtooth1_1),
		    ZLV_PERIODIC_ROWS(Jump1_1),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 20 + 2, "ten waves, each with a Duration and a seconds period");
		Apply(engine, rows);
	}

#undef ZLV_PERIODIC_ROWS
}
