#pragma once
// What both sides of the 3D benchmark draw: n unit boxes on a square grid under the same perspective camera and
// sun, each box its own draw with its own world matrix; the same frame counts and report format.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench3d
{
	inline constexpr int WindowWidth = 800;
	inline constexpr int WindowHeight = 600;
	// The grid covers GridExtent x GridExtent around the origin in the x-z plane.
	inline constexpr float GridExtent = 20.0f;
	inline constexpr float EyeX = 0.0f, EyeY = 16.0f, EyeZ = -20.0f;
	inline constexpr float FovY = 0.9f, NearClip = 0.5f, FarClip = 100.0f;

	[[nodiscard]] inline int EnvInt(const char* name, const int fallback)
	{
		const char* v = std::getenv(name);
		return (v != nullptr) ? std::max(1, std::atoi(v)) : fallback;
	}

	// 60 and 300 unless ZELVO_BENCH_WARMUP / ZELVO_BENCH_FRAMES say otherwise.
	[[nodiscard]] inline int WarmUpFrames() { return EnvInt("ZELVO_BENCH_WARMUP", 60); }
	[[nodiscard]] inline int TimedFrames() { return EnvInt("ZELVO_BENCH_FRAMES", 300); }

	// Every workload unless ZELVO_BENCH_ONLY names one.
	[[nodiscard]] inline bool Selected(const std::string& workload)
	{
		const char* only = std::getenv("ZELVO_BENCH_ONLY");
		return (only == nullptr) || (*only == '\0') || (workload == only);
	}

	struct Placement
	{
		float x, y, z;
		// Edge length of the box.
		float size;
	};

	// Row by row; every box turns a little with the frame so the world matrices change each frame.
	[[nodiscard]] inline std::vector<Placement> Grid(const int n)
	{
		const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
		const float spacing = (GridExtent / side);
		std::vector<Placement> boxes;
		boxes.reserve(n);
		for (int i = 0; i < n; ++i)
		{
			const int row = (i / side);
			const int column = (i % side);
			boxes.push_back(Placement{(column + 0.5f) * spacing - GridExtent * 0.5f, 0.0f,
			                          (row + 0.5f) * spacing - GridExtent * 0.5f, spacing * 0.6f});
		}
		return boxes;
	}

	// The turn of every box in a frame (radians about y).
	[[nodiscard]] inline float Turn(const int frame) { return frame * 0.01f; }

	inline void Report(const std::string& side, const std::string& workload, std::vector<double>& frameMs)
	{
		std::sort(frameMs.begin(), frameMs.end());
		std::printf("%s %s %.3f\n", side.c_str(), workload.c_str(), frameMs[frameMs.size() / 2]);
		std::fflush(stdout);
	}
}
