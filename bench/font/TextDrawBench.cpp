// The engine's side of the 10,000-glyph text benchmark: OpenGL renderer, vsync off, a shown 800 x 600 window, the
// frame loop of the 2D benchmark (draw, flush, read back one pixel, present, clear). Workloads: the same
// DrawableTexts every frame ("static") and new text shaped every frame ("changing"), for bitmap glyphs (the peer's
// kind) and for MSDF.
// Prints "zelvo <workload> <median ms>" and "zelvo <workload>/cpu <CPU ms per frame>"; --dump <prefix> writes the
// last frame of each workload as raw RGBA.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "bench/EngineBenchWindow.hpp"
#include "TextWorkload.hpp"
#include "bench/BenchCpuTime.hpp"
#include "bench/renderer2d/BenchWorkloads.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineProcess.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "zlv/DrawableText.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Font.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Scene.hpp"
#include "zlv/TextCodec.hpp"

namespace
{
	using namespace zlv;

	[[maybe_unused]] const bool g_renderer = (SetEngineOption(EngineOption::Renderer::OpenGL), true);

	[[nodiscard]] CRenderer_GL4& Renderer()
	{
		return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
	}

	template <class Draw>
	void Run(const std::string& name, Draw&& draw, const std::string& dumpPath)
	{
		if (not bench2d::Selected(name))
		{
			return;
		}
		// ZELVO_BENCH_PHASES prints where every 20th frame goes, on stderr.
		static const bool phases = (std::getenv("ZELVO_BENCH_PHASES") != nullptr);
		std::vector<double> frameMs;
		frameMs.reserve(static_cast<size_t>(bench2d::TimedFrames()));
		const int frames = bench2d::WarmUpFrames() + bench2d::TimedFrames();
		double cpuStart = 0.0;
		for (int frame = 0; frame < frames; ++frame)
		{
			if (frame == bench2d::WarmUpFrames())
			{
				cpuStart = benchcpu::ProcessMs();
			}
			const auto start = std::chrono::steady_clock::now();
			draw(frame);
			const auto drawn = std::chrono::steady_clock::now();
			Renderer().flush();
			const auto flushed = std::chrono::steady_clock::now();
			std::uint8_t pixel[4]{};
			glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
			glReadPixels(400, 300, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
			const auto read = std::chrono::steady_clock::now();
			if (((frame + 1) == frames) && (not dumpPath.empty()))
			{
				std::vector<std::uint8_t> pixels(bench2d::WindowWidth * bench2d::WindowHeight * 4);
				glReadPixels(0, 0, bench2d::WindowWidth, bench2d::WindowHeight, GL_RGBA, GL_UNSIGNED_BYTE,
				             pixels.data());
				std::ofstream{dumpPath + name + ".rgba", std::ios::binary}.write(
				    reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
			}
			const auto presentStart = std::chrono::steady_clock::now();
			Renderer().present();
			const auto presented = std::chrono::steady_clock::now();
			Renderer().clear();
			const auto end = std::chrono::steady_clock::now();
			if (phases && ((frame % 20) == 0))
			{
				const auto ms = [](const auto a, const auto b) {
					return std::chrono::duration<double, std::milli>(b - a).count();
				};
				std::fprintf(stderr, "%s: draw %.2f flush %.2f read %.2f present %.2f clear %.2f\n", name.c_str(),
				             ms(start, drawn), ms(drawn, flushed), ms(flushed, read), ms(presentStart, presented),
				             ms(presented, end));
			}
			if (frame >= bench2d::WarmUpFrames())
			{
				frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
			}
		}
		const double cpuMs = benchcpu::ProcessMs() - cpuStart;
		bench2d::Report("zelvo", name, frameMs);
		benchcpu::Report("zelvo", name, cpuMs, bench2d::TimedFrames());
	}

	[[nodiscard]] Array<String> ToStrings(const std::vector<std::string>& lines)
	{
		Array<String> result;
		for (const std::string& line : lines)
		{
			result.push_back(TextCodec::FromUTF8(line));
		}
		return result;
	}

	void RunMethod(const FontMethod method, const std::string& kind, const std::string& dumpPrefix)
	{
		const Font font{method, benchtext::PixelSize, FilePath{TextCodec::FromUTF8(benchtext::FontPath)}};

		// Every line drawn as shaped once, before the loop.
		Array<DrawableText> texts;
		for (const String& line : ToStrings(benchtext::Lines(0)))
		{
			texts.push_back(font(line));
		}
		Run(
		    "static-" + kind,
		    [&](int) {
			    for (int i = 0; i < benchtext::LineCount; ++i)
			    {
				    texts[static_cast<size_t>(i)].draw(benchtext::LineX(i), benchtext::LineY(i));
			    }
		    },
		    dumpPrefix);

		// New text every frame: the characters are made, converted and shaped inside the frame, as the peer
		// sets its strings inside the frame.
		Run(
		    "changing-" + kind,
		    [&](const int frame) {
			    const std::vector<std::string> lines = benchtext::Lines(frame);
			    for (int i = 0; i < benchtext::LineCount; ++i)
			    {
				    font(TextCodec::FromUTF8(lines[static_cast<size_t>(i)])).draw(benchtext::LineX(i),
				                                                                  benchtext::LineY(i));
			    }
		    },
		    dumpPrefix);
	}
}

void Main()
{
	std::string dumpPrefix;
	const auto arguments = detail::GetCommandLineArgs();
	for (size_t i = 0; (i + 1) < arguments.size(); ++i)
	{
		if (arguments[i].toUTF8() == "--dump")
		{
			dumpPrefix = arguments[i + 1].toUTF8();
		}
	}

	benchengine::OpenWindow(bench2d::WindowWidth, bench2d::WindowHeight);
	Renderer().clear();

	// The frame loop alone: clearing, flushing, reading back and presenting.
	Run("empty", [](int) {}, std::string{});
	RunMethod(FontMethod::Bitmap, "bitmap", dumpPrefix);
	RunMethod(FontMethod::MSDF, "msdf", dumpPrefix);
}
