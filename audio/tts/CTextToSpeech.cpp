/*
 * Speaks text through eSpeak NG, which is started on first need and not with the engine. speak
 * picks a voice, sets volume and rate, renders the whole text into a wave and hands it to the
 * SpeechVoice, which follows progress by the clock. Samples arrive through a callback that finds
 * its destination in a thread-local pointer, set just for the length of one synthesis call. The
 * free functions and SayBuffer at the end pass their work to the engine's component.
 */
#include "audio/tts/CTextToSpeech.hpp"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/engine/EngineCore.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/TextCodec.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		// Where the synthesiser's samples go during one synchronous espeak_Synth call.
		thread_local Array<int16>* t_speechTarget = nullptr;

		// eSpeak calls this repeatedly with pieces of the sound, and with null samples once it is
		// done. Returning 0 tells it to carry on; 1 would abort the synthesis.
		int CollectSamples(short* samples, const int count, espeak_EVENT*)
		{
			if (t_speechTarget && samples && (count > 0))
			{
				t_speechTarget->insert(t_speechTarget->end(), samples, samples + count);
			}
			return 0;
		}

		[[nodiscard]] int32 VolumeLevel(const double volume) noexcept
		{
			return static_cast<int32>(std::clamp(std::trunc(volume * 100.0), 0.0, 100.0));
		}

		[[nodiscard]] int32 RateLevel(const double speed) noexcept
		{
			// Speed 1.0 is level 0, and the range 0.0 to 2.0 spans -8 to 8: a speed of 1.5 gives
			// 4.
			return static_cast<int32>(std::clamp(std::trunc((speed - 1.0) * 8.0), -8.0, 8.0));
		}

		// Rate steps as speech services count them: ten steps make speech three times as fast.
		[[nodiscard]] int WordsPerMinute(const int32 rate) noexcept
		{
			// With eSpeak's normal rate of 175, level 4 gives 175 * 3^0.4, about 272 words a
			// minute. Level -8 would give 73 and is raised to the minimum of 80.
			const double wpm = espeakRATE_NORMAL * std::pow(3.0, rate / 10.0);
			return static_cast<int>(std::clamp(std::lround(wpm), long{espeakRATE_MINIMUM}, long{espeakRATE_MAXIMUM}));
		}

		[[nodiscard]] std::string Lower(std::string s)
		{
			for (char& c : s)
			{
				if ((c >= 'A') && (c <= 'Z'))
				{
					c = static_cast<char>(c - 'A' + 'a');
				}
			}
			return s;
		}

		// The installed voice whose language list holds the name, or an empty string.
		[[nodiscard]] std::string InstalledVoiceFor(const std::string& language)
		{
			const espeak_VOICE** voices = espeak_ListVoices(nullptr);
			for (size_t i = 0; voices && voices[i]; ++i)
			{
				// A sequence of (priority byte, zero-terminated name), ended by a zero priority byte.
				const char* p = voices[i]->languages;
				while (p && *p)
				{
					const char* name = p + 1;
					// Only the installed name is lowered, so the language passed in must already
					// be in lower case.
					if (Lower(name) == language)
					{
						return voices[i]->identifier ? voices[i]->identifier : (voices[i]->name ? voices[i]->name : "");
					}
					p = name + std::strlen(name) + 1;
				}
			}
			return {};
		}
	}

	void SpeechVoice::start(Wave&& wave)
	{
		m_wave = std::move(wave);
		// An empty wave never counts as playing.
		m_active = !m_wave.isEmpty();
		m_paused = false;
		m_playedBeforePause = 0.0;
		m_startedAt = Clock::now();
	}

	void SpeechVoice::stop()
	{
		m_active = false;
		m_paused = false;
	}

	double SpeechVoice::position() const
	{
		if (m_paused)
		{
			return m_playedBeforePause;
		}
		// Time played before the last pause plus time since the last start or resume: paused at
		// 1.2 s and resumed for 0.5 s, it gives 1.7. It keeps growing past the end of the wave, so
		// isPlaying compares it with the length.
		return m_playedBeforePause + std::chrono::duration<double>(Clock::now() - m_startedAt).count();
	}

	void SpeechVoice::pause()
	{
		if (m_active && (!m_paused))
		{
			// Must be read before m_paused is set, since position() returns the stored value from
			// then on.
			m_playedBeforePause = position();
			m_paused = true;
		}
	}

	void SpeechVoice::resume()
	{
		if (m_active && m_paused)
		{
			m_paused = false;
			// Restarting the clock leaves the time spent paused out of the position.
			m_startedAt = Clock::now();
		}
	}

	bool SpeechVoice::isPlaying() const
	{
		return m_active && (!m_paused) && (position() < m_wave.lengthSec());
	}

	// Names are listed in order of preference and findVoice takes the first one installed: 1036
	// tries "fr-fr", then "fr". An unlisted code gets a static empty list, so the returned
	// reference stays valid.
	const Array<std::string>& CTextToSpeech::VoiceNames(const LanguageCode languageCode)
	{
		static const absl::flat_hash_map<int32, Array<std::string>> table = {
			{1025, {"ar"}},
			{1028, {"cmn-tw", "cmn"}},
			{1031, {"de"}},
			{1033, {"en-us"}},
			{1034, {"es"}},
			{1036, {"fr-fr", "fr"}},
			{1040, {"it"}},
			{1041, {"ja"}},
			{1042, {"ko"}},
			{1046, {"pt-br"}},
			{1049, {"ru"}},
			{1081, {"hi"}},
			{2052, {"cmn"}},
			{2057, {"en-gb", "en"}},
			{3076, {"yue"}},
			{3081, {"en-au"}},
		};
		static const Array<std::string> none;
		const auto it = table.find(static_cast<int32>(languageCode));
		return (it != table.end()) ? it->second : none;
	}

	CTextToSpeech::~CTextToSpeech()
	{
		m_voice.stop();
		if (m_available)
		{
			// Only a synthesiser that started successfully is shut down.
			espeak_Terminate();
		}
	}

	void CTextToSpeech::init() {}

	bool CTextToSpeech::ensureVoice()
	{
		if (m_initialized)
		{
			return m_available;
		}
		// Set before the attempt, so a failed start is neither retried nor logged again by later
		// calls.
		m_initialized = true;
		// In synchronous mode eSpeak plays nothing itself and delivers all samples before
		// espeak_Synth returns. DONT_EXIT makes missing voice data an error result; by default the
		// library would end the process. The result is the sample rate in Hz, or negative on
		// failure.
		const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, espeakINITIALIZE_DONT_EXIT);
		m_available = (rate > 0);
		if (!m_available)
		{
			ZLV_LOG_WARNING(U"⚠️ TextToSpeech unavailable");
			return false;
		}
		m_sampleRate = rate;
		espeak_SetSynthCallback(CollectSamples);
		ZLV_LOG_INFO(U"ℹ️ TextToSpeech available");
		return true;
	}

	bool CTextToSpeech::findVoice(const LanguageCode languageCode)
	{
		const int32 code = static_cast<int32>(languageCode);
		if (code == 0)
		{
			// Code 0 counts as found under an empty name, which speak turns into "en".
			m_voices.try_emplace(0, std::string{});
			return true;
		}
		if (m_voices.contains(code))
		{
			return true;
		}
		for (const auto& language : VoiceNames(languageCode))
		{
			std::string voice = InstalledVoiceFor(language);
			if (!voice.empty())
			{
				m_voices.emplace(code, std::move(voice));
				return true;
			}
		}
		// Not remembered: a voice installed later is found by the next search.
		return false;
	}

	bool CTextToSpeech::hasLanguage(const LanguageCode languageCode)
	{
		return ensureVoice() && findVoice(languageCode);
	}

	void CTextToSpeech::setDefaultLanguage(const LanguageCode languageCode)
	{
		// Stored unchecked; a language without an installed voice is spoken with "en".
		m_defaultLanguage = languageCode;
	}

	void CTextToSpeech::applyVolume()
	{
		m_appliedVolume = VolumeLevel(m_volume);
		// The last argument, 0, makes the value absolute and not relative to the current one.
		espeak_SetParameter(espeakVOLUME, m_appliedVolume, 0);
	}

	void CTextToSpeech::applyRate()
	{
		m_appliedRate = RateLevel(m_speed);
		espeak_SetParameter(espeakRATE, WordsPerMinute(m_appliedRate), 0);
	}

	bool CTextToSpeech::speak(const StringView text, LanguageCode languageCode)
	{
		if (!ensureVoice())
		{
			return false;
		}
		if (languageCode == LanguageCode::Unspecified)
		{
			languageCode = m_defaultLanguage;
		}

		std::string voice;
		if (findVoice(languageCode))
		{
			voice = m_voices.at(static_cast<int32>(languageCode));
		}
		// Failing here leaves the earlier speech running, since it is stopped only further down; a
		// failure in the synthesis itself comes after that stop and leaves silence.
		const espeak_ERROR selected =
		    espeak_SetVoiceByName(voice.empty() ? "en" : voice.c_str());
		if (selected != EE_OK)
		{
			return false;
		}
		applyVolume();
		applyRate();

		// The new text cuts off the old one at once.
		m_voice.stop();
		Wave wave;
		if (!synthesizeUTF8(TextCodec::ToUTF8(text), wave))
		{
			return false;
		}
		m_voice.start(std::move(wave));
		return true;
	}

	// Needs ensureVoice to have succeeded, for the callback and the sample rate, and uses
	// whichever voice and parameters are set. Empty text succeeds with an empty wave.
	bool CTextToSpeech::synthesizeUTF8(const std::string_view utf8, Wave& wave)
	{
		Array<int16> samples;
		if (!utf8.empty())
		{
			const std::string text{utf8};
			t_speechTarget = &samples;
			// The size counts the terminating zero, as eSpeak expects.
			const espeak_ERROR synthesized = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
			                                              espeakCHARS_UTF8, nullptr, nullptr);
			// Cleared on success and failure alike, because the pointer refers to a local array
			// that dies with this call.
			t_speechTarget = nullptr;
			if (synthesized != EE_OK)
			{
				return false;
			}
		}
		wave = Wave(samples.size(), static_cast<uint32>(m_sampleRate));
		for (size_t i = 0; i < samples.size(); ++i)
		{
			wave[i] = WaveSample::FromInt16(samples[i]);
		}
		return true;
	}

	// Returns the sound to the caller and leaves m_voice alone, so speech in progress goes on. The
	// rate goes to eSpeak directly in words a minute, bypassing the levels speak uses.
	Wave CTextToSpeech::synthesize(const std::string_view text, const int32 pitch, const int32 range, const int32 wordsPerMinute)
	{
		if (!ensureVoice() || (espeak_SetVoiceByName("en") != EE_OK))
		{
			return Wave{};
		}
		espeak_SetParameter(espeakVOLUME, 100, 0);
		espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
		espeak_SetParameter(espeakPITCH, pitch, 0);
		espeak_SetParameter(espeakRANGE, range, 0);
		Wave wave;
		const bool made = synthesizeUTF8(text, wave);
		// Back to the settings speak relies on; it sets its own volume and rate each time.
		espeak_SetParameter(espeakPITCH, 50, 0);
		espeak_SetParameter(espeakRANGE, 50, 0);
		return made ? wave : Wave{};
	}

	bool CTextToSpeech::isSpeaking()
	{
		return ensureVoice() && m_voice.isPlaying();
	}

	void CTextToSpeech::pause()
	{
		if (ensureVoice())
		{
			m_voice.pause();
		}
	}

	void CTextToSpeech::resume()
	{
		if (ensureVoice())
		{
			m_voice.resume();
		}
	}

	void CTextToSpeech::setVolume(const double volume)
	{
		if (ensureVoice())
		{
			// Kept only when the synthesiser is available; otherwise the call changes nothing.
			// speak applies the stored value again before each text.
			m_volume = std::clamp(volume, 0.0, 1.0);
			applyVolume();
		}
	}

	void CTextToSpeech::setSpeed(const double speed)
	{
		if (ensureVoice())
		{
			m_speed = std::clamp(speed, 0.0, 2.0);
			applyRate();
		}
	}

	namespace TextToSpeech
	{
		// This can start the synthesiser, as hasLanguage goes through ensureVoice; setting the
		// default language does not.
		bool HasLanguage(const LanguageCode languageCode)
		{
			return ZELVO_ENGINE(TextToSpeech)->hasLanguage(languageCode);
		}

		void SetDefaultLanguage(const LanguageCode languageCode)
		{
			ZELVO_ENGINE(TextToSpeech)->setDefaultLanguage(languageCode);
		}

		LanguageCode GetDefaultLanguage()
		{
			return ZELVO_ENGINE(TextToSpeech)->getDefaultLanguage();
		}

		bool Speak(const StringView text, const LanguageCode languageCode)
		{
			return ZELVO_ENGINE(TextToSpeech)->speak(text, languageCode);
		}

		bool IsSpeaking()
		{
			return ZELVO_ENGINE(TextToSpeech)->isSpeaking();
		}

		void Pause()
		{
			ZELVO_ENGINE(TextToSpeech)->pause();
		}

		void Resume()
		{
			ZELVO_ENGINE(TextToSpeech)->resume();
		}

		void SetVolume(const double volume)
		{
			ZELVO_ENGINE(TextToSpeech)->setVolume(volume);
		}

		double GetVolume()
		{
			return ZELVO_ENGINE(TextToSpeech)->getVolume();
		}

		void SetSpeed(const double speed)
		{
			ZELVO_ENGINE(TextToSpeech)->setSpeed(speed);
		}

		double GetSpeed()
		{
			return ZELVO_ENGINE(TextToSpeech)->getSpeed();
		}
	}

	SayBuffer::SayBuffer() : m_state(std::make_unique<FormatState>()) {}

	SayBuffer::~SayBuffer()
	{
		// A moved-from buffer holds nothing and says nothing.
		if (m_state && IsEngineActive())
		{
			// The collected text is spoken in one piece when the buffer is destroyed, in the
			// default language, and cuts off whatever was being spoken.
			ZELVO_ENGINE(TextToSpeech)->speak(m_state->string, LanguageCode::Unspecified);
		}
	}
}

ZELVO_COMPONENT_CLASS(TextToSpeech, CTextToSpeech)
