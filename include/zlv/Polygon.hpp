#pragma once
// Polygon: a filled area of one outer ring (clockwise on screen) and any number of holes (counter-clockwise),
// each an open ring of Vec2, stored together with its triangulation (single-precision vertices and index
// triples) and its bounding rectangle. A polygon is either empty or valid: building constructors validate
// their input (unless told not to) and give the empty polygon for anything that fails.
#include <memory>
#include "Antialiased.hpp"
#include "Array.hpp"
#include "Color.hpp"
#include "Common.hpp"
#include "Mat3x2.hpp"
#include "Palette.hpp"
#include "PointVector.hpp"
#include "Spline2D.hpp"

namespace zlv
{
	struct FormatState;
	class Image;
	struct RectF;
	struct Rect;
	struct Line;
	struct Triangle;
	struct Quad;
	struct Circle;
	struct Ellipse;
	struct RoundRect;
	class LineString;
	class Shape2D;

	// Result codes of Polygon::Validate.
	enum class PolygonValidity : uint8
	{
		OK = 0,
		FewPoints = 1,
		WrongTopologicalDimension = 2,
		Spikes = 3,
		DuplicatePoints = 4,
		NotClosed = 5,
		SelfIntersections = 6,
		WrongOrientation = 7,
		InteriorRingsOutside = 8,
		NestedInteriorRings = 9,
		DisconnectedInterior = 10,
		IntersectingInteriors = 11,
		WrongCornerOrder = 12,
		InvalidCoordinate = 13,
		Unknown = 14,
	};

	// Whether a building constructor skips Polygon::Validate.
	enum class SkipValidation : bool
	{
		No = false,
		Yes = true,
	};

	class Polygon
	{
	public:
		// The largest total point count (outer ring and holes) that 16-bit triangle indices can address.
		static constexpr size_t MaxVertexCount = 65536;

		Polygon();
		Polygon(const Polygon& other);
		Polygon(Polygon&& other) noexcept;
		Polygon(const Vec2* outer, size_t size, Array<Array<Vec2>> holes = {},
		        SkipValidation skipValidation = SkipValidation::No);
		explicit Polygon(const Array<Vec2>& outer, Array<Array<Vec2>> holes = {},
		                 SkipValidation skipValidation = SkipValidation::No);
		Polygon(const Array<Vec2>& outer, Array<TriangleIndex> indices, const RectF& boundingRect,
		        SkipValidation skipValidation = SkipValidation::No);
		explicit Polygon(const Shape2D& shape);
		~Polygon();

		Polygon& operator=(const Polygon& other);
		Polygon& operator=(Polygon&& other) noexcept;

		[[nodiscard]] static PolygonValidity Validate(const Vec2* outer, size_t size, const Array<Array<Vec2>>& holes = {});
		[[nodiscard]] static PolygonValidity Validate(const Array<Vec2>& outer, const Array<Array<Vec2>>& holes = {});
		// Turns possibly invalid rings into valid polygons; pieces that stay invalid are dropped.
		[[nodiscard]] static Array<Polygon> Repair(const Array<Vec2>& outer, const Array<Array<Vec2>>& holes = {});

		[[nodiscard]] bool isEmpty() const noexcept;
		[[nodiscard]] explicit operator bool() const noexcept { return not isEmpty(); }
		[[nodiscard]] bool hasHoles() const noexcept;
		[[nodiscard]] size_t num_holes() const noexcept;
		[[nodiscard]] const Array<Vec2>& outer() const noexcept;
		[[nodiscard]] const Array<Array<Vec2>>& inners() const noexcept;
		[[nodiscard]] const Array<Float2>& vertices() const noexcept;
		[[nodiscard]] const Array<TriangleIndex>& indices() const noexcept;
		[[nodiscard]] const RectF& boundingRect() const noexcept;
		[[nodiscard]] size_t num_triangles() const noexcept;
		// Throws std::out_of_range for an index at or beyond num_triangles().
		[[nodiscard]] Triangle triangle(size_t index) const;

		void swap(Polygon& other) noexcept;

		// Union; false (and nothing changed) unless the result is exactly one polygon.
		bool append(const RectF& other);
		bool append(const Polygon& other);

		// The hole must keep the polygon valid; false (and nothing changed) otherwise.
		bool addHole(const RectF& rect);
		bool addHole(const Triangle& triangle);
		bool addHole(const Quad& quad);
		bool addHole(const Circle& circle, uint32 quality = 24);
		bool addHole(const Ellipse& ellipse, uint32 quality = 24);
		bool addHole(const RoundRect& roundRect, uint32 quality = 24);
		bool addHole(Array<Vec2> hole);

		[[nodiscard]] double area() const noexcept;
		[[nodiscard]] double perimeter() const noexcept;
		[[nodiscard]] Vec2 centroid() const;
		[[nodiscard]] Polygon computeConvexHull() const;

		[[nodiscard]] Polygon calculateBuffer(double distance) const;
		[[nodiscard]] Polygon calculateRoundBuffer(double distance) const;
		[[nodiscard]] Polygon simplified(double maxDistance = 2.0) const;

		Polygon& moveBy(double x, double y) noexcept;
		Polygon& moveBy(Vec2 v) noexcept;
		[[nodiscard]] Polygon movedBy(double x, double y) const;
		[[nodiscard]] Polygon movedBy(Vec2 v) const;
		Polygon& rotate(double angle);
		Polygon& rotateAt(double x, double y, double angle);
		Polygon& rotateAt(Vec2 pos, double angle);
		[[nodiscard]] Polygon rotated(double angle) const;
		[[nodiscard]] Polygon rotatedAt(double x, double y, double angle) const;
		[[nodiscard]] Polygon rotatedAt(Vec2 pos, double angle) const;
		Polygon& scale(double s);
		Polygon& scale(double sx, double sy);
		Polygon& scale(Vec2 s);
		Polygon& scaleAt(Vec2 pos, double s);
		Polygon& scaleAt(Vec2 pos, double sx, double sy);
		Polygon& scaleAt(Vec2 pos, Vec2 s);
		[[nodiscard]] Polygon scaled(double s) const;
		[[nodiscard]] Polygon scaled(double sx, double sy) const;
		[[nodiscard]] Polygon scaled(Vec2 s) const;
		[[nodiscard]] Polygon scaledAt(Vec2 pos, double s) const;
		[[nodiscard]] Polygon scaledAt(Vec2 pos, double sx, double sy) const;
		[[nodiscard]] Polygon scaledAt(Vec2 pos, Vec2 s) const;
		// (x, y) -> (x c - y s + pos.x, x s + y c + pos.y).
		Polygon& transform(double s, double c, const Vec2& pos);
		[[nodiscard]] Polygon transformed(double s, double c, const Vec2& pos) const;

		[[nodiscard]] bool intersects(const Line& line) const;
		[[nodiscard]] bool intersects(const Rect& rect) const;
		[[nodiscard]] bool intersects(const RectF& rect) const;
		[[nodiscard]] bool intersects(const Polygon& other) const;
		// Every other shape through ShapeQuery::Intersect (Geometry2D.hpp).
		template <class Shape>
		[[nodiscard]] bool intersects(const Shape& other) const
		{
			return ShapeQueryIntersect(*this, other);
		}
		template <class Shape>
		[[nodiscard]] bool contains(const Shape& other) const
		{
			return ShapeQueryContains(*this, other);
		}

		[[nodiscard]] LineString outline(CloseRing closeRing = CloseRing::No) const;
		[[nodiscard]] LineString outline(double distanceFromOrigin, double length) const;

		[[nodiscard]] bool leftClicked() const;
		[[nodiscard]] bool leftPressed() const;
		[[nodiscard]] bool leftReleased() const;
		[[nodiscard]] bool rightClicked() const;
		[[nodiscard]] bool rightPressed() const;
		[[nodiscard]] bool rightReleased() const;
		[[nodiscard]] bool mouseOver() const;

		// Painting into an Image, optionally moved by an offset: overwrite fills through the image library
		// (antialiased or 8-connected) and writes all four channels, paint blends every covered pixel once by
		// the colour's alpha (even-odd fill, ring outlines included). Holes stay unpainted; an empty polygon
		// paints nothing.
		const Polygon& overwrite(Image& image, const Color& color, bool antialiased = Antialiased::Yes) const;
		const Polygon& overwrite(Image& image, const Vec2& offset, const Color& color,
		                         bool antialiased = Antialiased::Yes) const;
		const Polygon& overwrite(Image& image, double x, double y, const Color& color,
		                         bool antialiased = Antialiased::Yes) const;
		const Polygon& paint(Image& image, const Color& color) const;
		const Polygon& paint(Image& image, const Vec2& offset, const Color& color) const;
		const Polygon& paint(Image& image, double x, double y, const Color& color) const;

		const Polygon& draw(const ColorF& color = Palette::White) const;
		void draw(double x, double y, const ColorF& color = Palette::White) const;
		void draw(const Vec2& pos, const ColorF& color = Palette::White) const;
		void drawTransformed(double angle, const Vec2& pos, const ColorF& color = Palette::White) const;
		void drawTransformed(double s, double c, const Vec2& pos, const ColorF& color = Palette::White) const;
		const Polygon& drawFrame(double thickness = 1.0, const ColorF& color = Palette::White) const;
		void drawFrame(double x, double y, double thickness = 1.0, const ColorF& color = Palette::White) const;
		void drawFrame(const Vec2& pos, double thickness = 1.0, const ColorF& color = Palette::White) const;
		const Polygon& drawWireframe(double thickness = 1.0, const ColorF& color = Palette::White) const;
		void drawWireframe(double x, double y, double thickness = 1.0, const ColorF& color = Palette::White) const;
		void drawWireframe(const Vec2& pos, double thickness = 1.0, const ColorF& color = Palette::White) const;

		class PolygonDetail;

	private:
		std::unique_ptr<PolygonDetail> pImpl;
	};

	inline void swap(Polygon& a, Polygon& b) noexcept { a.swap(b); }

	// scale(s) on every polygon of the array.
	void Scale(Array<Polygon>& polygons, double s);

	// "(((x, y),(x, y),...),(hole)...)"
	void FormatTo(FormatState& state, const Polygon& value);
}

#include "Geometry2D.hpp"
