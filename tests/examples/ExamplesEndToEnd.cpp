// The programs under examples/ as a newcomer runs them, each on a private X server with ZELVO_EXAMPLE_SCREENSHOT set:
// the example saves its third frame and quits. It must exit with status 0, and the picture it saved must show what
// the example draws where it draws it; the audio example must also be heard (SDL's disk audio driver).
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include "AudioCapture.hpp"
#include "ProgramOnDisplay.hpp"
#include "TestSupport.hpp"
#include "XvfbDisplay.hpp"
#include "zlv/Image.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test
{
	namespace
	{
		using Accepts = std::function<bool(Color)>;

		Accepts Near(const Color expected, const int32 tolerance)
		{
			return [=](const Color c) {
				return (std::abs(c.r - expected.r) <= tolerance) && (std::abs(c.g - expected.g) <= tolerance) &&
				       (std::abs(c.b - expected.b) <= tolerance);
			};
		}

		// Text and lines: anti-aliased, so only the darkest (or lightest) pixels count.
		Accepts Dark(const int32 limit) { return [=](const Color c) { return std::max({c.r, c.g, c.b}) <= limit; }; }
		Accepts Light(const int32 limit) { return [=](const Color c) { return std::min({c.r, c.g, c.b}) >= limit; }; }

		// A lit surface of one hue: the channels in that order by a clear margin, whatever the light.
		Accepts RedSurface() { return [](const Color c) { return (c.r > 150) && (c.g < 90) && (c.b < 90); }; }
		Accepts GoldSurface() { return [](const Color c) { return (c.r > 150) && (c.g > 110) && (c.b < c.g - 60); }; }
		Accepts GreenSurface() { return [](const Color c) { return (c.g > c.r + 30) && (c.g > c.b + 30); }; }
		// Colour emoji of any hue: far from grey, which text in one colour never is.
		Accepts Colourful()
		{
			return [](const Color c) { return (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b})) >= 100; };
		}

		// At least `least` pixels of the area are accepted (a single pixel: an area of 1 x 1 and least 1).
		struct Probe
		{
			std::string what;
			Rect area;
			Accepts accepts;
			int32 least = 1;
		};

		struct ExampleCase
		{
			std::string name;
			std::vector<Probe> probes;
			// The example plays a sound as it starts.
			bool sounds = false;
		};

		void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

		std::string ColorText(const Color c)
		{
			return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
		}

		std::string Tail(const std::string& log)
		{
			return (log.size() > 4000) ? log.substr(log.size() - 4000) : log;
		}

		const ExampleCase Cases[] = {
		    {"shapes",
		     {{"background", Rect{600, 300, 1, 1}, Near(Color{51, 77, 102}, 3)},
		      {"ground", Rect{600, 450, 1, 1}, Near(Palette::Darkseagreen, 3)},
		      {"sky-blue ball", Rect{315, 295, 10, 10}, Near(Palette::Skyblue, 2), 100},
		      {"orange square", Rect{490, 160, 20, 20}, Near(Palette::Orange, 2), 400},
		      {"pink circle", Rect{115, 295, 10, 10}, Near(Palette::Hotpink, 2), 100},
		      {"steel-blue triangle", Rect{275, 365, 10, 10}, Near(Palette::Steelblue, 2), 100},
		      {"the lines of Print", Rect{0, 0, 320, 110}, Light(200), 300}}},
		    {"text",
		     {{"background", Rect{600, 20, 1, 1}, Near(Color{245, 240, 230}, 3)},
		      {"navy title", Rect{20, 25, 240, 45}, Near(Palette::Navy, 40), 300},
		      {"dark Japanese text", Rect{20, 90, 330, 45}, Dark(60), 400},
		      {"colour emoji inside the Japanese line", Rect{355, 95, 150, 40}, Colourful(), 150},
		      {"red apple texture", Rect{460, 220, 120, 120}, RedSurface(), 2000},
		      {"the slider's filled track", Rect{140, 276, 100, 4}, Near(Color{89, 178, 255}, 12), 200},
		      {"white button face", Rect{290, 414, 10, 10}, Near(Palette::White, 2), 100}}},
		    {"audio",
		     {{"first white key", Rect{50, 300, 10, 10}, Near(Palette::White, 2), 100},
		      {"last white key", Rect{560, 300, 10, 10}, Near(Palette::White, 2), 100},
		      {"gap between two keys", Rect{93, 300, 1, 1}, Near(Color{38, 41, 51}, 3)},
		      {"wave panel below the curve", Rect{30, 185, 1, 1}, Near(Palette::Darkslategray, 3)},
		      {"yellow waveform", Rect{20, 60, 600, 140}, Near(Palette::Yellow, 40), 800},
		      {"light label text", Rect{20, 20, 600, 30}, Light(200), 300}},
		     true},
		    {"mesh3d",
		     {{"sky", Rect{600, 100, 1, 1}, Near(Color{140, 191, 242}, 3)},
		      {"green ground", Rect{300, 400, 40, 40}, GreenSurface(), 1600},
		      {"red box", Rect{180, 205, 80, 80}, RedSurface(), 5000},
		      {"gold sphere", Rect{375, 205, 70, 70}, GoldSurface(), 3000},
		      {"dark help text", Rect{60, 12, 300, 24}, Dark(60), 150}}},
		    {"script-game",
		     {{"background", Rect{300, 400, 1, 1}, Near(Color{20, 23, 36}, 3)},
		      {"a red brick in the top row", Rect{10, 65, 40, 10}, Near(Color{230, 77, 77}, 3), 400},
		      {"a blue brick in the bottom row", Rect{590, 160, 40, 10}, Near(Color{77, 140, 230}, 3), 400},
		      {"the gap between two bricks", Rect{63, 65, 1, 10}, Near(Color{20, 23, 36}, 3), 10},
		      {"the white ball", Rect{0, 180, 640, 250}, Near(Palette::White, 3), 100},
		      {"light score text", Rect{10, 20, 200, 30}, Light(200), 150}}},
		};

		class Examples : public testing::TestWithParam<ExampleCase>
		{
		};
	}

	TEST_P(Examples, RunsAFewFramesExitsZeroAndItsScreenshotShowsWhatItDraws)
	{
		const ExampleCase& example = GetParam();
		VirtualDisplay display;
		ASSERT_TRUE(display.ready()) << "Xvfb did not start";
		TempDir dir;
		const std::string shot = dir.file(example.name + ".png");
		const AudioCapture audio{dir.file("audio.raw")};
		ProgramOnDisplay program{std::string{ZELVO_EXAMPLES_DIR} + "/example-" + example.name, display.name(),
		                         dir.file("stderr.log"),
		                         {"ZELVO_EXAMPLE_SCREENSHOT=" + shot, "SDL_AUDIODRIVER=disk",
		                          "SDL_DISKAUDIOFILE=" + dir.file("audio.raw")}};
		ASSERT_GT(program.pid(), 0);
		ASSERT_EQ(program.waitExit(150.0), 0) << Tail(program.log());

		const Image frame{TextCodec::FromUTF8(shot)};
		ASSERT_EQ(frame.size(), (Point{640, 480})) << "no screenshot at " << shot << "\n" << Tail(program.log());
		for (const Probe& probe : example.probes)
		{
			int32 accepted = 0;
			for (int32 y = probe.area.y; y < probe.area.y + probe.area.h; ++y)
			{
				for (int32 x = probe.area.x; x < probe.area.x + probe.area.w; ++x)
				{
					accepted += probe.accepts(frame[y][x]) ? 1 : 0;
				}
			}
			EXPECT_GE(accepted, probe.least)
			    << probe.what << ": " << accepted << " of " << (probe.area.w * probe.area.h) << " pixels at ("
			    << probe.area.x << ", " << probe.area.y << "), the first "
			    << ColorText(frame[probe.area.y][probe.area.x]);
		}
		if (example.sounds)
		{
			EXPECT_GT(audio.peakSince(0), 0.05f) << "nothing was heard";
		}
	}

	INSTANTIATE_TEST_SUITE_P(Each, Examples, testing::ValuesIn(Cases),
	                         [](const testing::TestParamInfo<ExampleCase>& info) {
		                         std::string name = info.param.name;
		                         std::replace(name.begin(), name.end(), '-', '_');
		                         return name;
	                         });
}
