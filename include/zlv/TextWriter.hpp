#pragma once
// TextWriter: engine text to a file in one of the text encodings, with a byte-order mark for a
// new file and CR LF for every line feed. Copies share one file.
#include <memory>
#include <string_view>
#include "BinaryWriter.hpp"
#include "FilePath.hpp"
#include "Format.hpp"
#include "String.hpp"
#include "TextEncoding.hpp"

namespace zlv
{
	class TextWriter;

	// Collects formatted values and writes them with a line end when it goes away.
	class TextWriterBuffer
	{
	public:
		explicit TextWriterBuffer(TextWriter& writer);
		TextWriterBuffer(TextWriterBuffer&& other) noexcept;
		TextWriterBuffer(const TextWriterBuffer&) = delete;
		TextWriterBuffer& operator=(const TextWriterBuffer&) = delete;
		TextWriterBuffer& operator=(TextWriterBuffer&&) = delete;
		~TextWriterBuffer();

		template <class Type>
		TextWriterBuffer& operator<<(const Type& value)
		{
			FormatTo(*m_formatData, value);
			return *this;
		}

	private:
		std::unique_ptr<FormatState> m_formatData;
		TextWriter* m_writer = nullptr;
		bool m_isValid = true;
	};

	class TextWriter
	{
	public:
		TextWriter();
		explicit TextWriter(FilePathView path, OpenMode openMode = OpenMode::Trunc,
		                    TextEncoding encoding = TextEncoding::UTF8_WITH_BOM);
		TextWriter(FilePathView path, TextEncoding encoding);

		// With OpenMode::Append the mark of the existing file decides the encoding.
		bool open(FilePathView path, OpenMode openMode = OpenMode::Trunc,
		          TextEncoding encoding = TextEncoding::UTF8_WITH_BOM);
		bool open(FilePathView path, TextEncoding encoding);
		// False when some of the text written since opening never reached the file.
		bool close();

		[[nodiscard]] bool isOpen() const noexcept;
		[[nodiscard]] explicit operator bool() const noexcept { return isOpen(); }

		// Empties the open file and writes its mark again.
		void clear();

		void write(StringView text);
		void write(const String& text) { write(StringView(text)); }
		void write(const char32* text) { write(StringView(text)); }
		void write(char32 ch);
		// 8-bit text taken as UTF-8.
		void write(std::string_view utf8);
		void write(const char* utf8) { write(std::string_view(utf8)); }

		void writeln(StringView text);
		void writeln(const String& text) { writeln(StringView(text)); }
		void writeln(const char32* text) { writeln(StringView(text)); }
		void writeln(char32 ch);
		void writeln(std::string_view utf8);
		void writeln(const char* utf8) { writeln(std::string_view(utf8)); }

		template <class Type>
		TextWriterBuffer operator<<(const Type& value)
		{
			TextWriterBuffer buffer{*this};
			buffer << value;
			return buffer;
		}

		[[nodiscard]] TextEncoding encoding() const noexcept;
		[[nodiscard]] const FilePath& path() const noexcept;

		class TextWriterDetail;

	private:
		std::shared_ptr<TextWriterDetail> pImpl;
	};
}
