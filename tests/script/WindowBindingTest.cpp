// Window, monitor and cursor as scripts see them on the headless engine: calls compared with the same calls in C++,
// the engine's resize errors as the script's exception text, and enum values the engine lacks refused.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ServiceDeclarations.hpp"
#include "zlv/Cursor.hpp"
#include "zlv/Monitor.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Window.hpp"

namespace zlv::test::WindowBindingTests
{
	namespace
	{
		using namespace AngelScript;
		using ServiceDeclarations::EnumValues;
		using ServiceDeclarations::ExpectNamespaceFunctions;
		using ScriptTestText::Text;

		// Script results and C++ expectations both pass through this formatter, so the tests
		// compare plain text: Point(800, 600) becomes "800 600" on either side.
		String PointText(const Point p)
		{
			return Text(fmt::format("{} {}", p.x, p.y));
		}

		// The form is the same as PointText's. fmt prints the shortest text that reads back to the
		// same number, so matching text means matching components, with no tolerance.
		String VecText(const Vec2 v)
		{
			return Text(fmt::format("{} {}", v.x, v.y));
		}

		// "x y" of a script expression of type Point or Vec2.
		String Pair(const std::string& expression)
		{
			// The expression is tried as a Point first, since the script must declare its return
			// type before it is known which of the two fits. The doubled braces are fmt escapes:
			// "Cursor::Pos()" gives "Point main() { return Cursor::Pos(); }".
			const String point = RunScript(Text(fmt::format("Point main() {{ return {}; }}", expression)), U"Point",
			                               [](const void* o) { return PointText(*static_cast<const Point*>(o)); });
			// rfind with position 0 is a prefix test. Only a compile error moves on to the second
			// attempt; a value or any other text, such as a script exception, is returned as it
			// stands.
			if (point.rfind(U"compile error", 0) != 0)
			{
				return point;
			}
			// An expression that fits neither type returns the text of this second run, so a
			// failing comparison shows the error for Vec2 and not the one for Point.
			return RunScript(Text(fmt::format("Vec2 main() {{ return {}; }}", expression)), U"Vec2",
			                 [](const void* o) { return VecText(*static_cast<const Vec2*>(o)); });
		}

		// The text names ResizeVirtual, yet the script's Window::Resize is expected to raise it
		// too. ResizeActual has its own text with the same range.
		const std::string VirtualError = "exception: Window::ResizeVirtual(): width and height must be in the range [1, 8192]";
		const std::string ActualError = "exception: Window::ResizeActual(): width and height must be in the range [1, 8192]";

		// The default argument text of a namespace function's parameter.
		std::string DefaultArgument(const char* nameSpace, const char* declaration, const asUINT parameter)
		{
			// The default namespace is state of the whole engine, and the lookup by declaration
			// resolves in it. It is put back to the global one straight after the lookup, before
			// the early return, so no path leaves it changed.
			asIScriptEngine* engine = Script::GetEngine();
			engine->SetDefaultNamespace(nameSpace);
			const asIScriptFunction* function = engine->GetGlobalFunctionByDecl(declaration);
			engine->SetDefaultNamespace("");
			if (function == nullptr)
			{
				// This differs from the empty string, so a mistyped declaration can't pass for a
				// parameter without a default.
				return "no function";
			}
			// It starts as null because GetParam leaves it alone when the index is out of range. A
			// function without parameters asked for parameter 0 therefore gives an empty result.
			const char* text = nullptr;
			function->GetParam(parameter, nullptr, nullptr, nullptr, &text);
			// The engine keeps the expression as tokens joined by blanks.
			std::string expression = (text != nullptr) ? text : "";
			// "Centering :: Yes" becomes "Centering::Yes". Every blank goes, including those
			// inside a string literal, so a default holding such text would not compare as
			// written.
			std::erase(expression, ' ');
			return expression;
		}
	}

	TEST(WindowBinding, EnumValuesInRegistrationOrder)
	{
		// A script has to run correctly before the enum tables are read; if it fails, ASSERT ends
		// the test here.
		ASSERT_EQ(Evaluate(U"int32", U"int32(WindowStyle::Frameless)"), U"2");
		const std::vector<std::pair<std::string, int>> windowStyles = {{"Fixed", 0}, {"Sizable", 1}, {"Frameless", 2}};
		EXPECT_EQ(EnumValues("WindowStyle"), windowStyles);
		// Vector equality covers order as well as names and values. Default repeats Arrow's 0 and
		// stands last, after Hidden, so moving it next to Arrow in the registration would fail the
		// test.
		const std::vector<std::pair<std::string, int>> cursorStyles = {
		    {"Arrow", 0},        {"IBeam", 1},           {"Cross", 2},      {"Hand", 3},
		    {"NotAllowed", 4},   {"ResizeUpDown", 5},    {"ResizeLeftRight", 6}, {"ResizeNWSE", 7},
		    {"ResizeNESW", 8},   {"ResizeAll", 9},       {"Hidden", 10},    {"Default", 0},
		};
		EXPECT_EQ(EnumValues("CursorStyle"), cursorStyles);
		EXPECT_EQ(Evaluate(U"bool", U"CursorStyle::Default == CursorStyle::Arrow"), U"true");
	}

	TEST(WindowBinding, QueriesGiveWhatTheEngineGives)
	{
		EXPECT_EQ(Pair("Window::DefaultClientSize"), U"800 600");
		// The constant must be read-only both as a whole and through its members, so each
		// assignment has to fail at compile time. Only the start of the text is checked, not the
		// compiler's wording.
		EXPECT_EQ(RunBody(U"void", U"Window::DefaultClientSize = Point(1, 1);").rfind(U"compile error", 0), 0u);
		EXPECT_EQ(RunBody(U"void", U"Window::DefaultClientSize.x = 1;").rfind(U"compile error", 0), 0u);

		EXPECT_EQ(Evaluate(U"String", U"Window::GetTitle()"), Window::GetTitle());
		// The style is compared as a number. The braces permit only widening, so int32 to int64
		// compiles while a narrowing conversion would be rejected.
		EXPECT_EQ(Evaluate(U"int32", U"int32(Window::GetStyle())"), ScriptText(int64{static_cast<int32>(Window::GetStyle())}));
		EXPECT_EQ(Pair("Window::GetPos()"), PointText(Window::GetPos()));
		EXPECT_EQ(Evaluate(U"bool", U"Window::IsToggleFullscreenEnabled()"), ScriptText(Window::IsToggleFullscreenEnabled()));
		EXPECT_EQ(Evaluate(U"uint64", U"System::GetCurrentMonitorIndex()"), ScriptText(uint64{System::GetCurrentMonitorIndex()}));

		struct Case
		{
			const char* expression;
			String expected;
		};
		// The expected texts are taken from C++ while the array is built, before the loop runs its
		// first script. The body makes no frame step in between, so both sides should describe the
		// same frame.
		const Case cursor[] = {
		    {"Cursor::Pos()", PointText(Cursor::Pos())},
		    {"Cursor::PosF()", VecText(Cursor::PosF())},
		    {"Cursor::PreviousPos()", PointText(Cursor::PreviousPos())},
		    {"Cursor::PreviousPosF()", VecText(Cursor::PreviousPosF())},
		    {"Cursor::Delta()", PointText(Cursor::Delta())},
		    {"Cursor::DeltaF()", VecText(Cursor::DeltaF())},
		    {"Cursor::PosRaw()", PointText(Cursor::PosRaw())},
		    {"Cursor::PreviousPosRaw()", PointText(Cursor::PreviousPosRaw())},
		    {"Cursor::DeltaRaw()", PointText(Cursor::DeltaRaw())},
		    {"Cursor::ScreenPos()", PointText(Cursor::ScreenPos())},
		    {"Cursor::ScreenPreviousPos()", PointText(Cursor::ScreenPreviousPos())},
		    {"Cursor::ScreenDelta()", PointText(Cursor::ScreenDelta())},
		};
		for (const Case& c : cursor)
		{
			// Pair finds out by itself whether a row yields a Point or a Vec2, so the table needs
			// no type column. The expression is streamed to tell which row failed.
			EXPECT_EQ(Pair(c.expression), c.expected) << c.expression;
		}
		EXPECT_EQ(Evaluate(U"bool", U"Cursor::OnClientRect()"), ScriptText(Cursor::OnClientRect()));
		EXPECT_EQ(Evaluate(U"bool", U"Cursor::IsClippedToWindow()"), ScriptText(Cursor::IsClippedToWindow()));
	}

	TEST(WindowBinding, TitleRoundTrips)
	{
		// The title is held by value, so the SetTitle calls below can't change what is restored at
		// the end.
		const String saved = Window::GetTitle();
		// U+1F600 is a single char32_t but needs four bytes in UTF-8 and a surrogate pair in
		// UTF-16, so a conversion that handles only short characters would break the round trip.
		EXPECT_EQ(RunBody(U"String", U"Window::SetTitle(\"Zelvo \U0001F600 script\"); return Window::GetTitle();"),
		          U"Zelvo \U0001F600 script");
		EXPECT_EQ(Window::GetTitle(), U"Zelvo \U0001F600 script");
		// The checks above are EXPECT, which carries on after a failure, so the old title is
		// restored even when one of them fails.
		Window::SetTitle(saved);
	}

	TEST(WindowBinding, SizesOutsideTheRangeRaiseTheEngineText)
	{
		struct Case
		{
			const char* call;
			const std::string& expected;
		};
		// Each row has at least one component outside [1, 8192]. 0 and 8193 are the nearest values
		// beyond the ends, tried on width and on height, through the Point and the two-integer
		// overloads, with and without the centering argument.
		const Case cases[] = {
		    {"Window::Resize(0, 100)", VirtualError},
		    {"Window::Resize(8193, 100)", VirtualError},
		    {"Window::Resize(100, -1, false)", VirtualError},
		    {"Window::Resize(Point(8193, 8193))", VirtualError},
		    {"Window::ResizeVirtual(0, 0)", VirtualError},
		    {"Window::ResizeVirtual(Point(1, 0), false)", VirtualError},
		    {"Window::ResizeActual(0, 1)", ActualError},
		    {"Window::ResizeActual(Point(9000, 9000))", ActualError},
		    {"Window::ResizeActual(1, 8193, true)", ActualError},
		};
		for (const Case& c : cases)
		{
			// The body is declared to return bool, but the call throws before returning, so the
			// result is the exception text and neither "true" nor "false".
			EXPECT_EQ(RunBody(U"bool", Text(fmt::format("return {};", c.call))), Text(c.expected)) << c.call;
		}
		// Catchable like any script exception.
		EXPECT_EQ(RunBody(U"int32", U"try { Window::Resize(0, 100); return 1; } catch { return 2; }"), U"2");
	}

	TEST(WindowBinding, StylesTheEngineLacksAreRefused)
	{
		// This is kept to show that a refused call leaves the style alone.
		const WindowStyle before = Window::GetStyle();
		// 3 is the first number after Frameless. Cut to eight bits, 258 would become 2 (Frameless)
		// and 256 would become 0 (Fixed), so the check has to look at the full integer before any
		// narrowing.
		for (const int value : {3, 258, -1, 256})
		{
			EXPECT_EQ(RunBody(U"void", Text(fmt::format("Window::SetStyle(WindowStyle({}));", value))),
			          Text(fmt::format("exception: Window::SetStyle(): {} is not a WindowStyle value", value)))
			    << value;
			EXPECT_EQ(Window::GetStyle(), before);
		}
		// 256 + 3 would narrow to Hand.
		for (const int value : {11, 259, -1, 255})
		{
			// 11 is the first number after Hidden. The message must carry the number as the script
			// gave it: -1 is reported as -1, not as 255.
			EXPECT_EQ(RunBody(U"void", Text(fmt::format("Cursor::SetDefaultStyle(CursorStyle({}));", value))),
			          Text(fmt::format("exception: Cursor::SetDefaultStyle(): {} is not a CursorStyle value", value)))
			    << value;
			// The same numbers go through RequestStyle, whose message names that function, so both
			// entry points need the check.
			EXPECT_EQ(RunBody(U"void", Text(fmt::format("Cursor::RequestStyle(CursorStyle({}));", value))),
			          Text(fmt::format("exception: Cursor::RequestStyle(): {} is not a CursorStyle value", value)))
			    << value;
		}
		// These are valid values, including both ends of the range, 0 and 10. The "0" shows that
		// the script reached its return without an exception. Arrow is left as the default style.
		EXPECT_EQ(RunBody(U"int32", U"Cursor::RequestStyle(CursorStyle::Default); Cursor::RequestStyle(CursorStyle::Hidden); "
		                            U"Cursor::SetDefaultStyle(CursorStyle::Arrow); return 0;"),
		          U"0");
	}

	TEST(WindowBinding, DeclarationsInRegistrationOrder)
	{
		ASSERT_EQ(Evaluate(U"int32", U"1"), U"1");
		// The texts include default arguments and the parameter names where the registration gives
		// them. SetFullscreen, for one, names its second parameter and not its first.
		ExpectNamespaceFunctions("Window", {
		                                       "void SetTitle(const String& in)",
		                                       "const String& GetTitle()",
		                                       "void SetStyle(WindowStyle)",
		                                       "WindowStyle GetStyle()",
		                                       "void SetPos(const Point& in)",
		                                       "void SetPos(int32, int32)",
		                                       "Point GetPos()",
		                                       "void Centering()",
		                                       "void Maximize()",
		                                       "void Restore()",
		                                       "void Minimize()",
		                                       "bool Resize(Point, bool centering = Centering::Yes)",
		                                       "bool Resize(int32, int32, bool centering = Centering::Yes)",
		                                       "bool ResizeVirtual(Point, bool centering = Centering::Yes)",
		                                       "bool ResizeVirtual(int32, int32, bool centering = Centering::Yes)",
		                                       "bool ResizeActual(Point, bool centering = Centering::Yes)",
		                                       "bool ResizeActual(int32, int32, bool centering = Centering::Yes)",
		                                       "void SetMinimumFrameBufferSize(Point)",
		                                       "void SetFullscreen(bool, size_t monitorIndex = System::GetCurrentMonitorIndex())",
		                                       "void SetToggleFullscreenEnabled(bool enabled)",
		                                       "bool IsToggleFullscreenEnabled()",
		                                   });
		// Here the two-integer SetPos comes before the Point one, the reverse of the order in
		// Window.
		ExpectNamespaceFunctions("Cursor", {
		                                       "Point Pos()",
		                                       "Vec2 PosF()",
		                                       "Point PreviousPos()",
		                                       "Vec2 PreviousPosF()",
		                                       "Point Delta()",
		                                       "Vec2 DeltaF()",
		                                       "Point PosRaw()",
		                                       "Point PreviousPosRaw()",
		                                       "Point DeltaRaw()",
		                                       "Point ScreenPos()",
		                                       "Point ScreenPreviousPos()",
		                                       "Point ScreenDelta()",
		                                       "void SetPos(int32, int32)",
		                                       "void SetPos(Point)",
		                                       "bool OnClientRect()",
		                                       "bool IsClippedToWindow()",
		                                       "void ClipToWindow(bool)",
		                                       "void SetDefaultStyle(CursorStyle style)",
		                                       "void RequestStyle(CursorStyle style)",
		                                   });
		// System holds other groups' functions too: only this one is checked here.
		EXPECT_EQ(DefaultArgument("System", "size_t GetCurrentMonitorIndex()", 0), "");
		// DefaultArgument has reset the namespace to the global one, so it must be set again for
		// this direct lookup.
		Script::GetEngine()->SetDefaultNamespace("System");
		EXPECT_NE(Script::GetEngine()->GetGlobalFunctionByDecl("size_t GetCurrentMonitorIndex()"), nullptr);
		// Without this reset, later lookups on the same engine would still resolve in System.
		Script::GetEngine()->SetDefaultNamespace("");

		// Default arguments are script expressions evaluated at each call.
		EXPECT_EQ(DefaultArgument("Window", "void SetFullscreen(bool, size_t)", 1), "System::GetCurrentMonitorIndex()");
		// The lookup matches on types, so names and defaults are left out of the declaration.
		// Parameters count from zero: centering is number 2 after two integers, but number 1 after
		// a single Point.
		EXPECT_EQ(DefaultArgument("Window", "bool Resize(int32, int32, bool)", 2), "Centering::Yes");
		EXPECT_EQ(DefaultArgument("Window", "bool ResizeActual(Point, bool)", 1), "Centering::Yes");
	}
}
