// The engine's side of the 2D benchmark: OpenGL renderer, vsync off, 800 x 600. Every frame draws the workload,
// flushes it into the multisampled scene and the window, reads back pixel (400, 300), presents and clears.
// Prints "zelvo <workload> <median ms>" lines; with --dump <file> it writes the last frame of the 10,000-sprite
// workload as raw RGBA (window rows bottom first) for the pixel comparison with the peer.
#include <chrono>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "bench/EngineBenchWindow.hpp"
#include "BenchWorkloads.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineProcess.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Image.hpp"
#include "zlv/Scene.hpp"
#include "zlv/Texture.hpp"

namespace
{
	using namespace zlv;

	// Set during static initialization, so the choice of OpenGL is made before Main opens the
	// window. The comma expression lets a plain call serve as an initializer.
	[[maybe_unused]] const bool g_renderer = (SetEngineOption(EngineOption::Renderer::OpenGL), true);

	[[nodiscard]] CRenderer_GL4& Renderer()
	{
		// The cast is unchecked: it holds only while the option set above selects the OpenGL
		// renderer.
		return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
	}

	std::vector<std::uint8_t> ReadWindow()
	{
		// Four bytes per pixel, 800 x 600 x 4 = 1,920,000 in all. A row is 3200 bytes, a multiple
		// of OpenGL's default pack alignment of 4, so the rows have no padding between them.
		std::vector<std::uint8_t> pixels(bench2d::WindowWidth * bench2d::WindowHeight * 4);
		glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
		glReadPixels(0, 0, bench2d::WindowWidth, bench2d::WindowHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
		return pixels;
	}

	// Runs draw for the warm-up frames and then the timed ones, all on this thread before
	// returning, so callers may capture locals by reference.
	template <class Draw>
	void Run(const std::string& name, Draw&& draw, const std::string& dumpPath = {})
	{
		if (not bench2d::Selected(name))
		{
			return;
		}
		std::vector<double> frameMs;
		frameMs.reserve(bench2d::TimedFrames());
		for (int frame = 0; frame < (bench2d::WarmUpFrames() + bench2d::TimedFrames()); ++frame)
		{
			const auto start = std::chrono::steady_clock::now();
			draw();
			const auto t1 = std::chrono::steady_clock::now();
			Renderer().flush();
			const auto t2 = std::chrono::steady_clock::now();
			std::uint8_t pixel[4]{};
			// Framebuffer 0 is the window. Reading a pixel into client memory makes the CPU wait
			// for the rendering it depends on, so the frame time covers GPU work and not just the
			// queuing of commands.
			glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
			glReadPixels(400, 300, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
			const auto t3 = std::chrono::steady_clock::now();
			const bool last = (frame + 1) == (bench2d::WarmUpFrames() + bench2d::TimedFrames());
			// Read before present, because a buffer swap leaves the back buffer's contents
			// undefined.
			if (last && (not dumpPath.empty()))
			{
				const std::vector<std::uint8_t> pixels = ReadWindow();
				std::ofstream{dumpPath, std::ios::binary}.write(reinterpret_cast<const char*>(pixels.data()),
				                                                static_cast<std::streamsize>(pixels.size()));
			}
			Renderer().present();
			const auto t4 = std::chrono::steady_clock::now();
			Renderer().clear();
			const auto end = std::chrono::steady_clock::now();
			// Printed after end is taken, so the output adds nothing to this frame's time.
			if (std::getenv("ZELVO_BENCH_PHASES") && frame % 20 == 0)
			{
				auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
				std::fprintf(stdout, "draw %.2f flush %.2f read %.2f present %.2f clear %.2f\n", ms(start, t1), ms(t1, t2),
				             ms(t2, t3), ms(t3, t4), ms(t4, end));
			}
			// With 2 warm-up and 3 timed frames, frames 2, 3 and 4 are kept.
			if (frame >= bench2d::WarmUpFrames())
			{
				frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
			}
		}
		bench2d::Report("zelvo", name, frameMs);
	}
}

void Main()
{
	std::string dumpPath;
	const auto arguments = detail::GetCommandLineArgs();
	// Stopping one short keeps i + 1 in range: a trailing --dump without a value is ignored, and a
	// repeated one takes the last value.
	for (size_t i = 0; (i + 1) < arguments.size(); ++i)
	{
		if (arguments[i].toUTF8() == "--dump")
		{
			dumpPath = arguments[i + 1].toUTF8();
		}
	}

	benchengine::OpenWindow(bench2d::WindowWidth, bench2d::WindowHeight);
	Renderer().clear();

	const std::vector<std::uint8_t> disc = bench2d::SoftDisc();
	Image image{Point{bench2d::SpriteSize, bench2d::SpriteSize}};
	// No bounds check here: the disc's bytes must fit the image and match its pixel layout.
	std::memcpy(image.data(), disc.data(), disc.size());
	const Texture sprite{image};

	Run("empty", [] {});

	for (const int n : {1000, 10000, 50000})
	{
		// The fixed seed gives each run the same starting movers, and the peer passes the same
		// one.
		std::vector<bench2d::Mover> movers = bench2d::MakeMovers(n, 12345);
		Run(
		    "sprites-" + std::to_string(n),
		    [&] {
			    bench2d::Step(movers, bench2d::SpriteSize);
			    for (const bench2d::Mover& m : movers)
			    {
				    sprite.draw(m.x, m.y);
			    }
		    },
		    (n == 10000) ? dumpPath : std::string{});
	}

	IZelvoRenderer2D* renderer2D = ZELVO_ENGINE(Renderer2D);
	for (const int n : {1000, 10000})
	{
		std::vector<bench2d::Mover> movers = bench2d::MakeMovers(n, 6789);
		Run("circles-" + std::to_string(n), [&] {
			bench2d::Step(movers, 16);
			for (const bench2d::Mover& m : movers)
			{
				const Float4 color{m.r / 255.0f, m.g / 255.0f, m.b / 255.0f, 1.0f};
				// Shifts by half of the 16 given to Step, so a mover at (100, 50) gets its circle
				// centred on (108, 58).
				renderer2D->addCircle(Float2{m.x + 8.0f, m.y + 8.0f}, bench2d::CircleRadius, color, color);
			}
		});
	}
}
