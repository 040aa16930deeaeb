#pragma once
// A scripted frame of input and a recording canvas for the widget tests. The canvas lays text out in a
// monospaced stand-in font: every character 10 pixels wide, the font 20 pixels high.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "font/gui/WidgetBackend.hpp"
#include "zlv/ITimeSource.hpp"
#include "zlv/Keyboard.hpp"
#include "zlv/Mouse.hpp"

namespace zlv::test
{
	class FakeClock final : public ITimeSource
	{
	public:
		int64 now = 1'000'000;

		int64 getMicrosec() override { return now; }
		int64 getNanosec() override { return now * 1000; }

		void advanceMs(const int64 ms) { now += ms * 1000; }
	};

	// One frame's input; tests set the fields, then call the widget.
	class FakeInput final : public detail::IWidgetInput
	{
	public:
		Vec2 cursor{-100, -100};
		bool onClient = true;
		std::set<uint32> downs;
		std::set<uint32> presses;
		double heldSeconds = 0.0;
		String editing;
		std::pair<int32, int32> editingCaret{0, 0};
		// Typed this frame; U+0008 is backspace, U+007F delete.
		String typed;
		Optional<String> clipboard;
		std::vector<CursorStyle> styles;
		int32 editingReads = 0;

		// A new frame: nothing down, nothing typed, the cursor where it was; held inputs stay held.
		void nextFrame()
		{
			downs.clear();
			typed.clear();
			styles.clear();
		}

		void press(const Input& input)
		{
			downs.insert(input.asUint32());
			presses.insert(input.asUint32());
		}

		void release(const Input& input) { presses.erase(input.asUint32()); }

		Vec2 cursorPos() override { return cursor; }
		bool onClientRect() override { return onClient; }
		bool down(const Input& input) override { return downs.contains(input.asUint32()); }
		bool pressed(const Input& input) override { return presses.contains(input.asUint32()); }
		Duration pressedDuration(const Input& input) override
		{
			return pressed(input) ? Duration{heldSeconds} : Duration{0.0};
		}
		void requestStyle(const CursorStyle style) override { styles.push_back(style); }
		String editingText() override
		{
			++editingReads;
			return editing;
		}
		std::pair<int32, int32> editingCursor() override { return editingCaret; }
		size_t updateText(String& text, size_t cursorPos, const TextInputMode mode) override
		{
			const auto flags = static_cast<uint32>(mode);
			for (const char32 ch : typed)
			{
				if (ch == U'\b')
				{
					if ((flags & 4) && (cursorPos > 0))
					{
						text.erase(cursorPos - 1, 1);
						--cursorPos;
					}
				}
				else if (ch == 0x7F)
				{
					if ((flags & 8) && (cursorPos < text.size()))
					{
						text.erase(cursorPos, 1);
					}
				}
				else if (ch >= 0x20)
				{
					text.insert(cursorPos, 1, ch);
					++cursorPos;
				}
			}
			return cursorPos;
		}
		String rawInput() override { return typed; }
		Optional<String> clipboardText() override { return clipboard; }

		[[nodiscard]] bool requested(const CursorStyle style) const
		{
			for (const auto s : styles)
			{
				if (s == style)
				{
					return true;
				}
			}
			return false;
		}
	};

	struct DrawOp
	{
		std::string kind;
		// Rectangles, round rectangles (r in extra), circles (x, y, r), lines (x0, y0, x1, y1).
		double x = 0, y = 0, w = 0, h = 0, extra = 0;
		double inner = 0, outer = 0;
		ColorF color{0, 0, 0, 0};
		ColorF color2{0, 0, 0, 0};
		String text;
		Array<Vec2> points;
	};

	class FakeCanvas final : public detail::IWidgetCanvas
	{
	public:
		static constexpr double CharWidth = 10.0;
		int32 height = 20;
		std::vector<DrawOp> ops;

		double textWidth(const StringView text) override { return CharWidth * static_cast<double>(text.size()); }
		int32 fontHeight() override { return height; }
		Array<double> xAdvances(const StringView text) override { return Array<double>(text.size(), CharWidth); }
		void text(const StringView text, const Vec2& pos, const ColorF& color) override
		{
			DrawOp op{.kind = "text", .x = pos.x, .y = pos.y, .color = color};
			op.text = String{text};
			ops.push_back(op);
		}
		Array<double> glyphRun(const StringView text, double penX, const double top, const ColorF& color) override
		{
			Array<double> pens;
			DrawOp op{.kind = "glyphs", .x = penX, .y = top, .color = color};
			op.text = String{text};
			ops.push_back(op);
			for (size_t i = 0; i < text.size(); ++i)
			{
				pens.push_back(penX);
				penX += CharWidth;
			}
			pens.push_back(penX);
			return pens;
		}
		void rect(const RectF& r, const ColorF& color) override
		{
			ops.push_back({.kind = "rect", .x = r.x, .y = r.y, .w = r.w, .h = r.h, .color = color});
		}
		void rectGradient(const RectF& r, const ColorF& top, const ColorF& bottom) override
		{
			ops.push_back({.kind = "gradient", .x = r.x, .y = r.y, .w = r.w, .h = r.h, .color = top, .color2 = bottom});
		}
		void rectFrame(const RectF& r, const double inner, const double outer, const ColorF& color) override
		{
			ops.push_back({.kind = "rectFrame", .x = r.x, .y = r.y, .w = r.w, .h = r.h, .inner = inner,
			               .outer = outer, .color = color});
		}
		void roundRect(const RoundRect& r, const ColorF& color) override
		{
			ops.push_back({.kind = "roundRect", .x = r.x, .y = r.y, .w = r.w, .h = r.h, .extra = r.r, .color = color});
		}
		void roundRectFrame(const RoundRect& r, const double inner, const double outer, const ColorF& color) override
		{
			ops.push_back({.kind = "roundRectFrame", .x = r.x, .y = r.y, .w = r.w, .h = r.h, .extra = r.r,
			               .inner = inner, .outer = outer, .color = color});
		}
		void circle(const Circle& c, const ColorF& color) override
		{
			ops.push_back({.kind = "circle", .x = c.x, .y = c.y, .extra = c.r, .color = color});
		}
		void circleFrame(const Circle& c, const double inner, const double outer, const ColorF& color) override
		{
			ops.push_back(
			    {.kind = "circleFrame", .x = c.x, .y = c.y, .extra = c.r, .inner = inner, .outer = outer, .color = color});
		}
		void quad(const Quad& q, const ColorF& color) override
		{
			ops.push_back({.kind = "quad", .color = color, .points = {q.p0, q.p1, q.p2, q.p3}});
		}
		void triangle(const Triangle& t, const ColorF& color) override
		{
			ops.push_back({.kind = "triangle", .color = color, .points = {t.p0, t.p1, t.p2}});
		}
		void line(const Line& l, const double thickness, const ColorF& color) override
		{
			ops.push_back({.kind = "line", .x = l.begin.x, .y = l.begin.y, .w = l.end.x, .h = l.end.y,
			               .extra = thickness, .color = color});
		}
		void colorWheel(const Circle& c, const ColorF& tint) override
		{
			ops.push_back({.kind = "wheel", .x = c.x, .y = c.y, .extra = c.r, .color = tint});
		}

		[[nodiscard]] std::vector<DrawOp> all(const std::string& kind) const
		{
			std::vector<DrawOp> result;
			for (const auto& op : ops)
			{
				if (op.kind == kind)
				{
					result.push_back(op);
				}
			}
			return result;
		}

		[[nodiscard]] size_t count(const std::string& kind) const { return all(kind).size(); }
	};

	[[nodiscard]] inline bool SameColor(const ColorF& a, const ColorF& b)
	{
		return (std::abs(a.r - b.r) < 1e-9) && (std::abs(a.g - b.g) < 1e-9) && (std::abs(a.b - b.b) < 1e-9) &&
		       (std::abs(a.a - b.a) < 1e-9);
	}

	// Installs the fakes for one test and takes them out again.
	class WidgetTest : public ::testing::Test
	{
	protected:
		FakeInput input;
		FakeCanvas canvas;

		void SetUp() override
		{
			detail::SetWidgetInput(&input);
			detail::SetWidgetCanvas(&canvas);
		}

		void TearDown() override
		{
			detail::SetWidgetInput(nullptr);
			detail::SetWidgetCanvas(nullptr);
		}

		// The next frame: the canvas emptied, this frame's downs and typing forgotten.
		void frame()
		{
			input.nextFrame();
			canvas.ops.clear();
		}
	};
}
