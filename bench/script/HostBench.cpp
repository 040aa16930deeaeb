// The script host beside its peers, in one run on a headless engine (release preset):
//   - a loop of 10^6 calls of a bound Clamp(double, double, double): in script, in Lua 5.4 and LuaJIT calling the
//     same C++ function through their C APIs, and in C++ through a function pointer;
//   - the host's start-up (script engine and every registration) against the whole headless engine start-up;
//   - how registration time grows with the number of declarations, by kind of declaration.
// Run: build/release/bench/script/zelvo_script_host_bench 2>/dev/null
//
// Registration grows faster than linearly because each declaration's name check walks the declarations already
// there (profiled: the library's name-conflict check and its property-accessor test take most of the time): a global
// function is compared with every global function registered before it, in any namespace, and a method with every
// method of its type. So the cost per declaration grows with the number of global functions (about 2 us each at
// 400, 25-35 us at 3,200), while properties, and methods spread over types of a few dozen each, stay at 2-5 us.
// A program that compiles scripts registers on a worker from the engine's start-up, beside it (its first frame:
// bench/script-startup); one that never compiles a script links no compile call and never registers.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include "BenchScript.hpp"
#include "core/engine/EngineProcess.hpp"
#include "script/script/CScript.hpp"
#include "zlv/EngineOptions.hpp"

extern char** environ;

namespace
{
	using namespace zlv;
	using namespace AngelScript;

	[[maybe_unused]] const bool g_headless = (SetEngineOption(EngineOption::Renderer::Headless), true);

	constexpr int Calls = 1'000'000;
	constexpr int Runs = 7;

	double Clamp(const double v, const double lo, const double hi)
	{
		return (v < lo) ? lo : ((hi < v) ? hi : v);
	}

	int Lua54Clamp(lua_State* L)
	{
		lua_pushnumber(L, Clamp(luaL_checknumber(L, 1), luaL_checknumber(L, 2), luaL_checknumber(L, 3)));
		return 1;
	}

	bench::LuaJIT* g_luajit = nullptr;

	int LuaJITClamp(bench::LuaJIT::State* L)
	{
		g_luajit->pushnumber(L, Clamp(g_luajit->tonumber(L, 1), g_luajit->tonumber(L, 2), g_luajit->tonumber(L, 3)));
		return 1;
	}

	constexpr char LuaClampLoop[] = "return function() local clamp = clamp local s = 0 "
	                                "for i = 0, 999999 do s = s + clamp(i * 0.001, 100.0, 900.0) end return s end";

	int64 MonotonicNanoseconds()
	{
		timespec now{};
		::clock_gettime(CLOCK_MONOTONIC, &now);
		return int64{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
	}

	void ClampLoop()
	{
		bench::HostScript script{U"double run() { double s = 0; for (int i = 0; i < 1000000; i++) "
		                         U"{ s += Clamp(i * 0.001, 100.0, 900.0); } return s; }",
		                         "run"};
		double expected = 0;
		for (int i = 0; i < Calls; ++i)
		{
			expected += Clamp(i * 0.001, 100.0, 900.0);
		}

		double result = 0;
		const double host = bench::MedianNanoseconds(Runs, [&] { result = script.call(); });
		const bool hostSame = (result == expected);

		// The same loop with the clamp written in script: what the loop itself costs without the native call.
		bench::HostScript inlineScript{U"double run() { double s = 0; for (int i = 0; i < 1000000; i++) "
		                               U"{ double v = i * 0.001; s += (v < 100.0) ? 100.0 : ((900.0 < v) ? 900.0 : v); } "
		                               U"return s; }",
		                               "run"};
		const double loopOnly = bench::MedianNanoseconds(Runs, [&] { result = inlineScript.call(); });

		bench::Lua54 lua;
		lua.function("clamp", &Lua54Clamp);
		lua.load(LuaClampLoop);
		const double lua54 = bench::MedianNanoseconds(Runs, [&] { result = lua.call(); });
		const bool luaSame = (result == expected);

		bench::LuaJIT luajit;
		g_luajit = &luajit;
		luajit.function("clamp", &LuaJITClamp);
		luajit.load(LuaClampLoop);
		const double jit = bench::MedianNanoseconds(Runs, [&] { result = luajit.call(); });
		const bool jitSame = (result == expected);

		double (*volatile pointer)(double, double, double) = &Clamp;
		const double native = bench::MedianNanoseconds(Runs, [&] {
			double s = 0;
			for (int i = 0; i < Calls; ++i)
			{
				s += pointer(i * 0.001, 100.0, 900.0);
			}
			result = s;
		});

		std::printf("Clamp loop, %d calls (median of %d runs)\n", Calls, Runs);
		std::printf("  %-28s %9.2f ms  %6.2f ns/call%s\n", "script host (AngelScript)", host / 1e6, host / Calls,
		            hostSame ? "" : "  (different sum!)");
		std::printf("  %-28s %9.2f ms  %6.2f ns/iteration\n", "  its loop, clamp in script", loopOnly / 1e6,
		            loopOnly / Calls);
		std::printf("  %-28s %9.2f ms  %6.2f ns/call%s\n", "Lua 5.4", lua54 / 1e6, lua54 / Calls,
		            luaSame ? "" : "  (different sum!)");
		std::printf("  %-28s %9.2f ms  %6.2f ns/call%s\n", "LuaJIT 2.1", jit / 1e6, jit / Calls,
		            jitSame ? "" : "  (different sum!)");
		std::printf("  %-28s %9.2f ms  %6.2f ns/call\n", "C++ through a pointer", native / 1e6, native / Calls);
		std::printf("  ratios: host / Lua 5.4 = %.2f (goal <= 0.7), host / LuaJIT = %.2f (goal <= 1.2), host / C++ = %.1f\n\n",
		            host / lua54, host / jit, host / native);
	}

	// The whole engine start-up: this program started again as a child whose Main only reports the time.
	double EngineStartupNanoseconds()
	{
		std::vector<double> times;
		for (int run = 0; run < 5; ++run)
		{
			int pipeEnds[2];
			if (::pipe(pipeEnds) != 0)
			{
				return 0;
			}
			posix_spawn_file_actions_t actions;
			posix_spawn_file_actions_init(&actions);
			posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
			posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
			posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

			char self[4096] = {};
			const ssize_t length = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
			if (length <= 0)
			{
				return 0;
			}
			char childFlag[] = "--startup-child";
			char* childArguments[] = {self, childFlag, nullptr};

			const int64 start = MonotonicNanoseconds();
			pid_t child = 0;
			const int spawned = ::posix_spawn(&child, self, &actions, nullptr, childArguments, environ);
			posix_spawn_file_actions_destroy(&actions);
			::close(pipeEnds[1]);
			std::string output;
			char buffer[64];
			for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof(buffer))) > 0;)
			{
				output.append(buffer, static_cast<size_t>(n));
			}
			::close(pipeEnds[0]);
			if (spawned == 0)
			{
				int status = 0;
				::waitpid(child, &status, 0);
			}
			if (!output.empty())
			{
				times.push_back(static_cast<double>(std::strtoll(output.c_str(), nullptr, 10) - start));
			}
		}
		std::sort(times.begin(), times.end());
		return times.empty() ? 0 : times[times.size() / 2];
	}

	void Startup()
	{
		const double host = bench::MedianNanoseconds(Runs, [] {
			CScript script;
			script.init();
		});
		const double bare = bench::MedianNanoseconds(Runs, [] {
			CScript script{CScript::Registration{}};
			script.init();
		});

		CScript counted;
		asIScriptEngine* engine = counted.getEngine();
		size_t declarations = engine->GetObjectTypeCount() + engine->GetGlobalFunctionCount() +
		                      engine->GetGlobalPropertyCount() + engine->GetEnumCount() + engine->GetTypedefCount() +
		                      engine->GetFuncdefCount();
		for (asUINT i = 0; i < engine->GetObjectTypeCount(); ++i)
		{
			const asITypeInfo* type = engine->GetObjectTypeByIndex(i);
			declarations += type->GetMethodCount() + type->GetBehaviourCount() + type->GetFactoryCount() +
			                type->GetPropertyCount();
		}
		const double whole = EngineStartupNanoseconds();

		std::printf("Start-up (median)\n");
		std::printf("  %-44s %8.3f ms\n", "script host: engine + every registration", host / 1e6);
		std::printf("  %-44s %8.3f ms\n", "  of which the bare script engine", bare / 1e6);
		std::printf("  %-44s %8zu\n", "  declarations registered", declarations);
		std::printf("  %-44s %8.3f ms\n", "whole headless engine start-up (to Main)", whole / 1e6);
		std::printf("  ratio host / engine start-up = %.3f (goal <= 0.1); a program that compiles scripts registers\n"
		            "  on a worker beside the start-up, one that never compiles a script does not pay it\n\n",
		            (whole > 0) ? host / whole : 0.0);
	}

	// Registration time by kind and count, on a bare script engine.
	void RegistrationGrowth()
	{
		struct Kind
		{
			const char* name;
			std::function<void(asIScriptEngine*, int)> registerOne;
		};
		static int property = 0;
		const Kind kinds[] = {
		    {"global functions, distinct names",
		     [](asIScriptEngine* e, int i) {
			     const std::string decl = "void f" + std::to_string(i) + "()";
			     e->RegisterGlobalFunction(decl.c_str(), asFUNCTION(MonotonicNanoseconds), asCALL_CDECL);
		     }},
		    {"global functions, one namespace each 50",
		     [](asIScriptEngine* e, int i) {
			     e->SetDefaultNamespace(("N" + std::to_string(i / 50)).c_str());
			     const std::string decl = "void f" + std::to_string(i) + "()";
			     e->RegisterGlobalFunction(decl.c_str(), asFUNCTION(MonotonicNanoseconds), asCALL_CDECL);
			     e->SetDefaultNamespace("");
		     }},
		    {"methods of one type",
		     [](asIScriptEngine* e, int i) {
			     if (i == 0)
			     {
				     e->RegisterObjectType("One", 8, asOBJ_VALUE | asOBJ_POD | asOBJ_APP_PRIMITIVE);
			     }
			     const std::string decl = "void m" + std::to_string(i) + "()";
			     e->RegisterObjectMethod("One", decl.c_str(), asFUNCTION(MonotonicNanoseconds), asCALL_CDECL_OBJLAST);
		     }},
		    {"methods, 40 per type",
		     [](asIScriptEngine* e, int i) {
			     const std::string type = "T" + std::to_string(i / 40);
			     if (i % 40 == 0)
			     {
				     e->RegisterObjectType(type.c_str(), 8, asOBJ_VALUE | asOBJ_POD | asOBJ_APP_PRIMITIVE);
			     }
			     const std::string decl = "void m" + std::to_string(i) + "()";
			     e->RegisterObjectMethod(type.c_str(), decl.c_str(), asFUNCTION(MonotonicNanoseconds),
			                             asCALL_CDECL_OBJLAST);
		     }},
		    {"global properties",
		     [](asIScriptEngine* e, int i) {
			     const std::string decl = "int p" + std::to_string(i);
			     e->RegisterGlobalProperty(decl.c_str(), &property);
		     }},
		};

		std::printf("Registration time by count (bare engine, median of 5; us, then us per declaration)\n");
		std::printf("  %-40s", "");
		const int counts[] = {400, 800, 1600, 3200};
		for (const int n : counts)
		{
			std::printf(" %14d", n);
		}
		std::printf("\n");
		for (const Kind& kind : kinds)
		{
			std::printf("  %-40s", kind.name);
			for (const int n : counts)
			{
				std::vector<double> totals;
				for (int run = 0; run < 5; ++run)
				{
					asIScriptEngine* e = asCreateScriptEngine();
					const auto start = std::chrono::steady_clock::now();
					for (int i = 0; i < n; ++i)
					{
						kind.registerOne(e, i);
					}
					totals.push_back(
					    std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
					e->ShutDownAndRelease();
				}
				std::sort(totals.begin(), totals.end());
				const double total = totals[totals.size() / 2];
				std::printf(" %7.0f (%4.2f)", total / 1e3, total / 1e3 / n);
			}
			std::printf("\n");
		}
		std::printf("\n");
	}
}

void Main()
{
	detail::CommandLineArgv arguments;
	for (int i = 1; i < *arguments.argc(); ++i)
	{
		if (std::strcmp(arguments.argv()[i], "--startup-child") == 0)
		{
			std::printf("%lld\n", static_cast<long long>(MonotonicNanoseconds()));
			std::fflush(stdout);
			return;
		}
	}

	ClampLoop();
	Startup();
	RegistrationGrowth();
}
