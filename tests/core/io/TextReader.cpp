/*
 * Checks decoding of UTF-8 and UTF-16 text into lines, single characters or the whole remaining
 * text. A table of byte sequences runs through both ways of opening a reader, by path and from an
 * IReader, and must give the same lines. Further tests cover failed opens, copies that share
 * state, and text long enough to cross the reader's chunks, and the last one compares the reader
 * with TextCodec on pseudo-random bytes.
 */
#include <zlv/TextReader.hpp>
#include <gtest/gtest.h>
#include <zlv/MemoryViewReader.hpp>
#include <zlv/TextCodec.hpp>
#include "IoTestHelpers.hpp"

using namespace zlv;
using namespace zlv::test;

namespace
{
	// One input and its decoded lines. An encoding of none asks the reader to recognise it from
	// the mark; expectedEncoding is what the reader must then report.
	struct LineCase
	{
		const char* name;
		std::string bytes;
		Optional<TextEncoding> encoding;
		TextEncoding expectedEncoding;
		std::vector<std::u32string> lines;
	};

	// Reads until readLine returns nothing. An empty line is still a value, so it does not stop
	// the loop.
	std::vector<std::u32string> ReadLines(TextReader& reader)
	{
		std::vector<std::u32string> lines;
		while (auto line = reader.readLine())
		{
			lines.push_back(*line);
		}
		return lines;
	}

	// Decoding rules the cases pin down: a bad UTF-8 sequence gives one U+FFFD per byte, so E3 81
	// before x gives two, and x survives. In UTF-16, 3D D8 00 DE is the pair D83D DE00, which is
	// 0x10000 + (0x3D << 10) + 0x200 = U+1F600. An unpaired surrogate gives one U+FFFD and the
	// unit after it is still decoded, while an odd last byte is dropped without a replacement.
	const LineCase LineCases[] = {
	    {"Utf8MarkAndCrLf",
	     Bytes({0xEF, 0xBB, 0xBF, 'a', '\r', '\n', 'b'}),
	     none,
	     TextEncoding::UTF8_WITH_BOM,
	     {U"a", U"b"}},
	    {"Utf16LeMark", Bytes({0xFF, 0xFE, 0x41, 0x00, 0x0A, 0x00}), none, TextEncoding::UTF16LE, {U"A"}},
	    {"Utf16BeMark",
	     Bytes({0xFE, 0xFF, 0x00, 0x41, 0x00, 0x0A, 0x00, 0x42}),
	     none,
	     TextEncoding::UTF16BE,
	     {U"A", U"B"}},
	    // A file of nothing but a UTF-16 mark is empty UTF-16 text.
	    {"OnlyUtf16LeMarkIsEmptyText", Bytes({0xFF, 0xFE}), none, TextEncoding::UTF16LE, {}},
	    {"OnlyUtf16BeMarkIsEmptyText", Bytes({0xFE, 0xFF}), none, TextEncoding::UTF16BE, {}},
	    {"LoneCrIsDropped", "x\ry", none, TextEncoding::UTF8_NO_BOM, {U"xy"}},
	    {"FinalLineEndGivesNoEmptyLine", "a\n\nb\n", none, TextEncoding::UTF8_NO_BOM, {U"a", U"", U"b"}},
	    {"NulEndsALine", std::string("a\0b", 3), none, TextEncoding::UTF8_NO_BOM, {U"a", U"b"}},
	    {"Empty", "", none, TextEncoding::UTF8_NO_BOM, {}},
	    // An invalid byte is one U+FFFD and decoding goes on with the byte after it, as TextCodec::FromUTF8 does.
	    {"InvalidByteResumes", Bytes({0x80, 'A', 'B', 'C', 'D'}), none, TextEncoding::UTF8_NO_BOM, {U"\uFFFDABCD"}},
	    {"BrokenSequenceResumes",
	     Bytes({0xE3, 0x81, 'x', 0xC3, 0xA9}),
	     none,
	     TextEncoding::UTF8_NO_BOM,
	     {U"\uFFFD\uFFFDx\u00E9"}},
	    {"OverlongIsInvalid", Bytes({0xC0, 0xAF, 'z'}), none, TextEncoding::UTF8_NO_BOM, {U"\uFFFD\uFFFDz"}},
	    {"EncodedSurrogateIsInvalid",
	     Bytes({0xED, 0xA0, 0x80}),
	     none,
	     TextEncoding::UTF8_NO_BOM,
	     {U"\uFFFD\uFFFD\uFFFD"}},
	    {"FourByteSequence", Bytes({0xF0, 0x9F, 0x98, 0x80, '!'}), none, TextEncoding::UTF8_NO_BOM, {U"\U0001F600!"}},
	    {"TruncatedAtEndIsReplaced", Bytes({'o', 'k', 0xE3, 0x81}), none, TextEncoding::UTF8_NO_BOM, {U"ok\uFFFD\uFFFD"}},
	    // A named UTF-16 encoding skips a mark only when there is one.
	    {"NamedUtf16WithoutMark",
	     Bytes({0x41, 0x00, 0x42, 0x00}),
	     TextEncoding::UTF16LE,
	     TextEncoding::UTF16LE,
	     {U"AB"}},
	    {"NamedUtf16WithMark", Bytes({0xFF, 0xFE, 0x41, 0x00}), TextEncoding::UTF16LE, TextEncoding::UTF16LE, {U"A"}},
	    {"NamedUtf8MarkWithoutMark", "abc", TextEncoding::UTF8_WITH_BOM, TextEncoding::UTF8_WITH_BOM, {U"abc"}},
	    {"Utf16Pair", Bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}), none, TextEncoding::UTF16LE, {U"\U0001F600"}},
	    {"Utf16LoneLow", Bytes({0xFF, 0xFE, 0x00, 0xDC, 0x41, 0x00}), none, TextEncoding::UTF16LE, {U"\uFFFDA"}},
	    {"Utf16HighThenLetter", Bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x41, 0x00}), none, TextEncoding::UTF16LE, {U"\uFFFDA"}},
	    {"Utf16HighAtEnd", Bytes({0xFF, 0xFE, 0x41, 0x00, 0x3D, 0xD8}), none, TextEncoding::UTF16LE, {U"A\uFFFD"}},
	    {"Utf16OddByteAtEnd", Bytes({0xFF, 0xFE, 0x41, 0x00, 0x42}), none, TextEncoding::UTF16LE, {U"A"}},
	};

	// Lets the one test body below run once per entry of LineCases.
	class TextReaderLines : public testing::TestWithParam<LineCase>
	{
	};
}

TEST_P(TextReaderLines, FromFileAndFromReader)
{
	const LineCase& c = GetParam();
	TempDir dir;
	WriteFileBytes(dir.path() / "t.txt", c.bytes);

	TextReader fromFile{PathIn(dir, "t.txt"), c.encoding};
	ASSERT_TRUE(fromFile.isOpen());
	// With no encoding given, this is the result of recognition; with one given, it must be that
	// same encoding, whether or not a mark was found.
	EXPECT_EQ(fromFile.encoding(), c.expectedEncoding);
	EXPECT_EQ(fromFile.path(), PathIn(dir, "t.txt"));
	EXPECT_EQ(ReadLines(fromFile), c.lines);

	TextReader fromReader;
	ASSERT_TRUE(fromReader.open(std::make_unique<MemoryViewReader>(c.bytes.data(), static_cast<int64>(c.bytes.size())),
	                            c.encoding));
	// A reader opened from a stream has no path to report.
	EXPECT_TRUE(fromReader.path().empty());
	EXPECT_EQ(ReadLines(fromReader), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextReaderLines, testing::ValuesIn(LineCases),
                         [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(TextReader, ReadAllAndReadChar)
{
	TempDir dir;
	WriteFileBytes(dir.path() / "nul.txt", std::string("a\0b", 3));
	WriteFileBytes(dir.path() / "empty.txt", "");
	WriteFileBytes(dir.path() / "lead-nul.txt", std::string("\0x", 2));
	WriteFileBytes(dir.path() / "crlf.txt", "\r\nq");

	// readAll stops at the NUL and drops the b. readLine treats the same byte as a line end and
	// goes on, as the NulEndsALine case shows.
	EXPECT_EQ(TextReader{PathIn(dir, "nul.txt")}.readAll(), U"a");

	// Old content shows that readAll clears its output even when it returns false.
	String text = U"stale";
	TextReader empty{PathIn(dir, "empty.txt")};
	EXPECT_FALSE(empty.readAll(text));
	EXPECT_TRUE(text.empty());
	EXPECT_FALSE(TextReader{PathIn(dir, "empty.txt")}.readLine().has_value());

	TextReader leadNul{PathIn(dir, "lead-nul.txt")};
	// True with empty text: there was input to read, but the NUL came first. The empty file above
	// returns false instead.
	EXPECT_TRUE(leadNul.readAll(text));
	EXPECT_TRUE(text.empty());

	TextReader chars{PathIn(dir, "crlf.txt")};
	// The CR is skipped, so the first character delivered is the LF.
	EXPECT_EQ(chars.readChar(), Optional<char32>{U'\n'});
	EXPECT_EQ(chars.readChar(), Optional<char32>{U'q'});
	EXPECT_FALSE(chars.readChar().has_value());
}

TEST(TextReader, ClosedAndMissing)
{
	TempDir dir;
	TextReader reader{PathIn(dir, "missing.txt")};
	EXPECT_FALSE(reader.isOpen());
	EXPECT_FALSE(static_cast<bool>(reader));
	EXPECT_FALSE(reader.readLine().has_value());
	EXPECT_FALSE(reader.readChar().has_value());
	String text;
	EXPECT_FALSE(reader.readAll(text));
	// A reader that is not open reports unmarked UTF-8 as its encoding.
	EXPECT_EQ(reader.encoding(), TextEncoding::UTF8_NO_BOM);
	EXPECT_FALSE(TextReader{PathIn(dir, "")}.isOpen());

	// On Linux a directory can be opened for reading at system level, so refusing one takes a
	// check of its own.
	std::filesystem::create_directory(dir.path() / "folder");
	EXPECT_FALSE(TextReader{PathIn(dir, "folder")}.isOpen());

	std::unique_ptr<IReader> closed = std::make_unique<MemoryViewReader>(nullptr, 0);
	// open takes over the pointer only when it accepts the reader. After a refusal the caller
	// still owns it, despite the std::move.
	EXPECT_FALSE(reader.open(std::move(closed)));
	EXPECT_NE(closed, nullptr) << "a refused reader stays with the caller";
}

TEST(TextReader, EmbeddedResource)
{
	TextReader reader{U"//Example/Text/BOM-lines.txt"};
	ASSERT_TRUE(reader.isOpen());
	EXPECT_EQ(reader.encoding(), TextEncoding::UTF8_WITH_BOM);
	EXPECT_EQ(reader.readAll(), U"a\nb");
}

TEST(TextReader, CopiesShareOnePosition)
{
	TempDir dir;
	WriteFileBytes(dir.path() / "t.txt", "one\ntwo\n");
	TextReader first{PathIn(dir, "t.txt")};
	// A copy refers to the same open stream: reading through one moves the other on, and closing
	// one closes both.
	TextReader copy = first;
	EXPECT_EQ(copy.readLine(), Optional<String>{String{U"one"}});
	EXPECT_EQ(first.readLine(), Optional<String>{String{U"two"}});
	copy.close();
	EXPECT_FALSE(first.isOpen());
}

TEST(TextReader, LongLinesAcrossChunks)
{
	TempDir dir;
	std::string text;
	std::u32string expected;
	// Each character takes two bytes, so a line is 80000 bytes long. The line feed makes the
	// second line start at the odd offset 80001, so an even chunk boundary inside that line falls
	// in the middle of a character.
	for (int i = 0; i < 40000; ++i)
	{
		text += "\xC3\xA9";
		expected += U'\u00E9';
	}
	WriteFileBytes(dir.path() / "long.txt", text + "\n" + text);
	TextReader reader{PathIn(dir, "long.txt")};
	EXPECT_EQ(*reader.readLine(), expected);
	EXPECT_EQ(*reader.readLine(), expected);
	EXPECT_FALSE(reader.readLine().has_value());
}

TEST(TextEncoding, RecognitionAndMarkSizes)
{
	// An incomplete mark, such as EF BB, counts as no mark at all. Two bytes are enough for
	// UTF-16.
	const std::pair<std::string, TextEncoding> cases[] = {
	    {Bytes({0xEF, 0xBB, 0xBF}), TextEncoding::UTF8_WITH_BOM},
	    {Bytes({0xFF, 0xFE, 0x00}), TextEncoding::UTF16LE},
	    {Bytes({0xFE, 0xFF, 0x00}), TextEncoding::UTF16BE},
	    {Bytes({0xFE, 0xFF}), TextEncoding::UTF16BE},
	    {Bytes({0xFF, 0xFE}), TextEncoding::UTF16LE},
	    {Bytes({0xEF, 0xBB}), TextEncoding::UTF8_NO_BOM},
	    {"abc", TextEncoding::UTF8_NO_BOM},
	    {"", TextEncoding::UTF8_NO_BOM},
	};
	for (const auto& [bytes, encoding] : cases)
	{
		MemoryViewReader reader{bytes.data(), static_cast<int64>(bytes.size())};
		EXPECT_EQ(Unicode::GetTextEncoding(reader), encoding);
		// Recognition looks at the first bytes but must put the position back, or later reads
		// would start inside the text.
		EXPECT_EQ(reader.getPos(), 0);
	}
	// A path that cannot be opened gives the default rather than an error.
	EXPECT_EQ(Unicode::GetTextEncoding(U"//no/such"), TextEncoding::UTF8_NO_BOM);
	EXPECT_EQ(Unicode::GetBOMSize(TextEncoding::Unknown), 0);
	EXPECT_EQ(Unicode::GetBOMSize(TextEncoding::UTF8_NO_BOM), 0);
	EXPECT_EQ(Unicode::GetBOMSize(TextEncoding::UTF8_WITH_BOM), 3);
	EXPECT_EQ(Unicode::GetBOMSize(TextEncoding::UTF16LE), 2);
	EXPECT_EQ(Unicode::GetBOMSize(TextEncoding::UTF16BE), 2);
}

// The reader and the codec turn the same bytes into the same text, bad bytes included, wherever they fall
// against the reader's chunks.
TEST(TextReader, DecodesUTF8AsTheCodecDoes)
{
	// Valid sequences of one to four bytes mixed with broken ones: a stray continuation byte,
	// truncated sequences, an encoded surrogate, an overlong form, FF, and a value above U+10FFFF.
	// None holds a NUL or CR, which the reader handles specially and would make the comparison
	// below fail.
	const std::string pieces[] = {"abcdefgh", "\xE6\x97\xA5", "\xF0\x9F\x98\x80", "\xC3\xA9", "\x80",  "\xE3\x81",
	                              "\xF0\x9F", "\xED\xA0\x80", "\xC0\xAF",         "\xFF",     "\xF4\x90\x80\x80"};
	// A fixed seed gives the same byte strings on every run, so a reported round number can be
	// reproduced.
	uint32 seed = 777;
	for (int round = 0; round < 60; ++round)
	{
		std::string bytes;
		// Rounds 0, 3, 6 and so on build at least 40000 bytes; the others aim for seven bytes per
		// round number, so round 1 aims for 7 and round 59 for 413.
		const size_t target = (round % 3 == 0) ? 40000 : size_t(round * 7);
		while (bytes.size() < target)
		{
			seed = seed * 1103515245u + 12345u;
			// Picks from the upper bits, because the low bits of this kind of generator repeat
			// after short periods.
			bytes += pieces[(seed >> 16) % std::size(pieces)];
		}
		TextReader reader;
		ASSERT_TRUE(reader.open(std::make_unique<MemoryViewReader>(bytes.data(), static_cast<int64>(bytes.size())),
		                        TextEncoding::UTF8_NO_BOM));
		EXPECT_EQ(reader.readAll(), TextCodec::FromUTF8(bytes)) << "round " << round;
	}
}
