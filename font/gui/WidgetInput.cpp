// The widgets' input from the engine's own input components.
#include "font/gui/WidgetBackend.hpp"
#include "zlv/Clipboard.hpp"

namespace zlv::detail
{
	namespace
	{
		// Forwards each call and stores nothing, so the values are as fresh as those the engine's
		// components hold at that moment.
		class EngineWidgetInput final : public IWidgetInput
		{
		public:
			Vec2 cursorPos() override { return Cursor::PosF(); }

			bool onClientRect() override { return Cursor::OnClientRect(); }

			bool down(const Input& input) override { return input.down(); }

			bool pressed(const Input& input) override { return input.pressed(); }

			Duration pressedDuration(const Input& input) override { return input.pressedDuration(); }

			void requestStyle(const CursorStyle style) override { Cursor::RequestStyle(style); }

			String editingText() override { return TextInput::GetEditingText(); }

			std::pair<int32, int32> editingCursor() override { return TextInput::GetEditingCursor(); }

			size_t updateText(String& text, const size_t cursorPos, const TextInputMode mode) override
			{
				return TextInput::UpdateText(text, cursorPos, mode);
			}

			String rawInput() override { return TextInput::GetRawInput(); }

			// The clipboard component reads on the window thread, and reads back what this program copied.
			Optional<String> clipboardText() override
			{
				String text;
				// The text counts only when the call reports success; otherwise the caller gets
				// none and can tell that apart from a string.
				if (Clipboard::GetText(text))
				{
					return text;
				}
				return none;
			}
		};

		EngineWidgetInput g_engineInput;

		// Null selects the engine's input. An installed object is not owned and must outlive its
		// use here.
		IWidgetInput* g_input = nullptr;
	}

	IWidgetInput& GetWidgetInput()
	{
		// Decided on each call, so a swap is seen by the next caller, while references fetched
		// earlier still point to the former object.
		return g_input ? *g_input : g_engineInput;
	}

	void SetWidgetInput(IWidgetInput* input) noexcept
	{
		g_input = input;
	}
}
