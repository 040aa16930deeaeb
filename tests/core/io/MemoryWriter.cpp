/*
 * Checks an in-memory output stream whose write position moves independently of its size,
 * including overwrites, gaps and refused writes.
 */
#include <zlv/MemoryWriter.hpp>
#include <gtest/gtest.h>

using namespace zlv;

namespace
{
	std::string Text(const ByteArray& bytes)
	{
		return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
	}
}

TEST(MemoryWriter, OverwritesAndFillsGapsWithZeros)
{
	MemoryWriter writer;
	EXPECT_TRUE(writer.isOpen());
	EXPECT_EQ(writer.write("abcd", 4), 4);
	EXPECT_TRUE(writer.setPos(1));
	EXPECT_EQ(writer.write("X", 1), 1);
	EXPECT_EQ(writer.size(), 4) << "a write inside keeps the tail";
	// Position 6 lies beyond the 4 bytes held, so the write fills offsets 4 and 5 with zeros and
	// the size becomes 7.
	EXPECT_TRUE(writer.setPos(6));
	EXPECT_EQ(writer.write("Z", 1), 1);
	EXPECT_EQ(writer.getPos(), 7);
	EXPECT_EQ(Text(writer.retrieve()), std::string("aXcd\0\0Z", 7));
	EXPECT_EQ(writer.size(), 0);
	// Retrieving takes the bytes out but leaves the position where it was.
	EXPECT_EQ(writer.getPos(), 7);
}

TEST(MemoryWriter, RejectsBadWrites)
{
	MemoryWriter writer;
	EXPECT_EQ(writer.write(nullptr, 3), 0);
	EXPECT_EQ(writer.write("a", 0), 0);
	EXPECT_EQ(writer.write("a", -1), 0);
	// A negative position is accepted here; it is the write that refuses it.
	EXPECT_TRUE(writer.setPos(-1));
	EXPECT_EQ(writer.write("a", 1), 0);
	EXPECT_EQ(writer.size(), 0);
}
