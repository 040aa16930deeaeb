#pragma once
// Small helpers shared by the built-in codecs.
#include <cstring>

#include "zlv/Array.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Format.hpp"
#include "zlv/IReader.hpp"
#include "zlv/Image.hpp"
#include "zlv/String.hpp"

namespace zlv::codec
{
	// The one Fail line of an image that cannot be decoded: the decoder's text, then the file in backquotes when
	// the caller named one (a stream in memory has no name).
	inline void LogDecodeFail(const StringView text, const StringView path)
	{
		if (path.empty())
		{
			ZLV_LOG_FAIL(text);
		}
		else
		{
			ZLV_LOG_FAIL(Fmt(U"{} (`{}`)", text, path));
		}
	}

	[[nodiscard]] inline bool SideOK(const int64 side) noexcept
	{
		return 0 <= side && side <= int64(Image::MaxSide);
	}

	[[nodiscard]] inline uint16 ReadLE16(const uint8* p) noexcept
	{
		return uint16(p[0] | (p[1] << 8));
	}

	[[nodiscard]] inline uint32 ReadLE32(const uint8* p) noexcept
	{
		return uint32(p[0]) | (uint32(p[1]) << 8) | (uint32(p[2]) << 16) | (uint32(p[3]) << 24);
	}

	[[nodiscard]] inline uint16 ReadBE16(const uint8* p) noexcept
	{
		return uint16((p[0] << 8) | p[1]);
	}

	[[nodiscard]] inline uint32 ReadBE32(const uint8* p) noexcept
	{
		return (uint32(p[0]) << 24) | (uint32(p[1]) << 16) | (uint32(p[2]) << 8) | uint32(p[3]);
	}

	inline void WriteLE16(uint8* p, const uint32 v) noexcept
	{
		p[0] = uint8(v);
		p[1] = uint8(v >> 8);
	}

	inline void WriteLE32(uint8* p, const uint32 v) noexcept
	{
		p[0] = uint8(v);
		p[1] = uint8(v >> 8);
		p[2] = uint8(v >> 16);
		p[3] = uint8(v >> 24);
	}

	// The rest of the stream from the current position, or false when it cannot all be read.
	// The size is checked against the source before anything is allocated.
	[[nodiscard]] inline bool ReadRest(IReader& reader, Array<uint8>& out)
	{
		const int64 left = reader.size() - reader.getPos();
		if (left <= 0)
		{
			out.clear();
			return left == 0;
		}
		out.resize(size_t(left));
		return reader.read(out.data(), left) == left;
	}

	// The extension list of one codec, built once.
	[[nodiscard]] inline Array<String> MakeExtensions(std::initializer_list<const char32*> list)
	{
		Array<String> result;
		for (const char32* e : list)
		{
			result.emplace_back(e);
		}
		return result;
	}
}
