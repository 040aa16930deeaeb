// The engine's side of the 3D benchmark: OpenGL renderer, vsync off, 800 x 600. Every frame sets each box's local
// transform and draws it with the lit shader (one draw per box), flushes into the multisampled scene and the
// window, reads back pixel (400, 300), presents and clears. Prints "zelvo <workload> <median ms>" lines.
// The self-check: after the timed frames, one more frame of each workload is drawn untimed and read back whole,
// and its hash printed ("output hash <workload> <hash>"), so a change to the renderer can show it draws the very
// same pixels.
#include <cinttypes>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "bench/EngineBenchWindow.hpp"
#include "Bench3DWorkloads.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Graphics3D.hpp"
#include "zlv/Mesh.hpp"
#include "zlv/MeshData.hpp"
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
	void Run(const std::string& name, Draw&& draw)
	{
		if (not bench3d::Selected(name))
		{
			return;
		}
		std::vector<double> frameMs;
		const int frames = (bench3d::WarmUpFrames() + bench3d::TimedFrames());
		for (int frame = 0; frame < frames; ++frame)
		{
			const auto start = std::chrono::steady_clock::now();
			draw(frame);
			const auto t1 = std::chrono::steady_clock::now();
			Renderer().flush();
			const auto t2 = std::chrono::steady_clock::now();
			unsigned char pixel[4]{};
			glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
			glReadPixels(400, 300, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
			const auto t3 = std::chrono::steady_clock::now();
			Renderer().present();
			const auto t4 = std::chrono::steady_clock::now();
			Renderer().clear();
			const auto end = std::chrono::steady_clock::now();
			if (std::getenv("ZELVO_BENCH_PHASES") && ((frame % bench3d::EnvInt("ZELVO_BENCH_PHASES", 20)) == 0))
			{
				auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
				std::fprintf(stderr, "%s draw %.2f flush %.2f read %.2f present %.2f clear %.2f\n", name.c_str(),
				             ms(start, t1), ms(t1, t2), ms(t2, t3), ms(t3, t4), ms(t4, end));
			}
			if (frame >= bench3d::WarmUpFrames())
			{
				frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
			}
		}
		bench3d::Report("zelvo", name, frameMs);

		draw(frames);
		Renderer().flush();
		std::vector<unsigned char> frame(size_t{4} * bench3d::WindowWidth * bench3d::WindowHeight);
		glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(0, 0, bench3d::WindowWidth, bench3d::WindowHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
		std::printf("output hash %s %016" PRIx64 "\n", name.c_str(), HashFNV1a64(frame.data(), frame.size()));
		std::fflush(stdout);
		Renderer().present();
		Renderer().clear();
	}
}

void Main()
{
	benchengine::OpenWindow(bench3d::WindowWidth, bench3d::WindowHeight);
	Renderer().clear();

	const Mat4x4 camera =
	    Mat4x4::LookAt(Vec3{bench3d::EyeX, bench3d::EyeY, bench3d::EyeZ}, Vec3{0, 0, 0}) *
	    Mat4x4::PerspectiveFov(bench3d::FovY, static_cast<double>(bench3d::WindowWidth) / bench3d::WindowHeight,
	                           bench3d::NearClip, bench3d::FarClip);
	Graphics3D::SetCameraTransform(camera, Vec3{bench3d::EyeX, bench3d::EyeY, bench3d::EyeZ});

	const Mesh box{MeshGeometry::Box(Float3{0, 0, 0}, Float3{1, 1, 1})};
	PhongMaterial material;
	material.diffuseColor = ColorF{0.8, 0.6, 0.4, 1.0};

	Run("empty", [](int) {});
	for (const int n : {1000, 10000})
	{
		const std::vector<bench3d::Placement> boxes = bench3d::Grid(n);
		Run("boxes-" + std::to_string(n), [&](const int frame) {
			const Mat4x4 turn = Mat4x4::RotateY(bench3d::Turn(frame));
			for (const bench3d::Placement& p : boxes)
			{
				Graphics3D::SetLocalTransform(Mat4x4::Scale(Float3{p.size, p.size, p.size}) * turn *
				                              Mat4x4::Translate(Float3{p.x, p.y, p.z}));
				box.draw(material);
			}
		});
	}
}
