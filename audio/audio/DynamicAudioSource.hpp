#pragma once
// A source over a program's IAudioStream: each voice asks the stream for 512-frame blocks on the mixing thread.
#include <memory>
#include "audio/mixer/Source.hpp"
#include "zlv/Common.hpp"
#include "zlv/IAudioStream.hpp"

namespace zlv
{
	class DynamicAudioSource final : public mix::Source
	{
	public:
		DynamicAudioSource(std::shared_ptr<IAudioStream> stream, uint32 sampleRate);
		// Stops every voice before the stream is let go, so the mixing thread never calls a stream it lost.
		~DynamicAudioSource() override;

		[[nodiscard]] std::unique_ptr<mix::SourceInstance> createInstance() override;

		[[nodiscard]] IAudioStream& stream() const noexcept { return *m_stream; }

	private:
		std::shared_ptr<IAudioStream> m_stream;
	};
}
