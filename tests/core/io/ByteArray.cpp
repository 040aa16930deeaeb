/*
 * Checks how ByteArray is filled from readers, files and raw memory, and how its size and capacity
 * change as it grows and shrinks.
 */
#include <zlv/ByteArray.hpp>
#include <gtest/gtest.h>
#include <zlv/MemoryViewReader.hpp>
#include "IoTestHelpers.hpp"

using namespace zlv;
using namespace zlv::test;

TEST(ByteArray, ZeroSizeAllocatesNothing)
{
	const ByteArray bytes(size_t{0});
	EXPECT_TRUE(bytes.isEmpty());
	EXPECT_EQ(bytes.capacity(), 0u);
}

TEST(ByteArray, FromReaderKeepsZerosWhereTheReadStopped)
{
	const char data[] = "0123456789";
	MemoryViewReader reader{data, 10};
	// The array takes the reader's full size of 10, not the 6 bytes left after position 4, so the
	// last four stay zero.
	ASSERT_TRUE(reader.setPos(4));
	const ByteArray bytes{reader};
	ASSERT_EQ(bytes.size(), 10u);
	EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 6), "456789");
	for (size_t i = 6; i < 10; ++i)
	{
		EXPECT_EQ(bytes[i], 0);
	}
}

TEST(ByteArray, ResizeKeepsPrefixAndZeroFills)
{
	ByteArray bytes{"abc", 3};
	bytes.resize(6);
	EXPECT_EQ(bytes, (ByteArray{"abc\0\0\0", 6}));
	bytes.resize(2);
	EXPECT_EQ(bytes, (ByteArray{"ab", 2}));
	// Lands right after "ab"; the "c" cut off by the shrink must not come back.
	bytes.append("xyz", 3);
	bytes.append(nullptr, 0);
	EXPECT_EQ(bytes, (ByteArray{"abxyz", 5}));
}

TEST(ByteArray, GrowsByHalf)
{
	ByteArray bytes;
	bytes.append("12345678", 8);
	const size_t before = bytes.capacity();
	bytes.append("9", 1);
	// From a capacity of 8, the ninth byte must bring at least 12.
	EXPECT_GE(bytes.capacity(), before + before / 2);
}

TEST(ByteArray, WholeFilesAndResources)
{
	TempDir dir;
	WriteFileBytes(dir.path() / "f.bin", "file bytes");
	EXPECT_EQ(ByteArray{PathIn(dir, "f.bin")}, (ByteArray{"file bytes", 10}));
	EXPECT_EQ(ByteArray{U"//EXAMPLE/abcd.bin"}, (ByteArray{"abcd", 4}));
	// A source that cannot be opened gives an empty array instead of an exception.
	EXPECT_TRUE(ByteArray{U"//no/such/resource"}.isEmpty());
	EXPECT_TRUE(ByteArray{PathIn(dir, "missing")}.isEmpty());
}
