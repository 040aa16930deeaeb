// Time to the first frame of a headless program that compiles a script before it, against the same program whose host
// registers on first use and a program that compiles no script. Three programs are built from this file:
//   zelvo_script_first_frame           Script::CreateFromCode: the host registers on a worker from the engine's start;
//   zelvo_script_first_frame_in_place  the host's own createFromCode, so the program links no compile call of the
//                                      Script API and its host registers on first use (as every host did before);
//   zelvo_script_first_frame_none      no script at all.
// Each prints the milliseconds from its static initialisation (before the engine starts) to the return of its first
// System::Update. Run them in turn, pinned, several times, and compare the medians:
//   for i in $(seq 15); do for p in "" _in_place _none; do
//     flock /tmp/cpu01.lock taskset -c 0-1 build/release/bench/script-startup/zelvo_script_first_frame$p; done; done
#include <angelscript.h>
#include <chrono>
#include <cstdio>
#include "core/engine/EngineCore.hpp"
#include "script/script/IZelvoScript.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Script.hpp"
#include "zlv/System.hpp"

namespace
{
	using Clock = std::chrono::steady_clock;

	[[maybe_unused]] const bool g_headless = (zlv::SetEngineOption(zlv::EngineOption::Renderer::Headless), true);
	const Clock::time_point g_started = Clock::now();

	constexpr const char32_t* Source = U"int answer() { return Math::Abs(-6) * 7; }";

	// Compiles the script and runs its function once; false when either fails.
	[[maybe_unused]] bool RunScript()
	{
#if defined(ZELVO_FIRST_FRAME_IN_PLACE)
		const zlv::ScriptID id = ZELVO_ENGINE(Script)->createFromCode(Source, 0);
#else
		const zlv::ScriptID id = zlv::Script::CreateFromCode(Source);
#endif
		if (!zlv::Script::Compiled(id))
		{
			return false;
		}
		AngelScript::asIScriptContext* context = zlv::Script::GetModule(id)->context;
		context->Prepare(zlv::Script::GetFunction(id, U"answer"));
		const bool ran = (context->Execute() == AngelScript::asEXECUTION_FINISHED) && (context->GetReturnDWord() == 42);
		context->Unprepare();
		return ran;
	}
}

void Main()
{
#if defined(ZELVO_FIRST_FRAME_NONE)
	const char* kind = "no script";
	const bool ran = true;
#elif defined(ZELVO_FIRST_FRAME_IN_PLACE)
	const char* kind = "script, registered on first use";
	const bool ran = RunScript();
#else
	const char* kind = "script, registered on a worker";
	const bool ran = RunScript();
#endif
	(void)zlv::System::Update();
	const double ms = std::chrono::duration<double, std::milli>(Clock::now() - g_started).count();
	std::printf("%-34s first frame after %7.2f ms%s\n", kind, ms, ran ? "" : "  (the script failed!)");
}
