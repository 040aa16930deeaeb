#include "font/print/PrintLayout.hpp"
#include <algorithm>

namespace zlv::detail
{
	size_t PrintRowCapacity(const int32 sceneHeight, const int32 fontHeight) noexcept
	{
		const int32 h = std::max(fontHeight, 1);
		return static_cast<size_t>(std::max(1, (sceneHeight - 20) / h)) + 1;
	}

	int32 PrintWrapWidth(const int32 sceneWidth) noexcept
	{
		return std::max(sceneWidth - 20, 40);
	}

	size_t PrintRowsOf(const Array<double>& advances, const int32 wrapWidth) noexcept
	{
		size_t rows = 1;
		double sum = 0.0;
		for (const double advance : advances)
		{
			if ((sum + advance) > wrapWidth)
			{
				++rows;
				sum = 0.0;
			}
			sum += advance;
		}
		return rows;
	}

	size_t PrintLinesOverCapacity(const size_t lineCount, const size_t capacity, bool& overflowed) noexcept
	{
		if (lineCount <= capacity)
		{
			return 0;
		}
		overflowed = true;
		return (lineCount - capacity);
	}

	size_t PrintLinesOverRows(const Array<size_t>& rows, const size_t capacity, bool& overflowed) noexcept
	{
		if (rows.size() == 1)
		{
			if (rows[0] > capacity)
			{
				overflowed = true;
			}
			return 0;
		}

		size_t sum = 0;
		for (size_t i = rows.size(); i-- > 0;)
		{
			sum += rows[i];
			if (sum > capacity)
			{
				overflowed = true;
				// The newest line is the one being written and stays even when it alone is too long:
				// the buffer is never left without a current line.
				return std::min(i + 1, rows.size() - 1);
			}
		}
		return 0;
	}
}
