#include <type_traits>
#include <utility>
#include <vector>
#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Duration.hpp"
#include "zlv/Stopwatch.hpp"
#include "zlv/String.hpp"
#include "zlv/Timer.hpp"

// Registers Stopwatch, VariableSpeedStopwatch and Timer: constructors that leave the time source unset (script
// objects read the process time base), the state members, the unit readings, formatting and the comparison with a
// Duration. The three are values with a constructor: assignment copies the object, readings and state included, so
// the copy goes on from where the original was. The engine's members run on aligned copies (AlignedCall.hpp).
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
		void AppendUnitRows(std::vector<Row>& rows, const char* type)
		{
			constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
			const Row unitRows[] = {
			    Method(type, "int32 d() const", AlignedMethod<&T::d>(), OBJLAST),
			    Method(type, "int64 d64() const", AlignedMethod<&T::d64>(), OBJLAST),
			    Method(type, "double dF() const", AlignedMethod<&T::dF>(), OBJLAST),
			    Method(type, "int32 h() const", AlignedMethod<&T::h>(), OBJLAST),
			    Method(type, "int64 h64() const", AlignedMethod<&T::h64>(), OBJLAST),
			    Method(type, "double hF() const", AlignedMethod<&T::hF>(), OBJLAST),
			    Method(type, "int32 min() const", AlignedMethod<&T::min>(), OBJLAST),
			    Method(type, "int64 min64() const", AlignedMethod<&T::min64>(), OBJLAST),
			    Method(type, "double minF() const", AlignedMethod<&T::minF>(), OBJLAST),
			    Method(type, "int32 s() const", AlignedMethod<&T::s>(), OBJLAST),
			    Method(type, "int64 s64() const", AlignedMethod<&T::s64>(), OBJLAST),
			    Method(type, "double sF() const", AlignedMethod<&T::sF>(), OBJLAST),
			    Method(type, "int32 ms() const", AlignedMethod<&T::ms>(), OBJLAST),
			    Method(type, "int64 ms64() const", AlignedMethod<&T::ms64>(), OBJLAST),
			    Method(type, "double msF() const", AlignedMethod<&T::msF>(), OBJLAST),
			    Method(type, "int64 us() const", AlignedMethod<&T::us>(), OBJLAST),
			    Method(type, "int64 us64() const", AlignedMethod<&T::us64>(), OBJLAST),
			    Method(type, "double usF() const", AlignedMethod<&T::usF>(), OBJLAST),
			};
			rows.insert(rows.end(), std::begin(unitRows), std::end(unitRows));
		}

		// format, opCmp, and the copying assignment.
		template <class T>
		void AppendClosingRows(std::vector<Row>& rows, const char* type, const char* assignDeclaration)
		{
			constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
			const Row closingRows[] = {
			    Method(type, "String format(const String& in format = \"H:mm:ss.xx\")",
			           asFUNCTIONPR(Format<T>, (const String&, T*), String), OBJLAST),
			    Method(type, "int32 opCmp(const Duration& in) const",
			           asFUNCTIONPR(Compare<T>, (const Duration&, T*), int32), OBJLAST),
			    Method(type, assignDeclaration, AssignMethod<T>(), OBJLAST),
			};
			rows.insert(rows.end(), std::begin(closingRows), std::end(closingRows));
		}

		// The state members the three types share, from isStarted to restart (Timer adds reachedZero after the
		// state questions).
		template <class T>
		void AppendStateRows(std::vector<Row>& rows, const char* type)
		{
			constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
			rows.push_back(Method(type, "bool isStarted() const", AlignedMethod<&T::isStarted>(), OBJLAST));
			rows.push_back(Method(type, "bool isPaused() const", AlignedMethod<&T::isPaused>(), OBJLAST));
			rows.push_back(Method(type, "bool isRunning() const", AlignedMethod<&T::isRunning>(), OBJLAST));
			if constexpr (std::is_same_v<T, Timer>)
			{
				rows.push_back(Method(type, "bool reachedZero() const", AlignedMethod<&T::reachedZero>(), OBJLAST));
			}
			rows.push_back(Method(type, "void start()", AlignedMethod<&T::start>(), OBJLAST));
			rows.push_back(Method(type, "void pause()", AlignedMethod<&T::pause>(), OBJLAST));
			rows.push_back(Method(type, "void resume()", AlignedMethod<&T::resume>(), OBJLAST));
			rows.push_back(Method(type, "void reset()", AlignedMethod<&T::reset>(), OBJLAST));
			rows.push_back(
			    Method(type, "void restart()", AlignedMethod<static_cast<void (T::*)()>(&T::restart)>(), OBJLAST));
		}
	}

	void BindStopwatch(asIScriptEngine* engine)
	{
		using namespace ScriptStopwatch;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr const char* T = "Stopwatch";

		std::vector<Row> rows = {
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", AlignedConstructor<Stopwatch>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(bool startImmediately) explicit",
		              AlignedConstructor<Stopwatch, bool>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Duration& in, bool startImmediately = false) explicit",
		              AlignedConstructor<Stopwatch, const Duration&, bool>(), OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", Destructor<Stopwatch>(), OBJLAST),
		};
		AppendStateRows<Stopwatch>(rows, T);
		rows.push_back(Method(T, "void set(const Duration& in)", AlignedMethod<&Stopwatch::set>(), OBJLAST));
		AppendUnitRows<Stopwatch>(rows, T);
		rows.push_back(Method(T, "Duration elapsed() const", AlignedMethod<&Stopwatch::elapsed>(), OBJLAST));
		AppendClosingRows<Stopwatch>(rows, T, "Stopwatch& opAssign(const Stopwatch& in)");
		Apply(engine, rows);
	}

	void BindVariableSpeedStopwatch(asIScriptEngine* engine)
	{
		using namespace ScriptStopwatch;
		using V = VariableSpeedStopwatch;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr const char* T = "VariableSpeedStopwatch";

		std::vector<Row> rows = {
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", AlignedConstructor<V>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(bool startImmediately) explicit", AlignedConstructor<V, bool>(),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(double speed, bool startImmediately = false) explicit",
		              AlignedConstructor<V, double, bool>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT,
		              "void f(const Duration& in, double speed = 1.0, bool startImmediately = false) explicit",
		              AlignedConstructor<V, const Duration&, double, bool>(), OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", Destructor<V>(), OBJLAST),
		};
		AppendStateRows<V>(rows, T);
		rows.push_back(Method(T, "void set(const Duration& in)", AlignedMethod<&V::set>(), OBJLAST));
		rows.push_back(Method(T, "void setSpeed(double speed)", AlignedMethod<&V::setSpeed>(), OBJLAST));
		rows.push_back(Method(T, "double getSpeed() const", AlignedMethod<&V::getSpeed>(), OBJLAST));
		AppendUnitRows<V>(rows, T);
		rows.push_back(Method(T, "Duration elapsed() const", AlignedMethod<&V::elapsed>(), OBJLAST));
		AppendClosingRows<V>(rows, T, "VariableSpeedStopwatch& opAssign(const VariableSpeedStopwatch& in)");
		Apply(engine, rows);
	}

	void BindTimer(asIScriptEngine* engine)
	{
		using namespace ScriptStopwatch;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr const char* T = "Timer";

		std::vector<Row> rows = {
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", asFUNCTIONPR(ConstructTimer, (void*), void), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Duration& in, bool startImmediately = false) explicit",
		              AlignedConstructor<Timer, const Duration&, bool>(), OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", Destructor<Timer>(), OBJLAST),
		};
		AppendStateRows<Timer>(rows, T);
		const Row spanSetters[] = {
		    Method(T, "void restart(const Duration& in)",
		           AlignedMethod<static_cast<void (Timer::*)(const Duration&)>(&Timer::restart)>(), OBJLAST),
		    Method(T, "void set(const Duration& in)", AlignedMethod<&Timer::set>(), OBJLAST),
		    Method(T, "void setRemaining(const Duration& in)", AlignedMethod<&Timer::setRemaining>(), OBJLAST),
		};
		rows.insert(rows.end(), std::begin(spanSetters), std::end(spanSetters));
		AppendUnitRows<Timer>(rows, T);
		const Row spanRows[] = {
		    Method(T, "Duration duration() const", AlignedMethod<&Timer::duration>(), OBJLAST),
		    Method(T, "Duration remaining() const", AlignedMethod<&Timer::remaining>(), OBJLAST),
		    Method(T, "double progress1_0() const", AlignedMethod<&Timer::progress1_0>(), OBJLAST),
		    Method(T, "double progress0_1() const", AlignedMethod<&Timer::progress0_1>(), OBJLAST),
		};
		rows.insert(rows.end(), std::begin(spanRows), std::end(spanRows));
		AppendClosingRows<Timer>(rows, T, "Timer& opAssign(const Timer& in)");
		Apply(engine, rows);
	}
}
