// Text input, TextEditState and SimpleGUI as scripts see them on the headless engine: the flags, the state's fields,
// constructors, copies and clear, and the widgets' results and edited values compared with the same calls in C++.
#include <gtest/gtest.h>
#include <bit>
#include <functional>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ServiceDeclarations.hpp"
#include "zlv/SimpleGUI.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextInput.hpp"

namespace zlv::test::TextInputBindingTests
{
	namespace
	{
		using namespace AngelScript;
		using ServiceDeclarations::EnumValues;
		using ServiceDeclarations::ExpectNamespaceFunctions;
		using ScriptTestText::Text;

		// fmt formats narrow strings here while String holds UTF-32, so text that goes into a
		// generated script body is converted first.
		std::string Utf8(const String& text)
		{
			return TextCodec::ToUTF8(text);
		}

		// "x y w h" of a RectF, as both sides print it.
		String RectText(const RectF& r)
		{
			return Text(fmt::format("{} {} {} {}", r.x, r.y, r.w, r.h));
		}

		// Evaluates a script expression that yields a RectF and returns it in the RectText form.
		// Both sides go through the same formatter, so comparing two strings compares all four
		// members, and a failure prints readable numbers.
		String RectOf(const std::string& expression)
		{
			// The doubled braces are fmt's escape for literal ones, so the script reads "RectF
			// main() { return ...; }". The lambda receives the result as an untyped pointer, so
			// the cast must agree with the type name passed beside it.
			return RunScript(Text(fmt::format("RectF main() {{ return {}; }}", expression)), U"RectF",
			                 [](const void* o) { return RectText(*static_cast<const RectF*>(o)); });
		}

		// Build failures come back as an ordinary result string, so a test for rejected code has
		// to look at the text.
		bool IsCompileError(const String& result)
		{
			// Searching backwards from position 0 can match only at the very start, which makes
			// this a prefix test. The same words later in a result do not count.
			return (result.rfind(U"compile error", 0) == 0);
		}
	}

	TEST(TextInputBinding, ModesAreTheEngineFlags)
	{
		// ASSERT rather than EXPECT: if even this expression fails to evaluate, the enum lookup
		// below is not attempted.
		ASSERT_EQ(Evaluate(U"int32", U"int32(TextInputMode::Default)"), U"15");
		// The four single flags are 1, 2, 4 and 8, and each combined name is their sum:
		// AllowEnterBackSpaceDelete is 1 + 4 + 8 = 13. The values are written out here rather than
		// read from the C++ enum, so a renumbering on either side needs a deliberate edit.
		const std::vector<std::pair<std::string, int>> expected = {
		    {"DenyControl", 0},
		    {"AllowEnter", 1},
		    {"AllowTab", 2},
		    {"AllowBackSpace", 4},
		    {"AllowDelete", 8},
		    {"AllowEnterTab", 3},
		    {"AllowEnterBackSpace", 5},
		    {"AllowEnterBackSpaceDelete", 13},
		    {"AllowTabBackSpace", 6},
		    {"AllowTabBackSpaceDelete", 14},
		    {"AllowBackSpaceDelete", 12},
		    {"AllowEnterTabBackSpace", 7},
		    {"AllowEnterTabBackSpaceDelete", 15},
		    {"Default", 15},
		};
		// Vector equality covers names, values and order, so an added, missing or moved enumerator
		// fails as well as a wrong number.
		EXPECT_EQ(EnumValues("TextInputMode"), expected);
		EXPECT_EQ(Evaluate(U"bool", U"TextInputMode::AllowEnterTabBackSpaceDelete == TextInputMode::Default"), U"true");
	}

	TEST(TextInputBinding, TextInputGivesWhatTheEngineGives)
	{
		// Neither call changes anything the test sets up, so each side can simply be asked in turn
		// and the strings compared.
		EXPECT_EQ(Evaluate(U"String", U"TextInput::GetRawInput()"), TextInput::GetRawInput());
		EXPECT_EQ(Evaluate(U"String", U"TextInput::GetEditingText()"), TextInput::GetEditingText());

		String text = U"abcdef";
		// The C++ call runs first, in its own statement, because it edits text in place. Both the
		// returned cursor and the edited text must be final before they are used as expectations
		// below.
		const size_t cursor = TextInput::UpdateText(text, 3, TextInputMode::AllowBackSpace);
		// One script checks two results. It returns the edited string only if its cursor equals
		// the number formatted into the body, and otherwise the word "cursor", so a failure
		// message shows which of the two was wrong.
		EXPECT_EQ(RunBody(U"String", Text(fmt::format("String s = \"abcdef\"; const size_t c = TextInput::UpdateText(s, 3, "
		                                              "TextInputMode::AllowBackSpace); return (c == {}) ? s : \"cursor\";",
		                                              cursor))),
		          text);
		// This form takes no cursor and returns nothing in the script declaration, so the edited
		// string is the only result to compare. The mode is left to its default on both sides.
		String atEnd = U"xyz";
		TextInput::UpdateText(atEnd);
		EXPECT_EQ(RunBody(U"String", U"String s = \"xyz\"; TextInput::UpdateText(s); return s;"), atEnd);
	}

	TEST(TextInputBinding, EditStateFieldsAndConstructors)
	{
		// A row is a complete function body with its return type and the text its result should
		// have. Rows that check several fields join them into one bool.
		struct Case
		{
			const char* type;
			const char* body;
			// UTF-32, because it is compared directly with the String that RunBody returns.
			const char32* expected;
		};
		// The emoji rows show that the caret counts code points: "a", the emoji and "c" take 6
		// bytes in UTF-8, yet the caret is 3. In the array row, inserting "f" at the front gives
		// f, ab, cde, so states[2] has its caret at 3 and states[0] at 1, and 3 * 10 + 1 is 31.
		const Case cases[] = {
		    // From a three-character text: the caret after it, nothing active.
		    {"String", "TextEditState s(\"a\U0001F600c\"); return s.text;", U"a\U0001F600c"},
		    {"uint64", "TextEditState s(\"a\U0001F600c\"); return s.cursorPos;", U"3"},
		    {"bool", "TextEditState s(\"abc\"); return s.active || s.textChanged || s.tabKey || s.enterKey;", U"false"},
		    {"uint64", "TextEditState s; return s.cursorPos + s.text.length();", U"0"},
		    {"bool", "TextEditState s; return s.active || s.textChanged || s.tabKey || s.enterKey;", U"false"},
		    // Copies are deep: changing one leaves the other.
		    {"bool", "TextEditState a(\"abc\"); a.active = true; TextEditState b(a); a.text = \"x\"; "
		             "return b.text == \"abc\" && b.active && b.cursorPos == 3;", U"true"},
		    {"bool", "TextEditState a(\"abc\"); TextEditState b; b = a; a.text += \"d\"; a.cursorPos = 0; "
		             "return b.text == \"abc\" && b.cursorPos == 3;", U"true"},
		    {"String", "TextEditState a(\"abc\"); TextEditState b = a; a.clear(); return b.text;", U"abc"},
		    // clear empties the text and the caret; the flags stay.
		    {"bool", "TextEditState s(\"hello\"); s.active = true; s.enterKey = true; s.clear(); "
		             "return s.text.isEmpty() && s.cursorPos == 0 && s.active && s.enterKey && !s.tabKey && !s.textChanged;",
		     U"true"},
		    // Fresh stopwatches are reset: not started, not running, at 0.
		    {"bool", "TextEditState s(\"abc\"); return !s.leftPressStopwatch.isStarted() && !s.rightPressStopwatch.isRunning() && "
		             "s.cursorStopwatch.us64() == 0;", U"true"},
		    {"bool", "TextEditState s; return !s.cursorStopwatch.isStarted() && !s.leftPressStopwatch.isRunning() && "
		             "s.rightPressStopwatch.us64() == 0;", U"true"},
		    // clear resets the stopwatches too; a copy keeps their state.
		    {"bool", "TextEditState s(\"abc\"); s.cursorStopwatch.start(); s.leftPressStopwatch.start(); "
		             "TextEditState copy = s; s.clear(); "
		             "return !s.cursorStopwatch.isStarted() && !s.leftPressStopwatch.isStarted() && s.cursorStopwatch.us64() == 0 "
		             "&& copy.cursorStopwatch.isRunning() && copy.leftPressStopwatch.isStarted();", U"true"},
		    {"uint64", "Array<TextEditState> states = {TextEditState(\"ab\"), TextEditState(\"cde\")}; "
		               "states.insertAt(0, TextEditState(\"f\")); return states[2].cursorPos * 10 + states[0].cursorPos;",
		     U"31"},
		};
		for (const Case& c : cases)
		{
			// All rows share this one assertion, so the body is streamed to identify the row that
			// failed.
			EXPECT_EQ(RunBody(Text(c.type), Text(c.body)), c.expected) << c.body;
		}

		// Compile errors: clearing a const state, the String constructor used implicitly.
		EXPECT_TRUE(IsCompileError(RunBody(U"void", U"const TextEditState s(\"abc\"); s.clear();")));
		// The empty main gives the script an entry point, so the call on the const parameter is
		// the only thing left to reject. The declaration must therefore keep clear non-const.
		EXPECT_TRUE(IsCompileError(RunScript(U"void f(const TextEditState& in s) { s.clear(); } void main() {}")));
		// The direct form s("abc") compiles in the rows above. Only the copy-style initialisation
		// is refused, which is what an explicit constructor means.
		EXPECT_TRUE(IsCompileError(RunBody(U"void", U"TextEditState s = String(\"abc\");")));
	}

	// Scripts reach the fields by byte offset, so the registered size and offsets must agree with
	// the C++ object. A mismatch would read or write the wrong memory rather than fail to compile.
	TEST(TextInputBinding, EditStateLayoutIsTheEngines)
	{
		ASSERT_EQ(Evaluate(U"int32", U"1"), U"1");
		// The engine is asked directly, after the trivial script above has shown that it can run
		// something.
		const asITypeInfo* type = Script::GetEngine()->GetTypeInfoByName("TextEditState");
		// Everything below dereferences type, so the test must stop here if the name is not
		// registered.
		ASSERT_NE(type, nullptr);
		// 32 bytes of text, 8 of cursor, 4 bools, 4 bytes of padding and three stopwatches of 32
		// bytes: 32 + 8 + 4 + 4 + 96 = 144.
		EXPECT_EQ(type->GetSize(), 144u);
		// The class flags tell AngelScript which special members the C++ type has, and native
		// calls use them to decide how such a value is passed and returned. The script-object bit
		// is masked out so that it cannot affect the comparison.
		EXPECT_EQ(type->GetFlags() & ~asDWORD{asOBJ_SCRIPT_OBJECT},
		          asDWORD{asOBJ_VALUE | asOBJ_APP_CLASS | asOBJ_APP_CLASS_CONSTRUCTOR | asOBJ_APP_CLASS_DESTRUCTOR |
		                  asOBJ_APP_CLASS_ASSIGNMENT | asOBJ_APP_CLASS_COPY_CONSTRUCTOR});

		// The bools end at 43 and the first stopwatch starts at 48, since its 8-byte alignment
		// skips 44 to 47. The stopwatches then follow at steps of 32.
		const std::vector<std::pair<std::string, int>> expected = {
		    {"text", 0},    {"cursorPos", 32}, {"active", 40},           {"textChanged", 41},
		    {"tabKey", 42}, {"enterKey", 43},  {"leftPressStopwatch", 48}, {"rightPressStopwatch", 80},
		    {"cursorStopwatch", 112}};
		std::vector<std::pair<std::string, int>> properties;
		for (asUINT i = 0; i < type->GetPropertyCount(); ++i)
		{
			const char* name = nullptr;
			int offset = 0;
			// The null arguments skip the type id and the private and protected flags. Only the
			// name and the offset are wanted.
			type->GetProperty(i, &name, nullptr, nullptr, nullptr, &offset);
			properties.emplace_back(name, offset);
		}
		EXPECT_EQ(properties, expected);

		// An ASSERT, because index 1 is dereferenced next and would be out of range with fewer
		// methods.
		ASSERT_EQ(type->GetMethodCount(), 2u);
		EXPECT_STREQ(type->GetMethodByIndex(1)->GetDeclaration(false), "void clear()");
		// Being non-const is what makes the const cases in EditStateFieldsAndConstructors fail to
		// compile.
		EXPECT_FALSE(type->GetMethodByIndex(1)->IsReadOnly());
	}

	// Each slider runs in C++ first, and its return value and edited number are then written into
	// a script that makes the same call.
	TEST(SimpleGUIBinding, SlidersClampAsTheEngineDoes)
	{
		struct Case
		{
			double start;
			std::string call;
			// The call text and this function must describe the same call with the same arguments,
			// since nothing else ties the two together. The value is taken by reference because
			// the widget edits it.
			std::function<bool(double&)> engine;
		};
		// The lambdas capture pos by reference, so it has to outlive the table. It also has to
		// equal the Vec2(10, 20) spelled in the script calls.
		const Vec2 pos{10, 20};
		const std::vector<Case> cases = {
		    {5, "SimpleGUI::Slider(v, Vec2(10, 20))", [&](double& v) { return SimpleGUI::Slider(v, pos); }},
		    {-3, "SimpleGUI::Slider(v, Vec2(10, 20))", [&](double& v) { return SimpleGUI::Slider(v, pos); }},
		    {0.5, "SimpleGUI::Slider(v, Vec2(10, 20), 60)", [&](double& v) { return SimpleGUI::Slider(v, pos, 60); }},
		    {7, "SimpleGUI::Slider(v, 2, 4, Vec2(10, 20))", [&](double& v) { return SimpleGUI::Slider(v, 2, 4, pos); }},
		    {1, "SimpleGUI::Slider(v, 2, 4, Vec2(10, 20), 50, false)",
		     [&](double& v) { return SimpleGUI::Slider(v, 2, 4, pos, 50, false); }},
		    {3, "SimpleGUI::Slider(v, 2, 4, Vec2(10, 20))", [&](double& v) { return SimpleGUI::Slider(v, 2, 4, pos); }},
		    {9, "SimpleGUI::Slider(\"speed\", v, Vec2(10, 20))", [&](double& v) { return SimpleGUI::Slider(U"speed", v, pos); }},
		    {-9, "SimpleGUI::Slider(\"speed\", v, -2, 2, Vec2(10, 20), 100, 80)",
		     [&](double& v) { return SimpleGUI::Slider(U"speed", v, -2, 2, pos, 100, 80); }},
		    {2, "SimpleGUI::VerticalSlider(v, Vec2(10, 20))", [&](double& v) { return SimpleGUI::VerticalSlider(v, pos); }},
		    {-1, "SimpleGUI::VerticalSlider(v, 0, 10, Vec2(10, 20), 90)",
		     [&](double& v) { return SimpleGUI::VerticalSlider(v, 0, 10, pos, 90); }},
		};
		for (const Case& c : cases)
		{
			// A fresh copy for the C++ side, so c.start still holds the untouched number when it
			// is formatted into the script.
			double value = c.start;
			const bool changed = c.engine(value);
			// The doubles are compared as 64-bit patterns, so a difference too small to print
			// still fails. For start 7 and range 2 to 4, the script checks that v has exactly the
			// bits the C++ call left behind.
			EXPECT_EQ(RunBody(U"bool", Text(fmt::format("double v = {}; const bool changed = {}; "
			                                            "return changed == {} && AsUint64(v) == {};",
			                                            c.start, c.call, changed, std::bit_cast<uint64>(value)))),
			          U"true")
			    << c.call;
		}
		// The stated clamps.
		EXPECT_EQ(RunBody(U"double", U"double v = 5; SimpleGUI::Slider(v, Vec2(0, 0)); return v;"), U"1");
		// A literal expectation, because the table above would also pass if both sides were wrong
		// in the same way. Here 7 lies above the range 2 to 4 and comes back as its upper end.
		EXPECT_EQ(RunBody(U"double", U"double v = 7; SimpleGUI::Slider(v, 2, 4, Vec2(0, 0)); return v;"), U"4");
	}

	TEST(SimpleGUIBinding, WidthsSetAndUnset)
	{
		const Vec2 pos{5, 6};
		// Leaving the width out in a script must act like passing none in C++. The next check
		// spells the same thing with unspecified.
		EXPECT_EQ(RectOf("SimpleGUI::HeadlineRegion(\"Title\", Vec2(5, 6))"), RectText(SimpleGUI::HeadlineRegion(U"Title", pos, none)));
		EXPECT_EQ(RectOf("SimpleGUI::HeadlineRegion(\"Title\", Vec2(5, 6), unspecified)"),
		          RectText(SimpleGUI::HeadlineRegion(U"Title", pos, none)));
		// A width of 0 is a width.
		EXPECT_EQ(RectOf("SimpleGUI::HeadlineRegion(\"Title\", Vec2(5, 6), 0)"), RectText(SimpleGUI::HeadlineRegion(U"Title", pos, 0.0)));
		EXPECT_EQ(RectOf("SimpleGUI::HeadlineRegion(\"Title\", Vec2(5, 6), 300)"),
		          RectText(SimpleGUI::HeadlineRegion(U"Title", pos, 300.0)));
		// Keeps the zero-width check meaningful: if none and 0.0 gave the same region, a binding
		// that took 0 for "not set" would pass unnoticed.
		EXPECT_NE(RectText(SimpleGUI::HeadlineRegion(U"Title", pos, none)), RectText(SimpleGUI::HeadlineRegion(U"Title", pos, 0.0)));

		struct Case
		{
			const char* type;
			std::string body;
			String expected;
		};
		// The C++ widgets run before the table is built, because their results and edited values
		// are formatted into the script bodies. Each script starts from the same initial value as
		// its C++ counterpart.
		bool checked = true;
		const bool checkChanged = SimpleGUI::CheckBox(checked, U"on", pos, none);
		// Past the end of the three options, so the row covers how an index outside the list is
		// treated.
		size_t index = 5;
		const bool radioChanged = SimpleGUI::RadioButtons(index, Array<String>{U"a", U"b", U"c"}, pos, 120.0);
		// An empty list has no valid index, not even 0.
		size_t emptyIndex = 0;
		const bool emptyChanged = SimpleGUI::RadioButtons(emptyIndex, Array<String>{}, pos, none);
		size_t horizontal = 1;
		const bool horizontalChanged = SimpleGUI::HorizontalRadioButtons(horizontal, Array<String>{U"x", U"y"}, pos, none);
		// The limit passed below is 3 while the text already has 6 characters, so this covers a
		// text that starts over its limit.
		TextEditState state{U"abcdef"};
		const bool boxChanged = SimpleGUI::TextBox(state, pos, 100.0, size_t{3});
		TextEditState unlimited{U"abcdef"};
		const bool unlimitedChanged = SimpleGUI::TextBox(unlimited, pos);
		HSV hsv{30, 0.5, 0.25};
		const bool pickerChanged = SimpleGUI::ColorPicker(hsv, pos);
		const auto text = [](const String& t) { return Utf8(t); };
		// In the fmt strings a doubled brace becomes a single one, which turns the options into
		// script list initialisers. The HSV parts 1.0 / 2 and 1.0 / 4 are exact in binary, so they
		// match 0.5 and 0.25 bit for bit.
		const std::vector<Case> cases = {
		    {"bool", "return SimpleGUI::Button(\"OK\", Vec2(5, 6));", ScriptText(SimpleGUI::Button(U"OK", pos, none))},
		    {"bool", "return SimpleGUI::Button(\"OK\", Vec2(5, 6), 0, false);", ScriptText(SimpleGUI::Button(U"OK", pos, 0.0, false))},
		    {"bool", "SimpleGUI::Headline(\"H\", Vec2(5, 6)); SimpleGUI::Headline(\"H\", Vec2(5, 6), 40, false); return true;",
		     U"true"},
		    {"bool", fmt::format("bool b = true; const bool c = SimpleGUI::CheckBox(b, \"on\", Vec2(5, 6)); "
		                         "return c == {} && b == {};", checkChanged, checked),
		     U"true"},
		    {"bool", fmt::format("bool b = true; const bool c = SimpleGUI::CheckBox(b, \"on\", Vec2(5, 6), 200, true); "
		                         "return c == {} && b == {};", SimpleGUI::CheckBox(checked, U"on", pos, 200.0), checked),
		     U"true"},
		    {"bool", fmt::format("size_t i = 5; const bool c = SimpleGUI::RadioButtons(i, {{\"a\", \"b\", \"c\"}}, Vec2(5, 6), 120); "
		                         "return c == {} && i == {};", radioChanged, index),
		     U"true"},
		    {"bool", fmt::format("size_t i = 0; Array<String> empty; const bool c = SimpleGUI::RadioButtons(i, empty, Vec2(5, 6)); "
		                         "return c == {} && i == {};", emptyChanged, emptyIndex),
		     U"true"},
		    {"bool", fmt::format("size_t i = 1; const bool c = SimpleGUI::HorizontalRadioButtons(i, {{\"x\", \"y\"}}, Vec2(5, 6)); "
		                         "return c == {} && i == {};", horizontalChanged, horizontal),
		     U"true"},
		    {"bool", fmt::format("TextEditState s(\"abcdef\"); const bool c = SimpleGUI::TextBox(s, Vec2(5, 6), 100, 3); "
		                         "return c == {} && s.text == \"{}\" && s.cursorPos == {} && s.active == {};",
		                         boxChanged, text(state.text), state.cursorPos, state.active),
		     U"true"},
		    {"bool", fmt::format("TextEditState s(\"abcdef\"); const bool c = SimpleGUI::TextBox(s, Vec2(5, 6)); "
		                         "return c == {} && s.text == \"{}\" && s.cursorPos == {};",
		                         unlimitedChanged, text(unlimited.text), unlimited.cursorPos),
		     U"true"},
		    {"bool", fmt::format("HSV h(30, 1.0 / 2, 1.0 / 4); const bool c = SimpleGUI::ColorPicker(h, Vec2(5, 6)); "
		                         "return c == {} && AsUint64(h.h) == {} && AsUint64(h.s) == {} && AsUint64(h.v) == {};",
		                         pickerChanged, std::bit_cast<uint64>(hsv.h), std::bit_cast<uint64>(hsv.s),
		                         std::bit_cast<uint64>(hsv.v)),
		     U"true"},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(RunBody(Text(c.type), Text(c.body)), c.expected) << c.body;
		}
	}

	TEST(SimpleGUIBinding, DeclarationsInRegistrationOrder)
	{
		ASSERT_EQ(Evaluate(U"int32", U"1"), U"1");
		// The two UpdateText forms differ in more than the cursor argument: the one that takes a
		// cursor also returns one, the other returns nothing.
		ExpectNamespaceFunctions("TextInput", {
		                                          "String GetRawInput()",
		                                          "size_t UpdateText(String& inout, size_t, TextInputMode mode = TextInputMode::Default)",
		                                          "void UpdateText(String& inout, TextInputMode mode = TextInputMode::Default)",
		                                          "String GetEditingText()",
		                                      });
		// Where a width may be unset there are two overloads, and only the None_t one has a
		// default, so a call without a width has one match. If the double had a default too, that
		// call would be ambiguous. TextBox applies this to its limit instead: its width defaults
		// to 200 only in the overload without a limit.
		ExpectNamespaceFunctions(
		    "SimpleGUI",
		    {
		        "RectF HeadlineRegion(const String& in, const Vec2& in, double width)",
		        "RectF HeadlineRegion(const String& in, const Vec2& in, None_t = unspecified)",
		        "void Headline(const String& in, const Vec2& in, double width, bool enabled = true)",
		        "void Headline(const String& in, const Vec2& in, None_t = unspecified, bool enabled = true)",
		        "bool Button(const String& in, const Vec2& in, double width, bool enabled = true)",
		        "bool Button(const String& in, const Vec2& in, None_t = unspecified, bool enabled = true)",
		        "bool Slider(double& inout value, const Vec2& in pos, double sliderWidth = 120.0, bool enabled = true)",
		        "bool Slider(double& inout value, double min, double max, const Vec2& in pos, double sliderWidth = 120.0, bool enabled = true)",
		        "bool Slider(const String& in, double& inout value, const Vec2& in pos, double labelWidth = 80.0, double sliderWidth = 120.0, bool enabled = true)",
		        "bool Slider(const String& in, double& inout value, double min, double max, const Vec2& in pos, double labelWidth = 80.0, double sliderWidth = 120.0, bool enabled = true)",
		        "bool VerticalSlider(double& inout value, const Vec2& in pos, double sliderHeight = 120.0, bool enabled = true)",
		        "bool VerticalSlider(double& inout value, double min, double max, const Vec2& in pos, double sliderHeight = 120.0, bool enabled = true)",
		        "bool CheckBox(bool& inout, const String& in, const Vec2& in, double width, bool enabled = true)",
		        "bool CheckBox(bool& inout, const String& in, const Vec2& in, None_t = unspecified, bool enabled = true)",
		        "bool RadioButtons(size_t& inout, const Array<String>& in, const Vec2& in, double width, bool enabled = true)",
		        "bool RadioButtons(size_t& inout, const Array<String>& in, const Vec2& in, None_t = unspecified, bool enabled = true)",
		        "bool HorizontalRadioButtons(size_t& inout, const Array<String>& in, const Vec2& in, double width, bool enabled = true)",
		        "bool HorizontalRadioButtons(size_t& inout, const Array<String>& in, const Vec2& in, None_t = unspecified, bool enabled = true)",
		        "bool TextBox(TextEditState& inout, const Vec2&in, double width, size_t, bool enabled = true)",
		        "bool TextBox(TextEditState& inout, const Vec2&in, double width = 200.0, None_t = unspecified, bool enabled = true)",
		        "bool ColorPicker(HSV& inout, const Vec2& in, bool enabled = true)",
		    });
	}
}
