#include "script/bindings/Bindings.hpp"
#include "script/bindings/EnumArguments.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Cursor.hpp"

// The mouse cursor: its positions of the current frame in scene, client and screen coordinates, moving and clipping
// it, and its shapes.
namespace zlv::ScriptBinding
{
	namespace ScriptCursor
	{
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
		    EnumValue(T, "Arrow", static_cast<int32>(CursorStyle::Arrow)),
		    EnumValue(T, "IBeam", static_cast<int32>(CursorStyle::IBeam)),
		    EnumValue(T, "Cross", static_cast<int32>(CursorStyle::Cross)),
		    EnumValue(T, "Hand", static_cast<int32>(CursorStyle::Hand)),
		    EnumValue(T, "NotAllowed", static_cast<int32>(CursorStyle::NotAllowed)),
		    EnumValue(T, "ResizeUpDown", static_cast<int32>(CursorStyle::ResizeUpDown)),
		    EnumValue(T, "ResizeLeftRight", static_cast<int32>(CursorStyle::ResizeLeftRight)),
		    EnumValue(T, "ResizeNWSE", static_cast<int32>(CursorStyle::ResizeNWSE)),
		    EnumValue(T, "ResizeNESW", static_cast<int32>(CursorStyle::ResizeNESW)),
		    EnumValue(T, "ResizeAll", static_cast<int32>(CursorStyle::ResizeAll)),
		    EnumValue(T, "Hidden", static_cast<int32>(CursorStyle::Hidden)),
		    EnumValue(T, "Default", static_cast<int32>(CursorStyle::Default)),
		};
		Apply(engine, rows);
	}

	void BindCursor(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Cursor"),
		    GlobalFunction("Point Pos()", asFUNCTIONPR(Cursor::Pos, (), Point)),
		    GlobalFunction("Vec2 PosF()", asFUNCTIONPR(Cursor::PosF, (), Vec2)),
		    GlobalFunction("Point PreviousPos()", asFUNCTIONPR(Cursor::PreviousPos, (), Point)),
		    GlobalFunction("Vec2 PreviousPosF()", asFUNCTIONPR(Cursor::PreviousPosF, (), Vec2)),
		    GlobalFunction("Point Delta()", asFUNCTIONPR(Cursor::Delta, (), Point)),
		    GlobalFunction("Vec2 DeltaF()", asFUNCTIONPR(Cursor::DeltaF, (), Vec2)),
		    GlobalFunction("Point PosRaw()", asFUNCTIONPR(Cursor::PosRaw, (), Point)),
		    GlobalFunction("Point PreviousPosRaw()", asFUNCTIONPR(Cursor::PreviousPosRaw, (), Point)),
		    GlobalFunction("Point DeltaRaw()", asFUNCTIONPR(Cursor::DeltaRaw, (), Point)),
		    GlobalFunction("Point ScreenPos()", asFUNCTIONPR(Cursor::ScreenPos, (), Point)),
		    GlobalFunction("Point ScreenPreviousPos()", asFUNCTIONPR(Cursor::ScreenPreviousPos, (), Point)),
		    GlobalFunction("Point ScreenDelta()", asFUNCTIONPR(Cursor::ScreenDelta, (), Point)),
		    GlobalFunction("void SetPos(int32, int32)", asFUNCTIONPR(Cursor::SetPos, (int32, int32), void)),
		    GlobalFunction("void SetPos(Point)", asFUNCTIONPR(Cursor::SetPos, (Point), void)),
		    GlobalFunction("bool OnClientRect()", asFUNCTIONPR(Cursor::OnClientRect, (), bool)),
		    GlobalFunction("bool IsClippedToWindow()", asFUNCTIONPR(Cursor::IsClippedToWindow, (), bool)),
		    GlobalFunction("void ClipToWindow(bool)", asFUNCTIONPR(Cursor::ClipToWindow, (bool), void)),
		    GlobalFunction("void SetDefaultStyle(CursorStyle style)", asFUNCTIONPR(ScriptCursor::SetDefaultStyle, (int32), void)),
		    GlobalFunction("void RequestStyle(CursorStyle style)", asFUNCTIONPR(ScriptCursor::RequestStyle, (int32), void)),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
