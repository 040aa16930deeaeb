/*
 * Does the sample work of the low-pass/high-pass, echo and reverb filters, in place on planar
 * blocks. A filter object checks and stores starting parameters; createInstance copies them into a
 * separate instance with its own history, so voices using one filter object do not share delay
 * lines. The biquad and the reverb derive coefficients at the start of a block when m_changed is
 * set, while the echo reads decay, damping and wet afresh for each block. Parameter 0 blends the
 * result with the input.
 */
#include "audio/mixer/Filters.hpp"
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace zlv::mix
{
	namespace
	{
		class BiquadInstance final : public FilterInstance
		{
		public:
			explicit BiquadInstance(const BiquadFilter& filter)
			{
				initParams(4);
				m_params[1] = static_cast<float>(filter.type());
				m_params[2] = filter.frequency();
				m_params[3] = filter.resonance();
				// initParams cleared the change bits, so set them all to make the first block
				// compute its coefficients.
				m_changed = ~0u;
			}

			void filter(float* buffer, const uint32_t frames, const uint32_t stride, const uint32_t channels, const float sampleRate) override
			{
				if ((m_changed != 0) || (sampleRate != m_rate))
				{
					m_rate = sampleRate;
					computeCoefficients();
					m_changed = 0;
				}
				// History exists for two channels; further ones pass through unfiltered.
				for (uint32_t c = 0; c < std::min<uint32_t>(channels, 2); ++c)
				{
					float* data = buffer + static_cast<size_t>(c) * stride;
					State& s = m_state[c];
					for (uint32_t i = 0; i < frames; ++i)
					{
						const float x = data[i];
						const float y = m_b0 * x + m_b1 * s.x1 + m_b2 * s.x2 - m_a1 * s.y1 - m_a2 * s.y2;
						s.x2 = s.x1;
						s.x1 = x;
						s.y2 = s.y1;
						s.y1 = y;
						// The history keeps the fully filtered y, not this blend, so a change of
						// wet does not disturb the recursion.
						data[i] = x + (y - x) * m_params[0];
					}
				}
			}

		private:
			struct State
			{
				float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
			};

			// Second-order sections after the well-known audio-EQ cookbook forms.
			void computeCoefficients() noexcept
			{
				// Keeps the corner under half the sample rate, where sin(omega) stays positive: at
				// 44100 Hz the cap is 21609 Hz.
				const float nyquistLimit = m_rate * 0.49f;
				const float frequency = std::clamp(m_params[2], 1.0f, nyquistLimit);
				const float q = std::max(m_params[3], 0.001f);
				const float omega = 2.0f * std::numbers::pi_v<float> * frequency / m_rate;
				const float sinOmega = std::sin(omega);
				const float cosOmega = std::cos(omega);
				const float alpha = sinOmega / (2.0f * q);
				const float a0 = 1.0f + alpha;
				float b0 = 0, b1 = 0, b2 = 0;
				if (m_params[1] < 0.5f)
				{
					b0 = (1.0f - cosOmega) * 0.5f;
					b1 = 1.0f - cosOmega;
					b2 = b0;
				}
				else
				{
					b0 = (1.0f + cosOmega) * 0.5f;
					b1 = -(1.0f + cosOmega);
					b2 = b0;
				}
				// Dividing by a0 here saves it in the per-sample formula; a0 is above 1 since
				// alpha is positive.
				m_b0 = b0 / a0;
				m_b1 = b1 / a0;
				m_b2 = b2 / a0;
				m_a1 = (-2.0f * cosOmega) / a0;
				m_a2 = (1.0f - alpha) / a0;
			}

			float m_rate = 0.0f;
			float m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
			std::array<State, 2> m_state{};
		};

		class EchoInstance final : public FilterInstance
		{
		public:
			EchoInstance(const float delay, const float decay, const float filter, const float sampleRate)
			{
				initParams(4);
				m_params[1] = delay;
				m_params[2] = decay;
				m_params[3] = filter;
				// Whole frames, rounded up and at least 1, so the position has a slot to use: 0.25
				// s at 44100 Hz gives 11025. The right channel's line follows the left one in the
				// same buffer.
				m_length = std::max<size_t>(1, static_cast<size_t>(std::ceil(delay * sampleRate)));
				m_buffer.assign(2 * m_length, 0.0f);
			}

			void filter(float* buffer, const uint32_t frames, const uint32_t stride, const uint32_t channels, float) override
			{
				const float decay = m_params[2];
				const float damping = std::clamp(m_params[3], 0.0f, 1.0f);
				const float wet = m_params[0];
				const uint32_t channelCount = std::min<uint32_t>(channels, 2);
				for (uint32_t i = 0; i < frames; ++i)
				{
					// The slot written one frame ago, wrapping at the start; blending with it
					// below is a one-pole low-pass on the repeats.
					const size_t before = (m_position == 0) ? (m_length - 1) : (m_position - 1);
					for (uint32_t c = 0; c < channelCount; ++c)
					{
						float& x = buffer[static_cast<size_t>(c) * stride + i];
						float& slot = m_buffer[c * m_length + m_position];
						const float previous = m_buffer[c * m_length + before];
						const float echoed = x + slot * decay;
						// Stored before the wet blend, so the repeats do not depend on wet.
						// Without damping, a slot of 0.5 and a decay of 0.7 add 0.35 to x, and
						// that sum is stored for the next round.
						slot = previous * damping + echoed * (1.0f - damping);
						x = x + (echoed - x) * wet;
					}
					if (++m_position == m_length)
					{
						m_position = 0;
					}
				}
			}

		private:
			std::vector<float> m_buffer;
			size_t m_length = 1;
			size_t m_position = 0;
		};

		// Freeverb: eight parallel damped combs into four series all-passes per channel, the right channel's
		// delays spread by 23 samples (at 44.1 kHz).
		class FreeverbInstance final : public FilterInstance
		{
		public:
			FreeverbInstance(const float freeze, const float roomSize, const float damp, const float width, const float sampleRate)
			{
				initParams(5);
				m_params[1] = freeze;
				m_params[2] = roomSize;
				m_params[3] = damp;
				m_params[4] = width;
				constexpr std::array<int, 8> CombTuning{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
				constexpr std::array<int, 4> AllpassTuning{556, 441, 341, 225};
				constexpr int Spread = 23;
				const float scale = sampleRate / 44100.0f;
				for (int c = 0; c < 2; ++c)
				{
					for (size_t i = 0; i < 8; ++i)
					{
						// Delays scale with the rate and stay at least one frame long, as process
						// reads buffer[index] unchecked: 1116 at 48000 Hz becomes 1214, and its
						// right partner 1139 becomes 1239.
						m_combs[c][i].buffer.assign(static_cast<size_t>(std::max(1.0f, static_cast<float>(CombTuning[i] + c * Spread) * scale)), 0.0f);
					}
					for (size_t i = 0; i < 4; ++i)
					{
						m_allpasses[c][i].buffer.assign(static_cast<size_t>(std::max(1.0f, static_cast<float>(AllpassTuning[i] + c * Spread) * scale)), 0.0f);
					}
				}
				m_changed = ~0u;
			}

			void filter(float* buffer, const uint32_t frames, const uint32_t stride, const uint32_t channels, float) override
			{
				if (channels < 2)
				{
					return;
				}
				if (m_changed != 0)
				{
					update();
					m_changed = 0;
				}
				float* left = buffer;
				float* right = buffer + stride;
				const float wet = m_params[0];
				for (uint32_t i = 0; i < frames; ++i)
				{
					const float input = (left[i] + right[i]) * m_gain;
					float outLeft = 0.0f;
					float outRight = 0.0f;
					for (size_t k = 0; k < 8; ++k)
					{
						outLeft += m_combs[0][k].process(input, m_feedback, m_damp1, m_damp2);
						outRight += m_combs[1][k].process(input, m_feedback, m_damp1, m_damp2);
					}
					for (size_t k = 0; k < 4; ++k)
					{
						outLeft = m_allpasses[0][k].process(outLeft);
						outRight = m_allpasses[1][k].process(outRight);
					}
					// Width sets the crossfeed: 1 keeps the sides apart (1 and 0), while 0 gives
					// both sides the same average (0.5 and 0.5).
					const float reverbLeft = outLeft * m_wet1 + outRight * m_wet2;
					const float reverbRight = outRight * m_wet1 + outLeft * m_wet2;
					left[i] += (reverbLeft - left[i]) * wet;
					right[i] += (reverbRight - right[i]) * wet;
				}
			}

		private:
			struct Comb
			{
				std::vector<float> buffer;
				size_t index = 0;
				float store = 0.0f;

				// Reads the oldest sample before overwriting it, so the delay equals the buffer
				// length. The feedback passes through store, a low-pass whose two weights add up
				// to 1, so damping fades the tail's highs faster than its lows.
				float process(const float input, const float feedback, const float damp1, const float damp2) noexcept
				{
					const float output = buffer[index];
					store = output * damp2 + store * damp1;
					buffer[index] = input + store * feedback;
					if (++index == buffer.size())
					{
						index = 0;
					}
					return output;
				}
			};

			struct Allpass
			{
				std::vector<float> buffer;
				size_t index = 0;

				// The delayed sample is fed back at half strength and the input is subtracted from
				// the output, which thickens the echoes with less colouring than a comb.
				float process(const float input) noexcept
				{
					const float delayed = buffer[index];
					buffer[index] = input + delayed * 0.5f;
					if (++index == buffer.size())
					{
						index = 0;
					}
					return delayed - input;
				}
			};

			void update() noexcept
			{
				const bool frozen = (m_params[1] >= 0.5f);
				const float width = m_params[4];
				m_wet1 = (width * 0.5f + 0.5f);
				m_wet2 = ((1.0f - width) * 0.5f);
				if (frozen)
				{
					// Full feedback without damping keeps the current tail circulating, and zero
					// gain shuts new input out of it.
					m_feedback = 1.0f;
					m_damp1 = 0.0f;
					m_gain = 0.0f;
				}
				else
				{
					// Room size 0.5 gives 0.84 and 1 gives 0.98, so larger rooms ring longer.
					m_feedback = m_params[2] * 0.28f + 0.7f;
					m_damp1 = m_params[3] * 0.4f;
					m_gain = 0.015f;
				}
				m_damp2 = 1.0f - m_damp1;
			}

			std::array<std::array<Comb, 8>, 2> m_combs;
			std::array<std::array<Allpass, 4>, 2> m_allpasses;
			float m_gain = 0.015f;
			float m_feedback = 0.84f;
			float m_damp1 = 0.2f;
			float m_damp2 = 0.8f;
			float m_wet1 = 1.0f;
			float m_wet2 = 0.0f;
		};
	}

	bool BiquadFilter::setParams(const int type, const float frequency, const float resonance) noexcept
	{
		// Written as negations so that NaN, which fails these comparisons, is refused as well.
		if (!(frequency > 0.0f) || !(resonance > 0.0f))
		{
			return false;
		}
		m_type = type;
		m_frequency = frequency;
		m_resonance = resonance;
		return true;
	}

	std::unique_ptr<FilterInstance> BiquadFilter::createInstance(float)
	{
		return std::make_unique<BiquadInstance>(*this);
	}

	bool EchoFilter::setParams(const float delay, const float decay, const float filter) noexcept
	{
		if (!(delay > 0.0f) || !(decay > 0.0f))
		{
			return false;
		}
		m_delay = delay;
		m_decay = decay;
		m_filter = filter;
		return true;
	}

	std::unique_ptr<FilterInstance> EchoFilter::createInstance(const float sampleRate)
	{
		return std::make_unique<EchoInstance>(m_delay, m_decay, m_filter, sampleRate);
	}

	bool FreeverbFilter::setParams(const float freeze, const float roomSize, const float damp, const float width) noexcept
	{
		if (!(freeze >= 0.0f && freeze <= 1.0f) || !(roomSize > 0.0f) || !(damp >= 0.0f) || !(width > 0.0f))
		{
			return false;
		}
		m_freeze = freeze;
		m_roomSize = roomSize;
		m_damp = damp;
		m_width = width;
		return true;
	}

	std::unique_ptr<FilterInstance> FreeverbFilter::createInstance(const float sampleRate)
	{
		return std::make_unique<FreeverbInstance>(m_freeze, m_roomSize, m_damp, m_width, sampleRate);
	}
}
