// The engine's side of the graphics benchmark, OpenGL renderer, 800 x 600 window shown, vsync off.
//  - empty: every frame clears the scene, composes it into the window, reads back pixel (400, 300) and presents;
//    prints "zelvo empty <median ms>". The peer is sdl_graphics_bench, which run.sh runs in turn with this one.
//  - upload: a 1024 x 1024 RGBA image made into a Texture, interleaved with the same image given to a bare
//    glTexImage2D in the same context; each timed up to a glFinish, the texture deleted untimed. Prints
//    "zelvo upload <median ms>" and "gl upload <median ms>".
// ZELVO_BENCH_WARMUP / ZELVO_BENCH_FRAMES (60 / 300) set the frame counts, ZELVO_BENCH_UPLOADS (200) the uploads,
// ZELVO_BENCH_ONLY ("empty" or "upload") runs one part, ZELVO_BENCH_PHASES prints where a frame goes
// (finishing the GPU work of each phase inside it, which changes the total).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>
#include "bench/EngineBenchWindow.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineProcess.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Image.hpp"
#include "zlv/Scene.hpp"
#include "zlv/Texture.hpp"

namespace
{
	using namespace zlv;
	using Clock = std::chrono::steady_clock;

	[[maybe_unused]] const bool g_renderer = (SetEngineOption(EngineOption::Renderer::OpenGL), true);

	constexpr int WindowWidth = 800;
	constexpr int WindowHeight = 600;
	constexpr int UploadSize = 1024;

	[[nodiscard]] CRenderer_GL4& Renderer()
	{
		return *static_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
	}

	[[nodiscard]] int FromEnvironment(const char* name, const int fallback)
	{
		const char* value = std::getenv(name);
		const int n = (value != nullptr) ? std::atoi(value) : 0;
		return (n > 0) ? n : fallback;
	}

	[[nodiscard]] bool Selected(const char* part)
	{
		const char* only = std::getenv("ZELVO_BENCH_ONLY");
		return (only == nullptr) || (*only == '\0') || (std::strcmp(only, part) == 0);
	}

	[[nodiscard]] double Ms(const Clock::time_point a, const Clock::time_point b)
	{
		return std::chrono::duration<double, std::milli>(b - a).count();
	}

	[[nodiscard]] double Median(std::vector<double> values)
	{
		std::sort(values.begin(), values.end());
		return values[values.size() / 2];
	}

	void EmptyFrames()
	{
		const int warmUp = FromEnvironment("ZELVO_BENCH_WARMUP", 60);
		const int frames = FromEnvironment("ZELVO_BENCH_FRAMES", 300);
		const bool phases = (std::getenv("ZELVO_BENCH_PHASES") != nullptr);
		std::vector<double> frameMs;
		frameMs.reserve(frames);
		for (int frame = 0; frame < (warmUp + frames); ++frame)
		{
			const auto start = Clock::now();
			Renderer().flush();
			if (phases)
			{
				// Each phase's GPU work inside its own figure.
				glFinish();
			}
			const auto t1 = Clock::now();
			std::uint8_t pixel[4]{};
			glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
			glReadPixels(400, 300, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
			const auto t2 = Clock::now();
			Renderer().present();
			const auto t3 = Clock::now();
			Renderer().clear();
			if (phases)
			{
				glFinish();
			}
			const auto end = Clock::now();
			if (phases && ((frame % 20) == 0))
			{
				std::printf("flush %.3f read %.3f present %.3f clear %.3f\n", Ms(start, t1), Ms(t1, t2), Ms(t2, t3),
				            Ms(t3, end));
			}
			if (frame >= warmUp)
			{
				frameMs.push_back(Ms(start, end));
			}
		}
		std::printf("zelvo empty %.3f\n", Median(frameMs));
		std::fflush(stdout);
	}

	[[nodiscard]] double BareUpload(const Image& image)
	{
		const auto start = Clock::now();
		GLuint texture = 0;
		glGenTextures(1, &texture);
		glBindTexture(GL_TEXTURE_2D, texture);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, UploadSize, UploadSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
		glBindTexture(GL_TEXTURE_2D, 0);
		glFinish();
		const auto end = Clock::now();
		glDeleteTextures(1, &texture);
		return Ms(start, end);
	}

	[[nodiscard]] double EngineUpload(const Image& image)
	{
		const auto start = Clock::now();
		std::optional<Texture> texture{std::in_place, image};
		glFinish();
		const auto end = Clock::now();
		if (texture->size() != Point{UploadSize, UploadSize})
		{
			std::fprintf(stderr, "the texture was not made\n");
			std::exit(1);
		}
		texture.reset();
		return Ms(start, end);
	}

	void Uploads()
	{
		Image image{Point{UploadSize, UploadSize}};
		std::uint32_t s = 12345;
		auto* bytes = reinterpret_cast<std::uint8_t*>(image.data());
		for (size_t i = 0; i < (size_t{UploadSize} * UploadSize * 4); ++i)
		{
			s ^= s << 13;
			s ^= s >> 17;
			s ^= s << 5;
			bytes[i] = static_cast<std::uint8_t>(s);
		}
		const int warmUp = 10;
		const int uploads = FromEnvironment("ZELVO_BENCH_UPLOADS", 200);
		std::vector<double> engineMs, bareMs;
		for (int i = 0; i < (warmUp + uploads); ++i)
		{
			// Alternating which goes first: neither always finds the other's freed memory.
			const double a = ((i % 2) == 0) ? EngineUpload(image) : BareUpload(image);
			const double b = ((i % 2) == 0) ? BareUpload(image) : EngineUpload(image);
			if (i >= warmUp)
			{
				engineMs.push_back(((i % 2) == 0) ? a : b);
				bareMs.push_back(((i % 2) == 0) ? b : a);
			}
		}
		std::printf("zelvo upload %.3f\ngl upload %.3f\n", Median(engineMs), Median(bareMs));
		std::fflush(stdout);
	}
}

void Main()
{
	benchengine::OpenWindow(WindowWidth, WindowHeight);
	Renderer().clear();

	if (Selected("empty"))
	{
		EmptyFrames();
	}
	if (Selected("upload"))
	{
		Uploads();
	}
}
