#pragma once
// What SDL's disk audio driver has written (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE=<path>): 32-bit float stereo
// frames, read back by a test while the program plays or after it ended.
#include <sys/stat.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include "TestSupport.hpp"

namespace zlv::test
{
	class AudioCapture
	{
	public:
		explicit AudioCapture(std::string path) : m_path{std::move(path)} {}

		[[nodiscard]] size_t size() const
		{
			struct stat s{};
			return (stat(m_path.c_str(), &s) == 0) ? static_cast<size_t>(s.st_size) : 0;
		}

		// The loudest sample written at or after the byte offset.
		[[nodiscard]] float peakSince(const size_t offset) const
		{
			const std::string bytes = ReadFileBytes(m_path);
			float peak = 0.0f;
			for (size_t at = offset - (offset % 4); at + 4 <= bytes.size(); at += 4)
			{
				float sample = 0.0f;
				std::memcpy(&sample, bytes.data() + at, 4);
				if (std::isfinite(sample))
				{
					peak = std::max(peak, std::fabs(sample));
				}
			}
			return peak;
		}

	private:
		std::string m_path;
	};
}
