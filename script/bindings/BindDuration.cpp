#include <cstddef>
#include <cstring>
#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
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
		const ClassRows<Duration> duration{"Duration"};
		static_assert(sizeof(Duration) == sizeof(double), "_rep is the whole object");

		const Row rows[] = {
		    duration.property("double _rep", 0),
		    duration.zeroConstructor("void f()"),
		    duration.copyConstructor("void f(const Duration &in)"),
		    duration.behaviour<&ConstructFromSeconds>(asBEHAVE_CONSTRUCT, "void f(double) explicit"),
		    duration.method<&Count>("double count() const"),

		    Function<&Hours>("Duration _h(double)"),
		    Function<&Minutes>("Duration _min(double)"),
		    Function<&Seconds>("Duration _s(double)"),
		    Function<&Milliseconds>("Duration _ms(double)"),
		    Function<&Microseconds>("Duration _us(double)"),
		    Function<&Nanoseconds>("Duration _ns(double)"),
		    Function<&Hours>("Duration HoursF(double)"),
		    Function<&Minutes>("Duration MinutesF(double)"),
		    Function<&Seconds>("Duration SecondsF(double)"),
		    Function<&Milliseconds>("Duration MillisecondsF(double)"),
		    Function<&Microseconds>("Duration MicrosecondsF(double)"),
		    Function<&Nanoseconds>("Duration NanosecondsF(double)"),
		};
		static_assert(std::size(rows) == 1 + 3 + 1 + 12,
		              "the field, three constructors, count and twelve unit functions");
		Apply(engine, rows);
	}
}
