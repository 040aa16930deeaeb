/*
 * Registers ten waves twice each, once for either type of period, binding the engine functions
 * directly without wrappers. The rows go to the engine in a single Apply call, and their order
 * matters because a Namespace row decides where the functions after it are placed.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Periodic.hpp"

// The periodic waves in the script namespace Periodic, the engine's own functions: each with its period as a
// Duration or in seconds. The time defaults to the scene time, evaluated where the script makes the call.
namespace zlv::ScriptBinding
{
	// Scene::Time() is part of the declaration text, which AngelScript compiles wherever a script
	// leaves the time out, so that function must be known to scripts by then. The C++ function
	// receives both arguments either way.
	void BindPeriodic(asIScriptEngine* engine)
	{
		// Each wave with its period as a Duration and in seconds.
		using ByDuration = double (*)(const Duration&, double);
		using BySeconds = double (*)(double, double);
		// Each wave name is overloaded on the period, so the pointer type given first picks the
		// overload, and the declaration beside it must name the same parameters. The last row goes
		// back to the global namespace.
		const Row rows[] = {
		    Namespace("Periodic"),
		    Function<ByDuration, &Periodic::Sine0_1>("double Sine0_1(const Duration& in, double = Scene::Time())"),
		    Function<BySeconds, &Periodic::Sine0_1>("double Sine0_1(double, double = Scene::Time())"),
		    Function<ByDuration, &Periodic::Square0_1>("double Square0_1(const Duration& in, double = Scene::Time())"),
		    Function<BySeconds, &Periodic::Square0_1>("double Square0_1(double, double = Scene::Time())"),
		    Function<ByDuration, &Periodic::Triangle0_1>("double Triangle0_1(const Duration& in, double = Scene::Time())"),
		    Function<BySeconds, &Periodic::Triangle0_1>("double Triangle0_1(double, double = Scene::Time())"),
		    Function<ByDuration, &Periodic::Sawtooth0_1>("double Sawtooth0_1(const Duration& in, double = Scene::Time())"),
		    Function<BySeconds, &Periodic::Sawtooth0_1>("double Sawtooth0_1(double, double = Scene::Time())"),
		    Function<ByDuration, &Periodic::Jump0_1>("double Jump0_1(const Duration& in, double = Scene::Time())"),
		    Function<BySeconds, &Periodic::Jump0_1>("double Jump0_1(double, double = Scene::Time())"),
		    Function<ByDuration, &Periodic::Sine1_1>("double Sine1_1(const Duration& in, double = Scene::Time())"),
		    Function<BySeconds, &Periodic::Sine1_1>("double Sine1_1(double, double = Scene::Time())"),
		    Function<ByDuration, &Periodic::Square1_1>("double Square1_1(const Duration& in, double = Scene::Time())"),
		    Function<BySeconds, &Periodic::Square1_1>("double Square1_1(double, double = Scene::Time())"),
		    Function<ByDuration, &Periodic::Triangle1_1>("double Triangle1_1(const Duration& in, double = Scene::Time())"),
		    Function<BySeconds, &Periodic::Triangle1_1>("double Triangle1_1(double, double = Scene::Time())"),
		    Function<ByDuration, &Periodic::Sawtooth1_1>("double Sawtooth1_1(const Duration& in, double = Scene::Time())"),
		    Function<BySeconds, &Periodic::Sawtooth1_1>("double Sawtooth1_1(double, double = Scene::Time())"),
		    Function<ByDuration, &Periodic::Jump1_1>("double Jump1_1(const Duration& in, double = Scene::Time())"),
		    Function<BySeconds, &Periodic::Jump1_1>("double Jump1_1(double, double = Scene::Time())"),
		    Namespace(""),
		};
		// The 2 counts the opening and closing Namespace rows, so the table has 22 entries. The
		// check notices a row added or dropped, but not a declaration paired with the wrong wave.
		static_assert(std::size(rows) == 20 + 2, "ten waves, each with a Duration and a seconds period");
		Apply(engine, rows);
	}
}
