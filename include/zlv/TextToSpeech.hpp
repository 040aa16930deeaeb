#pragma once
// Text to speech through the installed speech voices, by language.
#include <memory>

#include "Common.hpp"
#include "Format.hpp"
#include "String.hpp"

namespace zlv
{
	// A Windows locale identifier naming a language and region.
	enum class LanguageCode : int32
	{
		Unspecified = 0,
		ArabicSA = 1025,
		ChineseTW = 1028,
		GermanDE = 1031,
		EnglishUS = 1033,
		SpanishES = 1034,
		FrenchFR = 1036,
		ItalianIT = 1040,
		Japanese = 1041,
		Korean = 1042,
		PortugueseBR = 1046,
		RussianRU = 1049,
		HindiIN = 1081,
		ChineseCN = 2052,
		EnglishGB = 2057,
		ChineseHK = 3076,
		EnglishAU = 3081,
	};

	namespace TextToSpeech
	{
		// True when a voice of the language is installed (Unspecified: whenever speech works at all).
		[[nodiscard]] bool HasLanguage(LanguageCode languageCode);
		void SetDefaultLanguage(LanguageCode languageCode);
		[[nodiscard]] LanguageCode GetDefaultLanguage();
		// Starts speaking, cutting off whatever is being spoken; returns at once. Unspecified uses the default
		// language; a language without a voice uses the default voice.
		bool Speak(StringView text, LanguageCode languageCode = LanguageCode::Unspecified);
		[[nodiscard]] bool IsSpeaking();
		void Pause();
		void Resume();
		// 0 to 1.
		void SetVolume(double volume);
		[[nodiscard]] double GetVolume();
		// 0 to 2; 1 is the voice's normal speed.
		void SetSpeed(double speed);
		[[nodiscard]] double GetSpeed();
	}

	// Collects values and speaks them as one text when it goes away.
	class SayBuffer
	{
	public:
		SayBuffer();
		SayBuffer(SayBuffer&& other) noexcept = default;
		~SayBuffer();
		SayBuffer(const SayBuffer&) = delete;
		SayBuffer& operator=(const SayBuffer&) = delete;

		template <class Value>
		SayBuffer& operator<<(const Value& value)
		{
			FormatTo(*m_state, value);
			return *this;
		}

	private:
		std::unique_ptr<FormatState> m_state;
	};
}
