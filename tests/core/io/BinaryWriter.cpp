/*
 * Checks BinaryWriter by what ends up in the file, mostly by writing into a fresh TempDir, closing
 * the writer and reading the bytes back. The close comes first because small writes stay in a
 * buffer until then, and BufferingBoundary pins down when they leave it. The failure tests use
 * /dev/full and a descriptor closed behind the writer's back to show that lost bytes are reported.
 */
#include <zlv/BinaryWriter.hpp>
#include <dirent.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include "IoTestHelpers.hpp"

using namespace zlv;
using namespace zlv::test;

namespace
{
	// The descriptor this process holds open on a file, found through /proc.
	int DescriptorOf(const std::filesystem::path& file)
	{
		// Each entry is named after a descriptor number and links to the open file, so the link
		// target gives the match and the entry name gives the result. The path passed in must be
		// absolute to match.
		for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
		{
			// With an error code, an entry that cannot be read yields an empty path that matches
			// nothing, where the other overload would throw.
			std::error_code ec;
			if (std::filesystem::read_symlink(entry.path(), ec) == file)
			{
				return std::stoi(entry.path().filename().string());
			}
		}
		return -1;
	}
}

TEST(BinaryWriter, CreatesParentFolders)
{
	TempDir dir;
	BinaryWriter writer{PathIn(dir, "new/folder/a.bin")};
	ASSERT_TRUE(writer.isOpen());
	EXPECT_EQ(writer.path(), PathIn(dir, "new/folder/a.bin"));
	EXPECT_EQ(writer.write("xy", 2), 2);
	EXPECT_TRUE(writer.close());
	EXPECT_EQ(ReadFileBytes(dir.path() / "new/folder/a.bin"), "xy");
}

TEST(BinaryWriter, OpenModes)
{
	struct Case
	{
		OpenMode mode;
		const char* expected;
		int64 posAtOpen;
	};
	// The file starts with the 11 bytes "old content", so an appending writer opens at position 11
	// and a truncating one at 0.
	const Case cases[] = {
	    {OpenMode::Trunc, "new", 0},
	    {OpenMode::Append, "old contentnew", 11},
	    {static_cast<OpenMode>(6), "old contentnew", 11}, // Append wins over Trunc
	};
	for (const Case& c : cases)
	{
		TempDir dir;
		WriteFileBytes(dir.path() / "f.txt", "old content");
		BinaryWriter writer{PathIn(dir, "f.txt"), c.mode};
		ASSERT_TRUE(writer.isOpen());
		EXPECT_EQ(writer.getPos(), c.posAtOpen);
		writer.write("new", 3);
		writer.close();
		EXPECT_EQ(ReadFileBytes(dir.path() / "f.txt"), c.expected);
	}
}

TEST(BinaryWriter, RefusedPaths)
{
	TempDir dir;
	std::filesystem::create_directory(dir.path() / "folder");
	WriteFileBytes(dir.path() / "file", "x");
	// Missing parents are created on opening, but "file/below" still fails because its parent is a
	// regular file.
	const String paths[] = {U"", U"//example/abcd.bin", PathIn(dir, "folder"), PathIn(dir, "file/below")};
	for (const String& path : paths)
	{
		BinaryWriter writer{path};
		EXPECT_FALSE(writer.isOpen()) << path.toUTF8();
		EXPECT_EQ(writer.write("a", 1), 0);
		EXPECT_EQ(writer.size(), 0);
		EXPECT_EQ(writer.getPos(), 0);
	}
	// The path could be written, so the refusal comes from a mode that names neither Trunc nor
	// Append.
	BinaryWriter none{PathIn(dir, "f.bin"), static_cast<OpenMode>(0)};
	EXPECT_FALSE(none.isOpen());
}

TEST(BinaryWriter, SizeAndPositionIncludeBufferedBytes)
{
	TempDir dir;
	BinaryWriter writer{PathIn(dir, "f.bin")};
	writer.write("abc", 3);
	EXPECT_EQ(writer.size(), 3);
	EXPECT_EQ(writer.getPos(), 3);
	// Position 3, the end, is the last valid one; a position beyond it is refused rather than
	// leaving a gap.
	EXPECT_FALSE(writer.setPos(4));
	EXPECT_TRUE(writer.setPos(0));
	// Writing after a step back replaces bytes in place and does not cut off the rest, hence
	// "Xbc".
	writer.write("X", 1);
	writer.close();
	EXPECT_EQ(ReadFileBytes(dir.path() / "f.bin"), "Xbc");
}

TEST(BinaryWriter, BufferingBoundary)
{
	TempDir dir;
	const auto file = dir.path() / "f.bin";
	BinaryWriter writer{PathIn(dir, "f.bin")};
	// Exactly fills the buffer. The next byte no longer fits, so the waiting 8192 go out first to
	// keep the order, and the file holds 8193.
	const std::string block(8192, 'a');
	EXPECT_EQ(writer.write(block.data(), 8192), 8192);
	EXPECT_EQ(std::filesystem::file_size(file), 0u) << "a full buffer is still buffered";
	EXPECT_EQ(writer.write("b", 1), 1);
	EXPECT_EQ(std::filesystem::file_size(file), 8193u) << "the next write flushes and goes straight out";
	const std::string large(10000, 'c');
	EXPECT_EQ(writer.write(large.data(), 10000), 10000);
	EXPECT_EQ(std::filesystem::file_size(file), 8193u + 10000) << "a write larger than the room goes straight out";
	EXPECT_EQ(writer.write("d", 1), 1);
	EXPECT_EQ(std::filesystem::file_size(file), 18193u) << "a write that fits is buffered";
	writer.close();
}

TEST(BinaryWriter, ClearEmptiesTheOpenFile)
{
	TempDir dir;
	BinaryWriter writer{PathIn(dir, "f.bin")};
	writer.write("abcdef", 6);
	(void)writer.size();
	// These bytes follow a size() query, so clear() has to drop what was written on both sides of
	// it.
	writer.write("gh", 2);
	writer.clear();
	EXPECT_TRUE(writer.isOpen());
	EXPECT_EQ(writer.size(), 0);
	writer.write("z", 1);
	writer.close();
	EXPECT_EQ(ReadFileBytes(dir.path() / "f.bin"), "z");
}

TEST(BinaryWriter, CopiesShareOneFileAndCloseOnce)
{
	TempDir dir;
	BinaryWriter first{PathIn(dir, "f.bin")};
	{
		// Destroying the copy must not close the file, and its position is shared, so the "3"
		// written later lands after "12".
		BinaryWriter copy = first;
		copy.write("12", 2);
	}
	EXPECT_TRUE(first.isOpen());
	first.write("3", 1);
	EXPECT_EQ(first.size(), 3);
	first.close();
	EXPECT_EQ(ReadFileBytes(dir.path() / "f.bin"), "123");
}

TEST(BinaryWriter, SecondWriterOfOneFileFails)
{
	TempDir dir;
	BinaryWriter first{PathIn(dir, "f.bin")};
	first.write("keep", 4);
	// Puts the bytes in the file before the second open, so a refused open that emptied the file
	// would show in the last check.
	first.flush();
	BinaryWriter second{PathIn(dir, "f.bin")};
	EXPECT_FALSE(second.isOpen());
	first.close();
	EXPECT_EQ(ReadFileBytes(dir.path() / "f.bin"), "keep");
}

TEST(BinaryWriter, FullDiskIsFailure)
{
	// On Linux every write to this device fails for lack of space, which stands in for a full
	// disk.
	if (::access("/dev/full", W_OK) != 0)
	{
		GTEST_SKIP() << "no /dev/full";
	}
	{
		// Buffered bytes that cannot be written make flush and close fail.
		BinaryWriter writer{U"/dev/full", OpenMode::Append};
		ASSERT_TRUE(writer.isOpen());
		// Three bytes fit the buffer, so the write succeeds and the failure first shows at
		// flush().
		EXPECT_EQ(writer.write("abc", 3), 3);
		EXPECT_FALSE(writer.flush());
		EXPECT_EQ(writer.write("d", 1), 0) << "after a lost write nothing more is accepted";
		EXPECT_FALSE(writer.close());
	}
	{
		BinaryWriter writer{U"/dev/full", OpenMode::Append};
		// Too large to be buffered, so write() itself meets the error and returns less than it was
		// given.
		const std::string large(20000, 'x');
		EXPECT_LT(writer.write(large.data(), 20000), 20000);
		EXPECT_FALSE(writer.close());
	}
}

TEST(BinaryWriter, LostDescriptorIsFailure)
{
	TempDir dir;
	BinaryWriter writer{PathIn(dir, "f.bin")};
	ASSERT_TRUE(writer.isOpen());
	writer.write("abc", 3);
	const int fd = DescriptorOf(dir.path() / "f.bin");
	ASSERT_GE(fd, 0);
	::close(fd);
	// The three bytes were still waiting in the buffer when the descriptor went away, so close()
	// is the call that must report their loss.
	EXPECT_FALSE(writer.close());
}

TEST(BinaryWriter, ClosedWriterCloseIsFalse)
{
	BinaryWriter writer;
	EXPECT_FALSE(writer.isOpen());
	EXPECT_FALSE(writer.close());
	// Unlike a closed reader, a closed writer refuses even position 0.
	EXPECT_FALSE(writer.setPos(0));
	EXPECT_EQ(writer.write("a", 1), 0);
}
