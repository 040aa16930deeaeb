#pragma once
// The engine's signed and multi-channel signed distance fields of glyph outlines.
//
// A shape is a list of closed contours of line, quadratic and cubic segments in a y-up space. Curves are flattened
// finely enough that the field's error stays far below one 8-bit step; distances are exact to the flattened
// outline. Inside and outside come from the non-zero winding rule, so overlapping contours fill as they do in a
// rasteriser. The multi-channel field gives each channel the pseudo-distance to the nearest edge of that channel's
// colour (edges coloured at corners), which keeps corners sharp; a texel whose channel median disagrees with the true
// inside/outside takes the true distance in all three channels, so no clash shows inside or outside a glyph, and
// neighbouring texels whose channels swap sides of the edge are flattened so that none shows between texels either.
#include <vector>
#include "zlv/Common.hpp"
#include "zlv/PointVector.hpp"

namespace zlv::sdf
{
	// Bit 0 red, bit 1 green, bit 2 blue.
	enum EdgeColor : uint8
	{
		Black = 0,
		Red = 1,
		Green = 2,
		Yellow = 3,
		Blue = 4,
		Magenta = 5,
		Cyan = 6,
		White = 7,
	};

	struct EdgeSegment
	{
		// 1 line, 2 quadratic, 3 cubic; p[0] the start and p[degree] the end.
		int32 degree = 1;
		Vec2 p[4];
		EdgeColor color = White;

		[[nodiscard]] Vec2 point(double t) const noexcept;
		[[nodiscard]] Vec2 direction(double t) const noexcept;
		void split(EdgeSegment& a, EdgeSegment& b, EdgeSegment& c) const noexcept;
		void reverse() noexcept;
	};

	struct Contour
	{
		std::vector<EdgeSegment> edges;
	};

	struct Bounds
	{
		double l, b, r, t;
	};

	struct Shape
	{
		std::vector<Contour> contours;

		// Drops empty contours; a contour of one edge is split into three so that it can be coloured.
		void normalize();

		// Makes outer contours counter-clockwise (y up), the orientation whose left side is inside.
		void orientContours();

		// Extends (l, b, r, t) to the control points' box.
		void bounds(double& l, double& b, double& r, double& t) const noexcept;
	};

	// The straight pieces the fields measure against once the curves are flattened: a field costs at most about
	// texels x pieces distance tests (a texel measures only the pieces near its nearest, most of the time).
	[[nodiscard]] size_t CountPieces(const Shape& shape) noexcept;

	// Corners are where the direction turns by more than angleThreshold (radians); each run between corners gets a
	// colour of two channels so that neighbouring runs share exactly one.
	void EdgeColoringSimple(Shape& shape, double angleThreshold, uint64 seed);

	// One float per texel, rows from the bottom; texel (x, y) samples shape point ((x + 0.5) / scale - translate).
	// The value is signed distance (positive inside) / range + 0.5.
	void GenerateSDF(std::vector<float>& out, int32 width, int32 height, const Shape& shape, double range,
	                 const Vec2& scale, const Vec2& translate);

	// Three floats per texel (r, g, b), same layout and scale as GenerateSDF.
	void GenerateMSDF(std::vector<float>& out, int32 width, int32 height, const Shape& shape, double range,
	                  const Vec2& scale, const Vec2& translate, double edgeThreshold);

	// Between two neighbouring texels the shader interpolates every channel, and where two channels swap sides of
	// the edge value over one texel the interpolated median can cross the edge where neither texel does: a stray
	// dot or notch. A channel cannot change by more than one texel's worth of distance between neighbours, so a pair
	// in which two channels change by more than `threshold` (in field units: edge threshold / (range x scale)) is a
	// clash; of the pair, the texel whose steadiest channel lies farther from the edge takes its median in all three
	// channels. A texel already made single-channel does not mark its neighbour.
	void CorrectMSDFClashes(std::vector<float>& field, int32 width, int32 height, double threshold);
}
