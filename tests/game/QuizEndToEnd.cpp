// The real game on a private X server: real pointer and key events through xdotool, the screen read back from the
// X server, the sound from SDL's disk audio driver and the log from standard error.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <thread>
#include "AudioCapture.hpp"
#include "ProgramOnDisplay.hpp"
#include "TestSupport.hpp"
#include "XScreen.hpp"
#include "XvfbDisplay.hpp"

namespace zlv::test
{
	namespace
	{
		using Clock = std::chrono::steady_clock;

		constexpr Rgb Background{204, 230, 255};
		constexpr int SceneWidth = 1200;
		constexpr int SceneHeight = 800;

		bool Near(const Rgb& a, const Rgb& b, const int tolerance = 4)
		{
			return (std::abs(a.r - b.r) <= tolerance) && (std::abs(a.g - b.g) <= tolerance) &&
			       (std::abs(a.b - b.b) <= tolerance);
		}

		std::string Text(const Rgb& c)
		{
			return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
		}

		// One picture of the game, read from the source tree to know what the screen should show.
		struct Picture
		{
			int width = 0;
			int height = 0;
			std::vector<uint8_t> rgba;

			explicit Picture(const std::string& path)
			{
				png_image image{};
				image.version = PNG_IMAGE_VERSION;
				if (not png_image_begin_read_from_file(&image, path.c_str()))
				{
					return;
				}
				image.format = PNG_FORMAT_RGBA;
				rgba.resize(PNG_IMAGE_SIZE(image));
				if (not png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
				{
					rgba.clear();
					return;
				}
				width = static_cast<int>(image.width);
				height = static_cast<int>(image.height);
			}

			[[nodiscard]] bool opaqueFlat(const int x, const int y) const
			{
				// Only pixels inside a flat, opaque patch: filtering and scaling leave those as they are.
				for (int j = y - 3; j <= y + 3; ++j)
				{
					for (int i = x - 3; i <= x + 3; ++i)
					{
						if ((i < 0) || (j < 0) || (i >= width) || (j >= height))
						{
							return false;
						}
						const uint8_t* p = &rgba[(static_cast<size_t>(j) * width + i) * 4];
						const uint8_t* q = &rgba[(static_cast<size_t>(y) * width + x) * 4];
						if ((p[3] != 255) || (std::abs(p[0] - q[0]) > 2) || (std::abs(p[1] - q[1]) > 2) ||
						    (std::abs(p[2] - q[2]) > 2))
						{
							return false;
						}
					}
				}
				return true;
			}

			[[nodiscard]] Rgb at(const int x, const int y) const
			{
				const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
				return {p[0], p[1], p[2]};
			}
		};

		// Where the scene lies in the client area: the scene keeps its size and is letterboxed into the window.
		struct Mapping
		{
			double scale = 1.0;
			double offsetX = 0.0;
			double offsetY = 0.0;

			static Mapping For(const int clientWidth, const int clientHeight)
			{
				Mapping m;
				m.scale = std::min(static_cast<double>(clientWidth) / SceneWidth,
				                   static_cast<double>(clientHeight) / SceneHeight);
				m.offsetX = (clientWidth - SceneWidth * m.scale) / 2.0;
				m.offsetY = (clientHeight - SceneHeight * m.scale) / 2.0;
				return m;
			}

			[[nodiscard]] int x(const double sx) const { return static_cast<int>(std::floor(offsetX + sx * scale)); }
			[[nodiscard]] int y(const double sy) const { return static_cast<int>(std::floor(offsetY + sy * scale)); }
		};

		// Share of the picture's flat opaque pixels that the screen shows where the scene draws the picture.
		double PictureMatch(const Grab& grab, const Mapping& m, const Picture& picture, const double left,
		                    const double top, const double scale)
		{
			int eligible = 0;
			int matching = 0;
			for (int v = 4; v < picture.height - 4; v += 9)
			{
				for (int u = 4; u < picture.width - 4; u += 9)
				{
					const double sy = top + (v + 0.5) * scale;
					const double sx = left + (u + 0.5) * scale;
					if ((sx >= SceneWidth) || (sy >= SceneHeight) || (not picture.opaqueFlat(u, v)))
					{
						continue;
					}
					++eligible;
					if (Near(grab.at(m.x(sx), m.y(sy)), picture.at(u, v), 8))
					{
						++matching;
					}
				}
			}
			return (eligible > 0) ? (static_cast<double>(matching) / eligible) : 0.0;
		}

		// Dark pixels the picture itself brings into a scene rectangle.
		int PictureDark(const Picture& picture, const double left, const double top, const double scale,
		                const int x, const int y, const int w, const int h)
		{
			int count = 0;
			for (int j = y; j < y + h; ++j)
			{
				for (int i = x; i < x + w; ++i)
				{
					const int u = static_cast<int>((i + 0.5 - left) / scale);
					const int v = static_cast<int>((j + 0.5 - top) / scale);
					if ((u < 0) || (v < 0) || (u >= picture.width) || (v >= picture.height))
					{
						continue;
					}
					const uint8_t* p = &picture.rgba[(static_cast<size_t>(v) * picture.width + u) * 4];
					if ((p[3] > 128) && (std::max({p[0], p[1], p[2]}) <= 90))
					{
						++count;
					}
				}
			}
			return count;
		}

		class QuizEndToEnd : public testing::Test
		{
		protected:
			void SetUp() override
			{
				ASSERT_TRUE(display.ready()) << "Xvfb did not start";
				screen = std::make_unique<XScreen>(display.name());
				ASSERT_TRUE(screen->connected());
				start();
			}

			// Starts the game (ending a running one first) and waits for its window.
			void start()
			{
				game.reset();
				game = std::make_unique<ProgramOnDisplay>(
				    program(), display.name(), dir.file("stderr.log"),
				    std::vector<std::string>{"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + dir.file("audio.raw")});
				ASSERT_GT(game->pid(), 0);
				ASSERT_TRUE(until([&] { return screen->find(game->pid()); }, 90.0)) << "no window\n" << game->log();
			}

			[[nodiscard]] virtual std::string program() const { return ZELVO_QUIZ_PROGRAM; }

			bool until(const std::function<bool()>& condition, const double seconds = 10.0)
			{
				return game->until(condition, seconds);
			}

			Mapping mapping()
			{
				int x = 0, y = 0, w = 0, h = 0;
				screen->clientArea(x, y, w, h);
				return Mapping::For(w, h);
			}

			int xdo(const std::vector<std::string>& args) { return Xdotool(display.name(), args); }

			// A left click at a scene position, through the window's current letterbox.
			void click(const double sx, const double sy)
			{
				int x = 0, y = 0, w = 0, h = 0;
				ASSERT_TRUE(screen->clientArea(x, y, w, h));
				const Mapping m = Mapping::For(w, h);
				// One xdotool run: the press follows the motion quickly, and the motion reaches the game in a frame
				// of its own before the press.
				ASSERT_EQ(xdo({"mousemove", "--sync", std::to_string(x + m.x(sx)), std::to_string(y + m.y(sy)), "sleep",
				               "0.08", "click", "1"}),
				          0);
			}

			[[nodiscard]] Rgb scenePixel(const Grab& grab, const double sx, const double sy)
			{
				const Mapping m = mapping();
				return grab.at(m.x(sx), m.y(sy));
			}

			// The title or question scene with no veil left: the background as it is set.
			bool settled()
			{
				const Grab g = screen->grab();
				return (not g.empty()) && Near(scenePixel(g, 100, 700), Background) &&
				       Near(scenePixel(g, 1100, 250), Background);
			}

			// A sound is heard from the offset on within the time.
			bool heardSince(const size_t offset, const double seconds = 5.0)
			{
				return until([&] { return audio.peakSince(offset) > 0.02f; }, seconds);
			}

			// A quarter of a second of silence at the end of what has been written.
			bool waitQuiet(const double seconds = 8.0)
			{
				constexpr size_t QuarterSecond = 44100 / 4 * 2 * sizeof(float);
				return until(
				    [&] {
					    const size_t size = audio.size();
					    return (size > QuarterSecond) && (audio.peakSince(size - QuarterSecond) < 0.001f);
				    },
				    seconds);
			}

			// The title fades in from black: the screen is nearly black before the scene settles.
			void expectFadeInFromBlack()
			{
				bool darkFirst = false;
				ASSERT_TRUE(until([&] {
					const Grab g = screen->grab();
					if (g.empty())
					{
						return false;
					}
					darkFirst = g.meanBrightness(0, 0, g.width, g.height) < 70.0;
					return darkFirst || settled();
				}));
				EXPECT_TRUE(darkFirst) << "no fade-in from black";
				ASSERT_TRUE(until([&] { return settled(); })) << game->log();
			}

			void expectNormalEnd(const std::string& cause)
			{
				EXPECT_EQ(game->waitExit(30.0), 0) << game->log();
				const std::string log = game->log();
				EXPECT_NE(log.find("🚪 System::Update(): `UserAction::" + cause + "` has occurred"), std::string::npos)
				    << log;
			}

			VirtualDisplay display;
			TempDir dir;
			AudioCapture audio{dir.file("audio.raw")};
			std::unique_ptr<ProgramOnDisplay> game;
			std::unique_ptr<XScreen> screen;

			const std::string exampleDir{ZELVO_EXAMPLE_DIR};
			const Picture wrong1{exampleDir + "/businessman_cry_man.png"};
			const Picture correct{exampleDir + "/12979.png"};
			const Picture wrong2{exampleDir + "/cooking_kitchen_paper.png"};
		};
	}

	TEST_F(QuizEndToEnd, TitleClickFadesToTheQuestionWhoseAnswersPlayTheirSoundsAndShowTheirPictures)
	{
		ASSERT_EQ(wrong1.width, 298);
		ASSERT_EQ(correct.width, 440);
		ASSERT_EQ(wrong2.width, 630);

		// The title fades in from black, and a press on the start button while it still fades in does nothing at
		// all. Which frame takes the press is up to the game: a long frame (a loaded machine) can end the fade-in
		// before the press is read, and then the press rightly starts the game. Only a press the game answered
		// with nothing proves the rule; after one that it answered, the game starts again for another try.
		constexpr int Attempts = 4;
		bool clickedDuringFadeIn = false;
		bool titleStayed = false;
		int answeredWhileVeiled = 0;
		for (int attempt = 0; (attempt < Attempts) && (not titleStayed); ++attempt)
		{
			if (attempt > 0)
			{
				ASSERT_NO_FATAL_FAILURE(start());
			}
			bool darkFirst = false;
			ASSERT_TRUE(until([&] {
				const Grab g = screen->grab();
				if (g.empty())
				{
					return false;
				}
				darkFirst = g.meanBrightness(0, 0, g.width, g.height) < 70.0;
				return darkFirst || settled();
			}));
			EXPECT_TRUE(darkFirst) << "no fade-in from black";

			const size_t beforePress = audio.size();
			click(600, 480);
			const bool veiledAfterPress = not settled();
			ASSERT_TRUE(until([&] { return settled(); })) << game->log();
			// The button's click sound is immediate; a second is ample even for a slow frame.
			if (heardSince(beforePress, 1.0))
			{
				answeredWhileVeiled += veiledAfterPress ? 1 : 0;
				continue;
			}
			titleStayed = true;
			clickedDuringFadeIn = veiledAfterPress;
		}
		// Every press the screen still showed veiled was taken: that is the game's fault, not a slow frame.
		ASSERT_LT(answeredWhileVeiled, Attempts) << "a press during the fade-in started the game every time";
		if (not titleStayed)
		{
			ASSERT_NO_FATAL_FAILURE(start());
			ASSERT_TRUE(until([&] { return settled(); })) << game->log();
		}
		{
			const Grab g = screen->grab();
			EXPECT_TRUE(Near(scenePixel(g, 1150, 30), Background)) << Text(scenePixel(g, 1150, 30));
			// The white start rectangle, left of its label, right up to its edges.
			for (const auto& [sx, sy] : {std::pair{445.0, 455.0}, std::pair{470.0, 480.0}, std::pair{735.0, 505.0}})
			{
				EXPECT_TRUE(Near(scenePixel(g, sx, sy), Rgb{255, 255, 255})) << sx << "," << sy;
			}
			EXPECT_TRUE(Near(scenePixel(g, 438, 480), Background));
			EXPECT_TRUE(Near(scenePixel(g, 600, 512), Background));
			// Dark text in the title area and on the button.
			const Mapping m = mapping();
			EXPECT_GT(g.countDark(m.x(300), m.y(40), m.x(900) - m.x(300), m.y(120) - m.y(40)), 300);
			EXPECT_GT(g.countDark(m.x(485), m.y(450), m.x(740) - m.x(485), m.y(510) - m.y(450)), 150);
		}
		// Nothing has sounded yet.
		if (clickedDuringFadeIn)
		{
			EXPECT_EQ(audio.peakSince(0), 0.0f);
		}
		else
		{
			std::cout << "[ NOTE ] no press landed in a fade-in frame; the rule went unchecked this run\n";
		}

		// Presses outside the button, right on its excluded right and bottom edges, click and change nothing.
		for (const auto& [sx, sy] : {std::pair{740.0, 480.0}, std::pair{600.0, 510.0}})
		{
			SCOPED_TRACE(std::to_string(sx) + "," + std::to_string(sy));
			const size_t before = audio.size();
			click(sx, sy);
			EXPECT_TRUE(heardSince(before)) << "no click sound";
			std::this_thread::sleep_for(std::chrono::milliseconds(700));
			EXPECT_TRUE(settled()) << "the title changed";
		}

		// A press on the button clicks and fades out: half-way the scene is darker.
		constexpr size_t BytesPerSecond = 44100 * 2 * sizeof(float);
		const size_t beforeStart = audio.size();
		click(600, 480);
		double darkest = 255.0;
		ASSERT_TRUE(until(
		    [&] {
			    const Grab g = screen->grab();
			    const Rgb bg = scenePixel(g, 100, 700);
			    darkest = std::min<double>(darkest, bg.brightness());
			    return (bg.r >= 0) && (bg.brightness() < 100);
		    },
		    5.0))
		    << "no fade-out, darkest " << darkest;

		// Until the question has faded in the buttons are not there: their place looks like the background beside
		// them under the same veil.
		int fadeInChecks = 0;
		ASSERT_TRUE(until(
		    [&] {
			    const Grab g = screen->grab();
			    const Rgb bg = scenePixel(g, 100, 518);
			    if (bg.r < 0)
			    {
				    return false;
			    }
			    if (Near(scenePixel(g, 100, 700), Background))
			    {
				    return true;
			    }
			    // Veiled: the end of the fade-out or the question's fade-in.
			    {
				    ++fadeInChecks;
				    for (const double x : {404.0, 504.0, 604.0, 704.0})
				    {
					    EXPECT_TRUE(Near(scenePixel(g, x, 518), bg, 6)) << "a button during the fade-in at " << x;
				    }
			    }
			    return false;
		    },
		    8.0))
		    << game->log();
		EXPECT_GT(fadeInChecks, 0);

		// The click sounded at the press; the jingle started with the question scene, a second after the press.
		EXPECT_GT(audio.peakSince(beforeStart), 0.02f) << "no click sound";
		EXPECT_TRUE(heardSince(beforeStart + (BytesPerSecond * 6) / 10, 3.0)) << "no jingle";

		// After the fade-in the four buttons are there, and no picture yet.
		ASSERT_TRUE(until([&] { return settled(); }));
		{
			const Grab g = screen->grab();
			for (const double x : {404.0, 504.0, 604.0, 704.0})
			{
				const Rgb face = scenePixel(g, x, 518);
				EXPECT_GT(face.brightness(), 235) << "no button at " << x << ": " << Text(face);
				EXPECT_FALSE(Near(face, Background)) << x;
			}
			const Mapping m = mapping();
			// The idiom and the prompt.
			EXPECT_GT(g.countDark(m.x(400), m.y(85), m.x(800) - m.x(400), m.y(155) - m.y(85)), 300);
			EXPECT_GT(g.countDark(m.x(380), m.y(300), m.x(850) - m.x(380), m.y(350) - m.y(300)), 300);
			EXPECT_LT(PictureMatch(g, m, wrong1, 350, 450, 1.34), 0.2);
		}

		// A wrong answer: the buzzer and both wrong-answer pictures where the scene puts them.
		ASSERT_TRUE(waitQuiet()) << "the jingle does not end";
		const size_t beforeWrong = audio.size();
		click(420, 518);
		EXPECT_TRUE(heardSince(beforeWrong)) << "no buzzer";
		ASSERT_TRUE(until([&] { return PictureMatch(screen->grab(), mapping(), wrong1, 350, 450, 1.34) > 0.8; }));
		{
			const Grab g = screen->grab();
			EXPECT_GT(PictureMatch(g, mapping(), wrong2, 570, 640, 0.16), 0.7);
			EXPECT_LT(PictureMatch(g, mapping(), correct, 280, 130, 1.34), 0.5);
		}

		// The right answer, under the first wrong picture: the correct sound and its picture, texts over it.
		ASSERT_TRUE(waitQuiet()) << "the buzzer does not end";
		const size_t beforeRight = audio.size();
		click(720, 518);
		EXPECT_TRUE(heardSince(beforeRight)) << "no correct-answer sound";
		ASSERT_TRUE(until([&] { return PictureMatch(screen->grab(), mapping(), correct, 280, 130, 1.34) > 0.8; }));
		{
			const Grab g = screen->grab();
			const Mapping m = mapping();
			const int ownDark = PictureDark(correct, 280, 130, 1.34, 380, 300, 470, 50);
			EXPECT_GT(g.countDark(m.x(380), m.y(300), m.x(850) - m.x(380), m.y(350) - m.y(300)), ownDark + 300);
		}

		// A resized window keeps the whole scene, letterboxed, and clicks still land on the scene's buttons.
		ASSERT_EQ(xdo({"windowsize", std::to_string(screen->windowId()), "900", "700"}), 0);
		ASSERT_TRUE(until([&] {
			int x = 0, y = 0, w = 0, h = 0;
			return screen->clientArea(x, y, w, h) && (w == 900) && (h == 700);
		}));
		ASSERT_TRUE(until([&] {
			const Grab g = screen->grab();
			return (g.width == 900) && Near(scenePixel(g, 100, 790), Background) && (g.at(450, 20).brightness() < 10);
		})) << "no letterbox";
		ASSERT_TRUE(waitQuiet()) << "the correct-answer sound does not end";
		const size_t beforeResizedClick = audio.size();
		click(420, 518);
		EXPECT_TRUE(heardSince(beforeResizedClick)) << "no buzzer after the resize";
		EXPECT_TRUE(until([&] { return PictureMatch(screen->grab(), mapping(), wrong2, 570, 640, 0.16) > 0.7; }));

		// Escape ends the game normally.
		ASSERT_EQ(xdo({"key", "Escape"}), 0);
		expectNormalEnd("EscapeKeyDown");
	}

	TEST_F(QuizEndToEnd, TheTitleClicksOnEveryPressOutsideTheButtonWithoutChangingAndEscapeEndsTheGame)
	{
		expectFadeInFromBlack();
		EXPECT_EQ(audio.peakSince(0), 0.0f) << "a sound before any click";

		// Presses outside the button, right on its excluded right and bottom edges, click and change nothing.
		for (const auto& [sx, sy] : {std::pair{740.0, 480.0}, std::pair{600.0, 510.0}, std::pair{100.0, 100.0}})
		{
			SCOPED_TRACE(std::to_string(sx) + "," + std::to_string(sy));
			const size_t before = audio.size();
			click(sx, sy);
			EXPECT_TRUE(heardSince(before)) << "no click sound";
			std::this_thread::sleep_for(std::chrono::milliseconds(1300));
			EXPECT_TRUE(settled()) << "the title changed";
		}

		ASSERT_EQ(xdo({"key", "Escape"}), 0);
		expectNormalEnd("EscapeKeyDown");
	}

	class QuizWithMissingAssets : public QuizEndToEnd
	{
	protected:
		[[nodiscard]] std::string program() const override { return ZELVO_QUIZ_MISSING_ASSETS_PROGRAM; }
	};

	TEST_F(QuizWithMissingAssets, AMissingPictureAndSoundAreLoggedAndTheGameGoesOn)
	{
		ASSERT_TRUE(until([&] { return settled(); })) << game->log();
		// Past the title's fade-in for certain.
		std::this_thread::sleep_for(std::chrono::milliseconds(1200));
		click(600, 480);
		ASSERT_TRUE(until([&] {
			return game->log().find("//example/businessman_cry_man.png") != std::string::npos;
		})) << game->log();
		const std::string log = game->log();
		EXPECT_NE(log.find("❌ BinaryReader: Failed to open resource \"//example/businessman_cry_man.png\""),
		          std::string::npos)
		    << log;
		EXPECT_NE(log.find("❌ BinaryReader: Failed to open resource \"//example/Quiz-Wrong_Buzzer02-1.mp3\""),
		          std::string::npos)
		    << log;

		// The question settles and takes answers with a missing picture and sound.
		ASSERT_TRUE(until([&] { return settled(); })) << game->log();
		click(420, 518);
		std::this_thread::sleep_for(std::chrono::milliseconds(500));
		EXPECT_TRUE(game->running());
		ASSERT_EQ(xdo({"key", "Escape"}), 0);
		expectNormalEnd("EscapeKeyDown");
	}

	TEST_F(QuizEndToEnd, TheCloseButtonEndsTheGameNormally)
	{
		ASSERT_TRUE(until([&] { return settled(); })) << game->log();
		ASSERT_TRUE(screen->sendDeleteWindow());
		expectNormalEnd("CloseButtonClicked");
	}
}
