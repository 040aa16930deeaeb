#pragma once
// The text file encodings the engine reads and writes, and their recognition from the
// byte-order mark.
#include "Common.hpp"
#include "FilePath.hpp"

namespace zlv
{
	class IReader;

	enum class TextEncoding : uint8
	{
		Unknown = 0,
		UTF8_NO_BOM = 1,
		UTF8_WITH_BOM = 2,
		UTF16LE = 3,
		UTF16BE = 4,
		Default = UTF8_NO_BOM,
	};

	namespace Unicode
	{
		// The encoding named by the mark of the file or resource at path; UTF8_NO_BOM when there is
		// none or the source cannot be opened. Never Unknown.
		[[nodiscard]] TextEncoding GetTextEncoding(FilePathView path);
		// The same at the reader's current position, which does not move.
		[[nodiscard]] TextEncoding GetTextEncoding(const IReader& reader);
		// The length of the encoding's byte-order mark (0, 2 or 3).
		[[nodiscard]] int32 GetBOMSize(TextEncoding encoding) noexcept;
	}
}
