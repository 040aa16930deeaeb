#pragma once
// LineString: an open polyline, an ordered list of points joined by straight segments. Members with a
// closeRing flag add the closing segment from the last point back to the first; the first point is never
// stored twice.
#include "Array.hpp"
#include "Antialiased.hpp"
#include "Common.hpp"
#include "LineStyle.hpp"
#include "Palette.hpp"
#include "PointVector.hpp"
#include "Spline2D.hpp"

namespace zlv
{
	struct FormatState;
	class Image;
	struct Color;
	struct Line;
	struct RectF;
	class Polygon;

	class LineString : public Array<Vec2>
	{
	public:
		using base_type = Array<Vec2>;
		using base_type::base_type;

		LineString() = default;
		LineString(const Array<Vec2>& points) : base_type(points) {}
		LineString(Array<Vec2>&& points) noexcept : base_type(std::move(points)) {}

		// Segment index; out of range (or fewer than two points) throws std::out_of_range.
		[[nodiscard]] Line line(size_t index, CloseRing closeRing = CloseRing::No) const;

		[[nodiscard]] double calculateLength(CloseRing closeRing = CloseRing::No) const noexcept;
		// The point at the given distance along the path; throws std::out_of_range for no points.
		[[nodiscard]] Vec2 calculatePointFromOrigin(double distance, CloseRing closeRing = CloseRing::No) const;
		[[nodiscard]] LineString extractLineString(double distanceFromOrigin, double length,
		                                           CloseRing closeRing = CloseRing::No) const;
		// The unit normal to the left of the direction of travel on screen; (NaN, NaN) for fewer than two points.
		[[nodiscard]] Vec2 normalAtLine(size_t index, CloseRing closeRing = CloseRing::No) const;
		[[nodiscard]] Vec2 normalAtPoint(size_t index, CloseRing closeRing = CloseRing::No) const;

		[[nodiscard]] LineString catmullRom(int32 interpolation = 24) const;
		[[nodiscard]] LineString catmullRom(CloseRing closeRing, int32 interpolation = 24) const;
		[[nodiscard]] Spline2D asSpline(CloseRing closeRing = CloseRing::No) const;
		[[nodiscard]] RectF computeBoundingRect() const noexcept;

		// Shape-pair queries: ShapeQuery (Geometry2D.hpp) through the forwarders found by argument lookup.
		template <class Shape>
		[[nodiscard]] bool intersects(const Shape& other) const
		{
			return ShapeQueryIntersect(*this, other);
		}
		template <class Shape>
		[[nodiscard]] auto intersectsAt(const Shape& other) const
		{
			return ShapeQueryIntersectAt(*this, other);
		}
		// Bands around the path: sharp joins and flat ends, or round joins and ends; the closed forms add
		// the closing segment. The quality of the sharp forms has no effect.
		[[nodiscard]] Polygon calculateBuffer(double distance, int32 quality = 24) const;
		[[nodiscard]] Polygon calculateBufferClosed(double distance, int32 quality = 24) const;
		[[nodiscard]] Polygon calculateRoundBuffer(double distance, int32 quality = 24) const;
		[[nodiscard]] Polygon calculateRoundBufferClosed(double distance, int32 quality = 24) const;
		// Points inserted so that no segment is longer than maxDistance; throws zlv::Error for
		// maxDistance <= 0 (with two or more points).
		[[nodiscard]] LineString densified(double maxDistance = 2.0, CloseRing closeRing = CloseRing::No) const;
		// Douglas-Peucker: points that deviate less than maxDistance are removed.
		[[nodiscard]] LineString simplified(double maxDistance = 2.0, CloseRing closeRing = CloseRing::No) const;

		LineString& fill(const Vec2& v) noexcept;
		LineString& moveBy(double x, double y) noexcept;
		LineString& moveBy(Vec2 v) noexcept;
		[[nodiscard]] LineString movedBy(double x, double y) const;
		[[nodiscard]] LineString movedBy(Vec2 v) const;
		LineString& scale(double s) noexcept;
		LineString& scale(double sx, double sy) noexcept;
		LineString& scale(Vec2 s) noexcept;
		[[nodiscard]] LineString scaled(double s) const;
		[[nodiscard]] LineString scaled(double sx, double sy) const;
		[[nodiscard]] LineString scaled(Vec2 s) const;
		LineString& scaleAt(Vec2 pos, double s) noexcept;
		LineString& scaleAt(Vec2 pos, double sx, double sy) noexcept;
		LineString& scaleAt(Vec2 pos, Vec2 s) noexcept;
		[[nodiscard]] LineString scaledAt(Vec2 pos, double s) const;
		[[nodiscard]] LineString scaledAt(Vec2 pos, double sx, double sy) const;
		[[nodiscard]] LineString scaledAt(Vec2 pos, Vec2 s) const;

		// Drawing through the engine's 2D renderer (thickness 1 when none is given). drawClosed adds the closing
		// segment, leaves out a last point that repeats the first, and draws nothing for fewer than two points.
		const LineString& draw(const ColorF& color = Palette::White) const;
		const LineString& draw(double thickness, const ColorF& color = Palette::White) const;
		const LineString& draw(const LineStyle& style, double thickness, const ColorF& color = Palette::White) const;
		const LineString& drawClosed(const ColorF& color = Palette::White) const;
		const LineString& drawClosed(double thickness, const ColorF& color = Palette::White) const;
		const LineString& drawClosed(const LineStyle& style, double thickness,
		                             const ColorF& color = Palette::White) const;

		// Painting into an Image. overwrite draws through the image library (antialiased or 8-connected), paint
		// blends every covered pixel once; the forms without a thickness use 1.
		const LineString& overwrite(Image& image, const Color& color, bool antialiased = Antialiased::Yes) const;
		const LineString& overwrite(Image& image, int32 thickness, const Color& color,
		                            bool antialiased = Antialiased::Yes) const;
		const LineString& overwriteClosed(Image& image, const Color& color, bool antialiased = Antialiased::Yes) const;
		const LineString& overwriteClosed(Image& image, int32 thickness, const Color& color,
		                                  bool antialiased = Antialiased::Yes) const;
		const LineString& paint(Image& image, const Color& color) const;
		const LineString& paint(Image& image, int32 thickness, const Color& color) const;
		const LineString& paintClosed(Image& image, const Color& color) const;
		const LineString& paintClosed(Image& image, int32 thickness, const Color& color) const;
	};

	void FormatTo(FormatState& state, const LineString& value);
}

#include "Line.hpp"
#include "Rect.hpp"
#include "Geometry2D.hpp"
