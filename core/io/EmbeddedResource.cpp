#include "core/io/EmbeddedResource.hpp"
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include "zlv/TextCodec.hpp"

// Laid out by the generated assembly: three 64-bit words per file.
struct ZlvResourceEntry
{
	const char* name;
	const zlv::uint8* data;
	zlv::uint64 size;
};

// Three tables, each weak so that an executable without it links and sees none of its files: the program's own
// files (zelvo_embed_resources), and the engine's resources and engine fonts, which come with the engine library's
// link interface.
extern "C" const ZlvResourceEntry zlv_resource_table[] __attribute__((weak));
extern "C" const zlv::uint64 zlv_resource_table_count __attribute__((weak));
extern "C" const ZlvResourceEntry zlv_engine_resource_table[] __attribute__((weak));
extern "C" const zlv::uint64 zlv_engine_resource_table_count __attribute__((weak));
extern "C" const ZlvResourceEntry zlv_font_resource_table[] __attribute__((weak));
extern "C" const zlv::uint64 zlv_font_resource_table_count __attribute__((weak));

namespace zlv::detail
{
	namespace
	{
		constexpr unsigned char LowerAscii(unsigned char c) noexcept
		{
			return ((c >= 'A') && (c <= 'Z')) ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
		}

		// Orders like the build's sort of lower-cased names: byte-wise, unsigned, prefix first.
		int CompareFolded(const char* entry, const std::string& key) noexcept
		{
			const auto* a = reinterpret_cast<const unsigned char*>(entry);
			const auto* b = reinterpret_cast<const unsigned char*>(key.data());
			const size_t n = key.size();
			for (size_t i = 0; i < n; ++i)
			{
				if (a[i] == 0)
				{
					return -1;
				}
				const unsigned char ca = LowerAscii(a[i]);
				const unsigned char cb = LowerAscii(b[i]);
				if (ca != cb)
				{
					return (ca < cb) ? -1 : 1;
				}
			}
			return (a[n] == 0) ? 0 : 1;
		}

		struct Table
		{
			const ZlvResourceEntry* entries = nullptr;
			size_t count = 0;
			Array<EmbeddedFile> files;
			bool sorted = true;
		};

		Table MakeTable(const ZlvResourceEntry* const entries, const uint64* const count)
		{
			Table t;
			if ((count != nullptr) && (entries != nullptr))
			{
				t.entries = entries;
				t.count = static_cast<size_t>(*count);
			}
			t.files.reserve(t.count);
			for (size_t i = 0; i < t.count; ++i)
			{
				t.files.push_back(EmbeddedFile{t.entries[i].data, static_cast<int64>(t.entries[i].size)});
				if (i > 0)
				{
					// A table produced some other way still works, only more slowly.
					std::string folded;
					for (const char* p = t.entries[i].name; *p; ++p)
					{
						folded.push_back(static_cast<char>(LowerAscii(static_cast<unsigned char>(*p))));
					}
					if (CompareFolded(t.entries[i - 1].name, folded) >= 0)
					{
						t.sorted = false;
					}
				}
			}
			return t;
		}

		// The program's own files first, so a name is looked up where the program put it.
		const std::array<Table, 3>& GetTables()
		{
			static const std::array<Table, 3> tables{
				MakeTable(zlv_resource_table, &zlv_resource_table_count),
				MakeTable(zlv_engine_resource_table, &zlv_engine_resource_table_count),
				MakeTable(zlv_font_resource_table, &zlv_font_resource_table_count),
			};
			return tables;
		}

		const EmbeddedFile* FindIn(const Table& table, const std::string& key) noexcept
		{
			if (!table.sorted)
			{
				for (size_t i = 0; i < table.count; ++i)
				{
					if (CompareFolded(table.entries[i].name, key) == 0)
					{
						return &table.files[i];
					}
				}
				return nullptr;
			}
			size_t lo = 0;
			size_t hi = table.count;
			while (lo < hi)
			{
				const size_t mid = lo + ((hi - lo) / 2);
				const int c = CompareFolded(table.entries[mid].name, key);
				if (c == 0)
				{
					return &table.files[mid];
				}
				if (c < 0)
				{
					lo = mid + 1;
				}
				else
				{
					hi = mid;
				}
			}
			return nullptr;
		}
	}

	const EmbeddedFile* FindEmbeddedFile(StringView name) noexcept
	{
		try
		{
			const std::array<Table, 3>& tables = GetTables();
			const std::string key = TextCodec::ToUTF8(name);
			if (key.find('\0') != std::string::npos)
			{
				return nullptr;
			}
			for (const Table& table : tables)
			{
				if (const EmbeddedFile* const file = FindIn(table, key))
				{
					return file;
				}
			}
			return nullptr;
		}
		catch (...)
		{
			return nullptr;
		}
	}
}
