/*
 * Draws, measures and paints a text that is shaped once, at construction. Short overloads fill in
 * the default style, the font's own size or a Vec2, then pass on to the fullest overload of their
 * group, which hands font id, text and clusters to the engine's Font component. Centred and
 * anchored drawing first measures the text at the size to be drawn, then turns the given point
 * into a start position. Painting into an Image goes another way: it walks the clusters here with
 * its own pen and places one bitmap per glyph. The clusters index into the text, so the two must
 * stay in step.
 */
#include "zlv/DrawableText.hpp"

#include <cmath>
#include "core/engine/EngineCore.hpp"
#include "font/font/IZelvoFont.hpp"

namespace zlv
{
	namespace
	{
		// Every member draws and measures with plain line height.
		constexpr double LineHeightScale = 1.0;

		// Looked up anew on each call, so no reference to the component is held between calls. The
		// result is dereferenced at once, so the engine's Font component has to exist before
		// anything here draws or measures.
		[[nodiscard]] IZelvoFont& Component()
		{
			return *ZELVO_ENGINE(Font);
		}

		// True for U+0000 to U+001F and for U+007F to U+009F, both ends included. Space (U+0020)
		// and no-break space (U+00A0) fall just outside and are handled as ordinary glyphs.
		[[nodiscard]] bool IsControl(const char32 ch) noexcept
		{
			return (ch <= 0x1F) || ((0x7F <= ch) && (ch <= 0x9F));
		}

		// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. A plain cast would cut
		// towards zero and shift glyphs at negative positions the other way from those at positive
		// ones.
		[[nodiscard]] int32 RoundAway(const double v) noexcept
		{
			return static_cast<int32>(std::round(v));
		}

		// Selects the Image call that PaintGlyphs makes for each glyph, so that one layout loop
		// serves all three ways of painting.
		enum class PaintMode
		{
			Paint,
			Stamp,
			Overwrite,
		};
	}

	DrawableText::DrawableText() = default;

	// The clusters are shaped from the members font and text, not from the parameters, so the
	// class has to declare font and text before clusters: members are initialised in declaration
	// order.
	DrawableText::DrawableText(const Font& _font, const String& _text)
	    : font{_font}, text{_text}, clusters{font.getGlyphClusters(text, true, Ligature::Yes)}
	{
	}

	// Reading the member text matters even more here: _text has already been moved from when the
	// clusters are shaped, so shaping the parameter instead could see an emptied string.
	DrawableText::DrawableText(const Font& _font, String&& _text)
	    : font{_font}, text{std::move(_text)}, clusters{font.getGlyphClusters(text, true, Ligature::Yes)}
	{
	}

	// Takes no size to choose from: the result is the font's own size, widened to double for the
	// overloads that were given none.
	double DrawableText::fontSizeOrOwn() const
	{
		return static_cast<double>(font.fontSize());
	}

	// The advances are for the font's own size; a caller drawing at another size cannot use them
	// unchanged.
	Array<double> DrawableText::getXAdvances() const
	{
		return Component().getXAdvances(font.id(), text, clusters, fontSizeOrOwn());
	}

	// ---- draw: the top-left corner ----

	RectF DrawableText::draw(const Vec2& pos, const ColorF& color) const
	{
		return draw(TextStyle::Default(), fontSizeOrOwn(), pos, color);
	}

	RectF DrawableText::draw(const double x, const double y, const ColorF& color) const
	{
		return draw(TextStyle::Default(), fontSizeOrOwn(), Vec2{x, y}, color);
	}

	RectF DrawableText::draw(const double fontSize, const Vec2& pos, const ColorF& color) const
	{
		return draw(TextStyle::Default(), fontSize, pos, color);
	}

	// With three leading numbers the size comes first and the position after it; with two, they
	// are x and y at the font's own size.
	RectF DrawableText::draw(const double fontSize, const double x, const double y, const ColorF& color) const
	{
		return draw(TextStyle::Default(), fontSize, Vec2{x, y}, color);
	}

	RectF DrawableText::draw(const TextStyle& textStyle, const Vec2& pos, const ColorF& color) const
	{
		return draw(textStyle, fontSizeOrOwn(), pos, color);
	}

	RectF DrawableText::draw(const TextStyle& textStyle, const double x, const double y, const ColorF& color) const
	{
		return draw(textStyle, fontSizeOrOwn(), Vec2{x, y}, color);
	}

	RectF DrawableText::draw(const TextStyle& textStyle, const double fontSize, const double x, const double y,
	                         const ColorF& color) const
	{
		return draw(textStyle, fontSize, Vec2{x, y}, color);
	}

	// The end of the chain for drawing from a point. The component receives the clusters made at
	// construction, so drawing at another size or in another style does not shape the text again.
	RectF DrawableText::draw(const TextStyle& textStyle, const double fontSize, const Vec2& pos,
	                         const ColorF& color) const
	{
		return Component().draw(font.id(), text, clusters, pos, fontSize, textStyle, color, LineHeightScale);
	}

	// ---- draw in an area ----

	bool DrawableText::draw(const RectF& area, const ColorF& color) const
	{
		return draw(TextStyle::Default(), fontSizeOrOwn(), area, color);
	}

	bool DrawableText::draw(const double fontSize, const RectF& area, const ColorF& color) const
	{
		return draw(TextStyle::Default(), fontSize, area, color);
	}

	bool DrawableText::draw(const TextStyle& textStyle, const RectF& area, const ColorF& color) const
	{
		return draw(textStyle, fontSizeOrOwn(), area, color);
	}

	// The area overloads end here. They return the component's bool as it is, where the overloads
	// that take a point return a RectF.
	bool DrawableText::draw(const TextStyle& textStyle, const double fontSize, const RectF& area,
	                        const ColorF& color) const
	{
		return Component().draw(font.id(), text, clusters, area, fontSize, textStyle, color, LineHeightScale);
	}

	// Places the text so that the chosen anchor of its measured box falls on pos. Centre goes
	// through drawAt, so both give the same placement; other anchors need only the box's width and
	// height.
	RectF DrawableText::drawAnchored(const TextStyle& textStyle, const double fontSize, const Arg::AnchorPoint point,
	                                 const Vec2& pos, const ColorF& color) const
	{
		if (point == Arg::AnchorPoint::Center)
		{
			return drawAt(textStyle, fontSize, pos, color);
		}
		// Measured at the same size as the draw below; a box of another size would put the anchor
		// off by the difference.
		const RectF r0 = region(fontSize);
		return draw(textStyle, fontSize, detail::AnchoredTopLeft(point, pos, r0.w, r0.h), color);
	}

	// ---- drawAt: the centre ----

	RectF DrawableText::drawAt(const Vec2& pos, const ColorF& color) const
	{
		return drawAt(TextStyle::Default(), fontSizeOrOwn(), pos, color);
	}

	RectF DrawableText::drawAt(const double x, const double y, const ColorF& color) const
	{
		return drawAt(TextStyle::Default(), fontSizeOrOwn(), Vec2{x, y}, color);
	}

	RectF DrawableText::drawAt(const double fontSize, const Vec2& pos, const ColorF& color) const
	{
		return drawAt(TextStyle::Default(), fontSize, pos, color);
	}

	RectF DrawableText::drawAt(const double fontSize, const double x, const double y, const ColorF& color) const
	{
		return drawAt(TextStyle::Default(), fontSize, Vec2{x, y}, color);
	}

	RectF DrawableText::drawAt(const TextStyle& textStyle, const Vec2& pos, const ColorF& color) const
	{
		return drawAt(textStyle, fontSizeOrOwn(), pos, color);
	}

	RectF DrawableText::drawAt(const TextStyle& textStyle, const double x, const double y, const ColorF& color) const
	{
		return drawAt(textStyle, fontSizeOrOwn(), Vec2{x, y}, color);
	}

	RectF DrawableText::drawAt(const TextStyle& textStyle, const double fontSize, const double x, const double y,
	                           const ColorF& color) const
	{
		return drawAt(textStyle, fontSize, Vec2{x, y}, color);
	}

	// Measures first, then draws from the top-left corner, so each centred draw costs a
	// measurement as well. Style is not part of the measurement: the same text at the same size is
	// centred alike in every style.
	RectF DrawableText::drawAt(const TextStyle& textStyle, const double fontSize, const Vec2& pos,
	                           const ColorF& color) const
	{
		const RectF r0 = region(fontSize);
		return draw(textStyle, fontSize, detail::CenteredTopLeft(r0, pos), color);
	}

	// ---- drawBase: the baseline start ----

	RectF DrawableText::drawBase(const Vec2& pos, const ColorF& color) const
	{
		return drawBase(TextStyle::Default(), fontSizeOrOwn(), pos, color);
	}

	RectF DrawableText::drawBase(const double x, const double y, const ColorF& color) const
	{
		return drawBase(TextStyle::Default(), fontSizeOrOwn(), Vec2{x, y}, color);
	}

	RectF DrawableText::drawBase(const double fontSize, const Vec2& pos, const ColorF& color) const
	{
		return drawBase(TextStyle::Default(), fontSize, pos, color);
	}

	RectF DrawableText::drawBase(const double fontSize, const double x, const double y, const ColorF& color) const
	{
		return drawBase(TextStyle::Default(), fontSize, Vec2{x, y}, color);
	}

	RectF DrawableText::drawBase(const TextStyle& textStyle, const Vec2& pos, const ColorF& color) const
	{
		return drawBase(textStyle, fontSizeOrOwn(), pos, color);
	}

	RectF DrawableText::drawBase(const TextStyle& textStyle, const double x, const double y,
	                             const ColorF& color) const
	{
		return drawBase(textStyle, fontSizeOrOwn(), Vec2{x, y}, color);
	}

	RectF DrawableText::drawBase(const TextStyle& textStyle, const double fontSize, const double x, const double y,
	                             const ColorF& color) const
	{
		return drawBase(textStyle, fontSize, Vec2{x, y}, color);
	}

	RectF DrawableText::drawBase(const TextStyle& textStyle, const double fontSize, const Vec2& pos,
	                             const ColorF& color) const
	{
		return Component().drawBase(font.id(), text, clusters, pos, fontSize, textStyle, color, LineHeightScale);
	}

	// ---- drawBaseAt: the baseline's horizontal centre ----

	RectF DrawableText::drawBaseAt(const Vec2& pos, const ColorF& color) const
	{
		return drawBaseAt(TextStyle::Default(), fontSizeOrOwn(), pos, color);
	}

	RectF DrawableText::drawBaseAt(const double x, const double y, const ColorF& color) const
	{
		return drawBaseAt(TextStyle::Default(), fontSizeOrOwn(), Vec2{x, y}, color);
	}

	RectF DrawableText::drawBaseAt(const double fontSize, const Vec2& pos, const ColorF& color) const
	{
		return drawBaseAt(TextStyle::Default(), fontSize, pos, color);
	}

	RectF DrawableText::drawBaseAt(const double fontSize, const double x, const double y, const ColorF& color) const
	{
		return drawBaseAt(TextStyle::Default(), fontSize, Vec2{x, y}, color);
	}

	RectF DrawableText::drawBaseAt(const TextStyle& textStyle, const Vec2& pos, const ColorF& color) const
	{
		return drawBaseAt(textStyle, fontSizeOrOwn(), pos, color);
	}

	RectF DrawableText::drawBaseAt(const TextStyle& textStyle, const double x, const double y,
	                               const ColorF& color) const
	{
		return drawBaseAt(textStyle, fontSizeOrOwn(), Vec2{x, y}, color);
	}

	RectF DrawableText::drawBaseAt(const TextStyle& textStyle, const double fontSize, const double x, const double y,
	                               const ColorF& color) const
	{
		return drawBaseAt(textStyle, fontSize, Vec2{x, y}, color);
	}

	// Uses regionBase rather than region because the start position wanted here lies on the
	// baseline, not at the top-left corner.
	RectF DrawableText::drawBaseAt(const TextStyle& textStyle, const double fontSize, const Vec2& pos,
	                               const ColorF& color) const
	{
		const RectF r0 = regionBase(fontSize);
		return drawBase(textStyle, fontSize, detail::CenteredBaseline(r0, pos), color);
	}

	// ---- regions ----

	RectF DrawableText::region(const Vec2& pos) const
	{
		return region(fontSizeOrOwn(), pos);
	}

	RectF DrawableText::region(const double x, const double y) const
	{
		return region(fontSizeOrOwn(), Vec2{x, y});
	}

	// Shares LineHeightScale with the draw calls. If measuring and drawing used different values,
	// text of several lines would be centred by a height it is not drawn with.
	RectF DrawableText::region(const double fontSize, const Vec2& pos) const
	{
		return Component().region(font.id(), text, clusters, pos, fontSize, LineHeightScale);
	}

	RectF DrawableText::region(const double fontSize, const double x, const double y) const
	{
		return region(fontSize, Vec2{x, y});
	}

	RectF DrawableText::regionAt(const Vec2& pos) const
	{
		return regionAt(fontSizeOrOwn(), pos);
	}

	RectF DrawableText::regionAt(const double x, const double y) const
	{
		return regionAt(fontSizeOrOwn(), Vec2{x, y});
	}

	// Starts from the same measurement as drawAt, but returns the moved box and draws nothing.
	RectF DrawableText::regionAt(const double fontSize, const Vec2& pos) const
	{
		return detail::CenteredRegion(region(fontSize), pos);
	}

	RectF DrawableText::regionAt(const double fontSize, const double x, const double y) const
	{
		return regionAt(fontSize, Vec2{x, y});
	}

	RectF DrawableText::regionBase(const Vec2& pos) const
	{
		return regionBase(fontSizeOrOwn(), pos);
	}

	RectF DrawableText::regionBase(const double x, const double y) const
	{
		return regionBase(fontSizeOrOwn(), Vec2{x, y});
	}

	RectF DrawableText::regionBase(const double fontSize, const Vec2& pos) const
	{
		return Component().regionBase(font.id(), text, clusters, pos, fontSize, LineHeightScale);
	}

	RectF DrawableText::regionBase(const double fontSize, const double x, const double y) const
	{
		return regionBase(fontSize, Vec2{x, y});
	}

	RectF DrawableText::regionBaseAt(const Vec2& pos) const
	{
		return regionBaseAt(fontSizeOrOwn(), pos);
	}

	RectF DrawableText::regionBaseAt(const double x, const double y) const
	{
		return regionBaseAt(fontSizeOrOwn(), Vec2{x, y});
	}

	RectF DrawableText::regionBaseAt(const double fontSize, const Vec2& pos) const
	{
		return detail::CenteredBaseRegion(regionBase(fontSize), pos);
	}

	RectF DrawableText::regionBaseAt(const double fontSize, const double x, const double y) const
	{
		return regionBaseAt(fontSize, Vec2{x, y});
	}

	// ---- painting into images ----

	namespace
	{
		// Lays the glyphs out from topLeft, the top of the first line, and paints each into dst.
		// There is no size or style parameter: bitmaps, advances and line height come straight
		// from the font. No line is wrapped; only a newline in the text starts another.
		void PaintGlyphs(const DrawableText& drawable, Image& dst, const Vec2& topLeft, const Color& color,
		                 const PaintMode mode)
		{
			const double spaceWidth = drawable.font.spaceWidth();
			const double height = drawable.font.height();
			Vec2 pen = topLeft;

			for (const ShapedGlyph& glyph : drawable.clusters)
			{
				// A cluster index past the end of the text reads as U+0000, which counts as a
				// control character, so that glyph is skipped without an out-of-range read.
				const char32 ch = (glyph.cluster < drawable.text.size()) ? drawable.text[glyph.cluster] : U'\0';
				if (IsControl(ch))
				{
					if (ch == U'\t')
					{
						// A fixed step, not a tab stop: with a space width of 8, a pen at x = 13
						// moves to 45 wherever the line began.
						pen.x += (4 * spaceWidth);
					}
					else if (ch == U'\n')
					{
						// Back to the starting x, one line height down: from a topLeft of (20, 10)
						// with height 30, the second line starts at (20, 40).
						pen.x = topLeft.x;
						pen.y += height;
					}
					// Control characters never reach the bitmap code. Those other than tab and
					// newline leave the pen alone, so a carriage return before a newline adds no
					// extra movement.
					continue;
				}

				// Glyph indices are looked up in drawable.font alone, so only glyphs with
				// fontIndex 0 are rendered; others leave the pen where it is.
				if (glyph.fontIndex != 0)
				{
					continue;
				}

				const BitmapGlyph bitmap = drawable.font.renderBitmapByGlyphIndex(glyph.glyphIndex);
				// The pen marks the top of the line, so ascender minus top lowers the bitmap to
				// its place, and buffer is taken off on both axes. With ascender 30, top 22, left
				// 1 and buffer 2, the image lands 6 below the pen and 1 to its left.
				const Point at{RoundAway(pen.x + (bitmap.left - bitmap.buffer)),
				               RoundAway(pen.y + (bitmap.ascender - bitmap.top - bitmap.buffer))};
				switch (mode)
				{
				case PaintMode::Paint:
					bitmap.image.paint(dst, at, color);
					break;
				case PaintMode::Stamp:
					bitmap.image.stamp(dst, at, color);
					break;
				case PaintMode::Overwrite:
					bitmap.image.overwrite(dst, at);
					break;
				}
				// Only the position is rounded, never the pen, so errors do not add up: advances
				// of 7.4 put glyphs at 0, 7 and 15, where rounding each advance would give 0, 7
				// and 14.
				pen.x += bitmap.xAdvance;
			}
		}

		// Turns a centre into the starting pen for PaintGlyphs. It measures at the font's own
		// size, the one size that painting uses.
		[[nodiscard]] Vec2 CenteredPen(const DrawableText& drawable, const Vec2& pos)
		{
			return detail::CenteredTopLeft(drawable.region(), pos);
		}
	}

	void DrawableText::paint(Image& dst, const Vec2& pos, const Color& color) const
	{
		PaintGlyphs(*this, dst, pos, color, PaintMode::Paint);
	}

	void DrawableText::paint(Image& dst, const double x, const double y, const Color& color) const
	{
		paint(dst, Vec2{x, y}, color);
	}

	void DrawableText::paintAt(Image& dst, const Vec2& pos, const Color& color) const
	{
		PaintGlyphs(*this, dst, CenteredPen(*this, pos), color, PaintMode::Paint);
	}

	void DrawableText::paintAt(Image& dst, const double x, const double y, const Color& color) const
	{
		paintAt(dst, Vec2{x, y}, color);
	}

	void DrawableText::stamp(Image& dst, const Vec2& pos, const Color& color) const
	{
		PaintGlyphs(*this, dst, pos, color, PaintMode::Stamp);
	}

	void DrawableText::stamp(Image& dst, const double x, const double y, const Color& color) const
	{
		stamp(dst, Vec2{x, y}, color);
	}

	void DrawableText::stampAt(Image& dst, const Vec2& pos, const Color& color) const
	{
		PaintGlyphs(*this, dst, CenteredPen(*this, pos), color, PaintMode::Stamp);
	}

	void DrawableText::stampAt(Image& dst, const double x, const double y, const Color& color) const
	{
		stampAt(dst, Vec2{x, y}, color);
	}

	void DrawableText::overwrite(Image& dst, const Vec2& pos) const
	{
		// The colour only fills the parameter: the overwrite branch of PaintGlyphs does not read
		// it.
		PaintGlyphs(*this, dst, pos, Palette::White, PaintMode::Overwrite);
	}

	void DrawableText::overwrite(Image& dst, const double x, const double y) const
	{
		overwrite(dst, Vec2{x, y});
	}

	void DrawableText::overwriteAt(Image& dst, const Vec2& pos) const
	{
		PaintGlyphs(*this, dst, CenteredPen(*this, pos), Palette::White, PaintMode::Overwrite);
	}

	void DrawableText::overwriteAt(Image& dst, const double x, const double y) const
	{
		overwriteAt(dst, Vec2{x, y});
	}
}
