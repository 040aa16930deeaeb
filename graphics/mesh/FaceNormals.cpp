#include "graphics/mesh/FaceNormals.hpp"

#include <emmintrin.h>
#include <cstring>

namespace zlv::detail
{
	namespace
	{
		// Four points, one per lane; every operation below is the single-lane one of FaceNormals.hpp in the same
		// order, and SSE's add, multiply, divide and square root round exactly as the scalar ones do.
		struct Lanes3
		{
			__m128 x;
			__m128 y;
			__m128 z;
		};

		[[nodiscard]] inline Lanes3 Sub(const Lanes3& a, const Lanes3& b) noexcept
		{
			return {_mm_sub_ps(a.x, b.x), _mm_sub_ps(a.y, b.y), _mm_sub_ps(a.z, b.z)};
		}

		[[nodiscard]] inline Lanes3 Scale(const Lanes3& a, const __m128 s) noexcept
		{
			return {_mm_mul_ps(a.x, s), _mm_mul_ps(a.y, s), _mm_mul_ps(a.z, s)};
		}

		[[nodiscard]] inline __m128 Dot(const Lanes3& a, const Lanes3& b) noexcept
		{
			return _mm_add_ps(_mm_add_ps(_mm_mul_ps(a.x, b.x), _mm_mul_ps(a.y, b.y)), _mm_mul_ps(a.z, b.z));
		}

		[[nodiscard]] inline __m128 Length(const Lanes3& a) noexcept
		{
			return _mm_sqrt_ps(Dot(a, a));
		}

		[[nodiscard]] inline Lanes3 Cross(const Lanes3& a, const Lanes3& b) noexcept
		{
			return {_mm_sub_ps(_mm_mul_ps(a.y, b.z), _mm_mul_ps(a.z, b.y)),
			        _mm_sub_ps(_mm_mul_ps(a.z, b.x), _mm_mul_ps(a.x, b.z)),
			        _mm_sub_ps(_mm_mul_ps(a.x, b.y), _mm_mul_ps(a.y, b.x))};
		}

		[[nodiscard]] inline Lanes3 NormalizedOrZero4(const Lanes3& v) noexcept
		{
			const __m128 length = Length(v);
			const __m128 inverse = _mm_div_ps(_mm_set1_ps(1.0f), length);
			const __m128 keep = _mm_cmpgt_ps(length, _mm_setzero_ps());
			return {_mm_and_ps(keep, _mm_mul_ps(v.x, inverse)), _mm_and_ps(keep, _mm_mul_ps(v.y, inverse)),
			        _mm_and_ps(keep, _mm_mul_ps(v.z, inverse))};
		}

		[[nodiscard]] inline __m128 Select(const __m128 mask, const __m128 a, const __m128 b) noexcept
		{
			return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
		}

		// std::acos of four floats, the very bits of the C library's single-precision arc cosine for every input
		// (checked over all 2^32 of them): the same rational approximation of asin about 0 and about +-1, with the
		// same constants and the same single-precision operations in the same order, all three ranges computed
		// and the lane's own picked.
		[[nodiscard]] inline __m128 ArcCosine4(const __m128 x) noexcept
		{
			const __m128 one = _mm_set1_ps(1.0f);
			const __m128 half = _mm_set1_ps(0.5f);
			const __m128 pi = _mm_castsi128_ps(_mm_set1_epi32(0x40490fda));
			const __m128 pio2Hi = _mm_castsi128_ps(_mm_set1_epi32(0x3fc90fda));
			const __m128 pio2Lo = _mm_castsi128_ps(_mm_set1_epi32(0x33a22168));

			const __m128i bits = _mm_castps_si128(x);
			const __m128i magnitude = _mm_and_si128(bits, _mm_set1_epi32(0x7fffffff));
			const __m128 negative = _mm_castsi128_ps(_mm_cmplt_epi32(bits, _mm_setzero_si128()));
			const __m128 unit = _mm_castsi128_ps(_mm_cmpeq_epi32(magnitude, _mm_set1_epi32(0x3f800000)));
			const __m128 outside = _mm_castsi128_ps(_mm_cmpgt_epi32(magnitude, _mm_set1_epi32(0x3f800000)));
			const __m128 small = _mm_castsi128_ps(_mm_cmplt_epi32(magnitude, _mm_set1_epi32(0x3f000000)));
			const __m128 tiny = _mm_castsi128_ps(_mm_cmplt_epi32(magnitude, _mm_set1_epi32(0x32800001)));

			// |x| < 0.5 takes z = x * x; the rest z = (1 - |x|) / 2, as (1 + x) * 0.5 or (1 - x) * 0.5.
			const __m128 zSmall = _mm_mul_ps(x, x);
			const __m128 zBig = Select(negative, _mm_mul_ps(_mm_add_ps(x, one), half), _mm_mul_ps(_mm_sub_ps(one, x), half));
			const __m128 z = Select(small, zSmall, zBig);

			const auto c = [](const uint32 word) { return _mm_castsi128_ps(_mm_set1_epi32(static_cast<int>(word))); };
			__m128 p = _mm_mul_ps(z, c(0x3811ef08));
			p = _mm_mul_ps(_mm_add_ps(p, c(0x3a4f7f04)), z);
			p = _mm_mul_ps(_mm_sub_ps(p, c(0x3d241146)), z);
			p = _mm_mul_ps(_mm_add_ps(p, c(0x3e4e0aa8)), z);
			p = _mm_mul_ps(_mm_sub_ps(p, c(0x3ea6b090)), z);
			p = _mm_mul_ps(_mm_add_ps(p, c(0x3e2aaaab)), z);
			__m128 q = _mm_mul_ps(z, c(0x3d9dc62e));
			q = _mm_mul_ps(_mm_sub_ps(q, c(0x3f303361)), z);
			q = _mm_mul_ps(_mm_add_ps(q, c(0x4001572d)), z);
			q = _mm_mul_ps(_mm_sub_ps(q, c(0x4019d139)), z);
			q = _mm_add_ps(q, one);
			const __m128 r = _mm_div_ps(p, q);

			// |x| < 0.5: pi/2 - (x - (pio2_lo - x r)); pi/2 itself below 2^-26.
			const __m128 nearZero = _mm_sub_ps(pio2Hi, _mm_sub_ps(x, _mm_sub_ps(pio2Lo, _mm_mul_ps(x, r))));
			const __m128 atZero = _mm_add_ps(pio2Lo, pio2Hi);

			// x <= -0.5: pi - 2 (s + (r s - pio2_lo)).
			const __m128 s = _mm_sqrt_ps(z);
			const __m128 w = _mm_sub_ps(_mm_mul_ps(r, s), pio2Lo);
			const __m128 sum = _mm_add_ps(w, s);
			const __m128 nearMinusOne = _mm_sub_ps(pi, _mm_add_ps(sum, sum));

			// x >= 0.5: 2 (df + (r s + c)), df the square root cut to its high 12 mantissa bits and c what was cut.
			const __m128 df = _mm_and_ps(s, _mm_castsi128_ps(_mm_set1_epi32(static_cast<int>(0xfffff000u))));
			const __m128 cut = _mm_div_ps(_mm_sub_ps(z, _mm_mul_ps(df, df)), _mm_add_ps(s, df));
			const __m128 total = _mm_add_ps(_mm_add_ps(_mm_mul_ps(r, s), cut), df);
			const __m128 nearOne = _mm_add_ps(total, total);

			// |x| == 1: 0 or pi + 2 pio2_lo. A NaN gives (x - x) / (x - x), the NaN quietened; any other |x| > 1 the
			// positive quiet NaN of the library's domain error path.
			const __m128 atUnit = _mm_and_ps(negative, _mm_add_ps(c(0x34222168), pi));
			const __m128 difference = _mm_sub_ps(x, x);
			const __m128 invalid = Select(_mm_cmpunord_ps(x, x), _mm_div_ps(difference, difference), c(0x7fc00000));

			__m128 result = Select(negative, nearMinusOne, nearOne);
			result = Select(small, Select(tiny, atZero, nearZero), result);
			result = Select(unit, atUnit, result);
			return Select(outside, invalid, result);
		}

		// CornerAngle lane by lane: the quotient clamped as std::clamp does (a NaN passes through), then its arc
		// cosine; 0 where the denominator is not positive.
		[[nodiscard]] inline __m128 CornerAngle4(const __m128 dot, const __m128 lengthA, const __m128 lengthB) noexcept
		{
			const __m128 denominator = _mm_mul_ps(lengthA, lengthB);
			const __m128 valid = _mm_cmpgt_ps(denominator, _mm_setzero_ps());
			const __m128 quotient = _mm_div_ps(dot, denominator);
			const __m128 lo = _mm_set1_ps(-1.0f);
			const __m128 hi = _mm_set1_ps(1.0f);
			const __m128 below = _mm_cmplt_ps(quotient, lo);
			const __m128 above = _mm_cmplt_ps(hi, quotient);
			const __m128 upper = _mm_or_ps(_mm_and_ps(above, hi), _mm_andnot_ps(above, quotient));
			const __m128 clamped = _mm_or_ps(_mm_and_ps(below, lo), _mm_andnot_ps(below, upper));
			return _mm_and_ps(valid, ArcCosine4(clamped));
		}

		[[nodiscard]] inline __m128 Negate(const __m128 v) noexcept
		{
			return _mm_xor_ps(v, _mm_set1_ps(-0.0f));
		}

		[[nodiscard]] inline Lanes3 Gather(const Vertex3D* vertices, const uint32 a, const uint32 b, const uint32 c,
		                                   const uint32 d) noexcept
		{
			const Float3& pa = vertices[a].pos;
			const Float3& pb = vertices[b].pos;
			const Float3& pc = vertices[c].pos;
			const Float3& pd = vertices[d].pos;
			return {_mm_setr_ps(pa.x, pb.x, pc.x, pd.x), _mm_setr_ps(pa.y, pb.y, pc.y, pd.y),
			        _mm_setr_ps(pa.z, pb.z, pc.z, pd.z)};
		}

		inline void Scatter(Vertex3D* vertices, const uint32 (&index)[4], const Lanes3& n) noexcept
		{
			alignas(16) float x[4];
			alignas(16) float y[4];
			alignas(16) float z[4];
			_mm_store_ps(x, n.x);
			_mm_store_ps(y, n.y);
			_mm_store_ps(z, n.z);
			for (int i = 0; i < 4; ++i)
			{
				vertices[index[i]].normal = Float3{x[i], y[i], z[i]};
			}
		}
	}

	void ArcCosines(const float* const x, float* const out, const size_t count) noexcept
	{
		size_t i = 0;
		for (; (i + 4) <= count; i += 4)
		{
			_mm_storeu_ps(out + i, ArcCosine4(_mm_loadu_ps(x + i)));
		}
		if (i < count)
		{
			alignas(16) float in[4] = {0, 0, 0, 0};
			alignas(16) float result[4];
			std::memcpy(in, x + i, (count - i) * sizeof(float));
			_mm_store_ps(result, ArcCosine4(_mm_load_ps(in)));
			std::memcpy(out + i, result, (count - i) * sizeof(float));
		}
	}

	void SetUnsharedCornerNormals(Vertex3D* const vertices, const TriangleIndex32* const triangles,
	                              const size_t count) noexcept
	{
		size_t t = 0;
		for (; (t + 4) <= count; t += 4)
		{
			const TriangleIndex32* q = triangles + t;
			const uint32 i0[4] = {q[0].i0, q[1].i0, q[2].i0, q[3].i0};
			const uint32 i1[4] = {q[0].i1, q[1].i1, q[2].i1, q[3].i1};
			const uint32 i2[4] = {q[0].i2, q[1].i2, q[2].i2, q[3].i2};
			const Lanes3 p0 = Gather(vertices, i0[0], i0[1], i0[2], i0[3]);
			const Lanes3 p1 = Gather(vertices, i1[0], i1[1], i1[2], i1[3]);
			const Lanes3 p2 = Gather(vertices, i2[0], i2[1], i2[2], i2[3]);

			// FaceCross with sign 1, then AngleWeightedContributions.
			const Lanes3 cross = Scale(Cross(Sub(p1, p0), Sub(p2, p0)), _mm_set1_ps(1.0f));
			const Lanes3 faceNormal = NormalizedOrZero4(cross);
			const Lanes3 e01 = Sub(p1, p0);
			const Lanes3 e12 = Sub(p2, p1);
			const Lanes3 e20 = Sub(p0, p2);
			const __m128 l01 = Length(e01);
			const __m128 l12 = Length(e12);
			const __m128 l20 = Length(e20);
			const __m128 a0 = CornerAngle4(Negate(Dot(e01, e20)), l01, l20);
			const __m128 a1 = CornerAngle4(Negate(Dot(e12, e01)), l12, l01);
			const __m128 a2 = CornerAngle4(Negate(Dot(e20, e12)), l20, l12);

			// Each sum starts from zero, as in UnsharedCornerNormals.
			const auto fromZero = [](const Lanes3& c) {
				return Lanes3{_mm_add_ps(_mm_setzero_ps(), c.x), _mm_add_ps(_mm_setzero_ps(), c.y),
				              _mm_add_ps(_mm_setzero_ps(), c.z)};
			};
			Scatter(vertices, i0, NormalizedOrZero4(fromZero(Scale(faceNormal, a0))));
			Scatter(vertices, i1, NormalizedOrZero4(fromZero(Scale(faceNormal, a1))));
			Scatter(vertices, i2, NormalizedOrZero4(fromZero(Scale(faceNormal, a2))));
		}
		for (; t < count; ++t)
		{
			const TriangleIndex32& tri = triangles[t];
			const CornerContributions n =
			    UnsharedCornerNormals(vertices[tri.i0].pos, vertices[tri.i1].pos, vertices[tri.i2].pos);
			vertices[tri.i0].normal = n.c0;
			vertices[tri.i1].normal = n.c1;
			vertices[tri.i2].normal = n.c2;
		}
	}
}
