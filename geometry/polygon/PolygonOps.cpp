// Polygon operations that need no geometry library: holes, measures, in-place transforms, the tests the
// polygon answers itself, outlines, mouse queries and the text form.
#include <cmath>
#include <sstream>
#include "../query/QueryPrimitives.hpp"
#include "../shapes/OutlineWalk.hpp"
#include "PolygonDetail.hpp"
#include "zlv/Cursor.hpp"
#include "zlv/Format.hpp"
#include "zlv/Math.hpp"
#include "zlv/Mouse.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		[[nodiscard]] double ClosedLength(const Array<Vec2>& ring) noexcept
		{
			double length = 0;
			for (size_t i = 0; i < ring.size(); ++i)
			{
				// The modulo joins the last vertex to the first: a unit square gives 4. An empty
				// ring never reaches it and gives 0.
				length += ring[i].distanceFrom(ring[(i + 1) % ring.size()]);
			}
			return length;
		}

		// The triangles are cut from the rings as built, before any transform moves them: the indices stay
		// the ones construction would have given.
		template <class Map>
		void MapRings(Polygon::PolygonDetail& d, Map&& map)
		{
			static_cast<void>(d.triangles());
			for (Vec2& p : d.outer)
			{
				p = map(p);
			}
			for (auto& ring : d.innerRings)
			{
				for (Vec2& p : ring)
				{
					p = map(p);
				}
			}
			// The second copy of the holes is taken from the mapped rings, so both stay equal. The
			// single-precision vertices and the bounding rectangle are left to the caller.
			d.holes = d.innerRings;
		}

		// A mirror reverses every ring's winding; the rings are turned back so the polygon stays valid. The
		// triangulation keeps its vertices and indices (its triangles cover the same area either way).
		void RestoreOrientation(Polygon::PolygonDetail& d)
		{
			static_cast<void>(d.triangles());
			// With y pointing down, the outer ring is kept clockwise and the holes anticlockwise.
			// All rings turn together, so that relation holds.
			if (not ShapeQuery::IsClockwise(d.outer))
			{
				std::reverse(d.outer.begin(), d.outer.end());
				for (auto& ring : d.innerRings)
				{
					std::reverse(ring.begin(), ring.end());
				}
				d.holes = d.innerRings;
			}
		}
	}

	bool Polygon::addHole(const RectF& rect)
	{
		// The corners run down the left side first, which is anticlockwise on screen for a
		// positive size. The overload called here turns the ring if a negative size reverses it.
		return addHole(Array<Vec2>{{rect.x, rect.y}, {rect.x, rect.y + rect.h}, {rect.x + rect.w, rect.y + rect.h},
		                           {rect.x + rect.w, rect.y}});
	}

	namespace
	{
		[[nodiscard]] bool AddRing(Polygon& polygon, Array<Vec2> ring)
		{
			if (polygon.isEmpty())
			{
				return false;
			}
			// Works on copies of the rings and builds a whole new polygon, which is validated with
			// the new hole. The original is swapped out only on success, so a rejected hole
			// changes nothing.
			Array<Array<Vec2>> holes = polygon.inners();
			holes.push_back(std::move(ring));
			Polygon result{polygon.outer(), std::move(holes), SkipValidation::No};
			if (result.isEmpty())
			{
				return false;
			}
			polygon.swap(result);
			return true;
		}
	}

	// Swapping the last two corners turns a clockwise triangle into an anticlockwise hole. AddRing
	// does not check the winding, so the reversal has to happen here.
	bool Polygon::addHole(const Triangle& triangle) { return AddRing(*this, {triangle.p0, triangle.p2, triangle.p1}); }

	bool Polygon::addHole(const Quad& quad) { return AddRing(*this, {quad.p0, quad.p3, quad.p2, quad.p1}); }

	bool Polygon::addHole(const Circle& circle, const uint32 quality)
	{
		const uint32 n = std::max<uint32>(quality, 3);
		// Too large a quality is refused before any memory is reserved for the ring.
		if ((n > MaxVertexCount) or isEmpty())
		{
			return false;
		}
		Array<Vec2> ring;
		ring.reserve(n);
		for (uint32 i = 0; i < n; ++i)
		{
			// The negative angle makes the ring anticlockwise on screen. With n = 4 it visits the
			// top, left, bottom and right of the circle.
			const auto [s, c] = QuickTrig::SinCos(-Math::TwoPi * i / n);
			ring.emplace_back(circle.x + circle.r * s, circle.y - circle.r * c);
		}
		return AddRing(*this, std::move(ring));
	}

	bool Polygon::addHole(const Ellipse& ellipse, const uint32 quality)
	{
		const uint32 n = std::max<uint32>(quality, 3);
		if ((n > MaxVertexCount) or isEmpty())
		{
			return false;
		}
		Array<Vec2> ring;
		ring.reserve(n);
		for (uint32 i = 0; i < n; ++i)
		{
			// Here the ring starts at the right: with n = 4 it visits right, top, left and bottom,
			// again anticlockwise.
			const auto [s, c] = QuickTrig::SinCos(-Math::TwoPi * i / n);
			ring.emplace_back(ellipse.x + ellipse.a * c, ellipse.y + ellipse.b * s);
		}
		return AddRing(*this, std::move(ring));
	}

	bool Polygon::addHole(const RoundRect& roundRect, const uint32 quality)
	{
		if (isEmpty())
		{
			return false;
		}
		// The quality becomes a scale relative to 24, so 24 gives 1.0 and anything below 3 gives
		// 0.125.
		Array<Vec2> ring = RoundRectOutline(roundRect, 0, std::max<uint32>(quality, 3) / 24.0);
		std::reverse(ring.begin(), ring.end());
		return AddRing(*this, std::move(ring));
	}

	bool Polygon::addHole(Array<Vec2> hole)
	{
		if (hole.size() < 3)
		{
			return false;
		}
		// Callers may pass either winding; a clockwise ring is reversed to suit a hole.
		if (ShapeQuery::IsClockwise(hole))
		{
			std::reverse(hole.begin(), hole.end());
		}
		return AddRing(*this, std::move(hole));
	}

	double Polygon::area() const noexcept
	{
		double sum = 0;
		const auto& v = pImpl->vertices;
		// Summing triangles leaves the holes out without subtracting them. The first call may have
		// to run the triangulation.
		for (const TriangleIndex& t : pImpl->triangles())
		{
			const Float2 a = v[t.i0], b = v[t.i1], c = v[t.i2];
			// Half the absolute cross product, so winding does not matter: (0,0), (4,0), (0,3)
			// gives 12 * 0.5 = 6.
			sum += std::abs((b.y - a.y) * (a.x - c.x) - (c.y - a.y) * (a.x - b.x)) * 0.5f;
		}
		return sum;
	}

	double Polygon::perimeter() const noexcept
	{
		// The edges of the holes count as well as the outer ring.
		double sum = ClosedLength(pImpl->outer);
		for (const auto& hole : pImpl->holes)
		{
			sum += ClosedLength(hole);
		}
		return sum;
	}

	Polygon& Polygon::moveBy(const double x, const double y) noexcept { return moveBy(Vec2{x, y}); }

	Polygon& Polygon::moveBy(const Vec2 v) noexcept
	{
		auto& d = *pImpl;
		if (d.outer.empty())
		{
			return *this;
		}
		// The triangles must be cut before any ring moves. This function does not go through
		// MapRings, so it makes the call itself.
		static_cast<void>(d.triangles());
		for (Vec2& p : d.outer)
		{
			p += v;
		}
		for (auto& ring : d.innerRings)
		{
			for (Vec2& p : ring)
			{
				p += v;
			}
		}
		// The holes are stored twice, and both copies have to move by the same amount.
		for (auto& ring : d.holes)
		{
			for (Vec2& p : ring)
			{
				p += v;
			}
		}
		const Float2 vf{static_cast<float>(v.x), static_cast<float>(v.y)};
		for (Float2& p : d.vertices)
		{
			p += vf;
		}
		// A shift keeps the size, so the rectangle moves along and need not be recomputed from the
		// vertices.
		d.boundingRect.x += v.x;
		d.boundingRect.y += v.y;
		return *this;
	}

	// moveBy returns a reference to the temporary; returning by value copies the result out before
	// the temporary is destroyed. The other past-tense variants work the same way.
	Polygon Polygon::movedBy(const double x, const double y) const { return Polygon{*this}.moveBy(x, y); }
	Polygon Polygon::movedBy(const Vec2 v) const { return Polygon{*this}.moveBy(v); }

	Polygon& Polygon::rotate(const double angle) { return rotateAt(Vec2{0, 0}, angle); }
	Polygon& Polygon::rotateAt(const double x, const double y, const double angle) { return rotateAt(Vec2{x, y}, angle); }

	Polygon& Polygon::rotateAt(const Vec2 pos, const double angle)
	{
		auto& d = *pImpl;
		if (d.outer.empty())
		{
			return *this;
		}
		const double s = std::sin(angle), c = std::cos(angle);
		// Rotation about the origin skips the subtraction and addition, and with them their
		// rounding.
		const bool origin = (pos.x == 0) and (pos.y == 0);
		MapRings(d, [&](const Vec2 p) {
			const Vec2 q = origin ? p : (p - pos);
			// A quarter turn (s = 1, c = 0) about (1,1) takes (2,1) to q = (1,0), r = (0,1) and
			// finally (1,2).
			const Vec2 r{q.x * c - q.y * s, q.x * s + q.y * c};
			return origin ? r : (r + pos);
		});
		const float sf = static_cast<float>(s), cf = static_cast<float>(c);
		const Float2 pf{static_cast<float>(pos.x), static_cast<float>(pos.y)};
		for (Float2& v : d.vertices)
		{
			const Float2 q = origin ? v : (v - pf);
			const Float2 r{q.x * cf - q.y * sf, q.x * sf + q.y * cf};
			v = origin ? r : (r + pf);
		}
		// A turned rectangle no longer bounds the shape tightly, so the bounds are taken again
		// from the rotated vertices.
		d.boundingRectFromVertices();
		return *this;
	}

	Polygon Polygon::rotated(const double angle) const { return Polygon{*this}.rotate(angle); }
	Polygon Polygon::rotatedAt(const double x, const double y, const double angle) const
	{
		return Polygon{*this}.rotateAt(x, y, angle);
	}
	Polygon Polygon::rotatedAt(const Vec2 pos, const double angle) const { return Polygon{*this}.rotateAt(pos, angle); }

	Polygon& Polygon::scale(const double s) { return scaleAt(Vec2{0, 0}, Vec2{s, s}); }
	Polygon& Polygon::scale(const double sx, const double sy) { return scale(Vec2{sx, sy}); }
	Polygon& Polygon::scale(const Vec2 s) { return scaleAt(Vec2{0, 0}, s); }
	Polygon& Polygon::scaleAt(const Vec2 pos, const double s) { return scaleAt(pos, Vec2{s, s}); }
	Polygon& Polygon::scaleAt(const Vec2 pos, const double sx, const double sy) { return scaleAt(pos, Vec2{sx, sy}); }

	Polygon& Polygon::scaleAt(const Vec2 pos, const Vec2 s)
	{
		auto& d = *pImpl;
		if (d.outer.empty())
		{
			return *this;
		}
		// Scaling (13,5) about (10,0) by (2,1) gives (3,5) * (2,1) + (10,0) = (16,5).
		MapRings(d, [&](const Vec2 p) { return (p - pos) * s + pos; });
		const Float2 pf{static_cast<float>(pos.x), static_cast<float>(pos.y)};
		const Float2 sf{static_cast<float>(s.x), static_cast<float>(s.y)};
		for (Float2& v : d.vertices)
		{
			v = pf + (v - pf) * sf;
		}
		d.boundingRectFromVertices();
		// One negative factor mirrors the shape and flips its winding. Two negative factors amount
		// to a half turn with scaling, which keeps it.
		if ((s.x < 0) != (s.y < 0))
		{
			RestoreOrientation(d);
		}
		return *this;
	}

	Polygon Polygon::scaled(const double s) const { return Polygon{*this}.scale(s); }
	Polygon Polygon::scaled(const double sx, const double sy) const { return Polygon{*this}.scale(sx, sy); }
	Polygon Polygon::scaled(const Vec2 s) const { return Polygon{*this}.scale(s); }
	Polygon Polygon::scaledAt(const Vec2 pos, const double s) const { return Polygon{*this}.scaleAt(pos, s); }
	Polygon Polygon::scaledAt(const Vec2 pos, const double sx, const double sy) const
	{
		return Polygon{*this}.scaleAt(pos, sx, sy);
	}
	Polygon Polygon::scaledAt(const Vec2 pos, const Vec2 s) const { return Polygon{*this}.scaleAt(pos, s); }

	Polygon& Polygon::transform(const double s, const double c, const Vec2& pos)
	{
		auto& d = *pImpl;
		if (d.outer.empty())
		{
			return *this;
		}
		// The arguments are the sine, then the cosine, and pos is added after turning about the
		// origin; it is not a pivot as in rotateAt. With s = 1, c = 0 and pos (5,0), (2,3) becomes
		// (2,2). The winding cannot flip, since the determinant s*s + c*c is never negative.
		MapRings(d, [&](const Vec2 p) { return Vec2{p.x * c - p.y * s + pos.x, p.x * s + p.y * c + pos.y}; });
		const float sf = static_cast<float>(s), cf = static_cast<float>(c);
		const float px = static_cast<float>(pos.x), py = static_cast<float>(pos.y);
		for (Float2& v : d.vertices)
		{
			v = Float2{v.x * cf - v.y * sf + px, v.x * sf + v.y * cf + py};
		}
		d.boundingRectFromVertices();
		return *this;
	}

	Polygon Polygon::transformed(const double s, const double c, const Vec2& pos) const
	{
		return Polygon{*this}.transform(s, c, pos);
	}

	bool Polygon::intersects(const Line& line) const
	{
		// The cheap rectangle test comes first, so a distant line neither walks the triangles nor
		// causes them to be cut.
		if (isEmpty() or (not ShapeQuery::Intersect(line, boundingRect())))
		{
			return false;
		}
		// Holes have no triangles, so a line that stays clear inside a hole does not count as a
		// hit.
		for (size_t i = 0; i < num_triangles(); ++i)
		{
			if (ShapeQuery::Intersect(line, triangle(i)))
			{
				return true;
			}
		}
		return false;
	}

	bool Polygon::intersects(const Rect& rect) const { return intersects(detail::query::ToRectF(rect)); }

	LineString Polygon::outline(const CloseRing closeRing) const
	{
		if (isEmpty())
		{
			return {};
		}
		return detail::RingOutline(outer().data(), outer().size(), closeRing == CloseRing::Yes);
	}

	LineString Polygon::outline(double distanceFromOrigin, double length) const
	{
		if (isEmpty())
		{
			return {};
		}
		// Only the outer ring is walked; its full closed length is measured on each call.
		return detail::WalkOutline(outer().data(), outer().size(), ClosedLength(outer()), distanceFromOrigin, length);
	}

	// The button is tested first, so the polygon hit test runs only in frames where the button
	// state matches.
	bool Polygon::leftClicked() const { return MouseL.down() and mouseOver(); }
	bool Polygon::leftPressed() const { return MouseL.pressed() and mouseOver(); }
	bool Polygon::leftReleased() const { return MouseL.up() and mouseOver(); }
	bool Polygon::rightClicked() const { return MouseR.down() and mouseOver(); }
	bool Polygon::rightPressed() const { return MouseR.pressed() and mouseOver(); }
	bool Polygon::rightReleased() const { return MouseR.up() and mouseOver(); }
	bool Polygon::mouseOver() const { return ShapeQuery::Intersect(Cursor::PosF(), *this); }

	void FormatTo(FormatState& state, const Polygon& value)
	{
		std::ostringstream os;
		const auto ring = [&](const Array<Vec2>& points) {
			os << '(';
			for (size_t i = 0; i < points.size(); ++i)
			{
				if (i != 0)
				{
					os << ',';
				}
				os << '(' << points[i].x << ", " << points[i].y << ')';
			}
			os << ')';
		};
		// The outer ring comes first and the holes follow, separated by commas. A triangle reads
		// (((0, 0),(1, 0),(1, 1))). The stream's default precision gives six significant digits.
		os << '(';
		ring(value.outer());
		for (const auto& hole : value.inners())
		{
			os << ',';
			ring(hole);
		}
		os << ')';
		state.string += TextCodec::FromAscii(os.str());
	}

	Circle Point::asCircle(const double r) const noexcept
	{
		return Circle{static_cast<double>(x), static_cast<double>(y), r};
	}
}
