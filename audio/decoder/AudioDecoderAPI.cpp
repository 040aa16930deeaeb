/*
 * Opens audio by path or takes a ready reader, then hands decoding and format detection to the
 * engine's AudioDecoder component. Failures come back as an empty Wave or
 * AudioFormat::Unspecified.
 */
#include "audio/decoder/IZelvoAudioDecoder.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/BinaryReader.hpp"

namespace zlv
{
	Wave IAudioDecoder::decode(const FilePathView path) const
	{
		BinaryReader reader{path};
		if (!reader.isOpen())
		{
			return Wave{};
		}
		// The path goes along with the reader already opened from it.
		return decode(reader, path);
	}

	namespace AudioDecoder
	{
		Wave Decode(const FilePathView path, const AudioFormat format)
		{
			BinaryReader reader{path};
			// The component is fetched only once the engine is known to be active.
			if ((!reader.isOpen()) || (!IsEngineActive()))
			{
				return Wave{};
			}
			return ZELVO_ENGINE(AudioDecoder)->decode(reader, path, format);
		}

		Wave Decode(IReader& reader, const AudioFormat format)
		{
			if ((!reader.isOpen()) || (!IsEngineActive()))
			{
				return Wave{};
			}
			// A bare reader has no file name to give, hence the empty path.
			return ZELVO_ENGINE(AudioDecoder)->decode(reader, FilePathView{}, format);
		}

		AudioFormat GetAudioFormat(const FilePathView path)
		{
			BinaryReader reader{path};
			if ((!reader.isOpen()) || (!IsEngineActive()))
			{
				return AudioFormat::Unspecified;
			}
			return ZELVO_ENGINE(AudioDecoder)->getAudioFormat(reader);
		}

		AudioFormat GetAudioFormat(IReader& reader)
		{
			if (!IsEngineActive())
			{
				return AudioFormat::Unspecified;
			}
			return ZELVO_ENGINE(AudioDecoder)->getAudioFormat(reader);
		}
	}
}
