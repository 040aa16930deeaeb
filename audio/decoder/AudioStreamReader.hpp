#pragma once
// Readers that decode a sound block by block while it plays (the streaming sounds of the audio component), over
// the same decoding paths that make a whole Wave, so a stream plays exactly the frames its Wave would hold.
#include <memory>
#include "audio/mixer/StreamSource.hpp"
#include "zlv/AudioFormat.hpp"
#include "zlv/FilePath.hpp"
#include "zlv/IReader.hpp"

namespace zlv::audio
{
	class AudioStreamReader : public mix::StreamReader
	{
	public:
		[[nodiscard]] virtual uint32 sampleRate() const noexcept = 0;

		// The length the stream's headers give; MP3 and FLAC may only estimate it.
		[[nodiscard]] virtual uint64 frameCount() const noexcept = 0;
	};

	// The path names the file in the log line of a file that cannot be played.
	[[nodiscard]] std::unique_ptr<AudioStreamReader> OpenWAVEStream(std::unique_ptr<IReader> reader,
	                                                                FilePathView path = {});
	[[nodiscard]] std::unique_ptr<AudioStreamReader> OpenOggVorbisStream(std::unique_ptr<IReader> reader);
	// MP3 and FLAC through the codec layer, each read with its own format's demuxer.
	[[nodiscard]] std::unique_ptr<AudioStreamReader> OpenCodecStream(std::unique_ptr<IReader> reader,
	                                                                 AudioFormat audioFormat);

	// The reader for a file or embedded resource in a streamable format (WAVE, MP3, Ogg Vorbis, FLAC); null when
	// the path cannot be opened or its bytes are not that format.
	[[nodiscard]] std::unique_ptr<AudioStreamReader> OpenAudioStream(FilePathView path, AudioFormat format);
}
