/*
 * Wraps three script runtimes so that a benchmark can time the same loop in each. Lua54 and LuaJIT
 * take native functions through function(), then a chunk through load(), while HostScript compiles
 * its code in the constructor. After that, call() runs the kept function once and returns its
 * double, which callers compare across runtimes. Failures to compile or run throw
 * std::runtime_error, so a broken script cannot pass as a fast one.
 */
#pragma once
// What the script benchmarks share: the median timer of ScriptLoop.hpp, Lua 5.4 (linked) and LuaJIT (loaded at run
// time, since both export the same C names), and a runner for a script function through the engine's script host.
#include <algorithm>
#include <angelscript.h>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
// The Lua headers do not declare C linkage themselves; without this block the calls would be
// compiled to mangled C++ names and fail to link.
extern "C"
{
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}
#include "bench/script/ScriptLoop.hpp"
#include "zlv/Script.hpp"

namespace zlv::bench
{
	// Lua 5.4 through its C API.
	class Lua54
	{
	public:
		Lua54() : m_state{luaL_newstate()} { luaL_openlibs(m_state); }
		~Lua54() { lua_close(m_state); }
		Lua54(const Lua54&) = delete;
		Lua54& operator=(const Lua54&) = delete;

		void function(const char* name, lua_CFunction f)
		{
			lua_pushcfunction(m_state, f);
			lua_setglobal(m_state, name);
		}

		// Compiles a chunk that returns a function; keeps that function.
		void load(const char* chunk)
		{
			// Loading pushes the compiled chunk, and running it with no arguments leaves its one
			// result, the function to keep. If either step fails, the error message is on top
			// instead.
			if ((luaL_loadstring(m_state, chunk) != 0) || (lua_pcall(m_state, 0, 1, 0) != 0))
			{
				throw std::runtime_error{lua_tostring(m_state, -1)};
			}
			// luaL_ref pops the function and stores it in the registry, which protects it from
			// garbage collection and lets call() fetch it by integer key.
			m_function = luaL_ref(m_state, LUA_REGISTRYINDEX);
		}

		double call()
		{
			lua_rawgeti(m_state, LUA_REGISTRYINDEX, m_function);
			if (lua_pcall(m_state, 0, 1, 0) != 0)
			{
				throw std::runtime_error{lua_tostring(m_state, -1)};
			}
			const double result = lua_tonumber(m_state, -1);
			// Popping the result keeps the stack level, so repeated calls do not grow it.
			lua_pop(m_state, 1);
			return result;
		}

		lua_State* state() noexcept { return m_state; }

	private:
		lua_State* m_state;
		int m_function = 0;
	};

	// LuaJIT 2.1 through its (Lua 5.1) C API, resolved from the shared library.
	class LuaJIT
	{
	public:
		using State = void;
		using CFunction = int (*)(State*);

		LuaJIT()
		{
			// RTLD_LOCAL keeps these symbols away from the rest of the program, and RTLD_DEEPBIND
			// makes the library prefer its own symbols. Otherwise its internal calls could bind to
			// the linked Lua 5.4 functions of the same names.
			m_library = ::dlopen(ZELVO_LUAJIT_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
			if (m_library == nullptr)
			{
				throw std::runtime_error{::dlerror()};
			}
			resolve(newstate, "luaL_newstate");
			resolve(openlibs, "luaL_openlibs");
			resolve(loadstring, "luaL_loadstring");
			resolve(pcall, "lua_pcall");
			resolve(pushcclosure, "lua_pushcclosure");
			resolve(setfield, "lua_setfield");
			resolve(tonumber, "lua_tonumber");
			resolve(pushnumber, "lua_pushnumber");
			resolve(settop, "lua_settop");
			resolve(pushvalue, "lua_pushvalue");
			resolve(close, "lua_close");
			resolve(tolstring, "lua_tolstring");
			m_state = newstate();
			openlibs(m_state);
		}
		~LuaJIT()
		{
			if (m_state != nullptr)
			{
				// The state must be closed before the library is unloaded, because lua_close is
				// code inside that library.
				close(m_state);
			}
			::dlclose(m_library);
		}
		LuaJIT(const LuaJIT&) = delete;
		LuaJIT& operator=(const LuaJIT&) = delete;

		// Lua 5.1 reaches globals through this pseudo-index, which the included 5.4 headers do not
		// define.
		static constexpr int GlobalsIndex = -10002;

		void function(const char* name, CFunction f)
		{
			pushcclosure(m_state, f, 0);
			setfield(m_state, GlobalsIndex, name);
		}

		// Compiles a chunk that returns a function; keeps that function as global "__bench".
		void load(const char* chunk)
		{
			if ((loadstring(m_state, chunk) != 0) || (pcall(m_state, 0, 1, 0) != 0))
			{
				throw std::runtime_error{tolstring(m_state, -1, nullptr)};
			}
			setfield(m_state, GlobalsIndex, "__bench");
		}

		double call()
		{
			// Each call compiles this short chunk too, so a timing includes that cost once per
			// run, not per loop iteration.
			if ((loadstring(m_state, "return __bench()") != 0) || (pcall(m_state, 0, 1, 0) != 0))
			{
				throw std::runtime_error{tolstring(m_state, -1, nullptr)};
			}
			const double result = tonumber(m_state, -1);
			settop(m_state, 0);
			return result;
		}

		// Native callbacks must use these pointers on a LuaJIT state; the plain lua_ names belong
		// to Lua 5.4.
		State* (*newstate)() = nullptr;
		void (*openlibs)(State*) = nullptr;
		int (*loadstring)(State*, const char*) = nullptr;
		int (*pcall)(State*, int, int, int) = nullptr;
		void (*pushcclosure)(State*, CFunction, int) = nullptr;
		void (*setfield)(State*, int, const char*) = nullptr;
		double (*tonumber)(State*, int) = nullptr;
		void (*pushnumber)(State*, double) = nullptr;
		void (*settop)(State*, int) = nullptr;
		void (*pushvalue)(State*, int) = nullptr;
		void (*close)(State*) = nullptr;
		const char* (*tolstring)(State*, int, size_t*) = nullptr;

	private:
		void* m_library = nullptr;
		State* m_state = nullptr;

		// F is deduced from the member, so the cast follows its declared signature; dlsym cannot
		// check that it matches.
		template <class F>
		void resolve(F& f, const char* name)
		{
			f = reinterpret_cast<F>(::dlsym(m_library, name));
			if (f == nullptr)
			{
				throw std::runtime_error{std::string{"LuaJIT lacks "} + name};
			}
		}
	};

	// A function of a script compiled by the engine's host, run on the script's context.
	class HostScript
	{
	public:
		HostScript(const char32* code, const char* function)
		{
			m_id = Script::CreateFromCode(code);
			if (!Script::Compiled(m_id))
			{
				for (const String& message : Script::GetMessages(m_id))
				{
					std::fprintf(stderr, "%s\n", message.toUTF8().c_str());
				}
				throw std::runtime_error{"script does not compile"};
			}
			m_function = Script::GetModule(m_id)->module->GetFunctionByName(function);
			m_context = Script::GetModule(m_id)->context;
		}
		~HostScript() { Script::Release(m_id); }
		HostScript(const HostScript&) = delete;
		HostScript& operator=(const HostScript&) = delete;

		// The script function must take no arguments and return double, since nothing is passed
		// and the result is read as a double.
		double call()
		{
			m_context->Prepare(m_function);
			if (m_context->Execute() != AngelScript::asEXECUTION_FINISHED)
			{
				throw std::runtime_error{m_context->GetExceptionString() ? m_context->GetExceptionString() : "script failed"};
			}
			const double result = m_context->GetReturnDouble();
			// Unprepare comes after the result is read, because it clears the context's return
			// value.
			m_context->Unprepare();
			return result;
		}

		AngelScript::asIScriptContext* context() noexcept { return m_context; }
		AngelScript::asIScriptFunction* function() noexcept { return m_function; }

	private:
		ScriptID m_id = 0;
		AngelScript::asIScriptFunction* m_function = nullptr;
		AngelScript::asIScriptContext* m_context = nullptr;
	};
}
