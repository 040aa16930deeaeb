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

	const std::string Initialized = "[info]    \xE2\x9C\x85 Zelvo engine has initialized";

	struct ScenarioRun
	{
		zlv::test::ProcessResult result;
		std::vector<std::string> lines;
	};

	ScenarioRun RunScenario(const std::string& scenario, std::vector<std::string> env = {})
	{
		env.push_back("ASAN_OPTIONS=detect_leaks=0");
		ScenarioRun run{zlv::test::RunProcess({ZELVO_SERVICES_SCENARIOS, scenario}, env), {}};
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
			if ((colon == npos) || (line.find_first_not_of("0123456789") != colon))
			{
				continue;
			}
			const std::string text = line.substr(colon + 2);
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
			const size_t at = FindLine(run.lines, banner[i], previous);
			ASSERT_NE(at, npos) << banner[i] << "\n" << run.result.err;
			EXPECT_EQ(at, i) << "banner line " << i << " is not line " << i << " of the log";
			previous = at + 1;
		}
		EXPECT_LE(previous, FindLine(run.lines, Initialized));
	}

	TEST(ServicesProcess, AssetsMadeEveryFrameEndTheLoopInTheThirtiethFrame)
	{
		const ScenarioRun run = RunScenario("asset-churn");
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
		const size_t fire =
		    FindLine(run.lines, "[error]   \xF0\x9F\x94\xA5 Assets have been created and released every "
		                        "frame. Set Profiler::EnableAssetCreationWarning(false) to suppress "
		                        "this assertion.");
		ASSERT_NE(fire, npos) << run.result.err;
		EXPECT_TRUE(run.lines[fire].ends_with("this assertion.")) << run.lines[fire];
		EXPECT_EQ(Reports(run), std::vector<std::string>{"frames 30"});
	}

	TEST(ServicesProcess, AssetCreationWarningCanBeTurnedOff)
	{
		const ScenarioRun run = RunScenario("asset-churn-warning-off");
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
		EXPECT_EQ(FindLine(run.lines, "\xF0\x9F\x94\xA5"), npos);
		EXPECT_EQ(Reports(run), std::vector<std::string>{"frames 40"});
	}

	TEST(ServicesProcess, AddonsRunByPriorityAndOneCanEndTheLoop)
	{
		const ScenarioRun run = RunScenario("addons");
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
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
		const int later = std::stoi(reports[1].substr(std::string{"fps after a second "}.size()));
		EXPECT_GT(later, 1);
	}

	TEST(ServicesProcess, ConsoleWritesReachStandardOutput)
	{
		const ScenarioRun run = RunScenario("console");
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
		EXPECT_EQ(run.result.out, "first second \xE2\x9C\x85\n");
	}

	TEST(ServicesProcess, NoticesPageIsWrittenAndHandedToTheDesktopAsOneArgument)
	{
		zlv::test::TempDir dir;
		const std::string bin = dir.file("bin");
		const std::string record = dir.file("opened.txt");
		std::filesystem::create_directories(bin);
		// Stands in for the desktop's handler: records each argument on a line of its own.
		zlv::test::WriteFileBytes(bin + "/xdg-open",
		                          "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record + "'\n");
		::chmod((bin + "/xdg-open").c_str(), 0755);

		const ScenarioRun run =
		    RunScenario("licenses", {"PATH=" + bin + ":/usr/bin:/bin", "XDG_CACHE_HOME=" + dir.file("cache"),
		                             "HOME=" + dir.path().string()});
		EXPECT_EQ(run.result.exitCode, 0) << run.result.err;

		const std::string page = dir.file("cache") + "/ZelvoApps/Quiz Game/Licenses.html";
		EXPECT_EQ(zlv::test::ReadFileBytes(record), page + "\n");

		const std::string html = zlv::test::ReadFileBytes(page);
		ASSERT_FALSE(html.empty()) << run.result.err;
		const size_t app = html.find("<div class=\"c0\">\r\nQuiz\r\n");
		const size_t engine = html.find("<div class=\"c0\">\r\nZelvo Engine\r\n");
		ASSERT_NE(app, npos);
		ASSERT_NE(engine, npos);
		EXPECT_LT(app, engine);
		EXPECT_NE(html.find("&lt;i&gt;ours&lt;/i&gt;"), npos);
	}
}
