#pragma once
// BinaryWriter: writes a file through an 8192-byte buffer. Copies share one file and one buffer.
// Resource paths are read-only and refused.
#include <memory>
#include "FilePath.hpp"
#include "IWriter.hpp"

namespace zlv
{
	// Flags; Append wins when both bits are set.
	enum class OpenMode : uint8
	{
		Trunc = 2,  // create the file or empty an existing one
		Append = 4, // open or create, then write at the end
	};

	class BinaryWriter : public IWriter
	{
	public:
		BinaryWriter();
		BinaryWriter(FilePathView path, OpenMode openMode = OpenMode::Trunc);

		// Closes what is open, then opens path.
		bool open(FilePathView path, OpenMode openMode = OpenMode::Trunc);
		// Writes the buffer out and closes the file. False when any byte accepted by write()
		// since opening never reached the file (a full disk, a lost descriptor).
		bool close();
		// Writes the buffer out; false when that or an earlier write failed.
		bool flush();
		// Drops unwritten bytes and empties the open file, which stays open.
		void clear();

		[[nodiscard]] const FilePath& path() const;
		[[nodiscard]] bool isOpen() const override;
		[[nodiscard]] int64 size() override;
		[[nodiscard]] int64 getPos() override;
		bool setPos(int64 pos) override;
		int64 write(const void* src, int64 size) override;

		class BinaryWriterDetail;

	private:
		std::shared_ptr<BinaryWriterDetail> pImpl;
	};
}
