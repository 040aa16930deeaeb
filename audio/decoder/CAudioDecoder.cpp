/*
 * Chooses a decoder for each request and forwards the data to it. Header bytes are peeked without
 * moving the reader, so the chosen decoder still starts at the reader's original position. An
 * explicit format is tried first, then the header, then the file extension; a lookup by name skips
 * all of these.
 */
#include "audio/decoder/CAudioDecoder.hpp"

#include <algorithm>
#include <cstring>

#include "audio/decoder/AudioDecoders.hpp"
#include "zlv/FileSystem.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		// The first 48 bytes of the reader without moving it; false when fewer than 16 could be read.
		[[nodiscard]] bool ReadHeader(const IReader& reader, uint8 (&header)[48])
		{
			// Clears the buffer because isHeader() may look at all 48 positions: a 20-byte file
			// leaves the last 28 as zeros instead of uninitialised memory.
			std::memset(header, 0, sizeof(header));
			if ((!reader.isOpen()) || (!reader.supportsLookahead()))
			{
				return false;
			}
			return (reader.lookahead(header, sizeof(header)) >= 16);
		}
	}

	CAudioDecoder::~CAudioDecoder()
	{
		for (auto& decoder : m_decoders)
		{
			decoder.reset();
		}
	}

	void CAudioDecoder::init()
	{
		// The temporary array lives until the loop ends, so its elements can be moved out. Names
		// are not compared here as they are in add(), so a second call would register every
		// built-in decoder again.
		for (auto& decoder : audio::MakeBuiltinDecoders())
		{
			m_decoders.push_back(std::move(decoder));
		}
	}

	// Goes by the header alone: data that decode() would accept through its extension can still be
	// Unspecified here.
	AudioFormat CAudioDecoder::getAudioFormat(IReader& reader)
	{
		uint8 header[48];
		if (!ReadHeader(reader, header))
		{
			return AudioFormat::Unspecified;
		}
		for (const auto& decoder : m_decoders)
		{
			if (decoder->isHeader(header))
			{
				return decoder->audioFormat();
			}
		}
		return AudioFormat::Unspecified;
	}

	// Content outranks the name: an Opus stream called a.ogg gets the Opus decoder. An unreadable
	// or too short header ends the search before the extension is tried. The returned pointer
	// stays owned by m_decoders.
	const IAudioDecoder* CAudioDecoder::findDecoder(const IReader& reader, const FilePathView pathHint) const
	{
		uint8 header[48];
		if (!ReadHeader(reader, header))
		{
			return nullptr;
		}
		for (const auto& decoder : m_decoders)
		{
			if (decoder->isHeader(header))
			{
				return decoder.get();
			}
		}
		if (pathHint.empty())
		{
			return nullptr;
		}
		const String extension = FileSystem::Extension(pathHint);
		for (const auto& decoder : m_decoders)
		{
			const auto& extensions = decoder->possibleExtensions();
			if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
			{
				return decoder.get();
			}
		}
		return nullptr;
	}

	Wave CAudioDecoder::decode(IReader& reader, const StringView decoderName)
	{
		for (const auto& decoder : m_decoders)
		{
			if (decoder->name() == decoderName)
			{
				// The named decoder gets the data without a header check, and an empty path, so
				// its log lines name no file.
				return decoder->decode(reader, FilePathView{});
			}
		}
		return Wave{};
	}

	Wave CAudioDecoder::decode(IReader& reader, const FilePathView pathHint, const AudioFormat audioFormat)
	{
		const IAudioDecoder* chosen = nullptr;
		if (audioFormat != AudioFormat::Unspecified)
		{
			for (const auto& decoder : m_decoders)
			{
				if (decoder->audioFormat() == audioFormat)
				{
					chosen = decoder.get();
					break;
				}
			}
		}
		// Also reached when a format was requested but no registered decoder has it.
		if (!chosen)
		{
			chosen = findDecoder(reader, pathHint);
		}
		if (!chosen)
		{
			// A missing file has been reported by its reader; anything else is data no decoder takes.
			if (reader.isOpen())
			{
				audio::LogDecodeFail(U"AudioDecoder::Decode()", pathHint,
				                     U"No audio decoder recognises the data (too short, or an unknown format)");
			}
			return Wave{};
		}
		return chosen->decode(reader, pathHint);
	}

	bool CAudioDecoder::add(std::unique_ptr<IAudioDecoder>&& decoder)
	{
		if (!decoder)
		{
			return false;
		}
		const StringView name = decoder->name();
		for (const auto& registered : m_decoders)
		{
			if (registered->name() == name)
			{
				// The parameter is only a reference to the caller's pointer, so without this reset
				// the caller would still own the refused decoder.
				decoder.reset();
				return false;
			}
		}
		m_decoders.push_back(std::move(decoder));
		return true;
	}

	void CAudioDecoder::remove(const StringView name)
	{
		std::erase_if(m_decoders, [name](const auto& decoder) { return decoder->name() == name; });
	}
}

ZELVO_COMPONENT_CLASS(AudioDecoder, CAudioDecoder)
