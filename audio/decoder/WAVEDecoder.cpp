// RIFF WAVE, read by the engine itself: PCM of 8, 16 or 24 bits and 32-bit float, mono or stereo.
#include <algorithm>
#include <cstring>
#include <memory>

#include "audio/decoder/AudioDecoders.hpp"

namespace zlv::audio
{
	namespace
	{
		constexpr uint16 FormatFloat = 3;
		constexpr uint16 FormatExtensible = 0xFFFE;
		constexpr size_t BlockFrames = 16384;

		[[nodiscard]] uint16 Get16(const uint8* p) noexcept
		{
			return static_cast<uint16>(p[0] | (p[1] << 8));
		}

		[[nodiscard]] uint32 Get32(const uint8* p) noexcept
		{
			return (static_cast<uint32>(p[0]) | (static_cast<uint32>(p[1]) << 8) | (static_cast<uint32>(p[2]) << 16) |
			        (static_cast<uint32>(p[3]) << 24));
		}

		struct ChunkHeader
		{
			uint8 id[4];
			uint32 size;

			[[nodiscard]] bool is(const char* name) const noexcept { return (std::memcmp(id, name, 4) == 0); }
		};

		[[nodiscard]] bool ReadChunkHeader(IReader& reader, ChunkHeader& header)
		{
			uint8 bytes[8];
			if (reader.read(bytes, 8) != 8)
			{
				return false;
			}
			std::memcpy(header.id, bytes, 4);
			header.size = Get32(bytes + 4);
			return true;
		}

		// Chunks of odd size are followed by one pad byte that their size does not count.
		void SkipChunkBody(IReader& reader, const uint32 bodyLeft, const uint32 chunkSize)
		{
			reader.skip(static_cast<int64>(bodyLeft) + static_cast<int64>(chunkSize & 1u));
		}

		// Reads chunk headers until one named id, skipping the others.
		[[nodiscard]] bool FindChunk(IReader& reader, const char* id, ChunkHeader& header)
		{
			while (ReadChunkHeader(reader, header))
			{
				if (header.is(id))
				{
					return true;
				}
				SkipChunkBody(reader, header.size, header.size);
			}
			return false;
		}

		struct WaveFormat
		{
			uint16 tag = 0;
			uint16 channels = 0;
			uint32 sampleRate = 0;
			uint16 bitsPerSample = 0;
		};

		[[nodiscard]] float FromInt24(const uint8* p) noexcept
		{
			const int32 v = static_cast<int32>((static_cast<uint32>(p[0]) << 8) | (static_cast<uint32>(p[1]) << 16) |
			                                   (static_cast<uint32>(p[2]) << 24)) >>
			                8;
			return static_cast<float>(v) * (1.0f / 8388608.0f);
		}

		[[nodiscard]] float ToValue(const uint8* p, const uint16 bits) noexcept
		{
			switch (bits)
			{
			case 8:
				return static_cast<float>(static_cast<double>(p[0]) / 127.5 - 1.0);
			case 16:
				return static_cast<float>(static_cast<int16>(Get16(p))) * (1.0f / 32768.0f);
			case 24:
				return FromInt24(p);
			default:
			{
				float f;
				std::memcpy(&f, p, 4);
				return f;
			}
			}
		}
	}

	Wave WAVEDecoder::decode(IReader& reader, FilePathView) const
	{
		if (!reader.isOpen())
		{
			return Wave{};
		}

		uint8 riff[12];
		if ((reader.read(riff, 12) != 12) || (std::memcmp(riff, "RIFF", 4) != 0) ||
		    (std::memcmp(riff + 8, "WAVE", 4) != 0))
		{
			return Wave{};
		}

		ChunkHeader chunk;
		if ((!FindChunk(reader, "fmt ", chunk)) || (chunk.size < 16))
		{
			return Wave{};
		}
		uint8 fields[40] = {};
		const uint32 fieldBytes = std::min<uint32>(chunk.size, sizeof(fields));
		if (reader.read(fields, fieldBytes) != static_cast<int64>(fieldBytes))
		{
			return Wave{};
		}
		SkipChunkBody(reader, chunk.size - fieldBytes, chunk.size);

		WaveFormat format;
		format.tag = Get16(fields);
		format.channels = Get16(fields + 2);
		format.sampleRate = Get32(fields + 4);
		format.bitsPerSample = Get16(fields + 14);
		// The extensible layout names the real format in the first two bytes of its sub-format identifier.
		if ((format.tag == FormatExtensible) && (fieldBytes >= 40))
		{
			format.tag = Get16(fields + 24);
		}

		if (!FindChunk(reader, "data", chunk))
		{
			return Wave{};
		}

		const uint32 bytesPerValue = (format.bitsPerSample / 8u);
		const uint32 frameSize = (bytesPerValue * format.channels);
		if (frameSize == 0)
		{
			return Wave{};
		}

		const bool accepted = ((format.channels == 1) || (format.channels == 2)) &&
		                      ((format.bitsPerSample == 8) || (format.bitsPerSample == 16) ||
		                       (format.bitsPerSample == 24) ||
		                       ((format.bitsPerSample == 32) && (format.tag == FormatFloat)));
		// A rate of 0 would make every later duration a division by zero.
		if ((!accepted) || (format.sampleRate == 0))
		{
			return Wave{};
		}

		// A size beyond the end of the data (a truncated file or a bogus header) is capped to what is there.
		const int64 bytesLeft = std::max<int64>(0, reader.size() - reader.getPos());
		const uint64 dataSize = std::min<uint64>(chunk.size, static_cast<uint64>(bytesLeft));
		const size_t frameCount = static_cast<size_t>(dataSize / frameSize);
		// No frames at all: the one empty result of the decoders.
		if (frameCount == 0)
		{
			return Wave{};
		}

		Wave wave(frameCount, format.sampleRate);
		const size_t blockFrames = std::min(BlockFrames, frameCount);
		const auto buffer = std::make_unique<uint8[]>(std::max<size_t>(blockFrames * frameSize, 1));
		WaveSample* out = wave.data();
		for (size_t done = 0; done < frameCount;)
		{
			const size_t frames = std::min(blockFrames, frameCount - done);
			const size_t bytes = frames * frameSize;
			std::memset(buffer.get(), 0, bytes);
			reader.read(buffer.get(), static_cast<int64>(bytes));
			const uint8* p = buffer.get();
			if (format.channels == 1)
			{
				for (size_t i = 0; i < frames; ++i, p += frameSize)
				{
					out[done + i] = WaveSample{ToValue(p, format.bitsPerSample)};
				}
			}
			else
			{
				for (size_t i = 0; i < frames; ++i, p += frameSize)
				{
					out[done + i] = WaveSample{ToValue(p, format.bitsPerSample),
					                           ToValue(p + bytesPerValue, format.bitsPerSample)};
				}
			}
			done += frames;
		}
		return wave;
	}
}
