#include "window/textinput/CTextInput.hpp"
#include <SDL2/SDL.h>
#include "core/engine/EngineCore.hpp"
#include "platform/sdl/WindowThreadQueue.hpp"
#include "window/keyboard/IZelvoKeyboard.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		constexpr uint8 DeleteKey = 46;
	}

	CTextInput::CTextInput() = default;

	CTextInput::~CTextInput() = default;

	void CTextInput::init()
	{
		// Text events and the IME's composition both come from SDL's text input, which starts here.
		if (SDL_WasInit(SDL_INIT_VIDEO))
		{
			SDL_StartTextInput();
		}
	}

	void CTextInput::update()
	{
		// The overlay that shows an unhandled composition belongs to the print component, which does not exist
		// yet; the fetched flag is kept for it.

		{
			std::lock_guard lock{m_mutex};
			m_editingText = m_windowEditingText;
			m_editingCursor = m_windowEditingCursor;
			m_targetLength = m_windowTargetLength;
			m_candidates = m_windowCandidates;
			m_chars = m_windowChars;
			m_windowChars.clear();
		}

		if (not m_editingText.empty())
		{
			m_editingTextFetched = false;
			return;
		}

		const EngineCore* engine = detail::GetEngineCore();
		const IZelvoKeyboard* keyboard = engine ? engine->pKeyboard : nullptr;
		if (not keyboard)
		{
			return;
		}
		if (keyboard->down(DeleteKey))
		{
			m_chars.push_back(127);
			m_deleteRepeat.restart();
		}
		else if ((keyboard->pressedDuration(DeleteKey).count() > 0.33) && (m_deleteRepeat.us64() > 60'000))
		{
			m_chars.push_back(127);
			m_deleteRepeat.restart();
		}
	}

	void CTextInput::pushChar(const char32 ch)
	{
		std::lock_guard lock{m_mutex};
		m_windowChars.push_back(ch);
	}

	const String& CTextInput::getChars() const noexcept
	{
		return m_chars;
	}

	const String& CTextInput::getEditingText() noexcept
	{
		m_editingTextFetched = true;
		return m_editingText;
	}

	void CTextInput::enableIME(const bool enabled)
	{
		if (enabled == m_imeEnabled)
		{
			return;
		}
		m_imeEnabled = enabled;
		if (not enabled)
		{
			// SDL cannot switch the IME off while keeping typed text, so a disabled IME only loses its
			// composition: it is cancelled and further compositions are not shown.
			setEditingText(String{}, 0, 0);
			setCandidates({});
			if (SDL_WasInit(SDL_INIT_VIDEO))
			{
				Platform::SDL::WindowThreadQueue::Get().run(
				    []
				    {
					    SDL_StopTextInput();
					    SDL_StartTextInput();
				    });
			}
		}
	}

	const Array<String>& CTextInput::getCandidates() const noexcept
	{
		return m_candidates;
	}

	std::pair<int32, int32> CTextInput::getEditingCursor() const noexcept
	{
		return {m_editingCursor, m_targetLength};
	}

	void CTextInput::onComposition(const String& text, const int32 cursor, const int32 targetLength)
	{
		if (not m_imeEnabled)
		{
			return;
		}
		setEditingText(text, text.empty() ? 0 : cursor, text.empty() ? 0 : targetLength);
	}

	void CTextInput::setEditingText(const String& text, const int32 cursor, const int32 targetLength)
	{
		std::lock_guard lock{m_mutex};
		m_windowEditingText = text;
		m_windowEditingCursor = cursor;
		m_windowTargetLength = targetLength;
	}

	void CTextInput::setCandidates(const Array<String>& candidates)
	{
		std::lock_guard lock{m_mutex};
		m_windowCandidates = candidates;
	}

	void CTextInput::appendChars(const String& chars)
	{
		std::lock_guard lock{m_mutex};
		m_windowChars += chars;
	}
}

ZELVO_COMPONENT_CLASS(TextInput, CTextInput)
