#pragma once
// Text to speech through espeak-ng: voices by language, volume and speed, speech played as a voice of its own.
#include "zlv/TextToSpeech.hpp"

namespace zlv
{
	class IZelvoTextToSpeech
	{
	public:
		[[nodiscard]] static IZelvoTextToSpeech* Create();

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
	};
}
