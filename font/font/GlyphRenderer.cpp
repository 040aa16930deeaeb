/*
 * Loads one glyph from a FreeType face and turns it into metrics, a coverage bitmap, polygon rings
 * or a distance-field image. A load fills the face's single glyph slot, the requested style is
 * applied there, and the results are then copied out, because the next load on that face
 * overwrites the slot. Outlines are read through FreeType's decompose callbacks, with a separate
 * walker for bounds, for flattened rings and for distance-field edges. Distance fields are made in
 * two steps: PrepareFieldOutline needs the face, while GenerateField works from the prepared
 * outline alone. FreeType coordinates are in 1/64 pixel with y pointing up, whereas images and
 * rings have y pointing down.
 */
#include "font/font/GlyphRenderer.hpp"

#include <agg2/agg_curves.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>
#include "font/sdf/DistanceField.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Format.hpp"

namespace zlv
{
	namespace
	{
		// Longest image side in pixels. A glyph beyond it still gets its metrics, but its image
		// stays empty.
		constexpr int32 MaxImageSide = 16384;
		// Bounds on one distance-field glyph: its edges, and texels x flattened pieces (the distance tests it
		// takes, a few nanoseconds each). A large CJK glyph at a 128-pixel base size stays well inside both.
		constexpr size_t MaxFieldEdges = 4096;
		constexpr double MaxFieldWork = 64.0 * 1024 * 1024;

		// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3; a bare cast would cut
		// both towards zero.
		[[nodiscard]] int32 RoundAwayToInt32(const double v) noexcept
		{
			return static_cast<int32>(std::round(v));
		}

		// Converts 26.6 fixed point to pixels and keeps the fraction: 650 becomes 10.15625.
		[[nodiscard]] double Advance(const FT_Pos v) noexcept
		{
			return (static_cast<double>(v) / 64.0);
		}

		// Changes the loaded slot in place, so it has to run after the load and before the
		// outline, bitmap or advances are read. Emboldening also widens the advance, which
		// FillAdvances then picks up.
		void ApplyStyle(const FT_Face face, const FontStyle style)
		{
			if (IsBold(style))
			{
				FT_GlyphSlot_Embolden(face->glyph);
			}
			if (IsItalic(style))
			{
				FT_GlyphSlot_Oblique(face->glyph);
			}
		}

		// Reads the slot, so the wanted glyph must still be the last one loaded on this face.
		void FillAdvances(const FT_Face face, GlyphMetrics& m)
		{
			m.xAdvance = Advance(face->glyph->metrics.horiAdvance);
			m.yAdvance = Advance(face->glyph->metrics.vertAdvance);
			// A glyph without a vertical advance borrows the horizontal one, so that vertical
			// layout still moves on.
			if (m.yAdvance == 0.0)
			{
				m.yAdvance = m.xAdvance;
			}
		}

		void FillFace(const FaceMetrics& metrics, GlyphMetrics& m)
		{
			m.ascender = metrics.ascender;
			m.descender = metrics.descender;
		}

		[[nodiscard]] bool LoadBitmapGlyph(const FT_Face face, const GlyphIndex glyphIndex, const FaceMetrics& metrics)
		{
			if (metrics.hasColor)
			{
				// Colour glyphs return here, before ApplyStyle, so bold and italic do not alter
				// them.
				return (FT_Load_Glyph(face, glyphIndex, FT_LOAD_COLOR) == 0);
			}
			// A bitmap-strike style leaves out FT_LOAD_NO_BITMAP so that bitmaps embedded in the
			// font can be used; other styles insist on the outline. Hinting is off in both cases.
			const FT_Int32 flags = IsBitmapStrike(metrics.style) ? (FT_LOAD_NO_HINTING | FT_LOAD_NO_AUTOHINT)
			                                                     : (FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING | FT_LOAD_NO_AUTOHINT);
			if (FT_Load_Glyph(face, glyphIndex, flags) != 0)
			{
				return false;
			}
			ApplyStyle(face, metrics.style);
			return true;
		}

		// ---- the outline walk (26.6 units) ----

		struct PointWalk
		{
			// The bounds start inside out, so the first point sets all four. They stay infinite
			// when no point arrives, which is why callers test `any` before using them.
			double minX = std::numeric_limits<double>::infinity();
			double minY = std::numeric_limits<double>::infinity();
			double maxX = -std::numeric_limits<double>::infinity();
			double maxY = -std::numeric_limits<double>::infinity();
			// The pen, in 26.6 units. FreeType's curve callbacks pass the control and end points
			// but not the start, so it has to be remembered here.
			double curX = 0, curY = 0;
			bool any = false;

			void add(const double x, const double y)
			{
				minX = std::min(minX, x);
				minY = std::min(minY, y);
				maxX = std::max(maxX, x);
				maxY = std::max(maxY, y);
				any = true;
			}

			// Measures the points of the flattened curve instead of its control points, which may
			// lie well outside the curve and would make the box too large.
			template <class Curve>
			void addCurve(Curve& curve)
			{
				double x, y;
				curve.rewind(0);
				while (!agg::is_stop(curve.vertex(&x, &y)))
				{
					add(x, y);
				}
			}
		};

		// Returning 0 tells FT_Outline_Decompose to go on; any other value would abort the walk.
		int WalkMove(const FT_Vector* to, void* user)
		{
			auto& w = *static_cast<PointWalk*>(user);
			w.add(to->x, to->y);
			w.curX = to->x;
			w.curY = to->y;
			return 0;
		}

		// A straight line lies within the box of its two ends, and the start was added earlier, so
		// adding the end is enough.
		int WalkLine(const FT_Vector* to, void* user)
		{
			return WalkMove(to, user);
		}

		// The curve is flattened in 26.6 units, 64 to the pixel, so the same approximation scale
		// follows it more closely here than in RingConic, which works in whole pixels.
		int WalkConic(const FT_Vector* control, const FT_Vector* to, void* user)
		{
			auto& w = *static_cast<PointWalk*>(user);
			agg::curve3_div curve;
			curve.approximation_scale(1.0);
			curve.angle_tolerance(0.0);
			curve.init(w.curX, w.curY, control->x, control->y, to->x, to->y);
			w.addCurve(curve);
			w.curX = to->x;
			w.curY = to->y;
			return 0;
		}

		int WalkCubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
		{
			auto& w = *static_cast<PointWalk*>(user);
			agg::curve4_div curve;
			curve.approximation_scale(1.0);
			curve.angle_tolerance(0.0);
			curve.init(w.curX, w.curY, c1->x, c1->y, c2->x, c2->y, to->x, to->y);
			w.addCurve(curve);
			w.curX = to->x;
			w.curY = to->y;
			return 0;
		}

		// ---- rings in pixels ----

		struct RingWalk
		{
			// Finished rings collect here, while `current` holds the contour still being walked.
			Array<Array<Vec2>> rings;
			Array<Vec2> current;

			// Ends the contour in progress. It runs at the start of the next contour and once more
			// after the walk, since no move follows the last contour.
			void close()
			{
				if (current.empty())
				{
					return;
				}
				// Repeats the first point at the end, so a stored ring of several points is
				// explicitly closed. DecomposeOutline removes the repeat when the caller wants
				// open rings.
				if (current.back() != current.front())
				{
					current.push_back(current.front());
				}
				rings.push_back(std::move(current));
				// A moved-from array has no guaranteed content, and the callbacks rely on
				// `current` being empty between contours.
				current = Array<Vec2>{};
			}

			template <class Curve>
			void addCurve(Curve& curve)
			{
				double x, y;
				curve.rewind(0);
				while (!agg::is_stop(curve.vertex(&x, &y)))
				{
					current.push_back(Vec2{x, y});
				}
			}
		};

		// Scales to pixels but leaves y pointing up: (96, -32) becomes (1.5, -0.5).
		[[nodiscard]] Vec2 Px(const FT_Vector* v) noexcept
		{
			return Vec2{v->x / 64.0, v->y / 64.0};
		}

		int RingMove(const FT_Vector* to, void* user)
		{
			auto& w = *static_cast<RingWalk*>(user);
			w.close();
			w.current.push_back(Px(to));
			return 0;
		}

		int RingLine(const FT_Vector* to, void* user)
		{
			static_cast<RingWalk*>(user)->current.push_back(Px(to));
			return 0;
		}

		int RingConic(const FT_Vector* control, const FT_Vector* to, void* user)
		{
			auto& w = *static_cast<RingWalk*>(user);
			// A curve starts at the ring's last point; without one there is nothing to draw from,
			// so the curve is skipped.
			if (w.current.empty())
			{
				return 0;
			}
			const Vec2 p0 = w.current.back();
			// The flattened curve emits its own start point first, so the stored copy is taken off
			// to avoid having it twice.
			w.current.pop_back();
			const Vec2 c = Px(control);
			const Vec2 e = Px(to);
			agg::curve3_div curve;
			curve.approximation_scale(1.0);
			curve.angle_tolerance(0.0);
			curve.init(p0.x, p0.y, c.x, c.y, e.x, e.y);
			w.addCurve(curve);
			return 0;
		}

		int RingCubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
		{
			auto& w = *static_cast<RingWalk*>(user);
			if (w.current.empty())
			{
				return 0;
			}
			const Vec2 p0 = w.current.back();
			w.current.pop_back();
			const Vec2 a = Px(c1);
			const Vec2 b = Px(c2);
			const Vec2 e = Px(to);
			agg::curve4_div curve;
			curve.approximation_scale(1.0);
			curve.angle_tolerance(0.0);
			curve.init(p0.x, p0.y, a.x, a.y, b.x, b.y, e.x, e.y);
			w.addCurve(curve);
			return 0;
		}

		struct Box
		{
			double minX = 0, minY = 0, maxX = 0, maxY = 0;
		};

		// Works in two passes, because the points cannot be moved to the box's corner until all
		// rings have been measured. On failure or with no points it returns no rings and leaves
		// `box` untouched.
		[[nodiscard]] Array<LineString> DecomposeOutline(FT_Outline* outline, Box& box, const CloseRing closeRing)
		{
			RingWalk walk;
			const FT_Outline_Funcs funcs{RingMove, RingLine, RingConic, RingCubic, 0, 0};
			if (FT_Outline_Decompose(outline, &funcs, &walk) != 0)
			{
				return {};
			}
			walk.close();

			double minX = std::numeric_limits<double>::infinity(), minY = minX;
			double maxX = -std::numeric_limits<double>::infinity(), maxY = maxX;
			for (Array<Vec2>& ring : walk.rings)
			{
				// Drops consecutive equal points, which would form sides of zero length.
				ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
				if ((closeRing == CloseRing::No) && (ring.size() >= 2) && (ring.back() == ring.front()))
				{
					ring.pop_back();
				}
				for (const Vec2& p : ring)
				{
					minX = std::min(minX, p.x);
					maxX = std::max(maxX, p.x);
					minY = std::min(minY, p.y);
					maxY = std::max(maxY, p.y);
				}
			}

			Array<LineString> result;
			// The minimum is still infinite when no ring had a point.
			if (!std::isfinite(minX))
			{
				return result;
			}
			for (Array<Vec2>& ring : walk.rings)
			{
				for (Vec2& p : ring)
				{
					// Moves the origin to the box's top left corner and turns y downwards. With
					// minX 2.25 and maxY 12, the point (3.5, 10) becomes (1.25, 2).
					p = Vec2{p.x - minX, maxY - p.y};
				}
				result.emplace_back(ring);
			}
			// The box is rounded because the glyph metrics hold whole pixels, and it keeps y
			// pointing up, so maxY is the top. The points above were shifted by the unrounded
			// bounds.
			box = Box{std::round(minX), std::round(minY), std::round(maxX), std::round(maxY)};
			return result;
		}

		// ---- the distance-field shape (pixels) ----

		struct ShapeWalk
		{
			sdf::Shape shape;
			// End of the last edge and start of the next, in pixels.
			Vec2 current{0, 0};
		};

		int ShapeMove(const FT_Vector* to, void* user)
		{
			auto& w = *static_cast<ShapeWalk*>(user);
			w.shape.contours.emplace_back();
			w.current = Px(to);
			return 0;
		}

		void AddEdge(ShapeWalk& w, const sdf::EdgeSegment& edge)
		{
			// An edge that arrives before any move still needs a contour to go into.
			if (w.shape.contours.empty())
			{
				w.shape.contours.emplace_back();
			}
			w.shape.contours.back().edges.push_back(edge);
			// The end point sits at the index of the degree: p[1] for a line, p[2] for a conic,
			// p[3] for a cubic.
			w.current = edge.p[edge.degree];
		}

		int ShapeLine(const FT_Vector* to, void* user)
		{
			auto& w = *static_cast<ShapeWalk*>(user);
			const Vec2 e = Px(to);
			// A line of zero length has no direction, so it is not stored as an edge.
			if (e == w.current)
			{
				return 0;
			}
			sdf::EdgeSegment edge;
			edge.degree = 1;
			edge.p[0] = w.current;
			edge.p[1] = e;
			AddEdge(w, edge);
			return 0;
		}

		int ShapeConic(const FT_Vector* control, const FT_Vector* to, void* user)
		{
			auto& w = *static_cast<ShapeWalk*>(user);
			sdf::EdgeSegment edge;
			edge.degree = 2;
			edge.p[0] = w.current;
			edge.p[1] = Px(control);
			edge.p[2] = Px(to);
			AddEdge(w, edge);
			return 0;
		}

		int ShapeCubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
		{
			auto& w = *static_cast<ShapeWalk*>(user);
			sdf::EdgeSegment edge;
			edge.degree = 3;
			edge.p[0] = w.current;
			edge.p[1] = Px(c1);
			edge.p[2] = Px(c2);
			edge.p[3] = Px(to);
			AddEdge(w, edge);
			return 0;
		}

		// A contour that does not end where it began is closed with a line, as the rasteriser closes it.
		void CloseContours(sdf::Shape& shape)
		{
			for (sdf::Contour& contour : shape.contours)
			{
				// A move with no edge after it leaves an empty contour, where front() and back()
				// would be invalid.
				if (contour.edges.empty())
				{
					continue;
				}
				const Vec2 start = contour.edges.front().p[0];
				const sdf::EdgeSegment& last = contour.edges.back();
				// Copied by value, because adding the closing edge may move the stored edges and
				// leave `last` dangling.
				const Vec2 end = last.p[last.degree];
				if (start != end)
				{
					sdf::EdgeSegment edge;
					edge.degree = 1;
					edge.p[0] = end;
					edge.p[1] = start;
					contour.edges.push_back(edge);
				}
			}
		}

		// Scales by 256, truncates and clamps: 0.5 gives 128, 1.0 gives 256 and is held at 255,
		// and negative distances give 0.
		[[nodiscard]] uint8 ToByte(const float v) noexcept
		{
			return static_cast<uint8>(std::clamp(static_cast<int32>(v * 256.0f), 0, 255));
		}

		// The field's texels from a prepared outline; touches no FreeType state, so it may run on any thread.
		[[nodiscard]] Image GenerateField(const FieldOutline& outline)
		{
			if (!outline.generate)
			{
				return Image{};
			}
			const int32 w = outline.width;
			const int32 h = outline.height;
			std::vector<float> field;
			Image image{static_cast<size_t>(w), static_cast<size_t>(h)};
			if (outline.multiChannel)
			{
				sdf::GenerateMSDF(field, w, h, outline.shape, 4.0, Vec2{1, 1}, outline.translate, 1.001);
				for (int32 y = 0; y < h; ++y)
				{
					// The field's rows run bottom to top and the image's top to bottom, so image
					// row 0 reads field row h - 1. With w 8 and h 10 that row starts at float 9 *
					// 8 * 3 = 216, three floats to a texel.
					const float* row = &field[static_cast<size_t>(h - 1 - y) * w * 3];
					for (int32 x = 0; x < w; ++x)
					{
						image[y][x] = Color{ToByte(row[x * 3]), ToByte(row[x * 3 + 1]), ToByte(row[x * 3 + 2]), 255};
					}
				}
			}
			else
			{
				sdf::GenerateSDF(field, w, h, outline.shape, 8.0, Vec2{1, 1}, outline.translate);
				for (int32 y = 0; y < h; ++y)
				{
					const float* row = &field[static_cast<size_t>(h - 1 - y) * w];
					for (int32 x = 0; x < w; ++x)
					{
						// The single distance goes into alpha over white, whereas the
						// multi-channel field above keeps its three distances in the colour
						// channels with alpha at 255.
						image[y][x] = Color{255, 255, 255, ToByte(row[x])};
					}
				}
			}
			return image;
		}
	}

	// Does the part that needs the face and leaves the rest to GenerateField. `generate` stays
	// false on each early return, which later yields an empty image. Returns before the metrics
	// are filled leave them at their defaults; later ones keep the advances, so the glyph can
	// still be laid out.
	FieldOutline PrepareFieldOutline(const FreeTypeFace face, const GlyphIndex glyphIndex, const int32 requestedBuffer,
	                                 const FaceMetrics& metrics, const bool multiChannel)
	{
		FieldOutline result;
		result.multiChannel = multiChannel;
		if (!LoadGlyphOutline(face, glyphIndex, metrics.style))
		{
			return result;
		}
		// A negative margin counts as none.
		const int32 buffer = std::max(0, requestedBuffer);

		ShapeWalk walk;
		const FT_Outline_Funcs funcs{ShapeMove, ShapeLine, ShapeConic, ShapeCubic, 0, 0};
		if ((face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) ||
		    (FT_Outline_Decompose(&face->glyph->outline, &funcs, &walk) != 0))
		{
			return result;
		}
		// A file decides how many edges a glyph has: past this the glyph is refused before any per-edge work.
		size_t edgeCount = 0;
		for (const sdf::Contour& contour : walk.shape.contours)
		{
			edgeCount += contour.edges.size();
		}
		if (edgeCount > MaxFieldEdges)
		{
			ZLV_LOG_FAIL(Fmt(U"❌ Font: glyph {} has {} edges, more than a distance field is made of ({})", glyphIndex,
			                 edgeCount, MaxFieldEdges));
			return result;
		}
		// Closing comes first because it can add edges, which the normalising, orienting and
		// colouring steps must see too.
		CloseContours(walk.shape);
		walk.shape.normalize();
		walk.shape.orientContours();
		sdf::EdgeColoringSimple(walk.shape, 3.0, 0);

		GlyphMetrics& m = result.metrics;
		FillAdvances(face, m);
		FillFace(metrics, m);
		m.glyphIndex = glyphIndex;
		m.buffer = buffer;

		// A glyph without contours, such as a space, ends here with its advances and no image.
		if (walk.shape.contours.empty())
		{
			return result;
		}

		double l = std::numeric_limits<double>::infinity(), b = l;
		double r = -std::numeric_limits<double>::infinity(), t = r;
		walk.shape.bounds(l, b, r, t);
		const int32 L = RoundAwayToInt32(l), B = RoundAwayToInt32(b), R = RoundAwayToInt32(r),
		            T = RoundAwayToInt32(t);
		// The image has the margin on both sides, while the metrics below describe the glyph
		// without it. For l 1.3, r 9.6 and a margin of 2, L is 1 and R is 10, so m.width is 9 and
		// w is 13.
		const int32 w = (R - L) + 2 * buffer;
		const int32 h = (T - B) + 2 * buffer;
		m.left = static_cast<int16>(L);
		m.top = static_cast<int16>(T);
		m.width = static_cast<int16>(R - L);
		m.height = static_cast<int16>(T - B);
		if ((w <= 0) || (h <= 0) || (w > MaxImageSide) || (h > MaxImageSide))
		{
			return result;
		}
		// Every texel measures against every flattened piece: a glyph far larger than its font size, or made
		// of a great many edges, would keep the generator busy for seconds.
		const double work = static_cast<double>(w) * h * static_cast<double>(sdf::CountPieces(walk.shape));
		if (work > MaxFieldWork)
		{
			ZLV_LOG_FAIL(Fmt(U"❌ Font: glyph {} ({}x{} texels, {} edges) is too costly for a distance field",
			                 glyphIndex, w, h, edgeCount));
			return result;
		}

		// Puts the glyph's lower left corner one margin inside the image: with L at -3 and a
		// margin of 2, x shifts by 5.
		result.translate = Vec2{static_cast<double>(buffer - L), static_cast<double>(buffer - B)};
		result.width = w;
		result.height = h;
		result.shape = std::move(walk.shape);
		// Set last, once size, shift and shape are all in place, since GenerateField relies on
		// them when this is true.
		result.generate = true;
		return result;
	}

	Image GenerateFieldImage(const FieldOutline& outline)
	{
		return GenerateField(outline);
	}

	namespace
	{
		struct FieldGlyph
		{
			GlyphMetrics metrics;
			Image image;
		};

		// Runs both steps in one call. The metrics are returned even when the image is empty.
		[[nodiscard]] FieldGlyph RenderField(const FT_Face face, const GlyphIndex glyphIndex, const int32 requestedBuffer,
		                                     const FaceMetrics& metrics, const bool multiChannel)
		{
			FieldOutline outline = PrepareFieldOutline(face, glyphIndex, requestedBuffer, metrics, multiChannel);
			return FieldGlyph{outline.metrics, GenerateField(outline)};
		}
	}

	// Whole-pixel division drops the fraction, so an ascender of 1000 gives 15. FreeType's
	// descender is normally negative, and its sign is turned here: -320 is stored as 5. Without a
	// face or an active size the metrics stay as they were.
	void ReadSizeMetrics(const FreeTypeFace face, FaceMetrics& metrics)
	{
		if (face && face->size)
		{
			metrics.ascender = static_cast<int16>(face->size->metrics.ascender / 64);
			metrics.descender = static_cast<int16>(-(face->size->metrics.descender / 64));
		}
	}

	// Success means that the slot is loaded and styled, not that it holds an outline, so callers
	// check the slot's format before decomposing it.
	bool LoadGlyphOutline(const FreeTypeFace face, const GlyphIndex glyphIndex, const FontStyle style)
	{
		if (!face)
		{
			return false;
		}
		if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING | FT_LOAD_NO_AUTOHINT) != 0)
		{
			return false;
		}
		ApplyStyle(face, style);
		return true;
	}

	// Measures a glyph without returning an image. Colour faces come first, whatever the method;
	// then field methods measure the outline, and the bitmap method measures the rendered bitmap.
	// A failed load returns default metrics.
	GlyphMetrics GetGlyphMetrics(const FreeTypeFace face, const GlyphIndex glyphIndex, const FaceMetrics& metrics,
	                             const FontMethod method)
	{
		GlyphMetrics m;
		if (!face)
		{
			return m;
		}

		// If the colour load fails, control falls through to the method's ordinary path.
		if (metrics.hasColor && (FT_Load_Glyph(face, glyphIndex, FT_LOAD_COLOR) == 0))
		{
			const FT_GlyphSlot slot = face->glyph;
			m.glyphIndex = glyphIndex;
			m.left = static_cast<int16>(slot->bitmap_left);
			m.top = static_cast<int16>(slot->bitmap_top);
			m.width = static_cast<int16>(slot->bitmap.width);
			m.height = static_cast<int16>(slot->bitmap.rows);
			FillAdvances(face, m);
			FillFace(metrics, m);
			return m;
		}

		if (method != FontMethod::Bitmap)
		{
			if (!LoadGlyphOutline(face, glyphIndex, metrics.style))
			{
				return GlyphMetrics{};
			}
			const FT_GlyphSlot slot = face->glyph;
			PointWalk walk;
			const FT_Outline_Funcs funcs{WalkMove, WalkLine, WalkConic, WalkCubic, 0, 0};
			if ((slot->format == FT_GLYPH_FORMAT_OUTLINE) && (FT_Outline_Decompose(&slot->outline, &funcs, &walk) == 0) &&
			    walk.any)
			{
				const int32 l = RoundAwayToInt32(walk.minX / 64.0);
				const int32 b = RoundAwayToInt32(walk.minY / 64.0);
				const int32 r = RoundAwayToInt32(walk.maxX / 64.0);
				const int32 t = RoundAwayToInt32(walk.maxY / 64.0);
				// A box that rounds to nothing in either direction stays all zero: a bar from y
				// 2.6 to 3.4 has both edges at 3. The advances are still filled in below.
				if ((r != l) && (t != b))
				{
					m.left = static_cast<int16>(l);
					m.top = static_cast<int16>(t);
					m.width = static_cast<int16>(r - l);
					m.height = static_cast<int16>(t - b);
				}
			}
		}
		else
		{
			// Colour is switched off in the metrics passed on, because a colour face gets here
			// after its colour load has failed and should now take the plain path.
			if (!LoadBitmapGlyph(face, glyphIndex, FaceMetrics{.hasColor = false, .style = metrics.style}))
			{
				return GlyphMetrics{};
			}
			const FT_GlyphSlot slot = face->glyph;
			if (slot->format != FT_GLYPH_FORMAT_BITMAP)
			{
				// The bitmap's position and size are read from the slot after rendering, so the
				// glyph is rendered even though its pixels are not used.
				FT_Render_Glyph(slot, IsBitmapStrike(metrics.style) ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL);
			}
			m.left = static_cast<int16>(slot->bitmap_left);
			m.top = static_cast<int16>(slot->bitmap_top);
			m.width = static_cast<int16>(slot->bitmap.width);
			m.height = static_cast<int16>(slot->bitmap.rows);
		}

		m.glyphIndex = glyphIndex;
		FillAdvances(face, m);
		FillFace(metrics, m);
		return m;
	}

	// A failed load or render returns an empty result. An image that is empty or too large is
	// skipped, but the metrics are still filled.
	BitmapGlyph RenderBitmapGlyph(const FreeTypeFace face, const GlyphIndex glyphIndex, const FaceMetrics& metrics)
	{
		BitmapGlyph result;
		if (!face || !LoadBitmapGlyph(face, glyphIndex, metrics))
		{
			return result;
		}
		const FT_GlyphSlot slot = face->glyph;
		if (slot->format != FT_GLYPH_FORMAT_BITMAP)
		{
			if (FT_Render_Glyph(slot, IsBitmapStrike(metrics.style) ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0)
			{
				return result;
			}
		}

		const FT_Bitmap& bitmap = slot->bitmap;
		const int32 width = static_cast<int32>(bitmap.width);
		const int32 rows = static_cast<int32>(bitmap.rows);
		if ((width <= MaxImageSide) && (rows <= MaxImageSide) && (width > 0) && (rows > 0))
		{
			// Starts as opaque white, so the mono and grey cases below need to write only alpha.
			result.image = Image{static_cast<size_t>(width), static_cast<size_t>(rows), Color{255, 255, 255, 255}};
			// Bytes from one row to the next. Rows may be padded, so the width cannot stand in for
			// it.
			const int32 pitch = bitmap.pitch;
			for (int32 y = 0; y < rows; ++y)
			{
				const uint8* const row = bitmap.buffer + static_cast<ptrdiff_t>(y) * pitch;
				Color* const out = result.image[y];
				switch (bitmap.pixel_mode)
				{
				case FT_PIXEL_MODE_MONO:
					for (int32 x = 0; x < width; ++x)
					{
						// One bit per pixel, highest bit first: x 10 is in byte 1 at bit 5.
						out[x].a = ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0;
					}
					break;
				case FT_PIXEL_MODE_GRAY:
					for (int32 x = 0; x < width; ++x)
					{
						out[x].a = row[x];
					}
					break;
				case FT_PIXEL_MODE_BGRA:
					for (int32 x = 0; x < width; ++x)
					{
						const uint8 B = row[x * 4], G = row[x * 4 + 1], R = row[x * 4 + 2], A = row[x * 4 + 3];
						// FreeType's BGRA colours are premultiplied by alpha, which is undone
						// here: red 64 at alpha 128 becomes 127. Alpha 255 needs no change, and
						// alpha 0 would divide by zero, so both are copied as they are.
						if ((0 < A) && (A < 255))
						{
							const float k = 255.0f / A;
							out[x] = Color{static_cast<uint8>(R * k), static_cast<uint8>(G * k), static_cast<uint8>(B * k), A};
						}
						else
						{
							out[x] = Color{R, G, B, A};
						}
					}
					break;
				default:
					break;
				}
			}
		}

		result.glyphIndex = glyphIndex;
		result.left = static_cast<int16>(slot->bitmap_left);
		result.top = static_cast<int16>(slot->bitmap_top);
		result.width = static_cast<int16>(width);
		result.height = static_cast<int16>(rows);
		FillAdvances(face, result);
		FillFace(metrics, result);
		return result;
	}

	OutlineGlyph RenderOutlineGlyph(const FreeTypeFace face, const GlyphIndex glyphIndex, const CloseRing closeRing,
	                                const FaceMetrics& metrics)
	{
		OutlineGlyph result;
		// The load has to be tested first: it rejects a null face, and the slot's format means
		// nothing until it succeeds.
		if (!LoadGlyphOutline(face, glyphIndex, metrics.style) || (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE))
		{
			return result;
		}
		Box box;
		result.rings = DecomposeOutline(&face->glyph->outline, box, closeRing);
		result.glyphIndex = glyphIndex;
		// Without rings the box was not set, so the position and size keep their defaults, while
		// the advances are still filled.
		if (!result.rings.empty())
		{
			result.left = static_cast<int16>(box.minX);
			result.top = static_cast<int16>(box.maxY);
			result.width = static_cast<int16>(box.maxX - box.minX);
			result.height = static_cast<int16>(box.maxY - box.minY);
		}
		FillAdvances(face, result);
		FillFace(metrics, result);
		return result;
	}

	SDFGlyph RenderSDFGlyph(const FreeTypeFace face, const GlyphIndex glyphIndex, const int32 buffer,
	                        const FaceMetrics& metrics)
	{
		FieldGlyph field = RenderField(face, glyphIndex, buffer, metrics, false);
		SDFGlyph result;
		// Assigns just the metrics base of the result; the image is moved in separately to avoid
		// copying its pixels.
		static_cast<GlyphMetrics&>(result) = field.metrics;
		result.image = std::move(field.image);
		return result;
	}

	MSDFGlyph RenderMSDFGlyph(const FreeTypeFace face, const GlyphIndex glyphIndex, const int32 buffer,
	                          const FaceMetrics& metrics)
	{
		// Takes the same path as RenderSDFGlyph, with the last argument choosing the three-channel
		// field.
		FieldGlyph field = RenderField(face, glyphIndex, buffer, metrics, true);
		MSDFGlyph result;
		static_cast<GlyphMetrics&>(result) = field.metrics;
		result.image = std::move(field.image);
		return result;
	}
}
