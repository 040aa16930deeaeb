#pragma once
// Measuring decoded sound in tests: level, pitch, and RIFF WAVE files built byte by byte.
#include <string>
#include <vector>

#include "zlv/Wave.hpp"

namespace zlv::test
{
	// Root mean square of one channel (0 left, 1 right) over the whole wave.
	[[nodiscard]] double Rms(const Wave& wave, int channel = 0);
	// The frequency (Hz) with the largest magnitude, searched in 1 Hz steps between lo and hi, of the middle
	// `frames` frames of the left channel.
	[[nodiscard]] double PeakFrequency(const Wave& wave, double lo = 50.0, double hi = 4000.0, size_t frames = 8192);
	// The same over [begin, begin + frames).
	[[nodiscard]] double PeakFrequencyAt(const Wave& wave, size_t begin, size_t frames, double lo, double hi);
	// Magnitude of one frequency in the left channel over [begin, begin + count).
	[[nodiscard]] double ToneLevel(const Wave& wave, double hz, size_t begin, size_t count);
	// Largest absolute value of both channels over [begin, end).
	[[nodiscard]] float PeakLevel(const Wave& wave, size_t begin, size_t end);

	void Append16(std::string& s, uint16 v);
	void Append32(std::string& s, uint32 v);
	void AppendChunk(std::string& s, const char* id, const std::string& body);
	// "fmt " body of 16 bytes.
	[[nodiscard]] std::string FmtBody(uint16 tag, uint16 channels, uint32 rate, uint16 bits);
	// RIFF....WAVE followed by the chunks.
	[[nodiscard]] std::string Riff(const std::string& chunks);
	// True when the program can be found on PATH.
	[[nodiscard]] bool HaveProgram(const std::string& name);
}
