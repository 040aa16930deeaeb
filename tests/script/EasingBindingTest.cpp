// The easing curves and the primality test as scripts see them, against the curves' formulas written out here.
#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "script/bindings/Bindings.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::EasingBindingTests
{
	namespace
	{
		using namespace AngelScript;

		using Curve = double (*)(double);

		// Four parabolas share one steepness, each shifted to its own centre and raised by its own
		// offset. For u = 0.5 the second applies: v is about -0.04545, k * v * v is 0.015625, and
		// adding 0.75 gives 0.765625, the value expected of EaseOutBounce(0.5) below.
		double Bounced(const double u)
		{
			constexpr double k = 7.5625;
			if (u < 0.36363636363636365)
			{
				return k * u * u;
			}
			if (u < 0.7272727272727273)
			{
				const double v = u - 0.5454545454545454;
				return k * v * v + 0.75;
			}
			if (u < 0.9090909090909091)
			{
				const double v = u - 0.8181818181818182;
				return k * v * v + 0.9375;
			}
			const double v = u - 0.9545454545454546;
			return k * v * v + 0.984375;
		}

		struct InCurve
		{
			const char* name;
			Curve f;
		};

		// Just the "In" form of each curve is written out; the other two are derived from it. The
		// order is also the expected registration order in a later test. Grouping such as (t * t)
		// * (t * t) must stay, since another grouping can round differently and the comparison is
		// by bits.
		const InCurve Curves[] = {
		    {"Linear", [](double t) { return t; }},
		    {"Sine", [](double t) { return 1 - std::cos(t * 1.5707963267948966); }},
		    {"Quad", [](double t) { return t * t; }},
		    {"Cubic", [](double t) { return t * t * t; }},
		    {"Quart", [](double t) { return (t * t) * (t * t); }},
		    {"Quint", [](double t) { return (t * t) * (t * t) * t; }},
		    {"Expo", [](double t) { return (t == 0) ? 0.0 : std::exp2((t - 1) * 10); }},
		    {"Circ", [](double t) { return 1 - std::sqrt(1 - t * t); }},
		    {"Back", [](double t) { return (t * 2.70158 - 1.70158) * (t * t); }},
		    {"Elastic",
		     [](double t) {
			     // The formula does not reach 0 at the start, where its power of two is still
			     // 2^-10, and rounding could miss 1 at the end. Both ends are therefore returned
			     // directly.
			     if (t == 0)
			     {
				     return 0.0;
			     }
			     if (t == 1)
			     {
				     return 1.0;
			     }
			     // The arcsine of 1 is a quarter turn in radians, so `s` comes to about 0.075, a
			     // quarter of the 0.3 period used in the next line.
			     const double s = std::asin(1.0) * 0.047746482927568605;
			     return -std::exp2((t - 1) * 10) * std::sin(((t - 1) - s) * 6.283185307179586 / 0.3);
		     }},
		    {"Bounce", [](double t) { return 1 - Bounced(1 - t); }},
		};

		// Turns the curve around by running it backwards from the end. For Quad at 0.25 this is 1
		// - 0.75 * 0.75 = 0.4375.
		double Out(const Curve f, const double t)
		{
			return 1 - f(1 - t);
		}

		// The first half runs the curve at double speed and half height, the second half its
		// mirror image. Quad gives 0.5 * 0.5 * 0.5 = 0.125 at 0.25 and (1 - 0.25) * 0.5 + 0.5 =
		// 0.875 at 0.75. At exactly 0.5 the second branch is taken.
		double InOut(const Curve f, const double t)
		{
			return (t < 0.5) ? f(2 * t) * 0.5 : (1 - f(1 - (2 * t - 1))) * 0.5 + 0.5;
		}

		// Exact script spellings of the sample points (quotients, never decimal literals).
		std::string Exact(const double value)
		{
			// -0.5 becomes "(-32.0 / 64)". The value must be a multiple of 1/64, since the ".0" is
			// added to the number as text and a fraction there would break the literal.
			return fmt::format("({}{}.0 / 64)", std::signbit(value) ? "-" : "", std::fabs(value) * 64);
		}

		using ScriptTestText::Text;

	}

	TEST(EasingBinding, EveryCurveMatchesItsFormulaBitForBit)
	{
		// Samples below 0 and above 1 are included, as the curves do not clamp their input.
		// Together with the sixteenths there are 20 samples, so each script makes 60 checks.
		std::vector<double> samples = {-0.5, 0.0, 1.0, 1.5, 2.0};
		for (int i = 1; i < 16; ++i)
		{
			samples.push_back(i / 16.0);
		}
		for (const InCurve& curve : Curves)
		{
			// One script per curve: it returns the number of the first form and sample whose bits differ, or -1.
			std::string body;
			int check = 0;
			for (const double t : samples)
			{
				const double expected[] = {curve.f(t), Out(curve.f, t), InOut(curve.f, t)};
				const char* forms[] = {"In", "Out", "InOut"};
				for (int form = 0; form < 3; ++form)
				{
					// Comparing bits also works for NaN, which Circ gives at 1.5, and separates -0
					// from 0. A returned 7 is 2 * 3 + 1: the sample at index 2, which is 1.0, in
					// the "Out" form.
					body += fmt::format(" if (AsUint64(Ease{}{}({})) != 0x{:016X}) return {};", forms[form], curve.name,
					                    Exact(t), std::bit_cast<uint64>(expected[form]), check++);
				}
			}
			body += " return -1;";
			EXPECT_EQ(RunBody(U"int", Text(body)), U"-1") << curve.name << ": check number (sample * 3 + form)";
		}
	}

	TEST(EasingBinding, EdgeCases)
	{
		struct Case
		{
			const char* expression;
			const char32* expected;
		};
		// Several ends are missed by a rounding step, and that is the expected result: the cosine
		// in EaseInSine(1) is tiny but not zero. EaseInBack(0) multiplies a negative factor by
		// zero, hence "-0".
		const Case cases[] = {
		    {"EaseInSine(1)", U"0.9999999999999999"},
		    {"EaseOutSine(0)", U"1.1102230246251565e-16"},
		    {"EaseInBack(1)", U"0.9999999999999998"},
		    {"EaseOutBack(0)", U"2.220446049250313e-16"},
		    {"EaseInBack(0)", U"-0"},
		    {"EaseInOutBack(0.5)", U"0.5000000000000001"},
		    {"EaseInOutQuint(0.5)", U"0.5"},
		    {"EaseInOutBounce(0.5)", U"0.5"},
		    {"EaseInBack(0.5)", U"-0.08769750000000004"},
		    {"EaseOutBack(0.5)", U"1.0876975"},
		    {"EaseInExpo(0)", U"0"},
		    {"EaseInExpo(0.5)", U"0.03125"},
		    {"EaseOutExpo(1)", U"1"},
		    {"EaseInBounce(0.5)", U"0.234375"},
		    {"EaseOutBounce(0.5)", U"0.765625"},
		    {"EaseInLinear(Math::NaN)", U"nan"},
		    {"EaseInLinear(-7)", U"-7"},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Evaluate(U"double", Text(c.expression)), c.expected) << c.expression;
		}
		// The payload of a signalling NaN survives the identity.
		EXPECT_EQ(Evaluate(U"uint64", U"AsUint64(EaseInLinear(Math::NaN))"), U"9218868437227405313");
		EXPECT_EQ(Evaluate(U"bool", U"EaseInQuad(3) == Math::Square(3)"), U"true");
		EXPECT_EQ(Evaluate(U"bool", U"IsNaN(EaseInCirc(2))"), U"true");
		// Subtracting from 1 twice does not give 0.1 back exactly, so the expected value repeats
		// the same two subtractions.
		EXPECT_EQ(Evaluate(U"double", U"EaseOutLinear(1.0 / 10)"), ScriptText(1 - (1 - 1.0 / 10)));
		const String elastic = Evaluate(U"double", U"EaseInElastic(0.5)");
		// In exact arithmetic the sine is 0.5 here and the power is 2^-5, which gives -0.015625.
		// The tolerance allows for rounding inside the sine's argument.
		EXPECT_NEAR(std::stod(TextCodec::ToUTF8(elastic)), -0.015625, 1e-12);
	}

	TEST(EasingBinding, RegistersThirtyThreeGlobalCurves)
	{
		// A separate engine holds just what BindEasing registers, so the count and the indices are
		// not disturbed by other bindings.
		asIScriptEngine* engine = asCreateScriptEngine();
		engine->SetEngineProperty(asEP_ALLOW_UNSAFE_REFERENCES, 1); // as the host sets it
		ScriptBinding::BindEasing(engine);
		std::vector<std::string> declarations;
		for (asUINT i = 0; i < engine->GetGlobalFunctionCount(); ++i)
		{
			// The engine owns the returned text, so it is copied into a std::string before the
			// engine is shut down.
			declarations.push_back(engine->GetGlobalFunctionByIndex(i)->GetDeclaration(true, true));
		}
		engine->ShutDownAndRelease();
		// Eleven curves in three forms make 33. Stopping here on a mismatch keeps the index below
		// within the vector.
		ASSERT_EQ(declarations.size(), 33u);
		size_t i = 0;
		for (const char* form : {"In", "Out", "InOut"})
		{
			for (const InCurve& curve : Curves)
			{
				EXPECT_EQ(declarations[i++], fmt::format("double Ease{}{}(double)", form, curve.name));
			}
		}
	}

	TEST(PrimeNumberBinding, IsPrimeOverTheWholeRange)
	{
		struct Case
		{
			const char* argument;
			const char32* expected;
		};
		// The arguments pass the 32-bit range and go up to the largest uint64, which is divisible
		// by 5, so a binding that narrowed its parameter would give wrong answers.
		const Case cases[] = {
		    {"0", U"false"},
		    {"1", U"false"},
		    {"2", U"true"},
		    {"9", U"false"},
		    {"4294967311", U"true"},           // 2^32 + 15
		    {"4294967297", U"false"},          // 2^32 + 1 = 641 * 6700417
		    {"18446744073709551557", U"true"}, // 2^64 - 59
		    {"18446744073709551615", U"false"},
		    {"3215031751", U"false"}, // a strong pseudoprime to the bases 2, 3, 5 and 7
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Evaluate(U"bool", Text(fmt::format("Math::IsPrime({})", c.argument))), c.expected) << c.argument;
		}
		EXPECT_EQ(Evaluate(U"bool", U"IsPrime(7)").rfind(U"compile error", 0), 0u) << "it lives in namespace Math";
	}
}
