#pragma once
// What both sides of the 2D benchmark draw: the same sprite positions and circle colours from the same seed, the
// same frame counts and the same report format, so that the two programs do identical work.
#include <cstdint>
#include <string>
#include <vector>

namespace bench2d
{
	inline constexpr int WindowWidth = 800;
	inline constexpr int WindowHeight = 600;
	// 60 and 300 unless ZELVO_BENCH_WARMUP / ZELVO_BENCH_FRAMES say otherwise (short runs while developing).
	[[nodiscard]] int WarmUpFrames();
	[[nodiscard]] int TimedFrames();
	// False when ZELVO_BENCH_ONLY lists other workloads only ("empty", "sprites-1000,vertexarray-1000", ...).
	[[nodiscard]] bool Selected(const std::string& workload);
	inline constexpr int SpriteSize = 32;
	inline constexpr float CircleRadius = 8.0f;

	struct Mover
	{
		int x = 0;
		int y = 0;
		int dx = 1;
		int dy = 1;
		std::uint8_t r = 0;
		std::uint8_t g = 0;
		std::uint8_t b = 0;
	};

	// n movers at integer positions inside the window, each stepping 1 to 3 pixels per frame.
	[[nodiscard]] std::vector<Mover> MakeMovers(int n, std::uint32_t seed);

	// One frame of motion: bounce off the window edges (the sprite stays inside).
	void Step(std::vector<Mover>& movers, int extent);

	// The soft alpha disc: white, alpha falling from 255 at the centre to 0 at radius 16 (RGBA bytes).
	[[nodiscard]] std::vector<std::uint8_t> SoftDisc();

	// "name median_ms" lines, parsed by run.sh.
	void Report(const std::string& side, const std::string& workload, std::vector<double>& frameMs);
}
