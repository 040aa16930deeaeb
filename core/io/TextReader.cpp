#include "zlv/TextReader.hpp"
#include <cstring>
#include "zlv/BinaryReader.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		constexpr char32 ReplacementCharacter = 0xFFFD;
		constexpr char32 EndOfText = 0xFFFFFFFF;
		constexpr size_t ChunkSize = 16 * 1024;
	}

	class TextReader::TextReaderDetail
	{
	public:
		TextReaderDetail() = default;
		TextReaderDetail(const TextReaderDetail&) = delete;
		TextReaderDetail& operator=(const TextReaderDetail&) = delete;
		~TextReaderDetail() { close(); }

		bool open(FilePathView path, const Optional<TextEncoding>& encoding)
		{
			close();
			auto reader = std::make_unique<BinaryReader>(path);
			if (!reader->isOpen())
			{
				return false;
			}
			// The reader already holds the full path.
			m_path = reader->path();
			start(std::move(reader), encoding);
			return true;
		}

		bool open(std::unique_ptr<IReader>&& reader, const Optional<TextEncoding>& encoding)
		{
			close();
			if ((!reader) || (!reader->isOpen()))
			{
				return false;
			}
			start(std::move(reader), encoding);
			return true;
		}

		void close()
		{
			if (!m_opened)
			{
				return;
			}
			// Bytes read ahead but not decoded go back, so the source's position is where the
			// text stopped for anyone else sharing it.
			const auto unread = static_cast<int64>(m_end - m_pos);
			if (unread > 0)
			{
				m_reader->setPos(m_reader->getPos() - unread);
			}
			m_reader.reset();
			m_path.clear();
			m_encoding = TextEncoding::UTF8_NO_BOM;
			m_opened = false;
			m_pos = m_end = 0;
			m_exhausted = false;
		}

		[[nodiscard]] bool isOpen() const noexcept { return m_opened; }
		[[nodiscard]] TextEncoding encoding() const noexcept { return m_encoding; }
		[[nodiscard]] const FilePath& path() const noexcept { return m_path; }

		// The next code point, CR included; EndOfText at the end.
		char32 next()
		{
			if ((m_encoding == TextEncoding::UTF16LE) || (m_encoding == TextEncoding::UTF16BE))
			{
				return nextUTF16();
			}
			if ((m_pos < m_end) && (m_chunk[m_pos] < 0x80))
			{
				return m_chunk[m_pos++];
			}
			return nextUTF8();
		}

		bool readLine(String& line)
		{
			line.clear();
			if (!m_opened)
			{
				return false;
			}
			bool any = false;
			const bool utf8 = (m_encoding != TextEncoding::UTF16LE) && (m_encoding != TextEncoding::UTF16BE);
			for (;;)
			{
				if (utf8)
				{
					// Runs of plain ASCII are copied straight from the chunk.
					if (m_pos == m_end)
					{
						fill(1);
					}
					size_t run = m_pos;
					while ((run < m_end) && (m_chunk[run] < 0x80) && (m_chunk[run] != '\n') && (m_chunk[run] != '\r') &&
					       (m_chunk[run] != 0))
					{
						++run;
					}
					if (run != m_pos)
					{
						const size_t old = line.size();
						line.resize(old + (run - m_pos));
						char32* out = line.data() + old;
						for (size_t i = m_pos; i < run; ++i)
						{
							*out++ = m_chunk[i];
						}
						m_pos = run;
						any = true;
						continue;
					}
				}
				const char32 ch = next();
				if (ch == EndOfText)
				{
					return any;
				}
				if ((ch == U'\n') || (ch == 0))
				{
					return true;
				}
				if (ch != U'\r')
				{
					line.push_back(ch);
					any = true;
				}
			}
		}

		bool readAll(String& text)
		{
			text.clear();
			if (!m_opened)
			{
				return false;
			}
			bool any = false;
			for (;;)
			{
				const char32 ch = next();
				if (ch == EndOfText)
				{
					return any;
				}
				any = true;
				if (ch == 0)
				{
					return true;
				}
				if (ch != U'\r')
				{
					text.push_back(ch);
				}
			}
		}

	private:
		std::unique_ptr<IReader> m_reader;
		FilePath m_path;
		TextEncoding m_encoding = TextEncoding::UTF8_NO_BOM;
		bool m_opened = false;

		// The text reader owns its source, so it reads it in chunks rather than byte by byte.
		std::unique_ptr<uint8[]> m_chunk;
		size_t m_pos = 0;
		size_t m_end = 0;
		bool m_exhausted = false;

		void start(std::unique_ptr<IReader>&& reader, const Optional<TextEncoding>& encoding)
		{
			m_reader = std::move(reader);
			m_encoding = encoding ? *encoding : Unicode::GetTextEncoding(*m_reader);
			m_opened = true;
			m_pos = m_end = 0;
			m_exhausted = false;
			if (!m_chunk)
			{
				m_chunk = std::make_unique<uint8[]>(ChunkSize);
			}
			skipMark();
		}

		// Skips the mark of the encoding in use, but only when it is really there: a file named as
		// UTF-16 or UTF-8 with mark that has none keeps its first characters.
		void skipMark()
		{
			static constexpr uint8 UTF8Mark[] = {0xEF, 0xBB, 0xBF};
			static constexpr uint8 UTF16LEMark[] = {0xFF, 0xFE};
			static constexpr uint8 UTF16BEMark[] = {0xFE, 0xFF};
			const uint8* mark = nullptr;
			switch (m_encoding)
			{
				case TextEncoding::UTF8_WITH_BOM:
					mark = UTF8Mark;
					break;
				case TextEncoding::UTF16LE:
					mark = UTF16LEMark;
					break;
				case TextEncoding::UTF16BE:
					mark = UTF16BEMark;
					break;
				default:
					return;
			}
			const int32 length = Unicode::GetBOMSize(m_encoding);
			uint8 head[3] = {};
			if ((m_reader->lookahead(head, length) == length) &&
			    (std::memcmp(head, mark, static_cast<size_t>(length)) == 0))
			{
				m_reader->skip(length);
			}
		}

		// Makes at least count bytes available at m_pos unless the source ends first; returns
		// the number available.
		size_t fill(const size_t count)
		{
			while (((m_end - m_pos) < count) && (!m_exhausted))
			{
				if (m_pos > 0)
				{
					std::memmove(m_chunk.get(), m_chunk.get() + m_pos, m_end - m_pos);
					m_end -= m_pos;
					m_pos = 0;
				}
				const int64 got = m_reader->read(m_chunk.get() + m_end, static_cast<int64>(ChunkSize - m_end));
				if (got <= 0)
				{
					m_exhausted = true;
				}
				else
				{
					m_end += static_cast<size_t>(got);
				}
			}
			return m_end - m_pos;
		}

		// The codec's own rule, so a file reads as TextCodec::FromUTF8 converts the same bytes: a rejected
		// sequence (malformed, over-long, an encoded surrogate, cut short by the end of the data) is one
		// U+FFFD for its first byte, and decoding resumes at the byte after it.
		char32 nextUTF8()
		{
			const size_t available = fill(4);
			if (available == 0)
			{
				return EndOfText;
			}
			const TextCodec::UTF8Sequence sequence =
			    TextCodec::DecodeUTF8(reinterpret_cast<const char8_t*>(m_chunk.get() + m_pos), available);
			if (sequence.length == 0)
			{
				++m_pos;
				return ReplacementCharacter;
			}
			m_pos += sequence.length;
			return sequence.codePoint;
		}

		char32 nextUTF16()
		{
			const bool little = (m_encoding == TextEncoding::UTF16LE);
			const auto unitAt = [&](const size_t offset) -> char32
			{
				const uint8 a = m_chunk[m_pos + offset];
				const uint8 b = m_chunk[m_pos + offset + 1];
				return little ? static_cast<char32>(a | (b << 8)) : static_cast<char32>((a << 8) | b);
			};

			if (fill(2) < 2)
			{
				m_pos = m_end;
				return EndOfText;
			}
			const char32 first = unitAt(0);
			if ((first < 0xD800) || (0xDFFF < first))
			{
				m_pos += 2;
				return first;
			}
			if (0xDC00 <= first)
			{
				m_pos += 2;
				return ReplacementCharacter;
			}
			if (fill(4) < 4)
			{
				m_pos = m_end;
				return ReplacementCharacter;
			}
			const char32 second = unitAt(2);
			if ((second < 0xDC00) || (0xDFFF < second))
			{
				// An unpaired high surrogate; the unit after it is read on its own.
				m_pos += 2;
				return ReplacementCharacter;
			}
			m_pos += 4;
			return 0x10000 + (((first - 0xD800) << 10) | (second - 0xDC00));
		}
	};

	TextReader::TextReader() : pImpl{std::make_shared<TextReaderDetail>()} {}

	TextReader::TextReader(const FilePathView path, const Optional<TextEncoding>& encoding) : TextReader{}
	{
		pImpl->open(path, encoding);
	}

	bool TextReader::open(const FilePathView path, const Optional<TextEncoding>& encoding)
	{
		return pImpl->open(path, encoding);
	}

	bool TextReader::open(std::unique_ptr<IReader>&& reader, const Optional<TextEncoding>& encoding)
	{
		return pImpl->open(std::move(reader), encoding);
	}

	void TextReader::close()
	{
		pImpl->close();
	}

	bool TextReader::isOpen() const noexcept
	{
		return pImpl->isOpen();
	}

	Optional<char32> TextReader::readChar()
	{
		char32 ch;
		if (readChar(ch))
		{
			return ch;
		}
		return none;
	}

	Optional<String> TextReader::readLine()
	{
		String line;
		if (readLine(line))
		{
			return line;
		}
		return none;
	}

	String TextReader::readAll()
	{
		String text;
		readAll(text);
		return text;
	}

	bool TextReader::readChar(char32& ch)
	{
		if (!pImpl->isOpen())
		{
			return false;
		}
		for (;;)
		{
			const char32 next = pImpl->next();
			if ((next == EndOfText) || (next == 0))
			{
				return false;
			}
			if (next != U'\r')
			{
				ch = next;
				return true;
			}
		}
	}

	bool TextReader::readLine(String& line)
	{
		return pImpl->readLine(line);
	}

	bool TextReader::readAll(String& text)
	{
		return pImpl->readAll(text);
	}

	TextEncoding TextReader::encoding() const noexcept
	{
		return pImpl->encoding();
	}

	const FilePath& TextReader::path() const noexcept
	{
		return pImpl->path();
	}
}
