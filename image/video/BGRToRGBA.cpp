#include "image/video/BGRToRGBA.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZLV_BGR_X86 1
#endif

namespace zlv::detail
{
	namespace
	{
		void ScalarBGRToRGBA(const uint8* bgr, uint8* rgba, const size_t pixels) noexcept
		{
			for (size_t i = 0; i < pixels; ++i)
			{
				rgba[4 * i + 0] = bgr[3 * i + 2];
				rgba[4 * i + 1] = bgr[3 * i + 1];
				rgba[4 * i + 2] = bgr[3 * i + 0];
				rgba[4 * i + 3] = 255;
			}
		}

#if ZLV_BGR_X86
		// Sixteen pixels a step (48 bytes in, 64 out); returns the pixels done, reading nothing past the last whole
		// block. One shuffle per four pixels on the caller's thread costs less than cv::cvtColor, which hands
		// frames of video size to OpenCV's thread pool while the decoder's threads want the same processors.
		__attribute__((target("ssse3"))) size_t SSSE3BGRToRGBA(const uint8* bgr, uint8* rgba,
		                                                       const size_t pixels) noexcept
		{
			const __m128i gather = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
			const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
			size_t i = 0;
			for (; (i + 16) <= pixels; i += 16)
			{
				const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgr + 3 * i));
				const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgr + 3 * i + 16));
				const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bgr + 3 * i + 32));
				// Pixels 0-3 start at byte 0, 4-7 at byte 12, 8-11 at byte 24, 12-15 at byte 36.
				const __m128i quads[4] = {a, _mm_alignr_epi8(b, a, 12), _mm_alignr_epi8(c, b, 8), _mm_srli_si128(c, 4)};
				__m128i* out = reinterpret_cast<__m128i*>(rgba + 4 * i);
				for (int q = 0; q < 4; ++q)
				{
					_mm_storeu_si128(out + q, _mm_or_si128(_mm_shuffle_epi8(quads[q], gather), opaque));
				}
			}
			return i;
		}
#endif
	}

	bool CanRun(const BGRShuffle shuffle) noexcept
	{
#if ZLV_BGR_X86
		static const bool ssse3 = __builtin_cpu_supports("ssse3") != 0;
		switch (shuffle)
		{
		case BGRShuffle::Scalar:
			return true;
		case BGRShuffle::SSSE3:
			return ssse3;
		}
		return false;
#else
		return (shuffle == BGRShuffle::Scalar);
#endif
	}

	BGRShuffle BestBGRShuffle() noexcept
	{
		return CanRun(BGRShuffle::SSSE3) ? BGRShuffle::SSSE3 : BGRShuffle::Scalar;
	}

	void BGRToOpaqueRGBA(const uint8* bgr, uint8* rgba, const size_t pixels, BGRShuffle shuffle) noexcept
	{
		while (not CanRun(shuffle))
		{
			shuffle = static_cast<BGRShuffle>(static_cast<uint8>(shuffle) - 1);
		}
		size_t done = 0;
#if ZLV_BGR_X86
		if (shuffle == BGRShuffle::SSSE3)
		{
			done = SSSE3BGRToRGBA(bgr, rgba, pixels);
		}
#endif
		ScalarBGRToRGBA(bgr + 3 * done, rgba + 4 * done, pixels - done);
	}
}
