#include "core/io/EmbeddedResource.hpp"
#include <algorithm>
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

// Weak, so that an executable built without zelvo_embed_resources() links and sees no resources.
extern "C" const ZlvResourceEntry zlv_resource_table[] __attribute__((weak));
extern "C" const zlv::uint64 zlv_resource_count __attribute__((weak));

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

		const Table& GetTable()
		{
			static const Table table = []
			{
				Table t;
				if ((&zlv_resource_count != nullptr) && (zlv_resource_table != nullptr))
				{
					t.entries = zlv_resource_table;
					t.count = static_cast<size_t>(zlv_resource_count);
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
			}();
			return table;
		}
	}

	const EmbeddedFile* FindEmbeddedFile(StringView name) noexcept
	{
		try
		{
			const Table& table = GetTable();
			if (table.count == 0)
			{
				return nullptr;
			}
			const std::string key = TextCodec::ToUTF8(name);
			if (key.find('\0') != std::string::npos)
			{
				return nullptr;
			}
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
		catch (...)
		{
			return nullptr;
		}
	}
}
