#pragma once
// The SFML side of the windowed benchmarks: the command line (--aa N for an N x multisampled window, --dump PATH),
// the 800 x 600 window with vsync off, and the 2D benchmark's frame loop (events, clear to black, draw, read back
// pixel (400, 300), optionally dump the last frame as raw RGBA with rows bottom first, display), reporting the
// median frame and the CPU time per frame.
#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>
#include "bench/BenchCpuTime.hpp"
#include "bench/renderer2d/BenchWorkloads.hpp"

namespace benchsfml
{
	struct Options
	{
		unsigned antialiasing = 0;
		std::string dumpPath;
		// "sfml-aa<N>", the side name in the report lines.
		std::string side;
	};

	[[nodiscard]] inline Options ParseOptions(const int argc, char** argv)
	{
		Options options;
		for (int i = 1; (i + 1) < argc; ++i)
		{
			if (std::strcmp(argv[i], "--aa") == 0)
			{
				options.antialiasing = static_cast<unsigned>(std::stoi(argv[i + 1]));
			}
			else if (std::strcmp(argv[i], "--dump") == 0)
			{
				options.dumpPath = argv[i + 1];
			}
		}
		options.side = "sfml-aa" + std::to_string(options.antialiasing);
		return options;
	}

	// Opens the window and exits when it is not 800 x 600, so that both sides fill the same pixels.
	inline void Open(sf::RenderWindow& window, const Options& options)
	{
		sf::ContextSettings settings;
		settings.antialiasingLevel = options.antialiasing;
		window.create(sf::VideoMode(bench2d::WindowWidth, bench2d::WindowHeight), "bench", sf::Style::Default,
		              settings);
		window.setVerticalSyncEnabled(false);
		const sf::Vector2u size = window.getSize();
		if ((size.x != bench2d::WindowWidth) || (size.y != bench2d::WindowHeight))
		{
			std::fprintf(stderr, "the window is %ux%u, not %dx%d\n", size.x, size.y, bench2d::WindowWidth,
			             bench2d::WindowHeight);
			std::exit(1);
		}
	}

	// Times one workload; draw takes the frame number when it accepts one. With a non-empty dumpPath the last
	// frame is written there.
	template <class Draw>
	void Run(sf::RenderWindow& window, const std::string& side, const std::string& name, Draw&& draw,
	         const std::string& dumpPath = {})
	{
		if (not bench2d::Selected(name))
		{
			return;
		}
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
			sf::Event event;
			while (window.pollEvent(event))
			{
			}
			window.clear(sf::Color::Black);
			if constexpr (std::is_invocable_v<Draw&, int>)
			{
				draw(frame);
			}
			else
			{
				draw();
			}
			std::uint8_t pixel[4]{};
			glReadPixels(400, 300, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
			if (((frame + 1) == frames) && (not dumpPath.empty()))
			{
				std::vector<std::uint8_t> pixels(bench2d::WindowWidth * bench2d::WindowHeight * 4);
				glReadPixels(0, 0, bench2d::WindowWidth, bench2d::WindowHeight, GL_RGBA, GL_UNSIGNED_BYTE,
				             pixels.data());
				std::ofstream{dumpPath, std::ios::binary}.write(reinterpret_cast<const char*>(pixels.data()),
				                                                static_cast<std::streamsize>(pixels.size()));
			}
			window.display();
			const auto end = std::chrono::steady_clock::now();
			if (frame >= bench2d::WarmUpFrames())
			{
				frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
			}
		}
		const double cpuMs = benchcpu::ProcessMs() - cpuStart;
		bench2d::Report(side, name, frameMs);
		benchcpu::Report(side, name, cpuMs, bench2d::TimedFrames());
	}
}
