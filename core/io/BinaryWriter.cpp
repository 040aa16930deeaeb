/*
 * Writes a file through an 8192-byte buffer, creating missing parent folders when it opens.
 * write() gathers small pieces and sends larger ones straight to the file after a flush, so bytes
 * land in call order. Whatever depends on the real file, such as its size, position or closing,
 * flushes first. A lost write sets m_failed, which blocks further writes and makes flush() and
 * close() return false until the file is cleared or opened anew.
 */
#include "zlv/BinaryWriter.hpp"
#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include "core/io/IoText.hpp"
#include "platform/linux/LinuxFile.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Format.hpp"

namespace zlv
{
	namespace
	{
		constexpr int64 WriteBufferSize = 8192;
	}

	class BinaryWriter::BinaryWriterDetail
	{
	public:
		BinaryWriterDetail() = default;
		BinaryWriterDetail(const BinaryWriterDetail&) = delete;
		BinaryWriterDetail& operator=(const BinaryWriterDetail&) = delete;
		// The result is dropped here, so a caller who must know that all bytes arrived has to call
		// close() itself.
		~BinaryWriterDetail() { (void)close(); }

		bool open(FilePathView path, OpenMode openMode);
		bool close();
		bool flush();
		void clear();

		[[nodiscard]] bool isOpen() const noexcept { return m_opened; }
		[[nodiscard]] const FilePath& path() const noexcept { return m_path; }
		[[nodiscard]] int64 size();
		[[nodiscard]] int64 getPos();
		bool setPos(int64 pos);
		int64 write(const void* src, int64 size);

	private:
		int m_file = Platform::InvalidFile;
		FilePath m_path;
		bool m_opened = false;
		std::unique_ptr<uint8[]> m_buffer;
		int64 m_bufferedBytes = 0;
		// Set once bytes that write() accepted could not be written: the file is incomplete.
		bool m_failed = false;
	};

	bool BinaryWriter::BinaryWriterDetail::open(const FilePathView path, const OpenMode openMode)
	{
		(void)close();

		if (path.empty())
		{
			ZLV_LOG_FAIL(U"❌ BinaryWriter: path is empty");
			return false;
		}
		if (FileSystem::IsResourcePath(path))
		{
			ZLV_LOG_FAIL(U"❌ BinaryWriter: path is a resource path");
			return false;
		}

		FilePath fullPath;
		FilePath parent;
		try
		{
			// This call is also given fullPath, which becomes the path reported once the file is
			// open.
			parent = FileSystem::ParentPath(path, 0, fullPath);
			// A folder whose status cannot even be queried cannot be created either.
			if ((!parent.empty()) && (!FileSystem::Exists(parent)) && (!FileSystem::CreateDirectories(parent)))
			{
				ZLV_LOG_FAIL(U"❌ BinaryWriter: Failed to create parent directories \"" + parent + U"\"");
				return false;
			}
		}
		catch (const std::exception&)
		{
			ZLV_LOG_FAIL(U"❌ BinaryWriter: Failed to create parent directories \"" + parent + U"\"");
			return false;
		}

		const auto mode = static_cast<uint8>(openMode);
		const bool append = (mode & static_cast<uint8>(OpenMode::Append)) != 0;
		const bool trunc = (mode & static_cast<uint8>(OpenMode::Trunc)) != 0;
		// Stays EINVAL when the mode has neither the Append nor the Trunc bit, as no open is tried
		// then. If both bits are set, Append wins and the file is not truncated.
		int error = EINVAL;
		const int fd = (append || trunc) ? Platform::OpenFileForWriting(detail::NativePath(path), (!append), error)
		                                 : Platform::InvalidFile;
		if (fd == Platform::InvalidFile)
		{
			// WindowsErrorText() takes no argument, so the saved code is put back into errno just
			// before it is called.
			errno = error;
			ZLV_LOG_FAIL(U"❌ BinaryWriter: Failed to open the file `" + path + U"`. " + WindowsErrorText());
			return false;
		}

		m_file = fd;
		m_path = fullPath;
		m_opened = true;
		m_failed = false;
		m_bufferedBytes = 0;
		ZLV_LOG_INFO(U"📤 BinaryWriter: File `" + m_path + U"` opened");
		return true;
	}

	// With an empty buffer this only reports whether anything was lost earlier.
	bool BinaryWriter::BinaryWriterDetail::flush()
	{
		if (!m_opened)
		{
			return false;
		}
		if (m_bufferedBytes > 0)
		{
			const int64 written = Platform::WriteFileAll(m_file, m_buffer.get(), m_bufferedBytes);
			if (written != m_bufferedBytes)
			{
				m_failed = true;
			}
			// Emptied even after a short write: the bytes are not tried again, and m_failed
			// records the loss.
			m_bufferedBytes = 0;
		}
		return !m_failed;
	}

	bool BinaryWriter::BinaryWriterDetail::close()
	{
		if (!m_opened)
		{
			return false;
		}
		(void)flush();
		m_buffer.reset();
		m_bufferedBytes = 0;
		if (!Platform::CloseFile(m_file))
		{
			m_failed = true;
		}
		m_file = Platform::InvalidFile;
		ZLV_LOG_INFO(U"📥 BinaryWriter: File `" + m_path + U"` closed");
		m_path.clear();
		m_opened = false;
		// Taken before m_failed is reset for the next file. It covers the last flush and the
		// closing of the descriptor too.
		const bool complete = !m_failed;
		m_failed = false;
		return complete;
	}

	void BinaryWriter::BinaryWriterDetail::clear()
	{
		if (!m_opened)
		{
			return;
		}
		// Buffered bytes are dropped unwritten, or the next flush would put them into the emptied
		// file.
		m_bufferedBytes = 0;
		(void)Platform::SeekFile(m_file, 0);
		(void)Platform::TruncateFile(m_file, 0);
		// The file is empty again, so nothing that was lost is missing from it any more.
		m_failed = false;
	}

	// Flushes so that buffered bytes count: with 100 bytes in the file and 20 in the buffer, the
	// result is 120.
	int64 BinaryWriter::BinaryWriterDetail::size()
	{
		if (!m_opened)
		{
			return 0;
		}
		(void)flush();
		const int64 size = Platform::FileSizeOf(m_file);
		return (size < 0) ? 0 : size;
	}

	int64 BinaryWriter::BinaryWriterDetail::getPos()
	{
		if (!m_opened)
		{
			return 0;
		}
		(void)flush();
		const int64 pos = Platform::TellFile(m_file);
		return (pos < 0) ? 0 : pos;
	}

	// Accepts positions from 0 to the current size, so a seek cannot open a gap past the end.
	// Buffered bytes must reach the file before the seek, or they would land at the new position.
	bool BinaryWriter::BinaryWriterDetail::setPos(const int64 pos)
	{
		if ((!m_opened) || (pos < 0) || (size() < pos))
		{
			return false;
		}
		(void)flush();
		return Platform::SeekFile(m_file, pos) == pos;
	}

	// Returns the bytes accepted, which may still be in the buffer and not yet in the file.
	int64 BinaryWriter::BinaryWriterDetail::write(const void* src, const int64 size)
	{
		if ((!m_opened) || (src == nullptr) || (size <= 0) || m_failed)
		{
			return 0;
		}
		// With 8000 bytes buffered, 192 more still fit, but 200 do not: the buffer is flushed and
		// the 200 bytes go directly to the file. The flush has to come first to keep the order.
		if ((WriteBufferSize - m_bufferedBytes) < size)
		{
			if (!flush())
			{
				return 0;
			}
			const int64 written = Platform::WriteFileAll(m_file, src, size);
			if (written != size)
			{
				m_failed = true;
			}
			return written;
		}
		if (!m_buffer)
		{
			m_buffer = std::make_unique<uint8[]>(static_cast<size_t>(WriteBufferSize));
		}
		std::memcpy(m_buffer.get() + m_bufferedBytes, src, static_cast<size_t>(size));
		m_bufferedBytes += size;
		return size;
	}

	BinaryWriter::BinaryWriter() : pImpl{std::make_shared<BinaryWriterDetail>()} {}

	BinaryWriter::BinaryWriter(const FilePathView path, const OpenMode openMode) : BinaryWriter{}
	{
		pImpl->open(path, openMode);
	}

	bool BinaryWriter::open(const FilePathView path, const OpenMode openMode)
	{
		return pImpl->open(path, openMode);
	}

	bool BinaryWriter::close()
	{
		return pImpl->close();
	}

	bool BinaryWriter::flush()
	{
		return pImpl->flush();
	}

	void BinaryWriter::clear()
	{
		pImpl->clear();
	}

	const FilePath& BinaryWriter::path() const
	{
		return pImpl->path();
	}

	bool BinaryWriter::isOpen() const
	{
		return pImpl->isOpen();
	}

	int64 BinaryWriter::size()
	{
		return pImpl->size();
	}

	int64 BinaryWriter::getPos()
	{
		return pImpl->getPos();
	}

	bool BinaryWriter::setPos(const int64 pos)
	{
		return pImpl->setPos(pos);
	}

	int64 BinaryWriter::write(const void* src, const int64 size)
	{
		return pImpl->write(src, size);
	}
}
