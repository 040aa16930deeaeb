/*
 * Checks how CLogger turns a message into an output line, which levels a setting lets through, and
 * that the log hook still gets the lines kept off the output. Formatting and level parsing are
 * called directly, without a logger object. The threshold tests hand a logger the write end of a
 * pipe, write one message at each level from 0 to 6, then read the pipe back and compare. Writing
 * comes first and reading after it, so the pipe must hold the whole output in between.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>
#include "core/engine/EngineHooks.hpp"
#include "core/logger/CLogger.hpp"

namespace
{
	using zlv::CLogger;
	using zlv::EngineLogLevel;

	struct LineCase
	{
		zlv::int64 milliseconds;
		EngineLogLevel level;
		const char32_t* text;
		// The whole line as UTF-8: U+231B in the text becomes the bytes E2 8C 9B. Tags are padded
		// to ten columns, so "[info]" takes four spaces and "[warning]" one; App lines carry no
		// tag.
		const char* expected;
	};

	class CLoggerLine : public testing::TestWithParam<LineCase>
	{
	};

	TEST_P(CLoggerLine, HasMillisecondsPrefixTextAndOneLineFeed)
	{
		const LineCase& c = GetParam();
		EXPECT_EQ(CLogger::FormatLine(c.milliseconds, c.level, c.text), c.expected);
	}

	INSTANTIATE_TEST_SUITE_P(Levels, CLoggerLine,
	                         testing::Values(LineCase{1234, EngineLogLevel::Info, U"⌛ Preparing for setup...",
	                                                  "1234: [info]    \xE2\x8C\x9B Preparing for setup...\n"},
	                                         LineCase{0, EngineLogLevel::Error, U"e", "0: [error]   e\n"},
	                                         LineCase{7, EngineLogLevel::Fail, U"f", "7: [fail]    f\n"},
	                                         LineCase{12, EngineLogLevel::Warning, U"w", "12: [warning] w\n"},
	                                         LineCase{99, EngineLogLevel::App, U"program line", "99: program line\n"},
	                                         LineCase{5, EngineLogLevel::Trace, U"t", "5: [trace]   t\n"},
	                                         LineCase{6, EngineLogLevel::Verbose, U"v", "6: [verbose] v\n"},
	                                         // A message with line feeds stays one write with one line feed appended.
	                                         LineCase{3, EngineLogLevel::Info, U"a\nb", "3: [info]    a\nb\n"},
	                                         LineCase{3, EngineLogLevel::Info, U"", "3: [info]    \n"}));

	TEST(CLogger, LogsNothingWithoutAnEngine)
	{
		// No engine object in this process: the line is dropped and nothing fails.
		zlv::WriteEngineLog(EngineLogLevel::Info, U"dropped");
		// Getting here without a crash is the whole check.
		SUCCEED();
	}

	// Everything written to a pipe by one logger, split into lines without their milliseconds.
	class PipeLog
	{
	public:
		// Non-blocking, because lines() reads while the write end is still open and would
		// otherwise wait forever once the pipe is empty.
		PipeLog() { EXPECT_EQ(::pipe2(m_fds, O_NONBLOCK | O_CLOEXEC), 0); }
		~PipeLog()
		{
			::close(m_fds[0]);
			::close(m_fds[1]);
		}
		// A copy would close the same two descriptors a second time.
		PipeLog(const PipeLog&) = delete;
		PipeLog& operator=(const PipeLog&) = delete;

		// The write end, still owned and closed by this object.
		[[nodiscard]] int fd() const noexcept { return m_fds[1]; }

		// Reading drains the pipe, so a second call returns just what was written since the first.
		[[nodiscard]] std::vector<std::string> lines() const
		{
			std::string all;
			char buffer[4096];
			// An empty pipe makes read return -1 here, which ends the loop; end of file cannot
			// come while the write end is open.
			for (ssize_t n; (n = ::read(m_fds[0], buffer, sizeof(buffer))) > 0;)
			{
				all.append(buffer, static_cast<size_t>(n));
			}
			std::vector<std::string> result;
			// Text after the last line feed is left out, so an unterminated line would show up as
			// a missing one.
			for (size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
			{
				const std::string line = all.substr(start, end - start);
				// Cuts after the first ": ", so "12: [info]    x" becomes "[info]    x". The
				// milliseconds differ from run to run and could not be compared.
				result.push_back(line.substr(line.find(": ") + 2));
			}
			return result;
		}

	private:
		int m_fds[2] = {-1, -1};
	};

	void WriteEveryLevel(CLogger& logger)
	{
		// Relies on the levels having the values 0 to 6 without gaps; a new level needs this bound
		// and the expected lists extended.
		for (int level = 0; level <= 6; ++level)
		{
			logger.write(static_cast<EngineLogLevel>(level), U"x");
		}
	}

	struct ThresholdCase
	{
		// Null and the empty string both mean the default, which lets through the same four lines
		// as "app".
		const char* setting;
		std::vector<std::string> expected;
	};

	class CLoggerThreshold : public testing::TestWithParam<ThresholdCase>
	{
	};

	TEST_P(CLoggerThreshold, WritesOnlyLevelsUpToTheSetting)
	{
		// Declared before the logger, so it is destroyed after it and the descriptor stays open
		// for the logger's whole life.
		PipeLog pipe;
		CLogger logger{GetParam().setting, pipe.fd()};
		WriteEveryLevel(logger);
		EXPECT_EQ(pipe.lines(), GetParam().expected);
	}

	// In order of level value, because WriteEveryLevel counts upwards.
	const std::vector<std::string> UpToApp{"[error]   x", "[fail]    x", "[warning] x", "x"};

	INSTANTIATE_TEST_SUITE_P(
	    Settings, CLoggerThreshold,
	    testing::Values(ThresholdCase{nullptr, UpToApp}, ThresholdCase{"", UpToApp},
	                    ThresholdCase{"error", {"[error]   x"}}, ThresholdCase{"fail", {"[error]   x", "[fail]    x"}},
	                    ThresholdCase{"Warning", {"[error]   x", "[fail]    x", "[warning] x"}},
	                    ThresholdCase{"app", UpToApp},
	                    ThresholdCase{"info", {"[error]   x", "[fail]    x", "[warning] x", "x", "[info]    x"}},
	                    ThresholdCase{"TRACE",
	                                  {"[error]   x", "[fail]    x", "[warning] x", "x", "[info]    x", "[trace]   x"}},
	                    ThresholdCase{"verbose",
	                                  {"[error]   x", "[fail]    x", "[warning] x", "x", "[info]    x", "[trace]   x",
	                                   "[verbose] x"}}));

	TEST(CLogger, AnUnknownSettingWarnsOnceNamingTheAcceptedValuesAndKeepsTheDefault)
	{
		// An unknown word, a level name with a letter added, one with a leading space, the number
		// of the Info level, and a value holding a line feed: none is accepted.
		for (const char* setting : {"loud", "infos", " info", "4", "warn\ning"})
		{
			PipeLog pipe;
			CLogger logger{setting, pipe.fd()};
			EXPECT_EQ(logger.threshold(), CLogger::DefaultThreshold) << setting;
			WriteEveryLevel(logger);
			const std::vector<std::string> lines = pipe.lines();
			// One warning plus the four default lines makes five. A line feed copied unchanged
			// from the setting would make six.
			ASSERT_EQ(lines.size(), 1u + UpToApp.size()) << setting;
			EXPECT_TRUE(lines[0].starts_with("[warning] ")) << lines[0];
			EXPECT_NE(lines[0].find("use one of error, fail, warning, app, info, trace, verbose"), std::string::npos)
			    << lines[0];
			// The value is quoted on the one line, a line feed in it shown as "?".
			const std::string shown = (std::string{setting} == "warn\ning") ? "warn?ing" : setting;
			EXPECT_NE(lines[0].find("`" + shown + "`"), std::string::npos) << lines[0];
			EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), UpToApp) << setting;
		}
	}

	TEST(CLogger, ParsesEachLevelNameInAnyCase)
	{
		EXPECT_EQ(CLogger::ParseLevel("error"), EngineLogLevel::Error);
		EXPECT_EQ(CLogger::ParseLevel("FAIL"), EngineLogLevel::Fail);
		EXPECT_EQ(CLogger::ParseLevel("App"), EngineLogLevel::App);
		EXPECT_EQ(CLogger::ParseLevel("vErBoSe"), EngineLogLevel::Verbose);
		// Parsing itself knows no default: the empty string gives no level, and the constructor
		// puts the default in its place.
		EXPECT_EQ(CLogger::ParseLevel(""), std::nullopt);
		EXPECT_EQ(CLogger::ParseLevel("errors"), std::nullopt);
	}

	TEST(CLogger, TheLogHookStillReceivesTheLinesKeptOffTheOutput)
	{
		std::vector<EngineLogLevel> received;
		zlv::EngineHooks::SetLogHook([&received](EngineLogLevel level, zlv::StringView) { received.push_back(level); });
		PipeLog pipe;
		CLogger logger{"error", pipe.fd()};
		WriteEveryLevel(logger);
		// The hook is shared by the process and refers to the local vector, so it must be removed
		// before the test returns.
		zlv::EngineHooks::SetLogHook({});
		EXPECT_EQ(pipe.lines(), std::vector<std::string>{"[error]   x"});
		// One line reached the pipe, yet the hook saw all seven levels: the threshold limits the
		// output, not the hook.
		EXPECT_EQ(received.size(), 7u);
	}
}
