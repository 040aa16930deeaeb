/*
 * Implements immediate-mode widgets: one call lays the widget out, draws it through the widget
 * canvas, reads the widget input and reports whether the caller's value changed. The value itself
 * lives in the caller's arguments, and a text box keeps its caret, timers and focus in the
 * TextEditState passed in. The forms that take a top-left position work out the centre and pass on
 * to the matching At form, so both must agree on the default width. Most widgets draw before they
 * apply input, so a change shows in the next frame, while the colour picker applies the drag
 * first.
 */
#include "zlv/SimpleGUI.hpp"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "font/gui/WidgetBackend.hpp"
#include "zlv/Keyboard.hpp"
#include "zlv/Mouse.hpp"

namespace zlv::SimpleGUI
{
	namespace
	{
		using detail::GetWidgetCanvas;
		using detail::GetWidgetInput;
		using detail::IWidgetCanvas;
		using detail::IWidgetInput;

		// Colours are grouped by widget part, and the disabled variants stand beside the enabled
		// ones so that a widget picks between them by its enabled flag.
		constexpr ColorF BackgroundColor{1.0, 1.0, 1.0, 1.0};
		constexpr ColorF LabelColor{0.11, 0.11, 0.11, 1.0};
		constexpr ColorF DisabledLabelColor{0.67, 0.67, 0.67, 1.0};
		constexpr ColorF ButtonFaceColor{1.0, 1.0, 1.0, 1.0};
		constexpr ColorF HoverFaceColor{0.9, 0.95, 1.0, 1.0};
		constexpr ColorF DisabledFaceColor{0.92, 0.92, 0.92, 1.0};
		constexpr ColorF ButtonFrameColor{0.67, 0.67, 0.67, 1.0};
		constexpr ColorF AccentColor{0.35, 0.7, 1.0, 1.0};
		constexpr ColorF HoveredAccentColor{0.45, 0.8, 1.0, 1.0};
		constexpr ColorF DisabledAccentColor{0.75, 0.85, 1.0, 1.0};

		constexpr ColorF Gray33{0.33, 0.33, 0.33, 1.0};
		constexpr ColorF Gray50{0.5, 0.5, 0.5, 1.0};
		constexpr ColorF Gray67{0.67, 0.67, 0.67, 1.0};
		constexpr ColorF Gray75{0.75, 0.75, 0.75, 1.0};
		constexpr ColorF Gray80{0.8, 0.8, 0.8, 1.0};
		constexpr ColorF Gray95{0.95, 0.95, 0.95, 1.0};
		constexpr ColorF CheckMarkColor{1.0, 1.0, 1.0, 1.0};

		constexpr ColorF TextBoxGlowColor{0.35, 0.7, 1.0, 0.75};
		constexpr ColorF DisabledTextBoxFillColor{0.9, 0.9, 0.9, 1.0};

		constexpr ColorF PickerPanelColor{0.66, 0.66, 0.66, 1.0};
		constexpr ColorF DisabledPickerPanelColor{0.75, 0.75, 0.75, 1.0};
		// Half-transparent white laid over the wheel and the value bar, which fades them when
		// disabled without needing a second set of images or colours.
		constexpr ColorF VeilColor{1.0, 1.0, 1.0, 0.5};
		constexpr ColorF ValueMarkerColor{0.2, 0.2, 0.2, 1.0};
		constexpr ColorF DisabledValueMarkerColor{0.5, 0.5, 0.5, 1.0};
		constexpr ColorF WheelTint{1.0, 1.0, 1.0, 1.0};

		// The half-open rectangle test every widget's hover uses: the right and bottom edges are outside.
		[[nodiscard]] bool Over(const RectF& rect, const Vec2& cursor) noexcept
		{
			// With x = 10 and w = 5 the cursor hits from 10 up to but not including 15, so two
			// rectangles that share an edge cannot both be hit by one cursor position.
			return (rect.x <= cursor.x) && (cursor.x < (rect.x + rect.w)) && (rect.y <= cursor.y) &&
			       (cursor.y < (rect.y + rect.h));
		}

		[[nodiscard]] bool Over(const Circle& circle, const Vec2& cursor) noexcept
		{
			const double dx = cursor.x - circle.x;
			const double dy = cursor.y - circle.y;
			// Compares squares, which spares the square root. Unlike the rectangle test, a point
			// exactly on the rim counts as inside.
			return ((dx * dx) + (dy * dy)) <= (circle.r * circle.r);
		}

		[[nodiscard]] double LabelWidth(IWidgetCanvas& canvas, const StringView text)
		{
			// Rounded up to a whole pixel so that the widget is not narrower than its text: 52.3
			// becomes 53.
			return std::ceil(canvas.textWidth(text));
		}

		[[nodiscard]] double TextTop(IWidgetCanvas& canvas, const double centerY)
		{
			// Centres a line of the canvas font on centerY and lifts it by one pixel: a font
			// height of 30 at centre 100 gives a top of 84.
			return centerY - 0.5 * static_cast<double>(canvas.fontHeight()) - 1.0;
		}

		[[nodiscard]] const ColorF& LabelColorOf(const bool enabled) noexcept
		{
			return enabled ? LabelColor : DisabledLabelColor;
		}

		// The widest option plus its circle and gap, rounded up once; 0 without options.
		[[nodiscard]] double RadioItemWidth(IWidgetCanvas& canvas, const Array<String>& options)
		{
			double width = 0.0;
			for (const auto& option : options)
			{
				// The 43 is the 35 pixels from the item's left edge to its label plus 8 pixels of
				// margin on the right.
				width = std::max(width, canvas.textWidth(option) + 43.0);
			}
			return std::ceil(width);
		}

		// The fraction of the track the value stands at. With min equal to max there is no range to divide: the
		// knob rests at the min end instead of at NaN.
		[[nodiscard]] double SliderFraction(const double value, const double min, const double max) noexcept
		{
			// Example for the normal path: a reversed range with min 10, max 0 and value 7 gives
			// -3 / -10 = 0.3, so such a slider runs backwards without special handling.
			if (min == max)
			{
				return 0.0;
			}
			return (value - min) / (max - min);
		}

		// Clamps into the ordered bounds and stores back; min greater than max is allowed.
		void ClampSliderValue(double& value, const double min, const double max) noexcept
		{
			// std::clamp has undefined behaviour when its lower bound exceeds the upper one, hence
			// the min and max around the bounds.
			value = std::clamp(value, std::min(min, max), std::max(min, max));
		}

		// An equilateral triangle of the given side, centred at c, its tip to the right (or left).
		[[nodiscard]] Triangle SideMarker(const Vec2& c, const double side, const bool pointRight) noexcept
		{
			// r is the distance from the centre to a corner. For side 10 it is about 5.77, so the
			// tip lies 5.77 to one side, the back edge 2.89 to the other, and that edge reaches 5
			// up and 5 down.
			const double r = side / std::numbers::sqrt3;
			const double dir = pointRight ? 1.0 : -1.0;
			return Triangle{Vec2{c.x + dir * r, c.y}, Vec2{c.x - dir * 0.5 * r, c.y + dir * 0.5 * side},
			                Vec2{c.x - dir * 0.5 * r, c.y - dir * 0.5 * side}};
		}

		// The index before the first character whose horizontal midpoint lies at or right of x.
		[[nodiscard]] size_t ClickIndex(IWidgetCanvas& canvas, const String& text, const double x)
		{
			const Array<double> advances = canvas.xAdvances(text);
			double sum = 0.0;
			size_t index = 0;
			for (const double advance : advances)
			{
				// With two advances of 10 the midpoints are 5 and 15: x = 4 gives index 0, x = 12
				// gives 1, and x = 30 passes both and gives 2, the end of the text.
				if ((sum + advance / 2.0) >= x)
				{
					break;
				}
				sum += advance;
				++index;
			}
			// Keeps the result a valid caret position even if there are more advances than
			// characters.
			return std::min(index, text.size());
		}

		// Moves the caret one step for a press or, after 0.33 s of holding, every more-than-60-ms.
		[[nodiscard]] bool RepeatKey(IWidgetInput& input, const Input& key, Stopwatch& stopwatch)
		{
			// Only reports that a step is due; the caller moves the caret. The restart also marks
			// the time of the step, which TextBoxAt reads to keep the caret visible just after a
			// move.
			if (input.down(key))
			{
				stopwatch.restart();
				return true;
			}

			// Two clocks are at work: the hold time decides when repeating begins, and the
			// stopwatch spaces the repeats. By 0.33 s the stopwatch is already past 60 ms, so the
			// first repeat comes at once. As this is tested once per call, the real interval is
			// rounded up to a frame.
			if ((input.pressedDuration(key) > Duration{0.33}) && (stopwatch.us64() > 60'000))
			{
				stopwatch.restart();
				return true;
			}

			return false;
		}
	}

	bool Button(const StringView label, const Vec2& pos, const Optional<double>& width, const bool enabled)
	{
		// Has to use the same default width as ButtonAt, or the button's left edge would not land
		// on pos.x. The optional itself is passed on, and ButtonAt works out the same number
		// again.
		const double w = width ? *width : (LabelWidth(GetWidgetCanvas(), label) + 40.0);
		return ButtonAt(label, Vec2{pos.x + 0.5 * w, pos.y + 18.0}, width, enabled);
	}

	bool ButtonAt(const StringView label, const Vec2& center, const Optional<double>& width, const bool enabled)
	{
		IWidgetInput& input = GetWidgetInput();
		IWidgetCanvas& canvas = GetWidgetCanvas();

		const double textWidth = LabelWidth(canvas, label);
		// Without a given width the label gets 20 pixels on each side. A given width is used as it
		// is, and a longer label then sticks out equally on both sides.
		const double w = width ? *width : (textWidth + 40.0);
		const RectF rect{center.x - 0.5 * w, center.y - 18.0, w, 36.0};
		const Vec2 textPos{rect.x + 0.5 * (w - textWidth), TextTop(canvas, center.y)};

		const bool hovered = enabled && Over(rect, input.cursorPos());
		// Uses the press edge and not the held state, so holding the button down reports one click
		// and not one per frame.
		const bool clicked = hovered && input.onClientRect() && input.down(MouseL);

		const RoundRect face{rect, 4.8};
		canvas.roundRect(face, (!enabled) ? DisabledFaceColor : (hovered ? HoverFaceColor : ButtonFaceColor));

		// Leaving the frame out in the frame of the click shows the press.
		if (!clicked)
		{
			canvas.roundRectFrame(face, 1.0, 0.0, ButtonFrameColor);
		}

		canvas.text(label, textPos, LabelColorOf(enabled));

		if (hovered)
		{
			input.requestStyle(CursorStyle::Hand);
		}

		return clicked;
	}

	bool CheckBox(bool& checked, const StringView label, const Vec2& pos, const Optional<double>& width,
	              const bool enabled)
	{
		// The 48 is the label offset of 40 (margin 8, box 24, gap 8) plus 8 on the right;
		// CheckBoxAt uses the same sum.
		const double w = width ? *width : (LabelWidth(GetWidgetCanvas(), label) + 48.0);
		return CheckBoxAt(checked, label, Vec2{pos.x + w / 2.0, pos.y + 18.0}, width, enabled);
	}

	bool CheckBoxAt(bool& checked, const StringView label, const Vec2& center, const Optional<double>& width,
	                const bool enabled)
	{
		IWidgetInput& input = GetWidgetInput();
		IWidgetCanvas& canvas = GetWidgetCanvas();

		const bool before = checked;
		const double w = width ? *width : (LabelWidth(canvas, label) + 48.0);
		const RectF rect{center.x - w / 2.0, center.y - 18.0, w, 36.0};
		const RectF box{rect.x + 8.0, center.y - 12.0, 24.0, 24.0};
		const RoundRect boxShape{box, 3.2};
		const Vec2 labelPos{rect.x + 40.0, TextTop(canvas, center.y)};
		const Vec2 cursor = input.cursorPos();
		// Only the box reacts to the cursor; the label and the rest of the row do not.
		const bool hovered = enabled && Over(box, cursor);

		canvas.rect(rect, BackgroundColor);

		if (checked)
		{
			canvas.roundRect(boxShape,
			                 (!enabled) ? DisabledAccentColor : (hovered ? HoveredAccentColor : AccentColor));
			const Vec2 m = box.center();
			// The tick is made of two quads that share the edge from (-2.5, 2.5) to (-2.5, 8.5)
			// relative to the box centre: this is the short left stroke, the next one the long
			// right stroke. Moving one shared corner alone would open a gap.
			canvas.quad(Quad{Vec2{m.x - 9.5, m.y + 1.5}, Vec2{m.x - 6.0, m.y - 1.0}, Vec2{m.x - 2.5, m.y + 2.5},
			                 Vec2{m.x - 2.5, m.y + 8.5}},
			            CheckMarkColor);
			canvas.quad(Quad{Vec2{m.x - 2.5, m.y + 8.5}, Vec2{m.x - 2.5, m.y + 2.5}, Vec2{m.x + 5.75, m.y - 8.25},
			                 Vec2{m.x + 8.5, m.y - 5.5}},
			            CheckMarkColor);
		}
		else
		{
			// The unchecked box is a filled grey shape with a smaller one on top, so the border is
			// what stays visible: 24 - 2 * 1.25 = 21.5 leaves 1.25 pixels all round.
			canvas.roundRect(boxShape, enabled ? Gray67 : Gray75);
			canvas.roundRect(RoundRect{box.x + 1.25, box.y + 1.25, 21.5, 21.5, 3.2},
			                 (!enabled) ? Gray80 : (hovered ? HoverFaceColor : Gray95));
		}

		canvas.text(label, labelPos, LabelColorOf(enabled));

		if (enabled && input.onClientRect() && Over(box, cursor))
		{
			input.requestStyle(CursorStyle::Hand);

			if (input.down(MouseL))
			{
				// Toggled after drawing, so the box shown in this frame still has the old state.
				checked = !checked;
			}
		}

		return (checked != before);
	}

	RectF RadioButtonsRegion(const Array<String>& options, const Vec2& pos, const Optional<double>& width)
	{
		const double w = width ? *width : RadioItemWidth(GetWidgetCanvas(), options);
		// Rows are 36 high with a gap of 4, and the last row has no gap: three options give 3 * 40
		// - 4 = 116. No options would give -4, which the max turns into 0.
		const double h = std::max(0.0, 40.0 * static_cast<double>(options.size()) - 4.0);
		return RectF{pos.x, pos.y, w, h};
	}

	RectF RadioButtonsRegionAt(const Array<String>& options, const Vec2& center, const Optional<double>& width)
	{
		const double w = width ? *width : RadioItemWidth(GetWidgetCanvas(), options);
		// Must stay equal to the height in RadioButtonsRegion, since RadioButtons takes the centre
		// of that region and this function turns it back into the same rectangle.
		const double h = std::max(0.0, 40.0 * static_cast<double>(options.size()) - 4.0);
		return RectF{center.x - w / 2.0, center.y - h / 2.0, w, h};
	}

	bool RadioButtons(size_t& index, const Array<String>& options, const Vec2& pos, const Optional<double>& width,
	                  const bool enabled)
	{
		const RectF rect = RadioButtonsRegion(options, pos, width);
		return RadioButtonsAt(index, options, rect.center(), width, enabled);
	}

	bool RadioButtonsAt(size_t& index, const Array<String>& options, const Vec2& center,
	                    const Optional<double>& width, const bool enabled)
	{
		IWidgetInput& input = GetWidgetInput();
		IWidgetCanvas& canvas = GetWidgetCanvas();

		const RectF rect = RadioButtonsRegionAt(options, center, width);
		canvas.rect(rect, BackgroundColor);

		const bool onClient = input.onClientRect();
		const Vec2 cursor = input.cursorPos();
		const ColorF& selectedColor = enabled ? AccentColor : Gray75;
		const ColorF& unselectedColor = enabled ? Gray50 : Gray75;
		// Drawing compares with this copy and not with index, so a click halfway through the loop
		// cannot mark two rows in one frame. An index past the last option marks no row, and the
		// first click then sets a valid one.
		const size_t before = index;
		bool changed = false;

		for (size_t i = 0; i < options.size(); ++i)
		{
			const double rowY = rect.y + 18.0 + 40.0 * static_cast<double>(i);
			// The hit square is the circle's bounding box: 17.5 - 9.5 = 8 from the left edge and
			// 19 on each side.
			const RectF hit{rect.x + 8.0, rowY - 9.5, 19.0, 19.0};
			const Circle circle{rect.x + 17.5, rowY, 9.5};
			const bool hovered = enabled && Over(hit, cursor);

			if (i == before)
			{
				canvas.circleFrame(circle, 2.0, 0.5, selectedColor);
				canvas.circle(Circle{circle.x, circle.y, 4.5}, selectedColor);
			}
			else
			{
				canvas.circleFrame(circle, 2.0, 0.5, unselectedColor);
			}

			if (hovered && onClient)
			{
				input.requestStyle(CursorStyle::Hand);
			}

			// Clicking the option that is already selected changes nothing and is not reported.
			if (hovered && onClient && input.down(MouseL) && (index != i))
			{
				index = i;
				changed = true;
			}
		}

		const double halfHeight = 0.5 * static_cast<double>(canvas.fontHeight());
		for (size_t i = 0; i < options.size(); ++i)
		{
			const double rowY = rect.y + 18.0 + 40.0 * static_cast<double>(i);
			// The x position is cut to a whole pixel, so that a region centred on a fraction does
			// not shift the labels by part of a pixel.
			canvas.text(options[i], Vec2{std::trunc(rect.x + 35.0), rowY - halfHeight - 1.5}, LabelColorOf(enabled));
		}

		return changed;
	}

	bool HorizontalRadioButtons(size_t& index, const Array<String>& options, const Vec2& pos,
	                            const Optional<double>& itemWidth, const bool enabled)
	{
		const double w = itemWidth ? *itemWidth : RadioItemWidth(GetWidgetCanvas(), options);
		// Each item takes the full width w with no gap between items, so the row's centre lies
		// half of count * w to the right of pos.x.
		const double totalWidth = static_cast<double>(options.size()) * w;
		return HorizontalRadioButtonsAt(index, options, Vec2{pos.x + totalWidth / 2.0, pos.y + 18.0}, itemWidth,
		                                enabled);
	}

	bool HorizontalRadioButtonsAt(size_t& index, const Array<String>& options, const Vec2& center,
	                              const Optional<double>& itemWidth, const bool enabled)
	{
		IWidgetInput& input = GetWidgetInput();
		IWidgetCanvas& canvas = GetWidgetCanvas();

		const double w = itemWidth ? *itemWidth : RadioItemWidth(canvas, options);
		const double n = static_cast<double>(options.size());
		const RectF rect{center.x - n * w / 2.0, center.y - 18.0, n * w, 36.0};
		canvas.rect(rect, BackgroundColor);

		const bool onClient = input.onClientRect();
		const Vec2 cursor = input.cursorPos();
		const ColorF& selectedColor = enabled ? AccentColor : Gray75;
		const ColorF& unselectedColor = enabled ? Gray50 : Gray75;
		// As in the vertical form, the state at entry decides what is drawn, and the new selection
		// appears in the next frame.
		const size_t before = index;
		bool changed = false;

		for (size_t i = 0; i < options.size(); ++i)
		{
			// Items are spaced by w alone: with w = 100 the third item starts at rect.x + 200 and
			// its circle is centred at 217.5.
			const double itemX = rect.x + static_cast<double>(i) * w;
			const RectF hit{itemX + 8.0, center.y - 9.5, 19.0, 19.0};
			const Circle circle{itemX + 17.5, center.y, 9.5};
			const bool hovered = enabled && Over(hit, cursor);

			if (i == before)
			{
				canvas.circleFrame(circle, 2.0, 0.5, selectedColor);
				canvas.circle(Circle{circle.x, circle.y, 4.5}, selectedColor);
			}
			else
			{
				canvas.circleFrame(circle, 2.0, 0.5, unselectedColor);
			}

			if (hovered && onClient)
			{
				input.requestStyle(CursorStyle::Hand);
			}

			if (hovered && onClient && input.down(MouseL) && (index != i))
			{
				index = i;
				changed = true;
			}
		}

		const double labelY = center.y - 0.5 * static_cast<double>(canvas.fontHeight()) - 1.5;
		for (size_t i = 0; i < options.size(); ++i)
		{
			canvas.text(options[i], Vec2{rect.x + static_cast<double>(i) * w + 35.0, labelY}, LabelColorOf(enabled));
		}

		return changed;
	}

	RectF HeadlineRegion(const StringView text, const Vec2& pos, const Optional<double>& width)
	{
		const double w = width ? *width : (LabelWidth(GetWidgetCanvas(), text) + 20.0);
		// The height is fixed at 40, which is why Headline centres its text 20 below the top. The
		// extra 20 in the default width leaves 10 on each side.
		return RectF{pos.x, pos.y, w, 40.0};
	}

	void Headline(const StringView text, const Vec2& pos, const Optional<double>& width, const bool enabled)
	{
		IWidgetCanvas& canvas = GetWidgetCanvas();
		const RectF rect = HeadlineRegion(text, pos, width);
		const double textWidth = LabelWidth(canvas, text);
		canvas.rect(rect, BackgroundColor);
		canvas.text(text, Vec2{rect.x + (rect.w - textWidth) / 2.0, TextTop(canvas, rect.y + 20.0)},
		            LabelColorOf(enabled));
	}

	bool Slider(double& value, const Vec2& pos, const double sliderWidth, const bool enabled)
	{
		// The short forms fill in what is left out: no label, no label width and a range from 0 to
		// 1.
		return Slider(U"", value, 0.0, 1.0, pos, 0.0, sliderWidth, enabled);
	}

	bool Slider(double& value, const double min, const double max, const Vec2& pos, const double sliderWidth,
	            const bool enabled)
	{
		return Slider(U"", value, min, max, pos, 0.0, sliderWidth, enabled);
	}

	bool Slider(const StringView label, double& value, const Vec2& pos, const double labelWidth,
	            const double sliderWidth, const bool enabled)
	{
		return Slider(label, value, 0.0, 1.0, pos, labelWidth, sliderWidth, enabled);
	}

	bool Slider(const StringView label, double& value, const double min, const double max, const Vec2& pos,
	            const double labelWidth, const double sliderWidth, const bool enabled)
	{
		// Applies the same lower limits as SliderAt, because the centre computed here is only
		// right if both arrive at the same total width.
		const double w = std::max(0.0, labelWidth) + std::max(40.0, sliderWidth);
		return SliderAt(label, value, min, max, Vec2{pos.x + w / 2.0, pos.y + 18.0}, labelWidth, sliderWidth,
		                enabled);
	}

	bool SliderAt(const StringView label, double& value, const double min, const double max, const Vec2& center,
	              const double labelWidth, const double sliderWidth, const bool enabled)
	{
		IWidgetInput& input = GetWidgetInput();
		IWidgetCanvas& canvas = GetWidgetCanvas();

		const double lw = std::max(0.0, labelWidth);
		// The minimum of 40 leaves a track of 40 - 16 = 24 and a knob travel of 24 - 16 = 8, so
		// the division by trackW - 16 further down cannot hit zero.
		const double sw = std::max(40.0, sliderWidth);
		const RectF rect{center.x - (lw + sw) / 2.0, center.y - 18.0, lw + sw, 36.0};
		const Vec2 labelPos{rect.x + 8.0, TextTop(canvas, center.y)};

		const double left = rect.x + lw + 8.0;
		const double right = rect.x + rect.w - 8.0;
		const double trackW = right - left;
		const RoundRect track{left, center.y - 3.0, trackW, 6.0, 2.0};

		// Taken before the clamp, so a value that comes in out of range is corrected and reported
		// as changed even without input, and also when the slider is disabled.
		const double start = value;
		ClampSliderValue(value, min, max);

		const double t = SliderFraction(value, min, max);
		// The fill ends at trackW * t while the knob's centre is at 8 + t * (trackW - 16). The two
		// differ by at most 8 pixels, half the knob's width, so the end of the fill stays under
		// the knob.
		const RoundRect fill{left, center.y - 3.0, trackW * t, 6.0, 2.0};
		const RectF knob{left + t * (trackW - 16.0), center.y - 12.0, 16.0, 24.0};
		const RoundRect knobShape{knob, 4.2};
		const Vec2 cursor = input.cursorPos();
		const bool hovered = enabled && Over(knob, cursor);

		canvas.rect(rect, BackgroundColor);
		if (enabled)
		{
			canvas.roundRect(track, Gray33);
			canvas.roundRect(fill, AccentColor);
			canvas.roundRect(knobShape, hovered ? HoverFaceColor : ButtonFaceColor);
			canvas.roundRectFrame(knobShape, 0.5, 0.5, Gray33);
		}
		else
		{
			canvas.roundRect(track, Gray75);
			canvas.roundRect(fill, DisabledAccentColor);
			canvas.roundRect(knobShape, DisabledFaceColor);
			canvas.roundRectFrame(knobShape, 0.5, 0.5, Gray67);
		}

		if (!label.empty())
		{
			canvas.text(label, labelPos, LabelColorOf(enabled));
		}

		if (enabled && input.onClientRect())
		{
			// The hit area is larger than the track, 4 pixels at each end and 30 high, so that the
			// thin bar is easy to grab.
			const RectF hit{left - 4.0, center.y - 15.0, trackW + 8.0, 30.0};
			if (Over(hit, cursor) || Over(knob, cursor))
			{
				input.requestStyle(CursorStyle::Hand);
			}
			// Tests the held state, so a drag keeps updating the value while the cursor stays in
			// the hit area. Nothing remembers the drag, and it stops having effect once the cursor
			// leaves.
			if (input.pressed(MouseL) && Over(hit, cursor))
			{
				// The 8 is half the knob's width, so the knob's centre lands under the cursor.
				// With a track of 116 the travel is 100, and a cursor 33 pixels from the left end
				// gives (33 - 8) / 100 = 0.25 of the range; the clamp covers the ends.
				value = min + (max - min) * std::clamp((cursor.x - (left + 8.0)) / (trackW - 16.0), 0.0, 1.0);
			}
		}

		return (value != start);
	}

	bool VerticalSlider(double& value, const Vec2& pos, const double sliderHeight, const bool enabled)
	{
		return VerticalSlider(value, 0.0, 1.0, pos, sliderHeight, enabled);
	}

	bool VerticalSlider(double& value, const double min, const double max, const Vec2& pos,
	                    const double sliderHeight, const bool enabled)
	{
		const double h = std::max(40.0, sliderHeight);
		// The width is fixed at 36, so the centre is 18 to the right of pos.x; only the height
		// varies, with the same minimum of 40 as in VerticalSliderAt.
		return VerticalSliderAt(value, min, max, Vec2{pos.x + 18.0, pos.y + h / 2.0}, sliderHeight, enabled);
	}

	bool VerticalSliderAt(double& value, const double min, const double max, const Vec2& center,
	                      const double sliderHeight, const bool enabled)
	{
		IWidgetInput& input = GetWidgetInput();
		IWidgetCanvas& canvas = GetWidgetCanvas();

		const double h = std::max(40.0, sliderHeight);
		const RectF rect{center.x - 18.0, center.y - h / 2.0, 36.0, h};
		const double top = rect.y + 8.0;
		const double trackH = h - 16.0;
		const RoundRect track{center.x - 3.0, top, 6.0, trackH, 2.0};

		const double start = value;
		ClampSliderValue(value, min, max);

		const double t = SliderFraction(value, min, max);
		// The fill grows upwards, so its top moves with t while its bottom stays at top + trackH.
		const RoundRect fill{center.x - 3.0, top + trackH - trackH * t, 6.0, trackH * t, 2.0};
		// At t = 0 the knob sits on the bottom end of the track, and at t = 1 its y is rect.y + 8,
		// the top of the track.
		const RectF knob{center.x - 12.0, rect.y + h - 24.0 - t * (trackH - 16.0), 24.0, 16.0};
		const RoundRect knobShape{knob, 4.2};
		const Vec2 cursor = input.cursorPos();
		const bool hovered = enabled && Over(knob, cursor);

		canvas.rect(rect, BackgroundColor);
		if (enabled)
		{
			canvas.roundRect(track, Gray33);
			canvas.roundRect(fill, AccentColor);
			canvas.roundRect(knobShape, hovered ? HoverFaceColor : ButtonFaceColor);
			canvas.roundRectFrame(knobShape, 0.5, 0.5, Gray33);
		}
		else
		{
			canvas.roundRect(track, Gray75);
			canvas.roundRect(fill, DisabledAccentColor);
			canvas.roundRect(knobShape, DisabledFaceColor);
			canvas.roundRectFrame(knobShape, 0.5, 0.5, Gray67);
		}

		if (enabled && input.onClientRect())
		{
			const RectF hit{center.x - 15.0, top - 4.0, 30.0, trackH + 8.0};
			if (Over(hit, cursor) || Over(knob, cursor))
			{
				input.requestStyle(CursorStyle::Hand);
			}
			if (input.pressed(MouseL) && Over(hit, cursor))
			{
				// Inverts the knob formula: the knob's centre is at rect.y + h - 16 for the min
				// end, and moving up raises the value. With h = 132 the travel is 100, so a cursor
				// 40 above that point gives 0.4 of the range.
				value = min + (max - min) *
				                  std::clamp(((rect.y + h - 16.0) - cursor.y) / (trackH - 16.0), 0.0, 1.0);
			}
		}

		return (value != start);
	}

	bool TextBox(TextEditState& text, const Vec2& pos, const double width, const Optional<size_t>& maxChars,
	             const bool enabled)
	{
		// The widened value is passed on and not the original, so the centre and the box agree for
		// widths below 40.
		const double w = std::max(40.0, width);
		return TextBoxAt(text, Vec2{pos.x + w / 2.0, pos.y + 18.0}, w, maxChars, enabled);
	}

	bool TextBoxAt(TextEditState& s, const Vec2& center, const double width, const Optional<size_t>& maxChars,
	               const bool enabled)
	{
		IWidgetInput& input = GetWidgetInput();
		IWidgetCanvas& canvas = GetWidgetCanvas();

		const double w = std::max(40.0, width);
		const RectF rect{center.x - w / 2.0, center.y - 18.0, w, 36.0};
		const int32 fontHeight = canvas.fontHeight();
		const Vec2 textPos{rect.x + 8.0, center.y - static_cast<double>(fontHeight / 2) - 1.5};
		const ColorF& textColor = LabelColorOf(enabled);

		// The text at entry is kept to tell at the end whether this call changed it.
		const String text0 = s.text;
		const String editing = (s.active && enabled) ? input.editingText() : String{};

		// The caller may have shortened the text since the last frame. The substr and insert calls
		// below need a position no greater than the size.
		s.cursorPos = std::min(s.cursorPos, s.text.size());
		// These two flags hold for one call only, so the caller has to read them right after it.
		s.tabKey = false;
		s.enterKey = false;

		const Vec2 cursor = input.cursorPos();
		const bool onClient = input.onClientRect();

		if (enabled && s.active)
		{
			canvas.rect(rect, BackgroundColor);
			canvas.rectFrame(rect, 0.0, 1.5, TextBoxGlowColor);
			canvas.rectFrame(rect, 2.5, 0.0, AccentColor);

			// As used below, k is the index in the composition where the underline starts and n is
			// the number of characters it covers; with n at 0 no underline is drawn.
			const auto [k, n] = input.editingCursor();
			const String left = s.text.substr(0, s.cursorPos);
			const String right = s.text.substr(s.cursorPos);

			double penX = textPos.x;
			// glyphRun returns the pen positions, and the last one is where the next piece starts.
			// The code takes back() for an empty string too, so the result has to hold at least
			// the starting position.
			penX = canvas.glyphRun(left, penX, textPos.y, textColor).back();

			const double editingStart = penX;
			double underlineStart = editingStart;
			double underlineEnd = editingStart;
			double underlineY = 0.0;
			const Array<double> pens = canvas.glyphRun(editing, penX, textPos.y, textColor);
			// There is one more pen than there are glyphs, hence i + 1. For k = 1 and n = 2 the
			// underline starts at pens[1] and ends at pens[3], the right edge of glyph 2.
			for (size_t i = 0; (i + 1) < pens.size(); ++i)
			{
				if (static_cast<int64>(i) == k)
				{
					underlineStart = pens[i];
					underlineY = textPos.y + static_cast<double>(fontHeight);
				}
				if ((n > 0) && (static_cast<int64>(i) == (static_cast<int64>(k) + n - 1)))
				{
					underlineEnd = pens[i + 1];
				}
			}
			penX = pens.back();
			// The caret is placed behind the composition and before the rest of the text, which is
			// pushed to the right while composing.
			const double caretX = penX;
			canvas.glyphRun(right, penX, textPos.y, textColor);

			if (n > 0)
			{
				canvas.line(Line{underlineStart, underlineY - 2.0, underlineEnd, underlineY - 2.0}, 2.0, textColor);
			}

			// The caret blinks with 600 ms on and 600 ms off, but stays on for half a second after
			// an arrow step so that it can be followed while it moves.
			const bool blinkOn = ((s.cursorStopwatch.ms() % 1200) < 600);
			const bool movedLeft = s.leftPressStopwatch.isRunning() && (s.leftPressStopwatch.sF() < 0.5);
			const bool movedRight = s.rightPressStopwatch.isRunning() && (s.rightPressStopwatch.sF() < 0.5);
			if (blinkOn || movedLeft || movedRight)
			{
				// Cut to whole pixels so that the one-pixel bar fills a single column and does not
				// blur over two.
				canvas.rect(RectF{static_cast<double>(static_cast<int32>(caretX)),
				                  static_cast<double>(static_cast<int32>(center.y) - 13), 1.0, 26.0},
				            textColor);
			}
		}
		else if (enabled)
		{
			canvas.rect(rect, BackgroundColor);
			canvas.rectFrame(rect, 2.0, 0.0, Gray50);
			canvas.text(s.text, textPos, textColor);
		}
		else
		{
			canvas.rect(rect, DisabledTextBoxFillColor);
			canvas.rectFrame(rect, 2.0, 0.0, Gray67);
			canvas.text(s.text, textPos, textColor);
		}

		if (enabled && onClient && Over(rect, cursor))
		{
			input.requestStyle(CursorStyle::IBeam);
		}

		// A press anywhere outside the box takes the focus away, so several boxes sharing one
		// press sort out their focus without knowing of each other.
		if (input.down(MouseL))
		{
			if (enabled && onClient && Over(rect, cursor))
			{
				s.active = true;
				// Subtracts the same 8 pixels by which textPos is indented, so that x counts from
				// the start of the text.
				s.cursorPos = ClickIndex(canvas, s.text, cursor.x - (rect.x + 8.0));
				// The restart puts the caret in the visible half of its blink. Resetting the other
				// two stops them, so an earlier arrow step no longer holds the caret on.
				s.cursorStopwatch.restart();
				s.leftPressStopwatch.reset();
				s.rightPressStopwatch.reset();
			}
			else
			{
				s.active = false;
			}
		}

		if (s.active)
		{
			// updateText edits the string in place and returns the new caret position, so the
			// result must be stored before anything else uses the caret.
			s.cursorPos = input.updateText(s.text, s.cursorPos, TextInputMode::AllowBackSpaceDelete);
			s.cursorPos = std::min(s.cursorPos, s.text.size());

			// No paste into a composition in progress.
			if (editing.empty() && input.pressed(KeyControl) && input.down(KeyV))
			{
				if (const Optional<String> pasted = input.clipboardText())
				{
					// Inserts at the caret and then moves the caret behind the pasted text; the
					// length limit is applied further down.
					s.text.insert(s.cursorPos, *pasted);
					s.cursorPos += pasted->size();
				}
			}

			if (enabled && editing.empty())
			{
				// The bounds check comes first, so at position 0 the stopwatch is left alone and
				// the unsigned position cannot wrap around.
				if ((s.cursorPos > 0) && RepeatKey(input, KeyLeft, s.leftPressStopwatch))
				{
					--s.cursorPos;
				}

				if ((s.cursorPos < s.text.size()) && RepeatKey(input, KeyRight, s.rightPressStopwatch))
				{
					++s.cursorPos;
				}
			}

			// Runs after typing and pasting so that it covers both. With a limit of 5, pasting xyz
			// at position 2 of abcd gives abxyzcd, cut to abxyz with the caret at 5.
			if (maxChars && (*maxChars < s.text.size()))
			{
				s.text.resize(*maxChars);
				s.cursorPos = std::min(s.cursorPos, *maxChars);
			}

			// Any edit makes the caret visible at once instead of leaving it in the dark half of
			// its blink.
			if (s.text != text0)
			{
				s.cursorStopwatch.restart();
			}

			if (input.down(KeyHome))
			{
				s.cursorPos = 0;
				s.cursorStopwatch.restart();
			}

			if (input.down(KeyEnd))
			{
				s.cursorPos = s.text.size();
				s.cursorStopwatch.restart();
			}

			// Tab and Enter are looked up in the raw input. Either one ends the editing, and its
			// flag lets the caller react, for example by activating the next box.
			const String raw = input.rawInput();
			s.tabKey = (raw.find(U'\t') != String::npos);
			s.enterKey = (raw.find(U'\r') != String::npos);
			if (s.tabKey || s.enterKey)
			{
				s.active = false;
			}
		}

		// Compares contents and not keystrokes: a character typed at the end of a full box is cut
		// off again and reports no change.
		s.textChanged = (s.text != text0);
		return s.textChanged;
	}

	bool ColorPicker(HSV& hsv, const Vec2& pos, const bool enabled)
	{
		// Half of the picker's fixed size of 160 x 116.
		return ColorPickerAt(hsv, Vec2{pos.x + 80.0, pos.y + 58.0}, enabled);
	}

	bool ColorPickerAt(HSV& hsv, const Vec2& center, const bool enabled)
	{
		IWidgetInput& input = GetWidgetInput();
		IWidgetCanvas& canvas = GetWidgetCanvas();

		const HSV hsv0 = hsv;
		const Vec2 c = center;
		const RectF rect{c.x - 80.0, c.y - 58.0, 160.0, 116.0};
		const Vec2 cursor = input.cursorPos();

		const Vec2 q{c.x - 22.0, c.y};
		// The wheel reacts in the union of a square of half side 53 and a circle of radius 58,
		// both larger than the drawn radius of 49, so a drag may run a little past the rim.
		const bool overWheel = Over(RectF{q.x - 53.0, q.y - 53.0, 106.0, 106.0}, cursor) || Over(Circle{q, 58.0}, cursor);
		const bool held = input.pressed(MouseL);

		bool wheelDragged = false;
		if (enabled && overWheel && held)
		{
			const Vec2 d{cursor.x - q.x, cursor.y - q.y};
			double hue = std::atan2(d.x, -d.y);
			if (hue <= -std::numbers::pi)
			{
				hue += 2.0 * std::numbers::pi;
			}
			// Brings the angle into 0 up to but not including 360: straight left is -90, and -90 +
			// 360 = 270.
			hue = std::fmod(hue * (180.0 / std::numbers::pi) + 360.0, 360.0);
			hsv.h = hue;
			// Full saturation is reached at 48.5 pixels, just inside the rim, and the outer min
			// keeps a distance of 49 from giving more than 1.
			hsv.s = std::min(1.0, std::min(49.0, std::hypot(d.x, d.y)) / 48.5);
			wheelDragged = true;
		}

		const RectF bar{c.x + 44.0, c.y - 48.0, 24.0, 96.0};
		// The bar's hit area starts at c.x + 40, while the wheel's ends at c.x + 36, so one cursor
		// position cannot drag both.
		const bool overBar = Over(RectF{bar.x - 4.0, bar.y - 8.0, 36.0, 112.0}, cursor);
		bool barDragged = false;
		if (enabled && overBar && held)
		{
			// The divisor is 95 and not 96, so the bar's last pixel row, 95 below the top, already
			// gives 0.
			hsv.v = std::clamp(1.0 - (cursor.y - bar.y) / (96.0 - 1.0), 0.0, 1.0);
			barDragged = true;
		}

		if (enabled && (overWheel || overBar))
		{
			input.requestStyle(CursorStyle::Hand);
		}

		canvas.rect(rect, BackgroundColor);
		canvas.roundRect(RoundRect{c.x - 74.0, c.y - 52.0, 148.0, 104.0, 2.2},
		                 enabled ? PickerPanelColor : DisabledPickerPanelColor);

		canvas.colorWheel(Circle{q, 49.0}, WheelTint);
		if (!enabled)
		{
			canvas.circle(Circle{q, 50.0}, VeilColor);
		}

		// Brings the angle within half a turn of zero, so a caller's hue outside 0 ... 360 still
		// finds its place: 450 lands where 90 does.
		const double angle = std::remainder(hsv.h * (std::numbers::pi / 180.0), 2.0 * std::numbers::pi);
		// The inverse of the drag above, with the same 48.5: hue 90 at full saturation puts the
		// marker 48.5 to the right of the centre.
		const Vec2 m{q.x + std::sin(angle) * 48.5 * hsv.s, q.y - std::cos(angle) * 48.5 * hsv.s};
		canvas.circle(Circle{m, 5.0}, ColorF{HSV{hsv.h, hsv.s, 1.0, 1.0}});
		if (enabled)
		{
			// The ring's grey follows the saturation, black on the white centre and white on the
			// strong colours at the rim, so it stands out in both places. It is one pixel larger
			// while dragging.
			canvas.circleFrame(Circle{m, wheelDragged ? 6.0 : 5.0}, 1.0, 1.0, ColorF{HSV{0.0, 0.0, hsv.s, 1.0}});
		}
		else
		{
			canvas.circle(Circle{m, 5.0}, VeilColor);
			canvas.circleFrame(Circle{m, 5.0}, 1.0, 1.0, Gray75);
		}

		// The bar runs from the chosen hue at full value at the top to black at the bottom, so it
		// has to be drawn after the drag has updated hue and saturation.
		canvas.rectGradient(bar, ColorF{HSV{hsv.h, hsv.s, 1.0, 1.0}}, ColorF{HSV{hsv.h, hsv.s, 0.0, 1.0}});
		if (!enabled)
		{
			canvas.rect(bar, VeilColor);
		}

		const double markerY = bar.y + (1.0 - hsv.v) * 96.0;
		const ColorF& markerColor = enabled ? ValueMarkerColor : DisabledValueMarkerColor;
		// The centre lies 6 pixels outside the bar and the tip reaches about 5.77 towards it, so
		// the two markers point at the bar without covering it.
		canvas.triangle(SideMarker(Vec2{bar.x - 6.0, markerY}, 10.0, true), markerColor);
		canvas.triangle(SideMarker(Vec2{bar.x + 24.0 + 6.0, markerY}, 10.0, false), markerColor);

		if (barDragged)
		{
			// While the value is dragged, a swatch in the middle of the wheel shows the full
			// colour, because the wheel itself is always drawn at full value.
			canvas.rect(RectF{q.x - 18.0, q.y - 18.0, 36.0, 36.0}, ColorF{HSV{hsv.h, hsv.s, hsv.v, 1.0}});
		}

		const ColorF before{hsv0};
		const ColorF after{hsv};
		// Compares the resulting colours and not the HSV fields, so a new hue at zero saturation
		// is stored in hsv but not reported as a change.
		return (before.r != after.r) || (before.g != after.g) || (before.b != after.b) || (before.a != after.a);
	}
}
