// RIFF WAVE, read by the engine itself: PCM of 8, 16 or 24 bits, 32-bit float and 8-bit G.711 (A-law, mu-law), mono
// or stereo. Any other format tag is compressed audio whose bytes are no samples: it is refused by name.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "audio/decoder/AudioDecoders.hpp"
#include "audio/decoder/AudioStreamReader.hpp"
#include "zlv/Format.hpp"

namespace zlv::audio
{
	namespace
	{
		constexpr uint16 FormatPCM = 1;
		constexpr uint16 FormatFloat = 3;
		constexpr uint16 FormatALaw = 6;
		constexpr uint16 FormatMuLaw = 7;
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

		// G.711 (ITU-T, 8 bits a sample): the 13-bit (A-law) or 14-bit (mu-law) linear value, scaled to the same
		// full scale as 16-bit PCM.
		[[nodiscard]] constexpr int16 ALawToLinear(const uint8 code) noexcept
		{
			const uint8 a = static_cast<uint8>(code ^ 0x55);
			const int exponent = (a >> 4) & 0x07;
			const int mantissa = a & 0x0F;
			int magnitude = (exponent == 0) ? ((mantissa << 4) + 8) : (((mantissa << 4) + 0x108) << (exponent - 1));
			return static_cast<int16>((a & 0x80) ? magnitude : -magnitude);
		}

		[[nodiscard]] constexpr int16 MuLawToLinear(const uint8 code) noexcept
		{
			const uint8 u = static_cast<uint8>(~code);
			const int exponent = (u >> 4) & 0x07;
			const int mantissa = u & 0x0F;
			const int magnitude = (((mantissa << 3) + 0x84) << exponent) - 0x84;
			return static_cast<int16>((u & 0x80) ? -magnitude : magnitude);
		}

		struct G711Tables
		{
			float alaw[256];
			float mulaw[256];

			G711Tables() noexcept
			{
				for (int i = 0; i < 256; ++i)
				{
					alaw[i] = static_cast<float>(ALawToLinear(static_cast<uint8>(i))) * (1.0f / 32768.0f);
					mulaw[i] = static_cast<float>(MuLawToLinear(static_cast<uint8>(i))) * (1.0f / 32768.0f);
				}
			}
		};

		const G711Tables& G711() noexcept
		{
			static const G711Tables tables;
			return tables;
		}

		// How one stored value becomes a sample.
		enum class Encoding : uint8
		{
			Unsigned8,
			Signed16,
			Signed24,
			Float32,
			ALaw,
			MuLaw,
		};

		[[nodiscard]] float ToValue(const uint8* p, const Encoding encoding) noexcept
		{
			switch (encoding)
			{
			case Encoding::Unsigned8:
				return static_cast<float>(static_cast<double>(p[0]) / 127.5 - 1.0);
			case Encoding::Signed16:
				return static_cast<float>(static_cast<int16>(Get16(p))) * (1.0f / 32768.0f);
			case Encoding::Signed24:
				return FromInt24(p);
			case Encoding::ALaw:
				return G711().alaw[p[0]];
			case Encoding::MuLaw:
				return G711().mulaw[p[0]];
			case Encoding::Float32:
			default:
			{
				float f;
				std::memcpy(&f, p, 4);
				return f;
			}
			}
		}

		struct DataLayout
		{
			WaveFormat format;
			Encoding encoding = Encoding::Signed16;
			uint32 bytesPerValue = 0;
			uint32 frameSize = 0;
			int64 dataStart = 0;
			size_t frameCount = 0;
		};

		// The one Fail line of a file the decoder cannot play: the reason and, when it is known, the file.
		void LayoutFail(const FilePathView path, const StringView reason)
		{
			LogDecodeFail(U"WAVEDecoder::decode()", path, reason);
		}

		// The encoding of a format tag and bit depth, or a reason why there is none.
		[[nodiscard]] bool ChooseEncoding(const WaveFormat& format, Encoding& encoding, String& reason)
		{
			const uint16 bits = format.bitsPerSample;
			switch (format.tag)
			{
			case FormatPCM:
				if ((bits == 8) || (bits == 16) || (bits == 24))
				{
					encoding = (bits == 8) ? Encoding::Unsigned8 : (bits == 16) ? Encoding::Signed16 : Encoding::Signed24;
					return true;
				}
				reason = Fmt(U"PCM with {} bits per sample is not supported", bits);
				return false;
			case FormatFloat:
				if (bits == 32)
				{
					encoding = Encoding::Float32;
					return true;
				}
				reason = Fmt(U"IEEE float with {} bits per sample is not supported", bits);
				return false;
			case FormatALaw:
			case FormatMuLaw:
				if (bits == 8)
				{
					encoding = (format.tag == FormatALaw) ? Encoding::ALaw : Encoding::MuLaw;
					return true;
				}
				reason = Fmt(U"{} with {} bits per sample is not supported",
				             (format.tag == FormatALaw) ? U"A-law" : U"mu-law", bits);
				return false;
			case FormatExtensible:
				reason = U"The extensible format header names no known sub-format";
				return false;
			default:
				reason = Fmt(U"Format tag 0x{:04X} is not supported", format.tag);
				return false;
			}
		}

		// Reads the header up to the first byte of the samples; false, with one Fail line, for anything the engine
		// does not play.
		[[nodiscard]] bool ReadLayout(IReader& reader, DataLayout& layout, const FilePathView path)
		{
			if (!reader.isOpen())
			{
				return false;
			}

			uint8 riff[12];
			if ((reader.read(riff, 12) != 12) || (std::memcmp(riff, "RIFF", 4) != 0) ||
			    (std::memcmp(riff + 8, "WAVE", 4) != 0))
			{
				LayoutFail(path, U"Not a RIFF WAVE file");
				return false;
			}

			ChunkHeader chunk;
			if (!FindChunk(reader, "fmt ", chunk))
			{
				LayoutFail(path, U"No \"fmt \" chunk");
				return false;
			}
			if (chunk.size < 16)
			{
				LayoutFail(path, U"The \"fmt \" chunk is shorter than 16 bytes");
				return false;
			}
			uint8 fields[40] = {};
			const uint32 fieldBytes = std::min<uint32>(chunk.size, sizeof(fields));
			if (reader.read(fields, fieldBytes) != static_cast<int64>(fieldBytes))
			{
				LayoutFail(path, U"The \"fmt \" chunk is cut short");
				return false;
			}
			SkipChunkBody(reader, chunk.size - fieldBytes, chunk.size);

			WaveFormat& format = layout.format;
			format.tag = Get16(fields);
			format.channels = Get16(fields + 2);
			format.sampleRate = Get32(fields + 4);
			format.bitsPerSample = Get16(fields + 14);
			// The extensible layout names the real format in the first two bytes of its sub-format identifier,
			// when the other fourteen are those of the format-tag family (other identifiers are other codecs).
			static constexpr uint8 TagFamily[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
			                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
			if ((format.tag == FormatExtensible) && (fieldBytes >= 40) &&
			    (std::memcmp(fields + 26, TagFamily, sizeof(TagFamily)) == 0))
			{
				format.tag = Get16(fields + 24);
			}

			if ((format.channels != 1) && (format.channels != 2))
			{
				LayoutFail(path, Fmt(U"{} channels are not supported", format.channels));
				return false;
			}
			String reason;
			if (!ChooseEncoding(format, layout.encoding, reason))
			{
				LayoutFail(path, reason);
				return false;
			}
			// A rate of 0 would make every later duration a division by zero.
			if (format.sampleRate == 0)
			{
				LayoutFail(path, U"The sample rate is 0");
				return false;
			}

			if (!FindChunk(reader, "data", chunk))
			{
				LayoutFail(path, U"No \"data\" chunk after the \"fmt \" chunk");
				return false;
			}

			layout.bytesPerValue = (format.bitsPerSample / 8u);
			layout.frameSize = (layout.bytesPerValue * format.channels);

			// A size beyond the end of the data (a truncated file or a bogus header) is capped to what is there.
			layout.dataStart = reader.getPos();
			const int64 bytesLeft = std::max<int64>(0, reader.size() - layout.dataStart);
			const uint64 dataSize = std::min<uint64>(chunk.size, static_cast<uint64>(bytesLeft));
			layout.frameCount = static_cast<size_t>(dataSize / layout.frameSize);
			// No frames at all: the one empty result of the decoders.
			if (layout.frameCount == 0)
			{
				LayoutFail(path, U"The \"data\" chunk holds no whole frame");
				return false;
			}
			return true;
		}

		// Converts whole frames from the file's layout into planar float channels.
		void ConvertFrames(const DataLayout& layout, const uint8* p, const size_t frames, float* left, float* right)
		{
			const Encoding encoding = layout.encoding;
			const uint32 step = layout.frameSize;
			const uint32 second = (layout.format.channels == 1) ? 0 : layout.bytesPerValue;
			for (size_t i = 0; i < frames; ++i, p += step)
			{
				left[i] = ToValue(p, encoding);
				right[i] = ToValue(p + second, encoding);
			}
		}

		class WAVEStreamReader final : public AudioStreamReader
		{
		public:
			WAVEStreamReader(std::unique_ptr<IReader> reader, const DataLayout& layout)
			    : m_reader{std::move(reader)}, m_layout{layout}, m_buffer(BlockBytes)
			{
			}

			uint32_t read(float* left, float* right, const uint32_t frames) override
			{
				const size_t perBlock = (BlockBytes / m_layout.frameSize);
				uint32_t done = 0;
				while ((done < frames) && (m_position < m_layout.frameCount))
				{
					const size_t n = std::min<size_t>({perBlock, frames - done, m_layout.frameCount - m_position});
					const int64 bytes = static_cast<int64>(n * m_layout.frameSize);
					const int64 got = m_reader->read(m_buffer.data(), bytes);
					if (got < bytes)
					{
						// The file shrank under the stream: what is missing reads as silence once, then the end.
						std::fill(m_buffer.begin() + std::max<int64>(got, 0), m_buffer.begin() + bytes, uint8{0});
					}
					ConvertFrames(m_layout, m_buffer.data(), n, left + done, right + done);
					done += static_cast<uint32_t>(n);
					m_position += n;
					if (got < bytes)
					{
						m_position = m_layout.frameCount;
					}
				}
				return done;
			}

			bool seek(const uint64_t frame) override
			{
				m_position = static_cast<size_t>(std::min<uint64_t>(frame, m_layout.frameCount));
				return m_reader->setPos(m_layout.dataStart + static_cast<int64>(m_position * m_layout.frameSize));
			}

			[[nodiscard]] uint64_t tell() const noexcept override { return m_position; }
			[[nodiscard]] uint32 sampleRate() const noexcept override { return m_layout.format.sampleRate; }
			[[nodiscard]] uint64 frameCount() const noexcept override { return m_layout.frameCount; }

		private:
			static constexpr size_t BlockBytes = 16384;
			std::unique_ptr<IReader> m_reader;
			DataLayout m_layout;
			std::vector<uint8> m_buffer;
			size_t m_position = 0;
		};
	}

	std::unique_ptr<AudioStreamReader> OpenWAVEStream(std::unique_ptr<IReader> reader, const FilePathView path)
	{
		DataLayout layout;
		if (!reader || !ReadLayout(*reader, layout, path))
		{
			return nullptr;
		}
		return std::make_unique<WAVEStreamReader>(std::move(reader), layout);
	}

	Wave WAVEDecoder::decode(IReader& reader, const FilePathView pathHint) const
	{
		DataLayout layout;
		if (!ReadLayout(reader, layout, pathHint))
		{
			return Wave{};
		}
		const WaveFormat& format = layout.format;
		const Encoding encoding = layout.encoding;
		const uint32 frameSize = layout.frameSize;
		const uint32 bytesPerValue = layout.bytesPerValue;
		const size_t frameCount = layout.frameCount;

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
					out[done + i] = WaveSample{ToValue(p, encoding)};
				}
			}
			else
			{
				for (size_t i = 0; i < frames; ++i, p += frameSize)
				{
					out[done + i] = WaveSample{ToValue(p, encoding), ToValue(p + bytesPerValue, encoding)};
				}
			}
			done += frames;
		}
		return wave;
	}
}
