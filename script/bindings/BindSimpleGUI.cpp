/*
 * Adapts the engine's immediate-mode widgets to AngelScript, one small wrapper for each script
 * overload. A wrapper copies the position, passes the arguments on to a single SimpleGUI function
 * and returns its result. Widgets that change a double, an index, a text state or a colour run
 * inside Edit(), while lists of choices are first converted by Options(). No widget state is kept
 * here: the edited value belongs to the script, which passes it in again at the next call. The
 * wrappers have distinct C++ names, and BindSimpleGUI() maps them back onto shared script names.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/containers/ScriptArray.hpp"
#include "zlv/SimpleGUI.hpp"

// The immediate-mode widgets: headlines, buttons, sliders, check boxes, radio buttons, the text box and the colour
// picker. A `double width` overload hands the widget that width; the None_t overload lets the widget size itself.
//
// Script frames hold values in 4-byte steps: the widgets get the script's positions and edited values as aligned
// copies, and the edited values go back when the widget returns.
namespace zlv::ScriptBinding
{
	namespace ScriptSimpleGUI
	{
		using AngelScript::CScriptArray;

		// Runs `widget` on an aligned copy of `value` and writes the copy back.
		template <class T, class Widget>
		bool Edit(T& value, Widget&& widget)
		{
			// The whole value is copied in and out on each call, which for a TextEditState means
			// the complete state.
			T aligned = value;
			// The widget works on the local copy, so the script's variable does not change while
			// the widget runs. If the widget throws, the write-back is skipped and the script
			// keeps its old value.
			const bool result = widget(aligned);
			// Done whatever `result` is, so a change made by a widget that returns false is not
			// lost. For example, a slider that moves its copy from 0.25 to 0.5 leaves 0.5 in the
			// script's variable.
			value = aligned;
			return result;
		}

		// The option texts, copied in index order into an engine array for the length of the call.
		Array<String> Options(const CScriptArray& options)
		{
			// Creates one empty string per option, ready to be assigned by index. An empty script
			// array gives an empty result and the loop does not run.
			Array<String> result(options.size());
			for (uint32 i = 0; i < options.size(); ++i)
			{
				// opIndex() returns an untyped address, so the cast holds only for arrays of
				// String. The script declarations guarantee that by accepting nothing but
				// Array<String>.
				result[i] = *static_cast<const String*>(options.opIndex(i));
			}
			return result;
		}

		RectF HeadlineRegion(const String& text, const Vec2& pos, const double width)
		{
			return SimpleGUI::HeadlineRegion(text, Vec2{pos}, width);
		}

		// The ScriptNone parameter has no name because it carries no data; its type alone selects
		// this overload, and the engine receives `none` in place of a width.
		RectF HeadlineRegionAutoSized(const String& text, const Vec2& pos, ScriptNone)
		{
			return SimpleGUI::HeadlineRegion(text, Vec2{pos}, none);
		}

		void Headline(const String& text, const Vec2& pos, const double width, const bool enabled)
		{
			SimpleGUI::Headline(text, Vec2{pos}, width, enabled);
		}

		// `enabled` comes after the None_t argument, so a script that wants a disabled headline of
		// automatic width has to write both: Headline(text, pos, unspecified, false).
		void HeadlineAutoSized(const String& text, const Vec2& pos, ScriptNone, const bool enabled)
		{
			SimpleGUI::Headline(text, Vec2{pos}, none, enabled);
		}

		// The button edits no value of the script's, so the position is the one argument that
		// needs copying and the click result is returned directly.
		bool Button(const String& label, const Vec2& pos, const double width, const bool enabled)
		{
			return SimpleGUI::Button(label, Vec2{pos}, width, enabled);
		}

		bool ButtonAutoSized(const String& label, const Vec2& pos, ScriptNone, const bool enabled)
		{
			return SimpleGUI::Button(label, Vec2{pos}, none, enabled);
		}

		bool Slider(double& value, const Vec2& pos, const double sliderWidth, const bool enabled)
		{
			// The lambda captures by reference, which is sound because Edit() calls it before
			// returning and does not store it. The same holds for the other widgets below.
			return Edit(value, [&](double& v) { return SimpleGUI::Slider(v, Vec2{pos}, sliderWidth, enabled); });
		}

		bool SliderRange(double& value, const double min, const double max, const Vec2& pos, const double sliderWidth,
		            const bool enabled)
		{
			// The engine overload is chosen by the arguments: the limits sit between the value and
			// the position, as in the script declaration.
			return Edit(value, [&](double& v) { return SimpleGUI::Slider(v, min, max, Vec2{pos}, sliderWidth, enabled); });
		}

		bool LabelledSlider(const String& label, double& value, const Vec2& pos, const double labelWidth,
		                    const double sliderWidth,
		            const bool enabled)
		{
			// The label comes before the value, and this is what separates the labelled script
			// overloads of Slider from the plain ones.
			return Edit(value,
			            [&](double& v) { return SimpleGUI::Slider(label, v, Vec2{pos}, labelWidth, sliderWidth, enabled); });
		}

		bool LabelledSliderRange(const String& label, double& value, const double min, const double max,
		                         const Vec2& pos,
		            const double labelWidth, const double sliderWidth, const bool enabled)
		{
			return Edit(value, [&](double& v) {
				// The two widths are both doubles, so swapping them would still compile: the
				// label's comes first and the slider's second, here and in the declaration string.
				return SimpleGUI::Slider(label, v, min, max, Vec2{pos}, labelWidth, sliderWidth, enabled);
			});
		}

		bool VerticalSlider(double& value, const Vec2& pos, const double sliderHeight, const bool enabled)
		{
			// The last measure is a height here, where the horizontal sliders take a width.
			return Edit(value, [&](double& v) { return SimpleGUI::VerticalSlider(v, Vec2{pos}, sliderHeight, enabled); });
		}

		bool VerticalSliderRange(double& value, const double min, const double max, const Vec2& pos,
		                         const double sliderHeight,
		                    const bool enabled)
		{
			return Edit(value,
			            [&](double& v) { return SimpleGUI::VerticalSlider(v, min, max, Vec2{pos}, sliderHeight, enabled); });
		}

		bool CheckBox(bool& checked, const String& label, const Vec2& pos, const double width, const bool enabled)
		{
			// A bool is one byte and has no alignment demands, so the widget edits the script's
			// variable in place, without Edit().
			return SimpleGUI::CheckBox(checked, label, Vec2{pos}, width, enabled);
		}

		bool CheckBoxAutoSized(bool& checked, const String& label, const Vec2& pos, ScriptNone, const bool enabled)
		{
			return SimpleGUI::CheckBox(checked, label, Vec2{pos}, none, enabled);
		}

		bool RadioButtons(size_t& index, const CScriptArray& options, const Vec2& pos, const double width,
		                  const bool enabled)
		{
			// `index` goes through Edit() because a size_t can need more than 4-byte alignment.
			// The array made by Options() is a temporary that lives until the widget call has
			// finished. It is rebuilt on each call, so changes to the script's array show up the
			// next time.
			return Edit(index, [&](size_t& i) { return SimpleGUI::RadioButtons(i, Options(options), Vec2{pos}, width, enabled); });
		}

		bool RadioButtonsAutoSized(size_t& index, const CScriptArray& options, const Vec2& pos, ScriptNone,
		                           const bool enabled)
		{
			return Edit(index, [&](size_t& i) { return SimpleGUI::RadioButtons(i, Options(options), Vec2{pos}, none, enabled); });
		}

		bool HorizontalRadioButtons(size_t& index, const CScriptArray& options, const Vec2& pos, const double width,
		                            const bool enabled)
		{
			// Takes the same arguments as RadioButtons(), so the function name is the only thing
			// that tells the two layouts apart; a mix-up would compile.
			return Edit(index, [&](size_t& i) { return SimpleGUI::HorizontalRadioButtons(i, Options(options), Vec2{pos}, width, enabled); });
		}

		bool HorizontalRadioButtonsAutoSized(size_t& index, const CScriptArray& options, const Vec2& pos, ScriptNone,
		                            const bool enabled)
		{
			return Edit(index, [&](size_t& i) { return SimpleGUI::HorizontalRadioButtons(i, Options(options), Vec2{pos}, none, enabled); });
		}

		// The limit is a plain size_t here; a script that wants no limit uses the None_t form
		// below.
		bool TextBox(TextEditState& state, const Vec2& pos, const double width, const size_t maxChars,
		             const bool enabled)
		{
			return Edit(state, [&](TextEditState& s) { return SimpleGUI::TextBox(s, Vec2{pos}, width, maxChars, enabled); });
		}

		// None_t stands for the missing character limit here, not for a missing width as in the
		// other widgets.
		bool TextBoxUnlimited(TextEditState& state, const Vec2& pos, const double width, ScriptNone, const bool enabled)
		{
			return Edit(state, [&](TextEditState& s) { return SimpleGUI::TextBox(s, Vec2{pos}, width, none, enabled); });
		}

		bool ColorPicker(HSV& hsv, const Vec2& pos, const bool enabled)
		{
			// The colour is edited and written back as one unit, so its components always come
			// from the same call.
			return Edit(hsv, [&](HSV& h) { return SimpleGUI::ColorPicker(h, Vec2{pos}, enabled); });
		}
	}

	void BindSimpleGUI(asIScriptEngine* engine)
	{
		// In the pairs of sized and auto-sized widgets, `width` has no default while None_t does.
		// Button(label, pos) therefore matches the auto-sized form alone; a default on the width
		// would make that call ambiguous. TextBox follows the same idea with its limit:
		// TextBox(state, pos) takes the unlimited form with a width of 200.
		const Row rows[] = {
		    Namespace("SimpleGUI"),
		    Function<&ScriptSimpleGUI::HeadlineRegion>(
		        "RectF HeadlineRegion(const String& in, const Vec2& in, double width)"),
		    Function<&ScriptSimpleGUI::HeadlineRegionAutoSized>(
		        "RectF HeadlineRegion(const String& in, const Vec2& in, None_t = unspecified)"),
		    Function<&ScriptSimpleGUI::Headline>(
		        "void Headline(const String& in, const Vec2& in, double width, bool enabled = true)"),
		    Function<&ScriptSimpleGUI::HeadlineAutoSized>(
		        "void Headline(const String& in, const Vec2& in, None_t = unspecified, bool enabled = true)"),
		    Function<&ScriptSimpleGUI::Button>(
		        "bool Button(const String& in, const Vec2& in, double width, bool enabled = true)"),
		    Function<&ScriptSimpleGUI::ButtonAutoSized>(
		        "bool Button(const String& in, const Vec2& in, None_t = unspecified, bool enabled = true)"),
		    Function<&ScriptSimpleGUI::Slider>(
		        "bool Slider(double& inout value, const Vec2& in pos, double sliderWidth = 120.0, "
		        "bool enabled = true)"),
		    Function<&ScriptSimpleGUI::SliderRange>(
		        "bool Slider(double& inout value, double min, double max, const Vec2& in pos, "
		        "double sliderWidth = 120.0, bool enabled = true)"),
		    Function<&ScriptSimpleGUI::LabelledSlider>(
		        "bool Slider(const String& in, double& inout value, const Vec2& in pos, double labelWidth = 80.0, "
		        "double sliderWidth = 120.0, bool enabled = true)"),
		    Function<&ScriptSimpleGUI::LabelledSliderRange>(
		        "bool Slider(const String& in, double& inout value, double min, double max, const Vec2& in pos, "
		        "double labelWidth = 80.0, double sliderWidth = 120.0, bool enabled = true)"),
		    Function<&ScriptSimpleGUI::VerticalSlider>(
		        "bool VerticalSlider(double& inout value, const Vec2& in pos, double sliderHeight = 120.0, "
		        "bool enabled = true)"),
		    Function<&ScriptSimpleGUI::VerticalSliderRange>(
		        "bool VerticalSlider(double& inout value, double min, double max, const Vec2& in pos, "
		        "double sliderHeight = 120.0, bool enabled = true)"),
		    Function<&ScriptSimpleGUI::CheckBox>(
		        "bool CheckBox(bool& inout, const String& in, const Vec2& in, double width, bool enabled = true)"),
		    Function<&ScriptSimpleGUI::CheckBoxAutoSized>(
		        "bool CheckBox(bool& inout, const String& in, const Vec2& in, None_t = unspecified, "
		        "bool enabled = true)"),
		    Function<&ScriptSimpleGUI::RadioButtons>(
		        "bool RadioButtons(size_t& inout, const Array<String>& in, const Vec2& in, double width, "
		        "bool enabled = true)"),
		    Function<&ScriptSimpleGUI::RadioButtonsAutoSized>(
		        "bool RadioButtons(size_t& inout, const Array<String>& in, const Vec2& in, None_t = unspecified, "
		        "bool enabled = true)"),
		    Function<&ScriptSimpleGUI::HorizontalRadioButtons>(
		        "bool HorizontalRadioButtons(size_t& inout, const Array<String>& in, const Vec2& in, double width, "
		        "bool enabled = true)"),
		    Function<&ScriptSimpleGUI::HorizontalRadioButtonsAutoSized>(
		        "bool HorizontalRadioButtons(size_t& inout, const Array<String>& in, const Vec2& in, "
		        "None_t = unspecified, bool enabled = true)"),
		    Function<&ScriptSimpleGUI::TextBox>(
		        "bool TextBox(TextEditState& inout, const Vec2&in, double width, size_t, bool enabled = true)"),
		    Function<&ScriptSimpleGUI::TextBoxUnlimited>(
		        "bool TextBox(TextEditState& inout, const Vec2&in, double width = 200.0, None_t = unspecified, "
		        "bool enabled = true)"),
		    Function<&ScriptSimpleGUI::ColorPicker>(
		        "bool ColorPicker(HSV& inout, const Vec2& in, bool enabled = true)"),
		    Namespace(""),
		};
		// 23 rows in all; the number has to be raised together with each new overload.
		static_assert(std::size(rows) == 21 + 2, "twenty-one functions, two namespace switches");
		Apply(engine, rows);
	}
}
