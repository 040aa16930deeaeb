#include <type_traits>
#include <utility>
#include <vector>
#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Duration.hpp"
#include "zlv/Stopwatch.hpp"
#include "zlv/String.hpp"
#include "zlv/Timer.hpp"

// Registers Stopwatch, VariableSpeedStopwatch and Timer: constructors that leave the time source unset (script
// objects read the process time base), the state members, the unit readings, formatting and the comparison with a
// Duration. The three are values with a constructor: assignment copies the object, readings and state included, so
// the copy goes on from where the original was. The engine's members run on aligned copies (their layouts say so).
namespace zlv::ScriptBinding
{
	namespace ScriptStopwatch
	{
		// The time a comparison looks at, in seconds: elapsed for the stopwatches, remaining for the timer.
		double ComparedSeconds(const Stopwatch& self)
		{
			return self.elapsed().count();
		}

		double ComparedSeconds(const VariableSpeedStopwatch& self)
		{
			return self.elapsed().count();
		}

		double ComparedSeconds(const Timer& self)
		{
			return self.remaining().count();
		}

		// 0 when equal, -1 when the span is the greater, 1 otherwise (a NaN on either side included).
		template <class T>
		int32 CompareWithSpan(const T& self, const Duration& span)
		{
			const double t = ComparedSeconds(self);
			const double d = span.count();
			if (t == d)
			{
				return 0;
			}
			return (d > t) ? -1 : 1;
		}

		// The object's own comparison and formatting, run on an aligned copy like the engine's members.
		template <class T>
		int32 Compare(const Duration& span, T* self)
		{
			AlignedCopy<T> copy(self);
			const int32 result = CompareWithSpan(copy.get(), detail::AlignedArgument<const Duration&>(span));
			copy.writeTo(self);
			return result;
		}

		// The pattern arrives as a String; the text is built here first, then moved into the script's return slot.
		template <class T>
		String Format(const String& pattern, T* self)
		{
			AlignedCopy<T> copy(self);
			String text = copy.get().format(StringView(pattern));
			copy.writeTo(self);
			return String(std::move(text));
		}

		void ConstructTimer(void* memory)
		{
			detail::AlignedConstruct<Timer, Duration>(Duration{0.0}, memory);
		}

		// The readings common to the three types, in their registration order.
		template <class T>
		void AppendUnitRows(std::vector<Row>& rows, const ClassRows<T>& type)
		{
			const Row unitRows[] = {
			    type.template method<&T::d>("int32 d() const"),
			    type.template method<&T::d64>("int64 d64() const"),
			    type.template method<&T::dF>("double dF() const"),
			    type.template method<&T::h>("int32 h() const"),
			    type.template method<&T::h64>("int64 h64() const"),
			    type.template method<&T::hF>("double hF() const"),
			    type.template method<&T::min>("int32 min() const"),
			    type.template method<&T::min64>("int64 min64() const"),
			    type.template method<&T::minF>("double minF() const"),
			    type.template method<&T::s>("int32 s() const"),
			    type.template method<&T::s64>("int64 s64() const"),
			    type.template method<&T::sF>("double sF() const"),
			    type.template method<&T::ms>("int32 ms() const"),
			    type.template method<&T::ms64>("int64 ms64() const"),
			    type.template method<&T::msF>("double msF() const"),
			    type.template method<&T::us>("int64 us() const"),
			    type.template method<&T::us64>("int64 us64() const"),
			    type.template method<&T::usF>("double usF() const"),
			};
			rows.insert(rows.end(), std::begin(unitRows), std::end(unitRows));
		}

		// format, opCmp, and the copying assignment.
		template <class T>
		void AppendClosingRows(std::vector<Row>& rows, const ClassRows<T>& type, const char* assignDeclaration)
		{
			const Row closingRows[] = {
			    type.template method<&Format<T>>("String format(const String& in format = \"H:mm:ss.xx\")"),
			    type.template method<&Compare<T>>("int32 opCmp(const Duration& in) const"),
			    type.assign(assignDeclaration),
			};
			rows.insert(rows.end(), std::begin(closingRows), std::end(closingRows));
		}

		// The state members the three types share, from isStarted to restart (Timer adds reachedZero after the
		// state questions).
		template <class T>
		void AppendStateRows(std::vector<Row>& rows, const ClassRows<T>& type)
		{
			rows.push_back(type.template method<&T::isStarted>("bool isStarted() const"));
			rows.push_back(type.template method<&T::isPaused>("bool isPaused() const"));
			rows.push_back(type.template method<&T::isRunning>("bool isRunning() const"));
			if constexpr (std::is_same_v<T, Timer>)
			{
				rows.push_back(type.template method<&T::reachedZero>("bool reachedZero() const"));
			}
			rows.push_back(type.template method<&T::start>("void start()"));
			rows.push_back(type.template method<&T::pause>("void pause()"));
			rows.push_back(type.template method<&T::resume>("void resume()"));
			rows.push_back(type.template method<&T::reset>("void reset()"));
			rows.push_back(type.template method<void (T::*)(), &T::restart>("void restart()"));
		}
	}

	void BindStopwatch(asIScriptEngine* engine)
	{
		using namespace ScriptStopwatch;
		const ClassRows<Stopwatch> stopwatch{"Stopwatch"};

		std::vector<Row> rows = {
		    stopwatch.constructor<>("void f()"),
		    stopwatch.constructor<bool>("void f(bool startImmediately) explicit"),
		    stopwatch.constructor<const Duration&, bool>("void f(const Duration& in, bool startImmediately = false) explicit"),
		    stopwatch.destructor("void f()"),
		};
		AppendStateRows(rows, stopwatch);
		rows.push_back(stopwatch.method<&Stopwatch::set>("void set(const Duration& in)"));
		AppendUnitRows(rows, stopwatch);
		rows.push_back(stopwatch.method<&Stopwatch::elapsed>("Duration elapsed() const"));
		AppendClosingRows(rows, stopwatch, "Stopwatch& opAssign(const Stopwatch& in)");
		Apply(engine, rows);
	}

	void BindVariableSpeedStopwatch(asIScriptEngine* engine)
	{
		using namespace ScriptStopwatch;
		using V = VariableSpeedStopwatch;
		const ClassRows<V> stopwatch{"VariableSpeedStopwatch"};

		std::vector<Row> rows = {
		    stopwatch.constructor<>("void f()"),
		    stopwatch.constructor<bool>("void f(bool startImmediately) explicit"),
		    stopwatch.constructor<double, bool>("void f(double speed, bool startImmediately = false) explicit"),
		    stopwatch.constructor<const Duration&, double, bool>(
		        "void f(const Duration& in, double speed = 1.0, bool startImmediately = false) explicit"),
		    stopwatch.destructor("void f()"),
		};
		AppendStateRows(rows, stopwatch);
		rows.push_back(stopwatch.method<&V::set>("void set(const Duration& in)"));
		rows.push_back(stopwatch.method<&V::setSpeed>("void setSpeed(double speed)"));
		rows.push_back(stopwatch.method<&V::getSpeed>("double getSpeed() const"));
		AppendUnitRows(rows, stopwatch);
		rows.push_back(stopwatch.method<&V::elapsed>("Duration elapsed() const"));
		AppendClosingRows(rows, stopwatch, "VariableSpeedStopwatch& opAssign(const VariableSpeedStopwatch& in)");
		Apply(engine, rows);
	}

	void BindTimer(asIScriptEngine* engine)
	{
		using namespace ScriptStopwatch;
		const ClassRows<Timer> timer{"Timer"};

		std::vector<Row> rows = {
		    timer.behaviour<&ConstructTimer>(asBEHAVE_CONSTRUCT, "void f()"),
		    timer.constructor<const Duration&, bool>("void f(const Duration& in, bool startImmediately = false) explicit"),
		    timer.destructor("void f()"),
		};
		AppendStateRows(rows, timer);
		const Row spanSetters[] = {
		    timer.method<void (Timer::*)(const Duration&), &Timer::restart>("void restart(const Duration& in)"),
		    timer.method<&Timer::set>("void set(const Duration& in)"),
		    timer.method<&Timer::setRemaining>("void setRemaining(const Duration& in)"),
		};
		rows.insert(rows.end(), std::begin(spanSetters), std::end(spanSetters));
		AppendUnitRows(rows, timer);
		const Row spanRows[] = {
		    timer.method<&Timer::duration>("Duration duration() const"),
		    timer.method<&Timer::remaining>("Duration remaining() const"),
		    timer.method<&Timer::progress1_0>("double progress1_0() const"),
		    timer.method<&Timer::progress0_1>("double progress0_1() const"),
		};
		rows.insert(rows.end(), std::begin(spanRows), std::end(spanRows));
		AppendClosingRows(rows, timer, "Timer& opAssign(const Timer& in)");
		Apply(engine, rows);
	}
}
