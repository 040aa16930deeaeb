/*
 * Measures decoded sound and builds RIFF WAVE bytes for the tests. The pitch search correlates the
 * left channel with a sine and cosine at each candidate frequency and keeps the strongest. The
 * byte builders append to a string, innermost first: a format body goes into a chunk, and the
 * joined chunks go into the RIFF wrapper, which needs their final size. A separate lookup scans
 * PATH for a program.
 */
#include "AudioTestUtil.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <sstream>

namespace zlv::test
{
	double Rms(const Wave& wave, const int channel)
	{
		if (wave.isEmpty())
		{
			return 0.0;
		}
		double sum = 0.0;
		for (const auto& s : wave)
		{
			const double v = (channel == 0) ? s.left : s.right;
			sum += v * v;
		}
		return std::sqrt(sum / static_cast<double>(wave.size()));
	}

	double ToneLevel(const Wave& wave, const double hz, const size_t begin, const size_t count)
	{
		double re = 0.0, im = 0.0;
		const double w = 2.0 * std::numbers::pi * hz / wave.sampleRate();
		for (size_t i = 0; (i < count) && (begin + i < wave.size()); ++i)
		{
			// A Hann window keeps the neighbouring frequencies from leaking into the measured one.
			const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / count);
			const double v = wave[begin + i].left * hann;
			re += v * std::cos(w * i);
			im -= v * std::sin(w * i);
		}
		// Not divided by count, so levels compare only between equal windows.
		return std::sqrt(re * re + im * im);
	}

	double PeakFrequency(const Wave& wave, const double lo, const double hi, size_t frames)
	{
		// Clamping first keeps the unsigned subtraction below from wrapping; 10000 frames with
		// 8192 wanted start at 904.
		frames = std::min(frames, wave.size());
		return PeakFrequencyAt(wave, (wave.size() - frames) / 2, frames, lo, hi);
	}

	double PeakFrequencyAt(const Wave& wave, const size_t begin, size_t frames, const double lo, const double hi)
	{
		// A begin past the end leaves 0 frames, so the result is 0.
		frames = std::min(frames, wave.size() - std::min(begin, wave.size()));
		double best = 0.0, bestHz = 0.0;
		for (double hz = lo; hz <= hi; hz += 1.0)
		{
			const double level = ToneLevel(wave, hz, begin, frames);
			// Strictly greater: silence returns 0 Hz, and a tie keeps the lower frequency.
			if (level > best)
			{
				best = level;
				bestHz = hz;
			}
		}
		return bestHz;
	}

	float PeakLevel(const Wave& wave, const size_t begin, const size_t end)
	{
		float peak = 0.0f;
		for (size_t i = begin; (i < end) && (i < wave.size()); ++i)
		{
			peak = std::max({peak, std::fabs(wave[i].left), std::fabs(wave[i].right)});
		}
		return peak;
	}

	void Append16(std::string& s, const uint16 v)
	{
		// Low byte first: 0x1234 becomes 34 12.
		s.push_back(static_cast<char>(v & 0xFF));
		s.push_back(static_cast<char>(v >> 8));
	}

	void Append32(std::string& s, const uint32 v)
	{
		Append16(s, static_cast<uint16>(v & 0xFFFF));
		Append16(s, static_cast<uint16>(v >> 16));
	}

	void AppendChunk(std::string& s, const char* id, const std::string& body)
	{
		s.append(id, 4);
		Append32(s, static_cast<uint32>(body.size()));
		s += body;
		// Chunks start at even offsets; the pad byte is not counted in the size written above.
		if (body.size() % 2)
		{
			s.push_back('\0');
		}
	}

	std::string FmtBody(const uint16 tag, const uint16 channels, const uint32 rate, const uint16 bits)
	{
		std::string f;
		Append16(f, tag);
		Append16(f, channels);
		Append32(f, rate);
		// Bytes per second: 44100 Hz, 2 channels and 16 bits give 176400.
		Append32(f, rate * channels * (bits / 8));
		Append16(f, static_cast<uint16>(channels * (bits / 8)));
		Append16(f, bits);
		return f;
	}

	std::string Riff(const std::string& chunks)
	{
		std::string s = "RIFF";
		// The 4 counts "WAVE".
		Append32(s, static_cast<uint32>(chunks.size() + 4));
		s += "WAVE";
		s += chunks;
		return s;
	}

	bool HaveProgram(const std::string& name)
	{
		const char* path = std::getenv("PATH");
		std::stringstream dirs{path ? path : ""};
		std::string dir;
		while (std::getline(dirs, dir, ':'))
		{
			std::error_code ec;
			// With ec, a failed lookup counts as not found instead of throwing.
			if (std::filesystem::exists(std::filesystem::path(dir) / name, ec))
			{
				return true;
			}
		}
		return false;
	}
}
