// The README's Scripts section: its C++ program (built from the README's text) runs its script (also the README's
// text) headless; the same program on a script that throws, or that does not compile, fails with status 1 and
// says why in the log.
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>
#include "TestSupport.hpp"

namespace
{
	constexpr size_t npos = std::string::npos;

	// The README's program in a folder of its own whose main.as holds `script`.
	zlv::test::ProcessResult RunHostOn(const std::string& script, zlv::test::TempDir& dir)
	{
		zlv::test::WriteFileBytes(dir.file("main.as"), script);
		const std::filesystem::path previous = std::filesystem::current_path();
		std::filesystem::current_path(dir.path());
		zlv::test::ProcessResult result =
		    zlv::test::RunProcess({ZELVO_README_HOST}, {"ASAN_OPTIONS=detect_leaks=0", "ZELVO_LOG_LEVEL=app"});
		std::filesystem::current_path(previous);
		return result;
	}

	TEST(ReadmeScripts, TheHostRunsTheScriptsGameLoopAndEndsWell)
	{
		zlv::test::TempDir dir;
		const std::string script = zlv::test::ReadFileBytes(ZELVO_README_SCRIPT);
		ASSERT_NE(script.find("void Main()"), npos) << "the README's script was not found";
		const zlv::test::ProcessResult run = RunHostOn(script, dir);
		EXPECT_EQ(run.exitCode, 0) << run.err;
		EXPECT_NE(run.err.find(": overlay: Click the circle\n"), npos) << run.err;
		EXPECT_EQ(run.err.find("): error: "), npos) << run.err;
		EXPECT_EQ(run.err.find("): warning: "), npos) << run.err;
		EXPECT_EQ(run.err.find("[error]"), npos) << run.err;
	}

	TEST(ReadmeScripts, AnUncaughtExceptionIsLoggedAndTheHostFails)
	{
		zlv::test::TempDir dir;
		const zlv::test::ProcessResult run = RunHostOn(
		    "int Step(double dt)\n{\n    Array<int> a = {1, 2, 3};\n    return a[int(dt * 100)];\n}\n"
		    "void Main()\n{\n    while (System::Update())\n    {\n        Step(Scene::DeltaTime() + 1);\n    }\n}\n",
		    dir);
		EXPECT_EQ(run.exitCode, 1) << run.err;
		const std::string logged = "[error]   " + std::filesystem::canonical(dir.path()).string() +
		                           "/main.as(4): exception: Index out of bounds (in int Step(double))\n";
		const size_t at = run.err.find(logged);
		ASSERT_NE(at, npos) << run.err;
		EXPECT_EQ(run.err.find(logged, at + 1), npos) << "logged once\n" << run.err;
		EXPECT_NE(run.err.find("main.as ended early"), npos) << run.err;
	}

	TEST(ReadmeScripts, AScriptThatDoesNotCompileIsReportedAndTheHostFails)
	{
		zlv::test::TempDir dir;
		const zlv::test::ProcessResult run = RunHostOn("void Main()\n{\n    int x = ;\n}\n", dir);
		EXPECT_EQ(run.exitCode, 1) << run.err;
		EXPECT_NE(run.err.find("/main.as(3): error: "), npos) << run.err;
		EXPECT_NE(run.err.find("main.as does not compile"), npos) << run.err;
	}
}
