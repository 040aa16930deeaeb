// Shapes, input and Print: rectangles, circles, a triangle, a rounded rectangle and lines; the arrow keys move the
// ball, the left button drags the orange square, clicks on the pink circle are counted, and `Print << ...` shows
// live values in the top-left corner.
#include <Zelvo.hpp>
#include <cstdlib>

void Main()
{
	using namespace zlv;

	Window::Resize(640, 480);
	Window::SetTitle(U"Zelvo example: shapes, input and Print");
	Scene::SetBackground(ColorF{0.2, 0.3, 0.4});

	Vec2 ball{320, 300};
	RectF square{440, 110, 120, 120};
	bool dragging = false;
	const Circle button{120, 300, 50};
	int32 clicks = 0;

	// ZELVO_EXAMPLE_SCREENSHOT=<file.png>: save the third frame there and quit (the README's pictures, the tests).
	const char* screenshot = std::getenv("ZELVO_EXAMPLE_SCREENSHOT");

	while (System::Update())
	{
		// Print's lines stay until cleared: clear them every frame to show live values.
		ClearPrint();

		// Held keys move the ball at 240 pixels a second, whatever the frame rate.
		const double step = 240 * Scene::DeltaTime();
		ball.x += (KeyRight.pressed() - KeyLeft.pressed()) * step;
		ball.y += (KeyDown.pressed() - KeyUp.pressed()) * step;

		// The square follows the cursor from the frame it was clicked until the button is let go.
		if (square.leftClicked())
		{
			dragging = true;
		}
		else if (MouseL.up())
		{
			dragging = false;
		}
		if (dragging)
		{
			square.moveBy(Cursor::DeltaF());
		}

		if (button.leftClicked())
		{
			++clicks;
		}

		// Drawn in this order, each over the ones before.
		Rect{0, 400, 640, 80}.draw(Palette::Darkseagreen);
		Line{0, 400, 640, 400}.draw(4, Palette::White);
		Triangle{200, 390, 280, 250, 360, 390}.draw(Palette::Steelblue);
		RoundRect{40, 140, 140, 60, 16}.draw(Palette::Lightgreen);
		button.draw(button.mouseOver() ? Palette::Violet : Palette::Hotpink);
		square.draw(dragging ? Palette::Gold : Palette::Orange).drawFrame(4, Palette::White);
		Circle{ball, 30}.draw(Palette::Skyblue);

		// Each `Print << ...` statement writes one line.
		Print << U"Cursor: " << Cursor::Pos();
		Print << U"Ball: " << ball;
		Print << U"Clicks on the pink circle: " << clicks;
		Print << U"Frame " << Scene::FrameCount() << U" (" << Profiler::FPS() << U" fps)";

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
