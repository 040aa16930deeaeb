#pragma once
// Pixel-set rasteriser behind the paint members of lines, line strings, polygons, quads and triangles. It
// writes no pixels: it lists the covered pixels of a width x height target as indices y * width + x, so the
// caller blends each covered pixel exactly once. Non-antialiased, 8-connected, 32-bit integer and 16.16
// fixed-point arithmetic, everything clipped to the target.
#include <span>
#include <vector>
#include "zlv/Common.hpp"
#include "zlv/PointVector.hpp"

namespace zlv::detail
{
	using PixelIndexList = std::vector<uint32>;

	// The pixels first .. first + count - 1, by index.
	struct PixelRun
	{
		uint32 first = 0;
		uint32 count = 0;
	};
	using PixelRunList = std::vector<PixelRun>;

	// Integer coordinates must fit the 16.16 form: every shape-level function clamps its points to this range
	// (and its thickness to MaxRasterThickness), so huge coordinates neither overflow nor run long loops.
	inline constexpr int32 MinRasterCoordinate = -32768;
	inline constexpr int32 MaxRasterCoordinate = 32767;
	inline constexpr int32 MaxRasterThickness = 65535;

	struct ScanEdge
	{
		int32 y0 = 0;  // upper row
		int32 y1 = 0;  // lower row
		int64 x = 0;   // 16.16 x at the current row
		int64 dx = 0;  // 16.16 change of x per row
		ScanEdge* next = nullptr;
	};

	// Primitives: they append, possibly more than once per pixel.
	[[nodiscard]] bool ClipSegment(int64 sw, int64 sh, int64& x1, int64& y1, int64& x2, int64& y2) noexcept;
	void RasterLine(int32 w, int32 h, Point p1, Point p2, PixelIndexList& out);
	void RasterLineFixed(int32 w, int32 h, int64 x1, int64 y1, int64 x2, int64 y2, PixelIndexList& out);
	void RasterSpan(int64 rowOffset, int64 x1, int64 x2, PixelIndexList& out);
	void RasterFilledCircle(int32 w, int32 h, Point center, int32 radius, PixelIndexList& out);
	// Vertices are integers for shift 0 and 16.16 for shift 16; count is 3 or 4.
	void RasterConvexPolygon(int32 w, int32 h, const int64 (*vertices)[2], int32 count, int32 shift,
	                         PixelIndexList& out);
	void CollectPolygonEdges(int32 w, int32 h, std::span<const Point> ring, std::vector<ScanEdge>& edges,
	                         PixelIndexList& out);
	void RasterEdgeList(int32 w, int32 h, std::vector<ScanEdge>& edges, PixelIndexList& out);
	void RasterThickLine(int32 w, int32 h, Point p0, Point p1, int32 thickness, int32 capFlags, PixelIndexList& out);
	void RasterPolyline(int32 w, int32 h, std::span<const Point> points, int32 thickness, PixelIndexList& out);

	// Shape level: the list comes back sorted ascending without repeats.
	void RasterizeLine(int32 w, int32 h, Vec2 begin, Vec2 end, int32 thickness, PixelIndexList& out);
	void RasterizeLineString(int32 w, int32 h, std::span<const Vec2> points, int32 thickness, bool closed,
	                         PixelIndexList& out);
	// rings[0] is the outer ring, the rest are holes; every ring is an already truncated list of points.
	void RasterizePolygon(int32 w, int32 h, std::span<const std::vector<Point>> rings, PixelIndexList& out);
	// The same pixels as RasterizePolygon, as runs of consecutive indices in ascending order that neither
	// overlap nor touch (a run may go on past a row's end into the next row). out is cleared first.
	void RasterizePolygonRuns(int32 w, int32 h, std::span<const std::vector<Point>> rings, PixelRunList& out);
	void RasterizeQuad(int32 w, int32 h, const Vec2 (&corners)[4], PixelIndexList& out);
	void RasterizeTriangle(int32 w, int32 h, const Vec2 (&corners)[3], PixelIndexList& out);

	// Cuts the segment a-b (double precision) to the box [x0, x1] x [y0, y1]; false when nothing is left.
	[[nodiscard]] bool ClipSegmentToBox(Vec2& a, Vec2& b, double x0, double y0, double x1, double y1) noexcept;

	// A double coordinate truncated toward zero into the rasteriser's range (NaN becomes 0).
	[[nodiscard]] int32 RasterCoordinate(double v) noexcept;

	void SortUnique(PixelIndexList& list);
}
