/*
 * Opens, reads, writes and positions files through plain descriptors. Whole transfers share one
 * loop that hides short and interrupted calls, while the opening functions close their descriptor
 * on every failure after the open. A descriptor that is returned belongs to the caller, and
 * closing a writer's also gives up its lock.
 */
#include "platform/linux/LinuxFile.hpp"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zlv::Platform
{
	namespace
	{
		// Repeats a read or write call until size bytes have moved, the file ends or the call fails (an
		// interrupted call is repeated). Returns the bytes moved; failed tells an error from the end of the file.
		template <class Call>
		int64 TransferAll(const int64 size, bool& failed, Call call) noexcept
		{
			// Passed to call as the offset of the next piece: for size 10, a call that moves 4
			// bytes is followed by one at offset 4 for the other 6.
			int64 done = 0;
			while (done < size)
			{
				const ssize_t n = call(done);
				if (n < 0)
				{
					if (errno == EINTR)
					{
						continue;
					}
					failed = true;
					break;
				}
				// End of file for a read; for a write it prevents endless looping without
				// progress.
				if (n == 0)
				{
					break;
				}
				done += n;
			}
			return done;
		}
	}

	int OpenFileForReading(const std::string& path, int64& size) noexcept
	{
		size = 0;
		if (path.empty())
		{
			return InvalidFile;
		}
		int fd;
		do
		{
			// O_NONBLOCK keeps a pipe without a writer from blocking the open, and O_NOCTTY keeps
			// a terminal from becoming the controlling one.
			fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
		} while ((fd < 0) && (errno == EINTR));
		if (fd < 0)
		{
			return InvalidFile;
		}
		struct stat st
		{
		};
		if ((::fstat(fd, &st) != 0) || S_ISDIR(st.st_mode))
		{
			::close(fd);
			// Set after close, which may change errno itself.
			errno = EISDIR;
			return InvalidFile;
		}
		// Non-blocking mode was for the open only; later reads should wait for data instead of
		// failing with EAGAIN.
		const int flags = ::fcntl(fd, F_GETFL);
		if (flags >= 0)
		{
			::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
		}
		// Pipes and devices have no length to report, so 0 does not prove there is nothing to
		// read.
		size = S_ISREG(st.st_mode) ? static_cast<int64>(st.st_size) : 0;
		return fd;
	}

	int OpenFileForWriting(const std::string& path, bool truncate, int& error) noexcept
	{
		error = 0;
		int fd;
		do
		{
			// O_TRUNC is left out because it would empty the file before the lock is held.
			fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
		} while ((fd < 0) && (errno == EINTR));
		if (fd < 0)
		{
			error = errno;
			return InvalidFile;
		}
		struct stat st
		{
		};
		if (::fstat(fd, &st) != 0)
		{
			error = errno;
			::close(fd);
			return InvalidFile;
		}
		// Locked before truncating, so that a writer that loses the race leaves the file alone.
		if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
		{
			// The error is saved before close can overwrite errno. flock belongs to each separate
			// open, so a second writer in this same process is refused too.
			error = (errno == EWOULDBLOCK) ? EBUSY : errno;
			::close(fd);
			return InvalidFile;
		}
		// Pipes and devices can be neither truncated nor positioned, so they are used as opened.
		if (S_ISREG(st.st_mode))
		{
			if (truncate)
			{
				if (::ftruncate(fd, 0) != 0)
				{
					error = errno;
					::close(fd);
					return InvalidFile;
				}
			}
			else if (::lseek(fd, 0, SEEK_END) < 0)
			{
				error = errno;
				::close(fd);
				return InvalidFile;
			}
		}
		return fd;
	}

	int64 ReadFileAt(int fd, void* dst, int64 pos, int64 size) noexcept
	{
		auto* out = static_cast<unsigned char*>(dst);
		bool failed = false;
		// pread leaves the file position alone, so this can be mixed with sequential reads.
		const int64 done = TransferAll(size, failed, [&](int64 done) {
			return ::pread(fd, out + done, static_cast<size_t>(size - done), static_cast<off_t>(pos + done));
		});
		// An error discards the count, even if some bytes already reached dst.
		return failed ? -1 : done;
	}

	int64 ReadFileAll(int fd, void* dst, int64 size) noexcept
	{
		auto* out = static_cast<unsigned char*>(dst);
		// Not passed on: a short count may mean the end of the file or an error.
		bool failed = false;
		return TransferAll(size, failed, [&](int64 done) { return ::read(fd, out + done, static_cast<size_t>(size - done)); });
	}

	int64 WriteFileAll(int fd, const void* src, int64 size) noexcept
	{
		const auto* in = static_cast<const unsigned char*>(src);
		// Not passed on either; callers detect a failure by comparing the result with size.
		bool failed = false;
		return TransferAll(size, failed, [&](int64 done) { return ::write(fd, in + done, static_cast<size_t>(size - done)); });
	}

	int64 SeekFile(int fd, int64 pos) noexcept
	{
		return static_cast<int64>(::lseek(fd, static_cast<off_t>(pos), SEEK_SET));
	}

	int64 TellFile(int fd) noexcept
	{
		return static_cast<int64>(::lseek(fd, 0, SEEK_CUR));
	}

	int64 FileSizeOf(int fd) noexcept
	{
		struct stat st
		{
		};
		if (::fstat(fd, &st) != 0)
		{
			return -1;
		}
		return S_ISREG(st.st_mode) ? static_cast<int64>(st.st_size) : 0;
	}

	bool TruncateFile(int fd, int64 size) noexcept
	{
		// A larger size extends the file with zeros; the file position does not move.
		return ::ftruncate(fd, static_cast<off_t>(size)) == 0;
	}

	bool CloseFile(int fd) noexcept
	{
		// Linux releases the descriptor even when close reports an error: never retry.
		return (::close(fd) == 0) || (errno == EINTR);
	}
}
