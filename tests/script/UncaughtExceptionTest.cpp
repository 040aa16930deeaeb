// Script exceptions that no try block catches are logged once, at level Error, by the contexts the engine makes.
#include <gtest/gtest.h>
#include <angelscript.h>
#include "ScriptTestHost.hpp"
#include "tests/support/EngineTest.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	using namespace AngelScript;

	namespace
	{
		// The Error lines and every line mentioning an exception, as logged while running `function`.
		struct UncaughtOutcome
		{
			// The state Execute returned, such as asEXECUTION_EXCEPTION, not the value returned by
			// the script function.
			int result = 0;
			std::vector<test::CapturedLogLine> exceptionLines;
		};

		// Runs the function once on a context that the caller keeps; the context is unprepared
		// again afterwards and can be reused.
		UncaughtOutcome RunLogged(asIScriptContext* context, asIScriptFunction* function)
		{
			// Capturing starts before Prepare, so the whole run is covered.
			test::LogCapture log;
			UncaughtOutcome run;
			EXPECT_GE(context->Prepare(function), 0);
			run.result = context->Execute();
			context->Unprepare();
			for (const test::CapturedLogLine& line : log.lines())
			{
				// A line is kept if it has both an opening parenthesis and the word "exception",
				// whatever its level. A second report at another level would therefore break the
				// count of one.
				if (line.text.includes(U'(') && (TextCodec::ToUTF8(line.text).find("exception") != std::string::npos))
				{
					run.exceptionLines.push_back(line);
				}
			}
			return run;
		}

		constexpr char32 UncaughtGame[] = U"int Step(double t)\n"
		                          U"{\n"
		                          U"    Array<int> a = {1, 2};\n"
		                          U"    return a[3];\n"
		                          U"}\n"
		                          U"void Loop() { Step(0.5); }\n"
		                          U"int Guarded()\n"
		                          U"{\n"
		                          U"    try { return Step(1); } catch { return -1; }\n"
		                          U"}\n"
		                          U"class Ball { void bounce() { Array<int> b; b.removeAt(5); } }\n"
		                          U"void Bounce() { Ball().bounce(); }\n"
		                          U"namespace Rules { int end(int zero) { return 1 / zero; } }\n"
		                          U"void End() { Rules::end(0); }\n";
	}

	TEST(ScriptUncaughtException, TheModuleContextLogsItOnceAtErrorWithSectionLineTextAndFunction)
	{
		const ScriptID id = Script::CreateFromCode(UncaughtGame);
		ASSERT_TRUE(Script::Compiled(id)) << (Script::GetMessages(id).empty() ? "" : TextCodec::ToUTF8(Script::GetMessages(id)[0]));
		// The context belongs to the module, so it is used only before Release(id).
		asIScriptContext* context = Script::GetModule(id)->context;

		struct Case
		{
			const char32* function;
			std::u32string line;
		};
		// The position and signature are those of the function that failed, not of the one
		// started: Loop fails inside Step. A script made from code has no file name, so the text
		// begins at the parenthesis.
		const Case cases[] = {
		    {U"Loop", U"(4): exception: Index out of bounds (in int Step(double))"},
		    {U"Bounce", U"(11): exception: Index out of bounds (in void Ball::bounce())"},
		    {U"End", U"(13): exception: Divide by zero (in int Rules::end(int))"},
		};
		for (const Case& c : cases)
		{
			const UncaughtOutcome run = RunLogged(context, Script::GetFunction(id, c.function));
			EXPECT_EQ(run.result, asEXECUTION_EXCEPTION) << TextCodec::ToUTF8(c.function);
			// Has to stop the test on a mismatch, because the next lines read element 0.
			ASSERT_EQ(run.exceptionLines.size(), 1u) << TextCodec::ToUTF8(c.function);
			EXPECT_EQ(run.exceptionLines[0].level, EngineLogLevel::Error);
			EXPECT_EQ(run.exceptionLines[0].text, String{c.line});
		}

		// Caught by the script's own try block: nothing to report.
		const UncaughtOutcome guarded = RunLogged(context, Script::GetFunction(id, U"Guarded"));
		// Step(1) throws here too, so a finished state shows that the script's catch handled it.
		EXPECT_EQ(guarded.result, asEXECUTION_FINISHED);
		EXPECT_TRUE(guarded.exceptionLines.empty());
		Script::Release(id);
	}

	TEST(ScriptUncaughtException, AFileScriptNamesItsFileAndARequestedContextLogsToo)
	{
		test::ScriptFiles files;
		const String path = files.write("main.as", "void Tick()\n{\n    Array<int> a;\n    a[0] = 1;\n}\n");
		const ScriptID id = Script::CreateFromFile(path);
		ASSERT_TRUE(Script::Compiled(id));
		asIScriptFunction* tick = Script::GetFunction(id, U"Tick");
		// The prefix is the path the engine reports for the script, not the string passed to
		// CreateFromFile.
		const String expected = Script::Path(id) + U"(4): exception: Index out of bounds (in void Tick())";

		const UncaughtOutcome onModule = RunLogged(Script::GetModule(id)->context, tick);
		ASSERT_EQ(onModule.exceptionLines.size(), 1u);
		EXPECT_EQ(onModule.exceptionLines[0].text, expected);

		// This context comes from the engine rather than the module, and has to be handed back
		// with ReturnContext.
		asIScriptContext* requested = Script::GetEngine()->RequestContext();
		ASSERT_NE(requested, nullptr);
		const UncaughtOutcome onRequested = RunLogged(requested, tick);
		// Returned before the assertions, so a failing ASSERT cannot leave it unreturned.
		Script::GetEngine()->ReturnContext(requested);
		EXPECT_EQ(onRequested.result, asEXECUTION_EXCEPTION);
		ASSERT_EQ(onRequested.exceptionLines.size(), 1u);
		EXPECT_EQ(onRequested.exceptionLines[0].level, EngineLogLevel::Error);
		EXPECT_EQ(onRequested.exceptionLines[0].text, expected);
		Script::Release(id);
	}
}
