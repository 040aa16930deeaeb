// The peer's side of the 10,000-glyph text benchmark: SFML 2.5 sf::Text in the 2D benchmark's window and frame
// loop. "static" draws the same sf::Text objects every frame, "changing" sets every text's string anew each frame.
// --aa 4 asks for a 4x multisampled window (the engine's scene is multisampled); --dump <prefix> writes the last
// frame of each text workload to <prefix><workload>.rgba.
#include <string>
#include <vector>
#include "TextWorkload.hpp"
#include "bench/SFMLBenchWindow.hpp"

int main(int argc, char** argv)
{
	const benchsfml::Options options = benchsfml::ParseOptions(argc, argv);
	sf::RenderWindow window;
	benchsfml::Open(window, options);
	const auto dumpPath = [&](const std::string& workload) {
		return options.dumpPath.empty() ? std::string{} : options.dumpPath + workload + ".rgba";
	};

	sf::Font font;
	if (not font.loadFromFile(benchtext::FontPath))
	{
		return 1;
	}

	benchsfml::Run(window, options.side, "empty", [] {});

	std::vector<sf::Text> texts;
	const std::vector<std::string> lines = benchtext::Lines(0);
	for (int i = 0; i < benchtext::LineCount; ++i)
	{
		texts.emplace_back(lines[static_cast<size_t>(i)], font, benchtext::PixelSize);
		texts.back().setPosition(static_cast<float>(benchtext::LineX(i)), static_cast<float>(benchtext::LineY(i)));
	}
	benchsfml::Run(
	    window, options.side, "static-bitmap",
	    [&] {
		    for (const sf::Text& text : texts)
		    {
			    window.draw(text);
		    }
	    },
	    dumpPath("static-bitmap"));

	benchsfml::Run(
	    window, options.side, "changing-bitmap",
	    [&](const int frame) {
		    const std::vector<std::string> frameLines = benchtext::Lines(frame);
		    for (int i = 0; i < benchtext::LineCount; ++i)
		    {
			    texts[static_cast<size_t>(i)].setString(frameLines[static_cast<size_t>(i)]);
			    window.draw(texts[static_cast<size_t>(i)]);
		    }
	    },
	    dumpPath("changing-bitmap"));
	return 0;
}
