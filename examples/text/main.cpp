// Text, emoji and SimpleGUI: Latin and Japanese text in the engine's own faces, colour emoji inside a line of text
// and as a texture, and immediate-mode widgets whose values change what is drawn.
#include <Zelvo.hpp>
#include <cstdlib>

void Main()
{
	using namespace zlv;

	Window::Resize(640, 480);
	Window::SetTitle(U"Zelvo example: text, emoji and SimpleGUI");
	Scene::SetBackground(ColorF{0.96, 0.94, 0.90});

	// Fonts and textures are assets: make them once, before the loop, never inside it.
	// MSDF text stays sharp at any size and can have an outline.
	const Font title{FontMethod::MSDF, 40, Typeface::Bold};
	const Font japanese{32, Typeface::CJK_Regular_JP};
	// Glyphs the Japanese face lacks (the emoji) come from the colour emoji face.
	const Font emoji{32, Typeface::ColorEmoji};
	japanese.addFallback(emoji);
	const Texture apple{Emoji{U"🍎"}};

	double appleSize = 1.0;
	bool outline = true;
	size_t colorIndex = 0;
	const Array<String> colorNames{U"Navy", U"Crimson", U"Green"};
	const Array<ColorF> colors{Palette::Navy, Palette::Crimson, Palette::Green};
	TextEditState name{U"Zelvo"};

	// ZELVO_EXAMPLE_SCREENSHOT=<file.png>: save the third frame there and quit (the README's pictures, the tests).
	const char* screenshot = std::getenv("ZELVO_EXAMPLE_SCREENSHOT");

	while (System::Update())
	{
		const TextStyle style = outline ? TextStyle::Outline(0.2, Palette::Orange) : TextStyle::Default();
		title(U"Hello, ", name.text, U"!").draw(style, 20, 20, colors[colorIndex]);
		japanese(U"こんにちは、世界！ 猫 🐈 と 犬 🐕").draw(20, 90, Palette::Black);
		japanese(U"Fonts fall back to other faces: 😀👍").draw(20, 140, Palette::Dimgray);

		apple.resized(120 * appleSize).drawAt(520, 280);

		SimpleGUI::Headline(U"Settings", Vec2{20, 210}, 360);
		SimpleGUI::Slider(U"Apple", appleSize, 0.3, 1.5, Vec2{20, 260}, 100, 260);
		SimpleGUI::CheckBox(outline, U"Outline", Vec2{20, 310}, 360);
		SimpleGUI::HorizontalRadioButtons(colorIndex, colorNames, Vec2{20, 360}, 120);
		SimpleGUI::TextBox(name, Vec2{20, 410}, 240, 16);
		if (SimpleGUI::Button(U"Reset", Vec2{280, 410}, 100))
		{
			appleSize = 1.0;
			outline = true;
			colorIndex = 0;
			name = TextEditState{U"Zelvo"};
		}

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
