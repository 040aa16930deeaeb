// The time types' declarations as the script engine holds them: constructors, members and free functions in their
// registration order, with the "explicit" marks, read back through the engine's reflection.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <angelscript.h>
#include "DeclarationChecks.hpp"
#include "zlv/Script.hpp"

namespace zlv::test::TimeDeclarationTests
{
	namespace
	{
		using namespace AngelScript;
		using DeclarationChecks::ExpectFunctions;
		using DeclarationChecks::ExpectMethods;
		using DeclarationChecks::Normalised;
		using DeclarationChecks::TypeNamed;

		// Constructors "void f(...)[ explicit]" in order: their parameter lists and explicit marks.
		void ExpectConstructors(const char* typeName, const std::vector<std::string>& declarations)
		{
			const asITypeInfo* type = TypeNamed(typeName);
			// A failed ASSERT returns from this helper only, so the calling test goes on to its
			// other checks.
			ASSERT_NE(type, nullptr) << typeName;
			std::vector<std::string> got;
			// Walks the behaviours by index and keeps their order, so the final comparison checks
			// the registration order as well as the content.
			for (asUINT i = 0; i < type->GetBehaviourCount(); ++i)
			{
				asEBehaviours behaviour{};
				const asIScriptFunction* function = type->GetBehaviourByIndex(i, &behaviour);
				// The list holds other behaviours too, such as destructors and list constructors,
				// which have kinds of their own and are passed over.
				if (behaviour == asBEHAVE_CONSTRUCT)
				{
					// The last argument asks for parameter names, so renaming a parameter in the
					// registration fails the test. Everything before the "(" is dropped, which is
					// why the expected texts can use the placeholder "void f".
					const std::string text = function->GetDeclaration(false, false, true);
					got.push_back(Normalised(text.substr(text.find('('))) + (function->IsExplicit() ? " explicit" : ""));
				}
			}
			std::vector<std::string> want;
			for (const std::string& declaration : declarations)
			{
				const bool isExplicit = declaration.ends_with(" explicit");
				// The suffix " explicit" is 9 characters long. "void f(double) explicit" has 23
				// characters with "(" at index 6, so 23 - 9 - 6 = 8 characters are taken:
				// "(double)". Without the suffix, npos takes everything to the end.
				const std::string parameters =
				    declaration.substr(declaration.find('('),
				                       isExplicit ? declaration.size() - 9 - declaration.find('(') : std::string::npos);
				// Both sides pass through Normalised, so "const Duration &in" and "const Duration&
				// in" can both be written in the lists. The mark is added afterwards in the same
				// form as above.
				want.push_back(Normalised(parameters) + (isExplicit ? " explicit" : ""));
			}
			// Whole lists are compared, so a missing, an extra or a moved constructor fails, and
			// both lists are printed.
			EXPECT_EQ(got, want) << typeName << " constructors";
		}

		// Compares type and name of each property in index order, by the same whole-list rule as
		// ExpectConstructors.
		void ExpectProperties(const char* typeName, const std::vector<std::string>& declarations)
		{
			const asITypeInfo* type = TypeNamed(typeName);
			ASSERT_NE(type, nullptr) << typeName;
			std::vector<std::string> got;
			for (asUINT i = 0; i < type->GetPropertyCount(); ++i)
			{
				got.push_back(Normalised(type->GetPropertyDeclaration(i)));
			}
			std::vector<std::string> want;
			for (const std::string& declaration : declarations)
			{
				want.push_back(Normalised(declaration));
			}
			EXPECT_EQ(got, want) << typeName << " properties";
		}

	}

	TEST(TimeDeclarations, Duration)
	{
		ExpectProperties("Duration", {"double _rep"});
		// The constructor from double is explicit, so a script cannot pass a bare number where a
		// Duration is wanted; it has to name the type or use one of the unit functions below.
		ExpectConstructors("Duration", {"void f()", "void f(const Duration &in)", "void f(double) explicit"});
		ExpectMethods("Duration", {"double count() const"});
		// The empty name stands for the global namespace; the other calls give the namespace the
		// functions live in.
		ExpectFunctions("", {
		                        "Duration _h(double)",
		                        "Duration _min(double)",
		                        "Duration _s(double)",
		                        "Duration _ms(double)",
		                        "Duration _us(double)",
		                        "Duration _ns(double)",
		                        "Duration HoursF(double)",
		                        "Duration MinutesF(double)",
		                        "Duration SecondsF(double)",
		                        "Duration MillisecondsF(double)",
		                        "Duration MicrosecondsF(double)",
		                        "Duration NanosecondsF(double)",
		                    });
	}

	TEST(TimeDeclarations, DateAndDateTime)
	{
		ExpectProperties("Date", {"int32 year", "int32 month", "int32 day"});
		// Default values belong to the declaration and are compared with it. With these,
		// Date(2024) is 1 January 2024.
		ExpectConstructors(
		    "Date", {"void f()", "void f(const Date& in)", "void f(int32 year, int32 month = 1, int32 day = 1)"});
		// AngelScript derives <, <=, > and >= from the sign of opCmp, so the one int32 method
		// serves all four.
		ExpectMethods("Date", {
		                          "bool isToday() const",
		                          "bool isLeapYear() const",
		                          "int32 daysInYear() const",
		                          "int32 daysInMonth() const",
		                          "bool isValid() const",
		                          "String format(const String& in format = \"yyyy-MM-dd\") const",
		                          "int32 opCmp(const Date& in) const",
		                          "size_t hash() const",
		                      });
		// This namespace has the type's own name, so scripts write Date::IsLeapYear(2024) for a
		// number and d.isLeapYear() for a value.
		ExpectFunctions("Date", {
		                            "Date Yesterday()",
		                            "Date Today()",
		                            "Date Tomorrow()",
		                            "bool IsLeapYear(int32)",
		                            "int32 DaysInYear(int32)",
		                            "int32 DaysInMonth(int32 year, int32 month)",
		                        });

		ExpectProperties("DateTime", {"int32 year", "int32 month", "int32 day", "int32 hour", "int32 minute",
		                              "int32 second", "int32 milliseconds"});
		// Both the integer and the Date form default the time fields to 0, so giving the day alone
		// means midnight. The hour parameter is _hour here while the property is hour, and each
		// spelling is checked.
		ExpectConstructors(
		    "DateTime",
		    {"void f()", "void f(const DateTime& in)",
		     "void f(int32 year, int32 month, int32 day, int32 _hour = 0, int32 minute = 0, int32 second = 0, "
		     "int32 milliseconds = 0)",
		     "void f(const Date& in date, int32 _hour = 0, int32 minute = 0, int32 second = 0, int32 milliseconds = "
		     "0)"});
		ExpectMethods("DateTime", {
		                              "bool isToday() const",
		                              "bool isLeapYear() const",
		                              "int32 daysInYear() const",
		                              "int32 daysInMonth() const",
		                              "bool isValid() const",
		                              "String format(const String& in format = \"yyyy-MM-dd HH:mm:ss\") const",
		                              "int32 opCmp(const DateTime& in) const",
		                              "size_t hash() const",
		                          });
		ExpectFunctions("DateTime", {
		                                "DateTime Yesterday()",
		                                "DateTime Today()",
		                                "DateTime Tomorrow()",
		                                "DateTime Now()",
		                                "DateTime NowUTC()",
		                            });
	}

	namespace
	{
		// Shared by both stopwatches and the timer, which have to register these in exactly this
		// order. Each unit comes as a plain integer, a 64-bit integer and a double. The plain form
		// is int32 except for us(), where int32 would overflow after 2^31 us, about 36 minutes.
		std::vector<std::string> UnitDeclarations()
		{
			return {
			    "int32 d() const",     "int64 d64() const",  "double dF() const",  "int32 h() const",
			    "int64 h64() const",   "double hF() const",  "int32 min() const",  "int64 min64() const",
			    "double minF() const", "int32 s() const",    "int64 s64() const",  "double sF() const",
			    "int32 ms() const",    "int64 ms64() const", "double msF() const", "int64 us() const",
			    "int64 us64() const",  "double usF() const",
			};
		}

		// head is taken by value, so it can be extended and returned without changing the caller's
		// list. The order head, middle, tail must match the registration order.
		std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& middle,
		                                const std::vector<std::string>& tail)
		{
			head.insert(head.end(), middle.begin(), middle.end());
			head.insert(head.end(), tail.begin(), tail.end());
			return head;
		}

		// There is no trailing const here, unlike the format methods of Date and DateTime.
		const char* const FormatDeclaration = "String format(const String& in format = \"H:mm:ss.xx\")";
	}

	TEST(TimeDeclarations, StopwatchesAndTimer)
	{
		// Explicit on both, so neither a bool nor a Duration turns into a Stopwatch unasked.
		ExpectConstructors("Stopwatch", {"void f()", "void f(bool startImmediately) explicit",
		                                 "void f(const Duration& in, bool startImmediately = false) explicit"});
		ExpectMethods(
		    "Stopwatch",
		    Joined({"bool isStarted() const", "bool isPaused() const", "bool isRunning() const", "void start()",
		            "void pause()", "void resume()", "void reset()", "void restart()", "void set(const Duration& in)"},
		           UnitDeclarations(),
		           {"Duration elapsed() const", FormatDeclaration, "int32 opCmp(const Duration& in) const",
		            "Stopwatch& opAssign(const Stopwatch& in)"}));

		// The first argument selects the overload: bool for starting at once, double for the
		// speed, Duration for the elapsed time. Speed has a default, 1.0, only in the Duration
		// form.
		ExpectConstructors("VariableSpeedStopwatch",
		                   {"void f()", "void f(bool startImmediately) explicit",
		                    "void f(double speed, bool startImmediately = false) explicit",
		                    "void f(const Duration& in, double speed = 1.0, bool startImmediately = false) explicit"});
		// The speed accessors sit between set and the unit readings, so they belong to the head
		// list.
		ExpectMethods("VariableSpeedStopwatch",
		              Joined({"bool isStarted() const", "bool isPaused() const", "bool isRunning() const",
		                      "void start()", "void pause()", "void resume()", "void reset()", "void restart()",
		                      "void set(const Duration& in)", "void setSpeed(double speed)", "double getSpeed() const"},
		                     UnitDeclarations(),
		                     {"Duration elapsed() const", FormatDeclaration, "int32 opCmp(const Duration& in) const",
		                      "VariableSpeedStopwatch& opAssign(const VariableSpeedStopwatch& in)"}));

		// Unlike the stopwatches, there is no form that takes only a bool: starting at once needs
		// a duration as well.
		ExpectConstructors("Timer", {"void f()", "void f(const Duration& in, bool startImmediately = false) explicit"});
		// The two restart overloads are separate methods and need an entry each.
		ExpectMethods("Timer", Joined({"bool isStarted() const", "bool isPaused() const", "bool isRunning() const",
		                               "bool reachedZero() const", "void start()", "void pause()", "void resume()",
		                               "void reset()", "void restart()", "void restart(const Duration& in)",
		                               "void set(const Duration& in)", "void setRemaining(const Duration& in)"},
		                              UnitDeclarations(),
		                              {"Duration duration() const", "Duration remaining() const",
		                               "double progress1_0() const", "double progress0_1() const", FormatDeclaration,
		                               "int32 opCmp(const Duration& in) const", "Timer& opAssign(const Timer& in)"}));
	}

	TEST(TimeDeclarations, TimeProfilerAndClocks)
	{
		// The readings are unsigned, but the offset is int32 because zones west of UTC give
		// negative minutes.
		ExpectFunctions("Time", {
		                            "uint64 GetSec()",
		                            "uint64 GetMillisec()",
		                            "uint64 GetMicrosec()",
		                            "uint64 GetNanosec()",
		                            "uint64 GetSecSinceEpoch()",
		                            "uint64 GetMillisecSinceEpoch()",
		                            "uint64 GetMicrosecSinceEpoch()",
		                            "int32 UTCOffsetMinutes()",
		                        });
		ExpectFunctions("Profiler", {"int32 FPS()", "void EnableAssetCreationWarning(bool)"});
		const char* clocks[][2] = {{"MillisecClock", "uint64 ms() const"},
		                           {"MicrosecClock", "uint64 us() const"},
		                           {"RDTSCClock", "uint64 cycles() const"}};
		for (const auto& clock : clocks)
		{
			// The list is exact, so adding a constructor from a number to a clock would fail here.
			ExpectConstructors(clock[0], {"void f()"});
			// The first operand is made a std::string because two character pointers cannot be
			// added. For the first row it yields "MillisecClock& opAssign(const MillisecClock&
			// in)".
			ExpectMethods(clock[0], {clock[1], "void log() const", "void console() const", "void print() const",
			                         std::string(clock[0]) + "& opAssign(const " + clock[0] + "& in)"});
		}
	}
}
