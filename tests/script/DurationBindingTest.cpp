// Duration as scripts see it: spans read back as the bits of their seconds and compared with the same computation
// in C++.
#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/Duration.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::DurationBindingTests
{
	namespace
	{
		using ScriptTestText::Text;

		// The seconds of a script span expression, as the bits of the double.
		String SecondsBitsOf(const std::string& expression)
		{
			// The script hands over the bit pattern of the double as an integer, so no decimal
			// formatting stands between the two sides and a difference in the last bit is seen.
			return Evaluate(U"uint64", Text("AsUint64((" + expression + ").count())"));
		}

		String Bits(const double seconds)
		{
			return ScriptText(std::bit_cast<uint64>(seconds));
		}

		// Searching backwards from position 0 can match only at the very start, so this is a
		// prefix test. The words appearing later in a result do not count.
		bool IsCompileError(const String& result)
		{
			return (result.rfind(U"compile error", 0) == 0);
		}
	}

	TEST(DurationBinding, ConstructorsFieldAndCount)
	{
		struct Case
		{
			const char* body;
			double expected;
		};
		// The copy cases change one value after copying and then read the other. In the sixth, `b`
		// becomes 9 while `a` stays 3.5, so the sum is 12.5; shared storage would give 18.
		const Case cases[] = {
		    {"Duration d; return d.count();", 0.0},
		    {"Duration d(1.5); return d.count();", 1.5},
		    {"Duration d(-2.25); return d._rep;", -2.25},
		    {"Duration d(1.5); d._rep = 4; return d.count();", 4.0},
		    {"Duration a(3.5); Duration b(a); a._rep = 1; return b.count();", 3.5},
		    {"Duration a(3.5); Duration b = a; b._rep = 9; return a.count() + b.count();", 12.5},
		    {"Duration a(3.5); Duration b; b = a; return b.count();", 3.5},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(RunBody(U"double", Text(c.body)), ScriptText(c.expected)) << c.body;
		}
	}

	TEST(DurationBinding, UnitFunctionsMultiplyOrDivideByTheirFactor)
	{
		struct Unit
		{
			const char* shortName;
			const char* longName;
			// The lambdas in the table capture nothing, so they convert to this plain function
			// pointer.
			double (*compute)(double);
		};
		const Unit units[] = {
		    {"_h", "HoursF", [](double v) { return v * 3600.0; }},
		    {"_min", "MinutesF", [](double v) { return v * 60.0; }},
		    {"_s", "SecondsF", [](double v) { return v; }},
		    {"_ms", "MillisecondsF", [](double v) { return v / 1000.0; }},
		    {"_us", "MicrosecondsF", [](double v) { return v / 1000000.0; }},
		    {"_ns", "NanosecondsF", [](double v) { return v / 1000000000.0; }},
		};
		// Arguments as the script writes them and the same value in C++ (quotients where a decimal literal would be
		// read a unit off).
		struct Argument
		{
			const char* script;
			double value;
		};
		const Argument arguments[] = {
		    {"1", 1.0},
		    {"-2", -2.0},
		    {"0", 0.0},
		    {"(1.0 / 3)", 1.0 / 3},
		    {"(7.0 / 10)", 7.0 / 10},
		    {"123456789.0", 123456789.0},
		};
		for (const Unit& unit : units)
		{
			for (const Argument& argument : arguments)
			{
				// One expected value serves both spellings, so the short and the long name are
				// also held equal to each other.
				const String expected = Bits(unit.compute(argument.value));
				EXPECT_EQ(SecondsBitsOf(std::string(unit.shortName) + "(" + argument.script + ")"), expected)
				    << unit.shortName << " " << argument.script;
				EXPECT_EQ(SecondsBitsOf(std::string(unit.longName) + "(" + argument.script + ")"), expected)
				    << unit.longName << " " << argument.script;
			}
		}

		// Dividing 1 by 1000 rounds to the same double as the literal 0.001, and the next line
		// relies on the same for 1e-9. These fixed values check the table's formulas as well as
		// the bindings.
		EXPECT_EQ(SecondsBitsOf("_ms(1)"), Bits(0.001));
		EXPECT_EQ(SecondsBitsOf("_ns(1)"), Bits(1e-9));
		EXPECT_EQ(SecondsBitsOf("_h(-2)"), Bits(-7200.0));
		// The reciprocal would give other bits for some arguments: the division is what counts.
		EXPECT_EQ(SecondsBitsOf("_ms(3)"), Bits(3.0 / 1000.0));
	}

	TEST(DurationBinding, NaNAndInfinitySpans)
	{
		const char* units[] = {"_h", "_min", "_s", "_ms", "_us", "_ns"};
		for (const char* unit : units)
		{
			// The product 1e309 lies above the largest double, about 1.8e308, so it overflows to
			// infinity. The later inf - inf gives a NaN, which is recognised by being unequal to
			// itself because its text or bits are not what matters here.
			const std::string make = "double big = 1e308; double inf = big * 10; ";
			EXPECT_EQ(RunBody(U"double", Text(make + "return " + unit + "(inf).count();")),
			          ScriptText(std::numeric_limits<double>::infinity()))
			    << unit;
			EXPECT_EQ(RunBody(U"double", Text(make + "return " + unit + "(-inf).count();")),
			          ScriptText(-std::numeric_limits<double>::infinity()))
			    << unit;
			EXPECT_EQ(RunBody(U"bool", Text(make + "double nan = inf - inf; double s = " + unit +
			                                "(nan).count(); return s != s;")),
			          U"true")
			    << unit;
		}
		// The unit functions were tried above; this passes a NaN straight through the constructor.
		EXPECT_EQ(RunBody(U"bool", U"double big = 1e308; double inf = big * 10; Duration d(inf - inf); "
		                           "return d.count() != d.count();"),
		          U"true");
	}

	TEST(DurationBinding, ABareNumberIsNoDuration)
	{
		// These are whole programs because some need a function of their own beside main. Passing,
		// initialising and assigning from a number are separate conversions, so each has its own
		// program.
		const char* rejected[] = {
		    "void g(Duration d) {} int main() { g(1.5); return 0; }",
		    "int main() { Duration d = 1.5; return 0; }",
		    "int main() { Duration d = _s(1); d = 2.0; return 0; }",
		    // No arithmetic or comparison operators.
		    "int main() { Duration d = _s(1) + _s(2); return 0; }",
		    "bool main() { return _s(1) < _s(2); }",
		};
		for (const char* code : rejected)
		{
			EXPECT_TRUE(IsCompileError(RunScript(Text(code)))) << code;
		}
		// This is the accepted counterpart: the same kind of function takes explicit durations,
		// and 1.5 plus 500 / 1000 gives 2.0. It shows that the rejections come from the bare
		// number and not from the parameter type.
		EXPECT_EQ(RunScript(U"double g(Duration d) { return d.count(); } double main() { return g(Duration(1.5)) + "
		                    U"g(_ms(500)); }"),
		          ScriptText(2.0));
	}
}
