/*
 * Keeps a text together with its font and the glyphs shaped from it, so one shaping can serve many
 * draws, measurements and paints. An object is made directly or by Font's call operator, defined
 * at the end, which formats its arguments into the text. The drawing functions share one order of
 * parameters: an optional style, an optional size, then the position as a Vec2 or as x and y. The
 * anchored templates turn a compile-time anchor point into an ordinary argument and meet in one
 * private function.
 */
#pragma once
// DrawableText: a text shaped once with a font, drawn, measured or painted into an image at an anchor.
#include "Array.hpp"
#include "Color.hpp"
#include "Font.hpp"
#include "Format.hpp"
#include "Glyph.hpp"
#include "Image.hpp"
#include "PointVector.hpp"
#include "Rect.hpp"
#include "String.hpp"
#include "TextAnchor.hpp"
#include "TextStyle.hpp"

namespace zlv
{
	// The member functions are const, but the fields are public and nothing ties them together:
	// assigning font or text leaves clusters as they were. To change either, assign a whole new
	// DrawableText, so that the three agree again.
	class DrawableText
	{
	public:
		// Held by value, so the object does not depend on the caller's Font variable staying in
		// scope.
		Font font;

		String text;

		// `text` as shaped with `font` (and its fallback fonts) when this was made.
		Array<ShapedGlyph> clusters;

		DrawableText();
		DrawableText(const Font& _font, const String& _text);
		// Chosen for temporaries and for strings passed through std::move; treat a moved string as
		// given away.
		DrawableText(const Font& _font, String&& _text);

		// Advances per glyph at the font's own size.
		[[nodiscard]] Array<double> getXAdvances() const;

		// Top-left corner of the text's region at the position.
		RectF draw(const Vec2& pos = Vec2{0, 0}, const ColorF& color = Palette::White) const;
		RectF draw(double x, double y, const ColorF& color = Palette::White) const;
		// A lone number is a size, two numbers are a position: draw(32) means size 32 at the
		// origin, while draw(32, 50) means x = 32, y = 50. To give a size and a position, wrap the
		// position in a Vec2 or pass three numbers.
		RectF draw(double fontSize, const Vec2& pos = Vec2{0, 0}, const ColorF& color = Palette::White) const;
		// The size comes first: draw(32, 100, 50) is size 32 at (100, 50).
		RectF draw(double fontSize, double x, double y, const ColorF& color = Palette::White) const;
		RectF draw(const TextStyle& textStyle, const Vec2& pos = Vec2{0, 0}, const ColorF& color = Palette::White) const;
		RectF draw(const TextStyle& textStyle, double x, double y, const ColorF& color = Palette::White) const;
		RectF draw(const TextStyle& textStyle, double fontSize, const Vec2& pos = Vec2{0, 0},
		           const ColorF& color = Palette::White) const;
		RectF draw(const TextStyle& textStyle, double fontSize, double x, double y,
		           const ColorF& color = Palette::White) const;

		// Inside the area, wrapped at glyph boundaries and cut with an ellipsis; true when the whole text fitted.
		bool draw(const RectF& area, const ColorF& color = Palette::White) const;
		// The overloads taking an area return bool, not the RectF of the others, so switching from
		// a position to an area changes what the result means.
		bool draw(double fontSize, const RectF& area, const ColorF& color = Palette::White) const;
		bool draw(const TextStyle& textStyle, const RectF& area, const ColorF& color = Palette::White) const;
		bool draw(const TextStyle& textStyle, double fontSize, const RectF& area,
		          const ColorF& color = Palette::White) const;

		// The named point of the text's region at the anchor's position.
		template <Arg::AnchorPoint Point>
		RectF draw(const Arg::Anchor<Point>& anchor, const ColorF& color = Palette::White) const
		{
			// Point is the template parameter here, a value deduced from the anchor's type, and
			// hides the type zlv::Point inside the function. The star reads the position out of
			// the anchor.
			return drawAnchored(TextStyle::Default(), fontSizeOrOwn(), Point, *anchor, color);
		}

		template <Arg::AnchorPoint Point>
		RectF draw(const TextStyle& textStyle, const Arg::Anchor<Point>& anchor,
		           const ColorF& color = Palette::White) const
		{
			return drawAnchored(textStyle, fontSizeOrOwn(), Point, *anchor, color);
		}

		// With an anchor, a size can only be given after a style; pass TextStyle::Default(), as
		// the overload without a style does itself, to change the size alone.
		template <Arg::AnchorPoint Point>
		RectF draw(const TextStyle& textStyle, double fontSize, const Arg::Anchor<Point>& anchor,
		           const ColorF& color = Palette::White) const
		{
			return drawAnchored(textStyle, fontSize, Point, *anchor, color);
		}

		// The centre of the text's region at the position.
		RectF drawAt(const Vec2& pos = Vec2{0, 0}, const ColorF& color = Palette::White) const;
		// For a region 120 wide and 40 high, drawAt(200, 100) puts the top-left corner at (140,
		// 80).
		RectF drawAt(double x, double y, const ColorF& color = Palette::White) const;
		RectF drawAt(double fontSize, const Vec2& pos = Vec2{0, 0}, const ColorF& color = Palette::White) const;
		RectF drawAt(double fontSize, double x, double y, const ColorF& color = Palette::White) const;
		RectF drawAt(const TextStyle& textStyle, const Vec2& pos = Vec2{0, 0},
		             const ColorF& color = Palette::White) const;
		RectF drawAt(const TextStyle& textStyle, double x, double y, const ColorF& color = Palette::White) const;
		RectF drawAt(const TextStyle& textStyle, double fontSize, const Vec2& pos = Vec2{0, 0},
		             const ColorF& color = Palette::White) const;
		RectF drawAt(const TextStyle& textStyle, double fontSize, double x, double y,
		             const ColorF& color = Palette::White) const;

		// The start of the first line's baseline at the position.
		RectF drawBase(const Vec2& pos = Vec2{0, 0}, const ColorF& color = Palette::White) const;
		RectF drawBase(double x, double y, const ColorF& color = Palette::White) const;
		RectF drawBase(double fontSize, const Vec2& pos = Vec2{0, 0}, const ColorF& color = Palette::White) const;
		RectF drawBase(double fontSize, double x, double y, const ColorF& color = Palette::White) const;
		RectF drawBase(const TextStyle& textStyle, const Vec2& pos = Vec2{0, 0},
		               const ColorF& color = Palette::White) const;
		RectF drawBase(const TextStyle& textStyle, double x, double y, const ColorF& color = Palette::White) const;
		RectF drawBase(const TextStyle& textStyle, double fontSize, const Vec2& pos = Vec2{0, 0},
		               const ColorF& color = Palette::White) const;
		RectF drawBase(const TextStyle& textStyle, double fontSize, double x, double y,
		               const ColorF& color = Palette::White) const;

		// The first line's baseline centred horizontally on the position.
		RectF drawBaseAt(const Vec2& pos = Vec2{0, 0}, const ColorF& color = Palette::White) const;
		RectF drawBaseAt(double x, double y, const ColorF& color = Palette::White) const;
		RectF drawBaseAt(double fontSize, const Vec2& pos = Vec2{0, 0}, const ColorF& color = Palette::White) const;
		RectF drawBaseAt(double fontSize, double x, double y, const ColorF& color = Palette::White) const;
		RectF drawBaseAt(const TextStyle& textStyle, const Vec2& pos = Vec2{0, 0},
		                 const ColorF& color = Palette::White) const;
		RectF drawBaseAt(const TextStyle& textStyle, double x, double y, const ColorF& color = Palette::White) const;
		RectF drawBaseAt(const TextStyle& textStyle, double fontSize, const Vec2& pos = Vec2{0, 0},
		                 const ColorF& color = Palette::White) const;
		RectF drawBaseAt(const TextStyle& textStyle, double fontSize, double x, double y,
		                 const ColorF& color = Palette::White) const;

		// The region functions mirror the draw families but take no style, so they measure from
		// size and position alone. As with draw, region(32) is a size and region(32, 50) a
		// position.
		[[nodiscard]] RectF region(const Vec2& pos = Vec2{0, 0}) const;
		[[nodiscard]] RectF region(double x, double y) const;
		[[nodiscard]] RectF region(double fontSize, const Vec2& pos = Vec2{0, 0}) const;
		[[nodiscard]] RectF region(double fontSize, double x, double y) const;

		// The position has no default here, unlike in drawAt and the other region families, so
		// regionAt() does not compile.
		[[nodiscard]] RectF regionAt(const Vec2& pos) const;
		[[nodiscard]] RectF regionAt(double x, double y) const;
		[[nodiscard]] RectF regionAt(double fontSize, const Vec2& pos) const;
		[[nodiscard]] RectF regionAt(double fontSize, double x, double y) const;

		[[nodiscard]] RectF regionBase(const Vec2& pos = Vec2{0, 0}) const;
		[[nodiscard]] RectF regionBase(double x, double y) const;
		[[nodiscard]] RectF regionBase(double fontSize, const Vec2& pos = Vec2{0, 0}) const;
		[[nodiscard]] RectF regionBase(double fontSize, double x, double y) const;

		[[nodiscard]] RectF regionBaseAt(const Vec2& pos = Vec2{0, 0}) const;
		[[nodiscard]] RectF regionBaseAt(double x, double y) const;
		[[nodiscard]] RectF regionBaseAt(double fontSize, const Vec2& pos = Vec2{0, 0}) const;
		[[nodiscard]] RectF regionBaseAt(double fontSize, double x, double y) const;

		// Into an image on the processor, at the font's own size: blended, keeping the image's alpha.
		void paint(Image& dst, const Vec2& pos, const Color& color = Palette::White) const;
		// None of the image functions takes a size or a style; for another size, make a
		// DrawableText with a font of that size.
		void paint(Image& dst, double x, double y, const Color& color = Palette::White) const;
		void paintAt(Image& dst, const Vec2& pos, const Color& color = Palette::White) const;
		void paintAt(Image& dst, double x, double y, const Color& color = Palette::White) const;

		// Blended, keeping the larger alpha.
		void stamp(Image& dst, const Vec2& pos, const Color& color = Palette::White) const;
		void stamp(Image& dst, double x, double y, const Color& color = Palette::White) const;
		void stampAt(Image& dst, const Vec2& pos, const Color& color = Palette::White) const;
		void stampAt(Image& dst, double x, double y, const Color& color = Palette::White) const;

		// The glyph pixels replace the image's, alpha included.
		void overwrite(Image& dst, const Vec2& pos) const;
		// There is no colour parameter, unlike in paint and stamp.
		void overwrite(Image& dst, double x, double y) const;
		void overwriteAt(Image& dst, const Vec2& pos) const;
		void overwriteAt(Image& dst, double x, double y) const;

	private:
		// Supplies the size for the anchored overloads that have no size parameter; it is asked at
		// each call, not stored.
		[[nodiscard]] double fontSizeOrOwn() const;

		// Takes the anchor point as a run-time value, so the public templates stay one-line
		// forwards and this needs no instantiation per anchor point.
		RectF drawAnchored(const TextStyle& textStyle, double fontSize, Arg::AnchorPoint point, const Vec2& pos,
		                   const ColorF& color) const;
	};

	// Defined here because it returns a DrawableText by value and so needs the complete class;
	// code calling it must include this header. The constraint accepts two or more arguments, or
	// one that does not convert to String; no arguments, or a single string-like one, rule this
	// overload out. It must stay equivalent to the constraint on the declaration in Font, or the
	// two no longer match.
	template <class... Args>
	DrawableText Font::operator()(const Args&... args) const
	    requires(sizeof...(Args) >= 2 || (sizeof...(Args) == 1 && !(std::is_convertible_v<const Args&, String> && ...)))
	{
		return DrawableText{*this, Format(args...)};
	}
}
