#pragma once
// Compressed audio decoding through FFmpeg: the formats the engine does not parse itself.
#include "zlv/IReader.hpp"
#include "zlv/Wave.hpp"

namespace zlv
{
	class IZelvoAudioCodec
	{
	public:
		[[nodiscard]] static IZelvoAudioCodec* Create();

		virtual ~IZelvoAudioCodec() = default;
		virtual void init() = 0;
		// The first audio stream of the reader's data, from its current position, as stereo float frames. The
		// format is informational: the demuxer identifies the stream itself.
		[[nodiscard]] virtual Wave decode(IReader& reader, AudioFormat audioFormat) = 0;
	};
}
