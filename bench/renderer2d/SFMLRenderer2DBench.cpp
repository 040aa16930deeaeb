// The peer's side of the 2D benchmark: SFML 2.5 drawing the same workloads into an 800 x 600 window with vsync
// off, each frame cleared, drawn, read back at pixel (400, 300) and displayed. --aa 4 asks for a 4x multisampled
// window (the engine's scene is 4x multisampled); --dump <file> writes the last 10,000-sprite frame as raw RGBA.
#include <string>
#include <vector>
#include "bench/SFMLBenchWindow.hpp"

using benchsfml::Run;

int main(int argc, char** argv)
{
	const benchsfml::Options options = benchsfml::ParseOptions(argc, argv);
	const std::string& side = options.side;
	const std::string& dumpPath = options.dumpPath;
	sf::RenderWindow window;
	benchsfml::Open(window, options);

	const std::vector<std::uint8_t> disc = bench2d::SoftDisc();
	sf::Texture texture;
	texture.create(bench2d::SpriteSize, bench2d::SpriteSize);
	texture.update(disc.data());

	Run(window, side, "empty", [] {});

	for (const int n : {1000, 10000, 50000})
	{
		std::vector<bench2d::Mover> movers = bench2d::MakeMovers(n, 12345);
		sf::Sprite sprite{texture};
		Run(
		    window, side, "sprites-" + std::to_string(n),
		    [&] {
			    bench2d::Step(movers, bench2d::SpriteSize);
			    for (const bench2d::Mover& m : movers)
			    {
				    sprite.setPosition(static_cast<float>(m.x), static_cast<float>(m.y));
				    window.draw(sprite);
			    }
		    },
		    (n == 10000) ? dumpPath : std::string{});

		// The best case: every sprite in one vertex array, one draw.
		std::vector<bench2d::Mover> batched = bench2d::MakeMovers(n, 12345);
		sf::VertexArray quads{sf::Quads, static_cast<std::size_t>(n) * 4};
		const float s = static_cast<float>(bench2d::SpriteSize);
		Run(window, side, "vertexarray-" + std::to_string(n), [&] {
			bench2d::Step(batched, bench2d::SpriteSize);
			for (std::size_t i = 0; i < batched.size(); ++i)
			{
				const float x = static_cast<float>(batched[i].x);
				const float y = static_cast<float>(batched[i].y);
				sf::Vertex* q = &quads[i * 4];
				q[0] = sf::Vertex{{x, y}, {0, 0}};
				q[1] = sf::Vertex{{x + s, y}, {s, 0}};
				q[2] = sf::Vertex{{x + s, y + s}, {s, s}};
				q[3] = sf::Vertex{{x, y + s}, {0, s}};
			}
			window.draw(quads, &texture);
		});
	}

	for (const int n : {1000, 10000})
	{
		std::vector<bench2d::Mover> movers = bench2d::MakeMovers(n, 6789);
		sf::CircleShape circle{bench2d::CircleRadius, 32};
		Run(window, side, "circles-" + std::to_string(n), [&] {
			bench2d::Step(movers, 16);
			for (const bench2d::Mover& m : movers)
			{
				circle.setPosition(static_cast<float>(m.x), static_cast<float>(m.y));
				circle.setFillColor(sf::Color{m.r, m.g, m.b});
				window.draw(circle);
			}
		});
	}
	return 0;
}
