/*
 * Stores a two-dimensional table in one flat array and turns (x, y) into index y * width + x.
 * Building and resizing both go through a rule that a zero side makes the whole grid 0 x 0, so the
 * sides agree with the element count. Resizing moves the surviving rows into a new array and swaps
 * it in, after which earlier pointers, row pointers and iterators no longer refer to the grid.
 */
#pragma once
// Grid<T>: width x height elements, row-major in one contiguous array.
#include <algorithm>
#include <utility>
#include "Array.hpp"
#include "Common.hpp"
#include "PointVector.hpp"

namespace zlv
{
	template <class Type>
	class Grid
	{
	public:
		using value_type = Type;
		using iterator = typename Array<Type>::iterator;
		using const_iterator = typename Array<Type>::const_iterator;

		Grid() = default;
		// width x height value-initialised elements; a zero side gives an empty grid.
		Grid(size_t width, size_t height) { resize(width, height); }
		// The zero test is repeated in each initialiser so that 0 x 5 becomes 0 x 0 and not an
		// empty array with a height of 5.
		Grid(size_t width, size_t height, const Type& value)
		    : m_data(((width == 0) || (height == 0)) ? 0 : width * height, value),
		      m_width(((width == 0) || (height == 0)) ? 0 : width),
		      m_height(((width == 0) || (height == 0)) ? 0 : height)
		{
		}

		[[nodiscard]] size_t width() const noexcept { return m_width; }
		[[nodiscard]] size_t height() const noexcept { return m_height; }
		[[nodiscard]] Point size() const noexcept
		{
			return Point{static_cast<int32>(m_width), static_cast<int32>(m_height)};
		}
		[[nodiscard]] size_t num_elements() const noexcept { return m_data.size(); }
		[[nodiscard]] bool isEmpty() const noexcept { return m_data.empty(); }
		explicit operator bool() const noexcept { return !isEmpty(); }

		// Row y; grid[y][x] is element (x, y).
		[[nodiscard]] Type* operator[](size_t y) noexcept { return m_data.data() + y * m_width; }
		[[nodiscard]] const Type* operator[](size_t y) const noexcept { return m_data.data() + y * m_width; }
		// Does no range check of its own; a negative coordinate turns into a huge size_t index.
		[[nodiscard]] Type& operator[](Point pos) noexcept { return m_data[size_t(pos.y) * m_width + size_t(pos.x)]; }
		[[nodiscard]] const Type& operator[](Point pos) const noexcept
		{
			return m_data[size_t(pos.y) * m_width + size_t(pos.x)];
		}

		[[nodiscard]] Type* data() noexcept { return m_data.data(); }
		[[nodiscard]] const Type* data() const noexcept { return m_data.data(); }
		[[nodiscard]] iterator begin() noexcept { return m_data.begin(); }
		[[nodiscard]] iterator end() noexcept { return m_data.end(); }
		[[nodiscard]] const_iterator begin() const noexcept { return m_data.begin(); }
		[[nodiscard]] const_iterator end() const noexcept { return m_data.end(); }
		// Read-only, because changing the array's length from outside would break its match with
		// the two sides.
		[[nodiscard]] const Array<Type>& asArray() const noexcept { return m_data; }

		// Keeps every cell that stays inside at its (x, y); new cells are value-initialised.
		void resize(size_t width, size_t height)
		{
			if ((width == 0) || (height == 0))
			{
				clear();
				return;
			}
			if ((width == m_width) && (height == m_height))
			{
				return;
			}
			// A changed width shifts where rows start: going from 3 x 2 to 4 x 2, row 1 moves from
			// index 3 to index 4.
			Array<Type> data(width * height);
			const size_t w = std::min(width, m_width), h = std::min(height, m_height);
			for (size_t y = 0; y < h; ++y)
			{
				std::move(m_data.begin() + y * m_width, m_data.begin() + y * m_width + w, data.begin() + y * width);
			}
			m_data.swap(data);
			m_width = width;
			m_height = height;
		}

		void clear() noexcept
		{
			m_data.clear();
			m_width = m_height = 0;
		}

		void swap(Grid& other) noexcept
		{
			m_data.swap(other.m_data);
			std::swap(m_width, other.m_width);
			std::swap(m_height, other.m_height);
		}

	private:
		Array<Type> m_data;
		size_t m_width = 0;
		size_t m_height = 0;
	};
}
