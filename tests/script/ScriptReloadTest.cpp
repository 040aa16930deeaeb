// Reloading file scripts: the new module replaces the old one for the table, the old one keeps working for its
// holders, and nothing piles up in the script engine.
#include <gtest/gtest.h>
#include "ScriptTestHost.hpp"

namespace zlv
{
	namespace
	{
		using namespace AngelScript;
		using test::ScriptFiles;

		// Runs `int main()` on a module held from before.
		String RunHeld(const std::shared_ptr<ScriptModule>& held)
		{
			// Works from the held pointer alone and does not ask the table, so it can still run
			// after the id was reloaded or released.
			asIScriptFunction* function = held->module->GetFunctionByName("main");
			held->context->Prepare(function);
			const int result = held->context->Execute();
			// The return register is read as unsigned. The cast to int32 restores the sign before
			// widening; without it -1 would come out as 4294967295.
			const String text = (result == asEXECUTION_FINISHED) ? test::ScriptText(int64{static_cast<int32>(held->context->GetReturnDWord())})
			                                                     : String{U"failed"};
			held->context->Unprepare();
			return text;
		}
	}

	TEST(ScriptReload, ANewBuildServesTheTableAndTheOldOneItsHolders)
	{
		ScriptFiles files;
		const String path = files.write("r.as", "int main() { return 1; }\n");
		const ScriptID id = Script::CreateFromFile(path);
		// Taken before the first reload. This shared pointer is what keeps the first build usable
		// through the rest of the test.
		const std::shared_ptr<ScriptModule> first = Script::GetModule(id);
		ASSERT_TRUE(Script::Compiled(id));

		files.write("r.as", "int main() { return 2; }\n");
		EXPECT_TRUE(Script::Reload(id, 0));
		EXPECT_EQ(test::RunMain(id), U"2");
		EXPECT_EQ(RunHeld(first), U"1");
		EXPECT_NE(Script::GetModule(id), first);
		EXPECT_EQ(Script::GetModule(id)->id, id);

		// `return ;` in an int function does not compile. A failed reload does not fall back to
		// the build that returned 2: the table then holds an entry with a null module and the new
		// messages.
		files.write("r.as", "int main() { return ; }\n");
		EXPECT_FALSE(Script::Reload(id, 0));
		EXPECT_FALSE(Script::Compiled(id));
		EXPECT_FALSE(Script::GetMessages(id).empty());
		EXPECT_EQ(Script::GetModule(id)->module, nullptr);
		EXPECT_EQ(RunHeld(first), U"1") << "the held module outlives a failed reload";

		files.write("r.as", "int main() { return 3; }\n");
		// The id is still valid after the failed build, so a later reload can repair it. The flags
		// belong to the single reload: this one asks for line cues, the earlier ones passed 0.
		EXPECT_TRUE(Script::Reload(id, Script::WithLineCues));
		EXPECT_TRUE(Script::GetModule(id)->lineCues);
		EXPECT_TRUE(Script::GetMessages(id).empty());
		EXPECT_EQ(test::RunMain(id), U"3");
		Script::Release(id);
		EXPECT_EQ(RunHeld(first), U"1") << "and the script's release";
	}

	TEST(ScriptReload, CodeScriptsDoNotReload)
	{
		const ScriptID id = Script::CreateFromCode(U"int main() { return 4; }");
		const auto module = Script::GetModule(id);
		// A script from code has no file to read again. The refusal leaves the current module in
		// place, unlike a failed build of a file script.
		EXPECT_FALSE(Script::Reload(id, 0));
		EXPECT_EQ(Script::GetModule(id), module);
		EXPECT_EQ(test::RunMain(id), U"4");
		Script::Release(id);
	}

	TEST(ScriptReload, TwoFileScriptsReloadIndependently)
	{
		ScriptFiles files;
		const ScriptID a = Script::CreateFromFile(files.write("a.as", "int main() { return 10; }\n"));
		const ScriptID b = Script::CreateFromFile(files.write("b.as", "int main() { return 20; }\n"));
		for (int round = 0; round < 3; ++round)
		{
			// Both are reloaded before either runs, so a reload that touched the other script's
			// entry would show in the results.
			EXPECT_TRUE(Script::Reload(a, 0));
			EXPECT_TRUE(Script::Reload(b, 0));
			EXPECT_EQ(test::RunMain(a), U"10");
			EXPECT_EQ(test::RunMain(b), U"20");
		}
		Script::Release(a);
		Script::Release(b);
	}

	TEST(ScriptReload, ALongReloadLoopKeepsTheEngineSmall)
	{
		ScriptFiles files;
		const ScriptID id = Script::CreateFromFile(files.write("loop.as", "int main() { return 5; }\n"));
		asIScriptEngine* engine = Script::GetEngine();
		// The count already includes this script's own module, which is why it ends at before - 1
		// once the script is released.
		const asUINT before = engine->GetModuleCount();
		for (int i = 0; i < 200; ++i)
		{
			ASSERT_TRUE(Script::Reload(id, 0));
		}
		EXPECT_EQ(engine->GetModuleCount(), before);
		// Failed builds leave nothing behind either.
		for (int i = 0; i < 20; ++i)
		{
			// A failed build still returns an id that has to be released, here at once.
			Script::Release(Script::CreateFromCode(U"int main() { return ; }"));
		}
		EXPECT_EQ(engine->GetModuleCount(), before);
		EXPECT_EQ(test::RunMain(id), U"5");
		Script::Release(id);
		EXPECT_EQ(engine->GetModuleCount(), before - 1);
	}

	TEST(ScriptReload, IncludedFilesFollowTheLastBuild)
	{
		ScriptFiles files;
		files.write("one.as", "int one() { return 1; }\n");
		const String path = files.write("m.as", "#include \"one.as\"\nint main() { return one(); }\n");
		const ScriptID id = Script::CreateFromFile(path);
		EXPECT_EQ(Script::GetIncludedFiles(id), Array<FilePath>{files.path("one.as")});
		files.write("m.as", "int main() { return 0; }\n");
		EXPECT_TRUE(Script::Reload(id, 0));
		// The list is rebuilt with each build: the new m.as includes nothing, so one.as must be
		// gone from it.
		EXPECT_TRUE(Script::GetIncludedFiles(id).empty());
		Script::Release(id);
	}
}
