#pragma once
// SimpleGUI: immediate-mode widgets. One call per widget per frame draws it and answers, from this frame's input,
// whether the user acted on it; the caller owns every value the widget edits. Each widget has a top-left form and a
// centred form (the same name with "At").
#include "Array.hpp"
#include "Color.hpp"
#include "Common.hpp"
#include "PointVector.hpp"
#include "Rect.hpp"
#include "Stopwatch.hpp"
#include "String.hpp"

namespace zlv
{
	// The edit state of one text box.
	struct TextEditState
	{
		String text;

		// The caret as an index into text (0: before the first character).
		size_t cursorPos = 0;

		// The field has the keyboard focus.
		bool active = false;

		// Set by every text-box call: the text differs from what it was at the start of the call.
		bool textChanged = false;

		// Set by the call: a tab was typed this frame.
		bool tabKey = false;

		// Set by the call: a carriage return was typed this frame.
		bool enterKey = false;

		// Time since the caret last moved left by key.
		Stopwatch leftPressStopwatch;

		// Time since the caret last moved right by key.
		Stopwatch rightPressStopwatch;

		// Time since the last edit, click or Home/End: drives the caret blink.
		Stopwatch cursorStopwatch;

		TextEditState() = default;

		// The caret at the end of the text.
		explicit TextEditState(String defaultText) noexcept
		    : text{std::move(defaultText)}, cursorPos{text.size()}
		{
		}

		// Empties the text, puts the caret at 0 and resets the stopwatches; the flags stay.
		void clear() noexcept
		{
			text.clear();
			cursorPos = 0;
			leftPressStopwatch.reset();
			rightPressStopwatch.reset();
			cursorStopwatch.reset();
		}
	};

	namespace SimpleGUI
	{
		// True in the frame the button was pressed. Without a width the button is the label's width plus 40.
		bool Button(StringView label, const Vec2& pos, const Optional<double>& width = none, bool enabled = true);
		bool ButtonAt(StringView label, const Vec2& center, const Optional<double>& width = none, bool enabled = true);

		// True when the flag changed. Only the 24-pixel box takes clicks, not the label.
		bool CheckBox(bool& checked, StringView label, const Vec2& pos, const Optional<double>& width = none,
		              bool enabled = true);
		bool CheckBoxAt(bool& checked, StringView label, const Vec2& center, const Optional<double>& width = none,
		                bool enabled = true);

		// A vertical group, one option per 40-pixel row; true when the index changed.
		bool RadioButtons(size_t& index, const Array<String>& options, const Vec2& pos,
		                  const Optional<double>& width = none, bool enabled = true);
		bool RadioButtonsAt(size_t& index, const Array<String>& options, const Vec2& center,
		                    const Optional<double>& width = none, bool enabled = true);

		[[nodiscard]] RectF RadioButtonsRegion(const Array<String>& options, const Vec2& pos,
		                                       const Optional<double>& width = none);
		[[nodiscard]] RectF RadioButtonsRegionAt(const Array<String>& options, const Vec2& center,
		                                         const Optional<double>& width = none);

		// A horizontal group of items of one width; true when the index changed.
		bool HorizontalRadioButtons(size_t& index, const Array<String>& options, const Vec2& pos,
		                            const Optional<double>& itemWidth = none, bool enabled = true);
		bool HorizontalRadioButtonsAt(size_t& index, const Array<String>& options, const Vec2& center,
		                              const Optional<double>& itemWidth = none, bool enabled = true);

		// A 40-pixel bar with a centred text.
		void Headline(StringView text, const Vec2& pos, const Optional<double>& width = none, bool enabled = true);
		[[nodiscard]] RectF HeadlineRegion(StringView text, const Vec2& pos, const Optional<double>& width = none);

		// True when the value changed, a clamp into [min, max] included. The value follows the cursor while the
		// left button is held over the slider's track.
		bool Slider(double& value, const Vec2& pos, double sliderWidth = 120.0, bool enabled = true);
		bool Slider(double& value, double min, double max, const Vec2& pos, double sliderWidth = 120.0,
		            bool enabled = true);
		bool Slider(StringView label, double& value, const Vec2& pos, double labelWidth = 80.0,
		            double sliderWidth = 120.0, bool enabled = true);
		bool Slider(StringView label, double& value, double min, double max, const Vec2& pos,
		            double labelWidth = 80.0, double sliderWidth = 120.0, bool enabled = true);
		bool SliderAt(StringView label, double& value, double min, double max, const Vec2& center,
		              double labelWidth = 80.0, double sliderWidth = 120.0, bool enabled = true);

		// min sits at the bottom end.
		bool VerticalSlider(double& value, const Vec2& pos, double sliderHeight = 120.0, bool enabled = true);
		bool VerticalSlider(double& value, double min, double max, const Vec2& pos, double sliderHeight = 120.0,
		                    bool enabled = true);
		bool VerticalSliderAt(double& value, double min, double max, const Vec2& center,
		                      double sliderHeight = 120.0, bool enabled = true);

		// A single-line field with the IME composition, clipboard paste and a blinking caret; true when the text
		// changed in this call.
		bool TextBox(TextEditState& text, const Vec2& pos, double width = 200.0,
		             const Optional<size_t>& maxChars = none, bool enabled = true);
		bool TextBoxAt(TextEditState& text, const Vec2& center, double width = 200.0,
		               const Optional<size_t>& maxChars = none, bool enabled = true);

		// A hue-saturation wheel and a value bar, 160 x 116; true when the colour changed. Alpha is never touched.
		bool ColorPicker(HSV& hsv, const Vec2& pos, bool enabled = true);
		bool ColorPickerAt(HSV& hsv, const Vec2& center, bool enabled = true);
	}
}
