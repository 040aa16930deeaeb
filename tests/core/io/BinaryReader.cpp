/*
 * Checks that readers over files, embedded resources and memory views obey one reading contract,
 * then covers what belongs to BinaryReader alone, such as path lookup, failed opens and shared
 * copies. The contract is a table: a Script lists Steps, Source builds a reader over the script's
 * content, and RunScript performs the steps in order on that one reader. Each step therefore
 * starts from the position the step before it left. The parameterized ReaderContract suite repeats
 * this for each SourceKind.
 */
#include <zlv/BinaryReader.hpp>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zlv/FileSystem.hpp>
#include <zlv/MemoryViewReader.hpp>
#include "IoTestHelpers.hpp"

using namespace zlv;
using namespace zlv::test;

namespace
{
	enum class SourceKind
	{
		File,
		Resource,
		MemoryView,
	};

	// One source of the given content, whatever its kind; the embedded fixtures hold the same bytes.
	class Source
	{
	public:
		// The Resource kind cannot write its bytes, so it picks an embedded fixture by content:
		// "abcd" selects one and anything else gets digits.bin. A script with other content would
		// fail for that kind until a fixture holds it and is mapped here.
		Source(SourceKind kind, const std::string& content) : m_content{content}
		{
			switch (kind)
			{
				case SourceKind::File:
					WriteFileBytes(m_dir.path() / "source.bin", content);
					m_reader = std::make_unique<BinaryReader>(PathIn(m_dir, "source.bin"));
					break;
				case SourceKind::Resource:
					m_reader = std::make_unique<BinaryReader>((content == "abcd") ? U"//example/abcd.bin"
					                                                              : U"//example/digits.bin");
					break;
				case SourceKind::MemoryView:
					// Points at the member copy, which lives as long as the Source, and not at the
					// parameter, which the tests pass as a temporary string.
					m_reader =
					    std::make_unique<MemoryViewReader>(m_content.data(), static_cast<int64>(m_content.size()));
					break;
			}
		}

		IReader& reader() { return *m_reader; }

	private:
		// Members are destroyed in reverse order, so the reader goes first, before the bytes it
		// was given and the folder that holds its file.
		TempDir m_dir;
		std::string m_content;
		std::unique_ptr<IReader> m_reader;
	};

	// GoogleTest demands unique parameter names, so a new kind needs its own case here or it would
	// clash with MemoryView in the default branch.
	std::string KindName(const testing::TestParamInfo<SourceKind>& info)
	{
		switch (info.param)
		{
			case SourceKind::File:
				return "File";
			case SourceKind::Resource:
				return "Resource";
			default:
				return "MemoryView";
		}
	}

	class ReaderContract : public testing::TestWithParam<SourceKind>
	{
	};

	// One step on a source: the operation, its arguments, the expected result, bytes and position.
	struct Step
	{
		enum Op
		{
			Read,
			ReadAt,
			Lookahead,
			LookaheadAt,
			Skip,
			SetPos,
		} op;
		// The plain operations use only a, as size, offset or target position. The At forms take a
		// as the start and b as the size: ReadAt with 2 and 10 on "abcd" copies "cd".
		int64 a = 0;
		int64 b = 0;
		// A byte count for reads and lookaheads, the new position for Skip, and 1 or 0 for SetPos.
		int64 result = 0;
		const char* bytes = "";
		// Checked after refused steps too, since a refusal must not move the position.
		int64 posAfter = 0;
	};

	struct Script
	{
		const char* name;
		const char* content;
		std::vector<Step> steps;
	};

	// A start equal to the size is valid: ReadAtEnd begins at 0 and ends at 4 although it copies
	// nothing, while the negative start in BadArguments leaves the position at 0. SetPos follows
	// the same limit, taking 10 on ten bytes but refusing 11 and -1. Skip never refuses: from 3, a
	// skip of -100 stops at 0.
	const Script Scripts[] = {
	    {"ReadPastEnd", "abcd", {{Step::Read, 10, 0, 4, "abcd", 4}, {Step::Read, 10, 0, 0, "", 4}}},
	    {"ReadAtClamps", "abcd", {{Step::ReadAt, 2, 10, 2, "cd", 4}, {Step::ReadAt, 5, 1, 0, "", 4}}},
	    {"ReadAtEnd", "abcd", {{Step::ReadAt, 4, 1, 0, "", 4}}},
	    {"LookaheadKeepsPosition",
	     "0123456789",
	     {{Step::SetPos, 3, 0, 1, "", 3}, {Step::LookaheadAt, 1, 2, 2, "12", 3}, {Step::Lookahead, 2, 0, 2, "34", 3}}},
	    {"SkipClamps",
	     "0123456789",
	     {{Step::SetPos, 3, 0, 1, "", 3}, {Step::Skip, -100, 0, 0, "", 0}, {Step::Skip, 100, 0, 10, "", 10}}},
	    {"SetPosBounds",
	     "0123456789",
	     {{Step::SetPos, 10, 0, 1, "", 10}, {Step::SetPos, 11, 0, 0, "", 10}, {Step::SetPos, -1, 0, 0, "", 10}}},
	    {"BadArguments",
	     "abcd",
	     {{Step::Read, 0, 0, 0, "", 0},
	      {Step::Read, -5, 0, 0, "", 0},
	      {Step::ReadAt, -1, 2, 0, "", 0},
	      {Step::LookaheadAt, 9, 2, 0, "", 0}}},
	    {"ReadAdvances", "0123456789", {{Step::Read, 3, 0, 3, "012", 3}, {Step::Read, 3, 0, 3, "345", 6}}},
	};

	void RunScript(IReader& reader, const Script& script)
	{
		for (size_t i = 0; i < script.steps.size(); ++i)
		{
			const Step& s = script.steps[i];
			// The expectations below are shared by all scripts, so a failure needs the script name
			// and step index to be traced to its table row.
			SCOPED_TRACE(testing::Message() << script.name << " step " << i);
			// A fresh zeroed buffer keeps bytes of an earlier step from passing as this step's
			// result. Its 32 bytes must hold the longest read, which is 10 with the present
			// contents.
			std::array<char, 32> buffer{};
			int64 result = 0;
			switch (s.op)
			{
				case Step::Read:
					result = reader.read(buffer.data(), s.a);
					break;
				case Step::ReadAt:
					result = reader.read(buffer.data(), s.a, s.b);
					break;
				case Step::Lookahead:
					result = reader.lookahead(buffer.data(), s.a);
					break;
				case Step::LookaheadAt:
					result = reader.lookahead(buffer.data(), s.a, s.b);
					break;
				case Step::Skip:
					result = reader.skip(s.a);
					break;
				case Step::SetPos:
					result = reader.setPos(s.a) ? 1 : 0;
					break;
			}
			EXPECT_EQ(result, s.result);
			// For Skip the result is a position and not a byte count: a result of 10 would compare
			// ten bytes that were never copied.
			if ((s.op != Step::Skip) && (s.op != Step::SetPos))
			{
				// A negative result would turn into a huge size_t, so it is raised to 0 and the
				// check above reports the failure instead.
				EXPECT_EQ(std::string(buffer.data(), static_cast<size_t>(std::max<int64>(result, 0))), s.bytes);
			}
			EXPECT_EQ(reader.getPos(), s.posAfter);
		}
	}
}

TEST_P(ReaderContract, FollowsTheReadingRules)
{
	for (const Script& script : Scripts)
	{
		// A new Source for each script puts the position back at 0, which the expected positions
		// rely on.
		Source source{GetParam(), script.content};
		ASSERT_TRUE(source.reader().isOpen()) << script.name;
		EXPECT_TRUE(source.reader().supportsLookahead());
		EXPECT_EQ(source.reader().size(), static_cast<int64>(std::string(script.content).size()));
		RunScript(source.reader(), script);
	}
}

// With no destination the readers must also leave the position alone, or a caller would lose bytes
// it never received.
TEST_P(ReaderContract, NullDestinationCopiesNothing)
{
	Source source{GetParam(), "abcd"};
	EXPECT_EQ(source.reader().read(nullptr, 2), 0);
	EXPECT_EQ(source.reader().read(nullptr, 0, 2), 0);
	EXPECT_EQ(source.reader().lookahead(nullptr, 2), 0);
	EXPECT_EQ(source.reader().getPos(), 0);
}

INSTANTIATE_TEST_SUITE_P(AllSources, ReaderContract,
                         testing::Values(SourceKind::File, SourceKind::Resource, SourceKind::MemoryView), KindName);

TEST(BinaryReader, ResourceLookupIgnoresLetterCase)
{
	const char32* names[] = {U"//example/abcd.bin", U"//EXAMPLE/ABCD.BIN", U"//Example/AbCd.bin"};
	for (const char32* name : names)
	{
		BinaryReader reader{name};
		ASSERT_TRUE(reader.isOpen()) << TextCodec::ToUTF8(name);
		char buffer[4] = {};
		EXPECT_EQ(reader.read(buffer, 4), 4);
		EXPECT_EQ(std::string(buffer, 4), "abcd");
		// The path comes back spelled as the caller wrote it, although the lookup ignores case.
		EXPECT_EQ(reader.path(), String{name});
	}
}

TEST(BinaryReader, UnicodeResourceNames)
{
	BinaryReader reader{U"//example/日本語/テキスト.txt"};
	ASSERT_TRUE(reader.isOpen());
	EXPECT_EQ(reader.size(), 5);
}

TEST(BinaryReader, MissingResourcesStayClosed)
{
	// Only the complete name matches: folders, a third leading slash, a name cut short and a name
	// with one letter too many all stay closed.
	const char32* names[] = {U"//no/such",           U"//example",         U"//example/",         U"//",
	                         U"///example/abcd.bin", U"//example/abcd.bi", U"//example/abcd.binx"};
	for (const char32* name : names)
	{
		BinaryReader reader{name};
		EXPECT_FALSE(reader.isOpen()) << TextCodec::ToUTF8(name);
		char c;
		EXPECT_EQ(reader.read(&c, 1), 0);
	}
}

TEST(BinaryReader, AbsoluteFilePathIsNeverAResource)
{
	// "/example/abcd.bin" is a file path: the resource of that name must not answer it.
	BinaryReader reader{U"/example/abcd.bin"};
	EXPECT_FALSE(reader.isOpen());

	TempDir dir;
	// The content differs from the "abcd" of the resource with the same file name, so the bytes
	// read show which of the two was opened.
	WriteFileBytes(dir.path() / "abcd.bin", "wxyz");
	BinaryReader file{PathIn(dir, "abcd.bin")};
	ASSERT_TRUE(file.isOpen());
	char buffer[4];
	EXPECT_EQ(file.read(buffer, 4), 4);
	EXPECT_EQ(std::string(buffer, 4), "wxyz");
}

TEST(BinaryReader, ClosedReaderBehaviour)
{
	BinaryReader reader{U""};
	EXPECT_FALSE(reader.isOpen());
	EXPECT_EQ(reader.size(), 0);
	EXPECT_EQ(reader.getPos(), 0);
	EXPECT_EQ(reader.skip(5), 0);
	// Position 0 is accepted even when closed, in line with a valid range from 0 to size() where
	// the size is 0; position 1 lies outside it.
	EXPECT_TRUE(reader.setPos(0));
	EXPECT_FALSE(reader.setPos(1));
	char c;
	EXPECT_EQ(reader.lookahead(&c, 1), 0);
	EXPECT_TRUE(reader.path().empty());
}

TEST(BinaryReader, BadFilesFailCleanly)
{
	TempDir dir;
	std::filesystem::create_directory(dir.path() / "folder");
	WriteFileBytes(dir.path() / "empty.bin", "");

	EXPECT_FALSE(BinaryReader{PathIn(dir, "missing.bin")}.isOpen());
	EXPECT_FALSE(BinaryReader{PathIn(dir, "folder")}.isOpen());
	EXPECT_FALSE(BinaryReader{PathIn(dir, "folder/")}.isOpen());

	// An empty file still counts as open, which sets it apart from the missing file and the
	// folders above.
	BinaryReader empty{PathIn(dir, "empty.bin")};
	ASSERT_TRUE(empty.isOpen());
	EXPECT_EQ(empty.size(), 0);
	char c;
	EXPECT_EQ(empty.read(&c, 1), 0);
}

TEST(BinaryReader, UnreadableFileFailsCleanly)
{
	// Root may read a file whatever its mode bits say, so the open would succeed and the test
	// would fail for no reason.
	if (::geteuid() == 0)
	{
		GTEST_SKIP() << "permissions do not apply to root";
	}
	TempDir dir;
	WriteFileBytes(dir.path() / "secret.bin", "abc");
	::chmod((dir.path() / "secret.bin").c_str(), 0);
	EXPECT_FALSE(BinaryReader{PathIn(dir, "secret.bin")}.isOpen());
}

TEST(BinaryReader, FilePathIsTheFullPath)
{
	TempDir dir;
	WriteFileBytes(dir.path() / "a.bin", "1");
	BinaryReader reader{PathIn(dir, "./a.bin")};
	ASSERT_TRUE(reader.isOpen());
	// The "./" is resolved away, so the reported path is not the string that was passed in.
	EXPECT_EQ(reader.path(), PathIn(dir, "a.bin"));
}

TEST(BinaryReader, CopiesShareOnePosition)
{
	for (const char32* path : {U"//example/digits.bin", U""})
	{
		TempDir dir;
		String name{path};
		// Without a given name the round writes its own file, so position sharing is checked on a
		// file as well as on a resource.
		if (name.empty())
		{
			WriteFileBytes(dir.path() / "digits.bin", "0123456789");
			name = PathIn(dir, "digits.bin");
		}
		BinaryReader first{name};
		{
			BinaryReader copy = first;
			char buffer[3];
			EXPECT_EQ(copy.read(buffer, 3), 3);
			EXPECT_EQ(first.getPos(), 3);
		}
		// The copy is gone but the source is still open.
		EXPECT_TRUE(first.isOpen());
		// The copy took "012" and moved the common position to 3, so the original goes on with '3'
		// instead of starting over.
		char c;
		EXPECT_EQ(first.read(&c, 1), 1);
		EXPECT_EQ(c, '3');
	}
}

TEST(BinaryReader, LargeAndSmallFileReadsAgree)
{
	// Reads that cross the reader's internal window boundaries must return the file's bytes.
	TempDir dir;
	std::string content(300000, '\0');
	for (size_t i = 0; i < content.size(); ++i)
	{
		// The odd multiplier makes each run of 256 bytes hold every value once, starting 0, 239,
		// 222. Data shifted by 1 to 255 bytes therefore cannot match.
		content[i] = static_cast<char>((i * 7919) & 0xFF);
	}
	WriteFileBytes(dir.path() / "big.bin", content);
	BinaryReader reader{PathIn(dir, "big.bin")};
	ASSERT_EQ(reader.size(), 300000);
	std::string got;
	// One round of these sizes covers 235547 bytes. In the second round the 70000 request gets the
	// last 64449 bytes, and the next read returns 0 and ends the loop. The largest size must not
	// exceed the buffer below.
	const int64 sizes[] = {1, 3, 70000, 5, 65536, 2, 100000};
	size_t k = 0;
	for (;;)
	{
		char buffer[100000];
		const int64 n = reader.read(buffer, sizes[k++ % std::size(sizes)]);
		if (n == 0)
		{
			break;
		}
		got.append(buffer, static_cast<size_t>(n));
	}
	EXPECT_EQ(got, content);
	char tail[4];
	// Only two bytes remain from 299998, so the request for four is cut to 2.
	EXPECT_EQ(reader.lookahead(tail, 299998, 4), 2);
	EXPECT_EQ(std::string(tail, 2), content.substr(299998));
}

TEST(BinaryReader, ShrunkFileReportsOnlyCopiedBytes)
{
	TempDir dir;
	WriteFileBytes(dir.path() / "shrink.bin", "0123456789");
	BinaryReader reader{PathIn(dir, "shrink.bin")};
	ASSERT_EQ(reader.size(), 10);
	// The file is cut after opening, so the reader has already reported 10 bytes. The read must
	// return the 4 that could be copied, and the position must follow that number.
	std::filesystem::resize_file(dir.path() / "shrink.bin", 4);
	char buffer[10];
	EXPECT_EQ(reader.read(buffer, 10), 4);
	EXPECT_EQ(reader.getPos(), 4);
}

// A null pointer means closed even when the size passed with it is not 0.
TEST(MemoryViewReader, NullDataIsClosed)
{
	MemoryViewReader reader{nullptr, 10};
	EXPECT_FALSE(reader.isOpen());
	char c;
	EXPECT_EQ(reader.read(&c, 1), 0);
}
