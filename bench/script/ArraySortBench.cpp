// Array<int32> sort of 100,000 random values: a script calling sort() against std::sort on the same data,
// and against table.sort of Lua 5.4 (the peer a user would pick instead) and of LuaJIT on the same data.
// Runs inside a headless engine. The two Lua libraries export the same C names, so each is opened with dlopen
// and used through the handful of entry points the measurement needs.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <algorithm>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>
#include "core/engine/EngineProcess.hpp"
#include <angelscript.h>
#include "script/containers/ScriptArray.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Script.hpp"

namespace
{
	[[maybe_unused]] const bool g_headless = (zlv::SetEngineOption(zlv::EngineOption::Renderer::Headless), true);

	constexpr size_t Count = 100'000;

	const std::vector<zlv::int32>& Data()
	{
		static const std::vector<zlv::int32> data = [] {
			std::mt19937 random{ 20260101 };
			std::vector<zlv::int32> values(Count);
			for (zlv::int32& value : values)
			{
				value = static_cast<zlv::int32>(random());
			}
			return values;
		}();
		return data;
	}

	void StdSort(benchmark::State& state)
	{
		std::vector<zlv::int32> values;
		for (auto _ : state)
		{
			state.PauseTiming();
			values = Data();
			state.ResumeTiming();
			std::sort(values.begin(), values.end());
			benchmark::DoNotOptimize(values.data());
		}
	}
	BENCHMARK(StdSort)->Unit(benchmark::kMillisecond);

	// The script sorts an Array<int32> made from the same data; making the array is not measured.
	void ScriptArraySort(benchmark::State& state)
	{
		using AngelScript::CScriptArray;
		const zlv::ScriptID id = zlv::Script::CreateFromCode(U"void run(Array<int32>@ a) { a.sort(); }");
		if (!zlv::Script::Compiled(id))
		{
			state.SkipWithError("the script does not compile");
			return;
		}
		AngelScript::asIScriptContext* context = zlv::Script::GetModule(id)->context;
		AngelScript::asIScriptFunction* run = zlv::Script::GetFunction(id, U"run");
		AngelScript::asITypeInfo* type = zlv::Script::GetEngine()->GetTypeInfoByDecl("Array<int32>");

		std::vector<zlv::uint8> list(sizeof(zlv::uint32) + Count * sizeof(zlv::int32));
		const auto count = static_cast<zlv::uint32>(Count);
		std::memcpy(list.data(), &count, sizeof(count));
		std::memcpy(list.data() + sizeof(count), Data().data(), Count * sizeof(zlv::int32));

		for (auto _ : state)
		{
			state.PauseTiming();
			CScriptArray* array = CScriptArray::Create(type, list.data());
			context->Prepare(run);
			context->SetArgObject(0, array);
			state.ResumeTiming();
			context->Execute();
			state.PauseTiming();
			if (!std::is_sorted(static_cast<const zlv::int32*>(array->opIndex(0)),
			                    static_cast<const zlv::int32*>(array->opIndex(0)) + Count))
			{
				state.SkipWithError("the script did not sort");
			}
			array->release();
			state.ResumeTiming();
		}
		context->Unprepare();
		zlv::Script::Release(id);
	}
	BENCHMARK(ScriptArraySort)->Unit(benchmark::kMillisecond);

	// The few Lua C entry points the measurement uses, from one dlopen'ed library.
	class LuaLibrary
	{
	public:
		explicit LuaLibrary(const char* file, const bool pcallk)
			: m_handle{ ::dlopen(file, RTLD_NOW | RTLD_LOCAL) }
		{
			if (m_handle == nullptr)
			{
				return;
			}
			newState = reinterpret_cast<void* (*)()>(::dlsym(m_handle, "luaL_newstate"));
			openLibs = reinterpret_cast<void (*)(void*)>(::dlsym(m_handle, "luaL_openlibs"));
			loadString = reinterpret_cast<int (*)(void*, const char*)>(::dlsym(m_handle, "luaL_loadstring"));
			pushValue = reinterpret_cast<void (*)(void*, int)>(::dlsym(m_handle, "lua_pushvalue"));
			setTop = reinterpret_cast<void (*)(void*, int)>(::dlsym(m_handle, "lua_settop"));
			close = reinterpret_cast<void (*)(void*)>(::dlsym(m_handle, "lua_close"));
			if (pcallk)
			{
				m_pcallk = reinterpret_cast<int (*)(void*, int, int, int, intptr_t, void*)>(::dlsym(m_handle, "lua_pcallk"));
			}
			else
			{
				m_pcall = reinterpret_cast<int (*)(void*, int, int, int)>(::dlsym(m_handle, "lua_pcall"));
			}
		}

		~LuaLibrary()
		{
			if (m_handle)
			{
				::dlclose(m_handle);
			}
		}

		LuaLibrary(const LuaLibrary&) = delete;
		LuaLibrary& operator=(const LuaLibrary&) = delete;

		[[nodiscard]] bool ready() const
		{
			return m_handle && newState && openLibs && loadString && pushValue && setTop && close && (m_pcall || m_pcallk);
		}

		int pcall(void* state, const int arguments, const int results) const
		{
			return m_pcallk ? m_pcallk(state, arguments, results, 0, 0, nullptr) : m_pcall(state, arguments, results, 0);
		}

		void* (*newState)() = nullptr;
		void (*openLibs)(void*) = nullptr;
		int (*loadString)(void*, const char*) = nullptr;
		void (*pushValue)(void*, int) = nullptr;
		void (*setTop)(void*, int) = nullptr;
		void (*close)(void*) = nullptr;

	private:
		void* m_handle;
		int (*m_pcall)(void*, int, int, int) = nullptr;
		int (*m_pcallk)(void*, int, int, int, intptr_t, void*) = nullptr;
	};

	// Lua holds the data as a table made from the same values; each round copies it into `t` (not measured)
	// and then runs table.sort(t).
	void LuaTableSort(benchmark::State& state, const char* file, const bool pcallk)
	{
		const LuaLibrary lua{ file, pcallk };
		if (!lua.ready())
		{
			state.SkipWithError("the Lua library cannot be opened");
			return;
		}
		void* L = lua.newState();
		lua.openLibs(L);

		std::string source = "data = {";
		for (const zlv::int32 value : Data())
		{
			source += std::to_string(value);
			source += ',';
		}
		source += "}\n";
		if (lua.loadString(L, source.c_str()) || lua.pcall(L, 0, 0))
		{
			state.SkipWithError("the Lua data does not load");
			lua.close(L);
			return;
		}
		// Stack: 1 copy, 2 sort, 3 check.
		lua.loadString(L, "t = {} for i = 1, #data do t[i] = data[i] end");
		lua.loadString(L, "table.sort(t)");
		lua.loadString(L, "for i = 2, #t do if t[i - 1] > t[i] then error('unsorted') end end");

		for (auto _ : state)
		{
			state.PauseTiming();
			lua.pushValue(L, 1);
			lua.pcall(L, 0, 0);
			lua.pushValue(L, 2);
			state.ResumeTiming();
			lua.pcall(L, 0, 0);
			state.PauseTiming();
			lua.pushValue(L, 3);
			if (lua.pcall(L, 0, 0))
			{
				state.SkipWithError("Lua did not sort");
			}
			state.ResumeTiming();
		}
		lua.setTop(L, 0);
		lua.close(L);
	}
	BENCHMARK_CAPTURE(LuaTableSort, Lua54, "liblua5.4.so.0", true)->Unit(benchmark::kMillisecond);
	BENCHMARK_CAPTURE(LuaTableSort, LuaJIT, "libluajit-5.1.so.2", false)->Unit(benchmark::kMillisecond);
}

void Main()
{
	zlv::detail::CommandLineArgv arguments;

	benchmark::Initialize(arguments.argc(), arguments.argv());
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
}
