// General MIDI synthesis through FluidSynth with the engine's sound font (Debian's TimGM6mb, embedded compressed and
// unpacked once into the engine cache folder). Reverb and chorus stay off: with them a synthesiser with no note
// playing still produces noise of about 3e-8, and silence must be exactly zero.
#include "audio/soundfont/CSoundFont.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <vector>

#include "audio/soundfont/MidiFile.hpp"
#include "zlv/BinaryReader.hpp"
#include "zlv/ByteArray.hpp"
#include "zlv/CacheFolder.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Format.hpp"
#include "zlv/Resource.hpp"
#include "zlv/TextCodec.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		constexpr StringView SoundFontName = U"GMGSx.sf2";
		constexpr size_t BlockFrames = 64;

		// One note goes out at the synthesiser's own level (0 dB, peaks of about 0.2 to 0.35 at full velocity). A
		// Standard MIDI File sounds many voices at once and at 0 dB peaks far above full scale (2.5 for a busy
		// General MIDI song), so files are rendered about 9 dB lower: a busy song then peaks below 1. Rarer, denser
		// files are scaled down as a whole after rendering rather than clipped.
		constexpr double NoteGain = 1.0;
		constexpr double MidiFileGain = 0.35;

		[[nodiscard]] FilePath CacheDirectory()
		{
			return EngineCacheFolder() + U"soundfont/";
		}

		[[nodiscard]] FilePath CacheFile()
		{
			return CacheDirectory() + String{SoundFontName};
		}

		[[nodiscard]] size_t FramesOf(const Duration& d, const uint32 sampleRate) noexcept
		{
			const double frames = d.count() * sampleRate;
			return (frames > 0.0) ? static_cast<size_t>(frames) : 0;
		}

		// The settings of every synthesiser. Made anew, they cost more than the note: FluidSynth's audio driver
		// options look through the sound cards.
		fluid_settings_t* MakeSettings(const uint32 sampleRate, const double gain = NoteGain)
		{
			// FluidSynth's messages would go to standard error; the engine reports what matters itself. Done
			// here, on the first render, so that the synthesiser is loaded only by a program that renders MIDI.
			static std::once_flag quiet;
			std::call_once(quiet,
			               []
			               {
				               for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
				               {
					               fluid_set_log_function(level, nullptr, nullptr);
				               }
			               });
			fluid_settings_t* const settings = new_fluid_settings();
			if (!settings)
			{
				return nullptr;
			}
			fluid_settings_setint(settings, "synth.reverb.active", 0);
			fluid_settings_setint(settings, "synth.chorus.active", 0);
			fluid_settings_setint(settings, "synth.threadsafe-api", 0);
			fluid_settings_setint(settings, "synth.cpu-cores", 1);
			fluid_settings_setnum(settings, "synth.sample-rate", (sampleRate < 1) ? 44100.0 : sampleRate);
			fluid_settings_setnum(settings, "synth.gain", gain);
			// The font's samples stay pageable: locking them into memory touched every page of the font as it
			// loaded (the samples are the same either way).
			fluid_settings_setint(settings, "synth.lock-memory", 0);
			return settings;
		}

		// One synthesiser: a MIDI render makes its own, reading the font anew; a note plays the kept font.
		class Synth
		{
		public:
			// A new synthesiser with settings of its own that loads the sound font itself.
			Synth(const uint32 sampleRate, const double gain)
			{
				m_settings = MakeSettings(sampleRate, gain);
				m_ownsSettings = true;
				if (!m_settings)
				{
					return;
				}
				m_synth = new_fluid_synth(m_settings);
				if (!m_synth)
				{
					return;
				}
				m_fontId = fluid_synth_sfload(m_synth, TextCodec::ToUTF8(CacheFile()).c_str(), 1);
			}

			// A new synthesiser on settings made by MakeSettings, which must outlive it and not change while it
			// lives; it plays a font another synthesiser has loaded (which must outlive it too), or loads the font
			// itself when sharedFont is null.
			Synth(fluid_settings_t* const sharedSettings, fluid_sfont_t* const sharedFont)
			{
				m_settings = sharedSettings;
				if (!m_settings)
				{
					return;
				}
				m_synth = new_fluid_synth(m_settings);
				if (!m_synth)
				{
					return;
				}
				if (!sharedFont)
				{
					m_fontId = fluid_synth_sfload(m_synth, TextCodec::ToUTF8(CacheFile()).c_str(), 1);
					return;
				}
				m_fontId = fluid_synth_add_sfont(m_synth, sharedFont);
				m_sharedFont = (m_fontId != FLUID_FAILED) ? sharedFont : nullptr;
			}

			~Synth()
			{
				if (m_synth)
				{
					fluid_synth_system_reset(m_synth);
					if (m_sharedFont != nullptr)
					{
						fluid_synth_remove_sfont(m_synth, m_sharedFont);
					}
					delete_fluid_synth(m_synth);
				}
				if (m_settings && m_ownsSettings)
				{
					delete_fluid_settings(m_settings);
				}
			}

			Synth(const Synth&) = delete;
			Synth& operator=(const Synth&) = delete;

			[[nodiscard]] bool ok() const noexcept { return m_synth && (m_fontId != FLUID_FAILED); }
			[[nodiscard]] fluid_synth_t* get() const noexcept { return m_synth; }
			[[nodiscard]] int fontId() const noexcept { return m_fontId; }
			[[nodiscard]] fluid_sfont_t* font() const noexcept { return fluid_synth_get_sfont_by_id(m_synth, m_fontId); }

			// Renders count stereo frames into frames[0, count).
			void render(WaveSample* frames, const size_t count)
			{
				float* f = reinterpret_cast<float*>(frames);
				for (size_t done = 0; done < count;)
				{
					const int n = static_cast<int>(std::min<size_t>(count - done, 1 << 20));
					fluid_synth_write_float(m_synth, n, f + 2 * done, 0, 2, f + 2 * done, 1, 2);
					done += static_cast<size_t>(n);
				}
			}

		private:
			fluid_settings_t* m_settings = nullptr;
			fluid_synth_t* m_synth = nullptr;
			bool m_ownsSettings = false;
			int m_fontId = FLUID_FAILED;
			// The font another synthesiser loaded: it stays that one's, so it leaves this one before it ends.
			fluid_sfont_t* m_sharedFont = nullptr;
		};

		// One note on a synthesiser in the state of a new one.
		Wave RenderNote(Synth& synth, const GMInstrument instrument, const uint8 key, const size_t onFrames,
		                const size_t offFrames, const int midiVelocity, const uint32 sampleRate)
		{
			Wave wave(onFrames + offFrames, sampleRate);
			fluid_synth_t* s = synth.get();
			fluid_synth_program_select(s, 0, synth.fontId(), 0, static_cast<int>(instrument));
			const int note = std::min<int>(key, 127);
			if (midiVelocity > 0)
			{
				fluid_synth_noteon(s, 0, note, midiVelocity);
			}
			synth.render(wave.data(), onFrames);
			if (offFrames != 0)
			{
				fluid_synth_noteoff(s, 0, note);
				synth.render(wave.data() + onFrames, offFrames);
				wave.fadeOut(std::min<size_t>(offFrames, sampleRate / 10));
			}
			wave.removeSilenceFromEnd();
			return wave;
		}

		[[nodiscard]] int MidiVelocity(const double velocity) noexcept
		{
			return static_cast<int>(std::clamp(std::lround(velocity * 127.0), 0L, 127L));
		}

		void RenderFail(const FilePathView path, const String& reason)
		{
			ZLV_LOG_FAIL(path.empty() ? (U"❌ SoundFont::renderMIDI(): " + reason)
			                          : (U"❌ SoundFont::renderMIDI(): " + reason + U" (`" + path + U"`)"));
		}

		// Scales the whole wave down when its peak lies beyond full scale, so that it is never clipped.
		void KeepWithinFullScale(Wave& wave)
		{
			float peak = 0.0f;
			for (const WaveSample& s : wave)
			{
				peak = std::max({peak, std::fabs(s.left), std::fabs(s.right)});
			}
			if (peak <= 1.0f)
			{
				return;
			}
			const double scale = 1.0 / peak;
			for (WaveSample& s : wave)
			{
				s.left = std::clamp(static_cast<float>(s.left * scale), -1.0f, 1.0f);
				s.right = std::clamp(static_cast<float>(s.right * scale), -1.0f, 1.0f);
			}
		}

		Wave RenderMessages(const Array<audio::MidiMessage>& messages, const uint32 sampleRate, const Duration& tail,
		                    const FilePathView path)
		{
			// Checked before anything is reserved or synthesised: one event far away would otherwise ask for
			// hours of samples.
			const double seconds = messages.back().timeMs / 1000.0 + std::max(0.0, tail.count());
			if (!(seconds <= MaxMidiRenderSeconds))
			{
				RenderFail(path, Fmt(U"The MIDI file lasts {:.0f} s, longer than the {:.0f} s that can be rendered",
				                     seconds, MaxMidiRenderSeconds));
				return Wave{};
			}
			Synth synth{sampleRate, MidiFileGain};
			if (!synth.ok())
			{
				RenderFail(path, U"The engine's sound font cannot be loaded");
				return Wave{};
			}
			fluid_synth_t* s = synth.get();
			const size_t tailFrames = FramesOf(tail, sampleRate);
			fluid_synth_bank_select(s, 9, 128);
			fluid_synth_program_change(s, 9, 0);

			int pitchWheel[16];
			std::fill(std::begin(pitchWheel), std::end(pitchWheel), 8192);

			const double blockMs = 1000.0 / sampleRate * static_cast<double>(BlockFrames);
			Wave wave;
			wave.setSampleRate(sampleRate);
			wave.reserve(static_cast<size_t>(messages.back().timeMs / 1000.0 * sampleRate) + tailFrames + BlockFrames);
			double clock = 0.0;
			size_t next = 0;
			while (next < messages.size())
			{
				clock += blockMs;
				while ((next < messages.size()) && (messages[next].timeMs <= clock))
				{
					const audio::MidiMessage& m = messages[next++];
					switch (m.status)
					{
					case 0x80:
						fluid_synth_noteoff(s, m.channel, m.data1);
						break;
					case 0x90:
						// Velocity 0 is a note-off, which FluidSynth does by itself.
						fluid_synth_noteon(s, m.channel, m.data1, m.data2);
						break;
					case 0xB0:
						fluid_synth_cc(s, m.channel, m.data1, m.data2);
						break;
					case 0xC0:
						if (m.channel == 9)
						{
							fluid_synth_bank_select(s, 9, 128);
						}
						fluid_synth_program_change(s, m.channel, m.data1);
						break;
					case 0xE0:
						if (pitchWheel[m.channel] != m.pitchBend)
						{
							pitchWheel[m.channel] = m.pitchBend;
							fluid_synth_pitch_bend(s, m.channel, m.pitchBend);
						}
						break;
					default:
						break;
					}
				}
				const size_t used = wave.size();
				wave.resize(used + BlockFrames);
				synth.render(wave.data() + used, BlockFrames);
			}
			const size_t used = wave.size();
			wave.resize(used + tailFrames);
			synth.render(wave.data() + used, tailFrames);
			wave.fadeOut(sampleRate / 10);
			KeepWithinFullScale(wave);
			return wave;
		}
	}

	CSoundFont::~CSoundFont() = default;

	bool CSoundFont::init()
	{
		const FilePath directory = CacheDirectory();
		ZLV_LOG_INFO(U"soundfontCacheDirectory: " + directory);

		const FilePath cacheFile = CacheFile();
		if (FileSystem::Exists(cacheFile))
		{
			ZLV_LOG_INFO(Fmt(U"ℹ️ Engine font `{0}` found in the user cache directory", cacheFile));
			m_available = true;
			return true;
		}

		const FilePath resource = Resource(U"engine/soundfont/" + String{SoundFontName} + U".zstdcmp");
		if (!FileSystem::Exists(resource))
		{
			ZLV_LOG_INFO(Fmt(U"Engine soundfont `{0}` not found", resource));
			m_available = false;
			return false;
		}

		// Unpacked under a name of its own and renamed into place, so another process never sees half a file.
		FileSystem::CreateDirectories(directory);
		const FilePath partial = cacheFile + Fmt(U".{}.part", static_cast<int64>(::getpid()));
		bool ok = DecompressFile(resource, partial);
		if (ok)
		{
			std::error_code ec;
			std::filesystem::rename(TextCodec::ToUTF8(partial), TextCodec::ToUTF8(cacheFile), ec);
			ok = !ec;
		}
		if (!ok)
		{
			ZLV_LOG_ERROR(Fmt(U"✖ Engine font `{0}` decompression failed", SoundFontName));
			std::error_code ec;
			std::filesystem::remove(TextCodec::ToUTF8(partial), ec);
			FileSystem::Remove(cacheFile, false);
		}
		m_available = ok;
		return ok;
	}

	// The sound font loaded once and kept: loading it is most of a new synthesiser's cost, many times the note
	// itself. Each note still gets a new synthesiser (cheap without the loading), so it starts from exactly the
	// state a note on a synthesiser of its own starts from; FluidSynth plays a loaded font in any synthesiser.
	struct CSoundFont::NoteSynth
	{
		struct RateSettings
		{
			uint32 sampleRate;
			fluid_settings_t* settings;
		};

		std::mutex mutex;
		std::unique_ptr<Synth> loader;
		// Per sample rate, never changed once made (a synthesiser may watch some of its settings).
		std::vector<RateSettings> settings;

		~NoteSynth()
		{
			loader.reset();
			for (const RateSettings& entry : settings)
			{
				delete_fluid_settings(entry.settings);
			}
		}

		fluid_settings_t* settingsFor(const uint32 sampleRate)
		{
			for (const RateSettings& entry : settings)
			{
				if (entry.sampleRate == sampleRate)
				{
					return entry.settings;
				}
			}
			fluid_settings_t* const made = MakeSettings(sampleRate);
			if (made)
			{
				settings.push_back({sampleRate, made});
			}
			return made;
		}
	};

	CSoundFont::CSoundFont() : m_noteSynth{std::make_unique<NoteSynth>()} {}

	Wave CSoundFont::render(const GMInstrument instrument, const uint8 key, const Duration& noteOn,
	                        const Duration& noteOff, const double velocity, const uint32 sampleRate)
	{
		if (!m_available)
		{
			return Wave{};
		}
		const size_t onFrames = FramesOf(noteOn, sampleRate);
		const size_t offFrames = FramesOf(noteOff, sampleRate);
		if ((onFrames + offFrames) == 0)
		{
			return Wave{};
		}

		// The shared font is used by one note at a time; another thread's note meanwhile loads its own.
		std::unique_lock lock{m_noteSynth->mutex, std::try_to_lock};
		if (!lock.owns_lock())
		{
			return renderWithNewSynth(instrument, key, noteOn, noteOff, velocity, sampleRate);
		}
		if (!m_noteSynth->loader)
		{
			auto loader = std::make_unique<Synth>(m_noteSynth->settingsFor(sampleRate), nullptr);
			if (!loader->ok())
			{
				return Wave{};
			}
			m_noteSynth->loader = std::move(loader);
			// New, it is in the state a note starts from: the first note plays on it, later ones beside it.
			return RenderNote(*m_noteSynth->loader, instrument, key, onFrames, offFrames, MidiVelocity(velocity),
			                  sampleRate);
		}
		Synth synth{m_noteSynth->settingsFor(sampleRate), m_noteSynth->loader->font()};
		if (!synth.ok())
		{
			return Wave{};
		}
		return RenderNote(synth, instrument, key, onFrames, offFrames, MidiVelocity(velocity), sampleRate);
	}

	Wave CSoundFont::renderWithNewSynth(const GMInstrument instrument, const uint8 key, const Duration& noteOn,
	                                    const Duration& noteOff, const double velocity, const uint32 sampleRate)
	{
		if (!m_available)
		{
			return Wave{};
		}
		const size_t onFrames = FramesOf(noteOn, sampleRate);
		const size_t offFrames = FramesOf(noteOff, sampleRate);
		if ((onFrames + offFrames) == 0)
		{
			return Wave{};
		}
		Synth synth{sampleRate, NoteGain};
		if (!synth.ok())
		{
			return Wave{};
		}
		return RenderNote(synth, instrument, key, onFrames, offFrames, MidiVelocity(velocity), sampleRate);
	}

	Wave CSoundFont::renderMIDI(IReader& reader, const uint32 sampleRate, const Duration& tail,
	                            const FilePathView path)
	{
		if (!reader.isOpen())
		{
			return Wave{};
		}
		if (!m_available)
		{
			RenderFail(path, U"The engine's sound font is not available");
			return Wave{};
		}
		const int64 left = std::max<int64>(0, reader.size() - reader.getPos());
		ByteArray bytes(static_cast<size_t>(left));
		bytes.resize(static_cast<size_t>(std::max<int64>(0, reader.read(bytes.data(), left))));
		const auto messages = audio::ParseMidiFile(std::span<const uint8>{bytes.data(), bytes.size()});
		if (messages.empty())
		{
			RenderFail(path, U"Not a Standard MIDI File, or one without events");
			return Wave{};
		}
		if (sampleRate < 1)
		{
			RenderFail(path, U"The sample rate is 0");
			return Wave{};
		}
		return RenderMessages(messages, sampleRate, tail, path);
	}

	Wave CSoundFont::renderMIDI(const FilePathView path, const uint32 sampleRate, const Duration& tail)
	{
		// A plain file only: an embedded resource is read through the reader overload.
		if (!m_available)
		{
			RenderFail(path, U"The engine's sound font is not available");
			return Wave{};
		}
		if (FileSystem::IsResourcePath(path))
		{
			RenderFail(path, U"An embedded resource is read through a reader, not by its path");
			return Wave{};
		}
		BinaryReader reader{path};
		if (!reader.isOpen())
		{
			return Wave{};
		}
		return renderMIDI(reader, sampleRate, tail, path);
	}
}

ZELVO_COMPONENT_CLASS(SoundFont, CSoundFont)
