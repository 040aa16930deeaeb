/*
 * Puts the engine's cursor functions and the CursorStyle enum within reach of scripts by applying
 * two tables of rows to the script engine. Functions without a style argument are registered
 * directly, while those that take one go through small wrappers that check the number before it
 * becomes a CursorStyle. BindCursorStyle has to run before BindCursor, because the engine looks up
 * the type names in a declaration when it is registered.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/EnumArguments.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Cursor.hpp"

// The mouse cursor: its positions of the current frame in scene, client and screen coordinates, moving and clipping
// it, and its shapes.
namespace zlv::ScriptBinding
{
	namespace ScriptCursor
	{
		// A script enum is a plain 32-bit integer to the engine, so a script can hand over a
		// number that names no style. It arrives as int32 and is cast only once the check has
		// accepted it; a refused value is dropped without calling the cursor.
		void SetDefaultStyle(const int32 style)
		{
			if (EnumArgumentFits(style, CursorStyle::Hidden, "Cursor::SetDefaultStyle()", "CursorStyle"))
			{
				Cursor::SetDefaultStyle(static_cast<CursorStyle>(style));
			}
		}

		void RequestStyle(const int32 style)
		{
			if (EnumArgumentFits(style, CursorStyle::Hidden, "Cursor::RequestStyle()", "CursorStyle"))
			{
				Cursor::RequestStyle(static_cast<CursorStyle>(style));
			}
		}
	}

	void BindCursorStyle(asIScriptEngine* engine)
	{
		constexpr const char* T = "CursorStyle";
		const Row rows[] = {
		    EnumValue(T, "Arrow", CursorStyle::Arrow),
		    EnumValue(T, "IBeam", CursorStyle::IBeam),
		    EnumValue(T, "Cross", CursorStyle::Cross),
		    EnumValue(T, "Hand", CursorStyle::Hand),
		    EnumValue(T, "NotAllowed", CursorStyle::NotAllowed),
		    EnumValue(T, "ResizeUpDown", CursorStyle::ResizeUpDown),
		    EnumValue(T, "ResizeLeftRight", CursorStyle::ResizeLeftRight),
		    EnumValue(T, "ResizeNWSE", CursorStyle::ResizeNWSE),
		    EnumValue(T, "ResizeNESW", CursorStyle::ResizeNESW),
		    EnumValue(T, "ResizeAll", CursorStyle::ResizeAll),
		    EnumValue(T, "Hidden", CursorStyle::Hidden),
		    EnumValue(T, "Default", CursorStyle::Default),
		};
		Apply(engine, rows);
	}

	void BindCursor(asIScriptEngine* engine)
	{
		// SetPos is overloaded, so its rows spell out the function type to pick one. The last row
		// returns to the global namespace; without it, later registrations would still land in
		// Cursor.
		const Row rows[] = {
		    Namespace("Cursor"),
		    Function<&Cursor::Pos>("Point Pos()"),
		    Function<&Cursor::PosF>("Vec2 PosF()"),
		    Function<&Cursor::PreviousPos>("Point PreviousPos()"),
		    Function<&Cursor::PreviousPosF>("Vec2 PreviousPosF()"),
		    Function<&Cursor::Delta>("Point Delta()"),
		    Function<&Cursor::DeltaF>("Vec2 DeltaF()"),
		    Function<&Cursor::PosRaw>("Point PosRaw()"),
		    Function<&Cursor::PreviousPosRaw>("Point PreviousPosRaw()"),
		    Function<&Cursor::DeltaRaw>("Point DeltaRaw()"),
		    Function<&Cursor::ScreenPos>("Point ScreenPos()"),
		    Function<&Cursor::ScreenPreviousPos>("Point ScreenPreviousPos()"),
		    Function<&Cursor::ScreenDelta>("Point ScreenDelta()"),
		    Function<void (*)(int32, int32), &Cursor::SetPos>("void SetPos(int32, int32)"),
		    Function<void (*)(Point), &Cursor::SetPos>("void SetPos(Point)"),
		    Function<&Cursor::OnClientRect>("bool OnClientRect()"),
		    Function<&Cursor::IsClippedToWindow>("bool IsClippedToWindow()"),
		    Function<&Cursor::ClipToWindow>("void ClipToWindow(bool)"),
		    Function<&ScriptCursor::SetDefaultStyle>("void SetDefaultStyle(CursorStyle style)"),
		    Function<&ScriptCursor::RequestStyle>("void RequestStyle(CursorStyle style)"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
