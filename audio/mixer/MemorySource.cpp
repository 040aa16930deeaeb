/*
 * Plays planar stereo frames that the source holds, each voice reading them through its own
 * instance. Instances keep a reference to the source and read its buffer directly, so the voices
 * must be gone before that buffer changes or dies; loadRaw and the destructor call stop for this.
 * Looping and the loop start are copied when an instance is made.
 */
#include "audio/mixer/MemorySource.hpp"
#include <algorithm>
#include <cmath>

namespace zlv::mix
{
	namespace
	{
		class MemoryInstance final : public SourceInstance
		{
		public:
			// Needs at least one frame, which createInstance ensures. The loop start is held to
			// the last frame, so a loop is at least one frame long and getAudio advances on each
			// pass.
			MemoryInstance(const MemorySource& source, const bool looping, const uint64_t loopStart)
			    : m_source{source}, m_looping{looping}, m_loopStart{std::min<uint64_t>(loopStart, source.frameCount() - 1)}
			{
			}

			uint32_t getAudio(float* buffer, const uint32_t frames, const uint32_t stride) override
			{
				const size_t total = m_source.frameCount();
				const float* left = m_source.channel(0);
				const float* right = m_source.channel(1);
				uint32_t written = 0;
				while (written < frames)
				{
					if (m_position >= total)
					{
						if (!m_looping)
						{
							break;
						}
						m_position = m_loopStart;
						++m_loopCount;
					}
					const auto n = static_cast<uint32_t>(std::min<uint64_t>(frames - written, total - m_position));
					std::copy_n(left + m_position, n, buffer + written);
					std::copy_n(right + m_position, n, buffer + stride + written);
					written += n;
					m_position += n;
				}
				return written;
			}

			bool hasEnded() override { return !m_looping && (m_position >= m_source.frameCount()); }

			bool rewind() override
			{
				m_position = 0;
				return true;
			}

			bool seek(const uint64_t frame) override
			{
				const uint64_t total = m_source.frameCount();
				if (frame < total)
				{
					m_position = frame;
				}
				else if (m_looping && (total > m_loopStart))
				{
					// Folds the overshoot into the loop: with 1000 frames and a loop start of 400,
					// frame 1300 becomes 400 + 300 % 600 = 700.
					m_position = m_loopStart + (frame - total) % (total - m_loopStart);
				}
				else
				{
					m_position = total;
				}
				return true;
			}

			[[nodiscard]] uint64_t loopLength() const noexcept override { return m_source.frameCount() - m_loopStart; }

		private:
			const MemorySource& m_source;
			bool m_looping;
			uint64_t m_loopStart;
			uint64_t m_position = 0;
		};
	}

	MemorySource::~MemorySource()
	{
		stop();
	}

	bool MemorySource::loadRaw(const float* planar, const size_t frames, const float sampleRate, const uint32_t channels)
	{
		if ((planar == nullptr) || (frames == 0) || (channels == 0) || (channels > 2) || !(sampleRate > 0.0f) ||
		    !std::isfinite(sampleRate))
		{
			return false;
		}
		stop();
		m_data.assign(planar, planar + frames);
		// Mono input is appended a second time, so channel(1) is valid for both layouts and starts
		// at m_frames.
		m_data.insert(m_data.end(), planar + ((channels == 2) ? frames : 0), planar + ((channels == 2) ? 2 * frames : frames));
		m_frames = frames;
		m_baseSampleRate = sampleRate;
		return true;
	}

	std::unique_ptr<SourceInstance> MemorySource::createInstance()
	{
		if (m_frames == 0)
		{
			return nullptr;
		}
		const auto loopStart = static_cast<uint64_t>(std::llround(std::max(0.0, m_loopPoint) * m_baseSampleRate));
		return std::make_unique<MemoryInstance>(*this, m_looping, loopStart);
	}

	const float* MemorySource::channel(const uint32_t index) const noexcept
	{
		return m_data.data() + ((index == 0) ? 0 : m_frames);
	}
}
