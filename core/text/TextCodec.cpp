// Text conversions at the engine's edges. Every whole-text conversion counts its output first and
// allocates once; bad input turns into U+FFFD one unit at a time and never throws.
#include "zlv/TextCodec.hpp"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define ZLV_TEXT_SSSE3 1
#endif

namespace zlv
{
	namespace
	{
		using Byte = unsigned char;

		constexpr char32 Replacement = 0xFFFD;

		// One decoded step: a code point and the bytes it used, length 0 when the lead byte is rejected.
		struct Step
		{
			char32 codePoint;
			uint32 length;
		};

		constexpr bool IsContinuation(const Byte b) noexcept
		{
			return (b & 0xC0) == 0x80;
		}

		// U+D800 ... U+DFFF are no characters: their three-byte forms (ED A0 80 ... ED BF BF) are rejected
		// like any other malformed sequence, one byte at a time.
		constexpr bool IsSurrogate(const char32 cp) noexcept
		{
			return (cp & 0xFFFFF800u) == 0xD800;
		}

		inline Step Decode(const Byte* p, const size_t left) noexcept
		{
			const uint32 b0 = p[0];

			if (b0 < 0x80)
			{
				return {b0, 1};
			}

			if (b0 < 0xC0)
			{
				return {0, 0};
			}

			if (b0 < 0xE0)
			{
				if ((left < 2) || (not IsContinuation(p[1])))
				{
					return {0, 0};
				}
				const char32 cp = ((b0 & 0x1F) << 6) | (p[1] & 0x3Fu);
				return (cp < 0x80) ? Step{0, 0} : Step{cp, 2};
			}

			if (b0 < 0xF0)
			{
				if ((left < 3) || (not IsContinuation(p[1])) || (not IsContinuation(p[2])))
				{
					return {0, 0};
				}
				const char32 cp = ((b0 & 0x0F) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
				return ((cp < 0x800) || IsSurrogate(cp)) ? Step{0, 0} : Step{cp, 3};
			}

			if (b0 < 0xF8)
			{
				if ((left < 4) || (not IsContinuation(p[1])) || (not IsContinuation(p[2])) ||
				    (not IsContinuation(p[3])))
				{
					return {0, 0};
				}
				const char32 cp = ((b0 & 0x07) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
				return ((cp < 0x10000) || (0x10FFFF < cp)) ? Step{0, 0} : Step{cp, 4};
			}

			return {0, 0};
		}

		// True when the next eight bytes are all ASCII.
		inline bool NextEightAreAscii(const Byte* p) noexcept
		{
			uint64 word;
			std::memcpy(&word, p, sizeof(word));
			return (word & 0x8080808080808080ull) == 0;
		}

		// Walks UTF-8 text step by step; `emit` receives each code point (U+FFFD for a rejected byte).
		template <class Emit>
		inline void WalkUTF8(const Byte* p, const Byte* const end, Emit&& emit) noexcept
		{
			while (p < end)
			{
				if (((end - p) >= 8) && NextEightAreAscii(p))
				{
					for (int i = 0; i < 8; ++i)
					{
						emit(static_cast<char32>(p[i]));
					}
					p += 8;
					continue;
				}

				const Step step = Decode(p, static_cast<size_t>(end - p));
				if (step.length == 0)
				{
					emit(Replacement);
					++p;
				}
				else
				{
					emit(step.codePoint);
					p += step.length;
				}
			}
		}

		// What the counting pass learns: the number of decoding steps, how many of them are
		// supplementary-plane code points (two UTF-16 units), and whether every step was accepted.
		struct UTF8Scan
		{
			size_t steps = 0;
			size_t supplementary = 0;
			bool valid = true;
		};

		UTF8Scan ScanUTF8(const Byte* p, const Byte* const end) noexcept
		{
			UTF8Scan scan;
			while (p < end)
			{
				if (((end - p) >= 8) && NextEightAreAscii(p))
				{
					p += 8;
					scan.steps += 8;
					continue;
				}

				const uint32 b0 = *p;
				if (b0 < 0x80)
				{
					++p;
					++scan.steps;
					continue;
				}

				// Three-byte sequences carry most CJK text; check them without the general decoder.
				if (((b0 & 0xF0) == 0xE0) && ((end - p) >= 3) && IsContinuation(p[1]) && IsContinuation(p[2]) &&
				    ((b0 != 0xE0) || (p[1] >= 0xA0)) && ((b0 != 0xED) || (p[1] < 0xA0)))
				{
					p += 3;
					++scan.steps;
					continue;
				}

				const Step step = Decode(p, static_cast<size_t>(end - p));
				if (step.length == 0)
				{
					scan.valid = false;
					++p;
				}
				else
				{
					scan.supplementary += (step.length == 4);
					p += step.length;
				}
				++scan.steps;
			}
			return scan;
		}

		// Number of continuation bytes (10xxxxxx). Valid text decodes to exactly one code point per
		// other byte, so this sizes the output without decoding; bad text can only need more.
		size_t CountContinuationBytes(const Byte* p, const size_t n) noexcept
		{
			size_t count = 0;
			size_t i = 0;
#if defined(__SSE2__)
			const __m128i topBits = _mm_set1_epi8(static_cast<char>(0xC0));
			const __m128i continuation = _mm_set1_epi8(static_cast<char>(0x80));
			while ((n - i) >= 16)
			{
				// Byte lanes count up to 255 before they are summed.
				const size_t blocks = std::min<size_t>((n - i) / 16, 255);
				__m128i lanes = _mm_setzero_si128();
				for (size_t b = 0; b < blocks; ++b, i += 16)
				{
					const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
					lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(_mm_and_si128(v, topBits), continuation));
				}
				const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
				count += static_cast<size_t>(_mm_cvtsi128_si64(sums)) + static_cast<size_t>(_mm_extract_epi16(sums, 4));
			}
#endif
			for (; i < n; ++i)
			{
				count += IsContinuation(p[i]);
			}
			return count;
		}

#if defined(ZLV_TEXT_SSSE3)
		// Runs of three-byte sequences (most CJK text) are decoded and encoded four at a time with byte
		// shuffles; the baseline of the platform is SSE2, so these are chosen once at run time.
		const bool HasSsse3 = []
		{
			__builtin_cpu_init();
			return __builtin_cpu_supports("ssse3") != 0;
		}();

		// Decodes whole blocks of four valid three-byte sequences while there are 16 bytes to load;
		// returns the bytes consumed (a multiple of 12), stopping before any block that is not exactly that.
		__attribute__((target("ssse3"))) size_t DecodeThreeByteBlocks(const Byte* const begin, const Byte* const end,
		                                                              char32* out) noexcept
		{
			const Byte* p = begin;
			const __m128i gather = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
			const __m128i leadBits = _mm_set1_epi8(static_cast<char>(0xF0));
			const __m128i lead = _mm_set1_epi8(static_cast<char>(0xE0));
			const __m128i topBits = _mm_set1_epi8(static_cast<char>(0xC0));
			const __m128i continuation = _mm_set1_epi8(static_cast<char>(0x80));
			while ((end - p) >= 16)
			{
				const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
				const int leads = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, leadBits), lead)) & 0xFFF;
				const int continuations =
				    _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, topBits), continuation)) & 0xFFF;
				// Leads at bytes 0, 3, 6 and 9, continuations at every other of the twelve.
				if ((leads != 0x249) || (continuations != 0xDB6))
				{
					break;
				}
				// Each lane holds b2, b1, b0, 0 (lowest first).
				const __m128i x = _mm_shuffle_epi8(v, gather);
				const __m128i cp = _mm_or_si128(
				    _mm_or_si128(_mm_and_si128(x, _mm_set1_epi32(0x3F)),
				                 _mm_and_si128(_mm_srli_epi32(x, 2), _mm_set1_epi32(0xFC0))),
				    _mm_and_si128(_mm_srli_epi32(x, 4), _mm_set1_epi32(0xF000)));
				// Over-long forms (below U+0800) and encoded surrogates are left to the step-by-step decoder.
				const __m128i surrogate = _mm_cmpeq_epi32(_mm_and_si128(cp, _mm_set1_epi32(static_cast<int>(0xFFFFF800u))),
				                                          _mm_set1_epi32(0xD800));
				if (_mm_movemask_epi8(_mm_or_si128(_mm_cmplt_epi32(cp, _mm_set1_epi32(0x800)), surrogate)) != 0)
				{
					break;
				}
				_mm_storeu_si128(reinterpret_cast<__m128i*>(out), cp);
				out += 4;
				p += 12;
			}
			return static_cast<size_t>(p - begin);
		}

		// Encodes blocks of four code points that all lie in U+0800 ... U+FFFF while 4 code points are left
		// and 16 bytes of output are free; returns the code points consumed (a multiple of 4).
		__attribute__((target("ssse3"))) size_t EncodeThreeByteBlocks(const char32* const begin, const char32* const end,
		                                                              char*& cursor, const char* const outEnd) noexcept
		{
			const char32* p = begin;
			char* out = cursor;
			const __m128i pack = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
			while (((end - p) >= 4) && ((outEnd - out) >= 16))
			{
				const __m128i cp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
				const __m128i inRange =
				    _mm_and_si128(_mm_cmpeq_epi32(_mm_and_si128(cp, _mm_set1_epi32(static_cast<int>(0xFFFF0000u))),
				                                  _mm_setzero_si128()),
				                  _mm_cmpgt_epi32(cp, _mm_set1_epi32(0x7FF)));
				if (_mm_movemask_epi8(inRange) != 0xFFFF)
				{
					break;
				}
				// Lane bytes (lowest first): 0xE0 | cp >> 12, 0x80 | (cp >> 6) & 0x3F, 0x80 | cp & 0x3F.
				const __m128i bytes = _mm_or_si128(
				    _mm_or_si128(_mm_srli_epi32(cp, 12), _mm_and_si128(_mm_slli_epi32(cp, 2), _mm_set1_epi32(0x3F00))),
				    _mm_or_si128(_mm_and_si128(_mm_slli_epi32(cp, 16), _mm_set1_epi32(0x3F0000)),
				                 _mm_set1_epi32(0x8080E0)));
				_mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(bytes, pack));
				out += 12;
				p += 4;
			}
			cursor = out;
			return static_cast<size_t>(p - begin);
		}
#endif

		// Decodes while every step is accepted; returns where the first rejected step starts (end when none).
		inline const Byte* DecodeUntilRejected(const Byte* p, const Byte* const end, char32*& cursor) noexcept
		{
			char32* out = cursor;
			while (p < end)
			{
				const uint32 b0 = *p;
				if (b0 < 0x80)
				{
#if defined(__SSE2__)
					if ((end - p) >= 16)
					{
						// Sixteen ASCII bytes widened to code points in registers.
						const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
						if (_mm_movemask_epi8(v) == 0)
						{
							const __m128i zero = _mm_setzero_si128();
							const __m128i low = _mm_unpacklo_epi8(v, zero);
							const __m128i high = _mm_unpackhi_epi8(v, zero);
							auto* o = reinterpret_cast<__m128i*>(out);
							_mm_storeu_si128(o, _mm_unpacklo_epi16(low, zero));
							_mm_storeu_si128(o + 1, _mm_unpackhi_epi16(low, zero));
							_mm_storeu_si128(o + 2, _mm_unpacklo_epi16(high, zero));
							_mm_storeu_si128(o + 3, _mm_unpackhi_epi16(high, zero));
							out += 16;
							p += 16;
							continue;
						}
					}
#endif
					if (((end - p) >= 8) && NextEightAreAscii(p))
					{
						for (int i = 0; i < 8; ++i)
						{
							out[i] = p[i];
						}
						out += 8;
						p += 8;
					}
					else
					{
						*out++ = b0;
						++p;
					}
					continue;
				}

#if defined(ZLV_TEXT_SSSE3)
				if (((b0 & 0xF0) == 0xE0) && ((end - p) >= 16) && HasSsse3)
				{
					const size_t used = DecodeThreeByteBlocks(p, end, out);
					if (used != 0)
					{
						out += used / 3;
						p += used;
						continue;
					}
				}
#endif
				if (((b0 & 0xF0) == 0xE0) && ((end - p) >= 8))
				{
					// Two three-byte sequences from one load: CJK text is mostly made of them.
					uint64 w;
					std::memcpy(&w, p, sizeof(w));
					const auto cp0 =
					    static_cast<char32>(((w & 0x0F) << 12) | (((w >> 8) & 0x3F) << 6) | ((w >> 16) & 0x3F));
					const auto cp1 = static_cast<char32>((((w >> 24) & 0x0F) << 12) | (((w >> 32) & 0x3F) << 6) |
					                                     ((w >> 40) & 0x3F));
					if (((w & 0xC0C0F0C0C0F0ull) == 0x8080E08080E0ull) & (cp0 >= 0x800) & (cp1 >= 0x800) &
					    (!IsSurrogate(cp0)) & (!IsSurrogate(cp1)))
					{
						out[0] = cp0;
						out[1] = cp1;
						out += 2;
						p += 6;
						continue;
					}
				}

				if (((b0 & 0xF0) == 0xE0) && ((end - p) >= 3))
				{
					const uint32 b1 = p[1];
					const uint32 b2 = p[2];
					const char32 cp = ((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
					if ((((b1 & 0xC0) == 0x80) & ((b2 & 0xC0) == 0x80)) && (cp >= 0x800) && (!IsSurrogate(cp)))
					{
						*out++ = cp;
						p += 3;
						continue;
					}
					break;
				}

				const Step step = Decode(p, static_cast<size_t>(end - p));
				if (step.length == 0)
				{
					break;
				}
				*out++ = step.codePoint;
				p += step.length;
			}
			cursor = out;
			return p;
		}

		// Decodes text that ScanUTF8 found valid: the lead byte alone tells the length.
		template <class Emit>
		inline void DecodeValidUTF8(const Byte* p, const Byte* const end, Emit&& emit) noexcept
		{
			while (p < end)
			{
				if (((end - p) >= 8) && NextEightAreAscii(p))
				{
					for (int i = 0; i < 8; ++i)
					{
						emit(static_cast<char32>(p[i]));
					}
					p += 8;
					continue;
				}

				const uint32 b0 = *p;
				if (b0 < 0x80)
				{
					emit(b0);
					p += 1;
				}
				else if (b0 < 0xE0)
				{
					emit(((b0 & 0x1F) << 6) | (p[1] & 0x3Fu));
					p += 2;
				}
				else if (b0 < 0xF0)
				{
					emit(((b0 & 0x0F) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu));
					p += 3;
				}
				else
				{
					emit(((b0 & 0x07) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu));
					p += 4;
				}
			}
		}

		template <class Emit>
		inline void DecodeUTF8Text(const UTF8Scan& scan, const Byte* p, const Byte* const end, Emit&& emit) noexcept
		{
			if (scan.valid)
			{
				DecodeValidUTF8(p, end, emit);
			}
			else
			{
				WalkUTF8(p, end, emit);
			}
		}

		// Takes and returns the cursor by value so that byte stores cannot alias it.
		template <class Unit>
		[[nodiscard]] inline Unit* Encode(Unit* out, const char32 cp) noexcept
		{
			if (cp < 0x80)
			{
				*out++ = static_cast<Unit>(cp);
			}
			else if (cp < 0x800)
			{
				*out++ = static_cast<Unit>(0xC0 | (cp >> 6));
				*out++ = static_cast<Unit>(0x80 | (cp & 0x3F));
			}
			else if (cp <= 0xFFFF)
			{
				*out++ = static_cast<Unit>(0xE0 | (cp >> 12));
				*out++ = static_cast<Unit>(0x80 | ((cp >> 6) & 0x3F));
				*out++ = static_cast<Unit>(0x80 | (cp & 0x3F));
			}
			else if (cp <= 0x10FFFF)
			{
				*out++ = static_cast<Unit>(0xF0 | (cp >> 18));
				*out++ = static_cast<Unit>(0x80 | ((cp >> 12) & 0x3F));
				*out++ = static_cast<Unit>(0x80 | ((cp >> 6) & 0x3F));
				*out++ = static_cast<Unit>(0x80 | (cp & 0x3F));
			}
			else
			{
				*out++ = static_cast<Unit>(0xEF);
				*out++ = static_cast<Unit>(0xBF);
				*out++ = static_cast<Unit>(0xBD);
			}
			return out;
		}

		// Branch-free so that the counting loop vectorises; above U+10FFFF it is the three bytes of U+FFFD.
		constexpr size_t UTF8Length(const char32 cp) noexcept
		{
			return 1 + size_t(cp >= 0x80) + size_t(cp >= 0x800) + size_t((cp >= 0x10000) & (cp <= 0x10FFFF));
		}

		// The UTF-8 length of a whole text. The compiler's own vectorisation of the loop widens every lane
		// to 64 bits; four 32-bit lane counters, emptied before they could overflow, do a quarter of the work.
		size_t UTF8Length(const char32* p, const size_t n) noexcept
		{
			size_t total = 0;
			size_t i = 0;
#if defined(__SSE2__)
			// Signed compares of values moved by 2^31 order them as unsigned numbers.
			const __m128i bias = _mm_set1_epi32(static_cast<int>(0x80000000u));
			const __m128i above7F = _mm_set1_epi32(static_cast<int>(0x8000007Fu));
			const __m128i above7FF = _mm_set1_epi32(static_cast<int>(0x800007FFu));
			const __m128i aboveFFFF = _mm_set1_epi32(static_cast<int>(0x8000FFFFu));
			const __m128i below110000 = _mm_set1_epi32(static_cast<int>(0x80110000u));
			while ((n - i) >= 4)
			{
				const size_t blocks = std::min<size_t>((n - i) / 4, size_t{1} << 20);
				__m128i lanes = _mm_setzero_si128();
				for (size_t b = 0; b < blocks; ++b, i += 4)
				{
					const __m128i x =
					    _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), bias);
					lanes = _mm_sub_epi32(lanes, _mm_cmpgt_epi32(x, above7F));
					lanes = _mm_sub_epi32(lanes, _mm_cmpgt_epi32(x, above7FF));
					lanes = _mm_sub_epi32(
					    lanes, _mm_and_si128(_mm_cmpgt_epi32(x, aboveFFFF), _mm_cmpgt_epi32(below110000, x)));
				}
				alignas(16) uint32 sums[4];
				_mm_store_si128(reinterpret_cast<__m128i*>(sums), lanes);
				total += blocks * 4 + size_t{sums[0]} + sums[1] + sums[2] + sums[3];
			}
#endif
			for (; i < n; ++i)
			{
				total += UTF8Length(p[i]);
			}
			return total;
		}

		// The three UTF-8 bytes of a code point in U+0800 ... U+FFFF, first byte lowest (little-endian order).
		constexpr uint32 ThreeByteSequence(const char32 cp) noexcept
		{
			return (0xE0 | (cp >> 12)) | ((0x80 | ((cp >> 6) & 0x3F)) << 8) | ((0x80 | (cp & 0x3F)) << 16);
		}

		constexpr size_t UTF16Length(const char32 cp) noexcept
		{
			return ((0x10000 <= cp) && (cp <= 0x10FFFF)) ? 2 : 1;
		}

		inline void PutUTF16(char16_t*& out, const char32 cp) noexcept
		{
			if (cp <= 0xFFFF)
			{
				*out++ = static_cast<char16_t>(cp);
			}
			else if (cp <= 0x10FFFF)
			{
				*out++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
				*out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
			}
			else
			{
				*out++ = static_cast<char16_t>(Replacement);
			}
		}

		constexpr bool IsHighSurrogate(const char32 u) noexcept
		{
			return (0xD800 <= u) && (u <= 0xDBFF);
		}

		constexpr bool IsLowSurrogate(const char32 u) noexcept
		{
			return (0xDC00 <= u) && (u <= 0xDFFF);
		}

		// Walks UTF-16 text; a surrogate that is not part of a proper pair becomes U+FFFD.
		template <class Emit>
		inline void WalkUTF16(const char16_t* p, const char16_t* const end, Emit&& emit) noexcept
		{
			while (p < end)
			{
				const char32 u = *p;
				if ((u < 0xD800) || (0xDFFF < u))
				{
					emit(u);
					++p;
				}
				else if (IsHighSurrogate(u) && ((p + 1) < end) && IsLowSurrogate(p[1]))
				{
					emit(0x10000 + (((u - 0xD800) << 10) | (static_cast<char32>(p[1]) - 0xDC00)));
					p += 2;
				}
				else
				{
					emit(Replacement);
					++p;
				}
			}
		}

		const Byte* Bytes(const std::string_view s) noexcept
		{
			return reinterpret_cast<const Byte*>(s.data());
		}

		// Windows code page numbers and the iconv names of the same encodings.
		struct CodePageName
		{
			uint32 codePage;
			const char* name;
		};

		constexpr CodePageName CodePageNames[] = {
		    {437, "CP437"},         {737, "CP737"},         {775, "CP775"},         {850, "CP850"},
		    {852, "CP852"},         {855, "CP855"},         {857, "CP857"},         {860, "CP860"},
		    {861, "CP861"},         {862, "CP862"},         {863, "CP863"},         {864, "CP864"},
		    {865, "CP865"},         {866, "CP866"},         {869, "CP869"},         {874, "CP874"},
		    {932, "CP932"},         {936, "GBK"},           {949, "UHC"},           {950, "BIG5"},
		    {1200, "UTF-16LE"},     {1201, "UTF-16BE"},     {1250, "CP1250"},       {1251, "CP1251"},
		    {1252, "CP1252"},       {1253, "CP1253"},       {1254, "CP1254"},       {1255, "CP1255"},
		    {1256, "CP1256"},       {1257, "CP1257"},       {1258, "CP1258"},       {1361, "JOHAB"},
		    {10000, "MACINTOSH"},   {12000, "UTF-32LE"},    {12001, "UTF-32BE"},    {20127, "ASCII"},
		    {20866, "KOI8-R"},      {20932, "EUC-JP"},      {21866, "KOI8-U"},      {28591, "ISO-8859-1"},
		    {28592, "ISO-8859-2"},  {28593, "ISO-8859-3"},  {28594, "ISO-8859-4"},  {28595, "ISO-8859-5"},
		    {28596, "ISO-8859-6"},  {28597, "ISO-8859-7"},  {28598, "ISO-8859-8"},  {28599, "ISO-8859-9"},
		    {28603, "ISO-8859-13"}, {28605, "ISO-8859-15"}, {50220, "ISO-2022-JP"}, {50225, "ISO-2022-KR"},
		    {51932, "EUC-JP"},      {51949, "EUC-KR"},      {54936, "GB18030"},     {65000, "UTF-7"},
		};

		const char* FindCodePageName(const uint32 codePage) noexcept
		{
			for (const auto& entry : CodePageNames)
			{
				if (entry.codePage == codePage)
				{
					return entry.name;
				}
			}
			return nullptr;
		}

		constexpr bool IsSystemCodePage(const uint32 codePage) noexcept
		{
			// CP_ACP, CP_OEMCP, CP_MACCP, CP_THREAD_ACP and CP_UTF8: the system's text is UTF-8 here.
			return (codePage <= 3) || (codePage == 65001);
		}

		std::u16string IconvToUTF16(const std::string_view s, const char* fromName)
		{
			const iconv_t cd = ::iconv_open("UTF-16LE", fromName);
			if (cd == reinterpret_cast<iconv_t>(-1))
			{
				return {};
			}

			std::u16string result;
			std::string buffer(s.size() * 4 + 16, '\0');
			char* in = const_cast<char*>(s.data());
			size_t inLeft = s.size();
			char* out = buffer.data();
			size_t outLeft = buffer.size();

			const auto flushTo = [&](std::u16string& dst)
			{
				const size_t bytes = buffer.size() - outLeft;
				const size_t units = bytes / 2;
				const size_t oldSize = dst.size();
				dst.resize(oldSize + units);
				std::memcpy(dst.data() + oldSize, buffer.data(), units * 2);
				out = buffer.data();
				outLeft = buffer.size();
			};

			bool failed = false;
			while (inLeft > 0)
			{
				const size_t r = ::iconv(cd, &in, &inLeft, &out, &outLeft);
				if (r != static_cast<size_t>(-1))
				{
					continue;
				}

				if (errno == E2BIG)
				{
					flushTo(result);
				}
				else if ((errno == EILSEQ) || (errno == EINVAL))
				{
					// Undecodable or truncated input: one replacement unit per rejected byte.
					flushTo(result);
					result.push_back(static_cast<char16_t>(Replacement));
					++in;
					--inLeft;
					::iconv(cd, nullptr, nullptr, nullptr, nullptr);
				}
				else
				{
					failed = true;
					break;
				}
			}

			if (not failed)
			{
				// Stateful encodings may still owe a shift back to the initial state.
				::iconv(cd, nullptr, nullptr, &out, &outLeft);
				flushTo(result);
			}

			::iconv_close(cd);
			return failed ? std::u16string{} : result;
		}
	}

	namespace TextCodec
	{
		std::u16string ToWide(const StringView s)
		{
			size_t length = 0;
			for (const char32 cp : s)
			{
				length += UTF16Length(cp);
			}

			std::u16string result(length, u'\0');
			char16_t* out = result.data();
			for (const char32 cp : s)
			{
				PutUTF16(out, cp);
			}
			return result;
		}

		String FromUTF16(const std::u16string_view s)
		{
			size_t length = 0;
			WalkUTF16(s.data(), s.data() + s.size(), [&](char32) { ++length; });

			String result(length, U'\0');
			char32* out = result.data();
			WalkUTF16(s.data(), s.data() + s.size(), [&](const char32 cp) { *out++ = cp; });
			return result;
		}

		String FromWide(const std::u16string_view s)
		{
			return FromUTF16(s);
		}

		std::string ToUTF8(const StringView s)
		{
			const char32* p = s.data();
			const char32* const end = p + s.size();

			const size_t length = UTF8Length(p, s.size());
			std::string result(length, '\0');
			char* out = result.data();
			char* const outEnd = out + length;
			while (p < end)
			{
				const char32 cp = *p;
				if (cp < 0x80)
				{
#if defined(__SSE2__)
					if ((end - p) >= 16)
					{
						// Sixteen ASCII code points narrowed to bytes in registers.
						const auto* v = reinterpret_cast<const __m128i*>(p);
						const __m128i a = _mm_loadu_si128(v);
						const __m128i b = _mm_loadu_si128(v + 1);
						const __m128i c = _mm_loadu_si128(v + 2);
						const __m128i d = _mm_loadu_si128(v + 3);
						const __m128i high = _mm_and_si128(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)),
						                                   _mm_set1_epi32(static_cast<int>(0xFFFFFF80u)));
						if (_mm_movemask_epi8(_mm_cmpeq_epi32(high, _mm_setzero_si128())) == 0xFFFF)
						{
							const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
							_mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
							out += 16;
							p += 16;
							continue;
						}
					}
#endif
					if (((end - p) >= 8) && ((p[1] | p[2] | p[3] | p[4] | p[5] | p[6] | p[7]) < 0x80))
					{
						for (int i = 0; i < 8; ++i)
						{
							out[i] = static_cast<char>(p[i]);
						}
						out += 8;
						p += 8;
					}
					else
					{
						*out++ = static_cast<char>(cp);
						++p;
					}
					continue;
				}

				if ((0x800 <= cp) && (cp <= 0xFFFF))
				{
#if defined(ZLV_TEXT_SSSE3)
					if (HasSsse3)
					{
						const size_t used = EncodeThreeByteBlocks(p, end, out, outEnd);
						if (used != 0)
						{
							p += used;
							continue;
						}
					}
#endif
					// Whole-word stores of three-byte sequences; the spare bytes are overwritten next.
					const char32 next = ((end - p) >= 2) ? p[1] : 0;
					if ((0x800 <= next) && (next <= 0xFFFF) && ((outEnd - out) >= 8))
					{
						const uint64 bytes =
						    ThreeByteSequence(cp) | (static_cast<uint64>(ThreeByteSequence(next)) << 24);
						std::memcpy(out, &bytes, 8);
						out += 6;
						p += 2;
						continue;
					}
					if ((outEnd - out) >= 4)
					{
						const uint32 bytes = ThreeByteSequence(cp);
						std::memcpy(out, &bytes, 4);
						out += 3;
						++p;
						continue;
					}
				}

				out = Encode(out, cp);
				++p;
			}
			return result;
		}

		String FromUTF8(const std::string_view s)
		{
			const Byte* const begin = Bytes(s);
			const Byte* const end = begin + s.size();

			String result(s.size() - CountContinuationBytes(begin, s.size()), U'\0');
			char32* out = result.data();
			const Byte* const stop = DecodeUntilRejected(begin, end, out);
			if (stop == end)
			{
				return result;
			}

			// Malformed text: the rest is counted step by step; only stray continuation bytes make it
			// longer than the first estimate.
			const auto done = static_cast<size_t>(out - result.data());
			result.resize(done + ScanUTF8(stop, end).steps);
			out = result.data() + done;
			WalkUTF8(stop, end, [&](const char32 cp) { *out++ = cp; });
			return result;
		}

		std::u16string UTF8ToUTF16(const std::string_view s)
		{
			const Byte* const begin = Bytes(s);
			const Byte* const end = begin + s.size();

			const UTF8Scan scan = ScanUTF8(begin, end);
			std::u16string result(scan.steps + scan.supplementary, u'\0');
			char16_t* out = result.data();
			DecodeUTF8Text(scan, begin, end, [&](const char32 cp) { PutUTF16(out, cp); });
			return result;
		}

		std::string ToSystem(const StringView s)
		{
			// The system encoder is handed the UTF-16 form of the text: a high and a low surrogate stored as two
			// code points meet there as one pair, and a lone surrogate is no character the system code page
			// (UTF-8) can represent, so it gets the replacement instead of bytes no decoder accepts.
			const bool hasSurrogate =
			    std::any_of(s.begin(), s.end(), [](const char32 cp) { return (0xD800 <= cp) && (cp <= 0xDFFF); });
			if (not hasSurrogate)
			{
				return ToUTF8(s);
			}
			return ToUTF8(FromUTF16(ToWide(s)));
		}

		String FromSystem(const std::string_view s)
		{
			return FromUTF8(s);
		}

		std::u16string CodePageToWide(const std::string_view s, const uint32 codePage)
		{
			if (s.empty())
			{
				return {};
			}

			if (IsSystemCodePage(codePage))
			{
				return UTF8ToUTF16(s);
			}

			const char* name = FindCodePageName(codePage);
			if (name == nullptr)
			{
				return {};
			}
			return IconvToUTF16(s, name);
		}

		String FromAscii(const std::string_view s)
		{
			String result(s.size(), U'\0');
			for (size_t i = 0; i < s.size(); ++i)
			{
				const auto b = static_cast<Byte>(s[i]);
				result[i] = (b < 0x80) ? static_cast<char32>(b) : Replacement;
			}
			return result;
		}

		UTF8Sequence DecodeUTF8(const char8_t* p, const size_t left) noexcept
		{
			if ((p == nullptr) || (left == 0))
			{
				return {};
			}

			Byte bytes[4] = {};
			const size_t n = (left < 4) ? left : 4;
			for (size_t i = 0; i < n; ++i)
			{
				bytes[i] = static_cast<Byte>(p[i]);
			}

			const Step step = Decode(bytes, n);
			return {step.codePoint, step.length};
		}

		void EncodeUTF8(char8_t*& out, const char32 codePoint) noexcept
		{
			out = Encode(out, codePoint);
		}
	}

	uint64 HashFNV1a64(const void* data, const size_t size) noexcept
	{
		const auto* p = static_cast<const Byte*>(data);
		uint64 h = 0xcbf29ce484222325ull;
		for (size_t i = 0; i < size; ++i)
		{
			h ^= p[i];
			h *= 0x100000001b3ull;
		}
		return h;
	}
}
