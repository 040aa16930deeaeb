// The yes/no constants, the Arg named parameters, enum scope, and exceptions out of native code.
#include <gtest/gtest.h>
#include <stdexcept>
#include "ScriptTestHost.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Error.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		using namespace AngelScript;

		// The host hands the returned object over untyped, so Holder must be the exact C++ type
		// behind the script's declared return type; the cast below checks nothing.
		template <class Holder>
		String Vec2Text(const void* object)
		{
			const Vec2 v = static_cast<const Holder*>(object)->value;
			return test::ScriptText(v.x) + U"," + test::ScriptText(v.y);
		}

		// The accented letter makes the message non-ASCII, so the test also covers how the text is
		// converted on its way into the script.
		[[noreturn]] void ThrowEngineError()
		{
			throw Error{U"bad value \u00e9"};
		}

		[[noreturn]] void ThrowStdException()
		{
			throw std::out_of_range{"index 9 past 3"};
		}

		// An int has no base class and no message, so a handler can do no more than report that
		// something was thrown.
		[[noreturn]] void ThrowSomethingElse()
		{
			throw 42;
		}

		void RegisterThrowers()
		{
			asIScriptEngine* engine = Script::GetEngine();
			// The engine outlives a single test, and a second registration of the same declaration
			// is an error. The three functions are registered together, so finding the first
			// stands for all of them.
			if (engine->GetGlobalFunctionByDecl("void throwError()") == nullptr)
			{
				engine->RegisterGlobalFunction("void throwError()", asFUNCTION(ThrowEngineError), asCALL_CDECL);
				engine->RegisterGlobalFunction("void throwStd()", asFUNCTION(ThrowStdException), asCALL_CDECL);
				engine->RegisterGlobalFunction("void throwOther()", asFUNCTION(ThrowSomethingElse), asCALL_CDECL);
			}
		}
	}

	TEST(NamedParameter, YesNoConstants)
	{
		const char32* namespaces[] = {U"StartImmediately", U"Centering", U"CloseRing", U"SkipValidation",
		                              U"TransformCursor", U"AllowScaleUp", U"Loop", U"InvertColor",
		                              U"AllowHoles", U"Antialiased"};
		for (const char32* name : namespaces)
		{
			EXPECT_EQ(test::Evaluate(U"bool", String{name} + U"::Yes"), U"true") << TextCodec::ToUTF8(name);
			EXPECT_EQ(test::Evaluate(U"bool", String{name} + U"::No"), U"false") << TextCodec::ToUTF8(name);
		}
		// The constants are read-only, and the assignment must be turned down while compiling,
		// before any code runs.
		EXPECT_TRUE(test::RunBody(U"void", U"Loop::Yes = false;").starts_with(U"compile error:"));
		EXPECT_TRUE(test::RunBody(U"void", U"Antialiased::No = true;").starts_with(U"compile error:"));
	}

	TEST(NamedParameter, HoldersFromCallsAndAssignments)
	{
		using namespace ScriptBinding::Arg;
		EXPECT_EQ(test::RunScript(U"Arg::topLeft_Vec2 main() { return Arg::topLeft(10, 20); }", U"Arg::topLeft_Vec2",
		                          Vec2Text<topLeft_Vec2>),
		          U"10,20");
		EXPECT_EQ(test::RunScript(U"Arg::center_Vec2 main() { return Arg::center(-1.5, 2); }", U"Arg::center_Vec2",
		                          Vec2Text<center_Vec2>),
		          U"-1.5,2");
		// A holder declared without a value starts at zero in both coordinates.
		EXPECT_EQ(test::RunScript(U"Arg::center_Vec2 main() { Arg::center_Vec2 v; return v; }", U"Arg::center_Vec2",
		                          Vec2Text<center_Vec2>),
		          U"0,0");
		EXPECT_EQ(test::RunScript(U"Arg::sampleRate_uint32 main() { return Arg::sampleRate(22050); }",
		                          U"Arg::sampleRate_uint32",
		                          [](const void* o) { return test::ScriptText(uint64{static_cast<const sampleRate_uint32*>(o)->value}); }),
		          U"22050");
		// The assignment is itself an expression that yields the holder, which is why it can
		// follow return directly: 8000 comes back inside a sampleRate_uint32.
		EXPECT_EQ(test::RunScript(U"Arg::sampleRate_uint32 main() { return Arg::sampleRate = 8000; }",
		                          U"Arg::sampleRate_uint32",
		                          [](const void* o) { return test::ScriptText(uint64{static_cast<const sampleRate_uint32*>(o)->value}); }),
		          U"8000");
		// A copy keeps the value.
		EXPECT_EQ(test::RunScript(U"Arg::topLeft_Vec2 main() { Arg::topLeft_Vec2 a = Arg::topLeft(3, 4); Arg::topLeft_Vec2 b(a); return b; }",
		                          U"Arg::topLeft_Vec2", Vec2Text<topLeft_Vec2>),
		          U"3,4");
	}

	TEST(NamedParameter, EnumValuesNeedTheirScope)
	{
		asIScriptEngine* engine = Script::GetEngine();
		// Same guard as for the throwing functions: a repeated run in one process finds the enum
		// already there and skips the registration.
		if (engine->GetTypeInfoByDecl("TestEnum") == nullptr)
		{
			engine->RegisterEnum("TestEnum");
			engine->RegisterEnumValue("TestEnum", "Value", 3);
		}
		EXPECT_EQ(test::Evaluate(U"int", U"TestEnum::Value"), U"3");
		// The bare name must not resolve, otherwise enum values would leak into the scope around
		// them and could clash with script variables.
		EXPECT_TRUE(test::Evaluate(U"int", U"Value").starts_with(U"compile error:"));
	}

	TEST(NamedParameter, NativeExceptionsReachTheScriptAsTheirText)
	{
		RegisterThrowers();
		EXPECT_EQ(test::RunBody(U"void", U"throwError();"), U"exception: bad value \u00e9");
		EXPECT_EQ(test::RunBody(U"void", U"throwStd();"), U"exception: index 9 past 3");
		// The thrown int carries no text, so the script sees the library's general message
		// instead.
		EXPECT_EQ(test::RunBody(U"void", U"throwOther();"), U"exception: Caught an exception from the application");
		// Catchable like any script exception.
		EXPECT_EQ(test::RunBody(U"int", U"try { throwError(); } catch { return 1; } return 0;"), U"1");
	}
}
