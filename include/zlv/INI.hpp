#pragma once
// INI: a settings document of sections with key/value pairs, read from an INI text file or
// embedded resource and written back in the order sections and keys were first seen.
// Comments are whole lines starting with ";" or "#" and are dropped when reading.
#include <memory>
#include "Array.hpp"
#include "FilePath.hpp"
#include "String.hpp"

namespace zlv
{
	struct INIKey
	{
		String key;
		String value;
	};

	struct INISection
	{
		// Empty for the global section, which holds the keys before the first section header.
		String section;
		Array<INIKey> keys;
	};

	class INI
	{
	public:
		INI();
		explicit INI(FilePathView path);
		INI(const INI& other);
		INI(INI&& other) noexcept;
		INI& operator=(const INI& other);
		INI& operator=(INI&& other) noexcept;
		~INI();

		// Adds the sections of the text at path; any failure (unreadable path, a malformed line,
		// a section or key read twice) empties the whole document and gives false.
		bool load(FilePathView path);
		void clear();

		[[nodiscard]] bool isEmpty() const noexcept { return m_sections.empty(); }
		[[nodiscard]] explicit operator bool() const noexcept { return !isEmpty(); }

		[[nodiscard]] bool hasSection(StringView section) const;
		[[nodiscard]] bool hasValue(StringView section, StringView key) const;
		[[nodiscard]] const String& getValue(StringView section, StringView key) const;
		[[nodiscard]] bool hasGlobalValue(StringView key) const { return hasValue(StringView{}, key); }
		[[nodiscard]] String getGlobalValue(StringView key) const { return getValue(StringView{}, key); }
		// "section.key"; a path without "." names a key of the global section.
		[[nodiscard]] String operator[](StringView path) const;

		void addSection(StringView section);
		void removeSection(StringView section);
		void write(StringView section, StringView key, StringView value);
		void writeGlobal(StringView key, StringView value) { write(StringView{}, key, value); }

		// Writes UTF-8 with a mark and CR LF line ends. Line breaks inside names and values cannot
		// be represented in the format and are written as spaces.
		bool save(FilePathView path) const;

		[[nodiscard]] const Array<INISection>& sections() const noexcept { return m_sections; }

		class INIIndex;

	private:
		Array<INISection> m_sections;
		std::unique_ptr<INIIndex> m_index;
		String m_emptyValue;

		bool parse(FilePathView path);
		INISection& appendSection(StringView section);
	};
}
