#pragma once
// Text to speech through espeak-ng: voices by language, volume and speed, speech played as a voice of its own.
#include <string_view>
#include "zlv/TextToSpeech.hpp"
#include "zlv/Wave.hpp"

namespace zlv
{
	class IZelvoTextToSpeech
	{
	public:
		virtual ~IZelvoTextToSpeech() = default;
		// Nothing happens at start-up: the synthesiser is made on first use.
		virtual void init() = 0;
		[[nodiscard]] virtual bool hasLanguage(LanguageCode languageCode) = 0;
		virtual void setDefaultLanguage(LanguageCode languageCode) = 0;
		[[nodiscard]] virtual LanguageCode getDefaultLanguage() const = 0;
		virtual bool speak(StringView text, LanguageCode languageCode) = 0;
		[[nodiscard]] virtual bool isSpeaking() = 0;
		virtual void pause() = 0;
		virtual void resume() = 0;
		virtual void setVolume(double volume) = 0;
		[[nodiscard]] virtual double getVolume() const = 0;
		virtual void setSpeed(double speed) = 0;
		[[nodiscard]] virtual double getSpeed() const = 0;
		// English speech of the text as a wave, at a pitch and pitch range of 0-100 and a rate in words per minute,
		// for the audio component's own speech voice; empty when there is no synthesiser. The component's own
		// volume and speed are left as they were.
		[[nodiscard]] virtual Wave synthesize(std::string_view text, int32 pitch, int32 range, int32 wordsPerMinute) = 0;
	};
}
