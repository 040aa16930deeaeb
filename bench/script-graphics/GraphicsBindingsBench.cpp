// Frames of 10,000 16 x 16 textured rectangles, drawn by a loop in a script function run through the engine's script
// host and by the same loop in C++, frame by frame in turn within one run. A frame is the loop's draws plus
// System::Update (flush, present, clear, input); the figure is the median frame time of 200 frames of each, after a
// warm-up (goal: script / C++ at most 1.5). Printed beside it: the median time of the draw loops alone, and that of
// the script's loop with the same arithmetic and no draw (what the script engine spends before any call).
//
// Headless, the C++ loop costs about 5 ns a rectangle (the Null renderer accepts the quad and drops it). The script
// spends more than that on its loop's own arithmetic before any call (the last figure), then about 60 ns in the
// library's generic call of draw and about 35 ns copying the Palette::White default and converting it to ColorF,
// so the headless ratio stays near 20 whatever the bindings do. On the OpenGL renderer the rasteriser's work makes
// the frame, and the ratio is close to 1.
// Run headless (the Null renderer):
//   flock /tmp/cpu01.lock taskset -c 0,1 build/release/bench/script-graphics/zelvo_script_graphics_bench 2>/dev/null
// or on the OpenGL renderer under Xvfb:
//   ZELVO_BENCH_RENDERER=opengl LP_NUM_THREADS=2 SDL_VIDEODRIVER=x11 flock /tmp/cpu01.lock taskset -c 0,1 \
//     xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/script-graphics/zelvo_script_graphics_bench 2>/dev/null
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>
#include <angelscript.h>
#include "zlv/EngineOptions.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Image.hpp"
#include "zlv/Script.hpp"
#include "zlv/System.hpp"
#include "zlv/Texture.hpp"

namespace
{
	using namespace zlv;

	[[nodiscard]] bool OpenGLRequested()
	{
		const char* renderer = std::getenv("ZELVO_BENCH_RENDERER");
		return (renderer != nullptr) && (std::strcmp(renderer, "opengl") == 0);
	}

	[[maybe_unused]] const bool g_renderer =
	    (SetEngineOption(OpenGLRequested() ? EngineOption::Renderer::OpenGL : EngineOption::Renderer::Headless), true);

	constexpr int Rectangles = 10'000;
	constexpr int WarmUpFrames = 20;
	constexpr int TimedFrames = 200;

	// The texture both loops draw: 16 x 16 texels of a gradient, so that the GPU samples real colours.
	[[nodiscard]] Image Pattern()
	{
		Image image(16, 16);
		for (int32 y = 0; y < 16; ++y)
		{
			for (int32 x = 0; x < 16; ++x)
			{
				image[y][x] = Color{static_cast<uint8>(x * 16), static_cast<uint8>(y * 16), 128, 255};
			}
		}
		return image;
	}

	// The script builds the same texture once, as a global, and draws it in `frame`.
	constexpr const char32* ScriptCode = U"Texture texture;\n"
	                                     U"void setUp() { Image image(16, 16); for (int y = 0; y < 16; y++) { "
	                                     U"for (int x = 0; x < 16; x++) { image[x, y] = Color(x * 16, y * 16, 128, 255); } } "
	                                     U"texture = Texture(image); }\n"
	                                     U"void frame() { for (int i = 0; i < 10000; i++) { "
	                                     U"texture.draw((i % 100) * 8, (i / 100) * 6); } }\n"
	                                     U"double loopOnly() { double s = 0; for (int i = 0; i < 10000; i++) { "
	                                     U"s += (i % 100) * 8 + (i / 100) * 6; } return s; }\n";

	class ScriptFunctions
	{
	public:
		ScriptFunctions()
		{
			m_id = Script::CreateFromCode(ScriptCode);
			if (!Script::Compiled(m_id))
			{
				for (const String& message : Script::GetMessages(m_id))
				{
					std::fprintf(stderr, "%s\n", message.toUTF8().c_str());
				}
				throw std::runtime_error{"script does not compile"};
			}
			m_context = Script::GetModule(m_id)->context;
			run(Script::GetModule(m_id)->module->GetFunctionByName("setUp"));
			m_frame = Script::GetModule(m_id)->module->GetFunctionByName("frame");
			m_loopOnly = Script::GetModule(m_id)->module->GetFunctionByName("loopOnly");
		}

		~ScriptFunctions() { Script::Release(m_id); }
		ScriptFunctions(const ScriptFunctions&) = delete;
		ScriptFunctions& operator=(const ScriptFunctions&) = delete;

		void frame() { run(m_frame); }
		void loopOnly() { run(m_loopOnly); }

	private:
		void run(AngelScript::asIScriptFunction* function)
		{
			m_context->Prepare(function);
			if (m_context->Execute() != AngelScript::asEXECUTION_FINISHED)
			{
				throw std::runtime_error{"script failed"};
			}
			m_context->Unprepare();
		}

		ScriptID m_id = 0;
		AngelScript::asIScriptContext* m_context = nullptr;
		AngelScript::asIScriptFunction* m_frame = nullptr;
		AngelScript::asIScriptFunction* m_loopOnly = nullptr;
	};

	struct FrameTimes
	{
		std::vector<double> frame;
		std::vector<double> draws;

		// One frame: the draws, then the step to the next frame; both in milliseconds.
		void measure(const std::function<void()>& draw)
		{
			const auto start = std::chrono::steady_clock::now();
			draw();
			const auto drawn = std::chrono::steady_clock::now();
			if (!System::Update())
			{
				throw std::runtime_error{"the engine ended the frame loop"};
			}
			const auto end = std::chrono::steady_clock::now();
			draws.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
			frame.push_back(std::chrono::duration<double, std::milli>(end - start).count());
		}
	};

	[[nodiscard]] double Median(std::vector<double> values)
	{
		std::sort(values.begin(), values.end());
		return values[values.size() / 2];
	}
}

void Main()
{
	Graphics::SetVSyncEnabled(false);
	const Texture texture{Pattern()};
	ScriptFunctions script;
	const auto native = [&texture] {
		for (int i = 0; i < Rectangles; i++)
		{
			texture.draw((i % 100) * 8, (i / 100) * 6);
		}
	};

	// The two loops take turns, frame by frame, so that both see the same machine.
	FrameTimes scriptTimes;
	FrameTimes nativeTimes;
	FrameTimes loopTimes;
	for (int i = 0; i < (WarmUpFrames + TimedFrames); ++i)
	{
		scriptTimes.measure([&] { script.frame(); });
		nativeTimes.measure(native);
		loopTimes.measure([&] { script.loopOnly(); });
		if (i < WarmUpFrames)
		{
			scriptTimes = FrameTimes{};
			nativeTimes = FrameTimes{};
			loopTimes = FrameTimes{};
		}
	}

	const double scriptFrame = Median(scriptTimes.frame);
	const double nativeFrame = Median(nativeTimes.frame);
	const double ratio = scriptFrame / nativeFrame;
	std::printf("%s renderer, %d textured 16 x 16 rectangles a frame, median of %d frames\n",
	            OpenGLRequested() ? "OpenGL" : "Null", Rectangles, TimedFrames);
	std::printf("frame: script %8.3f ms  C++ %8.3f ms  ratio %5.2f (goal <= 1.5%s)\n", scriptFrame, nativeFrame, ratio,
	            (ratio <= 1.5) ? ", met" : ", missed");
	std::printf("draws: script %8.3f ms  C++ %8.3f ms  ratio %5.2f\n", Median(scriptTimes.draws), Median(nativeTimes.draws),
	            Median(scriptTimes.draws) / Median(nativeTimes.draws));
	std::printf("the script's loop without its draws: %8.3f ms\n", Median(loopTimes.draws));
}
