/*
 * Closed-form solvers up to degree four and a general finder of real roots are checked against
 * known roots. The closed-form results go through ExpectRoots, which tells three outcomes apart:
 * no solution, an empty list when every x solves the equation, and roots in ascending order. The
 * general finder returns a plain array, and FromRoots builds its test polynomials by multiplying
 * out chosen roots.
 */
#include "zlv/RootSolver.hpp"
#include <gtest/gtest.h>
#include <random>

namespace
{
	using zlv::Array;
	using zlv::Optional;

	// Both fields are optional because a missing value and an empty array mean different things: 0
	// = 1 has no solution, while 0 = 0 holds for every x.
	struct SolverCase
	{
		const char* name;
		Optional<Array<double>> result;
		Optional<Array<double>> expected;
	};

	void ExpectRoots(const SolverCase& c)
	{
		SCOPED_TRACE(c.name);
		ASSERT_EQ(c.result.has_value(), c.expected.has_value());
		// Neither side has a value at this point, so the comparison is complete and dereferencing
		// below would be invalid.
		if (not c.expected)
		{
			return;
		}
		ASSERT_EQ(c.result->size(), c.expected->size());
		for (size_t i = 0; i < c.expected->size(); ++i)
		{
			EXPECT_NEAR((*c.result)[i], (*c.expected)[i], 1e-9) << "root " << i;
		}
	}

	TEST(RootSolver, ClosedFormTable)
	{
		// The cubic and quartic solvers take the coefficients after an implied leading 1, and the
		// depressed forms leave out the second-highest power as well: SolveDepressedCubic(-7, 6)
		// is x^3 - 7x + 6. The linear, quadratic and biquadratic solvers take the leading
		// coefficient explicitly, and a quadratic with a leading 0 is solved as a linear equation.
		const SolverCase cases[] = {
		    {"linear 2x - 4", zlv::SolveLinear(2, -4), Array<double>{2}},
		    {"linear 0 = 0: every x", zlv::SolveLinear(0, 0), Array<double>{}},
		    {"linear 0 = 1: none", zlv::SolveLinear(0, 1), zlv::none},
		    {"quadratic, negative discriminant", zlv::SolveQuadratic(1, 2, 5), zlv::none},
		    {"quadratic 1, 2", zlv::SolveQuadratic(1, -3, 2), Array<double>{1, 2}},
		    {"quadratic zero constant: zero first", zlv::SolveQuadratic(1, -3, 0), Array<double>{0, 3}},
		    {"quadratic double root once", zlv::SolveQuadratic(2, -4, 2), Array<double>{1}},
		    {"quadratic falls back to linear", zlv::SolveQuadratic(0, 2, -1), Array<double>{0.5}},
		    {"depressed cubic -1, 0, 1", zlv::SolveDepressedCubic(-1, 0), Array<double>{-1, 0, 1}},
		    {"depressed cubic one real root", zlv::SolveDepressedCubic(1, -2), Array<double>{1}},
		    {"depressed cubic three roots", zlv::SolveDepressedCubic(-7, 6), Array<double>{-3, 1, 2}},
		    {"cubic with zero constant", zlv::SolveCubic(0, -1, 0), Array<double>{-1, 0, 1}},
		    {"cubic (x-1)(x-2)(x-3)", zlv::SolveCubic(-6, 11, -6), Array<double>{1, 2, 3}},
		    {"biquadratic", zlv::SolveBiquadratic(1, -5, 4), Array<double>{-2, -1, 1, 2}},
		    {"biquadratic without real roots", zlv::SolveBiquadratic(1, 0, 1), zlv::none},
		    {"quartic through the biquadratic case", zlv::SolveQuartic(0, -5, 0, 4), Array<double>{-2, -1, 1, 2}},
		    // (x - 1)(x - 2)(x - 3)(x - 4) = x^4 - 10x^3 + 35x^2 - 50x + 24
		    {"quartic 1..4", zlv::SolveQuartic(-10, 35, -50, 24), Array<double>{1, 2, 3, 4}},
		    {"quartic without real roots", zlv::SolveQuartic(0, 0, 0, 1), zlv::none},
		    // x^4 + x - 2 has roots 1 and about -1.3532
		    {"depressed quartic", zlv::SolveDepressedQuartic(0, 1, -2), Array<double>{-1.3532099641993245, 1}},
		};
		for (const auto& c : cases)
		{
			ExpectRoots(c);
		}
	}

	// Coefficients from the highest degree of the product of (x - root).
	Array<double> FromRoots(const Array<double>& roots, const double lead)
	{
		Array<double> c{lead};
		for (const double r : roots)
		{
			// Multiplying by (x - r) makes the list one longer: a coefficient stays in its place
			// for x and is subtracted r times one place later. With lead 1 and the roots 1 and 2,
			// {1} becomes {1, -1} and then {1, -3, 2}.
			Array<double> next(c.size() + 1, 0.0);
			for (size_t i = 0; i < c.size(); ++i)
			{
				next[i] += c[i];
				next[i + 1] -= c[i] * r;
			}
			c = next;
		}
		return c;
	}

	TEST(RootSolver, RealRootsOfPolynomialsBuiltFromKnownRoots)
	{
		std::mt19937 rng{12345};
		std::uniform_real_distribution<double> pick{-3.0, 3.0};
		for (int trial = 0; trial < 300; ++trial)
		{
			// The degree cycles from 1 to 6, going past the degree four where the closed forms
			// end.
			const size_t degree = 1 + (trial % 6);
			Array<double> roots;
			while (roots.size() < degree)
			{
				const double r = pick(rng);
				bool apart = true;
				for (const double o : roots)
				{
					// Roots closer than 0.05 are drawn again. Nearly equal roots are badly
					// conditioned and could miss the 1e-9 tolerance or merge into one.
					apart = apart and (std::abs(o - r) > 0.05);
				}
				if (apart)
				{
					roots.push_back(r);
				}
			}
			// The finder returns its roots in ascending order, so the chosen ones are sorted to
			// pair up by index.
			std::sort(roots.begin(), roots.end());
			// Leading factors of 2.5 and -0.5 do not move the roots, but they show that the finder
			// neither expects a leading 1 nor a positive sign.
			const Array<double> found = zlv::PolynomialRoots::RealRoots(FromRoots(roots, (trial % 2) ? 2.5 : -0.5));
			ASSERT_EQ(found.size(), roots.size()) << "trial " << trial;
			for (size_t i = 0; i < roots.size(); ++i)
			{
				EXPECT_NEAR(found[i], roots[i], 1e-9) << "trial " << trial;
			}
		}
	}

	TEST(RootSolver, RealRootFinderEdgeCases)
	{
		// A double root touches zero without a sign change.
		const Array<double> touching = zlv::PolynomialRoots::RealRoots(FromRoots({1, 1, -2}, 1));
		// The root 1 of (x - 1)^2 (x + 2) may be listed more than once, so only the first and last
		// entries are checked. Near a double root the value grows with the square of the distance,
		// so an error of 1e-12 in the value shifts the root by about 1e-6.
		ASSERT_GE(touching.size(), 2u);
		EXPECT_NEAR(touching.front(), -2, 1e-9);
		EXPECT_NEAR(touching.back(), 1, 1e-6);
		EXPECT_TRUE(zlv::PolynomialRoots::RealRoots({1, 0, 1}).empty());
		// The zero polynomial gives an empty array, the same as x^2 + 1, so this result alone does
		// not tell "no root" from "every x".
		EXPECT_TRUE(zlv::PolynomialRoots::RealRoots({0, 0, 0}).empty());
		EXPECT_TRUE(zlv::PolynomialRoots::RealRoots({}).empty());
		EXPECT_TRUE(zlv::PolynomialRoots::RealRoots({1, std::nan(""), 1}).empty());
		// Leading zeros are dropped: 0x^3 + x - 1.
		const Array<double> linear = zlv::PolynomialRoots::RealRoots({0, 0, 1, -1});
		ASSERT_EQ(linear.size(), 1u);
		EXPECT_DOUBLE_EQ(linear[0], 1.0);
		// Of the four roots, -0.5 and 2 lie outside the interval from 0 to 1 and must be left out.
		const Array<double> inside = zlv::PolynomialRoots::RealRootsInInterval(FromRoots({-0.5, 0.25, 0.75, 2}, 1), 0, 1);
		ASSERT_EQ(inside.size(), 2u);
		EXPECT_NEAR(inside[0], 0.25, 1e-9);
		EXPECT_NEAR(inside[1], 0.75, 1e-9);
	}
}
