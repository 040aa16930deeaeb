// The peer's side of the 10,000-glyph text benchmark: SFML 2.5 sf::Text in an 800 x 600 window with vsync off, the
// frame loop of the 2D benchmark. "static" draws the same sf::Text objects every frame, "changing" sets every
// text's string anew each frame. --aa 4 asks for a 4x multisampled window (the engine's scene is multisampled);
// --dump <prefix> writes the last frame of each workload as raw RGBA.
#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>
#include "TextWorkload.hpp"
#include "bench/renderer2d/BenchWorkloads.hpp"

namespace
{
	template <class Draw>
	void Run(sf::RenderWindow& window, const std::string& side, const std::string& name, Draw&& draw,
	         const std::string& dumpPrefix)
	{
		std::vector<double> frameMs;
		const int frames = bench2d::WarmUpFrames() + bench2d::TimedFrames();
		for (int frame = 0; frame < frames; ++frame)
		{
			const auto start = std::chrono::steady_clock::now();
			sf::Event event;
			while (window.pollEvent(event))
			{
			}
			window.clear(sf::Color::Black);
			draw(frame);
			std::uint8_t pixel[4]{};
			glReadPixels(400, 300, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
			if (((frame + 1) == frames) && (not dumpPrefix.empty()))
			{
				std::vector<std::uint8_t> pixels(bench2d::WindowWidth * bench2d::WindowHeight * 4);
				glReadPixels(0, 0, bench2d::WindowWidth, bench2d::WindowHeight, GL_RGBA, GL_UNSIGNED_BYTE,
				             pixels.data());
				std::ofstream{dumpPrefix + name + ".rgba", std::ios::binary}.write(
				    reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
			}
			window.display();
			const auto end = std::chrono::steady_clock::now();
			if (frame >= bench2d::WarmUpFrames())
			{
				frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
			}
		}
		bench2d::Report(side, name, frameMs);
	}
}

int main(int argc, char** argv)
{
	unsigned antialiasing = 0;
	std::string dumpPrefix;
	for (int i = 1; (i + 1) < argc; ++i)
	{
		if (std::strcmp(argv[i], "--aa") == 0)
		{
			antialiasing = static_cast<unsigned>(std::stoi(argv[i + 1]));
		}
		else if (std::strcmp(argv[i], "--dump") == 0)
		{
			dumpPrefix = argv[i + 1];
		}
	}
	const std::string side = "sfml-aa" + std::to_string(antialiasing);

	sf::ContextSettings settings;
	settings.antialiasingLevel = antialiasing;
	sf::RenderWindow window{sf::VideoMode(bench2d::WindowWidth, bench2d::WindowHeight), "bench", sf::Style::Default,
	                        settings};
	window.setVerticalSyncEnabled(false);

	sf::Font font;
	if (not font.loadFromFile(benchtext::FontPath))
	{
		return 1;
	}

	Run(window, side, "empty", [](int) {}, std::string{});

	std::vector<sf::Text> texts;
	const std::vector<std::string> lines = benchtext::Lines(0);
	for (int i = 0; i < benchtext::LineCount; ++i)
	{
		texts.emplace_back(lines[static_cast<size_t>(i)], font, benchtext::PixelSize);
		texts.back().setPosition(static_cast<float>(benchtext::LineX(i)), static_cast<float>(benchtext::LineY(i)));
	}
	Run(
	    window, side, "static-bitmap",
	    [&](int) {
		    for (const sf::Text& text : texts)
		    {
			    window.draw(text);
		    }
	    },
	    dumpPrefix);

	Run(
	    window, side, "changing-bitmap",
	    [&](const int frame) {
		    const std::vector<std::string> frameLines = benchtext::Lines(frame);
		    for (int i = 0; i < benchtext::LineCount; ++i)
		    {
			    texts[static_cast<size_t>(i)].setString(frameLines[static_cast<size_t>(i)]);
			    window.draw(texts[static_cast<size_t>(i)]);
		    }
	    },
	    dumpPrefix);
	return 0;
}
