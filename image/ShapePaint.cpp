// Painting the shapes into an Image on the processor: rectangles and circles by their own pixel loops, the
// other shapes through the image library (overwrite) or the pixel-set rasteriser (paint).
#include "image/ShapePaint.hpp"

#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "image/ImageMat.hpp"
#include "zlv/Circle.hpp"
#include "zlv/Ellipse.hpp"
#include "zlv/Line.hpp"
#include "zlv/LineString.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RoundRect.hpp"
#include "zlv/Shape2D.hpp"
#include "zlv/Triangle.hpp"
#include "geometry/shapes/OutlineScaling.hpp"
#include "zlv/Color.hpp"
#include "zlv/PointVector.hpp"

namespace zlv
{
	namespace
	{
		// The blend (c * a + d * (255 - a)) / 255 of r, g, b, alpha kept, on a pixel read as one little-endian
		// word r | g << 8 | b << 16 | a << 24: red and blue side by side in 16-bit lanes, green alone. Every lane
		// stays below 65536, and (x + 1 + (x >> 8)) >> 8 is x / 255 for every such x, so the result is exactly
		// the truncating per-channel formula.
		struct RGBBlend
		{
			// Colour side of the blend, multiplied by alpha once per colour instead of once per
			// pixel. Red sits in the low 16 bits of rb and blue in the high 16, while ia is the
			// weight left for the stored pixel.
			uint32 rb, g, ia;

			// One multiplication by c.a serves red and blue together: a product is at most 255 *
			// 255 = 65025, so red's cannot carry into blue's half of the word.
			explicit RGBBlend(const Color& c) noexcept
			    : rb{(uint32{c.r} | (uint32{c.b} << 16)) * c.a}, g{uint32{c.g} * c.a}, ia{255u - c.a}
			{
			}

			// Takes and returns a whole pixel word. For c = 200, a = 128 over d = 100 a channel
			// sums to 100 * 127 + 200 * 128 = 38300, and (38300 + 1 + 149) >> 8 gives 150, the
			// same as 38300 / 255 truncated.
			[[nodiscard]] uint32 operator()(const uint32 p) const noexcept
			{
				// The two weights add up to 255, so a lane's sum is at most 65025 and red still
				// does not spill into blue.
				uint32 xrb = (p & 0x00FF00FFu) * ia + rb;
				uint32 xg = ((p >> 8) & 0xFFu) * ia + g;
				// The division by 255 on both lanes at once. The inner mask removes the blue bits
				// that the shift moves into red's lane. The largest intermediate value is 65025 +
				// 1 + 254 = 65280, so this step does not carry between lanes either.
				xrb = ((xrb + 0x00010001u + ((xrb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
				xg = ((xg + 1 + (xg >> 8)) >> 8) & 0xFFu;
				// The top byte comes from p unchanged, which is how painting keeps the stored
				// alpha.
				return (p & 0xFF000000u) | xrb | (xg << 8);
			}
		};

		// The covered-pixel list of the calling thread, emptied: a large shape's list runs to megabytes, and
		// keeping its memory between calls spares the allocation and the page faults of a fresh one each time.
		[[nodiscard]] detail::PixelIndexList& ScratchList() noexcept
		{
			// One list per thread, handed out by reference. The next call on the same thread
			// empties it, so a caller must be done with its list before anything it calls asks for
			// another.
			thread_local detail::PixelIndexList list;
			// What a 2048 x 2048 image can fill stays; anything beyond is handed back.
			if (list.capacity() > (size_t{1} << 22))
			{
				// clear() would keep the capacity, so the memory is released by swapping with an
				// empty temporary. The limit is 4194304 entries of four bytes, 16 MiB per thread.
				detail::PixelIndexList{}.swap(list);
			}
			list.clear();
			return list;
		}

		// memcpy reads the four channel bytes as one word without breaking the aliasing rules or
		// assuming that a Color is aligned like a uint32.
		[[nodiscard]] uint32 LoadPixel(const Color* c) noexcept
		{
			uint32 v;
			std::memcpy(&v, c, sizeof(v));
			return v;
		}

		// Counterpart of LoadPixel: a word that was loaded and stored again leaves the bytes as
		// they were.
		void StorePixel(Color* c, const uint32 v) noexcept { std::memcpy(static_cast<void*>(c), &v, sizeof(v)); }

#if defined(__x86_64__)
		// The blend of RGBBlend on many pixels at once, each channel in a 16-bit lane: the same sums
		// d * (255 - a) + c * a, at most 255 * 255, and the same exact quotient by 255, here as the high half of
		// x * 0x8081 shifted by 7 (exact for every x below 65536). So a pixel comes out the same whichever loop
		// takes it. The alpha lanes are computed and dropped for the stored alpha.
		struct WideBlend
		{
			// Products of up to 65025 do not fit a signed short and wrap to the same 16-bit
			// pattern: 200 * 255 = 51000 is held as -14536. The vector code reads the lanes as
			// unsigned where it matters, so nothing is lost.
			short ia, r, g, b;

			explicit WideBlend(const Color& c) noexcept
			    : ia{static_cast<short>(255 - c.a)}, r{static_cast<short>(c.r * c.a)},
			      g{static_cast<short>(c.g * c.a)}, b{static_cast<short>(c.b * c.a)}
			{
			}
		};

		// Continues at pixel i and returns the first index it did not blend. It takes whole groups
		// of four, so up to three pixels remain for the caller.
		[[nodiscard]] size_t BlendRunSSE2(Color* d, const size_t n, size_t i, const WideBlend& w) noexcept
		{
			const __m128i zero = _mm_setzero_si128();
			const __m128i ia = _mm_set1_epi16(w.ia);
			// setr puts its first argument in the lowest lane, which matches the r, g, b, a byte
			// order in memory. The alpha lane adds 0 because its result is discarded.
			const __m128i add = _mm_setr_epi16(w.r, w.g, w.b, 0, w.r, w.g, w.b, 0);
			const __m128i divide = _mm_set1_epi16(static_cast<short>(0x8081));
			const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
			const auto blend = [&](const __m128i x) {
				// With the sum 38300 from above, the high half of 38300 * 0x8081 is 19225, and
				// 19225 >> 7 is 150, equal to the scalar result. The high multiply must be the
				// unsigned one, since sums can exceed 32767.
				return _mm_srli_epi16(_mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(x, ia), add), divide), 7);
			};
			for (; i + 4 <= n; i += 4)
			{
				auto* at = reinterpret_cast<__m128i*>(d + i);
				const __m128i p = _mm_loadu_si128(at);
				// Interleaving with zero widens the bytes to 16-bit lanes, two pixels per half.
				// The quotients are at most 255, so the saturating pack changes no value.
				const __m128i q = _mm_packus_epi16(blend(_mm_unpacklo_epi8(p, zero)), blend(_mm_unpackhi_epi8(p, zero)));
				// Takes r, g, b from the blended pixels and alpha from the loaded ones.
				_mm_storeu_si128(at, _mm_or_si128(_mm_andnot_si128(alpha, q), _mm_and_si128(alpha, p)));
			}
			return i;
		}

		// The target attribute lets this one function use AVX2 instructions whatever the build's
		// baseline is. It may therefore run only after the processor check in BlendRunWide;
		// elsewhere it would stop on an illegal instruction. It starts at pixel 0 and returns how
		// many pixels it blended, a multiple of eight.
		[[nodiscard]] __attribute__((target("avx2"))) size_t BlendRunAVX2(Color* d, const size_t n,
		                                                                    const WideBlend& w) noexcept
		{
			const __m256i zero = _mm256_setzero_si256();
			const __m256i ia = _mm256_set1_epi16(w.ia);
			const __m256i add = _mm256_setr_epi16(w.r, w.g, w.b, 0, w.r, w.g, w.b, 0, w.r, w.g, w.b, 0, w.r, w.g, w.b, 0);
			const __m256i divide = _mm256_set1_epi16(static_cast<short>(0x8081));
			const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
			size_t i = 0;
			for (; i + 8 <= n; i += 8)
			{
				auto* at = reinterpret_cast<__m256i*>(d + i);
				const __m256i p = _mm256_loadu_si256(at);
				// Both unpacks and the pack work within each 128-bit half, so the pixel order comes back as it was.
				const __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(p, zero), ia), add);
				// The upper four pixels by half, with the same sum as for lo; keeping both in the
				// same lane layout is what lets the pack below restore the order.
				const __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(p, zero), ia), add);
				const __m256i q = _mm256_packus_epi16(_mm256_srli_epi16(_mm256_mulhi_epu16(lo, divide), 7),
				                                      _mm256_srli_epi16(_mm256_mulhi_epu16(hi, divide), 7));
				_mm256_storeu_si256(at, _mm256_or_si256(_mm256_andnot_si256(alpha, q), _mm256_and_si256(alpha, p)));
			}
			return i;
		}

		// How many leading pixels of the run were blended: by eights where the processor has AVX2, then by fours.
		[[nodiscard]] size_t BlendRunWide(Color* d, const size_t n, const Color& c) noexcept
		{
			// The processor is asked once and the answer is kept for later calls.
			static const bool avx2 = __builtin_cpu_supports("avx2");
			const WideBlend w{c};
			const size_t i = avx2 ? BlendRunAVX2(d, n, w) : 0;
			// The narrower loop picks up where the wide one stopped. For n = 15 with AVX2, eight
			// pixels go to the first, four to the second, and the last three are left to the
			// caller.
			return BlendRunSSE2(d, n, i, w);
		}
#else
		// Reporting zero blended pixels leaves the whole run to the scalar loop in CoverRun, which
		// gives the same values.
		[[nodiscard]] size_t BlendRunWide(Color*, size_t, const Color&) noexcept { return 0; }
#endif

		// Full coverage of a run of n pixels: overwrite stores the colour, paint replaces r, g, b when the colour
		// is opaque and blends them otherwise; the stored alpha stays in both paint cases.
		void CoverRun(Color* d, const size_t n, const Color& c, const bool blend) noexcept
		{
			// Overwriting copies all four channels, alpha included, so a translucent colour
			// replaces the pixel instead of being mixed with it.
			if (not blend)
			{
				const uint32 v = LoadPixel(&c);
				for (size_t i = 0; i < n; ++i)
				{
					StorePixel(d + i, v);
				}
				return;
			}
			// With alpha 0 the blend gives d * 255 / 255 = d, so leaving early changes no pixel
			// and saves the pass over memory.
			if (c.a == 0)
			{
				return;
			}
			// With alpha 255 the blend formula reduces to the colour itself, so r, g, b can be
			// replaced without any multiplication.
			if (c.a == 255)
			{
				const uint32 rgb = LoadPixel(&c) & 0x00FFFFFFu;
				for (size_t i = 0; i < n; ++i)
				{
					StorePixel(d + i, (LoadPixel(d + i) & 0xFF000000u) | rgb);
				}
				return;
			}
			// The scalar loop must start at the returned index: a pixel handled by both loops
			// would be blended twice.
			size_t i = BlendRunWide(d, n, c);
			const RGBBlend mix{c};
			for (; i < n; ++i)
			{
				StorePixel(d + i, mix(LoadPixel(d + i)));
			}
		}
	}

	namespace detail
	{
		// Blends the colour once per list entry, so the list must hold no repeats. Alpha 128 of
		// 200 over 100 gives 150, and a second pass over the same pixel would give 175. Indices
		// are not checked here: they must be below width * height, as the rasteriser delivers
		// them.
		void PaintPixelList(Image& image, const PixelIndexList& list, const Color& color) noexcept
		{
			const RGBBlend mix{color};
			Color* pixels = image.data();
			for (const uint32 index : list)
			{
				StorePixel(pixels + index, mix(LoadPixel(pixels + index)));
			}
		}

		// Fills the part of the rectangle that lies in the image. The 64-bit parameters keep sums
		// such as x + w from overflowing when the caller's values are 32-bit.
		void FillRectPixels(Image& image, const int64 x, const int64 y, const int64 w, const int64 h,
		                    const Color& color, const bool blend) noexcept
		{
			// Both ranges are half-open. With x = -3 and w = 10 on an image 100 wide, columns 0 to
			// 6 remain.
			const int64 x0 = std::max<int64>(x, 0), x1 = std::min<int64>(x + w, image.width());
			const int64 y0 = std::max<int64>(y, 0), y1 = std::min<int64>(y + h, image.height());
			// Covers rectangles beside the image as well as zero and negative sizes. It has to
			// come before the cast to size_t below, where a negative width would turn into a huge
			// count.
			if (x1 - x0 <= 0 || y1 - y0 <= 0)
			{
				return;
			}
			for (int64 py = y0; py < y1; ++py)
			{
				CoverRun(image[static_cast<size_t>(py)] + x0, static_cast<size_t>(x1 - x0), color, blend);
			}
		}
	}

	namespace
	{
		using detail::TruncInt32;

		// The four bands of a rectangle frame: top, left, right, bottom.
		void FrameBands(Image& image, const Rect& rect, const int32 inner, const int32 outer, const Color& color,
		                const bool blend) noexcept
		{
			// Without this test an empty rectangle could still get a frame, because the outer
			// thickness alone makes the bands non-empty.
			if (rect.w <= 0 || rect.h <= 0)
			{
				return;
			}
			// Widened before the arithmetic, so positions and thicknesses near the 32-bit limits
			// can be added and doubled.
			const int64 x = rect.x, y = rect.y, w = rect.w, h = rect.h, i = inner, o = outer;
			// Top and bottom bands take the full outer width with the corners, and the side bands
			// fill the rows between. For x = y = 10, w = 20, h = 10, inner 2 and outer 3, the top
			// takes rows 7 to 11, the sides rows 12 to 17 and the bottom rows 18 to 22. The bands
			// share no pixel as long as twice the inner thickness fits both w and h, which matters
			// when blending.
			detail::FillRectPixels(image, x - o, y - o, w + 2 * o, i + o, color, blend);
			detail::FillRectPixels(image, x - o, y + i, i + o, h - 2 * i, color, blend);
			detail::FillRectPixels(image, x + w - i, y + i, i + o, h - 2 * i, color, blend);
			detail::FillRectPixels(image, x - o, y + h - i, w + 2 * o, i + o, color, blend);
		}

		// Position and size are converted separately, so the right and bottom edges follow from
		// the converted values and not from the fractional x + w and y + h.
		[[nodiscard]] Rect Truncated(const RectF& r) noexcept
		{
			return {TruncInt32(r.x), TruncInt32(r.y), TruncInt32(r.w), TruncInt32(r.h)};
		}

		// The truncating formula of RGBBlend for one channel. The weight w must lie in 0 to 255,
		// otherwise 255 - w wraps around; within that range the result fits a byte.
		[[nodiscard]] uint8 Mix(const uint32 c, const uint32 d, const uint32 w) noexcept
		{
			return static_cast<uint8>((c * w + d * (255 - w)) / 255);
		}

		// Mixes alpha too. Overwriting uses it at antialiased edges, where the pixel moves towards
		// the colour in all four channels.
		void MixAll(Color& d, const Color& c, const uint32 w) noexcept
		{
			d = Color{Mix(c.r, d.r, w), Mix(c.g, d.g, w), Mix(c.b, d.b, w), Mix(c.a, d.a, w)};
		}

		// Leaves d.a alone, as painting requires.
		void MixRGB(Color& d, const Color& c, const uint32 w) noexcept
		{
			d.r = Mix(c.r, d.r, w);
			d.g = Mix(c.g, d.g, w);
			d.b = Mix(c.b, d.b, w);
		}

		// Full coverage: overwrite writes the colour, paint writes r, g, b when opaque and blends otherwise.
		void Cover(Color& d, const Color& c, const bool blend) noexcept
		{
			// The single-pixel form of CoverRun, for shapes whose covered pixels are tested one at
			// a time.
			if (not blend)
			{
				d = c;
			}
			else if (c.a == 255)
			{
				d.r = c.r;
				d.g = c.g;
				d.b = c.b;
			}
			else
			{
				MixRGB(d, c, c.a);
			}
		}

		// Partial coverage k in (0, 1].
		void CoverPart(Color& d, const Color& c, const double k, const bool blend) noexcept
		{
			// The range of k keeps the weight within 0 to 255. Half coverage gives 127, truncated
			// from 127.5.
			if (not blend)
			{
				MixAll(d, c, static_cast<uint32>(k * 255));
			}
			else
			{
				// Painting scales the colour's own alpha by the coverage: alpha 128 at k = 0.5
				// blends with weight 64.
				MixRGB(d, c, static_cast<uint32>((c.a == 255) ? (k * 255) : (c.a * k)));
			}
		}

		// Half-open pixel bounds, already cut to the image by the functions that build them. x1 <=
		// x0 or y1 <= y0 means nothing to draw.
		struct PixelRange
		{
			int32 x0, x1, y0, y1;
			[[nodiscard]] bool empty() const noexcept { return x1 <= x0 || y1 <= y0; }
		};

		// The exact run of pixels of one row for which `inside` holds, within [x0, x1). The predicates used here
		// hold on one interval of the row (they fall off monotonically with the distance from the centre), so a
		// window around the estimated ends, shrunk and then grown by the predicate itself, gives exactly the
		// pixels a per-pixel test would give.
		template <class Inside>
		[[nodiscard]] std::pair<int32, int32> RowRun(const int32 x0, const int32 x1, const double centre,
		                                             const double halfWidth, Inside inside) noexcept
		{
			// Callers pass the square root of a difference that is negative, and so NaN, when the
			// row misses the circle. Zero then leaves a small window around the centre, and the
			// predicate rejects its pixels.
			const double s = std::isnan(halfWidth) ? 0.0 : std::max(halfWidth, 0.0);
			// Clamping happens in double, before the conversion, so far-off estimates become valid
			// columns. For centre 10 and half-width 3 the window is [6, 15), and a predicate
			// accepting distances up to 3 shrinks it to [7, 14).
			int32 lo = TruncInt32(std::clamp(std::floor(centre - s) - 1.0, double(x0), double(x1)));
			int32 hi = TruncInt32(std::clamp(std::ceil(centre + s) + 2.0, double(lo), double(x1)));
			while (lo < hi && not inside(lo))
			{
				++lo;
			}
			while (hi > lo && not inside(hi - 1))
			{
				--hi;
			}
			// Growing outwards makes up for an estimate that rounding left too narrow. It needs a
			// covered pixel to start from; stopping at the first failure is right because the
			// covered pixels form one interval.
			if (lo < hi)
			{
				while (lo > x0 && inside(lo - 1))
				{
					--lo;
				}
				while (hi < x1 && inside(hi))
				{
					++hi;
				}
			}
			// When no pixel is covered, both ends are equal.
			return {lo, hi};
		}

		// Works row by row: RowRun finds the covered interval, and whole spans go to CoverRun
		// instead of testing and writing single pixels.
		void FillCircle(Image& image, const Circle& circle, const Color& color, const bool antialiased,
		                const bool blend) noexcept
		{
			const double x = circle.x, y = circle.y, r = circle.r;
			// A NaN must be stopped here, since it would make the range below and the clamping in
			// RowRun meaningless.
			if (image.isEmpty() || std::isnan(x) || std::isnan(y) || std::isnan(r))
			{
				return;
			}
			// The range merely bounds the search, and the distance test decides what is drawn. The
			// extra column and row that paint gets on the left and top therefore draw nothing that
			// fails the test.
			const double lead = blend ? 1.0 : 0.0;
			// For x = 10 and r = 3, overwrite searches columns 7 to 13 and paint columns 6 to 13.
			// The + 1 makes the upper end exclusive.
			const PixelRange range{std::max(0, TruncInt32(x - r - lead)), std::min(image.width(), TruncInt32(x + r + 1)),
			                       std::max(0, TruncInt32(y - r - lead)), std::min(image.height(), TruncInt32(y + r + 1))};
			if (range.empty())
			{
				return;
			}
			// The half pixel makes the circle reach the outer rim of its border pixels. With r =
			// 3, R squared is 12.25: the offset (3, 1) with 10 is covered, the offset (3, 2) with
			// 13 is not.
			const double R = r + 0.5;

			if (not antialiased)
			{
				// Covered when (x - px)^2 + (y - py)^2 <= R^2.
				const double R2 = R * R;
				for (int32 py = range.y0; py < range.y1; ++py)
				{
					Color* row = image[static_cast<size_t>(py)];
					const double dy2 = (y - py) * (y - py);
					const auto inside = [&](int32 px) { return (x - px) * (x - px) + dy2 <= R2; };
					// The half-width is just the estimate; `inside` settles the ends, so rounding
					// in the square root cannot change which pixels are covered.
					const auto [lo, hi] = RowRun(range.x0, range.x1, x, std::sqrt(R2 - dy2), inside);
					if (lo < hi)
					{
						CoverRun(row + lo, static_cast<size_t>(hi - lo), color, blend);
					}
				}
				return;
			}

			// k = |R| - D from the centre moved by half a pixel: full above 1, partial in (0, 1].
			const double cx = x - 0.5, cy = y - 0.5, absR = std::abs(R);
			// Up to three pieces per row: a partial left edge, a full middle and a partial right
			// edge.
			for (int32 py = range.y0; py < range.y1; ++py)
			{
				Color* row = image[static_cast<size_t>(py)];
				const double dy2 = (py - cy) * (py - cy);
				// For x = y = 10, r = 3 and row 10, the moved centre is 9.5 and |R| is 3.5.
				// Columns 7 and 12 are about 2.55 away and get k = 0.95, columns 8 to 11 are
				// nearer and get full coverage, and column 13 falls just outside.
				const auto coverage = [&](int32 px) { return absR - std::sqrt((px - cx) * (px - cx) + dy2); };
				const auto [lo, hi] = RowRun(range.x0, range.x1, cx, std::sqrt(absR * absR - dy2),
				                             [&](int32 px) { return coverage(px) > 0.0; });
				if (lo >= hi)
				{
					continue;
				}
				// Coverage above 1 means a distance below |R| - 1. The search stays within [lo,
				// hi), so the full run is a part of the covered one.
				const double inner = absR - 1.0;
				auto [fullLo, fullHi] = RowRun(lo, hi, cx, std::sqrt(inner * inner - dy2),
				                               [&](int32 px) { return coverage(px) > 1.0; });
				// A row near the top or bottom may have no full pixel. Moving both ends to hi
				// makes the first loop take the whole row, while the middle run and the last loop
				// get nothing.
				if (fullLo >= fullHi)
				{
					fullLo = fullHi = hi;
				}
				for (int32 px = lo; px < fullLo; ++px)
				{
					CoverPart(row[px], color, coverage(px), blend);
				}
				// Handing the middle over as a span uses the wide blend; its length may be zero.
				CoverRun(row + fullLo, static_cast<size_t>(fullHi - fullLo), color, blend);
				for (int32 px = fullHi; px < hi; ++px)
				{
					CoverPart(row[px], color, coverage(px), blend);
				}
			}
		}

		// Draws the band from ti inside the radius to to outside it, testing the distance of each
		// pixel in the bounding range.
		void FillRing(Image& image, const Circle& circle, const double ti, const double to, const Color& color,
		              const bool antialiased, const bool blend) noexcept
		{
			const double x = circle.x, y = circle.y, r = circle.r;
			if (image.isEmpty() || std::isnan(x) || std::isnan(y) || std::isnan(r) || std::isnan(ti) || std::isnan(to))
			{
				return;
			}
			// The bounds reach out by the outer thickness; the inner one has no influence on how
			// far the ring extends.
			const PixelRange range{std::max(0, TruncInt32(x - r - to)), std::min(image.width(), TruncInt32(x + r + 1 + to)),
			                       std::max(0, TruncInt32(y - r - to)),
			                       std::min(image.height(), TruncInt32(y + r + 1 + to))};
			if (range.empty())
			{
				return;
			}
			// For r = 10, ti = 2 and to = 1 the band runs from 8.5 to 11.5, so along an axis
			// through the centre the distances 9, 10 and 11 are covered: three pixels, the sum of
			// both thicknesses.
			const double Ri = r - ti + 0.5, Ro = r + to + 0.5;

			if (not antialiased)
			{
				// Comparing squares avoids a square root per pixel. Both ends count as covered.
				const double Ri2 = Ri * Ri, Ro2 = Ro * Ro;
				for (int32 py = range.y0; py < range.y1; ++py)
				{
					Color* row = image[static_cast<size_t>(py)];
					const double dy2 = (py - y) * (py - y);
					// A row can cross the ring in two separate runs, which RowRun's single
					// interval cannot describe, so the pixels are tested one by one.
					for (int32 px = range.x0; px < range.x1; ++px)
					{
						const double d2 = (px - x) * (px - x) + dy2;
						if (Ri2 <= d2 && d2 <= Ro2)
						{
							Cover(row[px], color, blend);
						}
					}
				}
				return;
			}

			// Coverage rises over one pixel around the inner radius and falls over one pixel
			// around the outer. With Ri = 8.5 and Ro = 11.5 it rises from 8 to 9, is full from 9
			// to 11 and falls to zero at 12.
			const double lo = std::abs(Ri) - 0.5, li = std::abs(Ri) + 0.5;
			const double ho = std::abs(Ro) - 0.5, hi = std::abs(Ro) + 0.5;
			for (int32 py = range.y0; py < range.y1; ++py)
			{
				Color* row = image[static_cast<size_t>(py)];
				const double dy2 = (py - y) * (py - y);
				for (int32 px = range.x0; px < range.x1; ++px)
				{
					const double D = std::sqrt((px - x) * (px - x) + dy2);
					// Outside these limits the coverage would be zero or negative, which CoverPart
					// does not accept.
					if (not(lo < D && D < hi))
					{
						continue;
					}
					// The inner slope is tested first, so it decides where a thin ring makes both
					// slopes overlap. In the example, D = 8.25 gives a coverage of 0.25.
					if (D < li)
					{
						CoverPart(row[px], color, D - lo, blend);
					}
					else if (D > ho)
					{
						CoverPart(row[px], color, hi - D, blend);
					}
					else
					{
						Cover(row[px], color, blend);
					}
				}
			}
		}

		// Covers whole pixels without smoothing, through the same single-pixel Cover as the ring.
		void FillEllipse(Image& image, const Ellipse& e, const Color& color, const bool blend) noexcept
		{
			const double x = e.x, y = e.y, a = e.a, b = e.b;
			if (image.isEmpty() || std::isnan(x) || std::isnan(y) || std::isnan(a) || std::isnan(b))
			{
				return;
			}
			const PixelRange range{std::max(0, TruncInt32(x - a)), std::min(image.width(), TruncInt32(a + x + 1)),
			                       std::max(0, TruncInt32(y - b)), std::min(image.height(), TruncInt32(b + y + 1))};
			if (range.empty())
			{
				return;
			}
			// The test dx^2 / A + dy^2 / B <= 1 multiplied by A * B, which needs no division. For
			// a = 4 and b = 2, AB is 126.5625: the offset (4, 1) gives 120.25 and is covered, the
			// offset (3, 2) gives 137.25 and is not.
			const double A = (a + 0.5) * (a + 0.5), B = (b + 0.5) * (b + 0.5), AB = A * B;
			for (int32 py = range.y0; py < range.y1; ++py)
			{
				Color* row = image[static_cast<size_t>(py)];
				// The vertical term is constant along a row, so it is computed once outside the
				// inner loop.
				const double dyA = (y - py) * (y - py) * A;
				for (int32 px = range.x0; px < range.x1; ++px)
				{
					if (dyA + (x - px) * (x - px) * B <= AB)
					{
						Cover(row[px], color, blend);
					}
				}
			}
		}

		// Channels go in the order r, g, b, a, the order in which Color stores them, so no swap to
		// the library's customary blue-first order takes place.
		[[nodiscard]] cv::Scalar ToScalar(const Color& c)
		{
			return cv::Scalar(c.r, c.g, c.b, c.a);
		}

		// LINE_8 is the library's 8-connected line without smoothing.
		[[nodiscard]] int32 LineType(const bool antialiased) noexcept
		{
			return antialiased ? cv::LINE_AA : cv::LINE_8;
		}

		// Truncated like the rasteriser's points, into the range whose 16.16 form the image library's
		// antialiased paths can shift without overflowing.
		[[nodiscard]] cv::Point ToCvPoint(const Vec2& p) noexcept
		{
			return {detail::RasterCoordinate(p.x), detail::RasterCoordinate(p.y)};
		}

		// Draws all segments in one library call; `closed` adds the segment from the last point
		// back to the first.
		void OverwritePolyline(Image& image, const Array<Vec2>& points, const int32 thickness, const Color& color,
		                       const bool antialiased, const bool closed)
		{
			if (image.isEmpty() || points.isEmpty())
			{
				return;
			}
			std::vector<cv::Point> contour;
			contour.reserve(points.size());
			for (const Vec2& p : points)
			{
				contour.push_back(ToCvPoint(p));
			}
			// The Mat is drawn into directly and nothing is copied back, so it has to refer to the
			// image's own pixels.
			cv::Mat mat = detail::ImageView(image);
			const cv::Point* pts = contour.data();
			const int32 n = static_cast<int32>(contour.size());
			// polylines expects an array of contours with an array of their lengths, hence the
			// addresses of a single pointer and a single count. The final 0 says the coordinates
			// have no fractional bits.
			cv::polylines(mat, &pts, &n, 1, closed, ToScalar(color), thickness, LineType(antialiased), 0);
		}

		// N is taken from the corner array, so triangles and quads share this code and need no
		// heap memory for their points.
		template <size_t N>
		void OverwriteConvex(Image& image, const Vec2 (&corners)[N], const Color& color, const bool antialiased)
		{
			if (image.isEmpty())
			{
				return;
			}
			cv::Point pts[N];
			for (size_t i = 0; i < N; ++i)
			{
				pts[i] = ToCvPoint(corners[i]);
			}
			cv::Mat mat = detail::ImageView(image);
			// This library call is meant for convex outlines; general rings go through fillPoly in
			// OverwritePolygon.
			cv::fillConvexPoly(mat, pts, static_cast<int32>(N), ToScalar(color), LineType(antialiased), 0);
		}

		void PaintList(Image& image, const detail::PixelIndexList& list, const Color& color) noexcept
		{
			// Nothing covered means no need to set up the blend or ask for the image's pixels.
			if (not list.empty())
			{
				detail::PaintPixelList(image, list, color);
			}
		}

		void PaintLineString(Image& image, const Array<Vec2>& points, const int32 thickness, const Color& color,
		                     const bool closed)
		{
			if (image.isEmpty() || points.isEmpty())
			{
				return;
			}
			// The list belongs to the thread's scratch storage and is used up before this function
			// returns.
			detail::PixelIndexList& list = ScratchList();
			// The points are passed as a view, without a copy. The list comes back free of
			// repeats, so segments that cross or share a corner do not darken the pixels they have
			// in common.
			detail::RasterizeLineString(image.width(), image.height(), {points.data(), points.size()}, thickness,
			                            closed, list);
			PaintList(image, list, color);
		}

		// Turns corners into a line string, so that triangle and quad frames can reuse the
		// closed-line drawing.
		[[nodiscard]] LineString CornerRing(std::initializer_list<Vec2> corners)
		{
			return LineString{Array<Vec2>(corners)};
		}

		// One side of the box for the ring clipping below.
		struct ClipEdge
		{
			int32 axis;    // 0: x, 1: y
			double limit;
			bool keepBelow;  // keep coordinates <= limit (else >= limit)
		};

		// Cuts a closed ring to the box, one side after the other. Inside the box the clipped ring winds around
		// every point as often as the original did, so the even-odd fill there is unchanged; what it adds runs
		// along the box sides, which lie outside the image.
		[[nodiscard]] std::vector<Vec2> ClipRingToBox(const std::vector<Vec2>& ring, const double x0, const double y0,
		                                              const double x1, const double y1)
		{
			// The order of the sides does not matter for correctness, but each pass works on the
			// result of the one before.
			const ClipEdge sides[4] = {{0, x0, false}, {0, x1, true}, {1, y0, false}, {1, y1, true}};
			// Two buffers change roles after each side, which reuses their memory.
			std::vector<Vec2> current = ring, next;
			for (const ClipEdge& side : sides)
			{
				// A ring wholly beyond one side is already gone, and back() below must not be
				// called on an empty vector.
				if (current.empty())
				{
					break;
				}
				const auto inside = [&](const Vec2& p) {
					const double v = side.axis == 0 ? p.x : p.y;
					return side.keepBelow ? (v <= side.limit) : (v >= side.limit);
				};
				// Called just for two points on different sides of the limit, so va and vb differ
				// and the division is defined. From (-10, 0) to (2, 6) with the limit x = -4, t is
				// 0.5 and the result is (-4, 3). The clipped coordinate is set to the limit
				// itself, so rounding cannot push it back outside.
				const auto cross = [&](const Vec2& a, const Vec2& b) {
					const double va = side.axis == 0 ? a.x : a.y;
					const double vb = side.axis == 0 ? b.x : b.y;
					const double t = (side.limit - va) / (vb - va);
					return side.axis == 0 ? Vec2{side.limit, a.y + (b.y - a.y) * t}
					                      : Vec2{a.x + (b.x - a.x) * t, side.limit};
				};
				next.clear();
				// Starting from the last point makes the first step handle the edge that closes
				// the ring.
				Vec2 prev = current.back();
				bool prevInside = inside(prev);
				for (const Vec2& p : current)
				{
					const bool pInside = inside(p);
					// The crossing goes in before the point itself, which keeps the order along
					// the ring. An edge entering the box adds the crossing and its end point, an
					// edge leaving it adds the crossing alone.
					if (pInside != prevInside)
					{
						next.push_back(cross(prev, p));
					}
					if (pInside)
					{
						next.push_back(p);
					}
					prev = p;
					prevInside = pInside;
				}
				current.swap(next);
			}
			return current;
		}

		// The rings of a polygon moved by the offset (in double precision) and truncated to pixel coordinates.
		// Rings that leave the range of the 16.16 arithmetic (of the rasteriser and of the image library's
		// antialiased fill) are first cut to a box a little larger than the image, so the visible edges keep
		// their slopes instead of being bent by clamped corners. Empty when a coordinate is NaN.
		[[nodiscard]] std::vector<std::vector<Point>> PolygonRings(const Polygon& polygon, const Vec2& offset,
		                                                           const Image& image)
		{
			// All rings are moved first and truncated later, because one coordinate out of range
			// in any ring sends all of them through the clipping.
			std::vector<std::vector<Vec2>> moved;
			moved.reserve(1 + polygon.inners().size());
			bool inRange = true;
			// Returns false at the first NaN, which makes the whole function give back an empty
			// list; the callers then draw nothing.
			const auto add = [&](const Array<Vec2>& ring) {
				std::vector<Vec2> points;
				points.reserve(ring.size());
				for (const Vec2& p : ring)
				{
					const Vec2 q{p.x + offset.x, p.y + offset.y};
					if (std::isnan(q.x) || std::isnan(q.y))
					{
						return false;
					}
					// The upper bound is exclusive at one above the maximum because truncation
					// follows: 32767.9 still becomes 32767 and needs no clipping.
					inRange = inRange && (detail::MinRasterCoordinate <= q.x) && (q.x < detail::MaxRasterCoordinate + 1.0) &&
					          (detail::MinRasterCoordinate <= q.y) && (q.y < detail::MaxRasterCoordinate + 1.0);
					points.push_back(q);
				}
				moved.push_back(std::move(points));
				return true;
			};
			if (not add(polygon.outer()))
			{
				return {};
			}
			for (const Array<Vec2>& hole : polygon.inners())
			{
				if (not add(hole))
				{
					return {};
				}
			}

			std::vector<std::vector<Point>> rings;
			rings.reserve(moved.size());
			for (std::vector<Vec2>& ring : moved)
			{
				if (not inRange)
				{
					constexpr double Margin = 4.0;
					// On an image 100 wide the box spans -4 to 103 in x. The cut edges that run
					// along it thus stay clear of the visible pixels even after truncation.
					ring = ClipRingToBox(ring, -Margin, -Margin, image.width() - 1 + Margin, image.height() - 1 + Margin);
				}
				std::vector<Point> points;
				points.reserve(ring.size());
				for (const Vec2& p : ring)
				{
					// Truncating comes last, after the offset and the clipping, so fractions of
					// point and offset add up before they are dropped.
					points.push_back({detail::RasterCoordinate(p.x), detail::RasterCoordinate(p.y)});
				}
				rings.push_back(std::move(points));
			}
			// A clipped-away outer ring takes its holes with it.
			if (rings.front().empty())
			{
				return {};
			}
			return rings;
		}

		void OverwritePolygon(Image& image, const Polygon& polygon, const Vec2& offset, const Color& color,
		                      const bool antialiased)
		{
			if (image.isEmpty() || polygon.isEmpty())
			{
				return;
			}
			const std::vector<std::vector<Point>> rings = PolygonRings(polygon, offset, image);
			std::vector<std::vector<cv::Point>> contours;
			contours.reserve(rings.size());
			for (const std::vector<Point>& ring : rings)
			{
				// Leaves out holes that lie entirely beyond one side of the box.
				if (ring.empty())
				{
					continue;
				}
				std::vector<cv::Point>& contour = contours.emplace_back();
				contour.reserve(ring.size());
				for (const Point& p : ring)
				{
					contour.emplace_back(p.x, p.y);
				}
			}
			if (contours.empty())
			{
				return;
			}
			cv::Mat mat = detail::ImageView(image);
			// All rings go into one call, because fillPoly fills by the even-odd rule across its
			// contours: inside a hole the count is even and the pixels stay untouched. Separate
			// calls would fill the holes.
			cv::fillPoly(mat, contours, ToScalar(color), LineType(antialiased), 0, cv::Point{0, 0});
		}

		void PaintPolygon(Image& image, const Polygon& polygon, const Vec2& offset, const Color& color)
		{
			if (image.isEmpty() || polygon.isEmpty())
			{
				return;
			}
			std::vector<std::vector<Point>> rings = PolygonRings(polygon, offset, image);
			// Keeps the order of the remaining rings, so the outer one stays first as the
			// rasteriser expects.
			std::erase_if(rings, [](const std::vector<Point>& ring) { return ring.empty(); });
			if (rings.empty())
			{
				return;
			}
			// The covered pixels as runs, each blended as a whole span like the rectangle's rows.
			thread_local detail::PixelRunList runs;
			// The run list is reused by later calls on this thread and cleared by the rasteriser,
			// so no old runs are left in it.
			detail::RasterizePolygonRuns(image.width(), image.height(), rings, runs);
			Color* const pixels = image.data();
			for (const detail::PixelRun& run : runs)
			{
				// A run may continue into the next row, which works because indices count through
				// the pixels row after row. Runs do not overlap, so no pixel is blended twice.
				CoverRun(pixels + run.first, run.count, color, true);
			}
			// Checked after the runs have been used. Beyond 1048576 runs, 8 MiB at eight bytes
			// each, the memory is given back instead of being held by the thread.
			if (runs.capacity() > (size_t{1} << 20))
			{
				detail::PixelRunList{}.swap(runs);
			}
		}
	}

	// Rectangles.

	const Rect& Rect::overwrite(Image& image, const Color& color) const
	{
		detail::FillRectPixels(image, x, y, w, h, color, false);
		return *this;
	}

	const Rect& Rect::paint(Image& image, const Color& color) const
	{
		detail::FillRectPixels(image, x, y, w, h, color, true);
		return *this;
	}

	const Rect& Rect::overwriteFrame(Image& image, const int32 innerThickness, const int32 outerThickness,
	                                 const Color& color) const
	{
		FrameBands(image, *this, innerThickness, outerThickness, color, false);
		return *this;
	}

	const Rect& Rect::paintFrame(Image& image, const int32 innerThickness, const int32 outerThickness,
	                             const Color& color) const
	{
		FrameBands(image, *this, innerThickness, outerThickness, color, true);
		return *this;
	}

	const RectF& RectF::overwrite(Image& image, const Color& color) const
	{
		// The integer rectangle is a temporary, so its returned reference is dropped and this
		// object is returned for chaining.
		Truncated(*this).overwrite(image, color);
		return *this;
	}

	const RectF& RectF::paint(Image& image, const Color& color) const
	{
		Truncated(*this).paint(image, color);
		return *this;
	}

	const RectF& RectF::overwriteFrame(Image& image, const int32 innerThickness, const int32 outerThickness,
	                                   const Color& color) const
	{
		// The thicknesses are whole pixels already; just the rectangle needs converting.
		Truncated(*this).overwriteFrame(image, innerThickness, outerThickness, color);
		return *this;
	}

	const RectF& RectF::paintFrame(Image& image, const int32 innerThickness, const int32 outerThickness,
	                               const Color& color) const
	{
		Truncated(*this).paintFrame(image, innerThickness, outerThickness, color);
		return *this;
	}

	// Circles and ellipses.

	const Circle& Circle::overwrite(Image& image, const Color& color, const bool antialiased) const
	{
		FillCircle(image, *this, color, antialiased, false);
		return *this;
	}

	const Circle& Circle::paint(Image& image, const Color& color, const bool antialiased) const
	{
		FillCircle(image, *this, color, antialiased, true);
		return *this;
	}

	const Circle& Circle::overwriteFrame(Image& image, const double innerThickness, const double outerThickness,
	                                     const Color& color, const bool antialiased) const
	{
		FillRing(image, *this, innerThickness, outerThickness, color, antialiased, false);
		return *this;
	}

	const Circle& Circle::paintFrame(Image& image, const double innerThickness, const double outerThickness,
	                                 const Color& color, const bool antialiased) const
	{
		FillRing(image, *this, innerThickness, outerThickness, color, antialiased, true);
		return *this;
	}

	const Ellipse& Ellipse::overwrite(Image& image, const Color& color) const
	{
		FillEllipse(image, *this, color, false);
		return *this;
	}

	const Ellipse& Ellipse::paint(Image& image, const Color& color) const
	{
		FillEllipse(image, *this, color, true);
		return *this;
	}

	// Lines and line strings.

	const Line& Line::overwrite(Image& image, const Color& color, const bool antialiased) const
	{
		return overwrite(image, 1, color, antialiased);
	}

	const Line& Line::overwrite(Image& image, const int32 thickness, const Color& color, const bool antialiased) const
	{
		// A thickness of zero or less draws nothing, and so does an empty image.
		if (image.isEmpty() || thickness <= 0)
		{
			return *this;
		}
		Vec2 a = begin, b = end;
		// ToCvPoint would turn a NaN into 0 and draw a line towards the image's edge, so such
		// lines are dropped beforehand.
		if (std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y))
		{
			return *this;
		}
		// Far ends are first cut to a box a little beyond the image, so that the visible part keeps its slope.
		const double margin = std::min<double>(thickness, detail::MaxRasterThickness) + 2.0;
		// With thickness 10 on an image 100 wide the box runs from -12 to 111 in x. An end created
		// by the cut lies further out than half the thickness, so its cap does not show in the
		// image. A line that misses the box draws nothing.
		if (not detail::ClipSegmentToBox(a, b, -margin, -margin, image.width() - 1 + margin,
		                                 image.height() - 1 + margin))
		{
			return *this;
		}
		cv::Mat mat = detail::ImageView(image);
		cv::line(mat, ToCvPoint(a), ToCvPoint(b), ToScalar(color), thickness, LineType(antialiased), 0);
		return *this;
	}

	const Line& Line::paint(Image& image, const Color& color) const
	{
		return paint(image, 1, color);
	}

	const Line& Line::paint(Image& image, const int32 thickness, const Color& color) const
	{
		if (image.isEmpty() || thickness <= 0)
		{
			return *this;
		}
		// Must be taken after the early return and used before any further ScratchList call on
		// this thread.
		detail::PixelIndexList& list = ScratchList();
		// begin and end go in uncut, since the rasteriser limits them to its own range and clips
		// to the target.
		detail::RasterizeLine(image.width(), image.height(), begin, end, thickness, list);
		PaintList(image, list, color);
		return *this;
	}

	const LineString& LineString::overwrite(Image& image, const Color& color, const bool antialiased) const
	{
		return overwrite(image, 1, color, antialiased);
	}

	const LineString& LineString::overwrite(Image& image, const int32 thickness, const Color& color,
	                                        const bool antialiased) const
	{
		OverwritePolyline(image, *this, thickness, color, antialiased, false);
		return *this;
	}

	const LineString& LineString::overwriteClosed(Image& image, const Color& color, const bool antialiased) const
	{
		return overwriteClosed(image, 1, color, antialiased);
	}

	const LineString& LineString::overwriteClosed(Image& image, const int32 thickness, const Color& color,
	                                              const bool antialiased) const
	{
		// The line string passes itself as the point array; `true` joins its ends.
		OverwritePolyline(image, *this, thickness, color, antialiased, true);
		return *this;
	}

	const LineString& LineString::paint(Image& image, const Color& color) const
	{
		return paint(image, 1, color);
	}

	const LineString& LineString::paint(Image& image, const int32 thickness, const Color& color) const
	{
		PaintLineString(image, *this, thickness, color, false);
		return *this;
	}

	const LineString& LineString::paintClosed(Image& image, const Color& color) const
	{
		return paintClosed(image, 1, color);
	}

	const LineString& LineString::paintClosed(Image& image, const int32 thickness, const Color& color) const
	{
		PaintLineString(image, *this, thickness, color, true);
		return *this;
	}

	// Triangles and quads.

	const Triangle& Triangle::overwrite(Image& image, const Color& color, const bool antialiased) const
	{
		const Vec2 corners[3] = {p0, p1, p2};
		OverwriteConvex(image, corners, color, antialiased);
		return *this;
	}

	const Triangle& Triangle::paint(Image& image, const Color& color) const
	{
		if (not image.isEmpty())
		{
			const Vec2 corners[3] = {p0, p1, p2};
			detail::PixelIndexList& list = ScratchList();
			// Corners are passed as fractions and converted inside the rasteriser, unlike
			// overwrite, which truncates them here first.
			detail::RasterizeTriangle(image.width(), image.height(), corners, list);
			PaintList(image, list, color);
		}
		return *this;
	}

	const Triangle& Triangle::overwriteFrame(Image& image, const int32 thickness, const Color& color,
	                                         const bool antialiased) const
	{
		// overwriteClosed returns a reference to the temporary line string, which dies at the end
		// of the statement, so the triangle returns itself.
		CornerRing({p0, p1, p2}).overwriteClosed(image, thickness, color, antialiased);
		return *this;
	}

	const Triangle& Triangle::paintFrame(Image& image, const int32 thickness, const Color& color) const
	{
		CornerRing({p0, p1, p2}).paintClosed(image, thickness, color);
		return *this;
	}

	const Quad& Quad::overwrite(Image& image, const Color& color, const bool antialiased) const
	{
		const Vec2 corners[4] = {p0, p1, p2, p3};
		OverwriteConvex(image, corners, color, antialiased);
		return *this;
	}

	const Quad& Quad::paint(Image& image, const Color& color) const
	{
		if (not image.isEmpty())
		{
			const Vec2 corners[4] = {p0, p1, p2, p3};
			detail::PixelIndexList& list = ScratchList();
			detail::RasterizeQuad(image.width(), image.height(), corners, list);
			PaintList(image, list, color);
		}
		return *this;
	}

	const Quad& Quad::overwriteFrame(Image& image, const int32 thickness, const Color& color,
	                                 const bool antialiased) const
	{
		CornerRing({p0, p1, p2, p3}).overwriteClosed(image, thickness, color, antialiased);
		return *this;
	}

	const Quad& Quad::paintFrame(Image& image, const int32 thickness, const Color& color) const
	{
		// As one closed line string the four sides end up in a single pixel list, so the corners,
		// where two sides meet, are blended once.
		CornerRing({p0, p1, p2, p3}).paintClosed(image, thickness, color);
		return *this;
	}
}

namespace zlv
{
	// Polygons.

	const Polygon& Polygon::overwrite(Image& image, const Color& color, const bool antialiased) const
	{
		// A zero offset runs through the same path as a real one, so both overloads truncate and
		// clip alike.
		OverwritePolygon(image, *this, Vec2{0, 0}, color, antialiased);
		return *this;
	}

	const Polygon& Polygon::overwrite(Image& image, const Vec2& offset, const Color& color,
	                                  const bool antialiased) const
	{
		OverwritePolygon(image, *this, offset, color, antialiased);
		return *this;
	}

	const Polygon& Polygon::overwrite(Image& image, const double x, const double y, const Color& color,
	                                  const bool antialiased) const
	{
		OverwritePolygon(image, *this, Vec2{x, y}, color, antialiased);
		return *this;
	}

	const Polygon& Polygon::paint(Image& image, const Color& color) const
	{
		PaintPolygon(image, *this, Vec2{0, 0}, color);
		return *this;
	}

	const Polygon& Polygon::paint(Image& image, const Vec2& offset, const Color& color) const
	{
		PaintPolygon(image, *this, offset, color);
		return *this;
	}

	const Polygon& Polygon::paint(Image& image, const double x, const double y, const Color& color) const
	{
		PaintPolygon(image, *this, Vec2{x, y}, color);
		return *this;
	}

	// Arrows.

	const Line& Line::overwriteArrow(Image& image, const double width, const Vec2& headSize, const Color& color) const
	{
		// The arrow is built as a polygon and filled, so shaft and head are one area. Smoothing is
		// fixed to on here, as the function has no parameter for it.
		Shape2D::Arrow(begin, end, width, headSize).asPolygon().overwrite(image, color, Antialiased::Yes);
		return *this;
	}

	const Line& Line::overwriteDoubleHeadedArrow(Image& image, const double width, const Vec2& headSize,
	                                             const Color& color) const
	{
		Shape2D::DoubleHeadedArrow(begin, end, width, headSize).asPolygon().overwrite(image, color, Antialiased::Yes);
		return *this;
	}

	const Line& Line::paintArrow(Image& image, const double width, const Vec2& headSize, const Color& color) const
	{
		// Being a single polygon, a translucent arrow shows no darker patch where shaft and head
		// meet. Painting has no smoothing.
		Shape2D::Arrow(begin, end, width, headSize).asPolygon().paint(image, color);
		return *this;
	}

	const Line& Line::paintDoubleHeadedArrow(Image& image, const double width, const Vec2& headSize,
	                                         const Color& color) const
	{
		Shape2D::DoubleHeadedArrow(begin, end, width, headSize).asPolygon().paint(image, color);
		return *this;
	}

	// Rounded rectangles.

	const RoundRect& RoundRect::overwrite(Image& image, const Color& color, const bool antialiased) const
	{
		// The argument must stay equal to the one in paint if both are to fill the same outline.
		asPolygon(24).overwrite(image, color, antialiased);
		return *this;
	}

	const RoundRect& RoundRect::paint(Image& image, const Color& color) const
	{
		asPolygon(24).paint(image, color);
		return *this;
	}

	namespace
	{
		// The closed line along the middle of the frame band, from innerThickness inside the edge to
		// outerThickness outside it.
		[[nodiscard]] LineString FrameMidline(const RoundRect& rect, const int32 innerThickness,
		                                      const int32 outerThickness)
		{
			const double distance = (static_cast<double>(outerThickness) - innerThickness) / 2.0;
			return LineString{RoundRectOutline(rect, distance, detail::CurrentOutlineScaling())};
		}

		// The frame's line thickness, saturated instead of wrapping when both thicknesses are huge.
		[[nodiscard]] int32 FrameThickness(const int32 innerThickness, const int32 outerThickness) noexcept
		{
			// The sum is formed in 64 bits and limited before it is narrowed, so 2147483647 + 1
			// gives 2147483647 and not a negative thickness.
			return static_cast<int32>(std::clamp<int64>(int64{innerThickness} + outerThickness,
			                                            std::numeric_limits<int32>::min(),
			                                            std::numeric_limits<int32>::max()));
		}
	}

	const RoundRect& RoundRect::overwriteFrame(Image& image, const int32 innerThickness, const int32 outerThickness,
	                                           const Color& color, const bool antialiased) const
	{
		// Midline and thickness have to come from the same pair of values, or the band would no
		// longer sit where the two thicknesses put it.
		FrameMidline(*this, innerThickness, outerThickness)
		    .overwriteClosed(image, FrameThickness(innerThickness, outerThickness), color, antialiased);
		return *this;
	}

	const RoundRect& RoundRect::paintFrame(Image& image, const int32 innerThickness, const int32 outerThickness,
	                                       const Color& color) const
	{
		// Goes through the line-string painting, so a translucent frame blends a pixel once even
		// where the thick segments of the curved corners overlap.
		FrameMidline(*this, innerThickness, outerThickness)
		    .paintClosed(image, FrameThickness(innerThickness, outerThickness), color);
		return *this;
	}
}
