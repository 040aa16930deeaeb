// `Main` of the engine-hosted test binaries (zelvo_add_engine_gtest): every test runs on the engine's main
// thread inside a running headless engine. Compiled only into those binaries.
#ifdef ZELVO_ENGINE_TEST_MAIN
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "EngineTest.hpp"
#include "HangWatchdog.hpp"
#include "core/engine/EngineHooks.hpp"
#include "core/engine/EngineProcess.hpp"
#include "zlv/EngineOptions.hpp"

namespace
{
	// Before start-up, as the engine requires.
#ifdef ZELVO_ENGINE_TEST_OPENGL
	[[maybe_unused]] const bool g_renderer = (zlv::SetEngineOption(zlv::EngineOption::Renderer::OpenGL), true);
#else
	[[maybe_unused]] const bool g_renderer = (zlv::SetEngineOption(zlv::EngineOption::Renderer::Headless), true);
#endif
}

void Main()
{
	// A box nobody can click would hang the run; tests that look at notifications install their own capture.
	zlv::EngineHooks::SetNotificationHook([](zlv::StringView) {});

	zlv::detail::CommandLineArgv arguments;

	testing::InitGoogleTest(arguments.argc(), arguments.argv());
	// Well inside CTest's own timeout, so that a hung test still leaves its stacks in the log.
	testing::UnitTest::GetInstance()->listeners().Append(new zlv::test::HangWatchdog{std::chrono::seconds{180}});
	zlv::EngineHooks::SetNormalExitCode(RUN_ALL_TESTS());
}
#endif
