// The window, scene, text-input, GUI, notices and speech calls that take class values by reference, run with the
// script's values at each 4-byte step of its frame: the engine code behind them sees its own alignment every time
// (the sanitizer's alignment check stops the run otherwise) and every call still gives its result.
#include <gtest/gtest.h>
#include <string>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ServiceDeclarations.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Window.hpp"

namespace zlv::test::ServiceAlignmentTests
{
	namespace
	{
		using ScriptTestText::Text;

	}

	TEST(ServiceAlignment, CallsWithValuesAtEveryFrameStep)
	{
		const String savedTitle = Window::GetTitle();
		const char* bodies[] = {
		    "String t = \"title \U0001F600 long enough to leave the string\"; Window::SetTitle(t); return Window::GetTitle() == t;",
		    "ColorF c(1.0 / 4, 1.0 / 2, 1, 1); Scene::SetBackground(c); Scene::SetLetterbox(c); return true;",
		    "String s = \"abcdef\"; TextInput::UpdateText(s, 3); TextInput::UpdateText(s); return s.length() >= 6;",
		    "String t = \"some text for the box\"; TextEditState s(t); TextEditState c = s; c.clear(); s = c; "
		    "return s.text.isEmpty() && s.cursorPos == 0;",
		    "String label = \"a label for the widget\"; Vec2 pos(3, 4); double v = 5; bool b = false; size_t i = 0; "
		    "Array<String> options = {label, label}; TextEditState s(label); HSV h(10, 1.0 / 2, 1.0 / 2); "
		    "SimpleGUI::Headline(label, pos); SimpleGUI::HeadlineRegion(label, pos, 100); SimpleGUI::Button(label, pos); "
		    "SimpleGUI::Slider(label, v, pos); SimpleGUI::Slider(v, 0, 2, pos); SimpleGUI::VerticalSlider(v, pos); "
		    "SimpleGUI::CheckBox(b, label, pos); SimpleGUI::RadioButtons(i, options, pos); "
		    "SimpleGUI::HorizontalRadioButtons(i, options, pos, 50); SimpleGUI::TextBox(s, pos, 100, 5); "
		    "SimpleGUI::ColorPicker(h, pos); return v == 1;",
		    "LicenseInfo a; a.title = \"a title long enough to leave the string\"; LicenseInfo b = a; b = a; "
		    "LicenseManager::AddLicense(b); return b.title == a.title;",
		    "String t = \"\"; TextToSpeech::Speak(t, LanguageCode::EnglishUS); return true;",
		};
		for (const char* body : bodies)
		{
			for (const char* padding : ServiceDeclarations::FramePaddings)
			{
				EXPECT_EQ(RunBody(U"bool", Text(fmt::format("{} {}", padding, body))), U"true") << padding << " " << body;
			}
		}
		Window::SetTitle(savedTitle);
	}
}
