// Namespaces Time and Profiler and the three clocks as scripts see them: readings between the same C++ readings taken
// before and after, the UTC offset signed in zones either side of UTC, and the clocks' outputs read back from the
// log, the console and the print overlay.
#include <gtest/gtest.h>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "EngineTest.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "core/engine/EngineCore.hpp"
#include "font/print/CPrint.hpp"
#include "zlv/Print.hpp"
#include "zlv/Profiler.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Time.hpp"

namespace zlv::test::TimeBindingTests
{
	namespace
	{
		using ScriptTestText::Text;

		// Text that does not begin with a number, such as an error message, makes std::stoull
		// throw, so a failed script ends the test instead of passing for a reading of 0.
		uint64 Number(const String& text)
		{
			return std::stoull(TextCodec::ToUTF8(text));
		}

		// A count followed by its unit, with nothing between: "12us".
		bool IsCount(const String& text, const StringView unit)
		{
			// The length test comes first because the subtraction is unsigned and would wrap for a
			// text shorter than the unit. Equal lengths fail too: "us" alone has no count.
			if ((text.size() <= unit.size()) || (StringView(text).substr(text.size() - unit.size()) != unit))
			{
				return false;
			}
			// For "12us" this checks indices 0 and 1. A sign, a point or a space before the unit
			// is refused, so "1.5ms" and "1 ms" fail.
			for (size_t i = 0; i < text.size() - unit.size(); ++i)
			{
				if ((text[i] < U'0') || (U'9' < text[i]))
				{
					return false;
				}
			}
			return true;
		}

		// Sets TZ for the lifetime of the object.
		class ZoneOverride
		{
		public:
			explicit ZoneOverride(const char* zone)
			{
				if (const char* old = std::getenv("TZ"))
				{
					// Copied before setenv runs, since the pointer from getenv may not outlive a
					// change to the environment.
					m_old = old;
				}
				::setenv("TZ", zone, 1);
			}

			~ZoneOverride()
			{
				// An empty optional means TZ was not set at all, which differs from set but empty,
				// so it is removed again rather than set to "".
				if (m_old)
				{
					::setenv("TZ", m_old->c_str(), 1);
				}
				else
				{
					::unsetenv("TZ");
				}
			}

			// A copy would restore TZ at its own destruction, while the first object still relies
			// on the override.
			ZoneOverride(const ZoneOverride&) = delete;
			ZoneOverride& operator=(const ZoneOverride&) = delete;

		private:
			std::optional<std::string> m_old;
		};
	}

	TEST(TimeBinding, ReadingsLieBetweenTheEnginesReadings)
	{
		struct Source
		{
			const char* name;
			uint64 (*read)();
		};
		const Source sources[] = {
		    {"GetSec", [] { return Time::GetSec(); }},
		    {"GetMillisec", [] { return Time::GetMillisec(); }},
		    {"GetMicrosec", [] { return Time::GetMicrosec(); }},
		    {"GetNanosec", [] { return Time::GetNanosec(); }},
		    {"GetSecSinceEpoch", [] { return Time::GetSecSinceEpoch(); }},
		    {"GetMillisecSinceEpoch", [] { return Time::GetMillisecSinceEpoch(); }},
		    {"GetMicrosecSinceEpoch", [] { return Time::GetMicrosecSinceEpoch(); }},
		};
		for (const Source& source : sources)
		{
			// The order of the three readings is the test: the script's must lie between the other
			// two. Equality is allowed because coarse units, seconds above all, often give the
			// same value three times.
			const uint64 before = source.read();
			const uint64 scripted = Number(Evaluate(U"uint64", Text(std::string("Time::") + source.name + "()")));
			const uint64 after = source.read();
			EXPECT_LE(before, scripted) << source.name;
			EXPECT_LE(scripted, after) << source.name;
		}
		EXPECT_EQ(RunBody(U"bool", U"uint64 a = Time::GetNanosec(); uint64 b = Time::GetNanosec(); return a <= b;"),
		          U"true");
	}

	TEST(TimeBinding, TheUTCOffsetIsSigned)
	{
		struct Zone
		{
			const char* tz;
			// The sign is the reverse of the zone text's: "XST3:30" gives -(3 * 60 + 30) = -210,
			// and "XST-5:45" gives 5 * 60 + 45 = 345.
			int64 minutes;
		};
		// POSIX zone texts: the offset is the one to add to the local time to reach UTC.
		const Zone zones[] = {{"UTC0", 0}, {"XST5", -300}, {"XST-9", 540}, {"XST3:30", -210}, {"XST-5:45", 345}};
		for (const Zone& zone : zones)
		{
			// Lives for one pass of the loop, so TZ is restored before the next zone is set.
			const ZoneOverride override(zone.tz);
			EXPECT_EQ(Evaluate(U"int", U"Time::UTCOffsetMinutes()"), ScriptText(zone.minutes)) << zone.tz;
			EXPECT_EQ(Evaluate(U"int", U"Time::UTCOffsetMinutes()"), ScriptText(int64{Time::UTCOffsetMinutes()}));
			// The comparison runs inside the script: an offset bound as unsigned would never be
			// below 0 there.
			EXPECT_EQ(Evaluate(U"bool", U"Time::UTCOffsetMinutes() < 0"), ScriptText(zone.minutes < 0)) << zone.tz;
		}
	}

	TEST(TimeBinding, Profiler)
	{
		EXPECT_EQ(Evaluate(U"int", U"Profiler::FPS()"), ScriptText(int64{Profiler::FPS()}));
		// Neither call returns a value, so this shows only that both compile and run. It ends with
		// true, leaving the warning enabled.
		EXPECT_EQ(RunBody(U"int", U"Profiler::EnableAssetCreationWarning(false); "
		                          U"Profiler::EnableAssetCreationWarning(true); return 1;"),
		          U"1");
	}

	TEST(TimeBinding, ClocksCountFromTheirConstruction)
	{
		const char* clocks[][2] = {{"MillisecClock", "ms"}, {"MicrosecClock", "us"}, {"RDTSCClock", "cycles"}};
		for (const auto& clock : clocks)
		{
			const std::string type = clock[0];
			const std::string reading = clock[1];
			// Fresh: a small count; two reads in a row never decrease.
			EXPECT_EQ(RunBody(U"bool", Text(type + " c; uint64 a = c." + reading + "(); uint64 b = c." + reading +
			                                "(); return a <= b && a < 1000000000;")),
			          U"true")
			    << type;
			// Assignment copies the start reading: the copy reports at least the time waited before it.
			const std::string wait = "uint64 t0 = Time::GetMicrosec(); while (Time::GetMicrosec() - t0 < 20000) {} ";
			// a is constructed before the 20000 us wait and fresh after it. b is younger still, so
			// it can exceed fresh only by having taken over a's start.
			EXPECT_EQ(RunBody(U"bool", Text(type + " a; " + wait + type + " fresh; " + type + " b; b = a; return b." +
			                                reading + "() > fresh." + reading + "();")),
			          U"true")
			    << type;
		}
		// 20000 us are 20 ms. There is no upper bound, as a busy machine may take longer.
		EXPECT_EQ(RunBody(U"bool", U"MillisecClock a; uint64 t0 = Time::GetMicrosec(); "
		                           U"while (Time::GetMicrosec() - t0 < 20000) {} return a.ms() >= 20;"),
		          U"true");
		EXPECT_EQ(RunBody(U"bool", U"MicrosecClock a; uint64 t0 = Time::GetMicrosec(); "
		                           U"while (Time::GetMicrosec() - t0 < 20000) {} return a.us() >= 20000;"),
		          U"true");
		// No constructor takes a reading: a clock cannot be made from a number.
		EXPECT_EQ(RunBody(U"int", U"MillisecClock c = 5; return 0;").rfind(U"compile error", 0), 0u);
	}

	TEST(TimeBinding, ClockOutputs)
	{
		const std::pair<const char*, const char32_t*> clocks[] = {
		    {"MillisecClock", U"ms"}, {"MicrosecClock", U"us"}, {"RDTSCClock", U"cycles"}};
		for (const auto& [type, unit] : clocks)
		{
			{
				LogCapture log;
				EXPECT_EQ(RunBody(U"void", Text(std::string(type) + " c; c.log();")), U"");
				std::vector<String> app;
				for (const CapturedLogLine& line : log.lines())
				{
					// Lines of other levels may be logged meanwhile and are not counted.
					if (line.level == EngineLogLevel::App)
					{
						app.push_back(line.text);
					}
				}
				ASSERT_EQ(app.size(), 1u) << type;
				EXPECT_TRUE(IsCount(app[0], unit)) << TextCodec::ToUTF8(app[0]);
			}
			{
				// Only EXPECT may stand between here and GetCapturedStdout: an early return would
				// leave the capture open.
				testing::internal::CaptureStdout();
				EXPECT_EQ(RunBody(U"void", Text(std::string(type) + " c; c.console();")), U"");
				const String out = TextCodec::FromUTF8(testing::internal::GetCapturedStdout());
				// Guards back() and size() - 1 below, neither of which is valid for an empty
				// string.
				ASSERT_FALSE(out.empty()) << type;
				EXPECT_EQ(out.back(), U'\n') << type;
				EXPECT_TRUE(IsCount(out.substr(0, out.size() - 1), unit)) << TextCodec::ToUTF8(out);
			}
			{
				auto* overlay = dynamic_cast<CPrint*>(ZELVO_ENGINE(Print));
				ASSERT_NE(overlay, nullptr);
				// Cleared first so that lines.front() comes from this script, and again once the
				// lines are copied, before an assertion can leave the test.
				ClearPrint();
				EXPECT_EQ(RunBody(U"void", Text(std::string(type) + " c; c.print();")), U"");
				const Array<String> lines = overlay->getLines();
				ClearPrint();
				ASSERT_FALSE(lines.empty()) << type;
				EXPECT_TRUE(IsCount(lines.front(), unit)) << TextCodec::ToUTF8(lines.front());
				for (size_t i = 1; i < lines.size(); ++i)
				{
					EXPECT_TRUE(lines[i].empty()) << "one line";
				}
			}
		}
	}
}
