// The frame loop from a script: System::Update with and without the script's own update callback, the word the
// frame step clears, the termination triggers, sleeping, the user-action flags and the concurrency.
#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/Scene.hpp"
#include "zlv/System.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Threading.hpp"
#include "zlv/UserAction.hpp"

namespace zlv::test::SystemBindingTests
{
	namespace
	{
		using namespace AngelScript;
		using ScriptTestText::Text;

		struct UpdateRun
		{
			bool result = false;
			uint64 frameWord = 0;
			int executed = 0;
		};

		// Runs "bool main()" of a compiled script with the user data given (null: left out), the callback set for
		// the script, and reads back the word behind user data 3001.
		UpdateRun RunUpdate(const ScriptID id, const bool withScriptId, const bool withFrameWord)
		{
			UpdateRun run;
			run.frameWord = 3001;
			ScriptID running = id;
			asIScriptContext* context = Script::GetModule(id)->context;
			EXPECT_GE(context->Prepare(Script::GetFunction(id, U"main")), 0);
			context->SetUserData(withScriptId ? &running : nullptr, 3000);
			context->SetUserData(withFrameWord ? &run.frameWord : nullptr, 3001);
			run.executed = context->Execute();
			if (run.executed == asEXECUTION_FINISHED)
			{
				run.result = (context->GetReturnByte() != 0);
			}
			context->Unprepare();
			context->SetUserData(nullptr, 3000);
			context->SetUserData(nullptr, 3001);
			return run;
		}

		double MillisecondsOf(const char* body)
		{
			const auto start = std::chrono::steady_clock::now();
			EXPECT_EQ(RunBody(U"void", Text(body)), U"") << body;
			return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
		}
	}

	TEST(SystemBinding, UpdateStepsOneFramePerCall)
	{
		const int32 before = Scene::FrameCount();
		EXPECT_EQ(RunBody(U"int32", U"int32 n = 0; while (n < 3 && System::Update()) { ++n; } return n;"), U"3");
		EXPECT_EQ(Scene::FrameCount(), before + 3);
	}

	TEST(SystemBinding, TheScriptsCallbackRunsFirst)
	{
		const ScriptID id = Script::CreateFromCode(U"bool main() { return System::Update(); }");
		ASSERT_TRUE(Script::Compiled(id));

		// No callback: the engine's frame step, and the word is cleared.
		int32 frames = Scene::FrameCount();
		UpdateRun run = RunUpdate(id, true, true);
		EXPECT_EQ(run.executed, asEXECUTION_FINISHED);
		EXPECT_TRUE(run.result);
		EXPECT_EQ(run.frameWord, 0u);
		EXPECT_EQ(Scene::FrameCount(), frames + 1);

		// A callback that says false: no frame, the word left alone.
		int calls = 0;
		Script::SetSystemUpdateCallback(id, [&calls] {
			++calls;
			return false;
		});
		frames = Scene::FrameCount();
		run = RunUpdate(id, true, true);
		EXPECT_FALSE(run.result);
		EXPECT_EQ(run.frameWord, 3001u);
		EXPECT_EQ(calls, 1);
		EXPECT_EQ(Scene::FrameCount(), frames);

		// The loop state is untouched: a callback that says true steps the frame again.
		Script::SetSystemUpdateCallback(id, [&calls] {
			++calls;
			return true;
		});
		run = RunUpdate(id, true, true);
		EXPECT_TRUE(run.result);
		EXPECT_EQ(run.frameWord, 0u);
		EXPECT_EQ(calls, 2);
		EXPECT_EQ(Scene::FrameCount(), frames + 1);

		// A context that does not name its script has no callback; without user data 3001 nothing is cleared.
		Script::SetSystemUpdateCallback(id, [&calls] {
			++calls;
			return false;
		});
		run = RunUpdate(id, false, true);
		EXPECT_EQ(run.executed, asEXECUTION_FINISHED);
		EXPECT_TRUE(run.result);
		EXPECT_EQ(run.frameWord, 0u);
		EXPECT_EQ(calls, 2);
		run = RunUpdate(id, false, false);
		EXPECT_TRUE(run.result);
		EXPECT_EQ(run.frameWord, 3001u);
		EXPECT_EQ(Scene::FrameCount(), frames + 3);
		Script::Release(id);
	}

	TEST(SystemBinding, TerminationTriggersAndUserActions)
	{
		const uint32 saved = System::GetTerminationTriggers();
		EXPECT_EQ(Evaluate(U"uint32", U"System::GetTerminationTriggers()"), ScriptText(uint64{saved}));
		EXPECT_EQ(RunBody(U"uint32", U"System::SetTerminationTriggers(UserAction::CloseButtonClicked); "
		                             U"return System::GetTerminationTriggers();"),
		          U"1");
		EXPECT_EQ(System::GetTerminationTriggers(), UserAction::CloseButtonClicked);
		System::SetTerminationTriggers(saved);
		EXPECT_EQ(Evaluate(U"uint32", U"System::GetUserActions()"), ScriptText(uint64{System::GetUserActions()}));

		struct Case
		{
			const char* name;
			uint32 value;
		};
		const Case cases[] = {
		    {"CloseButtonClicked", 0x01}, {"EscapeKeyDown", 0x02}, {"WindowDeactivated", 0x04}, {"AnyKeyDown", 0x08},
		    {"MouseButtonDown", 0x10}, {"AnyKeyOrMouseDown", 0x18}, {"Default", 0x03}, {"NoAction", 0x00},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Evaluate(U"uint32", Text(std::string{"UserAction::"} + c.name)), ScriptText(uint64{c.value}))
			    << c.name;
		}
		EXPECT_EQ(Evaluate(U"bool", U"UserAction::AnyKeyOrMouseDown == (UserAction::AnyKeyDown | UserAction::MouseButtonDown)"),
		          U"true");
		EXPECT_EQ(Evaluate(U"bool", U"UserAction::Default == (UserAction::CloseButtonClicked | UserAction::EscapeKeyDown)"),
		          U"true");
		EXPECT_TRUE(RunBody(U"void", U"UserAction::Default = 0;").starts_with(U"compile error:"));
	}

	TEST(SystemBinding, SleepReturnsAtOnceForNoTime)
	{
		EXPECT_LT(MillisecondsOf("System::Sleep(-1);"), 50.0);
		EXPECT_LT(MillisecondsOf("System::Sleep(Duration(-1.0));"), 50.0);
		// NaN seconds: no undefined conversion, no sleep.
		EXPECT_LT(MillisecondsOf("System::Sleep(Duration(Math::Sqrt(-1.0)));"), 50.0);
		EXPECT_GE(MillisecondsOf("System::Sleep(20);"), 20.0);
		// 0.0015 s is one whole millisecond; 0.025 s is 25.
		EXPECT_GE(MillisecondsOf("System::Sleep(Duration(15.0 / 10000));"), 1.0);
		EXPECT_GE(MillisecondsOf("System::Sleep(Duration(25.0 / 1000));"), 25.0);
	}

	TEST(SystemBinding, ConcurrencyAndShellHandOffs)
	{
		EXPECT_EQ(Evaluate(U"size_t", U"Threading::GetConcurrency()"), ScriptText(uint64{Threading::GetConcurrency()}));
		EXPECT_EQ(Evaluate(U"bool", U"Threading::GetConcurrency() >= 1"), U"true");
		// Neither starts anything: an address of another scheme and a path that does not exist.
		EXPECT_EQ(Evaluate(U"bool", U"System::LaunchBrowser(\"ftp://example.invalid/\")"), U"false");
		EXPECT_EQ(Evaluate(U"bool", U"System::ShowInFileManager(\"/no/such/zelvo/path\")"), U"false");
	}

	// System::Exit ends the frame loop for good, so it runs in a child copy of this test binary.
	TEST(SystemBindingExit, ExitEndsTheLoop)
	{
		if (std::getenv("ZELVO_SCRIPT_EXIT_CHILD") != nullptr)
		{
			EXPECT_EQ(RunBody(U"bool", U"System::Exit(); return System::Update();"), U"false");
			EXPECT_EQ(Evaluate(U"bool", U"System::Update()"), U"false");
			return;
		}
		const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
		const std::filesystem::path log = std::filesystem::temp_directory_path() /
		                                  ("zelvo-script-exit-" + std::to_string(::getpid()) + ".log");
		const std::string command = "ZELVO_SCRIPT_EXIT_CHILD=1 '" + self.string() +
		                            "' --gtest_filter=SystemBindingExit.ExitEndsTheLoop > '" + log.string() + "' 2>&1";
		const int status = std::system(command.c_str());
		std::stringstream output;
		output << std::ifstream{log}.rdbuf();
		std::filesystem::remove(log);
		ASSERT_TRUE(WIFEXITED(status)) << output.str();
		EXPECT_EQ(WEXITSTATUS(status), 0) << output.str();
		EXPECT_NE(output.str().find("[  PASSED  ] 1 test"), std::string::npos) << output.str();
	}
}
