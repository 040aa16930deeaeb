#pragma once
// The script benchmarks' loop runner: a `double run()` function of a script compiled by the engine's host, timed by
// the median of several runs, alone or beside the same loop in C++.
#include <algorithm>
#include <angelscript.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>
#include "zlv/Script.hpp"

namespace zlv::bench
{
	// Median wall time of `runs` calls of `work`, in nanoseconds.
	inline double MedianNanoseconds(const int runs, const std::function<void()>& work)
	{
		std::vector<double> times;
		for (int i = 0; i < runs; ++i)
		{
			const auto start = std::chrono::steady_clock::now();
			work();
			times.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
		}
		std::sort(times.begin(), times.end());
		return times[times.size() / 2];
	}

	// `double run()` of a script compiled by the host, run on the script's context.
	class ScriptLoop
	{
	public:
		explicit ScriptLoop(const char32* code)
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
			m_function = Script::GetModule(m_id)->module->GetFunctionByName("run");
			m_context = Script::GetModule(m_id)->context;
		}
		~ScriptLoop() { Script::Release(m_id); }
		ScriptLoop(const ScriptLoop&) = delete;
		ScriptLoop& operator=(const ScriptLoop&) = delete;

		double call()
		{
			m_context->Prepare(m_function);
			if (m_context->Execute() != AngelScript::asEXECUTION_FINISHED)
			{
				throw std::runtime_error{"script failed"};
			}
			const double result = m_context->GetReturnDouble();
			m_context->Unprepare();
			return result;
		}

	private:
		ScriptID m_id = 0;
		AngelScript::asIScriptFunction* m_function = nullptr;
		AngelScript::asIScriptContext* m_context = nullptr;
	};

	// A script loop beside its C++ twin: the median time of each (nanoseconds) and the sums they return.
	struct LoopTimes
	{
		double script = 0;
		double native = 0;
		double scriptSum = 0;
		double nativeSum = 0;

		[[nodiscard]] double ratio() const noexcept { return script / native; }
	};

	// Times `double run()` of `code` and then `native`, `runs` calls each.
	inline LoopTimes TimeLoops(const int runs, const char32* code, const std::function<double()>& native)
	{
		ScriptLoop script{code};
		LoopTimes times;
		times.script = MedianNanoseconds(runs, [&] { times.scriptSum = script.call(); });
		times.native = MedianNanoseconds(runs, [&] { times.nativeSum = native(); });
		return times;
	}
}
