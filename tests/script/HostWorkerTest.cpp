// The host that registers on a worker: its first use takes the worker's engine, which is the same as one registered
// in place; a registration that fails there fails the first use as it would in place; a host never used, or shut
// down first, ends its worker.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "script/bindings/Bindings.hpp"
#include "script/script/CScript.hpp"
#include "zlv/Error.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::HostWorkerTests
{
	namespace
	{
		using namespace AngelScript;
		using namespace ScriptBinding;

		// What the registration left in an engine, counted.
		std::vector<asUINT> Counts(asIScriptEngine* engine)
		{
			return {engine->GetObjectTypeCount(), engine->GetGlobalFunctionCount(), engine->GetGlobalPropertyCount(),
			        engine->GetEnumCount(), engine->GetFuncdefCount(), engine->GetTypedefCount()};
		}

		int32 g_broken = 0;

		void BindBadRow(asIScriptEngine* engine)
		{
			const Row rows[] = {
			    GlobalProperty("const NoSuchType broken", &g_broken),
			};
			Apply(engine, rows);
		}

		// Compiles and runs `int f()` of `code` on the host.
		int RunF(CScript& host, const char32* code)
		{
			const ScriptID id = host.createFromCode(code, 0);
			EXPECT_TRUE(host.compiled(id));
			asIScriptFunction* function = host.getFunction(id, U"f");
			if (function == nullptr)
			{
				return -1;
			}
			asIScriptContext* context = host.getModule(id)->context;
			context->Prepare(function);
			const int result = (context->Execute() == asEXECUTION_FINISHED) ? static_cast<int>(context->GetReturnDWord()) : -1;
			context->Unprepare();
			host.release(id);
			return result;
		}
	}

	TEST(ScriptHostWorker, TheFirstUseTakesTheWorkersEngine)
	{
		CScript inPlace;
		CScript onWorker{RegistrationOrder(), true};
		EXPECT_TRUE(onWorker.registeringOnWorker());
		EXPECT_FALSE(onWorker.isInitialized());

		EXPECT_EQ(RunF(onWorker, U"int f() { return Math::Abs(-6) * 7; }"), 42);
		EXPECT_FALSE(onWorker.registeringOnWorker());
		EXPECT_TRUE(onWorker.isInitialized());
		EXPECT_EQ(Counts(onWorker.getEngine()), Counts(inPlace.getEngine()));
		EXPECT_EQ(onWorker.retrieveMessages(), Array<String>{});

		// The library's messages after the hand-over reach the host: a compile error is the script's message.
		const ScriptID broken = onWorker.createFromCode(U"int f() { return undeclared; }", 0);
		EXPECT_FALSE(onWorker.compiled(broken));
		EXPECT_FALSE(onWorker.getMessages(broken).empty());
	}

	TEST(ScriptHostWorker, ARejectedRowFailsTheFirstUseAsInPlace)
	{
		std::vector<BindFunction> steps(RegistrationOrder().begin(), RegistrationOrder().end());
		steps.push_back(&BindBadRow);
		for (const bool onWorker : {false, true})
		{
			CScript host{steps, onWorker};
			try
			{
				host.init();
				ADD_FAILURE() << "init accepted a bad row, on worker: " << onWorker;
			}
			catch (const EngineError& error)
			{
				EXPECT_NE(error.what().find(U"const NoSuchType broken"), String::npos) << TextCodec::ToUTF8(error.what());
			}
			EXPECT_FALSE(host.isInitialized());
			EXPECT_FALSE(host.registeringOnWorker());
			EXPECT_FALSE(host.retrieveMessages().empty()) << "the library's report of the rejected call, on worker: " << onWorker;
			// The next use registers again, in place, and fails the same way.
			EXPECT_THROW(host.init(), EngineError);
		}
	}

	TEST(ScriptHostWorker, AHostShutDownOrNeverUsedEndsItsWorker)
	{
		{
			CScript never{RegistrationOrder(), true};
		}
		CScript host{RegistrationOrder(), true};
		host.shutdown();
		EXPECT_FALSE(host.registeringOnWorker());
		EXPECT_FALSE(host.isInitialized());
		EXPECT_EQ(RunF(host, U"int f() { return 5; }"), 5);
		EXPECT_TRUE(host.isInitialized());
	}
}
