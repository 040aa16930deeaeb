#include "audio/decoder/AudioStreamReader.hpp"
#include "zlv/BinaryReader.hpp"

namespace zlv::audio
{
	std::unique_ptr<AudioStreamReader> OpenAudioStream(const FilePathView path, const AudioFormat format)
	{
		// A resource path reads the embedded bytes in place; any other path is a file.
		auto reader = std::make_unique<BinaryReader>(path);
		if (!reader->isOpen())
		{
			return nullptr;
		}
		switch (format)
		{
		case AudioFormat::WAVE:
			return OpenWAVEStream(std::move(reader), path);
		case AudioFormat::OggVorbis:
			return OpenOggVorbisStream(std::move(reader));
		case AudioFormat::MP3:
		case AudioFormat::FLAC:
			return OpenCodecStream(std::move(reader), format);
		default:
			return nullptr;
		}
	}
}
