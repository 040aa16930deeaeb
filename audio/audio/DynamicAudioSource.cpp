/*
 * Lets voices pull their sound straight from a program's stream: each instance keeps only a
 * reference to its source and forwards to the one stream there, so all voices share its position.
 */
#include "audio/audio/DynamicAudioSource.hpp"

namespace zlv
{
	namespace
	{
		class DynamicAudioInstance final : public mix::SourceInstance
		{
		public:
			explicit DynamicAudioInstance(DynamicAudioSource& source) : m_source{source} {}

			uint32_t getAudio(float* buffer, const uint32_t frames, const uint32_t stride) override
			{
				// The channels lie one after the other, not interleaved: with a stride of 512,
				// left starts at buffer[0] and right at buffer[512].
				m_source.stream().getAudio(buffer, buffer + stride, frames);
				return frames;
			}

			bool hasEnded() override { return m_source.stream().hasEnded(); }

			bool rewind() override
			{
				m_source.stream().rewind();
				return true;
			}

		private:
			DynamicAudioSource& m_source;
		};
	}

	DynamicAudioSource::DynamicAudioSource(std::shared_ptr<IAudioStream> stream, const uint32 sampleRate) : m_stream{std::move(stream)}
	{
		m_baseSampleRate = static_cast<float>(sampleRate);
	}

	DynamicAudioSource::~DynamicAudioSource()
	{
		stop();
		m_stream.reset();
	}

	std::unique_ptr<mix::SourceInstance> DynamicAudioSource::createInstance()
	{
		// Without a stream, stream() would dereference null; a rate of 0 is refused too.
		if (!m_stream || !(m_baseSampleRate > 0.0f))
		{
			return nullptr;
		}
		return std::make_unique<DynamicAudioInstance>(*this);
	}
}
