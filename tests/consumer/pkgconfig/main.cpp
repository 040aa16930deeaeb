// A one-file program built with `pkg-config --cflags --libs --static zelvo` alone, with one file of its own embedded
// through the package's resource script: it draws a red rectangle and Japanese text and reads them back.
#include <Zelvo.hpp>
#include <angelscript.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
	// The comma expression makes the option call while namespace-scope objects are initialised,
	// before the engine calls Main; the trailing `true` just gives the constant a value.
	[[maybe_unused]] const bool g_renderer = (zlv::SetEngineOption(zlv::EngineOption::Renderer::OpenGL), true);

	// Counts row by row with exclusive right and bottom edges: Rect{42, 202, 96, 56} covers x 42
	// to 137 and y 202 to 257. Nothing clips the area, so it must lie inside the image.
	template <class Predicate>
	int CountPixels(const zlv::Image& image, const zlv::Rect& area, Predicate predicate)
	{
		int count = 0;
		for (int y = area.y; y < (area.y + area.h); ++y)
		{
			for (int x = area.x; x < (area.x + area.w); ++x)
			{
				count += predicate(image[y][x]) ? 1 : 0;
			}
		}
		return count;
	}
}

void Main()
{
	using namespace zlv;
	int failures = 0;
	// A failure is printed and counted instead of thrown, so the later checks still run and one
	// run can report several.
	const auto check = [&failures](const bool ok, const std::string& what)
	{
		if (!ok)
		{
			std::printf("pkgconfig: FAILED %s\n", what.c_str());
			++failures;
		}
	};
	// The script library's own API, inside the namespace the package's Cflags select.
	check(std::string{AngelScript::asGetLibraryVersion()}.rfind("2.", 0) == 0, "AngelScript::asGetLibraryVersion");
	TextReader reader{U"//assets/greeting.txt"};
	check(reader.readAll() == U"a file of the program itself\n", "the program's own resource");

	Scene::SetBackground(ColorF{0, 0, 0});
	const Font jp{FontMethod::Bitmap, 48, Typeface::CJK_Regular_JP};
	check(jp.hasGlyph(U'漢'), "the CJK font lacks kanji (the engine fonts are not linked)");
	const std::string shot = std::string{std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "/tmp"} +
	                         "/zelvo-pkgconfig-shot.png";
	// The capture is requested in the middle frame: one full frame comes before it, and another
	// follows before the file is read back.
	for (int frame = 0; frame < 3; ++frame)
	{
		Rect{40, 200, 100, 60}.draw(Palette::Red);
		jp(U"漢字語").draw(20, 20, Palette::White);
		if (frame == 1)
		{
			ScreenCapture::SaveCurrentFrame(TextCodec::FromUTF8(shot));
		}
		if (!System::Update())
		{
			check(false, "System::Update ended the loop");
			break;
		}
	}
	const Image image{TextCodec::FromUTF8(shot)};
	check(image.width() >= 400, "no screenshot");
	// Repeats the test as a guard, because check only records a failure; the counts below index
	// columns up to x = 163.
	if (image.width() >= 400)
	{
		// Inside the rectangle's edges: every pixel red.
		const int red = CountPixels(image, Rect{42, 202, 96, 56},
		                            [](Color c) { return (c.r > 250) && (c.g < 5) && (c.b < 5); });
		check(red == (96 * 56), "rectangle: " + std::to_string(red) + " of 5376 pixels red");
		// Starts two rows below the rectangle, whose last row is 259 (200 + 60 - 1), and spans its
		// full width. On the black background a single nonzero channel counts as a stray pixel.
		const int around = CountPixels(image, Rect{40, 262, 100, 20}, [](Color c) { return (c.r + c.g + c.b) > 0; });
		check(around == 0, "pixels below the rectangle");
		const Rect textArea{20, 20, 3 * 48, 60};
		// Channel values from 60 to 160 fall in neither count, so the blended edges of the glyphs
		// do not blur the result.
		const int lit = CountPixels(image, textArea, [](Color c) { return (c.r > 160) && (c.g > 160) && (c.b > 160); });
		const int dark = CountPixels(image, textArea, [](Color c) { return (c.r < 60) && (c.g < 60) && (c.b < 60); });
		// Both floors matter among the 144 * 60 = 8640 pixels: a blank area fails the first, a
		// solid white block the second.
		check((lit > 800) && (dark > 2000), "Japanese text: " + std::to_string(lit) + " lit and " +
		                                        std::to_string(dark) + " dark pixels");
		std::printf("pkgconfig: rectangle %d red; text %d lit, %d dark\n", red, lit, dark);
	}
	if (failures == 0)
	{
		std::puts("pkgconfig: ok");
	}
	std::fflush(stdout);
}
