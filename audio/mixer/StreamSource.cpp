/*
 * Plays a stream by decoding frames whenever the mixer asks for them. The opener supplies a reader
 * for each new voice, and the instance owns it from then on. getAudio drains the reader, returns
 * to the loop start when it runs dry and sets m_ended once it cannot go on, which a successful
 * seek clears.
 */
#include "audio/mixer/StreamSource.hpp"
#include <algorithm>
#include <cmath>

namespace zlv::mix
{
	namespace
	{
		class StreamInstance final : public SourceInstance
		{
		public:
			StreamInstance(std::unique_ptr<StreamReader> reader, const bool looping, const uint64_t loopStart, const uint64_t frames)
			    : m_reader{std::move(reader)}, m_looping{looping}, m_loopStart{loopStart}, m_frames{frames}
			{
			}

			uint32_t getAudio(float* buffer, const uint32_t frames, const uint32_t stride) override
			{
				uint32_t written = 0;
				while ((written < frames) && !m_ended)
				{
					const uint32_t got = m_reader->read(buffer + written, buffer + stride + written, frames - written);
					written += got;
					if (got > 0)
					{
						continue;
					}
					// The real length is known once the reader has run dry; headers of some formats only estimate it.
					m_frames = m_reader->tell();
					// A loop start at or past the real end would give zero frames on every pass
					// and spin here forever, so such a voice ends instead.
					if (!m_looping || (m_loopStart >= m_frames) || !m_reader->seek(m_loopStart))
					{
						m_ended = true;
						break;
					}
					++m_loopCount;
				}
				return written;
			}

			bool hasEnded() override { return m_ended; }

			bool rewind() override { return seek(0); }

			bool seek(uint64_t frame) override
			{
				if (m_looping && (frame >= m_frames) && (m_frames > m_loopStart))
				{
					// Folds a frame past the end back into the loop: with a loop start of 100 and
					// 300 frames, frame 750 becomes 100 + 450 % 200 = 150.
					frame = m_loopStart + (frame - m_frames) % (m_frames - m_loopStart);
				}
				if (!m_reader->seek(frame))
				{
					return false;
				}
				m_ended = false;
				return true;
			}

			[[nodiscard]] uint64_t loopLength() const noexcept override
			{
				return (m_frames > m_loopStart) ? (m_frames - m_loopStart) : 0;
			}

		private:
			std::unique_ptr<StreamReader> m_reader;
			bool m_looping;
			uint64_t m_loopStart;
			uint64_t m_frames;
			bool m_ended = false;
		};
	}

	StreamSource::StreamSource(Opener opener, const float sampleRate, const uint64_t frames)
	    : m_opener{std::move(opener)}, m_frames{frames}
	{
		m_baseSampleRate = sampleRate;
	}

	StreamSource::~StreamSource()
	{
		stop();
	}

	std::unique_ptr<SourceInstance> StreamSource::createInstance()
	{
		auto reader = m_opener ? m_opener() : nullptr;
		if (!reader)
		{
			return nullptr;
		}
		// The loop point is in seconds: 1.5 at 44100 Hz gives frame 66150.
		const auto loopStart = static_cast<uint64_t>(std::llround(std::max(0.0, m_loopPoint) * m_baseSampleRate));
		return std::make_unique<StreamInstance>(std::move(reader), m_looping, loopStart, m_frames);
	}
}
