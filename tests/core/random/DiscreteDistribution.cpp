/*
 * Checks the alias table built from a list of weights. Instead of drawing random samples, the
 * tests work out the exact chance that the table gives each index and compare it with the weight
 * divided by the sum. They first confirm that the entries are finite and in range, then go through
 * ordinary, empty and degenerate weights.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>
#include <zlv/DiscreteDistribution.hpp>

namespace
{
	using zlv::Array;
	using zlv::DiscreteDistribution;

	// The chance of each index the table encodes: keep index i with its probability, or reach it as an alias.
	std::vector<double> ImpliedShares(const DiscreteDistribution& distribution)
	{
		const size_t n = distribution.size();
		std::vector<double> shares(n, 0.0);
		for (size_t i = 0; i < n; ++i)
		{
			// Each entry is picked with chance 1/n. For weights 0.25 and 0.75, a table could hold
			// probability 0.5 with alias 1 at index 0, and probability 1 at index 1. Index 0 then
			// gets 0.5 / 2 = 0.25, and index 1 gets 0.5 / 2 + 1 / 2 = 0.75.
			const auto& entry = distribution.table()[i];
			shares[i] += entry.probability / static_cast<double>(n);
			shares[entry.alias] += (1.0 - entry.probability) / static_cast<double>(n);
		}
		return shares;
	}

	// The small tolerance on both sides allows for rounding while the table is built; a NaN or
	// infinity still fails.
	void ExpectWellFormed(const DiscreteDistribution& distribution)
	{
		for (const auto& entry : distribution.table())
		{
			ASSERT_TRUE(std::isfinite(entry.probability));
			ASSERT_GE(entry.probability, -1e-9);
			ASSERT_LE(entry.probability, 1.0 + 1e-9);
			ASSERT_LT(entry.alias, distribution.size());
		}
	}

	TEST(DiscreteDistribution, EqualWeightsGiveCertainEntries)
	{
		const DiscreteDistribution distribution{Array<double>{2.0, 2.0}};
		ASSERT_EQ(distribution.size(), 2u);
		for (size_t i = 0; i < 2; ++i)
		{
			// Two equal weights each match the average, so neither entry needs to pass any of its
			// share to the other.
			EXPECT_DOUBLE_EQ(distribution.probability(i), 1.0);
			EXPECT_EQ(distribution.alias(i), i);
		}
	}

	TEST(DiscreteDistribution, TablesEncodeTheNormalisedWeights)
	{
		// The sets include a single weight, a zero that must never be drawn, fractions with no
		// exact binary form, and weights 24 orders of magnitude apart.
		const std::vector<std::vector<double>> weightSets = {
		    {1.0},
		    {0.25, 0.75},
		    {1.0, 2.0, 3.0, 4.0},
		    {10.0, 0.0, 1.0},
		    {0.1, 0.2, 0.3, 0.4},
		    {1e-12, 1.0, 1e12},
		    {5.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 9.0},
		};
		for (const auto& weights : weightSets)
		{
			const DiscreteDistribution distribution{Array<double>(weights)};
			ASSERT_EQ(distribution.size(), weights.size());
			ExpectWellFormed(distribution);
			const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
			const std::vector<double> shares = ImpliedShares(distribution);
			for (size_t i = 0; i < weights.size(); ++i)
			{
				EXPECT_NEAR(shares[i], weights[i] / sum, 1e-9) << "set of " << weights.size() << ", index " << i;
			}
		}
	}

	TEST(DiscreteDistribution, EmptyWeightsGiveOneCertainEntry)
	{
		// No weights still gives a table of one entry, so a draw has an index to return.
		const DiscreteDistribution distribution{Array<double>{}};
		ASSERT_EQ(distribution.size(), 1u);
		EXPECT_DOUBLE_EQ(distribution.probability(0), 1.0);
		EXPECT_EQ(distribution.alias(0), 0u);
	}

	TEST(DiscreteDistribution, DegenerateWeightsNeverGiveNaN)
	{
		constexpr double nan = std::numeric_limits<double>::quiet_NaN();
		constexpr double inf = std::numeric_limits<double>::infinity();

		// Weights and the share expected for each index. The shares are written out because
		// dividing by the plain sum would give NaN or a wrong result for these inputs.
		struct Case
		{
			std::vector<double> weights;
			std::vector<double> shares;
		};
		// Negative, NaN and infinite weights are treated as 0. For NaN, 3 and 1 the sum is
		// therefore 4, which gives shares of 0, 0.75 and 0.25. In the last case both weights are
		// finite, but their sum of 3.4e308 overflows to infinity.
		const std::vector<Case> cases = {
		    // Nothing to share: uniform.
		    {{0.0, 0.0, 0.0}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
		    {{-1.0, -2.0}, {0.5, 0.5}},
		    {{nan, nan}, {0.5, 0.5}},
		    // Bad weights count as 0 beside good ones.
		    {{1.0, -1.0}, {1.0, 0.0}},
		    {{nan, 3.0, 1.0}, {0.0, 0.75, 0.25}},
		    {{inf, 1.0}, {0.0, 1.0}},
		    {{-inf, 2.0, 2.0}, {0.0, 0.5, 0.5}},
		    // A sum beyond the double range: uniform rather than NaN.
		    {{1.7e308, 1.7e308}, {0.5, 0.5}},
		};
		for (const Case& c : cases)
		{
			const DiscreteDistribution distribution{Array<double>(c.weights)};
			ASSERT_EQ(distribution.size(), c.weights.size());
			ExpectWellFormed(distribution);
			const std::vector<double> shares = ImpliedShares(distribution);
			for (size_t i = 0; i < shares.size(); ++i)
			{
				EXPECT_NEAR(shares[i], c.shares[i], 1e-9) << "index " << i;
			}
		}
	}
}
