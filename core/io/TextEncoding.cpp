/*
 * Tells the encoding of a text source from the byte-order mark at the reader's position, peeking
 * with lookahead instead of reading. A source that is closed, empty or unmarked counts as UTF-8
 * without a mark.
 */
#include "zlv/TextEncoding.hpp"
#include "zlv/BinaryReader.hpp"

namespace zlv::Unicode
{
	TextEncoding GetTextEncoding(const FilePathView path)
	{
		const BinaryReader reader{path};
		return GetTextEncoding(reader);
	}

	TextEncoding GetTextEncoding(const IReader& reader)
	{
		if ((!reader.isOpen()) || (reader.size() == 0))
		{
			return TextEncoding::UTF8_NO_BOM;
		}
		// A UTF-16 mark is two bytes: a file holding nothing else is empty UTF-16 text.
		uint8 mark[3] = {};
		const int64 got = reader.lookahead(mark, 3);
		if ((got >= 3) && (mark[0] == 0xEF) && (mark[1] == 0xBB) && (mark[2] == 0xBF))
		{
			return TextEncoding::UTF8_WITH_BOM;
		}
		if ((got >= 2) && (mark[0] == 0xFF) && (mark[1] == 0xFE))
		{
			return TextEncoding::UTF16LE;
		}
		if ((got >= 2) && (mark[0] == 0xFE) && (mark[1] == 0xFF))
		{
			return TextEncoding::UTF16BE;
		}
		return TextEncoding::UTF8_NO_BOM;
	}

	// The lengths match the marks tested above, so a caller can step over a mark it has found; an
	// encoding without one gives 0.
	int32 GetBOMSize(const TextEncoding encoding) noexcept
	{
		switch (encoding)
		{
			case TextEncoding::UTF8_WITH_BOM:
				return 3;
			case TextEncoding::UTF16LE:
			case TextEncoding::UTF16BE:
				return 2;
			default:
				return 0;
		}
	}
}
