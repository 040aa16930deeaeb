// Whole engine processes: start-up, Main, shutdown and exit codes, read from standard error.
#include <gtest/gtest.h>
#include <signal.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "EngineTest.hpp"
#include "TestSupport.hpp"

namespace
{
	using zlv::test::FindLine;
	using zlv::test::SplitLines;

	constexpr size_t npos = std::string::npos;

	const std::string Initialized = "[info]    \xE2\x9C\x85 Zelvo engine has initialized";
	const std::string Terminated = "[info]    \xE2\x9C\x85 Zelvo engine has terminated";
	const std::string Hint = "\n\nFor more information, run the program under gdb with `catch throw` to stop where the "
	                         "exception is thrown.\n";

	struct ScenarioRun
	{
		zlv::test::ProcessResult result;
		std::vector<std::string> lines;
	};

	ScenarioRun RunScenario(const std::vector<std::string>& arguments)
	{
		std::vector<std::string> argv{ZELVO_ENGINE_SCENARIOS};
		argv.insert(argv.end(), arguments.begin(), arguments.end());
		ScenarioRun run{zlv::test::RunProcess(argv, {}), {}};
		run.lines = SplitLines(run.result.err);
		return run;
	}

	TEST(EngineProcess, MainReturningAtOnceEndsNormally)
	{
		const ScenarioRun run = RunScenario({"return"});
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
		const size_t initialized = FindLine(run.lines, Initialized);
		ASSERT_NE(initialized, npos) << run.result.err;
		EXPECT_NE(FindLine(run.lines, Terminated, initialized), npos);
		EXPECT_EQ(FindLine(run.lines, "System::Update()"), npos);
	}

	TEST(EngineProcess, ExitAfterThreeFramesLogsInOrder)
	{
		const ScenarioRun run = RunScenario({"exit-after-3-frames"});
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
		const size_t initialized = FindLine(run.lines, Initialized);
		const size_t exitLine =
		    FindLine(run.lines, "[info]    \xF0\x9F\x9A\xAA System::Update(): System::Exit() has called");
		const size_t frames = FindLine(run.lines, ": frames 3");
		const size_t terminated = FindLine(run.lines, Terminated);
		ASSERT_NE(initialized, npos) << run.result.err;
		ASSERT_NE(exitLine, npos) << run.result.err;
		ASSERT_NE(frames, npos) << run.result.err;
		ASSERT_NE(terminated, npos) << run.result.err;
		EXPECT_LT(initialized, exitLine);
		EXPECT_LT(exitLine, frames);
		EXPECT_LT(frames, terminated);
	}

	// A termination signal ends the frame loop as System::Exit does: Main goes on to its end, the engine shuts down
	// and the exit status is 0.
	class EngineProcessSignal : public testing::TestWithParam<int>
	{
	};

	TEST_P(EngineProcessSignal, EndsTheLoopAndShutsDownNormally)
	{
		const ScenarioRun run = RunScenario({"signal-after-3-frames", std::to_string(GetParam())});
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
		const size_t signalLine = FindLine(
		    run.lines, "[info]    \xF0\x9F\x9A\xAA System::Update(): the process was asked to end by a signal");
		const size_t frames = FindLine(run.lines, ": frames ");
		const size_t terminated = FindLine(run.lines, Terminated);
		ASSERT_NE(signalLine, npos) << run.result.err;
		ASSERT_NE(frames, npos) << run.result.err;
		ASSERT_NE(terminated, npos) << run.result.err;
		EXPECT_LT(signalLine, frames);
		EXPECT_LT(frames, terminated);
	}

	INSTANTIATE_TEST_SUITE_P(Signals, EngineProcessSignal, testing::Values(SIGTERM, SIGINT, SIGHUP));

	struct TriggerCase
	{
		const char* actions;
		const char* triggers;
		const char* line;
		const char* frames;
	};

	class EngineProcessTrigger : public testing::TestWithParam<TriggerCase>
	{
	};

	TEST_P(EngineProcessTrigger, EndsTheLoopWithItsLine)
	{
		const TriggerCase& c = GetParam();
		const ScenarioRun run = RunScenario({"report", c.actions, c.triggers});
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
		const size_t line = FindLine(run.lines, std::string{"[info]    \xF0\x9F\x9A\xAA System::Update(): "} + c.line);
		ASSERT_NE(line, npos) << run.result.err;
		EXPECT_NE(FindLine(run.lines, std::string{": frames "} + c.frames, line), npos) << run.result.err;
		// One cause per end.
		EXPECT_EQ(FindLine(run.lines, "System::Update():", line + 1), npos) << run.result.err;
	}

	INSTANTIATE_TEST_SUITE_P(
	    Triggers, EngineProcessTrigger,
	    testing::Values(TriggerCase{"0x01", "0x03", "`UserAction::CloseButtonClicked` has occurred", "0"},
	                    TriggerCase{"0x0A", "0x03", "`UserAction::EscapeKeyDown` has occurred", "0"},
	                    TriggerCase{"0x0A", "0x08", "`UserAction::AnyKeyDown` has occurred", "0"},
	                    TriggerCase{"0x0B", "0x03", "`UserAction::CloseButtonClicked` has occurred", "0"},
	                    TriggerCase{"0x04", "0x04", "`UserAction::WindowDeactivated` has occurred", "0"},
	                    TriggerCase{"0x10", "0x18", "`UserAction::MouseButtonDown` has occurred", "0"},
	                    // Not a trigger: the loop goes on, the action is still reported, System::Exit ends it.
	                    TriggerCase{"0x01", "0x00", "System::Exit() has called", "1"}));

	TEST(EngineProcess, UntriggeredActionsAreStillReported)
	{
		const ScenarioRun run = RunScenario({"report", "0x01", "0x00"});
		EXPECT_NE(FindLine(run.lines, ": user actions 1"), npos) << run.result.err;
	}

	struct ThrowCase
	{
		const char* scenario;
		std::string boxText;
	};

	class EngineProcessThrow : public testing::TestWithParam<ThrowCase>
	{
	};

	// The engine shuts down normally, and the exit status says the program failed.
	TEST_P(EngineProcessThrow, MainThrowingShowsTheTextShutsDownAndExitsWithOne)
	{
		const ThrowCase& c = GetParam();
		const ScenarioRun run = RunScenario({c.scenario});
		EXPECT_EQ(run.result.exitCode, 1) << run.result.err;
		EXPECT_NE(run.result.err.find("\n" + c.boxText), npos) << run.result.err;
		EXPECT_NE(FindLine(run.lines, Terminated), npos) << run.result.err;
	}

	INSTANTIATE_TEST_SUITE_P(
	    Exceptions, EngineProcessThrow,
	    testing::Values(ThrowCase{"throw-parse-error", "[ParseError] Parse::Int32(): Failed to parse \"abc\"" + Hint},
	                    ThrowCase{"throw-runtime-error", "[std::runtime_error] broken \xC3\xBCn\xC3\xAF"
	                                                     "code" +
	                                                         Hint},
	                    ThrowCase{"throw-out-of-range", "[std::out_of_range] index 7" + Hint},
	                    ThrowCase{"throw-logic-error", "[std::exception] not sensible" + Hint},
	                    ThrowCase{"throw-format-error", "Error occured in _fmt : "},
	                    // Outside both hierarchies: reported like a processor exception, still a normal shutdown.
	                    ThrowCase{"throw-int", "Application terminated due to an exception `Unknown Exception`\n"}));

	TEST(EngineProcess, FormatErrorCarriesTheLibraryDescription)
	{
		const ScenarioRun run = RunScenario({"throw-format-error"});
		const size_t begin = run.result.err.find("Error occured in _fmt : ");
		ASSERT_NE(begin, npos) << run.result.err;
		const size_t hint = run.result.err.find(Hint, begin);
		ASSERT_NE(hint, npos) << run.result.err;
		EXPECT_GT(hint, begin + 24); // the description is not empty
	}

	TEST(EngineProcess, UncaughtTypeIsLoggedAsUnknownException)
	{
		const ScenarioRun run = RunScenario({"throw-int"});
		EXPECT_NE(FindLine(run.lines, "[error]   \xF0\x9F\x9B\x91 Application terminated due to an exception "
		                              "`Unknown Exception`"),
		          npos)
		    << run.result.err;
	}

	TEST(EngineProcess, IntegerDivisionByZeroIsReportedAndEndsTheProcess)
	{
		const ScenarioRun run = RunScenario({"divide-by-zero"});
		EXPECT_NE(run.result.exitCode, 0) << run.result.err;
		const size_t logLine = FindLine(run.lines, "[error]   \xF0\x9F\x9B\x91 Application terminated due to an "
		                                           "exception `EXCEPTION_INT_DIVIDE_BY_ZERO`");
		ASSERT_NE(logLine, npos) << run.result.err;
		ASSERT_LT(logLine + 1, run.lines.size());
		EXPECT_EQ(run.lines[logLine + 1], "Application terminated due to an exception `EXCEPTION_INT_DIVIDE_BY_ZERO`");
		// No engine code runs after the fault.
		EXPECT_EQ(FindLine(run.lines, ": result"), npos);
		EXPECT_EQ(FindLine(run.lines, Terminated), npos);
	}

	struct FailureCase
	{
		const char* scenario;
		const char* text;
		size_t copies; // debugger output, plus the box for the main thread's stages
		bool initialized;
	};

	class EngineProcessStartupFailure : public testing::TestWithParam<FailureCase>
	{
	};

	TEST_P(EngineProcessStartupFailure, ExitsWithMinusOne)
	{
		const FailureCase& c = GetParam();
		const ScenarioRun run = RunScenario({c.scenario});
		EXPECT_EQ(run.result.exitCode, 255) << run.result.err;
		size_t copies = 0;
		for (const auto& line : run.lines)
		{
			copies += (line == c.text) ? 1 : 0;
		}
		EXPECT_EQ(copies, c.copies) << run.result.err;
		EXPECT_EQ(FindLine(run.lines, Initialized) != npos, c.initialized) << run.result.err;
		// Whichever thread's stage failed, the log says why at level Error.
		EXPECT_NE(FindLine(run.lines, std::string{"[error]   \xF0\x9F\x9B\x91 Start-up failed: "} + c.text), npos)
		    << run.result.err;
	}

	INSTANTIATE_TEST_SUITE_P(
	    Stages, EngineProcessStartupFailure,
	    testing::Values(FailureCase{"fail:CSystem::init", "[EngineError] Injected failure in CSystem::init", 2, false},
	                    FailureCase{"fail:CWindow::init", "[EngineError] Injected failure in CWindow::init", 1, false},
	                    FailureCase{"fail:CSystem::init2", "[EngineError] Injected failure in CSystem::init2", 2,
	                                false},
	                    FailureCase{"fail:CRenderer::prepare", "[EngineError] Injected failure in CRenderer::prepare",
	                                2, false}));

	// Without a window the engine needs the X server only for the clipboard's watch of other programs' copies: the
	// banner counts the displays over that same connection, and nothing else connects.
	TEST(EngineProcess, HeadlessProgramOpensOneXConnection)
	{
		if (std::getenv("DISPLAY") == nullptr)
		{
			GTEST_SKIP() << "needs an X display";
		}
		const ScenarioRun run = RunScenario({"x-connections"});
		ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
		EXPECT_NE(FindLine(run.lines, ": x connections at Main: opened 1 closed 0"), npos) << run.result.err;
		EXPECT_NE(FindLine(run.lines, ": x connections after a frame: opened 1 closed 0"), npos) << run.result.err;
		const size_t displays = FindLine(run.lines, "Connected displays: ");
		ASSERT_NE(displays, npos) << run.result.err;
		EXPECT_EQ(run.lines[displays].substr(run.lines[displays].rfind(' ') + 1), "1") << run.result.err;
	}

	// The first frame has nothing ready beforehand (the driver just loaded, every shader compiled on first use, every
	// glyph new), yet it shows the same pixels as the frame after it.
	TEST(EngineProcess, FirstFrameShowsTheSamePixelsAsTheSecond)
	{
		if (std::getenv("DISPLAY") == nullptr)
		{
			GTEST_SKIP() << "needs an X display";
		}
		const zlv::test::TempDir dir;
		const ScenarioRun run = RunScenario({"first-two-frames", dir.path().string()});
		ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
		const ScenarioRun shots =
		    RunScenario({"compare-shots", (dir.path() / "first.png").string(), (dir.path() / "second.png").string()});
		const size_t line = FindLine(shots.lines, ": shots 800x600 800x600 differing 0 colours ");
		ASSERT_NE(line, npos) << shots.result.err;
		// Background, rectangle, circle, line, text and their blended edges: far more than a cleared frame.
		const std::string& text = shots.lines[line];
		EXPECT_GE(std::stoi(text.substr(text.rfind(' ') + 1)), 10) << text;
	}

	TEST(EngineProcess, DeltaTimeIsZeroOnTheFirstFrameThenCapped)
	{
		const ScenarioRun run = RunScenario({"delta-time"});
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
		EXPECT_NE(FindLine(run.lines, ": delta true true true"), npos) << run.result.err;
	}

	TEST(EngineProcess, HandleBuiltBeforeTheEngineAborts)
	{
		const ScenarioRun run = RunScenario({"handle-before-engine"});
		EXPECT_EQ(run.result.exitCode, 128 + 6) << run.result.err;
		EXPECT_NE(FindLine(run.lines, "`TestHandle` must be initialized after engine-setup. Please fix the C++ code."),
		          npos)
		    << run.result.err;
		EXPECT_EQ(FindLine(run.lines, Initialized), npos);
	}

	// The exit path is quick, but not at the cost of what the program wrote: the file closed by its writer as Main
	// ends and the screenshot of the last presented frame are whole on disk once the process has ended.
	TEST(EngineProcess, WhatMainWroteIsWholeOnDiskAfterTheExit)
	{
		if (std::getenv("DISPLAY") == nullptr)
		{
			GTEST_SKIP() << "needs an X display";
		}
		const zlv::test::TempDir dir;
		const ScenarioRun run = RunScenario({"write-and-capture", dir.path().string()});
		ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
		EXPECT_NE(FindLine(run.lines, ": last update false"), npos) << run.result.err;

		std::ifstream file{dir.path() / "main.txt", std::ios::binary};
		const std::string text{std::istreambuf_iterator<char>{file}, std::istreambuf_iterator<char>{}};
		// The writer's default form: UTF-8 with a byte-order mark, CR LF line ends.
		std::string expected = "\xEF\xBB\xBF";
		for (int i = 0; i < 100000; ++i)
		{
			expected += "line " + std::to_string(i) + "\r\n";
		}
		EXPECT_EQ(text.size(), expected.size());
		EXPECT_TRUE(text == expected);

		const ScenarioRun shot = RunScenario({"read-shot", (dir.path() / "shot.png").string()});
		EXPECT_NE(FindLine(shot.lines, ": shot 800x600 255,0,0 0,0,255"), npos) << shot.result.err;
	}
}
