/*
 * Builds arrays of stereo frames with a sample rate, edits them in place and hands them to the
 * encoder. Constructors that take a length turn it into a frame count and delegate to the
 * count-based ones, while those for files and instruments replace the whole object with what the
 * decoder or the SoundFont component returns. Fades and trims return the wave itself, so calls can
 * be chained, and they accept an empty wave.
 */
#include "zlv/Wave.hpp"

#include <algorithm>
#include <memory>

#include "audio/soundfont/IZelvoSoundFont.hpp"
#include "core/engine/EngineCore.hpp"
#include "zlv/AudioDecoder.hpp"
#include "zlv/Dialog.hpp"
#include "zlv/AudioEncoder.hpp"
#include "zlv/EngineLog.hpp"

namespace zlv
{
	namespace
	{
		// Truncates towards zero: 0.5 s at 44100 Hz gives 22050 frames, 0.00001 s gives none.
		// Negative and NaN lengths fail the comparison and give 0, so they do not reach the
		// unsigned cast.
		[[nodiscard]] size_t FramesOfLength(const Duration& length, const uint32 sampleRate) noexcept
		{
			const double frames = length.count() * sampleRate;
			return (frames > 0.0) ? static_cast<size_t>(frames) : 0;
		}

		// Exact comparison without a threshold: even very faint noise counts as sound to the
		// trims.
		[[nodiscard]] bool IsSilent(const WaveSample& s) noexcept
		{
			return (s.left == 0.0f) && (s.right == 0.0f);
		}
	}

	Wave::Wave(const size_t count, const uint32 sampleRate)
	    : base_type(count, WaveSample::Zero()), m_sampleRate{sampleRate}
	{
	}

	Wave::Wave(const Duration& length, const uint32 sampleRate) : Wave(FramesOfLength(length, sampleRate), sampleRate)
	{
	}

	Wave::Wave(const size_t count, const WaveSample& fill, const uint32 sampleRate)
	    : base_type(count, fill), m_sampleRate{sampleRate}
	{
	}

	Wave::Wave(const Duration& length, const WaveSample& fill, const uint32 sampleRate)
	    : Wave(FramesOfLength(length, sampleRate), fill, sampleRate)
	{
	}

	Wave::Wave(const Array<WaveSample>& samples, const uint32 sampleRate) : base_type(samples), m_sampleRate{sampleRate}
	{
	}

	Wave::Wave(Array<WaveSample>&& samples, const uint32 sampleRate) noexcept
	    : base_type(std::move(samples)), m_sampleRate{sampleRate}
	{
	}

	Wave::Wave(const FilePathView path, const AudioFormat format)
	{
		*this = AudioDecoder::Decode(path, format);
	}

	Wave::Wave(const GMInstrument instrument, const uint8 key, const Duration& noteOn, const Duration& noteOff,
	           const double velocity, const uint32 sampleRate)
	{
		// The renderer is an engine component, so without an active engine the wave is left
		// without frames.
		if (IsEngineActive())
		{
			*this = ZELVO_ENGINE(SoundFont)->render(instrument, key, noteOn, noteOff, velocity, sampleRate);
		}
	}

	Wave::Wave(const GMInstrument instrument, const uint8 key, const Duration& duration, const double velocity,
	           const uint32 sampleRate)
	    : Wave(instrument, key, duration, Duration{1.0}, velocity, sampleRate)
	{
	}

	void Wave::fillZero() noexcept
	{
		std::fill(begin(), end(), WaveSample::Zero());
	}

	Wave& Wave::swapLR() noexcept
	{
		for (auto& s : *this)
		{
			s.swapChannel();
		}
		return *this;
	}

	// Gain is i / m, so a fade over 4 frames uses 0, 0.25, 0.5 and 0.75, and full volume starts at
	// the first untouched frame.
	Wave& Wave::fadeIn(const size_t n) noexcept
	{
		const size_t m = std::min(n, size());
		if (m == 0)
		{
			return *this;
		}
		const float step = 1.0f / static_cast<float>(m);
		WaveSample* p = data();
		for (size_t i = 0; i < m; ++i)
		{
			const float gain = static_cast<float>(i) * step;
			p[i].left *= gain;
			p[i].right *= gain;
		}
		return *this;
	}

	Wave& Wave::fadeOut(const size_t n) noexcept
	{
		const size_t m = std::min(n, size());
		// Leaving here avoids dividing by zero and, for an empty wave, the wrap of size() - 1
		// below.
		if (m == 0)
		{
			return *this;
		}
		const float step = 1.0f / static_cast<float>(m);
		WaveSample* p = data() + (size() - 1);
		for (size_t i = 0; i < m; ++i)
		{
			const float gain = static_cast<float>(i) * step;
			(p - i)->left *= gain;
			(p - i)->right *= gain;
		}
		return *this;
	}

	// Keeps one silent frame before the sound: 5 leading silent frames lose 4, and a wholly silent
	// wave shrinks to one frame.
	Wave& Wave::removeSilenceFromBeginning()
	{
		const auto firstSound = std::find_if_not(begin(), end(), IsSilent);
		const auto silent = static_cast<size_t>(firstSound - begin());
		if (silent > 1)
		{
			erase(begin(), begin() + static_cast<std::ptrdiff_t>(silent - 1));
		}
		return *this;
	}

	Wave& Wave::removeSilenceFromEnd()
	{
		const auto lastSound = std::find_if_not(rbegin(), rend(), IsSilent);
		const auto silent = static_cast<size_t>(lastSound - rbegin());
		if (silent > 1)
		{
			erase(end() - static_cast<std::ptrdiff_t>(silent - 1), end());
		}
		return *this;
	}

	// Turns L0 R0 L1 R1 into L0 L1 R0 R1. Afterwards a sample's left and right fields no longer
	// hold one frame's channels.
	void Wave::deinterleave()
	{
		// The right channel goes through a scratch copy, which keeps this linear in the wave's length; the left
		// values only ever move towards the front, so they can be packed in place.
		const size_t n = size();
		if (n < 2)
		{
			return;
		}
		float* f = reinterpret_cast<float*>(data());
		const auto right = std::make_unique_for_overwrite<float[]>(n);
		for (size_t i = 0; i < n; ++i)
		{
			right[i] = f[2 * i + 1];
		}
		// Index 0 is already in place. Going upwards, slot i is written after its own value was
		// read, and the right values it overwrites are already saved.
		for (size_t i = 1; i < n; ++i)
		{
			f[i] = f[2 * i];
		}
		std::copy_n(right.get(), n, f + n);
	}

	bool Wave::save(const FilePathView path, const AudioFormat format) const
	{
		return AudioEncoder::Save(*this, format, path);
	}

	bool Wave::saveWithDialog() const
	{
		// Checked first, so no dialog opens for a wave with nothing to save.
		if (isEmpty())
		{
			ZLV_LOG_FAIL(U"Wave::saveWithDialog(): Wave is empty");
			return false;
		}
		if (const Optional<FilePath> path = Dialog::SaveWave())
		{
			return save(*path, AudioFormat::Unspecified);
		}
		return false;
	}
}
