#pragma once
// A sound a program makes while it plays: the mixer asks it for blocks of samples on its mixing thread
// (Audio from an IAudioStream). Synchronising with the thread that feeds it is the stream's own business.
#include <cstddef>

namespace zlv
{
	class IAudioStream
	{
	public:
		virtual ~IAudioStream() = default;

		// Writes exactly `count` samples of the left channel to left and `count` of the right channel to right.
		virtual void getAudio(float* left, float* right, size_t count) = 0;

		// True when there is nothing more to give: the voice then ends.
		[[nodiscard]] virtual bool hasEnded() = 0;

		// Back to the start of the stream.
		virtual void rewind() = 0;
	};
}
