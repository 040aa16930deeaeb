#include "script/bindings/Bindings.hpp"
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
			T aligned = value;
			const bool result = widget(aligned);
			value = aligned;
			return result;
		}

		// The option texts, copied in index order into an engine array for the length of the call.
		Array<String> Options(const CScriptArray& options)
		{
			Array<String> result(options.size());
			for (uint32 i = 0; i < options.size(); ++i)
			{
				result[i] = *static_cast<const String*>(options.opIndex(i));
			}
			return result;
		}

		RectF HeadlineRegion(const String& text, const Vec2& pos, const double width)
		{
			return SimpleGUI::HeadlineRegion(text, Vec2{pos}, width);
		}

		RectF HeadlineRegion(const String& text, const Vec2& pos, ScriptNone)
		{
			return SimpleGUI::HeadlineRegion(text, Vec2{pos}, none);
		}

		void Headline(const String& text, const Vec2& pos, const double width, const bool enabled)
		{
			SimpleGUI::Headline(text, Vec2{pos}, width, enabled);
		}

		void Headline(const String& text, const Vec2& pos, ScriptNone, const bool enabled)
		{
			SimpleGUI::Headline(text, Vec2{pos}, none, enabled);
		}

		bool Button(const String& label, const Vec2& pos, const double width, const bool enabled)
		{
			return SimpleGUI::Button(label, Vec2{pos}, width, enabled);
		}

		bool Button(const String& label, const Vec2& pos, ScriptNone, const bool enabled)
		{
			return SimpleGUI::Button(label, Vec2{pos}, none, enabled);
		}

		bool Slider(double& value, const Vec2& pos, const double sliderWidth, const bool enabled)
		{
			return Edit(value, [&](double& v) { return SimpleGUI::Slider(v, Vec2{pos}, sliderWidth, enabled); });
		}

		bool Slider(double& value, const double min, const double max, const Vec2& pos, const double sliderWidth,
		            const bool enabled)
		{
			return Edit(value, [&](double& v) { return SimpleGUI::Slider(v, min, max, Vec2{pos}, sliderWidth, enabled); });
		}

		bool Slider(const String& label, double& value, const Vec2& pos, const double labelWidth, const double sliderWidth,
		            const bool enabled)
		{
			return Edit(value,
			            [&](double& v) { return SimpleGUI::Slider(label, v, Vec2{pos}, labelWidth, sliderWidth, enabled); });
		}

		bool Slider(const String& label, double& value, const double min, const double max, const Vec2& pos,
		            const double labelWidth, const double sliderWidth, const bool enabled)
		{
			return Edit(value, [&](double& v) {
				return SimpleGUI::Slider(label, v, min, max, Vec2{pos}, labelWidth, sliderWidth, enabled);
			});
		}

		bool VerticalSlider(double& value, const Vec2& pos, const double sliderHeight, const bool enabled)
		{
			return Edit(value, [&](double& v) { return SimpleGUI::VerticalSlider(v, Vec2{pos}, sliderHeight, enabled); });
		}

		bool VerticalSlider(double& value, const double min, const double max, const Vec2& pos, const double sliderHeight,
		                    const bool enabled)
		{
			return Edit(value,
			            [&](double& v) { return SimpleGUI::VerticalSlider(v, min, max, Vec2{pos}, sliderHeight, enabled); });
		}

		bool CheckBox(bool& checked, const String& label, const Vec2& pos, const double width, const bool enabled)
		{
			return SimpleGUI::CheckBox(checked, label, Vec2{pos}, width, enabled);
		}

		bool CheckBox(bool& checked, const String& label, const Vec2& pos, ScriptNone, const bool enabled)
		{
			return SimpleGUI::CheckBox(checked, label, Vec2{pos}, none, enabled);
		}

		bool RadioButtons(size_t& index, const CScriptArray& options, const Vec2& pos, const double width, const bool enabled)
		{
			return Edit(index, [&](size_t& i) { return SimpleGUI::RadioButtons(i, Options(options), Vec2{pos}, width, enabled); });
		}

		bool RadioButtons(size_t& index, const CScriptArray& options, const Vec2& pos, ScriptNone, const bool enabled)
		{
			return Edit(index, [&](size_t& i) { return SimpleGUI::RadioButtons(i, Options(options), Vec2{pos}, none, enabled); });
		}

		bool HorizontalRadioButtons(size_t& index, const CScriptArray& options, const Vec2& pos, const double width,
		                            const bool enabled)
		{
			return Edit(index, [&](size_t& i) { return SimpleGUI::HorizontalRadioButtons(i, Options(options), Vec2{pos}, width, enabled); });
		}

		bool HorizontalRadioButtons(size_t& index, const CScriptArray& options, const Vec2& pos, ScriptNone,
		                            const bool enabled)
		{
			return Edit(index, [&](size_t& i) { return SimpleGUI::HorizontalRadioButtons(i, Options(options), Vec2{pos}, none, enabled); });
		}

		bool TextBox(TextEditState& state, const Vec2& pos, const double width, const size_t maxChars, const bool enabled)
		{
			return Edit(state, [&](TextEditState& s) { return SimpleGUI::TextBox(s, Vec2{pos}, width, maxChars, enabled); });
		}

		bool TextBox(TextEditState& state, const Vec2& pos, const double width, ScriptNone, const bool enabled)
		{
			return Edit(state, [&](TextEditState& s) { return SimpleGUI::TextBox(s, Vec2{pos}, width, none, enabled); });
		}

		bool ColorPicker(HSV& hsv, const Vec2& pos, const bool enabled)
		{
			return Edit(hsv, [&](HSV& h) { return SimpleGUI::ColorPicker(h, Vec2{pos}, enabled); });
		}
	}

	void BindSimpleGUI(asIScriptEngine* engine)
	{
		using namespace ScriptSimpleGUI;
		using AngelScript::CScriptArray;

		const Row rows[] = {
		    Namespace("SimpleGUI"),
		    GlobalFunction("RectF HeadlineRegion(const String& in, const Vec2& in, double width)",
		                   asFUNCTIONPR(ScriptSimpleGUI::HeadlineRegion, (const String&, const Vec2&, double), RectF)),
		    GlobalFunction("RectF HeadlineRegion(const String& in, const Vec2& in, None_t = unspecified)",
		                   asFUNCTIONPR(ScriptSimpleGUI::HeadlineRegion, (const String&, const Vec2&, ScriptNone), RectF)),
		    GlobalFunction("void Headline(const String& in, const Vec2& in, double width, bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::Headline, (const String&, const Vec2&, double, bool), void)),
		    GlobalFunction("void Headline(const String& in, const Vec2& in, None_t = unspecified, bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::Headline, (const String&, const Vec2&, ScriptNone, bool), void)),
		    GlobalFunction("bool Button(const String& in, const Vec2& in, double width, bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::Button, (const String&, const Vec2&, double, bool), bool)),
		    GlobalFunction("bool Button(const String& in, const Vec2& in, None_t = unspecified, bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::Button, (const String&, const Vec2&, ScriptNone, bool), bool)),
		    GlobalFunction("bool Slider(double& inout value, const Vec2& in pos, double sliderWidth = 120.0, bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::Slider, (double&, const Vec2&, double, bool), bool)),
		    GlobalFunction("bool Slider(double& inout value, double min, double max, const Vec2& in pos, "
		                   "double sliderWidth = 120.0, bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::Slider, (double&, double, double, const Vec2&, double, bool), bool)),
		    GlobalFunction("bool Slider(const String& in, double& inout value, const Vec2& in pos, double labelWidth = 80.0, "
		                   "double sliderWidth = 120.0, bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::Slider, (const String&, double&, const Vec2&, double, double, bool), bool)),
		    GlobalFunction("bool Slider(const String& in, double& inout value, double min, double max, const Vec2& in pos, "
		                   "double labelWidth = 80.0, double sliderWidth = 120.0, bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::Slider,
		                                (const String&, double&, double, double, const Vec2&, double, double, bool), bool)),
		    GlobalFunction("bool VerticalSlider(double& inout value, const Vec2& in pos, double sliderHeight = 120.0, "
		                   "bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::VerticalSlider, (double&, const Vec2&, double, bool), bool)),
		    GlobalFunction("bool VerticalSlider(double& inout value, double min, double max, const Vec2& in pos, "
		                   "double sliderHeight = 120.0, bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::VerticalSlider, (double&, double, double, const Vec2&, double, bool), bool)),
		    GlobalFunction("bool CheckBox(bool& inout, const String& in, const Vec2& in, double width, bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::CheckBox, (bool&, const String&, const Vec2&, double, bool), bool)),
		    GlobalFunction("bool CheckBox(bool& inout, const String& in, const Vec2& in, None_t = unspecified, "
		                   "bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::CheckBox, (bool&, const String&, const Vec2&, ScriptNone, bool), bool)),
		    GlobalFunction("bool RadioButtons(size_t& inout, const Array<String>& in, const Vec2& in, double width, "
		                   "bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::RadioButtons, (size_t&, const CScriptArray&, const Vec2&, double, bool),
		                                bool)),
		    GlobalFunction("bool RadioButtons(size_t& inout, const Array<String>& in, const Vec2& in, None_t = unspecified, "
		                   "bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::RadioButtons,
		                                (size_t&, const CScriptArray&, const Vec2&, ScriptNone, bool), bool)),
		    GlobalFunction("bool HorizontalRadioButtons(size_t& inout, const Array<String>& in, const Vec2& in, double width, "
		                   "bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::HorizontalRadioButtons,
		                                (size_t&, const CScriptArray&, const Vec2&, double, bool), bool)),
		    GlobalFunction("bool HorizontalRadioButtons(size_t& inout, const Array<String>& in, const Vec2& in, "
		                   "None_t = unspecified, bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::HorizontalRadioButtons,
		                                (size_t&, const CScriptArray&, const Vec2&, ScriptNone, bool), bool)),
		    GlobalFunction("bool TextBox(TextEditState& inout, const Vec2&in, double width, size_t, bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::TextBox, (TextEditState&, const Vec2&, double, size_t, bool), bool)),
		    GlobalFunction("bool TextBox(TextEditState& inout, const Vec2&in, double width = 200.0, None_t = unspecified, "
		                   "bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::TextBox, (TextEditState&, const Vec2&, double, ScriptNone, bool), bool)),
		    GlobalFunction("bool ColorPicker(HSV& inout, const Vec2& in, bool enabled = true)",
		                   asFUNCTIONPR(ScriptSimpleGUI::ColorPicker, (HSV&, const Vec2&, bool), bool)),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 21 + 2, "twenty-one functions, two namespace switches");
		Apply(engine, rows);
	}
}
