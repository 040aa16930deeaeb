#pragma once
#include <chrono>
#include <string>

#include "absl/container/flat_hash_map.h"
#include "audio/tts/IZelvoTextToSpeech.hpp"
#include "zlv/Wave.hpp"

namespace zlv
{
	// The one sound being spoken: its wave and where playback stands. Playback follows the monotonic clock, so
	// pause, resume and isPlaying work the same with or without a sound device.
	class SpeechVoice
	{
	public:
		void start(Wave&& wave);
		void stop();
		void pause();
		void resume();
		[[nodiscard]] bool isPlaying() const;
		[[nodiscard]] const Wave& wave() const noexcept { return m_wave; }

	private:
		using Clock = std::chrono::steady_clock;
		[[nodiscard]] double position() const;

		Wave m_wave;
		bool m_active = false;
		bool m_paused = false;
		Clock::time_point m_startedAt{};
		double m_playedBeforePause = 0.0;
	};

	class CTextToSpeech final : public IZelvoTextToSpeech
	{
	public:
		CTextToSpeech() = default;
		~CTextToSpeech() override;

		void init() override;
		[[nodiscard]] bool hasLanguage(LanguageCode languageCode) override;
		void setDefaultLanguage(LanguageCode languageCode) override;
		[[nodiscard]] LanguageCode getDefaultLanguage() const override { return m_defaultLanguage; }
		bool speak(StringView text, LanguageCode languageCode) override;
		[[nodiscard]] bool isSpeaking() override;
		void pause() override;
		void resume() override;
		void setVolume(double volume) override;
		[[nodiscard]] double getVolume() const override { return m_volume; }
		void setSpeed(double speed) override;
		[[nodiscard]] double getSpeed() const override { return m_speed; }
		[[nodiscard]] Wave synthesize(std::string_view text, int32 pitch, int32 range, int32 wordsPerMinute) override;

		// What the synthesiser was last given: volume 0 to 100, rate -8 to 8 (0 is the voice's normal speed).
		[[nodiscard]] int32 appliedVolume() const noexcept { return m_appliedVolume; }
		[[nodiscard]] int32 appliedRate() const noexcept { return m_appliedRate; }
		// The sound of the latest speak.
		[[nodiscard]] const Wave& lastSpeech() const noexcept { return m_voice.wave(); }

		// The espeak-ng voice names tried for a language, best first.
		[[nodiscard]] static const Array<std::string>& VoiceNames(LanguageCode languageCode);

	private:
		// The text's samples through the voice set last; false when the synthesiser refuses it.
		[[nodiscard]] bool synthesizeUTF8(std::string_view utf8, Wave& wave);
		// Makes the synthesiser on first use; false when speech is unavailable.
		bool ensureVoice();
		[[nodiscard]] bool findVoice(LanguageCode languageCode);
		void applyVolume();
		void applyRate();

		bool m_initialized = false;
		bool m_available = false;
		int m_sampleRate = 22050;
		// Languages found so far, with the voice name to select (empty: the default voice).
		absl::flat_hash_map<int32, std::string> m_voices;
		LanguageCode m_defaultLanguage = LanguageCode::Unspecified;
		double m_volume = 1.0;
		double m_speed = 1.0;
		int32 m_appliedVolume = 100;
		int32 m_appliedRate = 0;
		SpeechVoice m_voice;
	};
}
