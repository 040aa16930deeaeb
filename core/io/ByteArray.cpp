/*
 * Builds a byte array from memory, a file or a reader, and grows its capacity in steps so that
 * repeated appends seldom reallocate. A file that cannot be opened gives an empty array.
 */
#include "zlv/ByteArray.hpp"
#include <cstring>
#include "zlv/BinaryReader.hpp"

namespace zlv
{
	ByteArray::ByteArray(const void* data, const size_t size)
	{
		append(data, size);
	}

	ByteArray::ByteArray(const FilePathView path)
	{
		BinaryReader reader{path};
		if (reader.isOpen())
		{
			resize(static_cast<size_t>(reader.size()));
			// A short read leaves zeros at the end; the reader logged why.
			(void)reader.read(data(), static_cast<int64>(size()));
		}
	}

	ByteArray::ByteArray(IReader& reader)
	{
		const int64 total = reader.size();
		if (total > 0)
		{
			resize(static_cast<size_t>(total));
			(void)reader.read(data(), total);
		}
	}

	void ByteArray::growFor(const size_t needed)
	{
		if (needed > max_size())
		{
			throw std::length_error("ByteArray: size too large");
		}
		if (needed <= capacity())
		{
			return;
		}
		// Grows by half, or to the needed size if that is larger: from a capacity of 100, needing
		// 101 reserves 150 and needing 400 reserves 400.
		const size_t grown = capacity() + (capacity() / 2);
		reserve((grown > needed) ? grown : needed);
	}

	void ByteArray::append(const void* data, const size_t size)
	{
		if ((size == 0) || (data == nullptr))
		{
			return;
		}
		const size_t old = this->size();
		// Compared by subtraction because old + size could wrap around.
		if (size > (max_size() - old))
		{
			throw std::length_error("ByteArray: size too large");
		}
		growFor(old + size);
		const auto* bytes = static_cast<const uint8*>(data);
		insert(end(), bytes, bytes + size);
	}

	void ByteArray::resize(const size_t size)
	{
		growFor(size);
		base_type::resize(size);
	}
}
