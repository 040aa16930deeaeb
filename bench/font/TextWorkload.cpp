/*
 * Restarts a xorshift generator from one fixed seed on every call, so a frame number always gives
 * the same lines, and frames 94 apart are identical.
 */
#include "TextWorkload.hpp"
#include <cstdint>

namespace benchtext
{
	std::vector<std::string> Lines(const int frame)
	{
		std::uint32_t state = 2463534242u;
		std::vector<std::string> lines(LineCount);
		for (std::string& line : lines)
		{
			line.resize(LineLength);
			for (char& ch : line)
			{
				state ^= state << 13;
				state ^= state >> 17;
				state ^= state << 5;
				// '!' to '~': 94 printable characters, none of them a space.
				ch = static_cast<char>('!' + ((state % 94) + static_cast<std::uint32_t>(frame)) % 94);
			}
		}
		return lines;
	}
}
