/*
 * Recognises audio formats from their first 48 bytes and hands most decoding to two engine
 * components. Each isHeader() compares fixed byte positions, and the registry in CAudioDecoder
 * asks the decoders in the order MakeBuiltinDecoders() lists them, so the first match wins. Opus,
 * MP3, AAC, WMA and FLAC go to the AudioCodec component and MIDI to SoundFont, each only while the
 * engine is active.
 */
#include "audio/decoder/AudioDecoders.hpp"

#include <cstring>

#include "audio/codec/IZelvoAudioCodec.hpp"
#include "audio/soundfont/IZelvoSoundFont.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Format.hpp"

namespace zlv::audio
{
	namespace
	{
		// Compares strlen(text) bytes without looking for a terminator, so the caller must leave
		// that many readable bytes after the pointer.
		[[nodiscard]] bool Starts(const uint8* bytes, const char* text) noexcept
		{
			return (std::memcmp(bytes, text, std::strlen(text)) == 0);
		}

		[[nodiscard]] bool MentionsOpus(const uint8 (&bytes)[48]) noexcept
		{
			// The last offset is 44 because the four compared bytes then end exactly at 48. In a
			// usual Opus stream the match comes at offset 28, after a 27-byte page header and a
			// one-byte segment table.
			for (size_t offset = 0; offset <= 44; ++offset)
			{
				if (std::memcmp(bytes + offset, "Opus", 4) == 0)
				{
					return true;
				}
			}
			return false;
		}
	}

	void LogDecodeFail(const StringView where, const FilePathView path, const StringView reason)
	{
		if (path.empty())
		{
			ZLV_LOG_FAIL(Fmt(U"❌ {}: {}", where, reason));
		}
		else
		{
			ZLV_LOG_FAIL(Fmt(U"❌ {}: {} (`{}`)", where, reason, path));
		}
	}

	bool WAVEDecoder::isHeader(const uint8 (&bytes)[48]) const
	{
		// Only the container tag is tested here; ReadLayout() checks the WAVE tag at byte 8 during
		// decoding.
		return Starts(bytes, "RIFF");
	}

	bool OggVorbisDecoder::isHeader(const uint8 (&bytes)[48]) const
	{
		// Vorbis and Opus share the Ogg container, so this test and the one in OpusDecoder are
		// exact opposites on the second condition and cannot both accept a header.
		return Starts(bytes, "Ogg") && (!MentionsOpus(bytes));
	}

	bool OpusDecoder::isHeader(const uint8 (&bytes)[48]) const
	{
		return Starts(bytes, "Ogg") && MentionsOpus(bytes);
	}

	Wave OpusDecoder::decode(IReader& reader, const FilePathView pathHint) const
	{
		// FFmpeg's Opus decoder always delivers 48 kHz, the rate Opus is coded at.
		if ((!reader.isOpen()) || (!IsEngineActive()))
		{
			return Wave{};
		}
		return ZELVO_ENGINE(AudioCodec)->decode(reader, AudioFormat::Opus, pathHint);
	}

	bool MIDIDecoder::isHeader(const uint8 (&bytes)[48]) const
	{
		static constexpr uint8 Signature[8] = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
		// The chunk length must be 6 in big-endian order, and the format number that follows, also
		// big-endian, must be 0, 1 or 2.
		return (std::memcmp(bytes, Signature, 8) == 0) && (bytes[8] == 0) && (bytes[9] <= 2);
	}

	Wave MIDIDecoder::decode(IReader& reader, const FilePathView pathHint) const
	{
		if (!IsEngineActive())
		{
			return Wave{};
		}
		return ZELVO_ENGINE(SoundFont)->renderMIDI(reader, 44100, Duration{0.5}, pathHint);
	}

	Wave MIDIDecoder::decode(const FilePathView path) const
	{
		if (!IsEngineActive())
		{
			return Wave{};
		}
		// Uses the same 44100 and 0.5 as the reader overload; change them together, or a file
		// renders differently depending on how it was opened.
		return ZELVO_ENGINE(SoundFont)->renderMIDI(path, 44100, Duration{0.5});
	}

	Wave CodecAudioDecoder::decode(IReader& reader, const FilePathView pathHint) const
	{
		if ((!reader.isOpen()) || (!IsEngineActive()))
		{
			return Wave{};
		}
		return ZELVO_ENGINE(AudioCodec)->decode(reader, audioFormat(), pathHint);
	}

	bool MP3Decoder::isHeader(const uint8 (&bytes)[48]) const
	{
		return ((bytes[0] == 0xFF) && (bytes[1] == 0xFB)) || Starts(bytes, "ID3");
	}

	bool AACDecoder::isHeader(const uint8 (&bytes)[48]) const
	{
		// An MP4 file starts with a four-byte box size that varies, so the comparison begins at
		// byte 4 and covers bytes 4 to 11.
		return Starts(bytes + 4, "ftypmp42") || Starts(bytes + 4, "ftypM4A ") || Starts(bytes + 4, "ftypisom");
	}

	bool WMADecoder::isHeader(const uint8 (&bytes)[48]) const
	{
		static constexpr uint8 AsfHeader[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
		                                        0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
		// All 16 bytes are needed for a match, which is also the least that ReadHeader() in the
		// registry accepts.
		return (std::memcmp(bytes, AsfHeader, 16) == 0);
	}

	bool FLACDecoder::isHeader(const uint8 (&bytes)[48]) const
	{
		return Starts(bytes, "fLaC");
	}

	Array<std::unique_ptr<IAudioDecoder>> MakeBuiltinDecoders()
	{
		Array<std::unique_ptr<IAudioDecoder>> decoders;
		decoders.push_back(std::make_unique<WAVEDecoder>());
		decoders.push_back(std::make_unique<OggVorbisDecoder>());
		decoders.push_back(std::make_unique<OpusDecoder>());
		decoders.push_back(std::make_unique<MIDIDecoder>());
		decoders.push_back(std::make_unique<MP3Decoder>());
		decoders.push_back(std::make_unique<AACDecoder>());
		decoders.push_back(std::make_unique<WMADecoder>());
		decoders.push_back(std::make_unique<FLACDecoder>());
		return decoders;
	}
}
