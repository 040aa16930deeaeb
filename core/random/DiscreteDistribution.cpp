#include "zlv/DiscreteDistribution.hpp"
#include <cmath>

namespace zlv
{
	DiscreteDistribution::DiscreteDistribution(Array<double> weights)
	{
		if (weights.empty())
		{
			m_table.push_back(Entry{1.0, 0});
			return;
		}

		// A weight that is negative or not finite cannot be a share of anything: it counts as 0. Otherwise one bad
		// weight would turn every probability into NaN.
		double sum = 0.0;
		for (double& weight : weights)
		{
			if (!std::isfinite(weight) || weight < 0.0)
			{
				weight = 0.0;
			}
			sum += weight;
		}

		const size_t n = weights.size();
		m_table.resize(n);

		// With nothing to share (all weights 0, or a sum too large to represent) every index is equally likely.
		if (!(sum > 0.0) || !std::isfinite(sum))
		{
			for (size_t i = 0; i < n; ++i)
			{
				m_table[i] = Entry{1.0, static_cast<uint64>(i)};
			}
			return;
		}

		if (std::abs(sum - 1.0) > 1e-6)
		{
			for (double& weight : weights)
			{
				weight /= sum;
			}
		}

		Array<size_t> small;
		Array<size_t> large;
		small.reserve(n);
		large.reserve(n);

		for (size_t i = 0; i < n; ++i)
		{
			const double scaled = static_cast<double>(n) * weights[i];
			m_table[i] = Entry{scaled, 0};
			(scaled < 1.0 ? small : large).push_back(i);
		}

		while (!small.empty() && !large.empty())
		{
			const size_t s = small.back();
			small.pop_back();
			const size_t l = large.back();
			large.pop_back();

			m_table[s].alias = l;
			m_table[l].probability -= (1.0 - m_table[s].probability);
			(m_table[l].probability < 1.0 ? small : large).push_back(l);
		}

		for (const size_t i : large)
		{
			m_table[i] = Entry{1.0, static_cast<uint64>(i)};
		}
		for (const size_t i : small)
		{
			m_table[i] = Entry{1.0, static_cast<uint64>(i)};
		}
	}
}
