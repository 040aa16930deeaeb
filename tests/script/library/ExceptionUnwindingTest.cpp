// The script library on its own, as the engine builds it (patched), with the library's std::string and array add-ons
// instead of the engine's bindings: exceptions raised and caught at any depth, any number of times, in one process.
// Each case runs on a fresh engine and context, and a further script must still run afterwards.
#include <gtest/gtest.h>
#include <angelscript.h>
#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "scriptarray.h"
#include "scriptstdstring.h"

namespace
{
	using namespace AngelScript;

	// A value type that knows which of its objects are alive: a destructor on an object that is not alive, or an
	// object left alive at the end, is counted instead of corrupting the heap.
	struct Census
	{
		std::map<const void*, int> alive;
		int destroyedTwice = 0;
	};
	Census census;

	void TrackedConstruct(void* self)
	{
		++census.alive[self];
	}

	void TrackedCopy(const void*, void* self)
	{
		++census.alive[self];
	}

	void TrackedDestruct(void* self)
	{
		const auto entry = census.alive.find(self);
		if (entry == census.alive.end())
		{
			++census.destroyedTwice;
			return;
		}
		if (--entry->second == 0)
		{
			census.alive.erase(entry);
		}
	}

	// The sum of two objects is a new object, made through the script library as a script function's result is.
	void TrackedAdd(asIScriptGeneric* generic)
	{
		int scratch = 0;
		generic->SetReturnObject(&scratch);
	}

	// The address of a script function's argument on the context's stack: the same in every iteration of a loop
	// unless the stack pointer drifts. The first move ends the script, before the drift can corrupt anything.
	std::vector<const void*> argumentAddresses;
	void RecordArgument(asIScriptGeneric* generic)
	{
		argumentAddresses.push_back(generic->GetAddressOfArg(0));
		if (argumentAddresses.back() != argumentAddresses.front())
		{
			asGetActiveContext()->SetException("the frame's stack moved", false);
		}
	}

	void Fail(const int n)
	{
		if (n == 0)
		{
			asGetActiveContext()->SetException("unwind");
		}
	}

	struct Outcome
	{
		int result = 0;
		std::string exception;
		std::int64_t value = 0;
	};

	class Library : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			census = Census{};
			argumentAddresses.clear();
			engine = asCreateScriptEngine();
			ASSERT_NE(engine, nullptr);
			RegisterStdString(engine);
			RegisterScriptArray(engine, true);
			ASSERT_GE(engine->RegisterObjectType("Tracked", 4, asOBJ_VALUE | asOBJ_APP_CLASS_CDK), 0);
			ASSERT_GE(engine->RegisterObjectBehaviour("Tracked", asBEHAVE_CONSTRUCT, "void f()",
			                                          asFUNCTION(TrackedConstruct), asCALL_CDECL_OBJLAST), 0);
			ASSERT_GE(engine->RegisterObjectBehaviour("Tracked", asBEHAVE_CONSTRUCT, "void f(const Tracked&in)",
			                                          asFUNCTION(TrackedCopy), asCALL_CDECL_OBJLAST), 0);
			ASSERT_GE(engine->RegisterObjectBehaviour("Tracked", asBEHAVE_DESTRUCT, "void f()",
			                                          asFUNCTION(TrackedDestruct), asCALL_CDECL_OBJLAST), 0);
			ASSERT_GE(engine->RegisterObjectMethod("Tracked", "Tracked opAdd(const Tracked&in) const", asFUNCTION(TrackedAdd),
			                                     asCALL_GENERIC),
			          0);
			ASSERT_GE(engine->RegisterGlobalFunction("void Fail(int)", asFUNCTION(Fail), asCALL_CDECL), 0);
			ASSERT_GE(engine->RegisterGlobalFunction("void RecordArgument(int)", asFUNCTION(RecordArgument), asCALL_GENERIC),
			          0);
		}

		void TearDown() override
		{
			engine->ShutDownAndRelease();
		}

		Outcome run(const char* code, const char* function)
		{
			asIScriptModule* module = engine->GetModule("case", asGM_ALWAYS_CREATE);
			module->AddScriptSection("case", code);
			Outcome outcome;
			if (module->Build() < 0)
			{
				outcome.exception = "build failed";
				return outcome;
			}
			asIScriptContext* context = engine->CreateContext();
			context->Prepare(module->GetFunctionByName(function));
			outcome.result = context->Execute();
			if (outcome.result == asEXECUTION_EXCEPTION)
			{
				outcome.exception = context->GetExceptionString();
			}
			else if (outcome.result == asEXECUTION_FINISHED)
			{
				outcome.value = static_cast<std::int64_t>(context->GetReturnQWord());
			}
			context->Release();
			return outcome;
		}

		// The process is alive and its library runs a further script.
		void expectNextScriptRuns()
		{
			const Outcome next = run("int next() { string s = 'still'; s += ' running'; return int(s.length()); }", "next");
			EXPECT_EQ(next.result, asEXECUTION_FINISHED);
			EXPECT_EQ(next.value & 0xFFFFFFFF, 13);
		}

		asIScriptEngine* engine = nullptr;
	};

	constexpr const char* Classes = R"(
		class Base { int b = 1; }
		class Derived : Base { int d = 2; }
		class Other : Base {}
	)";

	TEST_F(Library, ANullAccessRightAfterATemporaryIsDestroyedDestroysItOnce)
	{
		// The strings are longer than the standard string's inline buffer, so that a second destruction frees twice.
		const std::string code = std::string{Classes} + R"(
			string B(bool v) { return v ? 'true, and long enough for the heap' : 'false, and long enough for the heap'; }
			string I(int64 v) { return 'a number long enough for the heap: ' + v; }
			string main() { Base@ b = Other(); Derived@ d = cast<Derived>(b); return B(d is null) + ' ' + I(d.d); }
		)";
		for (int round = 0; round < 3; ++round)
		{
			const Outcome outcome = run(code.c_str(), "main");
			EXPECT_EQ(outcome.result, asEXECUTION_EXCEPTION);
			EXPECT_EQ(outcome.exception, "Null pointer access");
		}
		expectNextScriptRuns();
	}

	TEST_F(Library, EveryValueObjectIsDestroyedExactlyOnceWhenAnInstructionFailsInPlace)
	{
		// The failing instruction follows a destruction: a null access, a division by zero, a caught and an uncaught
		// exception. The census sees every construction and destruction.
		const std::string code = std::string{Classes} + R"(
			Tracked B(bool) { Tracked t; return t; }
			Tracked I(int) { Tracked t; return t; }
			Tracked k;
			int nullAccess() { Base@ b = Other(); Derived@ d = cast<Derived>(b); Tracked r = B(d is null) + k + I(d.d); return 0; }
			int divide(int a, int b) { Tracked r = B(true) + k + I(a / b); return 0; }
			int division() { return divide(7, 0); }
			int caught() {
				int n = 0;
				for (int i = 0; i < 50; i++) { try { nullAccess(); } catch { n++; } try { division(); } catch { n++; } }
				return n;
			}
		)";
		EXPECT_EQ(run(code.c_str(), "nullAccess").exception, "Null pointer access");
		EXPECT_EQ(run(code.c_str(), "division").exception, "Divide by zero");
		const Outcome outcome = run(code.c_str(), "caught");
		EXPECT_EQ(outcome.result, asEXECUTION_FINISHED);
		EXPECT_EQ(outcome.value & 0xFFFFFFFF, 100);
		engine->GetModule("case")->Discard();
		engine->GarbageCollect();
		EXPECT_EQ(census.destroyedTwice, 0);
		EXPECT_TRUE(census.alive.empty()) << census.alive.size() << " objects never destroyed";
		expectNextScriptRuns();
	}

	struct DepthCase
	{
		int depth;
		int arraySize;
	};

	class CatchingAtDepth : public Library, public ::testing::WithParamInterface<DepthCase>
	{
	};

	TEST_P(CatchingAtDepth, LeavesTheCatchingFrameAsItWas)
	{
		const DepthCase c = GetParam();
		const std::string code = "int Allocating(int n) { array<int> big(" + std::to_string(c.arraySize) +
		                         "); big[0] = n; if (n == 0) Fail(0); return Allocating(n - 1) + big[0]; }\n"
		                         "int main() { int caught = 0; for (int i = 0; i < 2000; i++) { RecordArgument(i); "
		                         "try { Allocating(" +
		                         std::to_string(c.depth) + "); } catch { caught++; } } return caught; }";
		const Outcome outcome = run(code.c_str(), "main");
		EXPECT_EQ(outcome.result, asEXECUTION_FINISHED) << outcome.exception;
		EXPECT_EQ(outcome.value & 0xFFFFFFFF, 2000);
		EXPECT_EQ(argumentAddresses.size(), 2000u);
		expectNextScriptRuns();
	}

	INSTANTIATE_TEST_SUITE_P(Depths, CatchingAtDepth,
	                         ::testing::Values(DepthCase{0, 4}, DepthCase{1, 4}, DepthCase{3, 4}, DepthCase{40, 4}),
	                         [](const auto& info) { return "depth" + std::to_string(info.param.depth); });

	TEST_F(Library, ACatchInsideAnArgumentListLeavesTheFrameAsItWas)
	{
		// The exception comes while arguments of an outer call are already pushed in the catching frame.
		const char* code = R"(
			int Three(int a, int b, int c) { return a + b + c; }
			int Raise(int n) { Fail(n); return n; }
			int main() {
				int caught = 0;
				for (int i = 0; i < 3000; i++) { RecordArgument(i); try { Three(1, 2, Raise(0)); } catch { caught++; } }
				return caught;
			}
		)";
		const Outcome outcome = run(code, "main");
		EXPECT_EQ(outcome.result, asEXECUTION_FINISHED) << outcome.exception;
		EXPECT_EQ(outcome.value & 0xFFFFFFFF, 3000);
		EXPECT_EQ(argumentAddresses.size(), 3000u);
		expectNextScriptRuns();
	}
}
