/*
 * Reads a file on disk or a resource embedded in the executable through one position-based
 * interface. open() picks the source from the path; after that a non-null m_resource sends reads
 * to memory, while file reads go through copy() and its window. read() moves the position and
 * lookahead() leaves it alone, and both cut the request to the size noted at open. A source that
 * cannot be opened leaves the reader closed, and a failed read returns 0.
 */
#include "zlv/BinaryReader.hpp"
#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include "core/io/EmbeddedResource.hpp"
#include "core/io/IoText.hpp"
#include "platform/linux/LinuxFile.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Format.hpp"

namespace zlv
{
	namespace
	{
		// Small reads (decoders fetch a few bytes at a time) are served from one window of the
		// file; reads of at least this size go straight to the file.
		constexpr int64 ReadWindowSize = 64 * 1024;
	}

	// Owns the descriptor, so it is not copyable: two copies would close the same file twice.
	class BinaryReader::BinaryReaderDetail
	{
	public:
		BinaryReaderDetail() = default;
		BinaryReaderDetail(const BinaryReaderDetail&) = delete;
		BinaryReaderDetail& operator=(const BinaryReaderDetail&) = delete;
		~BinaryReaderDetail() { close(); }

		void open(FilePathView path);
		void close();

		[[nodiscard]] bool isOpen() const noexcept { return m_opened; }
		[[nodiscard]] int64 size() const noexcept { return m_size; }
		[[nodiscard]] int64 getPos() const noexcept { return m_resource ? m_resourcePos : m_filePos; }
		[[nodiscard]] const FilePath& path() const noexcept { return m_path; }

		bool setPos(int64 pos) noexcept;

		// What the reader keeps of an open embedded file to read it without a call into this object.
		[[nodiscard]] const uint8* resourceData() const noexcept { return m_resource; }
		// Points into this object, so an advance made through it is seen by getPos() here as well.
		[[nodiscard]] int64* resourcePosition() noexcept { return &m_resourcePos; }

		int64 read(void* dst, int64 pos, int64 size);
		int64 lookahead(void* dst, int64 pos, int64 size);

	private:
		int m_file = Platform::InvalidFile;
		int64 m_filePos = 0;
		const uint8* m_resource = nullptr;
		int64 m_resourcePos = 0;
		bool m_opened = false;
		int64 m_size = 0;
		FilePath m_path;

		// Set by the first failed file read. copy() then refuses every later one, even for bytes
		// still in the window, until open() resets it.
		bool m_failed = false;
		std::unique_ptr<uint8[]> m_window;
		// The window holds the file's bytes from m_windowPos up to, not including, m_windowPos +
		// m_windowLength; a length of 0 means it holds nothing.
		int64 m_windowPos = 0;
		int64 m_windowLength = 0;

		// Copies count bytes of the source at pos; fewer only when the file shrank, -1 on failure.
		int64 copy(void* dst, int64 pos, int64 count);
	};

	void BinaryReader::BinaryReaderDetail::open(const FilePathView path)
	{
		// Closing first means that a failed open leaves the reader closed, not still on the
		// previous source.
		close();

		if (FileSystem::IsResourcePath(path))
		{
			const detail::EmbeddedFile* file = detail::FindEmbeddedFile(FileSystem::ResourceName(path));
			if (file == nullptr)
			{
				ZLV_LOG_FAIL(U"❌ BinaryReader: Failed to open resource \"" + path + U"\"");
				return;
			}
			m_resource = file->data;
			m_resourcePos = 0;
			m_opened = true;
			m_size = file->size;
			m_path = FilePath{path};
			ZLV_LOG_INFO(U"📤 BinaryReader: Opened resource \"" + path + U"\" size: " + ByteSizeToText(m_size));
			return;
		}

		int64 size = 0;
		const int fd =
		    path.empty() ? Platform::InvalidFile : Platform::OpenFileForReading(detail::NativePath(path), size);
		if (fd == Platform::InvalidFile)
		{
			ZLV_LOG_FAIL(U"❌ BinaryReader: Failed to open the file `" + path + U"`");
			return;
		}
		m_file = fd;
		m_filePos = 0;
		m_opened = true;
		m_size = size;
		m_failed = false;
		m_windowPos = 0;
		m_windowLength = 0;
		try
		{
			m_path = FileSystem::FullPath(path);
		}
		catch (const std::exception&)
		{
			// The file is already open here, so a path that cannot be resolved is kept as given
			// and does not fail the open.
			m_path = FilePath{path};
		}
		ZLV_LOG_INFO(U"📤 BinaryReader: File `" + m_path + U"` opened (size: " + ByteSizeToText(m_size) + U")");
	}

	void BinaryReader::BinaryReaderDetail::close()
	{
		if (!m_opened)
		{
			return;
		}
		if (m_resource)
		{
			m_resource = nullptr;
			m_resourcePos = 0;
			ZLV_LOG_INFO(U"📥 BinaryReader: Resource `" + m_path + U"` closed");
		}
		else
		{
			Platform::CloseFile(m_file);
			m_file = Platform::InvalidFile;
			m_filePos = 0;
			m_window.reset();
			m_windowLength = 0;
			ZLV_LOG_INFO(U"📥 BinaryReader: File `" + m_path + U"` closed");
		}
		m_opened = false;
		m_size = 0;
		m_path.clear();
	}

	// The end itself is a valid position: with a size of 100, 100 is accepted and 101 is refused,
	// leaving the position as it was. The window is kept, so moving back inside it needs no new
	// file read.
	bool BinaryReader::BinaryReaderDetail::setPos(const int64 pos) noexcept
	{
		if ((pos < 0) || (m_size < pos))
		{
			return false;
		}
		(m_resource ? m_resourcePos : m_filePos) = pos;
		return true;
	}

	// Expects pos and count already cut to the source's size, as read() and lookahead() do; it
	// checks neither.
	int64 BinaryReader::BinaryReaderDetail::copy(void* dst, const int64 pos, const int64 count)
	{
		if (m_resource)
		{
			std::memcpy(dst, m_resource + pos, static_cast<size_t>(count));
			return count;
		}

		if (m_failed)
		{
			ZLV_LOG_FAIL(U"❌ BinaryReader `" + m_path + U"`: ReadFile() failed");
			return -1;
		}

		// The whole request must lie in the window. With 65536 bytes loaded from 1000, the window
		// ends at 66536: 500 bytes at 66000 are served from it, but 600 would end at 66600, so the
		// window is loaded again from 66000.
		if ((m_windowPos <= pos) && ((pos + count) <= (m_windowPos + m_windowLength)))
		{
			std::memcpy(dst, m_window.get() + (pos - m_windowPos), static_cast<size_t>(count));
			return count;
		}

		int64 result;
		if (count >= ReadWindowSize)
		{
			result = Platform::ReadFileAt(m_file, dst, pos, count);
		}
		else
		{
			if (!m_window)
			{
				m_window = std::make_unique<uint8[]>(static_cast<size_t>(ReadWindowSize));
			}
			// The read below overwrites the buffer, so the old range is dropped first; otherwise a
			// failed read would leave it describing bytes that are gone.
			m_windowLength = 0;
			const int64 got = Platform::ReadFileAt(m_file, m_window.get(), pos, ReadWindowSize);
			if (got >= 0)
			{
				m_windowPos = pos;
				m_windowLength = got;
				result = std::min(got, count);
				std::memcpy(dst, m_window.get(), static_cast<size_t>(result));
			}
			else
			{
				result = -1;
			}
		}

		if (result < 0)
		{
			m_failed = true;
			ZLV_LOG_FAIL(U"❌ BinaryReader `" + m_path + U"`: ReadFile() failed");
		}
		return result;
	}

	int64 BinaryReader::BinaryReaderDetail::read(void* dst, const int64 pos, const int64 size)
	{
		if ((!m_opened) || (dst == nullptr) || (size <= 0) || (pos < 0) || (m_size < pos))
		{
			return 0;
		}
		// With a size of 100, asking for 20 bytes at 90 gives 10, and asking at 100 gives 0.
		const int64 count = std::min(size, m_size - pos);
		if (m_resource)
		{
			// In place: one copy, no call into the file machinery.
			std::memcpy(dst, m_resource + pos, static_cast<size_t>(count));
			m_resourcePos = pos + count;
			return count;
		}
		int64& current = m_filePos;
		// Moved before the file is touched, so after a failed read the position is pos, not where
		// it was before the call.
		current = pos;
		if (count <= 0)
		{
			return 0;
		}
		const int64 copied = copy(dst, pos, count);
		if (copied <= 0)
		{
			return 0;
		}
		current = pos + copied;
		return copied;
	}

	// Leaves the position alone but may reload the window. A failed read returns 0, just as the
	// end of the source does.
	int64 BinaryReader::BinaryReaderDetail::lookahead(void* dst, const int64 pos, const int64 size)
	{
		if ((!m_opened) || (dst == nullptr) || (size <= 0) || (pos < 0) || (m_size < pos))
		{
			return 0;
		}
		const int64 count = std::min(size, m_size - pos);
		if (count <= 0)
		{
			return 0;
		}
		const int64 copied = copy(dst, pos, count);
		return (copied < 0) ? 0 : copied;
	}

	BinaryReader::BinaryReader(const FilePathView path) : pImpl{std::make_shared<BinaryReaderDetail>()}
	{
		pImpl->open(path);
		if (pImpl->resourceData())
		{
			// These let the reader serve an embedded file without calling into pImpl. The position
			// is shared by pointer, not copied, so both sides stay in step.
			m_resource = pImpl->resourceData();
			m_resourceSize = pImpl->size();
			m_resourcePos = pImpl->resourcePosition();
		}
	}

	bool BinaryReader::isOpen() const
	{
		return pImpl->isOpen();
	}

	int64 BinaryReader::size() const
	{
		return pImpl->size();
	}

	int64 BinaryReader::getPos() const
	{
		return pImpl->getPos();
	}

	bool BinaryReader::setPos(const int64 pos)
	{
		return pImpl->setPos(pos);
	}

	// Stops at either end and returns the new position. At 90 of 100, an offset of 20 gives 100
	// and one of -95 gives 0. Comparing the offset with the distance left, before adding, keeps a
	// huge offset from overflowing.
	int64 BinaryReader::skip(const int64 offset)
	{
		const int64 pos = pImpl->getPos();
		const int64 total = pImpl->size();
		int64 target;
		if (offset >= 0)
		{
			target = ((total - pos) <= offset) ? total : (pos + offset);
		}
		else
		{
			target = (offset <= -pos) ? 0 : (pos + offset);
		}
		pImpl->setPos(target);
		return pImpl->getPos();
	}

	int64 BinaryReader::readFile(void* dst, const int64 pos, const int64 size)
	{
		return pImpl->read(dst, pos, size);
	}

	int64 BinaryReader::readFile(void* dst, const int64 size)
	{
		return pImpl->read(dst, pImpl->getPos(), size);
	}

	int64 BinaryReader::lookahead(void* dst, const int64 pos, const int64 size) const
	{
		return pImpl->lookahead(dst, pos, size);
	}

	int64 BinaryReader::lookahead(void* dst, const int64 size) const
	{
		return pImpl->lookahead(dst, pImpl->getPos(), size);
	}

	const FilePath& BinaryReader::path() const
	{
		return pImpl->path();
	}
}
