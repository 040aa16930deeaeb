/*
 * Encodes text as UTF-8 or UTF-16 and writes it to a file with CR LF line ends. TextWriter
 * forwards to its detail object, which collects the encoded bytes of one call in m_bytes and
 * passes them to BinaryWriter in a single write. The encoding is settled when the file is opened,
 * and m_previous carries the last unit from one call to the next so that line ends come out right
 * across calls. TextWriterBuffer holds formatted text and writes it as one line when it is
 * destroyed.
 */
#include "zlv/TextWriter.hpp"
#include <string>
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		constexpr char32 WriterReplacementCharacter = 0xFFFD;

		[[nodiscard]] constexpr bool IsSurrogate(const uint32 c) noexcept
		{
			return (0xD800 <= c) && (c <= 0xDFFF);
		}
	}

	class TextWriter::TextWriterDetail : public BinaryWriter
	{
	public:
		TextEncoding encoding = TextEncoding::UTF8_NO_BOM;

		bool openText(const FilePathView path, const OpenMode openMode, const TextEncoding textEncoding)
		{
			closeText();
			// Appended text has to match what the file already holds, so the encoding is detected
			// from the file and textEncoding is not used. This happens before the writer opens the
			// file.
			encoding = (openMode == OpenMode::Append) ? Unicode::GetTextEncoding(path) : textEncoding;
			if (!BinaryWriter::open(path, openMode))
			{
				encoding = TextEncoding::UTF8_NO_BOM;
				return false;
			}
			m_previous = 0;
			// A mark belongs only at the very start, so a file that already has bytes gets none.
			if (size() >= 1)
			{
				return true;
			}
			writeMark();
			return true;
		}

		bool closeText()
		{
			const bool complete = BinaryWriter::close();
			encoding = TextEncoding::UTF8_NO_BOM;
			m_previous = 0;
			return complete;
		}

		void clearText()
		{
			if (!isOpen())
			{
				return;
			}
			// Both values are copied before closeText, which puts encoding back to its default.
			// Reopening with Trunc then empties the file and writes the mark again.
			const FilePath path = BinaryWriter::path();
			const TextEncoding kept = encoding;
			closeText();
			openText(path, OpenMode::Trunc, kept);
		}

		void writeText(const StringView text)
		{
			m_bytes.clear();
			if (isUTF16())
			{
				for (const char32 ch : text)
				{
					const auto c = static_cast<uint32>(ch);
					// Code points above U+FFFF need two units. For U+1F600, 0xF600 >> 10 is 0x3D,
					// giving 0xD83D, and the low ten bits are 0x200, giving 0xDE00. The low half
					// can use c directly because 0x10000 has no bits there.
					if ((0xFFFF < c) && (c < 0x110000))
					{
						putPair(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)),
						        static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
					}
					else
					{
						// A lone surrogate would make the file invalid UTF-16.
						putUnit(((0x10FFFF < c) || IsSurrogate(c)) ? char16_t{0xFFFD} : static_cast<char16_t>(c));
					}
				}
			}
			else
			{
				for (const char32 ch : text)
				{
					const auto c = static_cast<uint32>(ch);
					// Only ASCII can be a line end, so only it goes through putByte. Longer
					// sequences are appended directly and clear m_previous, so a LF after them
					// gets its CR.
					if (c < 0x80)
					{
						putByte(static_cast<uint8>(c));
						continue;
					}
					char8_t encoded[4];
					char8_t* end = encoded;
					TextCodec::EncodeUTF8(end, ((0x10FFFF < c) || IsSurrogate(c)) ? WriterReplacementCharacter : ch);
					m_bytes.append(reinterpret_cast<const char*>(encoded), static_cast<size_t>(end - encoded));
					m_previous = 0;
				}
			}
			flushBytes();
		}

		void writeUTF8(const std::string_view utf8)
		{
			m_bytes.clear();
			if (isUTF16())
			{
				for (const char16_t unit : TextCodec::UTF8ToUTF16(utf8))
				{
					putUnit(unit);
				}
			}
			else
			{
				// Going byte by byte is enough to find line ends: the bytes of a multi-byte UTF-8
				// sequence are 0x80 or above and cannot be taken for CR or LF.
				for (const char byte : utf8)
				{
					putByte(static_cast<uint8>(byte));
				}
			}
			flushBytes();
		}

		void writeLineEnd()
		{
			static constexpr uint8 UTF8[] = {0x0D, 0x0A};
			static constexpr uint8 LE[] = {0x0D, 0x00, 0x0A, 0x00};
			static constexpr uint8 BE[] = {0x00, 0x0D, 0x00, 0x0A};
			switch (encoding)
			{
				case TextEncoding::UTF16LE:
					write(LE, sizeof(LE));
					break;
				case TextEncoding::UTF16BE:
					write(BE, sizeof(BE));
					break;
				default:
					write(UTF8, sizeof(UTF8));
					break;
			}
			// The array ends in LF, and recording that makes a LF at the start of the next text a
			// line end of its own, with its own CR.
			m_previous = 0x0A;
		}

	private:
		// The last unit written, kept across calls: a CR ending one write and a LF starting the
		// next are one line end, not CR CR LF.
		uint32 m_previous = 0;
		// Scratch space for one call, kept as a member so that its capacity is reused by the next.
		std::string m_bytes;

		[[nodiscard]] bool isUTF16() const noexcept
		{
			return (encoding == TextEncoding::UTF16LE) || (encoding == TextEncoding::UTF16BE);
		}

		void writeMark()
		{
			static constexpr uint8 UTF8[] = {0xEF, 0xBB, 0xBF};
			static constexpr uint8 LE[] = {0xFF, 0xFE};
			static constexpr uint8 BE[] = {0xFE, 0xFF};
			switch (encoding)
			{
				case TextEncoding::UTF8_WITH_BOM:
					write(UTF8, sizeof(UTF8));
					break;
				case TextEncoding::UTF16LE:
					write(LE, sizeof(LE));
					break;
				case TextEncoding::UTF16BE:
					write(BE, sizeof(BE));
					break;
				default:
					break;
			}
		}

		// Puts a CR before a LF that does not already follow one: 61 0A 62 becomes 61 0D 0A 62,
		// while 0D 0A passes unchanged.
		void putByte(const uint8 b)
		{
			if ((b == 0x0A) && (m_previous != 0x0D))
			{
				m_bytes.push_back('\r');
			}
			m_bytes.push_back(static_cast<char>(b));
			m_previous = b;
		}

		void appendUnit(const char16_t unit)
		{
			if (encoding == TextEncoding::UTF16LE)
			{
				m_bytes.push_back(static_cast<char>(unit & 0xFF));
				m_bytes.push_back(static_cast<char>(unit >> 8));
			}
			else
			{
				m_bytes.push_back(static_cast<char>(unit >> 8));
				m_bytes.push_back(static_cast<char>(unit & 0xFF));
			}
		}

		// The same line-end rule as putByte, applied to 16-bit units before they are split into
		// bytes.
		void putUnit(const char16_t unit)
		{
			if ((unit == 0x000A) && (m_previous != 0x000D))
			{
				appendUnit(0x000D);
			}
			appendUnit(unit);
			m_previous = unit;
		}

		// Neither half of a pair can be a line end, so both skip the check in putUnit.
		void putPair(const char16_t high, const char16_t low)
		{
			appendUnit(high);
			appendUnit(low);
			m_previous = 0;
		}

		void flushBytes()
		{
			if (!m_bytes.empty())
			{
				write(m_bytes.data(), static_cast<int64>(m_bytes.size()));
			}
			// One very large text would otherwise keep its memory for the writer's lifetime;
			// clear() alone does not release capacity, but swapping with an empty string does.
			if (m_bytes.capacity() > 65536)
			{
				std::string{}.swap(m_bytes);
			}
		}
	};

	TextWriterBuffer::TextWriterBuffer(TextWriter& writer)
	    : m_formatData{std::make_unique<FormatState>()}, m_writer{&writer}, m_isValid{true}
	{
	}

	TextWriterBuffer::TextWriterBuffer(TextWriterBuffer&& other) noexcept
	    : m_formatData{std::move(other.m_formatData)}, m_writer{other.m_writer}, m_isValid{other.m_isValid}
	{
		// The moved-from buffer must not write in its destructor, or the line would appear once
		// for each object.
		other.m_isValid = false;
	}

	TextWriterBuffer::~TextWriterBuffer()
	{
		if (m_isValid && m_formatData && m_writer)
		{
			m_writer->writeln(m_formatData->string);
		}
	}

	// The other constructors delegate here, so pImpl is set before open uses it.
	TextWriter::TextWriter() : pImpl{std::make_shared<TextWriterDetail>()} {}

	TextWriter::TextWriter(const FilePathView path, const OpenMode openMode, const TextEncoding encoding) : TextWriter{}
	{
		open(path, openMode, encoding);
	}

	TextWriter::TextWriter(const FilePathView path, const TextEncoding encoding)
	    : TextWriter{path, OpenMode::Trunc, encoding}
	{
	}

	bool TextWriter::open(const FilePathView path, const OpenMode openMode, const TextEncoding encoding)
	{
		return pImpl->openText(path, openMode, encoding);
	}

	bool TextWriter::open(const FilePathView path, const TextEncoding encoding)
	{
		return open(path, OpenMode::Trunc, encoding);
	}

	bool TextWriter::close()
	{
		return pImpl->closeText();
	}

	bool TextWriter::isOpen() const noexcept
	{
		return pImpl->isOpen();
	}

	void TextWriter::clear()
	{
		pImpl->clearText();
	}

	void TextWriter::write(const StringView text)
	{
		pImpl->writeText(text);
	}

	void TextWriter::write(const char32 ch)
	{
		pImpl->writeText(StringView{&ch, 1});
	}

	void TextWriter::write(const std::string_view utf8)
	{
		pImpl->writeUTF8(utf8);
	}

	void TextWriter::writeln(const StringView text)
	{
		pImpl->writeText(text);
		pImpl->writeLineEnd();
	}

	void TextWriter::writeln(const char32 ch)
	{
		write(ch);
		pImpl->writeLineEnd();
	}

	void TextWriter::writeln(const std::string_view utf8)
	{
		pImpl->writeUTF8(utf8);
		pImpl->writeLineEnd();
	}

	TextEncoding TextWriter::encoding() const noexcept
	{
		return pImpl->encoding;
	}

	const FilePath& TextWriter::path() const noexcept
	{
		return pImpl->path();
	}
}
