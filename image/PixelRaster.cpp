/*
 * Turns lines, polylines, circles and polygons into row-major pixel indices (y * w + x), or into
 * runs of them, clipped to a w by h image. Coordinates are whole pixels or 16.16 fixed point.
 * Convex shapes are filled between two chains of edges walked down from the top vertex, and
 * general rings by an even-odd scan over a sorted edge list; both also draw the outline. The inner
 * routines append and may repeat a pixel, so the outer ones finish by sorting and removing
 * duplicates.
 */
#include "image/PixelRaster.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zlv::detail
{
	namespace
	{
		// One is 1.0 in 16.16 fixed point. Adding Half before a shift by 16 rounds to the nearest
		// pixel: 2.5 is 163840, plus 32768 is 196608, which shifts to 3.
		constexpr int64 One = 65536;
		constexpr int64 Half = 32768;

		[[nodiscard]] constexpr int32 XCode(int64 x, int64 right) noexcept
		{
			return (x < 0 ? 1 : 0) | (x > right ? 2 : 0);
		}

		// One bit per side: 1 left, 2 right, 4 above, 8 below. A bit set for both ends of a
		// segment means it lies wholly beyond that side, and zero for both means it is wholly
		// inside.
		[[nodiscard]] constexpr int32 OutCode(int64 x, int64 y, int64 right, int64 bottom) noexcept
		{
			return XCode(x, right) | (y < 0 ? 4 : 0) | (y > bottom ? 8 : 0);
		}

		// The products of two 16.16 differences can pass 2^63; the quotient always fits again.
		[[nodiscard]] int64 MulDiv(int64 a, int64 b, int64 c) noexcept
		{
			// The division truncates toward zero, and c must not be zero.
			return static_cast<int64>((static_cast<__int128>(a) * b) / c);
		}

		[[nodiscard]] bool Inside(int64 x, int64 y, int32 w, int32 h) noexcept
		{
			return (0 <= x) && (x < w) && (0 <= y) && (y < h);
		}

		// The point must already lie inside the image; a negative or too large x would silently
		// name a pixel of another row.
		void Append(PixelIndexList& out, int64 x, int64 y, int32 w)
		{
			out.push_back(static_cast<uint32>(y * w + x));
		}

		[[nodiscard]] Point ClampPoint(Point p) noexcept
		{
			// Each axis is limited on its own, which keeps the later shift to 16.16 and the edge
			// arithmetic within bounds.
			return {std::clamp(p.x, MinRasterCoordinate, MaxRasterCoordinate),
			        std::clamp(p.y, MinRasterCoordinate, MaxRasterCoordinate)};
		}

		[[nodiscard]] bool InRange(Vec2 p) noexcept
		{
			// The upper limit is one higher because RasterCoordinate truncates: a fraction above
			// MaxRasterCoordinate still lands on it. Not-a-number fails these comparisons and so
			// counts as out of range.
			return (MinRasterCoordinate <= p.x) && (p.x < MaxRasterCoordinate + 1.0) && (MinRasterCoordinate <= p.y) &&
			       (p.y < MaxRasterCoordinate + 1.0);
		}
	}

	// Parametric clipping: the segment is a + t * (b - a), and each side of the box narrows the
	// range t0 to t1. For (-10, 5) to (10, 5) and a box from 0 to 8, the left side raises t0 to
	// 0.5 and the right side lowers t1 to 0.9, giving x = 0 and x = 8. On false, a and b are
	// unchanged.
	bool ClipSegmentToBox(Vec2& a, Vec2& b, const double x0, const double y0, const double x1, const double y1) noexcept
	{
		double t0 = 0.0, t1 = 1.0;
		const double dx = b.x - a.x, dy = b.y - a.y;
		const double p[4] = {-dx, dx, -dy, dy};
		const double q[4] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
		for (int32 i = 0; i < 4; ++i)
		{
			// The segment runs parallel to this side, so it never crosses it: either it is outside
			// altogether or the side sets no limit.
			if (p[i] == 0.0)
			{
				if (not(q[i] >= 0.0))
				{
					return false;
				}
				continue;
			}
			const double r = q[i] / p[i];
			// A negative p means the segment enters through this side, a positive one that it
			// leaves.
			if (p[i] < 0.0)
			{
				t0 = std::max(t0, r);
			}
			else
			{
				t1 = std::min(t1, r);
			}
		}
		// Entering after leaving means the segment misses the box.
		if (not(t0 <= t1))
		{
			return false;
		}
		// Kept because a is overwritten before b is computed from the same start.
		const Vec2 start = a;
		a = {start.x + dx * t0, start.y + dy * t0};
		b = {start.x + dx * t1, start.y + dy * t1};
		return true;
	}

	namespace
	{
		// One segment of a polyline whose points leave the 16.16 range: cut in double precision to a box that
		// reaches further out than the band and its caps, so the visible pixels stay those of the whole segment.
		void RasterFarSegment(int32 w, int32 h, Vec2 a, Vec2 b, int32 thickness, int32 caps, PixelIndexList& out)
		{
			// Such a segment has no position to draw, and the clipping could not reject it
			// reliably.
			if (std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y))
			{
				return;
			}
			// With thickness 5 the margin is 7, so the box runs from -7 to w + 6. Ends cut there
			// carry their caps outside the image.
			const double margin = static_cast<double>(std::max(thickness, 1)) + 2.0;
			const double lo = std::max<double>(MinRasterCoordinate, -margin);
			const double right = std::min<double>(MaxRasterCoordinate, w - 1 + margin);
			const double bottom = std::min<double>(MaxRasterCoordinate, h - 1 + margin);
			if (ClipSegmentToBox(a, b, lo, lo, right, bottom))
			{
				RasterThickLine(w, h, {RasterCoordinate(a.x), RasterCoordinate(a.y)},
				                {RasterCoordinate(b.x), RasterCoordinate(b.y)}, thickness, caps, out);
			}
		}
	}

	int32 RasterCoordinate(const double v) noexcept
	{
		// Converting not-a-number or an out-of-range double to an integer is undefined, hence this
		// test and the clamp. The cast truncates toward zero: 3.9 becomes 3 and -0.9 becomes 0.
		if (std::isnan(v))
		{
			return 0;
		}
		return static_cast<int32>(std::clamp(v, static_cast<double>(MinRasterCoordinate),
		                                     static_cast<double>(MaxRasterCoordinate)));
	}

	void SortUnique(PixelIndexList& list)
	{
		std::sort(list.begin(), list.end());
		list.erase(std::unique(list.begin(), list.end()), list.end());
	}

	// Clips to the inclusive box 0..sw-1 by 0..sh-1 using the side bits, first vertically and then
	// horizontally. It works for whole pixels and for 16.16 values alike, as long as the sizes use
	// the same unit. The ends are edited in place and may have moved even when the result is
	// false.
	bool ClipSegment(const int64 sw, const int64 sh, int64& x1, int64& y1, int64& x2, int64& y2) noexcept
	{
		if (sw <= 0 || sh <= 0)
		{
			return false;
		}
		const int64 right = sw - 1, bottom = sh - 1;
		int32 c1 = OutCode(x1, y1, right, bottom);
		int32 c2 = OutCode(x2, y2, right, bottom);

		// Work is needed only when the ends share no outside bit and at least one is outside.
		if (((c1 & c2) == 0) && ((c1 | c2) != 0))
		{
			if (c1 & 12)
			{
				// Codes below 8 have the top bit here, the others the bottom bit. The divisor
				// cannot be zero, since the other end is not beyond the same side and so has a
				// different y.
				const int64 a = (c1 < 8) ? 0 : bottom;
				x1 += MulDiv(a - y1, x2 - x1, y2 - y1);
				y1 = a;
				c1 = XCode(x1, right);
			}
			if (c2 & 12)
			{
				const int64 a = (c2 < 8) ? 0 : bottom;
				x2 += MulDiv(a - y2, x2 - x1, y2 - y1);
				y2 = a;
				c2 = XCode(x2, right);
			}
			// Moving an end to the top or bottom can put both ends beyond the same left or right
			// side, so the codes are tested again.
			if (((c1 & c2) == 0) && ((c1 | c2) != 0))
			{
				if (c1)
				{
					const int64 a = (c1 == 1) ? 0 : right;
					// From (-4, 3) to (6, 8), the left end moves to x = 0 and y1 grows by 4 * 5 /
					// 10 = 2, giving (0, 5).
					y1 += MulDiv(a - x1, y2 - y1, x2 - x1);
					x1 = a;
					c1 = 0;
				}
				if (c2)
				{
					const int64 a = (c2 == 1) ? 0 : right;
					y2 += MulDiv(a - x2, y2 - y1, x2 - x1);
					x2 = a;
					c2 = 0;
				}
			}
		}
		return (c1 | c2) == 0;
	}

	// Bresenham's line, both ends included, stepping a pixel index directly instead of x and y.
	// From (0, 0) to (4, 1), err starts at 2 and goes 0, -2, 4, 2, so the pixels are (0, 0), (1,
	// 0), (2, 0), (3, 1), (4, 1).
	void RasterLine(const int32 w, const int32 h, const Point p1, const Point p2, PixelIndexList& out)
	{
		int64 x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
		// The cast turns negatives into huge values, so one comparison tests both bounds. Lines
		// wholly inside skip the clipping.
		const auto outside = [&](int64 x, int64 y)
		{ return static_cast<uint64>(x) >= static_cast<uint64>(w) || static_cast<uint64>(y) >= static_cast<uint64>(h); };
		if (outside(x1, y1) || outside(x2, y2))
		{
			if (not ClipSegment(w, h, x1, y1, x2, y2))
			{
				return;
			}
		}
		// Going left to right makes dx non-negative, so only the row direction still needs a sign.
		if (x2 < x1)
		{
			std::swap(x1, x2);
			std::swap(y1, y2);
		}

		int64 index = y1 * w + x1;
		int64 dx = x2 - x1, dy = y2 - y1;
		int64 rowStep = w;
		if (dy < 0)
		{
			dy = -dy;
			rowStep = -rowStep;
		}
		// minusStep is taken at every pixel along the longer axis; plusStep is added when err is
		// negative to move along the shorter one.
		int64 minusStep = 1, plusStep = rowStep;
		if (dy > dx)
		{
			std::swap(dx, dy);
			minusStep = rowStep;
			plusStep = 1;
		}
		int64 err = dx - 2 * dy;
		const int64 plusDelta = 2 * dx, minusDelta = -2 * dy;
		// dx is the longer extent by now, so two equal points still give one pixel.
		for (int64 count = dx + 1; count > 0; --count)
		{
			out.push_back(static_cast<uint32>(index));
			if (err < 0)
			{
				err += minusDelta + plusDelta;
				index += minusStep + plusStep;
			}
			else
			{
				err += minusDelta;
				index += minusStep;
			}
		}
	}

	// Steps one whole pixel along the longer axis and a 16.16 slope along the other, so sub-pixel
	// ends affect the path. The end pixel can be appended twice, which callers must remove.
	void RasterLineFixed(const int32 w, const int32 h, int64 x1, int64 y1, int64 x2, int64 y2, PixelIndexList& out)
	{
		// The box goes up to w * 65536 - 1, the last fraction of the last pixel.
		if (not ClipSegment(int64{w} * One, int64{h} * One, x1, y1, x2, y2))
		{
			return;
		}
		const int64 ax = std::abs(x2 - x1), ay = std::abs(y2 - y1);
		const bool xMajor = ax > ay;
		int64 xStep, yStep, steps;
		if (xMajor)
		{
			if (x2 < x1)
			{
				std::swap(x1, x2);
				std::swap(y1, y2);
			}
			xStep = One;
			yStep = MulDiv(y2 - y1, One, ax | 1);
			steps = (x2 - x1) >> 16;
		}
		else
		{
			if (y2 < y1)
			{
				std::swap(x1, x2);
				std::swap(y1, y2);
			}
			// Setting the low bit avoids a division by zero for a segment of no length and changes
			// the slope only minutely.
			xStep = MulDiv(x2 - x1, One, ay | 1);
			yStep = One;
			steps = (y2 - y1) >> 16;
		}

		// The step count drops fractions, so the loop may stop short of the end; its pixel is
		// added here. Rounding can push it to column w or row h, hence the test.
		if (const int64 ex = (x2 + Half) >> 16, ey = (y2 + Half) >> 16; Inside(ex, ey, w, h))
		{
			Append(out, ex, ey, w);
		}

		// Adding Half once lets each shift in the loops round to the nearest pixel.
		x1 += Half;
		y1 += Half;
		if (xMajor)
		{
			for (int64 x = x1 >> 16, i = 0; i <= steps; ++i, ++x)
			{
				const int64 y = y1 >> 16;
				// The rounded position can lie one pixel beyond the image even after clipping, so
				// each pixel is tested.
				if ((0 <= x) && (x < w) && (y1 >= 0) && (y < h))
				{
					Append(out, x, y, w);
				}
				y1 += yStep;
			}
		}
		else
		{
			for (int64 y = y1 >> 16, i = 0; i <= steps; ++i, ++y)
			{
				const int64 x = x1 >> 16;
				if ((x1 >= 0) && (x < w) && (0 <= y) && (y < h))
				{
					Append(out, x, y, w);
				}
				x1 += xStep;
			}
		}
		(void)xStep;
	}

	// Both ends are inclusive and must already be clipped: offset 20 with x from 3 to 5 appends
	// 23, 24 and 25. A reversed span appends nothing.
	void RasterSpan(const int64 rowOffset, const int64 x1, const int64 x2, PixelIndexList& out)
	{
		if (x2 < x1)
		{
			return;
		}
		const size_t start = out.size();
		out.resize(start + static_cast<size_t>(x2 - x1 + 1));
		uint32 index = static_cast<uint32>(rowOffset + x1);
		for (size_t i = start; i < out.size(); ++i)
		{
			out[i] = index++;
		}
	}

	// Midpoint circle, filled with four spans per step: rows at distance dy with half-width dx,
	// and rows at distance dx with half-width dy. Radius 2 gives rows of 1, 3, 5, 3 and 1 pixels.
	// Some rows are produced twice, so the caller has to remove duplicates.
	void RasterFilledCircle(const int32 w, const int32 h, const Point center, const int32 radius, PixelIndexList& out)
	{
		const int64 cx = center.x, cy = center.y, r = radius;
		int64 err = 0, dx = r, dy = 0, plus = 1, minus = 2 * r - 1;
		// A circle wholly inside the image needs no clamping of its spans.
		const bool inside = (cx >= r) && (cx < w - r) && (cy >= r) && (cy < h - r);
		const auto clampedSpan = [&](int64 row, int64 a, int64 b)
		{
			if ((0 <= row) && (row < h))
			{
				RasterSpan(row * w, std::max<int64>(a, 0), std::min<int64>(b, w - 1), out);
			}
		};

		while (dx >= dy)
		{
			if (inside)
			{
				RasterSpan((cy - dy) * w, cx - dx, cx + dx, out);
				RasterSpan((cy + dy) * w, cx - dx, cx + dx, out);
				RasterSpan((cy - dx) * w, cx - dy, cx + dy, out);
				RasterSpan((cy + dx) * w, cx - dy, cx + dy, out);
			}
			else if ((cx - dx < w) && (cx + dx >= 0) && (cy - dx < h) && (cy + dx >= 0))
			{
				clampedSpan(cy - dy, cx - dx, cx + dx);
				clampedSpan(cy + dy, cx - dx, cx + dx);
				if ((cx - dy < w) && (cx + dy >= 0))
				{
					clampedSpan(cy - dx, cx - dy, cx + dy);
					clampedSpan(cy + dx, cx - dy, cx + dy);
				}
			}
			dy += 1;
			err += plus;
			plus += 2;
			// Once the accumulated error turns positive the point has left the circle, so dx
			// shrinks by one.
			if (err > 0)
			{
				err -= minus;
				dx -= 1;
				minus -= 2;
			}
		}
	}

	// Draws the outline of a convex polygon and then fills it. The vertices carry shift fraction
	// bits (0 for whole pixels, 16 for 16.16) and must follow the ring in order, in either
	// direction.
	void RasterConvexPolygon(const int32 w, const int32 h, const int64 (*v)[2], const int32 n, const int32 shift,
	                         PixelIndexList& out)
	{
		if (n <= 0)
		{
			return;
		}
		// Half a unit at the given precision, for rounding to whole pixels; with shift 0 there is
		// nothing to round.
		const int64 delta = (shift > 0) ? (int64{1} << (shift - 1)) : 0;
		const int32 up = 16 - shift;

		int64 xmin = v[0][0], xmax = v[0][0], ymin = v[0][1], ymax = v[0][1];
		int32 imin = 0;
		const int64* prev = v[n - 1];
		for (int32 i = 0; i < n; ++i)
		{
			const int64* p = v[i];
			RasterLineFixed(w, h, prev[0] * (int64{1} << up), prev[1] * (int64{1} << up), p[0] * (int64{1} << up),
			                p[1] * (int64{1} << up), out);
			// Strictly less keeps the first of several topmost vertices, where both chains start.
			if (p[1] < ymin)
			{
				ymin = p[1];
				imin = i;
			}
			ymax = std::max(ymax, p[1]);
			xmin = std::min(xmin, p[0]);
			xmax = std::max(xmax, p[0]);
			prev = p;
		}

		xmin = (xmin + delta) >> shift;
		xmax = (xmax + delta) >> shift;
		ymin = (ymin + delta) >> shift;
		ymax = (ymax + delta) >> shift;
		// Tested after the outline is drawn, so one or two vertices still give their line. The
		// bounds are in whole pixels by now.
		if (n < 3 || xmax < 0 || ymax < 0 || xmin >= w || ymin >= h)
		{
			return;
		}
		ymax = std::min<int64>(ymax, h - 1);

		// One side of the polygon: idx is the vertex its current edge leads to, ye the row where
		// that edge ends, x the 16.16 position and dx its change per row.
		struct Chain
		{
			int32 idx;
			int32 step;
			int64 ye;
			int64 x = 0;
			int64 dx = 0;
		};
		// A step of n - 1 modulo n walks backwards, so the chains go down opposite sides. With ye
		// at ymin both load an edge on the first row.
		Chain chains[2] = {{imin, 1, ymin}, {imin, n - 1, ymin}};
		// Limits the vertex moves of both chains together, so the search ends at the bottom. Four
		// covers the triangles and quads passed by the callers here; a longer ring could end its
		// fill early.
		int32 budget = 4;
		int64 y = ymin;

		do
		{
			for (Chain& c : chains)
			{
				if (y < c.ye)
				{
					continue;
				}
				int32 idx = c.idx;
				int64 ty = (v[idx][1] + delta) >> shift;
				int64 xs = v[idx][0];
				// Skips edges that end at or above this row, such as a flat top.
				while ((ty <= y) && (budget > 0))
				{
					xs = v[idx][0];
					idx = (idx + c.step) % n;
					--budget;
					ty = (v[idx][1] + delta) >> shift;
				}
				c.idx = idx;
				xs *= (int64{1} << up);
				const int64 xe = v[idx][0] * (int64{1} << up);
				// No edge leads further down, so the fill is complete. This happens on the
				// polygon's last row, whose pixels come from the outline.
				if (y >= ty)
				{
					return;
				}
				c.ye = ty;
				c.x = xs;
				// Adding half the divisor rounds the slope; ty is above y here, so the divisor is
				// positive.
				c.dx = ((xe - xs) * 2 + (ty - y)) / ((ty - y) * 2);
			}

			const Chain* left = &chains[0];
			const Chain* right = &chains[1];
			// The ring's direction decides which chain is on the left, so the two are ordered by
			// x.
			if (left->x > right->x)
			{
				std::swap(left, right);
			}
			// Rows above the image are not drawn, but the chains still step through them so that x
			// is right on row 0.
			if (y >= 0)
			{
				const int64 x1 = (left->x + Half) >> 16, x2 = (right->x + Half) >> 16;
				if ((x2 >= 0) && (x1 < w))
				{
					RasterSpan(y * w, std::max<int64>(x1, 0), std::min<int64>(x2, w - 1), out);
				}
			}
			chains[0].x += chains[0].dx;
			chains[1].x += chains[1].dx;
			++y;
		} while (y <= ymax);
	}

	void CollectPolygonEdges(const int32 w, const int32 h, const std::span<const Point> ring,
	                         std::vector<ScanEdge>& edges, PixelIndexList& out)
	{
		if (ring.empty())
		{
			return;
		}
		// Starting from the last point closes the ring.
		Point prev = ring.back();
		for (const Point& p : ring)
		{
			RasterLine(w, h, prev, p, out);
			// Horizontal sides cross no scan row; the outline drawn just above covers them.
			if (p.y != prev.y)
			{
				ScanEdge e;
				const bool prevUpper = prev.y < p.y;
				const Point& upper = prevUpper ? prev : p;
				e.y0 = std::min(prev.y, p.y);
				e.y1 = std::max(prev.y, p.y);
				e.x = int64{upper.x} * One;
				// Swapping the two ends flips both signs, so the direction does not matter. From
				// (2, 1) to (5, 7) the edge starts at x = 131072 with dx = 3 * 65536 / 6 = 32768.
				e.dx = (int64{p.x} * One - int64{prev.x} * One) / (int64{p.y} - prev.y);
				edges.push_back(e);
			}
			prev = p;
		}
	}

	namespace
	{
		// The even-odd scan of an edge list: emit(rowOffset, x1, x2) for each span of a row, x1 and x2 already
		// clipped to the row (x2 < x1 when the span holds no pixel centre), rows top to bottom and spans left to
		// right as the active edges lie.
		template <class Emit>
		void ScanEdgeList(const int32 w, const int32 h, std::vector<ScanEdge>& edges, Emit&& emit)
		{
			// A single edge cannot bound a span.
			if (edges.size() < 2)
			{
				return;
			}
			int64 ymin = std::numeric_limits<int64>::max(), ymax = std::numeric_limits<int64>::min();
			int64 xmin = std::numeric_limits<int64>::max(), xmax = std::numeric_limits<int64>::min();
			for (const ScanEdge& e : edges)
			{
				ymin = std::min<int64>(ymin, e.y0);
				ymax = std::max<int64>(ymax, e.y1);
				const int64 xEnd = e.x + (int64{e.y1} - e.y0) * e.dx;
				xmin = std::min({xmin, e.x, xEnd});
				xmax = std::max({xmax, e.x, xEnd});
			}
			// The whole shape lies outside the image, so the scan can be skipped.
			if (ymax < 0 || ymin >= h || xmax < 0 || xmin >= int64{w} * One)
			{
				return;
			}

			// Edges enter the scan by starting row; those that start together come left to right,
			// and from a shared vertex the one leaning further left comes first.
			std::sort(edges.begin(), edges.end(),
			          [](const ScanEdge& a, const ScanEdge& b)
			          {
				          if (a.y0 != b.y0)
				          {
					          return a.y0 < b.y0;
				          }
				          if (a.x != b.x)
				          {
					          return a.x < b.x;
				          }
				          return a.dx < b.dx;
			          });
			const size_t total = edges.size();
			// With the largest possible y0 it matches no row, so e stays a valid pointer after the
			// last real edge. It is appended before any pointers into the vector are taken, as
			// growth could move the elements.
			ScanEdge sentinel;
			sentinel.y0 = std::numeric_limits<int32>::max();
			edges.push_back(sentinel);

			ScanEdge head;
			size_t ei = 0;
			ScanEdge* e = &edges[0];
			std::vector<ScanEdge*> active;
			// Exclusive, as is each edge's y1: an edge from 1 to 7 is active on rows 1 to 6.
			const int64 yEnd = std::min<int64>(ymax, h);

			// May start above the image; those rows emit nothing but still advance the edges.
			for (int64 y = e->y0; y < yEnd; ++y)
			{
				ScanEdge* prev = &head;
				ScanEdge* cur = head.next;
				bool draw = false;
				// Merges the active edges with those starting on this row, in order of x, and
				// handles them in pairs as they pass.
				while (cur || e->y0 == y)
				{
					// The edge ended on the row before; it is unlinked without flipping draw.
					if (cur && cur->y1 == y)
					{
						prev->next = cur->next;
						cur = cur->next;
						continue;
					}
					ScanEdge* keep = prev;
					// Takes the next active edge when no new one starts here or it lies further
					// left; otherwise the new edge is linked in before it.
					if (cur && (e->y0 > y || cur->x < e->x))
					{
						prev = cur;
						cur = cur->next;
					}
					else if (ei < total)
					{
						prev->next = e;
						e->next = cur;
						prev = e;
						e = &edges[++ei];
					}
					else
					{
						break;
					}

					// True on the second edge of each pair, so keep and prev bound an inside span
					// under the even-odd rule.
					if (draw)
					{
						if (y >= 0)
						{
							const int64 lo = std::min(keep->x, prev->x), hi = std::max(keep->x, prev->x);
							// The left end rounds up and the right end down, so only pixel centres
							// within the span count: 2.3 to 5.9 gives 3 to 5.
							const int64 x1 = (lo + One - 1) >> 16, x2 = hi >> 16;
							if ((x1 < w) && (x2 >= 0))
							{
								emit(y * w, std::max<int64>(x1, 0), std::min<int64>(x2, w - 1));
							}
						}
						// Both edges move to the next row only after the pair has been used.
						keep->x += keep->dx;
						prev->x += prev->dx;
					}
					draw = not draw;
				}

				// Re-sort the active edges by x; equal x keep their order, as a neighbour-swapping sort leaves them.
				active.clear();
				for (ScanEdge* a = head.next; a; a = a->next)
				{
					active.push_back(a);
				}
				// An insertion sort: as stable as std::stable_sort, without its buffer, and the list is nearly in
				// order already.
				for (size_t i = 1; i < active.size(); ++i)
				{
					ScanEdge* const a = active[i];
					size_t k = i;
					for (; (k > 0) && (a->x < active[k - 1]->x); --k)
					{
						active[k] = active[k - 1];
					}
					active[k] = a;
				}
				// Links the list again in the new order; the order matters because the merge above
				// expects it.
				ScanEdge* link = &head;
				for (ScanEdge* a : active)
				{
					link->next = a;
					link = a;
				}
				link->next = nullptr;
			}
			// Takes the sentinel off again. The remaining edges have been reordered and their x
			// advanced, so they cannot be scanned a second time.
			edges.pop_back();
		}
	}

	void RasterEdgeList(const int32 w, const int32 h, std::vector<ScanEdge>& edges, PixelIndexList& out)
	{
		ScanEdgeList(w, h, edges, [&](const int64 rowOffset, const int64 x1, const int64 x2) { RasterSpan(rowOffset, x1, x2, out); });
	}

	void RasterThickLine(const int32 w, const int32 h, const Point p0, const Point p1, int32 thickness,
	                     const int32 capFlags, PixelIndexList& out)
	{
		// Up to thickness 1 a plain line is drawn and the caps are ignored.
		thickness = std::min(thickness, MaxRasterThickness);
		if (thickness <= 1)
		{
			RasterLine(w, h, p0, p1, out);
			return;
		}
		const int64 x0 = int64{p0.x} * One, y0 = int64{p0.y} * One;
		const int64 x1 = int64{p1.x} * One, y1 = int64{p1.y} * One;
		// The sign of dx is reversed on purpose: (dy, dx) is then perpendicular to the line and
		// gives the offset to the band's corners.
		const double dx = static_cast<double>(x0 - x1) / One;
		const double dy = static_cast<double>(y1 - y0) / One;
		const double r2 = dx * dx + dy * dy;
		// Equal ends have no direction, so the band is skipped and only the caps are drawn.
		if (std::abs(r2) > 2.220446049250313e-16)
		{
			// Half the thickness in 16.16, plus another half pixel when it is odd: thickness 3
			// gives 1.5 + 0.5 = 2.0.
			const int64 hw = int64{thickness} * Half + ((thickness & 1) ? Half : 0);
			const double k = static_cast<double>(hw) / std::sqrt(r2);
			const int64 dpx = static_cast<int64>(std::nearbyint(k * dy));
			const int64 dpy = static_cast<int64>(std::nearbyint(k * dx));
			const int64 corners[4][2] = {
			    {x0 + dpx, y0 + dpy}, {x0 - dpx, y0 - dpy}, {x1 - dpx, y1 - dpy}, {x1 + dpx, y1 + dpy}};
			RasterConvexPolygon(w, h, corners, 4, 16, out);
		}
		// Thickness 2 gives radius 1, thickness 3 gives radius 2.
		const int32 radius = static_cast<int32>((int64{thickness} * Half + Half) >> 16);
		// Bit 1 asks for a round cap at p0 and bit 2 for one at p1.
		if (capFlags & 1)
		{
			RasterFilledCircle(w, h, p0, radius, out);
		}
		if (capFlags & 2)
		{
			RasterFilledCircle(w, h, p1, radius, out);
		}
	}

	void RasterPolyline(const int32 w, const int32 h, const std::span<const Point> points, const int32 thickness,
	                    PixelIndexList& out)
	{
		if (points.size() >= 2)
		{
			for (size_t i = 1; i < points.size(); ++i)
			{
				// The first segment gets both caps, later ones only the far cap, because their
				// start is already covered by the previous cap.
				RasterThickLine(w, h, points[i - 1], points[i], thickness, (i == 1) ? 3 : 2, out);
			}
		}
		SortUnique(out);
	}

	// Points that fit the raster range are converted once and drawn as a polyline. If even one
	// does not, each segment is handled on its own, so that only those with a far end are cut in
	// double precision.
	void RasterizeLineString(const int32 w, const int32 h, const std::span<const Vec2> points, const int32 thickness,
	                         const bool closed, PixelIndexList& out)
	{
		if (points.empty() || w <= 0 || h <= 0)
		{
			return;
		}
		const bool inRange = std::all_of(points.begin(), points.end(), InRange);
		if (inRange)
		{
			std::vector<Point> q;
			q.reserve(points.size() + 1);
			for (const Vec2& p : points)
			{
				q.push_back({RasterCoordinate(p.x), RasterCoordinate(p.y)});
			}
			if (closed)
			{
				// Repeating the first point closes the string; a single closed point becomes a
				// segment of no length.
				q.push_back(q.front());
			}
			RasterPolyline(w, h, q, thickness, out);
			return;
		}

		const size_t count = points.size() + (closed ? 1 : 0);
		for (size_t i = 1; i < count; ++i)
		{
			const Vec2 a = points[i - 1];
			// The modulo brings the closing segment back to the first point.
			const Vec2 b = points[i % points.size()];
			const int32 caps = (i == 1) ? 3 : 2;
			if (InRange(a) && InRange(b))
			{
				RasterThickLine(w, h, {RasterCoordinate(a.x), RasterCoordinate(a.y)},
				                {RasterCoordinate(b.x), RasterCoordinate(b.y)}, thickness, caps, out);
			}
			else
			{
				RasterFarSegment(w, h, a, b, thickness, caps, out);
			}
		}
		// Sorts the whole list, including anything the caller had in it.
		SortUnique(out);
	}

	void RasterizeLine(const int32 w, const int32 h, const Vec2 begin, const Vec2 end, const int32 thickness,
	                   PixelIndexList& out)
	{
		const Vec2 points[2] = {begin, end};
		RasterizeLineString(w, h, points, thickness, false, out);
	}

	// Fills the rings together under the even-odd rule, so a ring inside another cuts a hole, and
	// adds their outlines. The pixels are appended to out, which ends up sorted and without
	// duplicates.
	void RasterizePolygon(const int32 w, const int32 h, const std::span<const std::vector<Point>> rings,
	                      PixelIndexList& out)
	{
		if (rings.empty() || w <= 0 || h <= 0)
		{
			return;
		}
		size_t total = 0;
		for (const auto& ring : rings)
		{
			total += ring.size();
		}
		std::vector<ScanEdge> edges;
		// The extra place is for the sentinel of the scan.
		edges.reserve(total + 1);
		// The outlines and the fill go to separate lists: the fill comes out row by row and left to right, so
		// only the short outline list needs sorting before the two are merged.
		PixelIndexList outline;
		std::vector<Point> clamped;
		for (const auto& ring : rings)
		{
			clamped.assign(ring.begin(), ring.end());
			std::transform(clamped.begin(), clamped.end(), clamped.begin(), ClampPoint);
			CollectPolygonEdges(w, h, clamped, edges, outline);
		}
		const size_t start = out.size();
		RasterEdgeList(w, h, edges, out);
		const auto fillBegin = out.begin() + static_cast<std::ptrdiff_t>(start);
		// Spans can come out of order where edges cross within a row; the check avoids a sort in
		// the usual case.
		if (not std::is_sorted(fillBegin, out.end()))
		{
			std::sort(fillBegin, out.end());
		}
		SortUnique(outline);
		// Merged from the back into the grown list, so no second list of the fill's size is needed.
		size_t i = out.size(), j = outline.size();
		out.resize(out.size() + outline.size());
		size_t k = out.size();
		// With fill 5, 6 and outline 4, 7, the slots receive 7, 6, 5, 4 from the back. When the
		// outline runs out, the remaining fill is already in its place.
		while (j > 0)
		{
			if (i > start && out[i - 1] > outline[j - 1])
			{
				out[--k] = out[--i];
			}
			else
			{
				out[--k] = outline[--j];
			}
		}
		if (start == 0)
		{
			out.erase(std::unique(out.begin(), out.end()), out.end());
		}
		else
		{
			// Pixels that were in out before the call were not part of the merge, so everything is
			// sorted.
			SortUnique(out);
		}
	}

	namespace
	{
		// Sorts and dedupes the outline pixels of a polygon: bucketed by row first (a counting sort, the pixels
		// come edge by edge), then each row's few pixels sorted on their own.
		void SortOutline(const int32 w, const int32 h, PixelIndexList& list)
		{
			// For few pixels a plain sort is used instead of going through every row.
			if (list.size() < 64)
			{
				SortUnique(list);
				return;
			}
			// Kept per thread so their memory is reused by later calls.
			thread_local std::vector<uint32> rowStart;
			thread_local PixelIndexList sorted;
			rowStart.assign(static_cast<size_t>(h) + 1, 0);
			for (const uint32 index : list)
			{
				// Counted one place further on, so the running sum leaves in rowStart[y] the
				// number of pixels in earlier rows. With w = 10, the indices 25, 3, 21 make row 2
				// start at 1.
				++rowStart[index / static_cast<uint32>(w) + 1];
			}
			for (size_t y = 1; y < rowStart.size(); ++y)
			{
				rowStart[y] += rowStart[y - 1];
			}
			sorted.resize(list.size());
			for (const uint32 index : list)
			{
				sorted[rowStart[index / static_cast<uint32>(w)]++] = index;
			}
			// rowStart[y] now holds where row y + 1 begins.
			size_t begin = 0;
			for (size_t y = 0; (y < static_cast<size_t>(h)) && (begin < sorted.size()); ++y)
			{
				const size_t end = rowStart[y];
				std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(begin), sorted.begin() + static_cast<std::ptrdiff_t>(end));
				begin = end;
			}
			sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
			// Leaves the old buffer in sorted for the next call.
			list.swap(sorted);
		}
	}

	// Covers the same pixels as RasterizePolygon but as ascending runs that neither overlap nor
	// touch. Old content of out is discarded. A run can continue into the next row when one row
	// ends filled and the next begins filled, as their indices are consecutive.
	void RasterizePolygonRuns(const int32 w, const int32 h, const std::span<const std::vector<Point>> rings,
	                          PixelRunList& out)
	{
		out.clear();
		if (rings.empty() || w <= 0 || h <= 0)
		{
			return;
		}
		size_t total = 0;
		for (const auto& ring : rings)
		{
			total += ring.size();
		}
		thread_local std::vector<ScanEdge> edges;
		thread_local PixelIndexList outline;
		thread_local std::vector<Point> clamped;
		thread_local PixelRunList fill;
		// The buffers persist between calls, so each must be emptied before use.
		edges.clear();
		edges.reserve(total + 1);
		outline.clear();
		fill.clear();
		for (const auto& ring : rings)
		{
			clamped.assign(ring.begin(), ring.end());
			std::transform(clamped.begin(), clamped.end(), clamped.begin(), ClampPoint);
			CollectPolygonEdges(w, h, clamped, edges, outline);
		}
		ScanEdgeList(w, h, edges,
		             [&](const int64 rowOffset, const int64 x1, const int64 x2)
		             {
			             // A span without a pixel centre must be dropped, since its count would
			             // not be positive.
			             if (x1 <= x2)
			             {
				             fill.push_back({static_cast<uint32>(rowOffset + x1), static_cast<uint32>(x2 - x1 + 1)});
			             }
		             });
		const auto byFirst = [](const PixelRun& a, const PixelRun& b) { return a.first < b.first; };
		if (not std::is_sorted(fill.begin(), fill.end(), byFirst))
		{
			std::sort(fill.begin(), fill.end(), byFirst);
		}
		SortOutline(w, h, outline);

		// The union of the spans and the outline pixels, both in ascending order: each next piece either
		// reaches the current run (overlapping or touching it) and extends it, or starts a new one.
		uint64 runFirst = 0, runEnd = 0;
		bool open = false;
		// Takes half-open pieces in 64 bits, so the end cannot wrap. A run from 10 to 13 and a
		// piece starting at 13 touch, so they join.
		const auto add = [&](const uint64 first, const uint64 end)
		{
			if (open && (first <= runEnd))
			{
				runEnd = std::max(runEnd, end);
				return;
			}
			if (open)
			{
				out.push_back({static_cast<uint32>(runFirst), static_cast<uint32>(runEnd - runFirst)});
			}
			runFirst = first;
			runEnd = end;
			open = true;
		};
		size_t i = 0, j = 0;
		while ((i < fill.size()) || (j < outline.size()))
		{
			// Both lists are sorted, so taking the smaller start keeps the pieces ascending, as
			// add requires.
			if ((j == outline.size()) || ((i < fill.size()) && (fill[i].first <= outline[j])))
			{
				add(fill[i].first, uint64{fill[i].first} + fill[i].count);
				++i;
			}
			else
			{
				add(outline[j], uint64{outline[j]} + 1);
				++j;
			}
		}
		// The last run is still pending, because add writes a run only when the next one starts.
		if (open)
		{
			out.push_back({static_cast<uint32>(runFirst), static_cast<uint32>(runEnd - runFirst)});
		}
		// What a 2048 x 2048 image can need stays; a larger scratch is handed back.
		if (fill.capacity() > (size_t{1} << 20))
		{
			PixelRunList{}.swap(fill);
		}
	}

	// The corners are truncated to whole pixels, hence shift 0, and must form a convex quad in
	// ring order.
	void RasterizeQuad(const int32 w, const int32 h, const Vec2 (&corners)[4], PixelIndexList& out)
	{
		if (w <= 0 || h <= 0)
		{
			return;
		}
		int64 v[4][2];
		for (int32 i = 0; i < 4; ++i)
		{
			v[i][0] = RasterCoordinate(corners[i].x);
			v[i][1] = RasterCoordinate(corners[i].y);
		}
		RasterConvexPolygon(w, h, v, 4, 0, out);
		SortUnique(out);
	}

	void RasterizeTriangle(const int32 w, const int32 h, const Vec2 (&corners)[3], PixelIndexList& out)
	{
		if (w <= 0 || h <= 0)
		{
			return;
		}
		int64 v[3][2];
		for (int32 i = 0; i < 3; ++i)
		{
			v[i][0] = RasterCoordinate(corners[i].x);
			v[i][1] = RasterCoordinate(corners[i].y);
		}
		// A triangle is convex whatever the order of its corners, so the same fill applies; the
		// sort then removes pixels shared by outline and fill.
		RasterConvexPolygon(w, h, v, 3, 0, out);
		SortUnique(out);
	}
}
