#pragma once
#include <atomic>
#include <mutex>
#include "window/textinput/IZelvoTextInput.hpp"
#include "zlv/Stopwatch.hpp"

namespace zlv
{
	class CTextInput final : public IZelvoTextInput
	{
	public:
		CTextInput();
		~CTextInput() override;
		// Window thread, during the window's creation.
		void init() override;
		void update() override;
		// Window thread: one typed character.
		void pushChar(char32 ch) override;
		[[nodiscard]] const String& getChars() const noexcept override;
		[[nodiscard]] const String& getEditingText() noexcept override;
		void enableIME(bool enabled) override;
		[[nodiscard]] const Array<String>& getCandidates() const noexcept override;
		[[nodiscard]] std::pair<int32, int32> getEditingCursor() const noexcept override;

		// Window thread: the IME's composition changed (an empty text ends it). `cursor` and `targetLength`
		// count code points of the text.
		void onComposition(const String& text, int32 cursor, int32 targetLength);

		void setEditingText(const String& text, int32 cursor, int32 targetLength);
		void setCandidates(const Array<String>& candidates);
		void appendChars(const String& chars);

	private:
		Stopwatch m_deleteRepeat{false};

		std::mutex m_mutex;
		String m_windowEditingText;
		int32 m_windowEditingCursor = 0;
		int32 m_windowTargetLength = 0;
		Array<String> m_windowCandidates;
		String m_windowChars;

		String m_editingText;
		int32 m_editingCursor = 0;
		int32 m_targetLength = 0;
		Array<String> m_candidates;
		String m_chars;

		std::atomic<bool> m_imeEnabled{true};
		bool m_editingTextFetched = false;
	};
}
