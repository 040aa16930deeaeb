#pragma once
// The audio decoder registry: an ordered list of format decoders, one chosen per request.
#include <memory>

#include "zlv/AudioDecoder.hpp"

namespace zlv
{
	class IZelvoAudioDecoder
	{
	public:
		virtual ~IZelvoAudioDecoder() = default;
		// Registers the built-in decoders: WAVE, OggVorbis, Opus, MIDI, MP3, AAC, WMA, FLAC.
		virtual void init() = 0;
		[[nodiscard]] virtual AudioFormat getAudioFormat(IReader& reader) = 0;
		[[nodiscard]] virtual Wave decode(IReader& reader, StringView decoderName) = 0;
		[[nodiscard]] virtual Wave decode(IReader& reader, FilePathView pathHint, AudioFormat audioFormat) = 0;
		// False, and the decoder is dropped, when one of that name is registered.
		virtual bool add(std::unique_ptr<IAudioDecoder>&& decoder) = 0;
		virtual void remove(StringView name) = 0;
		[[nodiscard]] virtual const Array<std::unique_ptr<IAudioDecoder>>& enumDecoder() const noexcept = 0;
	};
}
