#pragma once
// ByteArray: the engine's growable, owning byte buffer. Copies are deep.
#include "Array.hpp"
#include "FilePath.hpp"

namespace zlv
{
	class IReader;

	class ByteArray : public Array<uint8>
	{
	public:
		using base_type = Array<uint8>;

		ByteArray() = default;
		// size zero bytes.
		explicit ByteArray(size_t size) : base_type(size) {}
		// A copy of size bytes from data.
		ByteArray(const void* data, size_t size);
		// The whole file or embedded resource at path; empty when it cannot be opened.
		explicit ByteArray(FilePathView path);
		explicit ByteArray(const FilePath& path) : ByteArray(FilePathView(path)) {}
		explicit ByteArray(const char32* path) : ByteArray(FilePathView(path)) {}
		// reader.size() bytes, zero-filled, then one read from the reader's current position.
		explicit ByteArray(IReader& reader);

		ByteArray(const ByteArray&) = default;
		ByteArray(ByteArray&&) noexcept = default;
		ByteArray& operator=(const ByteArray&) = default;
		ByteArray& operator=(ByteArray&&) noexcept = default;

		// Adds size bytes at the end.
		void append(const void* data, size_t size);
		// Grows with zero bytes or cuts the tail.
		void resize(size_t size);

	private:
		void growFor(size_t needed);
	};
}
