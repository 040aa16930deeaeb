// Whole engine processes for the services: read from standard output and standard error.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <string>
#include <vector>
#include "EngineTest.hpp"
#include "TestSupport.hpp"

namespace
{
	using zlv::test::FindLine;
	using zlv::test::SplitLines;

	constexpr size_t npos = std::string::npos;

	// Level tags are padded to ten characters, so the spaces belong to the text that is searched
	// for.
	const std::string Initialized = "[info]    \xE2\x9C\x85 Zelvo engine has initialized";

	struct ScenarioRun
	{
		zlv::test::ProcessResult result;
		std::vector<std::string> lines;
	};

	// Takes env by value because it adds a setting of its own to the caller's list.
	ScenarioRun RunScenario(const std::string& scenario, std::vector<std::string> env = {})
	{
		// In a build with AddressSanitizer, a leak report at exit would change the exit code and
		// add lines to standard error, and the tests check both.
		env.push_back("ASAN_OPTIONS=detect_leaks=0");
		ScenarioRun run{zlv::test::RunProcess({ZELVO_SERVICES_SCENARIOS, scenario}, env), {}};
		// The log goes to standard error, so lines is split from err; out is left for the console
		// test.
		run.lines = SplitLines(run.result.err);
		return run;
	}

	// The App lines the scenario reported, in order, without their time (App lines carry no level tag).
	std::vector<std::string> Reports(const ScenarioRun& run)
	{
		std::vector<std::string> reports;
		for (const auto& line : run.lines)
		{
			const size_t colon = line.find(": ");
			// The text before the first colon must be digits only. In "123: frames 30" the colon
			// and the first non-digit are both at 3, so the line is kept; in "CPU: x" they are at
			// 3 and 0, so it is skipped.
			if ((colon == npos) || (line.find_first_not_of("0123456789") != colon))
			{
				continue;
			}
			const std::string text = line.substr(colon + 2);
			// A bracket marks a tagged line of another level. It follows that a scenario's report
			// must not begin with one.
			if (!text.starts_with("["))
			{
				reports.push_back(text);
			}
		}
		return reports;
	}

	TEST(ServicesProcess, BannerOpensTheLogInOrder)
	{
		const ScenarioRun run = RunScenario("banner");
		ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
		// Beginnings only, since the date, system, processor, memory and displays differ between
		// machines.
		const std::vector<std::string> banner{
		    "[info]    \xE2\x84\xB9\xEF\xB8\x8F 20",
		    "[info]    \xE2\x84\xB9\xEF\xB8\x8F Zelvo Engine (0.6.6) Linux Desktop [Release build]",
		    "[info]    \xE2\x84\xB9\xEF\xB8\x8F Linux version: ",
		    "[info]    \xE2\x84\xB9\xEF\xB8\x8F CPU: ",
		    "[info]    \xE2\x84\xB9\xEF\xB8\x8F Memory: [Physical Available: ",
		    "[info]    \xE2\x84\xB9\xEF\xB8\x8F Connected displays: ",
		    "[info]    \xE2\x8C\x9B Preparing for setup...",
		};
		size_t previous = 0;
		for (size_t i = 0; i < banner.size(); ++i)
		{
			// The search starts after the previous match, so a banner line can't be matched
			// earlier in the log than the one before it.
			const size_t at = FindLine(run.lines, banner[i], previous);
			// Has to stop the test: npos + 1 wraps to 0, and the next search would start again at
			// the top.
			ASSERT_NE(at, npos) << banner[i] << "\n" << run.result.err;
			// Stricter than order alone: banner line i must be line i of the log, so nothing may
			// come before or between these lines.
			EXPECT_EQ(at, i) << "banner line " << i << " is not line " << i << " of the log";
			previous = at + 1;
		}
		EXPECT_LE(previous, FindLine(run.lines, Initialized));
	}

	TEST(ServicesProcess, AssetsMadeEveryFrameEndTheLoopInTheThirtiethFrameAndTheProcessFails)
	{
		const ScenarioRun run = RunScenario("asset-churn");
		EXPECT_EQ(run.result.exitCode, 1) << run.result.err;
		const size_t fire =
		    FindLine(run.lines, "[error]   \xF0\x9F\x94\xA5 Assets have been created and released every "
		                        "frame. Create each asset (Font, Texture, Audio, Shader, ...) once, outside the "
		                        "frame loop, and keep it while it is used: `const Font font{30};` before "
		                        "`while (System::Update())`, then `font(text).draw()` inside. Set "
		                        "Profiler::EnableAssetCreationWarning(false) to suppress this assertion.");
		// Guards the index in the next line, which would be out of range for npos.
		ASSERT_NE(fire, npos) << run.result.err;
		// Together with the search for the beginning, this shows that nothing follows the message
		// on its line.
		EXPECT_TRUE(run.lines[fire].ends_with("this assertion.")) << run.lines[fire];
		// The scenario would run up to 100 frames. It counts a frame before updating it, so the
		// one that ends the loop is included.
		EXPECT_EQ(Reports(run), std::vector<std::string>{"frames 30"});
	}

	TEST(ServicesProcess, AssetCreationWarningCanBeTurnedOff)
	{
		// The scenario stops by itself after 40 frames, ten more than the warning needs, so
		// reaching 40 shows that it stayed off.
		const ScenarioRun run = RunScenario("asset-churn-warning-off");
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
		EXPECT_EQ(FindLine(run.lines, "\xF0\x9F\x94\xA5"), npos);
		EXPECT_EQ(Reports(run), std::vector<std::string>{"frames 40"});
	}

	TEST(ServicesProcess, AddonsRunByPriorityAndOneCanEndTheLoop)
	{
		const ScenarioRun run = RunScenario("addons");
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
		// Higher priority goes first and equal ones keep their order of registration; all draws
		// come before the updates of a frame. In the second frame zeroA ends the loop, so zeroB is
		// drawn but no longer updated.
		const std::vector<std::string> expected{
		    "draw ten", "draw zeroA", "draw zeroB", "update ten", "update zeroA", "update zeroB",
		    "draw ten", "draw zeroA", "draw zeroB", "update ten", "update zeroA", "frames 2",
		};
		EXPECT_EQ(Reports(run), expected);
	}

	TEST(ServicesProcess, FrameRateReadsOneUntilTheFirstSecondHasPassed)
	{
		const ScenarioRun run = RunScenario("fps");
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
		const std::vector<std::string> reports = Reports(run);
		ASSERT_EQ(reports.size(), 2u) << run.result.err;
		EXPECT_EQ(reports[0], "fps at start 1");
		// Cuts off the fixed words so that only the number is converted. Its exact value depends
		// on the machine, hence the loose bound.
		const int later = std::stoi(reports[1].substr(std::string{"fps after a second "}.size()));
		EXPECT_GT(later, 1);
	}

	TEST(ServicesProcess, ConsoleWritesReachStandardOutput)
	{
		const ScenarioRun run = RunScenario("console");
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
		// Compared in full: log lines must not leak into standard output.
		EXPECT_EQ(run.result.out, "first second \xE2\x9C\x85\n");
	}

	TEST(ServicesProcess, NoticesPageIsWrittenAndHandedToTheDesktopAsOneArgument)
	{
		zlv::test::TempDir dir;
		// Put first in PATH below, so the script in it is found before any installed xdg-open.
		const std::string bin = dir.file("bin");
		const std::string record = dir.file("opened.txt");
		std::filesystem::create_directories(bin);
		// Stands in for the desktop's handler: records each argument on a line of its own.
		zlv::test::WriteFileBytes(bin + "/xdg-open",
		                          "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record + "'\n");
		::chmod((bin + "/xdg-open").c_str(), 0755);

		// The cache and home folders also lie in the temporary directory, so the run doesn't touch
		// the user's own files.
		const ScenarioRun run =
		    RunScenario("licenses", {"PATH=" + bin + ":/usr/bin:/bin", "XDG_CACHE_HOME=" + dir.file("cache"),
		                             "HOME=" + dir.path().string()});
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;

		// The application name contains a space. Were the path split on its way to the handler,
		// the record would have two lines instead of one.
		const std::string page = dir.file("cache") + "/ZelvoApps/Quiz Game/Licenses.html";
		EXPECT_EQ(zlv::test::ReadFileBytes(record), page + "\n");

		const std::string html = zlv::test::ReadFileBytes(page);
		ASSERT_FALSE(html.empty()) << run.result.err;
		const size_t app = html.find("<div class=\"c0\">\r\nQuiz\r\n");
		const size_t engine = html.find("<div class=\"c0\">\r\nZelvo Engine\r\n");
		// Both headings must be found before they are compared: npos is the largest size_t, so a
		// missing engine heading would pass as coming later.
		ASSERT_NE(app, npos);
		ASSERT_NE(engine, npos);
		EXPECT_LT(app, engine);
		// The licence text was given as markup and must appear escaped, so that the browser shows
		// it literally.
		EXPECT_NE(html.find("&lt;i&gt;ours&lt;/i&gt;"), npos);
	}
}

namespace
{
	// One line per level from the program; what ZELVO_LOG_LEVEL lets through to standard error.
	struct LevelCase
	{
		const char* setting;  // the variable's value (empty: as if not set)
		int shownUpTo;        // the most detailed level of the program's lines on standard error
		bool warned;          // one Warning line names the accepted values
	};

	// GoogleTest finds this through the namespace of LevelCase and uses it in failure messages,
	// instead of printing the raw bytes of the struct.
	void PrintTo(const LevelCase& c, std::ostream* os)
	{
		*os << '"' << c.setting << '"';
	}

	class ServicesLogLevel : public testing::TestWithParam<LevelCase>
	{
	};

	TEST_P(ServicesLogLevel, KeepsMoreDetailedLinesOffStandardError)
	{
		const LevelCase& c = GetParam();
		// For the first case this sets the variable to an empty value, which must act like the
		// default, level 3.
		const ScenarioRun run = RunScenario("every-level", {std::string{"ZELVO_LOG_LEVEL="} + c.setting});
		ASSERT_EQ(run.result.exitCode, 0) << run.result.err;

		// Indexed by level, 0 being the least detailed. The App level at index 3 has no tag.
		const char* const prefixes[] = {"[error]   ", "[fail]    ", "[warning] ", "",
		                                "[info]    ", "[trace]   ", "[verbose] "};
		for (int level = 0; level <= 6; ++level)
		{
			const std::string line = std::string{prefixes[level]} + "level " + std::to_string(level);
			bool exact = false;
			for (const std::string& l : run.lines)
			{
				// The colon must stand directly before the tag. Without it, the untagged text of
				// level 3 would also match at the end of a tagged line.
				exact = exact || l.ends_with(": " + line);
			}
			// Checks both directions: for "warning", levels 0 to 2 must be there and levels 3 to 6
			// must not.
			EXPECT_EQ(exact, level <= c.shownUpTo) << c.setting << " level " << level << "\n" << run.result.err;
		}

		// The engine's own lines obey the same threshold: every log line is at most that detailed.
		for (const std::string& line : run.lines)
		{
			const size_t colon = line.find(": ");
			// Leaves out lines without a number in front of the colon. The test for 0 is needed
			// because a line starting with a colon has its first non-digit there too and would
			// pass the last condition.
			if ((colon == npos) || (colon == 0) || (line.find_first_not_of("0123456789") != colon))
			{
				continue;
			}
			const std::string rest = line.substr(colon + 2);
			for (int level = c.shownUpTo + 1; level <= 6; ++level)
			{
				// Every string starts with the empty App prefix, so checking level 3 here would
				// fail for any log line.
				if (level != 3)
				{
					EXPECT_FALSE(rest.starts_with(prefixes[level])) << c.setting << ": " << line;
				}
			}
		}

		size_t warnings = 0;
		for (const std::string& line : run.lines)
		{
			if (line.find("ZELVO_LOG_LEVEL") != npos)
			{
				// Counts each line that mentions the variable, so an unexpected notice for an
				// accepted value would be caught as well.
				++warnings;
				EXPECT_NE(line.find("[warning] "), npos) << line;
				EXPECT_NE(line.find("error, fail, warning, app, info, trace, verbose"), npos) << line;
				EXPECT_NE(line.find(std::string{"`"} + c.setting + "`"), npos) << line;
			}
		}
		// Only "loud" isn't accepted: it gives one warning and then the default level 3, which
		// still lets that warning through.
		EXPECT_EQ(warnings, c.warned ? 1u : 0u) << run.result.err;
	}

	// "INFO" shows that case doesn't matter. The last argument names each test after its setting;
	// GoogleTest doesn't allow an empty name, so the empty setting becomes "unset".
	INSTANTIATE_TEST_SUITE_P(Settings, ServicesLogLevel,
	                         testing::Values(LevelCase{"", 3, false}, LevelCase{"error", 0, false},
	                                         LevelCase{"warning", 2, false}, LevelCase{"app", 3, false},
	                                         LevelCase{"INFO", 4, false}, LevelCase{"verbose", 6, false},
	                                         LevelCase{"loud", 3, true}),
	                         [](const testing::TestParamInfo<LevelCase>& info)
	                         { return *info.param.setting ? std::string{info.param.setting} : std::string{"unset"}; });
}
