#pragma once
// Spline2D: a Catmull-Rom spline through a list of points with adjustable tension, stored as a chain of
// cubic Bezier segments (open, or closed into a ring).
#include <cmath>
#include <utility>
#include "Array.hpp"
#include "Common.hpp"
#include "LineStyle.hpp"
#include "Palette.hpp"
#include "PointVector.hpp"

namespace zlv
{
	struct RectF;
	class LineString;
	class Polygon;

	// Whether a point list is closed into a ring.
	enum class CloseRing : bool
	{
		No = false,
		Yes = true,
	};

	namespace detail
	{
		// Exact extent of one axis of a cubic segment. A zero or vanishing leading coefficient (the axis
		// values form a quadratic or linear curve in t, possibly up to rounding) still finds the interior
		// extremum, so the bulge of a flat cubic is not lost.
		[[nodiscard]] std::pair<double, double> CubicAxisBounds(double p0, double p1, double p2, double p3) noexcept;
	}

	class Spline2D
	{
	public:
		// One cubic segment per axis: the four x coordinates, then the four y coordinates.
		struct Segment
		{
			double x[4];
			double y[4];
		};

		Spline2D() = default;
		explicit Spline2D(const Array<Vec2>& points, double tension = 0.0);
		Spline2D(const Array<Vec2>& points, CloseRing closeRing, double tension = 0.0);

		[[nodiscard]] size_t size() const noexcept { return m_count; }
		[[nodiscard]] bool isEmpty() const noexcept { return m_count == 0; }
		[[nodiscard]] explicit operator bool() const noexcept { return m_count != 0; }
		[[nodiscard]] bool isRing() const noexcept { return m_count != 0 && m_closed; }
		void clear() noexcept;
		void swap(Spline2D& other) noexcept;

		// Segment indices must be below size(); they are not validated.
		[[nodiscard]] const Segment& segment(size_t i) const noexcept { return m_segments[m_first + i]; }
		[[nodiscard]] Vec2 position(size_t i, double t) const noexcept;
		[[nodiscard]] Vec2 velocity(size_t i, double t) const noexcept;
		[[nodiscard]] Vec2 secondDerivative(size_t i, double t) const noexcept;
		// 1e10 where the velocity is exactly zero.
		[[nodiscard]] double curvature(size_t i, double t) const noexcept;
		[[nodiscard]] double length(size_t i, double maxError = 0.01) const noexcept;
		[[nodiscard]] double length(size_t i, double t0, double t1, double maxError = 0.01) const noexcept;
		// The exact extent of segment i, and the cheaper one spanned by its control points.
		[[nodiscard]] RectF boundingRect(size_t i) const noexcept;
		[[nodiscard]] RectF fastBoundingRect(size_t i) const noexcept;
		// size() * quality + 1 points (a quality below 2 counts as 2); a ring's last point repeats its first.
		[[nodiscard]] LineString asLineString(int32 quality = 24) const;
		// The round buffer of the flattened spline (closed for a ring) at the given distance.
		[[nodiscard]] Polygon calculateRoundBuffer(double distance, int32 quality = 24, int32 bufferQuality = 24) const;
		// The flattened spline drawn through the 2D renderer (a ring drawn closed); nothing for an empty spline.
		const Spline2D& draw(const ColorF& color = Palette::White, int32 quality = 24) const;
		const Spline2D& draw(double thickness, const ColorF& color = Palette::White, int32 quality = 24) const;
		const Spline2D& draw(const LineStyle& style, double thickness, const ColorF& color = Palette::White,
		                     int32 quality = 24) const;

	private:
		Array<Segment> m_segments;
		size_t m_first = 0;
		size_t m_count = 0;
		bool m_closed = false;

		void build(const Array<Vec2>& points, bool closed, double tension);
	};
}
