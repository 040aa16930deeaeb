#pragma once
// Small damaged or hostile files, built byte by byte, shared by the decoder tests and the fuzz seeds: each is
// the shape of a file a user could meet (a wrong checksum, a size field far beyond the bytes, an event hours
// away, one format dressed as another).
#include <cstdint>
#include <string>
#include <vector>

namespace zlv::test::hostile
{
	inline void PutBE32(std::string& s, const uint32_t v)
	{
		s += static_cast<char>(v >> 24);
		s += static_cast<char>(v >> 16);
		s += static_cast<char>(v >> 8);
		s += static_cast<char>(v);
	}

	inline void PutLE32(std::string& s, const uint32_t v)
	{
		s += static_cast<char>(v);
		s += static_cast<char>(v >> 8);
		s += static_cast<char>(v >> 16);
		s += static_cast<char>(v >> 24);
	}

	inline void PutLE16(std::string& s, const uint32_t v)
	{
		s += static_cast<char>(v);
		s += static_cast<char>(v >> 8);
	}

	// CRC-32 as PNG chunks and zlib use it.
	[[nodiscard]] inline uint32_t Crc32(const std::string& bytes, size_t from, size_t count)
	{
		uint32_t crc = 0xFFFFFFFFu;
		for (size_t i = from; i < from + count; ++i)
		{
			crc ^= static_cast<uint8_t>(bytes[i]);
			for (int k = 0; k < 8; ++k)
			{
				crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
			}
		}
		return ~crc;
	}

	// One PNG chunk with its length and CRC.
	[[nodiscard]] inline std::string Chunk(const char (&type)[5], const std::string& data)
	{
		std::string s;
		PutBE32(s, static_cast<uint32_t>(data.size()));
		const size_t typeAt = s.size();
		s.append(type, 4);
		s += data;
		PutBE32(s, Crc32(s, typeAt, 4 + data.size()));
		return s;
	}

	[[nodiscard]] inline std::string PNGSignatureAndHeader()
	{
		std::string ihdr;
		PutBE32(ihdr, 1); // width
		PutBE32(ihdr, 1); // height
		ihdr += std::string("\x08\x00\x00\x00\x00", 5); // 8-bit gray, deflate, no filter, no interlace
		return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr);
	}

	// A 1 x 1 gray PNG whose zlib stream ends in a wrong Adler-32 value; every chunk CRC is right.
	[[nodiscard]] inline std::string BadAdlerPNG()
	{
		// A stored (uncompressed) deflate block holding the filter byte 0 and the pixel 0x80, then the Adler-32
		// of those two bytes (0x00820081) with one bit flipped.
		const std::string zlib("\x78\x01\x01\x02\x00\xFD\xFF\x00\x80\x00\x82\x00\x80", 13);
		return PNGSignatureAndHeader() + Chunk("IDAT", zlib) + Chunk("IEND", "");
	}

	// The same picture with the right Adler-32: the control case of BadAdlerPNG.
	[[nodiscard]] inline std::string GoodAdlerPNG()
	{
		const std::string zlib("\x78\x01\x01\x02\x00\xFD\xFF\x00\x80\x00\x82\x00\x81", 13);
		return PNGSignatureAndHeader() + Chunk("IDAT", zlib) + Chunk("IEND", "");
	}

	// The six ancillary chunk types that hold text or tables libpng reads whole.
	inline const std::vector<std::string>& HugeChunkTypes()
	{
		static const std::vector<std::string> types{"iTXt", "pCAL", "sCAL", "sPLT", "tEXt", "zTXt"};
		return types;
	}

	// 57 bytes: signature, IHDR, then the header of an ancillary chunk declaring 1 GiB and 16 bytes of it.
	[[nodiscard]] inline std::string HugeChunkPNG(const std::string& type)
	{
		std::string s = PNGSignatureAndHeader();
		PutBE32(s, 0x40000000u);
		s += type.substr(0, 4);
		s += "keyword\0value...";
		return s.substr(0, 57);
	}

	// An 18-byte Targa header declaring 16384 x 16384 32-bit pixels, and no pixels.
	[[nodiscard]] inline std::string HugeTGAHeader()
	{
		return std::string("\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x40\x00\x40\x20\x20", 18);
	}

	// The same header for run-length data (type 10), followed by a few packets that cannot fill it.
	[[nodiscard]] inline std::string HugeRLETGA()
	{
		std::string s("\x00\x00\x0A\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x40\x00\x40\x18\x20", 18);
		for (int i = 0; i < 64; ++i)
		{
			s += std::string("\xFF\x10\x20\x30", 4); // 128 pixels each
		}
		return s;
	}

	// A 33-byte Standard MIDI File whose one note-on waits 0x0FFFFFFF ticks (about 1.4e9 ms at the default
	// tempo and 96 ticks a beat) before the end of its track.
	[[nodiscard]] inline std::string LongGapMIDI()
	{
		return std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60"
		                   "MTrk\x00\x00\x00\x0B\x00\x90\x3C\x40\xFF\xFF\xFF\x7F\xFF\x2F\x00",
		                   33);
	}

	// A RIFF/WAVE file whose LIST chunk and its one INFO entry declare sizes near 2^31: what a file named
	// .flac or .mp3 may really hold.
	[[nodiscard]] inline std::string DisguisedRIFF()
	{
		std::string s("RIFF", 4);
		PutLE32(s, 0x7FFFFFF0u);
		s += "WAVEfmt ";
		PutLE32(s, 16);
		PutLE16(s, 1);         // PCM
		PutLE16(s, 2);         // stereo
		PutLE32(s, 44100);     // rate
		PutLE32(s, 44100 * 4); // bytes a second
		PutLE16(s, 4);         // block
		PutLE16(s, 16);        // bits
		s += "LIST";
		PutLE32(s, 0x7FFFFFF0u);
		s += "INFOINAM";
		PutLE32(s, 0x60000000u);
		s += "abc";
		return s;
	}
}
