// Irrlicht 1.8's side of the 3D benchmark: its OpenGL driver, vsync off, 800 x 600, the same boxes, camera and
// sun (one directional light, ambient 0.5) and the same frame loop: per box a world matrix and one mesh-buffer
// draw, then the frame ends, pixel (400, 300) is read back and the next frame begins cleared. Prints
// "irrlicht <workload> <median ms>" lines ("irrlicht-aa4" with --aa 4).
#include <irrlicht/irrlicht.h>
#include <GL/gl.h>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>
#include "Bench3DWorkloads.hpp"

using namespace irr;

int main(int argc, char** argv)
{
	// "--aa 4" asks for a 4x multisampled window, like the engine's scene target; without it the window is plain.
	int antiAlias = 0;
	for (int i = 1; (i + 1) < argc; ++i)
	{
		if (std::string{argv[i]} == "--aa")
		{
			antiAlias = std::atoi(argv[i + 1]);
		}
	}
	SIrrlichtCreationParameters params;
	params.DriverType = video::EDT_OPENGL;
	params.WindowSize = core::dimension2d<u32>(bench3d::WindowWidth, bench3d::WindowHeight);
	params.Bits = 32;
	params.ZBufferBits = 24;
	params.Vsync = false;
	params.AntiAlias = static_cast<u8>(antiAlias);
	IrrlichtDevice* device = createDeviceEx(params);
	if (device == nullptr)
	{
		std::fprintf(stderr, "no Irrlicht OpenGL device\n");
		return 1;
	}
	video::IVideoDriver* driver = device->getVideoDriver();
	GLint samples = 0;
	glGetIntegerv(GL_SAMPLES, &samples);
	const core::dimension2d<u32> screen = driver->getScreenSize();
	std::fprintf(stderr, "irrlicht window %ux%u, %d samples\n", screen.Width, screen.Height, samples);
	if (screen != core::dimension2d<u32>(bench3d::WindowWidth, bench3d::WindowHeight))
	{
		std::fprintf(stderr, "the window is not %dx%d\n", bench3d::WindowWidth, bench3d::WindowHeight);
		return 1;
	}
	scene::ISceneManager* smgr = device->getSceneManager();
	scene::IMesh* cube = smgr->getGeometryCreator()->createCubeMesh(core::vector3df(1, 1, 1));
	scene::IMeshBuffer* buffer = cube->getMeshBuffer(0);

	video::SMaterial material;
	material.Lighting = true;
	material.AmbientColor = video::SColor(255, 255, 255, 255);
	material.DiffuseColor = video::SColor(255, 204, 153, 102);
	material.SpecularColor = video::SColor(255, 0, 0, 0);
	material.BackfaceCulling = true;

	video::SLight sun;
	sun.Type = video::ELT_DIRECTIONAL;
	sun.DiffuseColor = video::SColorf(1, 1, 1, 1);
	sun.AmbientColor = video::SColorf(0, 0, 0, 1);
	sun.SpecularColor = video::SColorf(0, 0, 0, 1);
	// Irrlicht's direction points along the light's travel: the opposite of the engine's sun direction (1, 1, -2).
	sun.Direction = core::vector3df(-1, -1, 2).normalize();

	core::matrix4 view;
	view.buildCameraLookAtMatrixLH(core::vector3df(bench3d::EyeX, bench3d::EyeY, bench3d::EyeZ),
	                               core::vector3df(0, 0, 0), core::vector3df(0, 1, 0));
	core::matrix4 projection;
	projection.buildProjectionMatrixPerspectiveFovLH(
	    bench3d::FovY, static_cast<f32>(bench3d::WindowWidth) / bench3d::WindowHeight, bench3d::NearClip,
	    bench3d::FarClip);

	const auto run = [&](const std::string& name, const int n) {
		if (not bench3d::Selected(name))
		{
			return;
		}
		const std::vector<bench3d::Placement> boxes = bench3d::Grid(n);
		std::vector<double> frameMs;
		const int frames = (bench3d::WarmUpFrames() + bench3d::TimedFrames());
		for (int frame = 0; (frame < frames) && device->run(); ++frame)
		{
			const auto start = std::chrono::steady_clock::now();
			driver->beginScene(true, true, video::SColor(255, 0, 0, 0));
			driver->deleteAllDynamicLights();
			driver->setAmbientLight(video::SColorf(0.5f, 0.5f, 0.5f, 1));
			driver->addDynamicLight(sun);
			driver->setTransform(video::ETS_VIEW, view);
			driver->setTransform(video::ETS_PROJECTION, projection);
			driver->setMaterial(material);
			core::matrix4 turn;
			turn.setRotationRadians(core::vector3df(0, -bench3d::Turn(frame), 0));
			for (const bench3d::Placement& p : boxes)
			{
				core::matrix4 scale;
				scale.setScale(core::vector3df(p.size, p.size, p.size));
				core::matrix4 world = turn * scale;
				world.setTranslation(core::vector3df(p.x, p.y, p.z));
				driver->setTransform(video::ETS_WORLD, world);
				driver->drawMeshBuffer(buffer);
			}
			unsigned char pixel[4]{};
			glReadPixels(400, 300, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
			driver->endScene();
			const auto end = std::chrono::steady_clock::now();
			if (frame >= bench3d::WarmUpFrames())
			{
				frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
			}
		}
		bench3d::Report((antiAlias > 0) ? ("irrlicht-aa" + std::to_string(antiAlias)) : std::string{"irrlicht"}, name, frameMs);
	};

	run("empty", 0);
	run("boxes-1000", 1000);
	run("boxes-10000", 10000);

	cube->drop();
	device->drop();
	return 0;
}
