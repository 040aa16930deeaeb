/*
 * Measures, cuts, smooths and transforms a sequence of points, read either as an open line or as a
 * ring whose last point joins the first. Distances are found by walking the segments with a
 * running length, and PieceBuilder turns such a walk into a partial line. CloseRing decides
 * whether the joining segment takes part. The in-place transforms return the object itself, and
 * their copying counterparts run them on a temporary copy.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Rect.hpp"

namespace zlv
{
	namespace
	{
		constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

		[[nodiscard]] bool IsClosed(const CloseRing closeRing) noexcept
		{
			return closeRing == CloseRing::Yes;
		}

		// Shared by both walks of extractLineString: places the start, the vertices between and the end.
		class PieceBuilder
		{
		public:
			PieceBuilder(const double start, const double end) noexcept : m_start{start}, m_end{end} {}

			// Feeds the segment begin -> end that starts at running length g; true once the end is placed.
			bool feed(const Vec2 begin, const Vec2 end, const double g, const double segmentLength)
			{
				// l is the running length at the end of this segment. With start 3 and end 8 on
				// (0, 0), (5, 0), (5, 5), the first call places (3, 0) and the vertex (5, 0), and
				// the second places (5, 3) and returns true.
				const double l = g + segmentLength;
				if (not m_started)
				{
					if (m_start <= l)
					{
						m_started = true;
						const Vec2 startPoint = at(begin, end, g, segmentLength, m_start);
						m_result.push_back(startPoint);
						if (m_end <= l)
						{
							m_result.push_back(at(begin, end, g, segmentLength, m_end));
							return true;
						}
						// A start that falls exactly on the end vertex has just been stored, so
						// the vertex is not stored a second time.
						if (end != startPoint)
						{
							m_result.push_back(end);
						}
					}
					return false;
				}
				if (m_end <= l)
				{
					m_result.push_back(at(begin, end, g, segmentLength, m_end));
					return true;
				}
				m_result.push_back(end);
				return false;
			}

			[[nodiscard]] LineString take() noexcept { return std::move(m_result); }

		private:
			[[nodiscard]] static Vec2 at(const Vec2 begin, const Vec2 end, const double g, const double length,
			                             const double distance) noexcept
			{
				// A segment of zero length would divide by zero below, and both its ends are the
				// same point anyway.
				if (length == 0)
				{
					return end;
				}
				return begin + (end - begin) * ((distance - g) / length);
			}

			double m_start;
			double m_end;
			bool m_started = false;
			LineString m_result;
		};
	}

	Line LineString::line(const size_t index, const CloseRing closeRing) const
	{
		const size_t n = size();
		// A ring has one segment more than an open line: index n - 1 joins the last point to the
		// first, which the modulo below brings about. Fewer than two points have no segment, so
		// each index throws.
		const size_t segments = (n < 2) ? 0 : (IsClosed(closeRing) ? n : n - 1);
		if (index >= segments)
		{
			throw std::out_of_range("LineString::line() index out of range");
		}
		return {(*this)[index], (*this)[(index + 1) % n]};
	}

	double LineString::calculateLength(const CloseRing closeRing) const noexcept
	{
		const size_t n = size();
		if (n < 2)
		{
			return 0.0;
		}
		double total = 0.0;
		for (size_t i = 0; i + 1 < n; ++i)
		{
			total += (*this)[i].distanceFrom((*this)[i + 1]);
		}
		if (IsClosed(closeRing))
		{
			total += front().distanceFrom(back());
		}
		return total;
	}

	// The distance is held to the line instead of wrapping round: zero or less gives the first
	// point, and a distance past the end gives the last point, or the first again for a ring.
	Vec2 LineString::calculatePointFromOrigin(const double distance, const CloseRing closeRing) const
	{
		if (empty())
		{
			throw std::out_of_range("LineString::calculatePointFromOrigin() line is empty");
		}
		if (distance <= 0)
		{
			return front();
		}

		const size_t n = size();
		double g = 0.0;
		for (size_t i = 0; i + 1 < n; ++i)
		{
			const Vec2 d = (*this)[i + 1] - (*this)[i];
			const double l = d.length();
			// Here distance is greater than g, because the segments before would have returned
			// otherwise. A segment of zero length therefore cannot match, and d has a direction
			// when it is stretched. On (0, 0), (10, 0), (10, 10) distance 14 passes the first
			// segment and gives (10, 4).
			if (distance <= g + l)
			{
				return (*this)[i] + d.withLength(distance - g);
			}
			g += l;
		}

		if (IsClosed(closeRing))
		{
			const Vec2 d = front() - back();
			if (distance <= g + d.length())
			{
				return back() + d.withLength(distance - g);
			}
			return front();
		}
		return back();
	}

	LineString LineString::extractLineString(const double distanceFromOrigin, const double length,
	                                         const CloseRing closeRing) const
	{
		const size_t n = size();
		if (n < 2)
		{
			return {};
		}

		double from = distanceFromOrigin;
		double to = distanceFromOrigin + length;
		if (length < 0)
		{
			// A negative length describes the same stretch from its other end, so the ends are
			// swapped and the piece is still listed in the order of the points.
			std::swap(from, to);
		}

		if (not IsClosed(closeRing))
		{
			const double total = calculateLength(CloseRing::No);
			// On an open line both ends are clamped, so a stretch wholly beyond the line shrinks
			// to two equal points at its end. The loop adds up g in the order calculateLength
			// uses, so the last segment reaches total and the end gets placed.
			PieceBuilder builder{std::clamp(from, 0.0, total), std::clamp(to, 0.0, total)};
			double g = 0.0;
			for (size_t j = 0; j + 1 < n; ++j)
			{
				const Vec2 begin = (*this)[j];
				const Vec2 end = (*this)[j + 1];
				const double l = begin.distanceFrom(end);
				if (builder.feed(begin, end, g, l))
				{
					break;
				}
				g += l;
			}
			return builder.take();
		}

		const double total = calculateLength(CloseRing::Yes);
		// fmod keeps the sign of its first argument, so negative results are lifted by one lap. On
		// a ring of length 40, from -5 and length 10 give s = 35 and e = 5, and e then becomes 45.
		// If total is 0, both are NaN, no comparison in the builder holds, and the result is
		// empty.
		double s = std::fmod(from, total);
		double e = std::fmod(to, total);
		if (s < 0)
		{
			s += total;
		}
		if (e < 0)
		{
			e += total;
		}
		// The piece may run past point 0 into the second lap.
		if (s > e)
		{
			e += total;
		}
		PieceBuilder builder{s, e};
		double g = 0.0;
		// s lies in the first lap and e before the end of the second, so two laps of n segments
		// are enough.
		for (size_t j = 0; j < 2 * n; ++j)
		{
			const Vec2 begin = (*this)[j % n];
			const Vec2 end = (*this)[(j % n + 1) % n];
			const double l = begin.distanceFrom(end);
			if (builder.feed(begin, end, g, l))
			{
				break;
			}
			g += l;
		}
		return builder.take();
	}

	Vec2 LineString::normalAtLine(const size_t index, const CloseRing closeRing) const
	{
		const size_t n = size();
		if (n < 2)
		{
			return {NaN, NaN};
		}
		if (index >= (IsClosed(closeRing) ? n : n - 1))
		{
			throw std::out_of_range("LineString::normalAtLine() index out of range");
		}
		const Vec2 d = (*this)[(index + 1) % n] - (*this)[index];
		// Turns the direction by a quarter: a segment towards +x has the normal (0, -1).
		return Vec2{d.y, -d.x} / d.length();
	}

	Vec2 LineString::normalAtPoint(const size_t index, const CloseRing closeRing) const
	{
		const size_t n = size();
		if (n < 2)
		{
			return {NaN, NaN};
		}
		if (index >= n)
		{
			throw std::out_of_range("LineString::normalAtPoint() index out of range");
		}
		const bool closed = IsClosed(closeRing);
		const Vec2 p = (*this)[index];
		// At the ends of an open line the absent neighbour is replaced by p itself. The difference
		// is then a zero vector, its angle is NaN, and so are both components of the normal.
		const Vec2 prev = (index > 0) ? (*this)[index - 1] : (closed ? back() : p);
		const Vec2 next = (index + 1 < n) ? (*this)[index + 1] : (closed ? front() : p);

		// Clock angle of a direction; a zero vector has none.
		const auto clockAngle = [](const Vec2 d) { return d.isZero() ? NaN : std::atan2(d.x, -d.y); };
		const double alpha = clockAngle(p - prev);
		const double beta = clockAngle(next - p);
		// g - f is the turn between the two directions, folded to the shorter way round, so half
		// of it added to alpha gives the middle direction, and a quarter turn back gives the
		// normal. At (10, 0) in (0, 0), (10, 0), (10, 10), alpha is a quarter turn and beta a half
		// turn, theta is an eighth, and the normal is about (0.71, -0.71).
		const double f = std::fmod(beta - alpha, Math::TwoPi);
		const double g = std::fmod(2 * f, Math::TwoPi);
		const double theta = (g - f) / 2 + alpha - Math::HalfPi;
		return {std::sin(theta), -std::cos(theta)};
	}

	LineString LineString::catmullRom(const int32 interpolation) const
	{
		return catmullRom(CloseRing::No, interpolation);
	}

	LineString LineString::catmullRom(const CloseRing closeRing, const int32 interpolation) const
	{
		const size_t n = size();
		if (n < 2 || interpolation < 2)
		{
			return *this;
		}

		// Each segment needs a neighbour on both sides for its tangents. A ring borrows them from
		// its other end, plus the first point again to close the curve; an open line doubles its
		// two end points.
		Array<Vec2> e;
		e.reserve(n + 3);
		if (IsClosed(closeRing))
		{
			e.push_back(back());
			e.insert(e.end(), begin(), end());
			e.push_back((*this)[0]);
			e.push_back((*this)[1]);
		}
		else
		{
			e.push_back(front());
			e.insert(e.end(), begin(), end());
			e.push_back(back());
		}

		const size_t m = e.size();
		LineString result;
		result.reserve((m - 3) * static_cast<size_t>(interpolation) + 1);
		for (size_t i = 1; i + 2 < m; ++i)
		{
			const Vec2 m0 = (e[i + 1] - e[i - 1]) * 0.5;
			const Vec2 m1 = (e[i + 2] - e[i]) * 0.5;
			// A segment leaves out its sample at t = 1, since the next one starts there; only the
			// last segment takes it. Three points at interpolation 4 give 2 * 4 + 1 = 9 points
			// open and 3 * 4 + 1 = 13 as a ring, where the last repeats the first.
			const int32 samples = (i + 3 == m) ? interpolation + 1 : interpolation;
			for (int32 j = 0; j < samples; ++j)
			{
				// Cubic Hermite weights: at t = 0 only h00 is 1, at t = 1 only h01 is, so the
				// curve passes through the given points with m0 and m1 as end tangents.
				const double t = static_cast<double>(j) / interpolation;
				const double t2 = t * t;
				const double t3 = t2 * t;
				const double h00 = 2 * t3 - 3 * t2 + 1;
				const double h10 = t3 - 2 * t2 + t;
				const double h11 = t3 - t2;
				const double h01 = -2 * t3 + 3 * t2;
				result.push_back(e[i] * h00 + m0 * h10 + m1 * h11 + e[i + 1] * h01);
			}
		}
		return result;
	}

	Spline2D LineString::asSpline(const CloseRing closeRing) const
	{
		return Spline2D{*this, closeRing, 0.0};
	}

	RectF LineString::computeBoundingRect() const noexcept
	{
		if (empty())
		{
			return RectF{};
		}
		double minX = front().x, maxX = front().x, minY = front().y, maxY = front().y;
		for (const Vec2& p : *this)
		{
			minX = std::min(minX, p.x);
			maxX = std::max(maxX, p.x);
			minY = std::min(minY, p.y);
			maxY = std::max(maxY, p.y);
		}
		return {minX, minY, maxX - minX, maxY - minY};
	}

	LineString& LineString::fill(const Vec2& v) noexcept
	{
		std::fill(begin(), end(), v);
		return *this;
	}

	LineString& LineString::moveBy(const double x, const double y) noexcept
	{
		return moveBy(Vec2{x, y});
	}
	// v is taken by value, so passing one of the line's own points stays correct while the loop
	// changes them.
	LineString& LineString::moveBy(const Vec2 v) noexcept
	{
		for (Vec2& p : *this)
		{
			p += v;
		}
		return *this;
	}
	LineString LineString::movedBy(const double x, const double y) const
	{
		return LineString{*this}.moveBy(x, y);
	}
	LineString LineString::movedBy(const Vec2 v) const
	{
		return LineString{*this}.moveBy(v);
	}

	LineString& LineString::scale(const double s) noexcept
	{
		return scale(Vec2{s, s});
	}
	LineString& LineString::scale(const double sx, const double sy) noexcept
	{
		return scale(Vec2{sx, sy});
	}
	LineString& LineString::scale(const Vec2 s) noexcept
	{
		for (Vec2& p : *this)
		{
			p *= s;
		}
		return *this;
	}
	LineString LineString::scaled(const double s) const
	{
		return LineString{*this}.scale(s);
	}
	LineString LineString::scaled(const double sx, const double sy) const
	{
		return LineString{*this}.scale(sx, sy);
	}
	LineString LineString::scaled(const Vec2 s) const
	{
		return LineString{*this}.scale(s);
	}

	LineString& LineString::scaleAt(const Vec2 pos, const double s) noexcept
	{
		return scaleAt(pos, Vec2{s, s});
	}
	LineString& LineString::scaleAt(const Vec2 pos, const double sx, const double sy) noexcept
	{
		return scaleAt(pos, Vec2{sx, sy});
	}
	LineString& LineString::scaleAt(const Vec2 pos, const Vec2 s) noexcept
	{
		for (Vec2& p : *this)
		{
			// pos is the fixed point: around (10, 10) with factor 2, (12, 10) moves to (14, 10).
			p = pos + (p - pos) * s;
		}
		return *this;
	}
	LineString LineString::scaledAt(const Vec2 pos, const double s) const
	{
		return LineString{*this}.scaleAt(pos, s);
	}
	LineString LineString::scaledAt(const Vec2 pos, const double sx, const double sy) const
	{
		return LineString{*this}.scaleAt(pos, sx, sy);
	}
	LineString LineString::scaledAt(const Vec2 pos, const Vec2 s) const
	{
		return LineString{*this}.scaleAt(pos, s);
	}
}
