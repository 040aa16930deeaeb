#pragma once
// Conversions at the edges of the engine: UTF-8, UTF-16, the system code page, ASCII.
// None of these throws on bad input: every undecodable unit becomes U+FFFD.
#include <string>
#include <string_view>
#include "String.hpp"

namespace zlv
{
	namespace TextCodec
	{
		struct UTF8Sequence
		{
			char32 codePoint = 0;
			uint32 length = 0; // 1 to 4 bytes; 0 means the sequence was rejected
		};

		[[nodiscard]] std::u16string ToWide(StringView s);
		[[nodiscard]] String FromUTF16(std::u16string_view s);
		[[nodiscard]] String FromWide(std::u16string_view s);
		[[nodiscard]] std::string ToUTF8(StringView s);
		[[nodiscard]] String FromUTF8(std::string_view s);
		[[nodiscard]] std::u16string UTF8ToUTF16(std::string_view s);
		[[nodiscard]] std::string ToSystem(StringView s);
		[[nodiscard]] String FromSystem(std::string_view s);
		[[nodiscard]] std::u16string CodePageToWide(std::string_view s, uint32 codePage);
		[[nodiscard]] String FromAscii(std::string_view s);
		// Decodes one sequence at p; `left` is the number of bytes available (at least 1).
		[[nodiscard]] UTF8Sequence DecodeUTF8(const char8_t* p, size_t left) noexcept;
		// Writes 1 to 4 bytes at out and advances it.
		void EncodeUTF8(char8_t*& out, char32 codePoint) noexcept;
	}

	[[nodiscard]] uint64 HashFNV1a64(const void* data, size_t size) noexcept;
}
