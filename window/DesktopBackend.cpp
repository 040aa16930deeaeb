/*
 * Looks up a component in the engine core and casts it down to its desktop class. The accessors
 * differ only in the slot and class they hand to one shared template, and nothing is cached, so a
 * call reflects the engine as it stands.
 */
#include "window/DesktopBackend.hpp"
#include "core/engine/EngineCore.hpp"
#include "window/clipboard/CClipboard.hpp"
#include "window/cursor/CCursor.hpp"
#include "window/dragdrop/CDragDrop.hpp"
#include "window/gamepad/CGamepad.hpp"
#include "window/keyboard/CKeyboard.hpp"
#include "window/mouse/CMouse.hpp"
#include "window/textinput/CTextInput.hpp"
#include "window/window/CWindow.hpp"

namespace zlv::DesktopBackend
{
	namespace
	{
		template <class Piece, class Interface>
		[[nodiscard]] Piece* PieceIn(Interface* EngineCore::*slot) noexcept
		{
			EngineCore* core = detail::GetEngineCore();
			// The core is tested first because core->*slot would dereference it; an empty slot
			// needs no test, since dynamic_cast of a null pointer gives null.
			return core ? dynamic_cast<Piece*>(core->*slot) : nullptr;
		}
	}

	CWindow* Window() noexcept
	{
		return PieceIn<CWindow>(&EngineCore::pWindow);
	}

	CKeyboard* Keyboard() noexcept
	{
		return PieceIn<CKeyboard>(&EngineCore::pKeyboard);
	}

	CMouse* Mouse() noexcept
	{
		return PieceIn<CMouse>(&EngineCore::pMouse);
	}

	CCursor* Cursor() noexcept
	{
		return PieceIn<CCursor>(&EngineCore::pCursor);
	}

	CTextInput* TextInput() noexcept
	{
		return PieceIn<CTextInput>(&EngineCore::pTextInput);
	}

	CGamepad* Gamepad() noexcept
	{
		return PieceIn<CGamepad>(&EngineCore::pGamepad);
	}

	CClipboard* Clipboard() noexcept
	{
		return PieceIn<CClipboard>(&EngineCore::pClipboard);
	}

	CDragDrop* DragDrop() noexcept
	{
		return PieceIn<CDragDrop>(&EngineCore::pDragDrop);
	}
}
