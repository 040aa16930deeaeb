#pragma once
// DiscreteDistribution: the alias table of a list of weights, for drawing index i with probability weight i / sum.
#include "Array.hpp"
#include "Common.hpp"

namespace zlv
{
	class DiscreteDistribution
	{
	public:
		struct Entry
		{
			// Chance of keeping this index; otherwise the draw becomes `alias`.
			double probability = 1.0;
			uint64 alias = 0;
		};

		// Negative, NaN and infinite weights count as 0. An empty list gives one entry (1.0, 0); weights that are
		// all 0 give the uniform table, every entry (1.0, itself).
		explicit DiscreteDistribution(Array<double> weights);

		[[nodiscard]] size_t size() const noexcept { return m_table.size(); }
		[[nodiscard]] const Array<Entry>& table() const noexcept { return m_table; }
		[[nodiscard]] double probability(size_t index) const { return m_table.at(index).probability; }
		[[nodiscard]] uint64 alias(size_t index) const { return m_table.at(index).alias; }

	private:
		Array<Entry> m_table;
	};
}
