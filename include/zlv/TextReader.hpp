#pragma once
// TextReader: UTF-32 characters, lines or whole texts from a file, an embedded resource or any
// IReader, in UTF-8 (with or without mark) or UTF-16 of either byte order. Copies share one
// source and one position. CR is dropped wherever it occurs; U+0000 ends the text (a line).
// Malformed input becomes U+FFFD; nothing here throws.
#include <memory>
#include "FilePath.hpp"
#include "IReader.hpp"
#include "String.hpp"
#include "TextEncoding.hpp"

namespace zlv
{
	class TextReader
	{
	public:
		TextReader();
		// encoding none: recognised from the byte-order mark.
		explicit TextReader(FilePathView path, const Optional<TextEncoding>& encoding = none);

		bool open(FilePathView path, const Optional<TextEncoding>& encoding = none);
		// Takes ownership of an open reader and reads from its current position; a null or closed
		// reader gives false and stays with the caller.
		bool open(std::unique_ptr<IReader>&& reader, const Optional<TextEncoding>& encoding = none);
		void close();

		[[nodiscard]] bool isOpen() const noexcept;
		[[nodiscard]] explicit operator bool() const noexcept { return isOpen(); }

		[[nodiscard]] Optional<char32> readChar();
		[[nodiscard]] Optional<String> readLine();
		[[nodiscard]] String readAll();
		bool readChar(char32& ch);
		bool readLine(String& line);
		// False when closed, or when the text ended before any character.
		bool readAll(String& text);

		[[nodiscard]] TextEncoding encoding() const noexcept;
		// The full path when opened from a path; empty when opened from a reader.
		[[nodiscard]] const FilePath& path() const noexcept;

		class TextReaderDetail;

	private:
		std::shared_ptr<TextReaderDetail> pImpl;
	};
}
