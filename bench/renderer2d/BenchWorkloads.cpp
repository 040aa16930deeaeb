/*
 * Supplies the deterministic scene data, run settings and timing report for the 2D benchmark.
 * Environment variables choose the workloads and frame counts, and the counts are read once and
 * then kept. Movers are drawn from a seeded generator and then advanced in place by one step per
 * frame. The frame times collected by the caller end up as one printed median.
 */
#include "BenchWorkloads.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace bench2d
{
	namespace
	{
		// A small fixed generator, identical on both sides.
		struct XorShift
		{
			// The state must not be zero: shifts and exclusive ors keep zero at zero, so each draw
			// would return 0.
			std::uint32_t s;
			std::uint32_t next() noexcept
			{
				s ^= s << 13;
				s ^= s >> 17;
				s ^= s << 5;
				return s;
			}
		};
	}

	namespace
	{
		[[nodiscard]] int FromEnvironment(const char* name, const int fallback)
		{
			const char* value = std::getenv(name);
			const int n = (value != nullptr) ? std::atoi(value) : 0;
			return (n > 0) ? n : fallback;
		}
	}

	int WarmUpFrames()
	{
		static const int n = FromEnvironment("ZELVO_BENCH_WARMUP", 60);
		return n;
	}

	int TimedFrames()
	{
		static const int n = FromEnvironment("ZELVO_BENCH_FRAMES", 300);
		return n;
	}

	bool Selected(const std::string& workload)
	{
		const char* only = std::getenv("ZELVO_BENCH_ONLY");
		if ((only == nullptr) || (*only == '\0'))
		{
			return true;
		}
		// A comma-separated list of names.
		const std::string list = std::string{","} + only + ",";
		// The added commas make whole names match, so "sprites-100" is not found in
		// "sprites-1000".
		return (list.find("," + workload + ",") != std::string::npos);
	}

	std::vector<Mover> MakeMovers(const int n, const std::uint32_t seed)
	{
		XorShift random{seed};
		std::vector<Mover> movers(static_cast<size_t>(n));
		for (Mover& m : movers)
		{
			m.x = static_cast<int>(random.next() % (WindowWidth - SpriteSize));
			m.y = static_cast<int>(random.next() % (WindowHeight - SpriteSize));
			m.dx = 1 + static_cast<int>(random.next() % 3);
			m.dy = 1 + static_cast<int>(random.next() % 3);
			m.r = static_cast<std::uint8_t>(random.next());
			m.g = static_cast<std::uint8_t>(random.next());
			m.b = static_cast<std::uint8_t>(random.next());
		}
		return movers;
	}

	void Step(std::vector<Mover>& movers, const int extent)
	{
		for (Mover& m : movers)
		{
			m.x += m.dx;
			m.y += m.dy;
			if ((m.x < 0) || (m.x > (WindowWidth - extent)))
			{
				m.dx = -m.dx;
				// Twice the reversed step undoes the move and takes one step back: with extent 32,
				// x = 767 and dx = 3 reach 770, pass the limit of 768 and end at 764.
				m.x += 2 * m.dx;
			}
			if ((m.y < 0) || (m.y > (WindowHeight - extent)))
			{
				m.dy = -m.dy;
				m.y += 2 * m.dy;
			}
		}
	}

	std::vector<std::uint8_t> SoftDisc()
	{
		std::vector<std::uint8_t> pixels(static_cast<size_t>(SpriteSize * SpriteSize * 4));
		for (int y = 0; y < SpriteSize; ++y)
		{
			for (int x = 0; x < SpriteSize; ++x)
			{
				const double dx = (x + 0.5) - SpriteSize / 2.0;
				const double dy = (y + 0.5) - SpriteSize / 2.0;
				// Distances run from pixel centres: pixel (15, 15) lies about 0.71 from the middle
				// and gets alpha 244, while corners lie beyond radius 16 and clamp to 0.
				const double t = std::clamp(1.0 - std::sqrt(dx * dx + dy * dy) / (SpriteSize / 2.0), 0.0, 1.0);
				std::uint8_t* p = &pixels[static_cast<size_t>((y * SpriteSize + x) * 4)];
				p[0] = p[1] = p[2] = 255;
				p[3] = static_cast<std::uint8_t>(std::lround(t * 255.0));
			}
		}
		return pixels;
	}

	void Report(const std::string& side, const std::string& workload, std::vector<double>& frameMs)
	{
		std::sort(frameMs.begin(), frameMs.end());
		// Needs at least one frame time; an even count takes the upper middle value, index 150 of
		// 300.
		const double median = frameMs[frameMs.size() / 2];
		std::printf("%s %s %.3f\n", side.c_str(), workload.c_str(), median);
		std::fflush(stdout);
	}
}
