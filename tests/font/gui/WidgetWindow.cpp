// A window of widgets for the end-to-end test: an enabled button at (100, 100), a disabled one at (100, 200), both
// 200 wide, and a 300-wide text box at (100, 300), over a green background. Standard error gets "clicked" after a
// frame in which the button was clicked has been presented (the program then holds that frame on screen for a
// second and a half, so the test can grab it) and "text: <text>" whenever the text box's text changes.
#include <chrono>
#include <cstdio>
#include <thread>
#include "zlv/Scene.hpp"
#include "zlv/SimpleGUI.hpp"
#include "zlv/System.hpp"
#include "zlv/TextCodec.hpp"

using namespace zlv;

void Main()
{
	Scene::SetBackground(ColorF{0.2, 0.4, 0.2, 1.0});
	TextEditState box;
	String shown;
	bool holdFrame = false;
	while (System::Update())
	{
		if (holdFrame)
		{
			std::fputs("clicked\n", stderr);
			std::fflush(stderr);
			std::this_thread::sleep_for(std::chrono::milliseconds(1500));
			holdFrame = false;
		}
		holdFrame = SimpleGUI::Button(U"Press", Vec2{100, 100}, 200);
		static_cast<void>(SimpleGUI::Button(U"Off", Vec2{100, 200}, 200, false));
		static_cast<void>(SimpleGUI::TextBox(box, Vec2{100, 300}, 300));
		if (box.text != shown)
		{
			shown = box.text;
			std::fputs(("text: " + TextCodec::ToUTF8(shown) + "\n").c_str(), stderr);
			std::fflush(stderr);
		}
	}
}
