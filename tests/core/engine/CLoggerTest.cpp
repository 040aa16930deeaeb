#include <gtest/gtest.h>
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
		SUCCEED();
	}
}
