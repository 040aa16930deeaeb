// The script component: creation, table, messages, reload, shutdown.
#include <gtest/gtest.h>
#include "ScriptTestHost.hpp"
#include "core/engine/EngineCore.hpp"
#include "script/script/IZelvoScript.hpp"
#include "tests/support/EngineTest.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	using namespace AngelScript;
	using test::ScriptFiles;

	// The host hands results back as text, so the integer 42 is compared as the string "42" and
	// not as a number.
	TEST(ScriptHost, RunsAFunctionOfAScriptFromCode)
	{
		EXPECT_EQ(test::Evaluate(U"int", U"6 * 7"), U"42");
		EXPECT_EQ(test::RunBody(U"String", U"String s = \"abc\"; s += \"def\"; return s;"), U"abcdef");
	}

	TEST(ScriptHost, EmptyCodeGivesTheNullScript)
	{
		// Empty code gets the id 0, which stands for no script, so there is nothing to release
		// here. The engine must exist all the same.
		EXPECT_EQ(Script::CreateFromCode(U""), 0u);
		EXPECT_NE(Script::GetEngine(), nullptr);
	}

	TEST(ScriptHost, AMessageIsListedAndLoggedInItsTwoForms)
	{
		// The capture has to be in place before the message is written. The discarded retrieval
		// after it empties what earlier work left in the list, since the comparison below wants
		// exactly one entry.
		test::LogCapture log;
		(void)Script::RetrieveMessages();
		Script::GetEngine()->WriteMessage("a.as", 3, 7, asMSGTYPE_WARNING, "x");
		EXPECT_EQ(Script::RetrieveMessages(), Array<String>{U"[warning] a.as(3): x"});
		EXPECT_TRUE(log.contains(U"a.as(3): warning: x"));
		EXPECT_EQ(Script::RetrieveMessages(), Array<String>{}) << "a second take finds nothing";
	}

	TEST(ScriptHost, AScriptThatDoesNotCompileKeepsItsErrors)
	{
		test::LogCapture log;
		// The line break puts the faulty initializer on row 2, the number both loops look for. A
		// failed build still gets a non-zero id, under which its messages stay readable until
		// Release.
		const ScriptID id = Script::CreateFromCode(U"void main() {\n  int x = ;\n}");
		ASSERT_NE(id, 0u);
		EXPECT_FALSE(Script::Compiled(id));
		const Array<String>& messages = Script::GetMessages(id);
		ASSERT_FALSE(messages.empty());
		bool errorOnRow2 = false;
		for (const String& message : messages)
		{
			errorOnRow2 = errorOnRow2 || message.starts_with(U"[error] (2): ");
		}
		EXPECT_TRUE(errorOnRow2) << TextCodec::ToUTF8(messages.front());
		// Code has no section name: the log line starts with the row.
		bool logged = false;
		for (const String& line : log.texts())
		{
			logged = logged || line.starts_with(U"(2): error: ");
		}
		EXPECT_TRUE(logged);
		EXPECT_EQ(Script::GetFunction(id, U"main"), nullptr);
		Script::Release(id);
	}

	TEST(ScriptHost, UnknownIdsActAsTheNullScript)
	{
		const ScriptID id = Script::CreateFromCode(U"void main() {}");
		Script::Release(id);
		// Three ways for an id to be unknown: already released, the null id 0, and a number not
		// handed out here.
		for (const ScriptID unknown : {id, ScriptID{0}, ScriptID{987654321}})
		{
			EXPECT_FALSE(Script::Compiled(unknown));
			EXPECT_EQ(Script::GetFunction(unknown, U"main"), nullptr);
			EXPECT_TRUE(Script::GetFunctionDeclarations(unknown, true).empty());
			EXPECT_TRUE(Script::GetMessages(unknown).empty());
			EXPECT_TRUE(Script::GetIncludedFiles(unknown).empty());
			EXPECT_TRUE(Script::Path(unknown).empty());
			EXPECT_FALSE(Script::Reload(unknown, 0));
			// GetModule gives an object even for an unknown id, with a null module inside, so the
			// result is dereferenced without a check.
			EXPECT_EQ(Script::GetModule(unknown)->module, nullptr);
			Script::SetSystemUpdateCallback(unknown, [] { return false; });
			EXPECT_FALSE(static_cast<bool>(Script::GetSystemUpdateCallback(unknown)));
			Script::Release(unknown);
		}
	}

	TEST(ScriptHost, FunctionsByNameByDeclarationAndCached)
	{
		const ScriptID id = Script::CreateFromCode(U"void main() {}\nint twice(int a) { return a; }\nint twice(double a) { return 2; }");
		ASSERT_TRUE(Script::Compiled(id));
		asIScriptFunction* byName = Script::GetFunction(id, U"main");
		ASSERT_NE(byName, nullptr);
		EXPECT_EQ(Script::GetFunction(id, U"void main()"), byName);
		EXPECT_EQ(Script::GetFunction(id, U"main"), byName);
		// The name alone fits two functions, so the lookup gives null instead of picking one. The
		// second call checks that asking again gives the same answer.
		EXPECT_EQ(Script::GetFunction(id, U"twice"), nullptr) << "an overloaded name";
		EXPECT_EQ(Script::GetFunction(id, U"twice"), nullptr);
		EXPECT_NE(Script::GetFunction(id, U"int twice(double)"), nullptr);
		EXPECT_EQ(Script::GetFunction(id, U"missing"), nullptr);
		// The flag decides whether parameter names are listed: `int twice(int a)` with true, `int
		// twice(int)` with false.
		EXPECT_EQ(Script::GetFunctionDeclarations(id, true),
		          (Array<String>{U"void main()", U"int twice(int a)", U"int twice(double a)"}));
		EXPECT_EQ(Script::GetFunctionDeclarations(id, false),
		          (Array<String>{U"void main()", U"int twice(int)", U"int twice(double)"}));
		EXPECT_EQ(Script::GetModule(id)->id, id);
		Script::Release(id);
	}

	TEST(ScriptHost, ShutdownTwiceAndIdsContinue)
	{
		const ScriptID first = Script::CreateFromCode(U"void main() {}");
		Script::Shutdown();
		Script::Shutdown();
		EXPECT_FALSE(Script::Compiled(first));
		const ScriptID next = Script::CreateFromCode(U"void main() {}");
		// Numbering goes on across a shutdown, so `first`, which Shutdown dropped without a
		// Release, does not come to name the new script.
		EXPECT_EQ(next, first + 1);
		EXPECT_TRUE(Script::Compiled(next));
		Script::Release(next);
	}

	TEST(ScriptHost, ABoundFunctionsExceptionReachesTheScriptAsItsText)
	{
		// erase past the end raises the script's own text; an exception thrown by native code reaches it as what().
		EXPECT_EQ(test::RunBody(U"void", U"String s = \"abc\"; s.erase(4);"), U"exception: Out of range");
	}
}
