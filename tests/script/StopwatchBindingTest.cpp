// Stopwatch, VariableSpeedStopwatch and Timer as scripts see them. Frozen states (paused, set, not started, a speed
// of zero) give exact readings compared with the same computation in C++; running ones are checked by order only.
#include <gtest/gtest.h>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/Duration.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::StopwatchBindingTests
{
	namespace
	{
		using ScriptTestText::Text;

		// One script function to run: its return type, its statements, and the text its result has
		// to print as.
		struct Case
		{
			const char* type;
			std::string body;
			String expected;
		};

		void RunCases(const std::vector<Case>& cases)
		{
			for (const Case& c : cases)
			{
				// A body that does not compile comes back as text too, so it fails its own
				// comparison and the remaining cases still run. The body is printed because many
				// cases share this line.
				EXPECT_EQ(RunBody(Text(c.type), Text(c.body)), c.expected) << c.body;
			}
		}

		// Expected values go through the same conversion to text as script results, so the tests
		// never spell out a number format. The parameter type settles which form is used: I(0) is
		// an integer's text.
		String I(const int64 value)
		{
			return ScriptText(value);
		}

		// Whole numbers passed here, as in F(4), are converted to double first and so print as a
		// script's double would.
		String F(const double value)
		{
			return ScriptText(value);
		}

		const String True = U"true";
		const String False = U"false";

		// Builds a NaN and a huge span at run time (a literal division by zero would not compile).
		const std::string NaN = "double big = 1e308; double inf = big * 10; double nan = inf - inf; ";

		// The unit readings of a frozen count against the engine's integer and double divisions: `count` is in
		// microseconds (scale 1) or nanoseconds (scale 1000).
		std::vector<Case> UnitCases(const std::string& make, const int64 count, const int64 scale)
		{
			// The way through unsigned types drops the upper half and reads the rest as signed:
			// 3600000000 becomes 3600000000 - 4294967296 = -694967296.
			const auto low32 = [](const int64 v)
			{ return I(static_cast<int32>(static_cast<uint32>(static_cast<uint64>(v)))); };
			// Exact for the spans used here: the largest count, 1000 hours in nanoseconds, is
			// 3.6e15 and stays below 2^53.
			const double c = static_cast<double>(count);
			const double f = static_cast<double>(scale);
			// `make` has to leave a frozen object named x. Integer division drops the fraction
			// toward zero, so -30 hours read as -1 day while dF gives -1.25. The divisors carry
			// the scale, so a count in nanoseconds is divided once, not first brought down to
			// microseconds.
			return {
			    {"int", make + "return x.d();", low32(count / (86'400'000'000LL * scale))},
			    {"int64", make + "return x.d64();", I(count / (86'400'000'000LL * scale))},
			    {"double", make + "return x.dF();", F(c / (86'400'000'000.0 * f))},
			    {"int", make + "return x.h();", low32(count / (3'600'000'000LL * scale))},
			    {"int64", make + "return x.h64();", I(count / (3'600'000'000LL * scale))},
			    {"double", make + "return x.hF();", F(c / (3'600'000'000.0 * f))},
			    {"int", make + "return x.min();", low32(count / (60'000'000LL * scale))},
			    {"int64", make + "return x.min64();", I(count / (60'000'000LL * scale))},
			    {"double", make + "return x.minF();", F(c / (60'000'000.0 * f))},
			    {"int", make + "return x.s();", low32(count / (1'000'000LL * scale))},
			    {"int64", make + "return x.s64();", I(count / (1'000'000LL * scale))},
			    {"double", make + "return x.sF();", F(c / (1'000'000.0 * f))},
			    {"int", make + "return x.ms();", low32(count / (1'000LL * scale))},
			    {"int64", make + "return x.ms64();", I(count / (1'000LL * scale))},
			    {"double", make + "return x.msF();", F(c / (1'000.0 * f))},
			    {"int64", make + "return x.us();", I(count / scale)},
			    {"int64", make + "return x.us64();", I(count / scale)},
			    {"double", make + "return x.usF();", F((scale == 1) ? c : c / f)},
			};
		}
	}

	TEST(StopwatchBinding, StatesOfAStopwatch)
	{
		// A stopwatch made from a span counts as started and paused, while one made without
		// arguments or with false is not started; pause and resume leave the latter alone. start
		// goes on from the held span, restart drops it. The running cases use >= because time can
		// only add to the span, and the restart case relies on the read coming within 5 seconds.
		RunCases({
		    {"bool", "Stopwatch x; return x.isStarted() || x.isPaused() || x.isRunning();", False},
		    {"int64", "Stopwatch x; return x.us64() + x.ms64() + x.s64();", I(0)},
		    {"double", "Stopwatch x; return x.elapsed().count();", F(0)},
		    {"String", "Stopwatch x; return x.format();", U"0:00:00.00"},
		    {"bool", "Stopwatch x(false); return x.isStarted();", False},
		    {"bool", "Stopwatch x(true); return x.isRunning() && x.isStarted() && !x.isPaused();", True},
		    {"bool", "Stopwatch x(_s(5)); return x.isPaused() && x.isStarted() && !x.isRunning();", True},
		    {"int64", "Stopwatch x(_s(5)); return x.us64();", I(5'000'000)},
		    {"bool", "Stopwatch x(_s(5), true); return x.isRunning() && x.us64() >= 5000000;", True},
		    // Paused: two reads agree; resumed: it goes on from there.
		    {"bool",
		     "Stopwatch x(true); x.pause(); int64 a = x.us64(); int64 b = x.us64(); return a == b && x.isPaused();",
		     True},
		    {"bool",
		     "Stopwatch x(_s(1), true); x.pause(); int64 a = x.us64(); x.resume(); int64 b = x.us64(); "
		     "return a >= 1000000 && b >= a && x.isRunning();",
		     True},
		    {"bool", "Stopwatch x; x.resume(); return x.isStarted() || x.isRunning();", False},
		    {"bool", "Stopwatch x; x.pause(); return x.isStarted() || x.us64() != 0;", False},
		    {"bool", "Stopwatch x(_s(5), true); x.start(); return x.isRunning() && x.us64() >= 5000000;", True},
		    {"bool", "Stopwatch x(_s(5)); x.start(); return x.isRunning() && x.us64() >= 5000000;", True},
		    {"bool", "Stopwatch x(_s(5)); x.restart(); return x.isRunning() && x.us64() < 5000000;", True},
		    {"bool", "Stopwatch x(_s(5), true); x.reset(); return !x.isStarted() && x.us64() == 0;", True},
		    // set keeps running or paused as it was; a stopwatch never started becomes paused at the span.
		    {"bool", "Stopwatch x; x.set(_s(2)); return x.isPaused() && x.us64() == 2000000;", True},
		    {"bool", "Stopwatch x(true); x.set(_s(2)); return x.isRunning() && x.us64() >= 2000000;", True},
		    {"bool", "Stopwatch x(_s(9)); x.set(_ms(1)); return x.isPaused() && x.us64() == 1000;", True},
		});
	}

	TEST(StopwatchBinding, UnitsTruncateTowardZeroAndKeepTheLow32Bits)
	{
		// -1.5 s, 1000 h (beyond int32 in milliseconds and microseconds), 1 h 2 min 3.45 s.
		const struct
		{
			// Script text and count have to describe the same span, since the expected values come
			// from the count alone: "_ms(3723450)" is 3723450000 microseconds.
			const char* span;
			int64 microseconds;
		} spans[] = {
		    {"_s(-1.5)", -1'500'000},
		    {"_h(1000)", 3'600'000'000'000LL},
		    {"_ms(3723450)", 3'723'450'000LL},
		    {"_h(-30)", -108'000'000'000LL},
		};
		// Each span goes through set and through the constructor, then through the timer and the
		// variable-speed stopwatch, with all eighteen unit readings every time. Both ways in are
		// needed because each converts the span to a count.
		for (const auto& span : spans)
		{
			RunCases(UnitCases(std::string("Stopwatch x; x.set(") + span.span + "); ", span.microseconds, 1));
			RunCases(UnitCases(std::string("Stopwatch x(") + span.span + "); ", span.microseconds, 1));
			// A timer's time left never goes below zero.
			RunCases(UnitCases(std::string("Timer x(") + span.span + "); x.start(); x.pause(); x.setRemaining(" +
			                       span.span + "); ",
			                   (span.microseconds < 0) ? 0 : span.microseconds, 1));
			// The variable-speed stopwatch counts nanoseconds: its unit readings divide those.
			RunCases(UnitCases(std::string("VariableSpeedStopwatch x(") + span.span + "); ", span.microseconds * 1000,
			                   1000));
		}
		// The same rules with the numbers written out, independent of the helper above: 1000 hours
		// are 3600000000 ms, which ms64 keeps and ms folds to -694967296, and -1.5 s reads as -1
		// and not -2.
		RunCases({
		    {"int", "Stopwatch x(_h(1000)); return x.ms();", I(-694'967'296)},
		    {"int64", "Stopwatch x(_h(1000)); return x.ms64();", I(3'600'000'000LL)},
		    {"int", "Stopwatch x(_s(-1.5)); return x.s();", I(-1)},
		    {"double", "Stopwatch x(_s(-1.5)); return x.elapsed().count();", F(-1.5)},
		    {"String", "Stopwatch x(_ms(3723450)); return x.format();",
		     FormatDuration(Duration{3723.45}, U"H:mm:ss.xx")},
		    {"String", "Stopwatch x(_ms(3723450)); return x.format(\"m 'min' s.xxx\");",
		     FormatDuration(Duration{3723.45}, U"m 'min' s.xxx")},
		});
	}

	TEST(StopwatchBinding, SpansThatDoNotFitConvertWithoutOverflow)
	{
		// Converting a double that is out of range or NaN to an integer is undefined in C++, so
		// such spans need a defined result: NaN counts as 0, and anything too large in either
		// direction stops at the nearest int64 limit.
		const String int64Max = I(std::numeric_limits<int64>::max());
		const String int64Min = I(std::numeric_limits<int64>::min());
		// The variable-speed stopwatch stops at the same limit but in nanoseconds, so its
		// microsecond reading is a thousandth of it: 9223372036854775. A span of 1e200 hours shows
		// that finite values can be out of range as well.
		RunCases({
		    {"int64", NaN + "Stopwatch x(Duration(nan)); return x.us64();", I(0)},
		    {"int64", NaN + "Stopwatch x; x.set(Duration(nan)); return x.us64();", I(0)},
		    {"int64", NaN + "Stopwatch x; x.set(Duration(inf)); return x.us64();", int64Max},
		    {"int64", NaN + "Stopwatch x; x.set(Duration(-inf)); return x.us64();", int64Min},
		    {"int64", "Stopwatch x; x.set(_h(1e200)); return x.us64();", int64Max},
		    {"int64", NaN + "VariableSpeedStopwatch x(Duration(nan)); return x.us64();", I(0)},
		    {"int64", NaN + "VariableSpeedStopwatch x; x.set(Duration(inf)); return x.us64();",
		     I(std::numeric_limits<int64>::max() / 1000)},
		    {"int64", NaN + "Timer x(Duration(nan)); return x.us64();", I(0)},
		    {"int64", NaN + "Timer x(Duration(inf)); return x.us64();", int64Max},
		});
	}

	TEST(StopwatchBinding, ComparisonWithASpan)
	{
		// Each of these leaves x holding exactly 2 seconds and not running, so that equality can
		// be tested. A timer is compared by its time left; the last one starts with 9 seconds to
		// show that set replaces them.
		const char* makers[] = {
		    "Stopwatch x(_s(2));",
		    "VariableSpeedStopwatch x(_s(2));",
		    "Timer x(_s(2));",
		    "Timer x(_s(9)); x.set(_s(2));",
		};
		for (const char* make : makers)
		{
			// The NaN declarations come first because the bodies below use `nan`.
			const std::string m = NaN + make + " ";
			// Scripts turn x < y into opCmp(y) < 0, so one method serves the ordering operators.
			// Against a NaN span opCmp answers 1 instead of 0 or -1, which is why both == and <
			// come out false there.
			RunCases({
			    {"int", m + "return x.opCmp(_s(2));", I(0)},
			    {"int", m + "return x.opCmp(_s(3));", I(-1)},
			    {"int", m + "return x.opCmp(_s(1));", I(1)},
			    {"int", m + "return x.opCmp(Duration(nan));", I(1)},
			    {"bool", m + "return x == _s(2) && x != _s(3) && x < _s(3) && x <= _s(2) && x > _s(1) && x >= _s(2);",
			     True},
			    {"bool", m + "return x == Duration(nan) || x < Duration(nan);", False},
			});
		}
	}

	TEST(StopwatchBinding, AssignmentCopiesTheState)
	{
		// In the second case a is changed after the copy: 5 + 1 seconds shows two separate states,
		// where a shared one would give 2. A copy takes over more than the count: running stays
		// running, and the speed and the timer's full duration come along.
		RunCases({
		    {"int64", "Stopwatch a(_s(5)); Stopwatch b; b = a; return b.us64();", I(5'000'000)},
		    {"int64", "Stopwatch a(_s(5)); Stopwatch b = a; a.set(_s(1)); return b.us64() + a.us64();", I(6'000'000)},
		    {"bool", "Stopwatch a(_s(5), true); Stopwatch b; b = a; return b.isRunning() && b.us64() >= 5000000;",
		     True},
		    {"int64", "VariableSpeedStopwatch a(_s(5), 3.0); VariableSpeedStopwatch b; b = a; return b.us64();",
		     I(5'000'000)},
		    {"double", "VariableSpeedStopwatch a(4.0); VariableSpeedStopwatch b; b = a; return b.getSpeed();", F(4)},
		    {"int64", "Timer a(_s(7)); Timer b; b = a; return b.us64();", I(7'000'000)},
		    {"bool", "Timer a(_s(7), true); Timer b; b = a; return b.isRunning() && b.duration().count() == 7;", True},
		});
		// The only converting constructors are explicit.
		for (const char* body : {"Stopwatch x = _s(1); return 0;", "Stopwatch x = true; return 0;",
		                         "Timer x = _s(1); return 0;", "VariableSpeedStopwatch x = 2.0; return 0;"})
		{
			// Searching backwards from position 0 can match only at the start, so this asks
			// whether the text begins with "compile error", whatever message follows.
			EXPECT_EQ(RunBody(U"int", Text(body)).rfind(U"compile error", 0), 0u) << body;
		}
	}

	TEST(StopwatchBinding, VariableSpeed)
	{
		// The type of the first argument decides what is set: a bool starts it, a double is the
		// speed, a Duration the span already counted. Speed applies only to time that passes from
		// then on, so five seconds at speed 0.5 still read 5, and the sum with the speed is 5.5. A
		// speed alone does not start it.
		RunCases({
		    {"bool", "VariableSpeedStopwatch x; return x.isStarted() || x.isRunning() || x.isPaused();", False},
		    {"double", "VariableSpeedStopwatch x; return x.getSpeed();", F(1)},
		    {"double", "VariableSpeedStopwatch x(true); return x.getSpeed();", F(1)},
		    {"bool", "VariableSpeedStopwatch x(true); return x.isRunning();", True},
		    {"double", "VariableSpeedStopwatch x(2.5); return x.getSpeed();", F(2.5)},
		    {"bool", "VariableSpeedStopwatch x(2.5); return x.isStarted();", False},
		    {"bool", "VariableSpeedStopwatch x(2.5, true); return x.isRunning();", True},
		    {"double", "VariableSpeedStopwatch x(_s(5)); return x.getSpeed();", F(1)},
		    {"double", "VariableSpeedStopwatch x(_s(5), 0.5); return x.getSpeed() + x.sF();", F(5.5)},
		    {"bool", "VariableSpeedStopwatch x(_s(5), 0.5, true); return x.isRunning() && x.us64() >= 5000000;", True},
		    {"double", "VariableSpeedStopwatch x; x.setSpeed(3); return x.getSpeed();", F(3)},
		    // At speed 0 a running stopwatch stands still.
		    {"int64",
		     "VariableSpeedStopwatch x(0.0, true); int64 a = x.us64(); for (int i = 0; i < 1000; ++i) {} "
		     "return a + x.us64();",
		     I(0)},
		    {"int64", "VariableSpeedStopwatch x(_s(1), 0.0, true); return x.us64();", I(1'000'000)},
		    {"bool", "VariableSpeedStopwatch x(_s(1), 1.0, true); x.pause(); int64 a = x.us64(); return a == x.us64();",
		     True},
		    {"bool", "VariableSpeedStopwatch x(_s(1)); x.resume(); return x.isRunning();", True},
		    {"bool", "VariableSpeedStopwatch x(_s(1), 1.0, true); x.reset(); return !x.isStarted() && x.us64() == 0;",
		     True},
		    {"bool", "VariableSpeedStopwatch x(_s(9)); x.restart(); return x.isRunning() && x.us64() < 9000000;", True},
		    {"int64", "VariableSpeedStopwatch x; x.set(_s(-1.5)); return x.ms64();", I(-1500)},
		    {"double", "VariableSpeedStopwatch x(_s(2)); return x.elapsed().count();", F(2)},
		    {"String", "VariableSpeedStopwatch x(_ms(3723450)); return x.format();",
		     FormatDuration(Duration{3723.45}, U"H:mm:ss.xx")},
		});
	}

	TEST(StopwatchBinding, TimerCountsDown)
	{
		// Unlike a stopwatch, a timer given a span is not started, only loaded. progress1_0 is the
		// share left and progress0_1 the share gone; with no duration they are 0 and 1, and the
		// factor 10 tells them apart (a swap would give 1). set changes duration and time left
		// together, 3 + 3 = 6. setRemaining changes only the latter: 4 of 10 seconds left gives
		// 0.6 gone. reset returns to the full duration, not to zero.
		RunCases({
		    {"double", "Timer x; return x.duration().count() + x.remaining().count();", F(0)},
		    {"bool", "Timer x; return x.reachedZero() && !x.isStarted();", True},
		    {"double", "Timer x(_s(10)); return x.remaining().count();", F(10)},
		    {"double", "Timer x(_s(10)); return x.progress1_0();", F(1)},
		    {"double", "Timer x(_s(10)); return x.progress0_1();", F(0)},
		    {"bool", "Timer x(_s(10)); return x.isStarted() || x.isRunning() || x.reachedZero();", False},
		    {"bool",
		     "Timer x(_s(10), true); double r = x.remaining().count(); return x.isRunning() && r <= 10 && r > 5;",
		     True},
		    {"bool", "Timer x(_s(10), true); x.pause(); int64 a = x.us64(); return x.isPaused() && a == x.us64();",
		     True},
		    {"bool", "Timer x(_s(0), true); return x.reachedZero();", True},
		    {"double", "Timer x; return x.progress1_0() + 10 * x.progress0_1();", F(10)},
		    {"double", "Timer x(_s(10)); x.set(_s(3)); return x.duration().count() + x.remaining().count();", F(6)},
		    {"bool", "Timer x(_s(10)); x.restart(_s(4)); return x.isRunning() && x.duration().count() == 4;", True},
		    {"bool", "Timer x(_s(10)); x.restart(); return x.isRunning() && x.remaining().count() <= 10;", True},
		    {"bool", "Timer x(_s(10), true); x.reset(); return !x.isStarted() && x.us64() == 10000000;", True},
		    {"bool", "Timer x(_s(10)); x.start(); x.pause(); x.setRemaining(_s(2)); return x.us64() == 2000000;", True},
		    {"double", "Timer x(_s(10)); x.start(); x.pause(); x.setRemaining(_s(4)); return x.progress0_1();",
		     F(1.0 - 4e6 / 1e7)},
		    {"bool", "Timer x(_s(10)); x.start(); x.pause(); x.resume(); return x.isRunning();", True},
		    {"String", "Timer x(_ms(3723450)); return x.format();", FormatDuration(Duration{3723.45}, U"H:mm:ss.xx")},
		});
	}

	// Running objects against a wait on the same time base: lower bounds only (the machine may be slow, never fast).
	TEST(StopwatchBinding, RunningObjectsFollowTheTimeBase)
	{
		// Spins for 30 ms on the script's own clock. The braces keep t0 local, so the text can be
		// inserted twice into one body.
		const std::string wait = "{ uint64 t0 = Time::GetMicrosec(); while (Time::GetMicrosec() - t0 < 30000) {} } ";
		// The object is made before the wait begins, so it has to have counted at least that long.
		// At speed 2 the wait is worth 60000 microseconds; the variable-speed bounds sit 1000
		// below the exact figure. Had setSpeed(1) applied to the time already passed, the reading
		// would reach 30000. The 100 ms timer has at most 70 ms left, and the 10 ms one has run
		// out, so it stays at 0 with a progress of exactly 1.
		RunCases({
		    {"bool", "Stopwatch x(true); " + wait + "return x.us64() >= 30000 && x.ms() >= 30;", True},
		    {"bool", "Stopwatch x(_s(1), true); " + wait + "return x.us64() >= 1030000;", True},
		    {"bool", "VariableSpeedStopwatch x(2.0, true); " + wait + "return x.us64() >= 59000;", True},
		    {"bool", "VariableSpeedStopwatch x(true); " + wait + "return x.us64() >= 29000;", True},
		    // The time before a change of speed counts at the old speed.
		    {"bool", "VariableSpeedStopwatch x(0.0, true); " + wait + "x.setSpeed(1); return x.us64() < 30000;", True},
		    {"bool",
		     "VariableSpeedStopwatch x(true); " + wait + "x.setSpeed(0); int64 a = x.us64(); " + wait +
		         "return a >= 29000 && x.us64() == a;",
		     True},
		    {"bool", "Timer x(_ms(100), true); " + wait + "return x.us64() <= 70000 && x.progress0_1() >= 0.3;", True},
		    {"bool",
		     "Timer x(_ms(10), true); " + wait + "return x.reachedZero() && x.us64() == 0 && x.progress0_1() == 1;",
		     True},
		});
	}
}
