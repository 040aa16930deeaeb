#include <SDL.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>
#include "audio/mixer/Backend.hpp"
#include "audio/mixer/Mixer.hpp"
#include "zlv/LibraryLoader.hpp"

namespace zlv::mix
{
	namespace
	{
		// ALSA's own error handler prints every failed step of a device search straight to standard error
		// ("cannot find card '0'" and so on, about eight lines on a machine without a sound card). Those steps
		// are expected while SDL looks for a device; whether one opened is what the audio component logs. The
		// library is the one SDL loads for its ALSA driver (same soname, so the same handler); it stays loaded.
		void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

		void SilenceAlsa()
		{
			static std::once_flag once;
			std::call_once(once,
			               []
			               {
				               using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
				               Platform::LibraryHandle alsa = Platform::TryLoadLibraryFromSystem32(U"libasound.so.2");
				               if (!alsa)
				               {
					               return;
				               }
				               int (*setHandler)(Handler) =
				                   Platform::GetFunctionNoThrow(alsa, "snd_lib_error_set_handler");
				               if (setHandler)
				               {
					               setHandler(&DropAlsaMessage);
				               }
			               });
		}

		// SDL's audio subsystem, started once and kept for the process. Quitting it joins the ALSA driver's
		// device-watch thread, which looks at its stop flag only every 100 ms: the exit (or the fall-back to the
		// silent back end) waited up to that long for a thread that holds nothing of the program's. A closed device
		// is what stops the sound; the subsystem itself is left to the end of the process (the engine's exit quits
		// every other SDL subsystem, see RunEngineProcess).
		bool AudioSubsystem()
		{
			static const bool started = []
			{
				SilenceAlsa();
				return (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0);
			}();
			return started;
		}

		class SDLBackend final : public Backend
		{
		public:
			explicit SDLBackend(const uint32_t bufferFrames) : m_bufferFrames{bufferFrames} {}
			~SDLBackend() override { stop(); }

			bool start(Mixer& mixer) override
			{
				if (!AudioSubsystem())
				{
					return false;
				}
				m_mixer = &mixer;

				SDL_AudioSpec want{};
				want.freq = 44100;
				want.format = AUDIO_F32SYS;
				want.channels = 2;
				want.samples = static_cast<Uint16>(m_bufferFrames);
				want.callback = &SDLBackend::Callback;
				want.userdata = this;
				SDL_AudioSpec have{};
				// No changes allowed: SDL converts to whatever the device wants, the mixer always sees this format.
				m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
				if (m_device == 0)
				{
					stop();
					return false;
				}
				m_bufferFrames = have.samples;
				if (const char* driver = SDL_GetCurrentAudioDriver())
				{
					m_driver = driver;
				}
				SDL_PauseAudioDevice(m_device, 0);
				return true;
			}

			void stop() override
			{
				if (m_device != 0)
				{
					SDL_CloseAudioDevice(m_device);
					m_device = 0;
				}
				m_mixer = nullptr;
			}

			[[nodiscard]] std::string name() const override { return "SDL2"; }
			[[nodiscard]] uint32_t bufferSize() const noexcept override { return m_bufferFrames; }
			[[nodiscard]] const std::string& driver() const noexcept { return m_driver; }

		private:
			static void SDLCALL Callback(void* userdata, Uint8* stream, const int length)
			{
				auto* self = static_cast<SDLBackend*>(userdata);
				const auto frames = static_cast<uint32_t>(length / static_cast<int>(2 * sizeof(float)));
				self->m_mixer->mix(reinterpret_cast<float*>(stream), frames);
			}

			uint32_t m_bufferFrames;
			SDL_AudioDeviceID m_device = 0;
			Mixer* m_mixer = nullptr;
			std::string m_driver;
		};

		class NoSoundBackend final : public Backend
		{
		public:
			explicit NoSoundBackend(const uint32_t bufferFrames) : m_bufferFrames{bufferFrames} {}
			~NoSoundBackend() override { stop(); }

			bool start(Mixer& mixer) override
			{
				stop();
				m_quit = false;
				m_buffer.assign(2 * static_cast<size_t>(m_bufferFrames), 0.0f);
				m_thread = std::thread{[this, &mixer] { run(mixer); }};
				return true;
			}

			void stop() override
			{
				{
					std::lock_guard lock{m_mutex};
					m_quit = true;
				}
				m_wake.notify_all();
				if (m_thread.joinable())
				{
					m_thread.join();
				}
			}

			[[nodiscard]] std::string name() const override { return "NoSound"; }
			[[nodiscard]] uint32_t bufferSize() const noexcept override { return m_bufferFrames; }

		private:
			void run(Mixer& mixer)
			{
				using Clock = std::chrono::steady_clock;
				const auto period = std::chrono::duration_cast<Clock::duration>(
				    std::chrono::duration<double>(static_cast<double>(m_bufferFrames) / sampleRate()));
				auto next = Clock::now();
				std::unique_lock lock{m_mutex};
				while (!m_quit)
				{
					lock.unlock();
					mixer.mix(m_buffer.data(), m_bufferFrames);
					lock.lock();
					// Deadlines on an absolute schedule, so the stream clock keeps real time on average.
					next += period;
					const auto now = Clock::now();
					if (next < now - 4 * period)
					{
						next = now;
					}
					m_wake.wait_until(lock, next, [this] { return m_quit; });
				}
			}

			uint32_t m_bufferFrames;
			std::vector<float> m_buffer;
			std::thread m_thread;
			std::mutex m_mutex;
			std::condition_variable m_wake;
			bool m_quit = false;
		};
	}

	std::unique_ptr<Backend> MakeSDLBackend(const uint32_t bufferFrames)
	{
		return std::make_unique<SDLBackend>(bufferFrames);
	}

	std::unique_ptr<Backend> MakeNoSoundBackend(const uint32_t bufferFrames)
	{
		return std::make_unique<NoSoundBackend>(bufferFrames);
	}

	bool ManualBackend::start(Mixer& mixer)
	{
		m_mixer = &mixer;
		return true;
	}

	void ManualBackend::pull(float* out, const uint32_t frames)
	{
		if (m_mixer != nullptr)
		{
			m_mixer->mix(out, frames);
		}
	}
}
