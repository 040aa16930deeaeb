#pragma once
// Thin POSIX file calls for the engine's readers and writers. Paths are UTF-8.
#include <string>
#include "zlv/Common.hpp"

namespace zlv::Platform
{
	inline constexpr int InvalidFile = -1;

	// Opens an existing file for reading (shared with every other process). Directories are
	// refused, and opening never blocks on a pipe without a writer. On success stores the size.
	[[nodiscard]] int OpenFileForReading(const std::string& path, int64& size) noexcept;

	// Opens or creates a file for writing, exclusive among the engine's writers (a second writer of
	// the same file fails until the first closes). truncate empties it; otherwise the position
	// is at the end. Stores errno in error on failure.
	[[nodiscard]] int OpenFileForWriting(const std::string& path, bool truncate, int& error) noexcept;

	// Reads up to size bytes at pos; fewer only at the end of the file. -1 on a read error.
	[[nodiscard]] int64 ReadFileAt(int fd, void* dst, int64 pos, int64 size) noexcept;

	// Reads at the current position until size bytes, the end of the file or an error; returns the number of
	// bytes read.
	[[nodiscard]] int64 ReadFileAll(int fd, void* dst, int64 size) noexcept;

	// Writes at the current position until everything is written or an error stops it;
	// returns the number of bytes written.
	[[nodiscard]] int64 WriteFileAll(int fd, const void* src, int64 size) noexcept;

	// -1 on failure.
	[[nodiscard]] int64 SeekFile(int fd, int64 pos) noexcept;
	[[nodiscard]] int64 TellFile(int fd) noexcept;
	[[nodiscard]] int64 FileSizeOf(int fd) noexcept;
	bool TruncateFile(int fd, int64 size) noexcept;

	// False when the kernel reported a deferred write error.
	bool CloseFile(int fd) noexcept;
}
