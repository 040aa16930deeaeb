#pragma once
// Key presses through XTEST, the path a real keyboard takes, over a connection of our own. Apart from the engine
// headers: Xlib's macros (None, Bool, ...) clash with the engine's names.
namespace zlv::bench
{
	class FakeKeyboard
	{
	public:
		FakeKeyboard();
		~FakeKeyboard();
		FakeKeyboard(const FakeKeyboard&) = delete;
		FakeKeyboard& operator=(const FakeKeyboard&) = delete;

		[[nodiscard]] bool connected() const noexcept { return m_display != nullptr; }
		// Presses or releases the A key and flushes the request to the server.
		void keyA(bool press);

	private:
		void* m_display = nullptr;
		unsigned m_keycodeA = 0;
	};
}
