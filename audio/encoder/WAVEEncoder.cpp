/*
 * Writes a Wave as a PCM WAVE file: the sizes are computed up front from the frame count, the
 * header goes out in four pieces, and the samples follow in converted blocks. Since nothing is
 * patched afterwards, the writer never needs to seek. Any short write ends the encode with false.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "audio/encoder/AudioEncoders.hpp"

namespace zlv::audio
{
	namespace
	{
		constexpr size_t EncoderBlockFrames = 16384;

		// Writes the low byte first, whatever the host's byte order, as RIFF requires: 0x1234
		// becomes 34 12.
		void Put16(uint8* p, const uint16 v) noexcept
		{
			p[0] = static_cast<uint8>(v);
			p[1] = static_cast<uint8>(v >> 8);
		}

		void Put32(uint8* p, const uint32 v) noexcept
		{
			p[0] = static_cast<uint8>(v);
			p[1] = static_cast<uint8>(v >> 8);
			p[2] = static_cast<uint8>(v >> 16);
			p[3] = static_cast<uint8>(v >> 24);
		}

		// Truncated toward zero and clamped: 1.0 gives 32767, -1.0 gives -32768, 0.5 gives 16384.
		[[nodiscard]] int16 ToInt16(const float v) noexcept
		{
			const float x = v * 32768.0f;
			if (x >= 32767.0f)
			{
				return 32767;
			}
			if (x <= -32768.0f)
			{
				return -32768;
			}
			// NaN fails both comparisons above and would reach the cast, where converting it to an
			// integer is undefined.
			if (std::isnan(x))
			{
				return 0;
			}
			return static_cast<int16>(x);
		}

		[[nodiscard]] bool WriteAll(IWriter& writer, const void* data, const size_t size)
		{
			return (writer.write(data, static_cast<int64>(size)) == static_cast<int64>(size));
		}
	}

	const Array<String>& WAVEEncoder::possibleExtensions() const
	{
		static const Array<String> extensions{String{U"wav"}};
		return extensions;
	}

	bool WAVEEncoder::encode(const Wave& wave, IWriter& writer) const
	{
		if (wave.isEmpty() || (!writer.isOpen()))
		{
			return false;
		}

		const uint32 dataSize = static_cast<uint32>(wave.size() * 4u);
		const uint32 sampleRate = wave.sampleRate();

		uint8 riff[12];
		std::memcpy(riff, "RIFF", 4);
		// The RIFF size leaves out its own 8-byte header, so 36 covers the other header bytes: 4 +
		// 24 + 8. For 100 frames, dataSize is 400, this field 436 and the file 444 bytes.
		Put32(riff + 4, dataSize + 36u);
		std::memcpy(riff + 8, "WAVE", 4);

		uint8 fmtHeader[8];
		std::memcpy(fmtHeader, "fmt ", 4);
		Put32(fmtHeader + 4, 16);

		uint8 fields[16];
		// In order: PCM tag, channels, frame rate, bytes per second, bytes per frame and bits per
		// sample.
		Put16(fields, 1);
		Put16(fields + 2, 2);
		Put32(fields + 4, sampleRate);
		Put32(fields + 8, sampleRate * 4u);
		Put16(fields + 12, 4);
		Put16(fields + 14, 16);

		uint8 dataHeader[8];
		std::memcpy(dataHeader, "data", 4);
		Put32(dataHeader + 4, dataSize);

		if ((!WriteAll(writer, riff, sizeof(riff))) || (!WriteAll(writer, fmtHeader, sizeof(fmtHeader))) ||
		    (!WriteAll(writer, fields, sizeof(fields))) || (!WriteAll(writer, dataHeader, sizeof(dataHeader))))
		{
			return false;
		}

		// A short wave gets a block of just its own size; 20000 frames are written as 16384 and
		// then 3616.
		const size_t blockFrames = std::min(EncoderBlockFrames, wave.size());
		const auto block = std::make_unique<uint8[]>(blockFrames * 4);
		for (size_t done = 0; done < wave.size();)
		{
			const size_t frames = std::min(blockFrames, wave.size() - done);
			uint8* p = block.get();
			for (size_t i = 0; i < frames; ++i, p += 4)
			{
				const WaveSample& s = wave[done + i];
				Put16(p, static_cast<uint16>(ToInt16(s.left)));
				Put16(p + 2, static_cast<uint16>(ToInt16(s.right)));
			}
			if (!WriteAll(writer, block.get(), frames * 4))
			{
				return false;
			}
			done += frames;
		}
		return true;
	}
}
