#pragma once
// What the SimpleGUI widgets read and draw, behind two small interfaces. The engine's own implementations read the
// input components and draw through the shapes and the GUI font; a test installs its own to feed input frame by
// frame and to see every shape and text a widget draws.
#include <utility>
#include "zlv/Array.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Color.hpp"
#include "zlv/Cursor.hpp"
#include "zlv/Duration.hpp"
#include "zlv/Input.hpp"
#include "zlv/Line.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/String.hpp"
#include "zlv/TextInput.hpp"
#include "zlv/Triangle.hpp"

namespace zlv::detail
{
	// This frame's input, as the widgets see it.
	class IWidgetInput
	{
	public:
		virtual ~IWidgetInput() = default;

		[[nodiscard]] virtual Vec2 cursorPos() = 0;

		// The cursor lies inside the window's client area.
		[[nodiscard]] virtual bool onClientRect() = 0;

		[[nodiscard]] virtual bool down(const Input& input) = 0;
		[[nodiscard]] virtual bool pressed(const Input& input) = 0;
		[[nodiscard]] virtual Duration pressedDuration(const Input& input) = 0;

		// Lasts this frame only.
		virtual void requestStyle(CursorStyle style) = 0;

		// Reading it tells the text-input component that a widget shows the composition.
		[[nodiscard]] virtual String editingText() = 0;

		// The caret inside the composition and the length of the target clause.
		[[nodiscard]] virtual std::pair<int32, int32> editingCursor() = 0;

		// Applies this frame's typed characters at the caret; returns the new caret.
		virtual size_t updateText(String& text, size_t cursorPos, TextInputMode mode) = 0;

		// This frame's typed characters, control characters included.
		[[nodiscard]] virtual String rawInput() = 0;

		// None when the clipboard holds no text.
		[[nodiscard]] virtual Optional<String> clipboardText() = 0;
	};

	// Everything the widgets draw, and the measures of the GUI font they lay text out with.
	class IWidgetCanvas
	{
	public:
		virtual ~IWidgetCanvas() = default;

		// The width of the text's region at the origin, not rounded.
		[[nodiscard]] virtual double textWidth(StringView text) = 0;

		// The GUI font's height.
		[[nodiscard]] virtual int32 fontHeight() = 0;

		// One advance per character of the shaped text.
		[[nodiscard]] virtual Array<double> xAdvances(StringView text) = 0;

		// The text with the top-left corner of its region at pos.
		virtual void text(StringView text, const Vec2& pos, const ColorF& color) = 0;

		// The text glyph by glyph from penX, each glyph's top at top + its ascender; returns the pen x before every
		// glyph and after the last one (one more entry than there are glyphs).
		virtual Array<double> glyphRun(StringView text, double penX, double top, const ColorF& color) = 0;

		virtual void rect(const RectF& rect, const ColorF& color) = 0;

		// Upper corners in one colour, lower corners in the other.
		virtual void rectGradient(const RectF& rect, const ColorF& top, const ColorF& bottom) = 0;

		virtual void rectFrame(const RectF& rect, double innerThickness, double outerThickness,
		                       const ColorF& color) = 0;

		virtual void roundRect(const RoundRect& rect, const ColorF& color) = 0;

		virtual void roundRectFrame(const RoundRect& rect, double innerThickness, double outerThickness,
		                            const ColorF& color) = 0;

		virtual void circle(const Circle& circle, const ColorF& color) = 0;

		virtual void circleFrame(const Circle& circle, double innerThickness, double outerThickness,
		                         const ColorF& color) = 0;

		virtual void quad(const Quad& quad, const ColorF& color) = 0;

		virtual void triangle(const Triangle& triangle, const ColorF& color) = 0;

		virtual void line(const Line& line, double thickness, const ColorF& color) = 0;

		// The circle textured with the colour picker's hue-saturation wheel.
		virtual void colorWheel(const Circle& circle, const ColorF& tint) = 0;
	};

	// The engine's implementations unless a test installed its own.
	[[nodiscard]] IWidgetInput& GetWidgetInput();
	[[nodiscard]] IWidgetCanvas& GetWidgetCanvas();

	// Null puts the engine's own back. Main thread only, like the widgets.
	void SetWidgetInput(IWidgetInput* input) noexcept;
	void SetWidgetCanvas(IWidgetCanvas* canvas) noexcept;
}
