#pragma once
// A hash of the exact vertex bits of polygons, for tests that pin an operation's output down to the last bit.
#include <bit>
#include <cstdint>
#include "zlv/Polygon.hpp"

namespace zlv::test
{
	// FNV-1a over the outer ring's and each hole's size and vertex bits.
	class VertexHash
	{
	public:
		void add(const uint64_t word)
		{
			for (int shift = 0; shift < 64; shift += 8)
			{
				m_value = (m_value ^ ((word >> shift) & 0xFF)) * 0x100000001b3ull;
			}
		}

		void add(const Array<Vec2>& ring)
		{
			add(static_cast<uint64_t>(ring.size()));
			for (const Vec2& p : ring)
			{
				add(std::bit_cast<uint64_t>(p.x));
				add(std::bit_cast<uint64_t>(p.y));
			}
		}

		void add(const Polygon& polygon)
		{
			add(polygon.outer());
			for (const Array<Vec2>& hole : polygon.inners())
			{
				add(hole);
			}
		}

		[[nodiscard]] uint64_t value() const noexcept { return m_value; }

	private:
		uint64_t m_value = 0xcbf29ce484222325ull;
	};

	[[nodiscard]] inline uint64_t HashOf(const Polygon& polygon)
	{
		VertexHash hash;
		hash.add(polygon);
		return hash.value();
	}
}
