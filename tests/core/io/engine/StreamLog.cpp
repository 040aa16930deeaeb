/*
 * Checks the log lines that binary readers and writers leave when they open, fail to open, and
 * close. Each test creates its LogCapture before the streams under test, lets those streams go out
 * of scope, and then searches the captured lines. Resources are logged with the path as passed in,
 * files with their full path.
 */
#include <EngineTest.hpp>
#include <TestSupport.hpp>
#include <algorithm>
#include <gtest/gtest.h>
#include <zlv/BinaryReader.hpp>
#include <zlv/BinaryWriter.hpp>
#include <zlv/TextCodec.hpp>

using namespace zlv;
using namespace zlv::test;

namespace
{
	// Compares the whole text, so it can prove that a line appeared exactly once.
	size_t Count(const LogCapture& log, const String& text)
	{
		const auto texts = log.texts();
		return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
	}

	// Matches the level and just the start of the text, which leaves the end of a message free to
	// vary.
	bool Logged(const LogCapture& log, EngineLogLevel level, StringView prefix)
	{
		for (const CapturedLogLine& line : log.lines())
		{
			if ((line.level == level) && StringView(line.text).starts_with(prefix))
			{
				return true;
			}
		}
		return false;
	}
}

TEST(StreamLog, ResourceOpenAndCloseAsPassedIn)
{
	LogCapture log;
	{
		BinaryReader reader{U"//EXAMPLE/abcd.bin"};
		// The copy shares the open resource, so the closing line must come once, when the last of
		// the two is gone, and not once per object.
		const BinaryReader copy = reader;
	}
	EXPECT_TRUE(Logged(log, EngineLogLevel::Info, U"📤 BinaryReader: Opened resource \"//EXAMPLE/abcd.bin\" size: 4B"));
	EXPECT_EQ(Count(log, U"📥 BinaryReader: Resource `//EXAMPLE/abcd.bin` closed"), 1u) << "copies close once";

	BinaryReader missing{U"//no/such"};
	EXPECT_TRUE(Logged(log, EngineLogLevel::Fail, U"❌ BinaryReader: Failed to open resource \"//no/such\""));
}

TEST(StreamLog, FileOpenAndClose)
{
	TempDir dir;
	WriteFileBytes(dir.path() / "ten.bin", "0123456789");
	const String full = TextCodec::FromUTF8(dir.file("ten.bin"));
	// The extra "./" must not show up in the log: the lines below are expected with the plain full
	// path.
	const String passed = TextCodec::FromUTF8(dir.file("./ten.bin"));
	LogCapture log;
	{
		BinaryReader reader{passed};
		ASSERT_TRUE(reader.isOpen());
	}
	EXPECT_TRUE(Logged(log, EngineLogLevel::Info, U"📤 BinaryReader: File `" + full + U"` opened (size: 10B)"));
	// The reader's scope has ended by now; while it was open there would be no closing line to
	// count.
	EXPECT_EQ(Count(log, U"📥 BinaryReader: File `" + full + U"` closed"), 1u);

	const String missing = TextCodec::FromUTF8(dir.file("missing.bin"));
	BinaryReader failed{missing};
	EXPECT_TRUE(Logged(log, EngineLogLevel::Fail, U"❌ BinaryReader: Failed to open the file `" + missing + U"`"));
}

TEST(StreamLog, WriterLines)
{
	TempDir dir;
	const String path = TextCodec::FromUTF8(dir.file("out.bin"));
	LogCapture log;
	{
		BinaryWriter writer{path};
		ASSERT_TRUE(writer.isOpen());
	}
	EXPECT_TRUE(Logged(log, EngineLogLevel::Info, U"📤 BinaryWriter: File `" + path + U"` opened"));
	EXPECT_EQ(Count(log, U"📥 BinaryWriter: File `" + path + U"` closed"), 1u);

	BinaryWriter empty{U""};
	BinaryWriter resource{U"//example/abcd.bin"};
	const String folder = TextCodec::FromUTF8(dir.path().string());
	// A directory cannot be opened as a file for writing, which reaches the failure that comes
	// from the system rather than from a check of the path.
	BinaryWriter directory{folder};
	EXPECT_TRUE(Logged(log, EngineLogLevel::Fail, U"❌ BinaryWriter: path is empty"));
	EXPECT_TRUE(Logged(log, EngineLogLevel::Fail, U"❌ BinaryWriter: path is a resource path"));
	// The prefix ends after the full stop and space, so whatever reason follows is not pinned
	// down.
	EXPECT_TRUE(Logged(log, EngineLogLevel::Fail, U"❌ BinaryWriter: Failed to open the file `" + folder + U"`. "));
}
