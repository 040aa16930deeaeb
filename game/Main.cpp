// The quiz game's entry: window and scene set-up, the two scenes, and the frame loop capped at 60 frames a second.
#include <zlv/Color.hpp>
#include <zlv/Scene.hpp>
#include <zlv/System.hpp>
#include <zlv/Time.hpp>
#include <zlv/Window.hpp>
#include "QuizScenes.hpp"

void Main()
{
	using namespace zlv;

	// Measured from here, so the set-up counts toward the first frame.
	uint64 frameMark = Time::GetMicrosec();

	Scene::SetResizeMode(ResizeMode::Keep);
	Scene::Resize(1200, 800);
	Window::SetTitle(U"Morvaneゲーム");
	static_cast<void>(Window::Resize(1200, 800, Centering::Yes));
	Window::SetStyle(WindowStyle::Sizable);
	Scene::SetBackground(ColorF{0.8, 0.9, 1.0, 1.0});

	quiz::App manager;
	manager.add<quiz::Opening>(U"Opening").add<quiz::Game>(U"Game");

	while (System::Update())
	{
		if (not manager.update())
		{
			break;
		}

		// A busy wait: sleeping would overshoot the frame on a coarse scheduler.
		while (static_cast<double>(Time::GetMicrosec() - frameMark) / 1000.0 < 16.666666666666668)
		{
		}
		frameMark = Time::GetMicrosec();
	}
}
