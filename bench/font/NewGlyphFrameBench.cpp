// The cost of the frame that first draws a text: 40 M+ ideographs never drawn before (MSDF, 48 pixels) and one
// colour emoji, against the next frame drawing the same text from the glyph caches. OpenGL renderer, vsync off, a
// shown 800 x 600 window; a frame is draw, flush, read back one pixel (waits for the GPU), present, clear.
// Every round makes both fonts anew (their caches empty), so each round times one first use.
// Prints "zelvo new-glyphs <median ms>", "zelvo cached-glyphs <median ms>", "zelvo added <median ms>" (the median of
// the rounds' differences) and the rounds' figures on stderr. ZELVO_BENCH_ROUNDS (default 15) sets the rounds.
// --dump <file> writes the first round's new-glyph frame as raw RGBA.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "bench/EngineBenchWindow.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineProcess.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Font.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Scene.hpp"
#include "zlv/TextCodec.hpp"

namespace
{
	using namespace zlv;

	[[maybe_unused]] const bool g_renderer = (SetEngineOption(EngineOption::Renderer::OpenGL), true);

	constexpr int Width = 800;
	constexpr int Height = 600;

	// Two lines of twenty: forty distinct ideographs and the emoji through the colour emoji fallback.
	const String Text = U"一石二鳥本末転倒起承転結温故知新四字熟語\n"
	                    U"晴耕雨読花鳥風月以心伝心天下無双明鏡止水🎉";

	[[nodiscard]] CRenderer_GL4& Renderer()
	{
		return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
	}

	[[nodiscard]] double Median(std::vector<double> v)
	{
		std::sort(v.begin(), v.end());
		const size_t n = v.size();
		return (n == 0) ? 0.0 : ((n % 2) ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0);
	}

	template <class Draw>
	double Frame(Draw&& draw, const std::string& dumpPath)
	{
		const auto start = std::chrono::steady_clock::now();
		draw();
		Renderer().flush();
		std::uint8_t pixel[4]{};
		glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
		glReadPixels(400, 300, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
		const auto end = std::chrono::steady_clock::now();
		if (!dumpPath.empty())
		{
			std::vector<std::uint8_t> pixels(static_cast<size_t>(Width) * Height * 4);
			glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
			std::ofstream{dumpPath, std::ios::binary}.write(reinterpret_cast<const char*>(pixels.data()),
			                                                 static_cast<std::streamsize>(pixels.size()));
		}
		Renderer().present();
		Renderer().clear();
		return std::chrono::duration<double, std::milli>(end - start).count();
	}
}

void Main()
{
	std::string dumpPath;
	const auto arguments = detail::GetCommandLineArgs();
	for (size_t i = 0; (i + 1) < arguments.size(); ++i)
	{
		if (arguments[i].toUTF8() == "--dump")
		{
			dumpPath = arguments[i + 1].toUTF8();
		}
	}
	const char* const roundsEnv = std::getenv("ZELVO_BENCH_ROUNDS");
	const int rounds = roundsEnv ? std::max(1, std::atoi(roundsEnv)) : 15;

	benchengine::OpenWindow(Width, Height);
	Renderer().clear();
	// The frame loop and the font shaders warmed up, with glyphs the timed text does not use.
	{
		const Font warm{FontMethod::MSDF, 48, Typeface::Regular};
		for (int i = 0; i < 5; ++i)
		{
			Frame([&] { warm(U"Warm up").draw(20, 20, ColorF{1}); }, std::string{});
		}
	}

	std::vector<double> fresh, cached, added;
	for (int round = 0; round < rounds; ++round)
	{
		const Font emoji{48, Typeface::ColorEmoji};
		const Font font{FontMethod::MSDF, 48, Typeface::Regular};
		font.addFallback(emoji);
		const auto draw = [&] { font(Text).draw(20, 200, ColorF{1}); };
		const double first = Frame(draw, (round == 0) ? dumpPath : std::string{});
		const double again = Frame(draw, std::string{});
		fresh.push_back(first);
		cached.push_back(again);
		added.push_back(first - again);
		std::fprintf(stderr, "round %d: new %.2f cached %.2f added %.2f ms\n", round, first, again, first - again);
	}
	std::printf("zelvo new-glyphs %.2f\n", Median(fresh));
	std::printf("zelvo cached-glyphs %.2f\n", Median(cached));
	std::printf("zelvo added %.2f\n", Median(added));
}
