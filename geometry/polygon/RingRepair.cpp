/*
 * Turns a ring that crosses or touches itself into simple loops. The points are first cleaned of
 * repeats, then each pair of edges is tested and a crossing is stored under both edges with
 * bit-identical coordinates. A walk strings the vertices and crossings together in ring order.
 * Finally a stack, with a map from coordinates to stack index, cuts a loop off at each revisited
 * point, so matching relies on exact equality of doubles.
 */
#include "RingRepair.hpp"
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace zlv::detail
{
	namespace
	{
		[[nodiscard]] double Cross(const Vec2 a, const Vec2 b) noexcept { return a.x * b.y - a.y * b.x; }

		[[nodiscard]] double SignedArea(const Array<Vec2>& loop) noexcept
		{
			double s = 0;
			for (size_t i = 0; i < loop.size(); ++i)
			{
				s += Cross(loop[i], loop[(i + 1) % loop.size()]);
			}
			return s * 0.5;
		}

		struct Crossing
		{
			double t;
			Vec2 point;
		};
	}

	Array<Array<Vec2>> SimpleLoops(const Array<Vec2>& input)
	{
		Array<Vec2> ring;
		ring.reserve(input.size());
		for (const Vec2& p : input)
		{
			if (not(std::isfinite(p.x) and std::isfinite(p.y)))
			{
				return {};
			}
			if (ring.empty() or (ring.back() != p))
			{
				ring.push_back(p);
			}
		}
		// The last edge wraps round by the modulo below, so a repeated closing point would add an
		// edge of zero length.
		while ((ring.size() > 1) and (ring.front() == ring.back()))
		{
			ring.pop_back();
		}
		const size_t n = ring.size();
		if (n < 3)
		{
			return {};
		}

		// Crossing points of every pair of edges, kept per edge in order along it.
		Array<Array<Crossing>> crossings(n);
		for (size_t i = 0; i < n; ++i)
		{
			const Vec2 a0 = ring[i], a1 = ring[(i + 1) % n];
			const Vec2 dA = a1 - a0;
			const double minAx = std::min(a0.x, a1.x), maxAx = std::max(a0.x, a1.x);
			const double minAy = std::min(a0.y, a1.y), maxAy = std::max(a0.y, a1.y);
			for (size_t j = i + 1; j < n; ++j)
			{
				const Vec2 b0 = ring[j], b1 = ring[(j + 1) % n];
				if ((std::max(b0.x, b1.x) < minAx) or (std::min(b0.x, b1.x) > maxAx) or
				    (std::max(b0.y, b1.y) < minAy) or (std::min(b0.y, b1.y) > maxAy))
				{
					continue;
				}
				const Vec2 dB = b1 - b0;
				const double denom = Cross(dA, dB);
				// Parallel edges, overlapping ones included, add no crossing; they can be cut at
				// shared vertices alone.
				if (denom == 0)
				{
					continue;
				}
				const Vec2 m = b0 - a0;
				const double t = Cross(m, dB) / denom;
				const double u = Cross(m, dA) / denom;
				// Only proper crossings: shared end points already are vertices.
				if ((t > 0) and (t < 1) and (u > 0) and (u < 1))
				{
					// One point serves both edges. Computing it again from u could differ in the
					// last bit, and the map lookup would then miss the return.
					const Vec2 p = a0 + dA * t;
					crossings[i].push_back({t, p});
					crossings[j].push_back({u, p});
				}
			}
		}

		Array<Vec2> walk;
		walk.reserve(n * 2);
		for (size_t i = 0; i < n; ++i)
		{
			walk.push_back(ring[i]);
			auto& list = crossings[i];
			std::sort(list.begin(), list.end(), [](const Crossing& a, const Crossing& b) { return a.t < b.t; });
			for (const Crossing& c : list)
			{
				if (walk.back() != c.point)
				{
					walk.push_back(c.point);
				}
			}
		}
		while ((walk.size() > 1) and (walk.front() == walk.back()))
		{
			walk.pop_back();
		}

		// Cut a loop off whenever the walk comes back to a point already on the stack.
		Array<Array<Vec2>> loops;
		const auto keep = [&](Array<Vec2> loop) {
			if ((loop.size() >= 3) and (std::abs(SignedArea(loop)) > 0))
			{
				loops.push_back(std::move(loop));
			}
		};
		Array<Vec2> stack;
		std::map<std::pair<double, double>, size_t> position;
		for (const Vec2& p : walk)
		{
			const auto key = std::make_pair(p.x, p.y);
			if (const auto it = position.find(key); it != position.end())
			{
				const size_t from = it->second;
				Array<Vec2> loop(stack.begin() + static_cast<std::ptrdiff_t>(from), stack.end());
				// The meeting point itself stays on the stack and in the map. For (0,0), (2,2),
				// (2,0), (0,2) the crossing is (1,1); its second visit cuts off (1,1), (2,2),
				// (2,0) and leaves (0,0), (1,1), (0,2).
				for (size_t k = from + 1; k < stack.size(); ++k)
				{
					position.erase(std::make_pair(stack[k].x, stack[k].y));
				}
				stack.resize(from + 1);
				keep(std::move(loop));
				continue;
			}
			position.emplace(key, stack.size());
			stack.push_back(p);
		}
		keep(std::move(stack));
		return loops;
	}
}
