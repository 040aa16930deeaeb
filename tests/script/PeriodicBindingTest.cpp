// The periodic waves as scripts see them, against the engine's functions called in C++ with the same period and time.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "HostFunctions.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/Periodic.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::PeriodicBindingTests
{
	namespace
	{
		using namespace AngelScript;

		using Wave = double (*)(double, double);

		// Ties a function's name as a script writes it to the same call in C++, so one loop can
		// build the script text and the expected value from a single entry.
		struct Named
		{
			const char* name;
			Wave wave;
		};

		// Ten entries in registration order: the last test turns each into two expected
		// declarations, so a wave added or moved here must be registered at the same place. A
		// lambda without captures converts to the plain pointer Wave.
		const Named Waves[] = {
		    {"Sine0_1", [](double p, double t) { return Periodic::Sine0_1(p, t); }},
		    {"Square0_1", [](double p, double t) { return Periodic::Square0_1(p, t); }},
		    {"Triangle0_1", [](double p, double t) { return Periodic::Triangle0_1(p, t); }},
		    {"Sawtooth0_1", [](double p, double t) { return Periodic::Sawtooth0_1(p, t); }},
		    {"Jump0_1", [](double p, double t) { return Periodic::Jump0_1(p, t); }},
		    {"Sine1_1", [](double p, double t) { return Periodic::Sine1_1(p, t); }},
		    {"Square1_1", [](double p, double t) { return Periodic::Square1_1(p, t); }},
		    {"Triangle1_1", [](double p, double t) { return Periodic::Triangle1_1(p, t); }},
		    {"Sawtooth1_1", [](double p, double t) { return Periodic::Sawtooth1_1(p, t); }},
		    {"Jump1_1", [](double p, double t) { return Periodic::Jump1_1(p, t); }},
		};

		using ScriptTestText::Text;

	}

	TEST(PeriodicBinding, EveryWaveWithBothPeriodFormsAgreesWithCpp)
	{
		// Times as quotients: (numerator, denominator) of the period 2 seconds and of the time.
		const std::pair<int, int> times[] = {{0, 1}, {1, 4}, {1, 2}, {3, 4}, {1, 1}, {5, 4}, {7, 4}, {2, 1}, {37, 8}, {-3, 4}};
		// The script gets the quotient itself, with ".0" on the numerator so that it divides
		// doubles: {37, 8} becomes "37.0 / 8", 4.625, two whole periods and 0.625. The
		// denominators are powers of two, so both sides hold exactly the same time.
		for (const Named& w : Waves)
		{
			for (const auto& [n, d] : times)
			{
				const double t = static_cast<double>(n) / d;
				const String expected = ScriptText(w.wave(2.0, t));
				EXPECT_EQ(Evaluate(U"double", Text(fmt::format("Periodic::{}(2.0, {}.0 / {})", w.name, n, d))), expected)
				    << w.name << " " << t;
				EXPECT_EQ(Evaluate(U"double", Text(fmt::format("Periodic::{}(Duration(2.0), {}.0 / {})", w.name, n, d))),
				          expected)
				    << w.name << " " << t;
			}
		}
	}

	TEST(PeriodicBinding, SquareIsOneForTheFirstHalfOfItsPeriod)
	{
		// With period 2 the value drops at 1, not after it: 1 - 1/1024 still gives 1, 1 gives 0,
		// and 2 starts the next period at 1 again.
		const char* cases[][2] = {{"0", "1"}, {"0.5", "1"}, {"1.0 - 1.0 / 1024", "1"}, {"1", "0"}, {"1.5", "0"}, {"2", "1"}};
		for (const auto& c : cases)
		{
			EXPECT_EQ(Evaluate(U"double", Text(fmt::format("Periodic::Square0_1(2, {})", c[0]))), Text(c[1])) << c[0];
		}
	}

	TEST(PeriodicBinding, TheTimeDefaultsToTheSceneTimeAtTheCall)
	{
		for (const Named& w : Waves)
		{
			// The name is used four times through {0}. The equalities need Scene::Time() to stand
			// still while the expression runs.
			EXPECT_EQ(Evaluate(U"bool", Text(fmt::format("Periodic::{0}(3.0) == Periodic::{0}(3.0, Scene::Time())"
			                                             " && Periodic::{0}(Duration(3.0)) == Periodic::{0}(3.0, Scene::Time())",
			                                             w.name))),
			          U"true")
			    << w.name;
		}
		EXPECT_EQ(Evaluate(U"double", U"Periodic::Sine0_1(2.0)"), ScriptText(Periodic::Sine0_1(2.0, Scene::Time())));
	}

	TEST(PeriodicBinding, RegistersTwentyFunctionsInOrder)
	{
		const std::vector<std::string> declarations =
		    HostFunctionDeclarations([](const std::string& nameSpace, const std::string&) { return nameSpace == "Periodic"; },
		                             false, true);
		std::vector<std::string> expected;
		for (const Named& w : Waves)
		{
			// The script engine keeps a default argument as its tokens, blank-separated.
			expected.push_back(fmt::format("double {}(const Duration&in, double = Scene :: Time ( ))", w.name));
			expected.push_back(fmt::format("double {}(double, double = Scene :: Time ( ))", w.name));
		}
		EXPECT_EQ(declarations, expected);
		// rfind(..., 0) looks at position 0 alone, so a result of 0 means the text starts with
		// "compile error".
		EXPECT_EQ(Evaluate(U"double", U"Sine0_1(2.0, 1.0)").rfind(U"compile error", 0), 0u) << "it lives in namespace Periodic";
	}
}
