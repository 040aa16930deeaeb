#include <cstddef>
#include <cstring>
#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Duration.hpp"

// Registers Duration, a span of seconds held in one double: the field, three constructors, count, and the unit
// functions that make spans from hours down to nanoseconds. Scripts get no operators on it; arithmetic goes through
// count or _rep.
namespace zlv::ScriptBinding
{
	namespace ScriptDuration
	{
		// The seconds read bytewise: a span in a script frame may sit at an address a double would not choose, and the
		// library's count() may be a copy built with the alignment check.
		double Count(const Duration& self)
		{
			double seconds = 0;
			std::memcpy(&seconds, static_cast<const void*>(&self), sizeof(seconds));
			return seconds;
		}

		void ConstructFromSeconds(const double seconds, void* memory)
		{
			new (memory) Duration(seconds);
		}

		// Each unit multiplies or divides by its exact factor (a division, so that 1 ms is the double nearest 1/1000).
		Duration Hours(const double value)
		{
			return Duration(value * 3600.0);
		}

		Duration Minutes(const double value)
		{
			return Duration(value * 60.0);
		}

		Duration Seconds(const double value)
		{
			return Duration(value);
		}

		Duration Milliseconds(const double value)
		{
			return Duration(value / 1000.0);
		}

		Duration Microseconds(const double value)
		{
			return Duration(value / 1000000.0);
		}

		Duration Nanoseconds(const double value)
		{
			return Duration(value / 1000000000.0);
		}
	}

	void BindDuration(asIScriptEngine* engine)
	{
		using namespace ScriptDuration;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr const char* T = "Duration";
		static_assert(sizeof(Duration) == sizeof(double), "_rep is the whole object");

		const Row rows[] = {
		    ObjectProperty(T, "double _rep", 0),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", ZeroConstructor<Duration>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Duration &in)", CopyConstructor<Duration>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double) explicit",
		              asFUNCTIONPR(ConstructFromSeconds, (double, void*), void), OBJLAST),
		    Method(T, "double count() const", asFUNCTIONPR(Count, (const Duration&), double), asCALL_CDECL_OBJFIRST),

		    GlobalFunction("Duration _h(double)", asFUNCTIONPR(Hours, (double), Duration)),
		    GlobalFunction("Duration _min(double)", asFUNCTIONPR(Minutes, (double), Duration)),
		    GlobalFunction("Duration _s(double)", asFUNCTIONPR(Seconds, (double), Duration)),
		    GlobalFunction("Duration _ms(double)", asFUNCTIONPR(Milliseconds, (double), Duration)),
		    GlobalFunction("Duration _us(double)", asFUNCTIONPR(Microseconds, (double), Duration)),
		    GlobalFunction("Duration _ns(double)", asFUNCTIONPR(Nanoseconds, (double), Duration)),
		    GlobalFunction("Duration HoursF(double)", asFUNCTIONPR(Hours, (double), Duration)),
		    GlobalFunction("Duration MinutesF(double)", asFUNCTIONPR(Minutes, (double), Duration)),
		    GlobalFunction("Duration SecondsF(double)", asFUNCTIONPR(Seconds, (double), Duration)),
		    GlobalFunction("Duration MillisecondsF(double)", asFUNCTIONPR(Milliseconds, (double), Duration)),
		    GlobalFunction("Duration MicrosecondsF(double)", asFUNCTIONPR(Microseconds, (double), Duration)),
		    GlobalFunction("Duration NanosecondsF(double)", asFUNCTIONPR(Nanoseconds, (double), Duration)),
		};
		static_assert(std::size(rows) == 1 + 3 + 1 + 12,
		              "the field, three constructors, count and twelve unit functions");
		Apply(engine, rows);
	}
}
