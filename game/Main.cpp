// The quiz game's entry: window and scene set-up, the two scenes, and the frame loop capped at 60 frames a second.
#include <zlv/System.hpp>
#include <zlv/Time.hpp>
#include "QuizScenes.hpp"

void Main()
{
	using namespace zlv;

	// Measured from here, so the set-up counts toward the first frame.
	uint64 frameMark = Time::GetMicrosec();

	quiz::ConfigureWindowAndScene();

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
