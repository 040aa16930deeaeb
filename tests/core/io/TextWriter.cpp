/*
 * Checks the bytes a text writer produces: the mark at the start, the encoding of each character,
 * and line ends written as CRLF. Most tests write inside an inner scope, so that the writer is
 * destroyed and its file complete before the bytes are read back. Others read the text again
 * through TextReader, append to existing files, or follow what a closed or failing writer reports.
 */
#include <zlv/TextWriter.hpp>
#include <gtest/gtest.h>
#include <zlv/TextReader.hpp>
#include "IoTestHelpers.hpp"

using namespace zlv;
using namespace zlv::test;

namespace
{
	// A text and the exact file it must produce, mark included.
	struct BytesCase
	{
		const char* name;
		TextEncoding encoding;
		std::u32string text;
		std::string bytes;
	};

	// A lone LF gains a CR, but an existing CRLF is not doubled. Code points that cannot be
	// encoded, here 0x110000 and the lone surrogate D800, become U+FFFD: EF BF BD in UTF-8 and FD
	// FF in little-endian UTF-16. U+1F600 is split into D83D DE00, written high byte first in the
	// big-endian case.
	const BytesCase BytesCases[] = {
	    {"DefaultMarkAndCrLf", TextEncoding::UTF8_WITH_BOM, U"a\nb", Bytes({0xEF, 0xBB, 0xBF, 'a', 0x0D, 0x0A, 'b'})},
	    {"CrLfUnchanged", TextEncoding::UTF8_NO_BOM, U"a\r\nb", "a\r\nb"},
	    {"UnknownIsUtf8WithoutMark", TextEncoding::Unknown, U"\u00E9\n", Bytes({0xC3, 0xA9, 0x0D, 0x0A})},
	    {"Utf16BePair", TextEncoding::UTF16BE, U"\U0001F600", Bytes({0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00})},
	    {"Utf16LeLineFeed", TextEncoding::UTF16LE, U"A\n", Bytes({0xFF, 0xFE, 0x41, 0x00, 0x0D, 0x00, 0x0A, 0x00})},
	    {"Utf16BeLineFeed", TextEncoding::UTF16BE, U"\n", Bytes({0xFE, 0xFF, 0x00, 0x0D, 0x00, 0x0A})},
	    {"OutOfRangeIsReplaced", TextEncoding::UTF8_NO_BOM, std::u32string(1, char32(0x110000)),
	     Bytes({0xEF, 0xBF, 0xBD})},
	    {"LoneSurrogateIsReplaced", TextEncoding::UTF16LE, std::u32string(1, char32(0xD800)),
	     Bytes({0xFF, 0xFE, 0xFD, 0xFF})},
	};

	class TextWriterBytes : public testing::TestWithParam<BytesCase>
	{
	};
}

TEST_P(TextWriterBytes, WritesTheEncoding)
{
	const BytesCase& c = GetParam();
	TempDir dir;
	{
		TextWriter writer{PathIn(dir, "t.txt"), c.encoding};
		ASSERT_TRUE(writer.isOpen());
		writer.write(String{c.text});
	}
	EXPECT_EQ(ReadFileBytes(dir.path() / "t.txt"), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextWriterBytes, testing::ValuesIn(BytesCases),
                         [](const testing::TestParamInfo<BytesCase>& info) { return std::string(info.param.name); });

TEST(TextWriter, CrAndLfSplitAcrossWritesAreOneLineEnd)
{
	TempDir dir;
	{
		TextWriter writer{PathIn(dir, "t.txt"), TextEncoding::UTF8_NO_BOM};
		// The writer has to remember a CR from the previous call; otherwise the LF that follows
		// would get a second one. The last two calls check the same for narrow text.
		writer.write(U"a\r");
		writer.write(U"\nb");
		writer.write("\r");
		writer.write("\n");
	}
	EXPECT_EQ(ReadFileBytes(dir.path() / "t.txt"), "a\r\nb\r\n");
}

TEST(TextWriter, RoundTripsInEveryEncoding)
{
	const TextEncoding encodings[] = {TextEncoding::Unknown, TextEncoding::UTF8_NO_BOM, TextEncoding::UTF8_WITH_BOM,
	                                  TextEncoding::UTF16LE, TextEncoding::UTF16BE};
	// Covers one-, two-, three- and four-byte UTF-8, the last of which needs a surrogate pair in
	// UTF-16.
	const String text = U"Zelvo ゲーム \U0001F600 é\nsecond line\n";
	for (const TextEncoding encoding : encodings)
	{
		SCOPED_TRACE(static_cast<int>(encoding));
		TempDir dir;
		{
			TextWriter writer{PathIn(dir, "t.txt"), encoding};
			writer.write(text);
			writer.writeln(U"last");
		}
		// These two encodings write no mark, so recognition has to fall back to plain UTF-8.
		const bool marked = (encoding != TextEncoding::Unknown) && (encoding != TextEncoding::UTF8_NO_BOM);
		// Recognised from the mark when there is one; named explicitly in every case.
		const TextEncoding read = marked ? encoding : TextEncoding::UTF8_NO_BOM;
		EXPECT_EQ(Unicode::GetTextEncoding(PathIn(dir, "t.txt")), read);
		// The file holds CRLF, but the reader drops the CR, so the text comes back with the LF it
		// was written with.
		EXPECT_EQ(TextReader{PathIn(dir, "t.txt")}.readAll(), text + U"last\n");
		EXPECT_EQ(TextReader(PathIn(dir, "t.txt"), read).readAll(), text + U"last\n");
	}
}

TEST(TextWriter, MarksOfNewAndExistingFiles)
{
	TempDir dir;
	const auto file = dir.path() / "t.txt";
	WriteFileBytes(file, Bytes({0xFF, 0xFE, 'x', 0}));
	{
		// Trunc empties the file first, so the new mark is written.
		TextWriter writer{PathIn(dir, "t.txt")};
		writer.write(U"a");
	}
	EXPECT_EQ(ReadFileBytes(file), Bytes({0xEF, 0xBB, 0xBF, 'a'}));

	WriteFileBytes(file, Bytes({0xFF, 0xFE, 'x', 0}));
	{
		// When appending to a file with content, the encoding found there wins over the one asked
		// for, and no second mark is written: the y goes in as two bytes.
		TextWriter writer{PathIn(dir, "t.txt"), OpenMode::Append, TextEncoding::UTF8_WITH_BOM};
		EXPECT_EQ(writer.encoding(), TextEncoding::UTF16LE);
		writer.write(U"y");
	}
	EXPECT_EQ(ReadFileBytes(file), Bytes({0xFF, 0xFE, 'x', 0, 'y', 0}));

	{
		// Append takes the encoding from the file even when the file is new. With no mark to find,
		// that is plain UTF-8, and the requested UTF-16 is not used.
		TextWriter writer{PathIn(dir, "new.txt"), OpenMode::Append, TextEncoding::UTF16BE};
		EXPECT_EQ(writer.encoding(), TextEncoding::UTF8_NO_BOM);
		writer.write(U"n");
	}
	EXPECT_EQ(ReadFileBytes(dir.path() / "new.txt"), "n");
}

TEST(TextWriter, ClearLeavesOnlyTheMark)
{
	TempDir dir;
	TextWriter writer{PathIn(dir, "t.txt"), TextEncoding::UTF16LE};
	writer.write(U"text");
	// Removes the text written so far but leaves the file open with its mark in place.
	writer.clear();
	EXPECT_TRUE(writer.isOpen());
	writer.close();
	EXPECT_EQ(ReadFileBytes(dir.path() / "t.txt"), Bytes({0xFF, 0xFE}));
	// Once closed, the writer no longer reports the encoding it was opened with.
	EXPECT_EQ(writer.encoding(), TextEncoding::UTF8_NO_BOM);
}

TEST(TextWriter, WritelnAndStreamBuffer)
{
	TempDir dir;
	{
		TextWriter writer{PathIn(dir, "t.txt"), TextEncoding::UTF8_NO_BOM};
		writer.writeln(U"");
		writer.writeln(U'c');
		writer.writeln("utf8 \xC3\xA9");
		// The pieces gather in a temporary buffer that adds one line end when the whole statement
		// finishes, not one after each piece.
		writer << U"n = " << 42 << U", x = " << 1.5;
	}
	EXPECT_EQ(ReadFileBytes(dir.path() / "t.txt"), "\r\nc\r\nutf8 \xC3\xA9\r\nn = 42, x = 1.5\r\n");
}

TEST(TextWriter, ClosedWriterDropsText)
{
	TextWriter writer;
	EXPECT_FALSE(writer.isOpen());
	writer.write(U"nothing");
	writer.writeln(U"nothing");
	// Closing a writer that was never opened reports false rather than success.
	EXPECT_FALSE(writer.close());
	// Resource paths, which start with two slashes, cannot be opened for writing.
	EXPECT_FALSE(TextWriter{U"//example/abcd.bin"}.isOpen());
}

TEST(TextWriter, FullDiskIsReported)
{
	if (::access("/dev/full", W_OK) != 0)
	{
		GTEST_SKIP() << "no /dev/full";
	}
	// Opening /dev/full succeeds and only writing fails, so the error can first show after isOpen
	// has returned true.
	TextWriter writer{U"/dev/full", OpenMode::Trunc, TextEncoding::UTF8_NO_BOM};
	ASSERT_TRUE(writer.isOpen());
	writer.write(U"lost");
	// write returns nothing that is checked here; close is where the lost text has to be reported.
	EXPECT_FALSE(writer.close());
}
