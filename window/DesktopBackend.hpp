#pragma once
// The desktop back end's pieces by their own classes: window events feed the input components, the cursor and the
// drag source work on the window. The one place that turns the engine's interface slots into these classes.
// Each returns null while the engine is not up or when its slot holds another class (the Headless back end's piece,
// or a test's stand-in), so a caller tests the result.
namespace zlv
{
	class CWindow;
	class CKeyboard;
	class CMouse;
	class CCursor;
	class CTextInput;
	class CGamepad;
	class CClipboard;
	class CDragDrop;

	namespace DesktopBackend
	{
		[[nodiscard]] CWindow* Window() noexcept;
		[[nodiscard]] CKeyboard* Keyboard() noexcept;
		[[nodiscard]] CMouse* Mouse() noexcept;
		[[nodiscard]] CCursor* Cursor() noexcept;
		[[nodiscard]] CTextInput* TextInput() noexcept;
		[[nodiscard]] CGamepad* Gamepad() noexcept;
		[[nodiscard]] CClipboard* Clipboard() noexcept;
		[[nodiscard]] CDragDrop* DragDrop() noexcept;
	}
}
