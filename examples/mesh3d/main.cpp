// 3D meshes: a ground plane, a turning box and a sphere, lit by the sun, seen through a camera matrix made from
// Mat4x4::LookAt and Mat4x4::PerspectiveFov. The arrow keys move the camera around the scene and up and down; the
// mouse wheel moves it closer or farther.
#include <Zelvo.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>

void Main()
{
	using namespace zlv;

	Window::Resize(640, 480);
	Window::SetTitle(U"Zelvo example: 3D meshes");
	Scene::SetBackground(ColorF{0.55, 0.75, 0.95});

	// Meshes are assets: make them once, before the loop.
	const Mesh ground{MeshGeometry::OneSidedPlane(Float3{0, 0, 0}, Float2{12, 12})};
	const Mesh box{MeshGeometry::Box(Float3{0, 1, 0}, Float3{2, 2, 2})};
	const Mesh sphere{MeshGeometry::Sphere(Float3{0, 1, 0}, 1, 32)};

	PhongMaterial grass;
	grass.diffuseColor = ColorF{0.3, 0.6, 0.3};
	PhongMaterial red;
	red.diffuseColor = ColorF{0.9, 0.2, 0.15};
	PhongMaterial gold;
	gold.diffuseColor = ColorF{1.0, 0.8, 0.2};
	gold.specularColor = ColorF{1.0, 1.0, 1.0};
	gold.shininess = 32;

	Graphics3D::SetSunDirection(Vec3{0.4, 0.8, -0.45});
	Graphics3D::SetGlobalAmbientColor(ColorF{0.4, 0.4, 0.45});

	double yaw = 0.0;
	double height = 4.0;
	double distance = 9.0;
	const Font font{18};

	// ZELVO_EXAMPLE_SCREENSHOT=<file.png>: save the third frame there and quit (the README's pictures, the tests).
	const char* screenshot = std::getenv("ZELVO_EXAMPLE_SCREENSHOT");

	while (System::Update())
	{
		const double dt = Scene::DeltaTime();
		yaw += (KeyRight.pressed() - KeyLeft.pressed()) * 1.5 * dt;
		height = std::clamp(height + (KeyUp.pressed() - KeyDown.pressed()) * 4.0 * dt, 0.5, 12.0);
		distance = std::clamp(distance + Mouse::Wheel() * 0.5, 4.0, 20.0);

		// The camera matrix maps world positions to the screen: the view (where the eye is and what it looks at),
		// then the perspective projection (60 degrees of view, the scene's aspect ratio).
		const Vec3 eye{distance * std::sin(yaw), height, -distance * std::cos(yaw)};
		const Mat4x4 view = Mat4x4::LookAt(eye, Vec3{0, 1, 0});
		const double aspect = static_cast<double>(Scene::Width()) / Scene::Height();
		const Mat4x4 projection = Mat4x4::PerspectiveFov(60_deg, aspect, 0.1, 100.0);
		Graphics3D::SetCameraTransform(view * projection, eye);

		ground.draw(grass);

		// Each mesh is placed by the local transform: the box turns on the spot on the left, the sphere rests
		// on the right.
		Graphics3D::SetLocalTransform(Mat4x4::RotateY(Scene::Time() * 0.8) * Mat4x4::Translate(Float3{-2, 0, 0}));
		box.draw(red);
		Graphics3D::SetLocalTransform(Mat4x4::Translate(Float3{2, 0, 0}));
		sphere.draw(gold);
		Graphics3D::SetLocalTransform(Mat4x4::Identity());

		// 2D drawing goes over the 3D scene.
		font(U"Arrow keys: move the camera    Mouse wheel: zoom").draw(12, 10, Palette::Black);

		if (screenshot && (Scene::FrameCount() == 3))
		{
			ScreenCapture::SaveCurrentFrame(FileSystem::FullPath(TextCodec::FromUTF8(screenshot)));
		}
		else if (screenshot && (Scene::FrameCount() > 3))
		{
			break;
		}
	}
}
