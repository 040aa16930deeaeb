#pragma once
// Wave: the engine's in-memory sound, stereo frames of 32-bit floats with a sample rate. Every decoder returns
// one (an empty wave at 44100 Hz on failure), the encoders write one, and the mixer plays one.
#include "Array.hpp"
#include "AudioFormat.hpp"
#include "Common.hpp"
#include "Duration.hpp"
#include "FilePath.hpp"
#include "GMInstrument.hpp"
#include "PianoKey.hpp"

namespace zlv
{
	// One stereo frame; the nominal range is -1 to 1 and nothing clips values outside it.
	struct WaveSample
	{
		float left;
		float right;

		WaveSample() = default;
		constexpr WaveSample(const WaveSample&) = default;
		// A mono value on both channels.
		explicit constexpr WaveSample(const float mono) noexcept : left{mono}, right{mono} {}
		constexpr WaveSample(const float _left, const float _right) noexcept : left{_left}, right{_right} {}

		constexpr WaveSample& operator=(const WaveSample&) = default;
		constexpr WaveSample& operator=(const float mono) noexcept
		{
			left = right = mono;
			return *this;
		}

		constexpr WaveSample& set(const float mono) noexcept
		{
			left = right = mono;
			return *this;
		}
		constexpr WaveSample& set(const float _left, const float _right) noexcept
		{
			left = _left;
			right = _right;
			return *this;
		}

		constexpr void swapChannel() noexcept
		{
			const float t = left;
			left = right;
			right = t;
		}

		[[nodiscard]] friend constexpr bool operator==(const WaveSample& a, const WaveSample& b) noexcept
		{
			return (a.left == b.left) && (a.right == b.right);
		}

		[[nodiscard]] static constexpr WaveSample FromInt16(const int16 mono) noexcept
		{
			return WaveSample{mono / 32768.0f};
		}
		[[nodiscard]] static constexpr WaveSample FromInt16(const int16 _left, const int16 _right) noexcept
		{
			return WaveSample{_left / 32768.0f, _right / 32768.0f};
		}
		[[nodiscard]] static constexpr WaveSample Zero() noexcept { return WaveSample{0.0f, 0.0f}; }
		[[nodiscard]] static constexpr WaveSample Min() noexcept { return WaveSample{-1.0f, -1.0f}; }
		[[nodiscard]] static constexpr WaveSample Max() noexcept { return WaveSample{1.0f, 1.0f}; }
	};
	static_assert(sizeof(WaveSample) == 8);

	// The frames are the wave's Array: every member of Array is a member of Wave.
	class Wave : public Array<WaveSample>
	{
	public:
		using base_type = Array<WaveSample>;

		static constexpr uint32 DefaultSampleRate = 44100;

		Wave() = default;
		// count silent frames.
		explicit Wave(size_t count, uint32 sampleRate = DefaultSampleRate);
		explicit Wave(const Duration& length, uint32 sampleRate = DefaultSampleRate);
		Wave(size_t count, const WaveSample& fill, uint32 sampleRate = DefaultSampleRate);
		Wave(const Duration& length, const WaveSample& fill, uint32 sampleRate = DefaultSampleRate);
		explicit Wave(const Array<WaveSample>& samples, uint32 sampleRate = DefaultSampleRate);
		explicit Wave(Array<WaveSample>&& samples, uint32 sampleRate = DefaultSampleRate) noexcept;
		// Decodes the file or embedded resource at path (AudioDecoder::Decode).
		explicit Wave(FilePathView path, AudioFormat format = AudioFormat::Unspecified);
		explicit Wave(const FilePath& path, AudioFormat format = AudioFormat::Unspecified)
		    : Wave(FilePathView(path), format)
		{
		}
		explicit Wave(const char32* path, AudioFormat format = AudioFormat::Unspecified)
		    : Wave(FilePathView(path), format)
		{
		}
		// One note of the engine's sound font, held for noteOn and released for noteOff.
		Wave(GMInstrument instrument, uint8 key, const Duration& noteOn, const Duration& noteOff,
		     double velocity = 1.0, uint32 sampleRate = DefaultSampleRate);
		// The same note held for duration and released for one second.
		Wave(GMInstrument instrument, uint8 key, const Duration& duration, double velocity = 1.0,
		     uint32 sampleRate = DefaultSampleRate);

		Wave(const Wave&) = default;
		Wave(Wave&&) noexcept = default;
		Wave& operator=(const Wave&) = default;
		Wave& operator=(Wave&& other) noexcept
		{
			base_type::operator=(std::move(static_cast<base_type&>(other)));
			m_sampleRate = other.m_sampleRate;
			return *this;
		}
		Wave& operator=(const Array<WaveSample>& samples)
		{
			base_type::operator=(samples);
			return *this;
		}
		Wave& operator=(Array<WaveSample>&& samples) noexcept
		{
			base_type::operator=(std::move(samples));
			return *this;
		}

		[[nodiscard]] uint32 sampleRate() const noexcept { return m_sampleRate; }
		// Frames stay as they are.
		void setSampleRate(const uint32 sampleRate) noexcept { m_sampleRate = sampleRate; }

		[[nodiscard]] size_t lengthSample() const noexcept { return size(); }
		[[nodiscard]] size_t samples() const noexcept { return size(); }
		[[nodiscard]] double lengthSec() const noexcept
		{
			return static_cast<double>(size()) / static_cast<double>(m_sampleRate);
		}

		void fillZero() noexcept;
		Wave& swapLR() noexcept;
		// Linear fades: frame i of the first (or last) min(n, size) frames is scaled by i / m.
		Wave& fadeIn(size_t n) noexcept;
		Wave& fadeOut(size_t n) noexcept;
		// Drops leading (trailing) frames that are exactly (0, 0), keeping one of them.
		Wave& removeSilenceFromBeginning();
		Wave& removeSilenceFromEnd();
		// Reorders the floats L0 R0 L1 R1 ... in place into L0 L1 ... R0 R1 ...; the frame count stays, but the
		// frames no longer mean stereo pairs.
		void deinterleave();

		// AudioEncoder::Save: the format, or the path's extension when it is Unspecified.
		bool save(FilePathView path, AudioFormat format = AudioFormat::Unspecified) const;
		// Asks for a path with the save dialog and saves there; false when empty, cancelled or not saved.
		bool saveWithDialog() const;

	private:
		uint32 m_sampleRate = DefaultSampleRate;
	};
}
