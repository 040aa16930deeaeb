// The widgets' input from the engine's own input components.
#include <SDL2/SDL.h>
#include "font/gui/WidgetBackend.hpp"
#include "platform/sdl/WindowThreadQueue.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::detail
{
	namespace
	{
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

			// SDL's clipboard belongs to the window thread, like every SDL video call.
			Optional<String> clipboardText() override
			{
				Optional<String> result;
				Platform::SDL::WindowThreadQueue::Get().run([&result] {
					if ((SDL_WasInit(SDL_INIT_VIDEO) == 0) || (SDL_HasClipboardText() != SDL_TRUE))
					{
						return;
					}
					if (char* text = SDL_GetClipboardText())
					{
						result = TextCodec::FromUTF8(text);
						SDL_free(text);
					}
				});
				return result;
			}
		};

		EngineWidgetInput g_engineInput;

		IWidgetInput* g_input = nullptr;
	}

	IWidgetInput& GetWidgetInput()
	{
		return g_input ? *g_input : g_engineInput;
	}

	void SetWidgetInput(IWidgetInput* input) noexcept
	{
		g_input = input;
	}
}
