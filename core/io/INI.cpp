/*
 * Holds an INI document as arrays of sections and keys, which keep the order, plus a hash index
 * from names to array positions for lookup. parse() and write() add to both, and removeSection()
 * takes from both, so the two must change together. Keys outside any header live in a section with
 * an empty name. A moved-from object has no index; lookups then find nothing, and the methods that
 * add content create a new one.
 */
#include "zlv/INI.hpp"
#include <absl/container/flat_hash_map.h>
#include "zlv/TextCodec.hpp"
#include "zlv/TextReader.hpp"
#include "zlv/TextWriter.hpp"

namespace zlv
{
	namespace
	{
		// Hashes a String and a StringView of the same text alike, so a lookup by view needs no
		// temporary String.
		struct TextHash
		{
			using is_transparent = void;
			size_t operator()(const StringView s) const noexcept
			{
				return static_cast<size_t>(HashFNV1a64(s.data(), s.size() * sizeof(char32)));
			}
			size_t operator()(const String& s) const noexcept { return (*this)(StringView(s)); }
		};

		struct TextEqual
		{
			using is_transparent = void;
			bool operator()(const StringView a, const StringView b) const noexcept { return a == b; }
		};

		template <class Value>
		using TextMap = absl::flat_hash_map<String, Value, TextHash, TextEqual>;

		// Characters that end a line when the file is read back.
		[[nodiscard]] String OneLine(const String& text)
		{
			// A line break inside a name or value would split the entry in two on the next load.
			// Each such character becomes one space, so a carriage return plus line feed leaves
			// two.
			String line = text;
			for (char32& ch : line)
			{
				if ((ch == U'\n') || (ch == U'\r') || (ch == 0))
				{
					ch = U' ';
				}
			}
			return line;
		}
	}

	// Stores positions, not pointers: index is a place in m_sections, and the numbers in keys are
	// places in that section's own key array. Any change to the order of those arrays must be
	// repeated here.
	class INI::INIIndex
	{
	public:
		struct SectionEntry
		{
			size_t index = 0;
			TextMap<size_t> keys;
		};

		TextMap<SectionEntry> sections;

		void rebuild(const Array<INISection>& all)
		{
			sections.clear();
			for (size_t i = 0; i < all.size(); ++i)
			{
				SectionEntry& entry = sections[all[i].section];
				entry.index = i;
				for (size_t k = 0; k < all[i].keys.size(); ++k)
				{
					entry.keys[all[i].keys[k].key] = k;
				}
			}
		}

		[[nodiscard]] const SectionEntry* find(const StringView section) const
		{
			const auto it = sections.find(section);
			return (it == sections.end()) ? nullptr : &it->second;
		}

		[[nodiscard]] SectionEntry* find(const StringView section)
		{
			const auto it = sections.find(section);
			return (it == sections.end()) ? nullptr : &it->second;
		}
	};

	INI::INI() : m_index{std::make_unique<INIIndex>()} {}

	INI::INI(const FilePathView path) : INI{}
	{
		load(path);
	}

	INI::INI(const INI& other) : m_sections{other.m_sections}, m_index{std::make_unique<INIIndex>()}
	{
		// The index is built anew from the copied sections, as the unique_ptr holding it cannot be
		// copied.
		m_index->rebuild(m_sections);
	}

	INI::INI(INI&& other) noexcept : m_sections{std::move(other.m_sections)}, m_index{std::move(other.m_index)}
	{
		// The index has moved away, so the sections left behind are emptied to match.
		other.m_sections.clear();
	}

	INI& INI::operator=(const INI& other)
	{
		if (this != &other)
		{
			m_sections = other.m_sections;
			if (!m_index)
			{
				m_index = std::make_unique<INIIndex>();
			}
			m_index->rebuild(m_sections);
		}
		return *this;
	}

	INI& INI::operator=(INI&& other) noexcept
	{
		if (this != &other)
		{
			m_sections = std::move(other.m_sections);
			m_index = std::move(other.m_index);
			other.m_sections.clear();
		}
		return *this;
	}

	INI::~INI() = default;

	// Adds to what is already held, so a file that repeats a held section header, or a held key of
	// the global section, fails. Any failure empties the whole document, including what was there
	// before the call.
	bool INI::load(const FilePathView path)
	{
		if (!m_index)
		{
			m_index = std::make_unique<INIIndex>();
		}
		if (!parse(path))
		{
			clear();
			return false;
		}
		return true;
	}

	void INI::clear()
	{
		m_sections.clear();
		if (m_index)
		{
			m_index->sections.clear();
		}
	}

	// Needs an existing m_index and a name not yet in it; callers check both.
	INISection& INI::appendSection(const StringView section)
	{
		m_sections.push_back(INISection{String{section}, {}});
		INIIndex::SectionEntry& entry = m_index->sections[section];
		entry.index = m_sections.size() - 1;
		entry.keys.clear();
		return m_sections.back();
	}

	// Stops at the first malformed or duplicate entry and leaves the lines read so far in place;
	// load() clears them.
	bool INI::parse(const FilePathView path)
	{
		TextReader reader{path};
		if (!reader.isOpen())
		{
			return false;
		}
		String current;
		String line;
		while (reader.readLine(line))
		{
			line.trim();
			if (line.empty() || (line.front() == U';') || (line.front() == U'#'))
			{
				continue;
			}
			if (line.front() == U'[')
			{
				const size_t close = line.indexOf(U']');
				if (close == String::npos)
				{
					return false;
				}
				// For "[net] x" the bracket closes at 4, so three characters from 1 give "net";
				// text after the bracket is ignored.
				String name = line.substr(1, close - 1);
				name.trim();
				if (hasSection(name))
				{
					return false;
				}
				appendSection(name);
				current = std::move(name);
				continue;
			}
			// Only the first equals sign splits the line: "a = b=c" gives the key "a" and the
			// value "b=c". A line that starts with one has no key and is refused.
			const size_t equals = line.indexOf(U'=');
			if ((equals == String::npos) || (equals == 0))
			{
				return false;
			}
			// Keys before any header belong to the global section, which a document merged into
			// may not have yet even when it has other sections.
			if (current.empty() && (!hasSection(current)))
			{
				appendSection(current);
			}
			INIIndex::SectionEntry* entry = m_index->find(current);
			if (entry == nullptr)
			{
				return false;
			}
			String key = line.substr(0, equals);
			key.trim();
			String value = line.substr(equals + 1);
			value.trim();
			if (entry->keys.contains(key))
			{
				return false;
			}
			INISection& section = m_sections[entry->index];
			// The count before the push is the new key's position. This line must come first,
			// since the next one moves key away.
			entry->keys[key] = section.keys.size();
			section.keys.push_back(INIKey{std::move(key), std::move(value)});
		}
		return true;
	}

	bool INI::hasSection(const StringView section) const
	{
		return m_index && (m_index->find(section) != nullptr);
	}

	bool INI::hasValue(const StringView section, const StringView key) const
	{
		const INIIndex::SectionEntry* entry = m_index ? m_index->find(section) : nullptr;
		return entry && entry->keys.contains(key);
	}

	// A missing section or key gives the same empty text as an empty value; hasValue() tells them
	// apart.
	const String& INI::getValue(const StringView section, const StringView key) const
	{
		const INIIndex::SectionEntry* entry = m_index ? m_index->find(section) : nullptr;
		if (entry == nullptr)
		{
			return m_emptyValue;
		}
		const auto it = entry->keys.find(key);
		if (it == entry->keys.end())
		{
			return m_emptyValue;
		}
		return m_sections[entry->index].keys[it->second].value;
	}

	// Splits at the first dot: "net.host.name" is key "host.name" in section "net". Without a dot
	// the key is looked up in the global section, and a section whose own name has a dot cannot be
	// reached this way.
	String INI::operator[](const StringView path) const
	{
		const size_t dot = path.find(U'.');
		if (dot == StringView::npos)
		{
			return getValue(StringView{}, path);
		}
		return getValue(path.substr(0, dot), path.substr(dot + 1));
	}

	void INI::addSection(const StringView section)
	{
		if (!m_index)
		{
			m_index = std::make_unique<INIIndex>();
		}
		if (!hasSection(section))
		{
			appendSection(section);
		}
	}

	void INI::removeSection(const StringView section)
	{
		if (!m_index)
		{
			return;
		}
		const auto it = m_index->sections.find(section);
		if (it == m_index->sections.end())
		{
			return;
		}
		// Copied out first, because erasing the entry invalidates the iterator.
		const size_t removed = it->second.index;
		m_index->sections.erase(it);
		m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(removed));
		// Later sections have moved down by one: after removing position 1, those at 2 and 3 are
		// now at 1 and 2.
		for (auto& [name, entry] : m_index->sections)
		{
			if (entry.index > removed)
			{
				--entry.index;
			}
		}
	}

	// Creates the section and key if needed; an existing key keeps its place and only its value
	// changes.
	void INI::write(const StringView section, const StringView key, const StringView value)
	{
		if (!m_index)
		{
			m_index = std::make_unique<INIIndex>();
		}
		INIIndex::SectionEntry* entry = m_index->find(section);
		if (entry == nullptr)
		{
			appendSection(section);
			entry = m_index->find(section);
		}
		INISection& target = m_sections[entry->index];
		const auto it = entry->keys.find(key);
		size_t position;
		if (it == entry->keys.end())
		{
			position = target.keys.size();
			target.keys.push_back(INIKey{String{key}, String{}});
			entry->keys[key] = position;
		}
		else
		{
			position = it->second;
		}
		target.keys[position].value = String{value};
	}

	bool INI::save(const FilePathView path) const
	{
		TextWriter writer{path, OpenMode::Trunc, TextEncoding::UTF8_WITH_BOM};
		if (!writer.isOpen())
		{
			return false;
		}
		const auto writeKeys = [&writer](const INISection& section)
		{
			for (const INIKey& key : section.keys)
			{
				writer.write(OneLine(key.key) + U" = " + OneLine(key.value) + U"\r\n");
			}
			writer.write(U"\r\n");
		};
		// The global section goes first wherever it stands in the array. Its keys have no header,
		// so after another section they would be read back as part of that one.
		const INIIndex::SectionEntry* global = m_index ? m_index->find(StringView{}) : nullptr;
		if (global)
		{
			writeKeys(m_sections[global->index]);
		}
		for (const INISection& section : m_sections)
		{
			if (section.section.empty())
			{
				continue;
			}
			writer.write(U"[" + OneLine(section.section) + U"]\r\n");
			writeKeys(section);
		}
		return writer.close();
	}
}
