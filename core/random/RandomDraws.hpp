/*
 * Builds every draw from Next(), the one place that touches the generator. Integer intervals go
 * through Offset() to Uniform(), and real intervals through RealClosedOpen() to Sample(); the Draw
 * functions pick between the two families by type, and colours, points and vectors are put
 * together from these. An inverted interval gives back its first bound instead of failing. The
 * order in which components are drawn decides which output each receives, so reordering them
 * changes the results for a given generator state. Rejection loops make the number of outputs used
 * by some draws vary.
 */
#pragma once
// The engine's random draws: integers, reals, angles, points, shapes, colours and durations, each attempt of each
// draw taking one 64-bit output of the calling thread's default generator. The script functions of random numbers
// are these draws, and native code that must draw the same values as a script calls them too.
#include <bit>
#include <cmath>
#include <limits>
#include <type_traits>
#include "zlv/Circle.hpp"
#include "zlv/Color.hpp"
#include "zlv/DiscreteDistribution.hpp"
#include "zlv/Duration.hpp"
#include "zlv/FloatRect.hpp"
#include "zlv/Line.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Quad.hpp"
#include "zlv/Random.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Triangle.hpp"

namespace zlv
{
	namespace RandomDraws
	{
		[[nodiscard]] inline uint64 Next()
		{
			return GetDefaultRNG().next64();
		}

		// A uniform integer in [0, range] of an unsigned width, by multiplication with rejection of the biased part.
		// A range of one value takes no output, so an interval of one integer consumes nothing.
		template <class U>
		[[nodiscard]] U Uniform(const U range)
		{
			static_assert(std::is_unsigned_v<U>);
			if (range == 0)
			{
				return 0;
			}
			constexpr int Width = std::numeric_limits<U>::digits;
			using Wide = std::conditional_t<(Width == 64), unsigned __int128, uint64>;
			// Narrower types keep the low bits of the 64-bit output.
			U bits = static_cast<U>(Next());
			// For the full range of U this wraps to 0, which the next test sends down the mask
			// path, so the bits are returned unchanged.
			const U length = static_cast<U>(range + 1u);
			// True when the count of values is a power of two: a range of 7 has length 8, and the
			// low three bits are already uniform.
			if ((range & length) == 0)
			{
				return static_cast<U>(bits & range);
			}
			// The high half of the product is the result, the low half tells whether it is biased.
			// With 32 bits and a range of 5, bits 0x80000000 times 6 give a high half of 3 and a
			// low half of 0.
			Wide product = static_cast<Wide>(bits) * length;
			U low = static_cast<U>(product);
			// The threshold is a remainder of length and so smaller than it; a low half of at
			// least length can't be rejected, and the costly modulo is skipped.
			if (low < length)
			{
				// This equals 2^Width mod length. For 32 bits and length 6 it is 4, so low halves
				// 0 to 3 are drawn again and each result keeps the same number of inputs.
				const U threshold = static_cast<U>(static_cast<U>(0u - length) % length);
				while (low < threshold)
				{
					bits = static_cast<U>(Next());
					product = static_cast<Wide>(bits) * length;
					low = static_cast<U>(product);
				}
			}
			return static_cast<U>(product >> Width);
		}

		// a + U[0, b - a] in unsigned arithmetic, for a <= b.
		template <class T>
		[[nodiscard]] T Offset(const T a, const T b)
		{
			using U = std::make_unsigned_t<T>;
			// Unsigned wrap-around avoids signed overflow when the interval is wider than T can
			// express. For a = -3 and b = 4 the range is 7; a draw of 5 added to the bits of -3
			// wraps to 2.
			return static_cast<T>(static_cast<U>(static_cast<U>(a) + Uniform<U>(static_cast<U>(static_cast<U>(b) - static_cast<U>(a)))));
		}

		// ---- Integers -------------------------------------------------------------------------------------------

		template <class T>
		T Closed(const T a, const T b)
		{
			return (b < a) ? a : Offset(a, b);
		}

		template <class T>
		T ClosedOpen(const T a, const T b)
		{
			// The lowest value of T has no predecessor, so b stays as it is there; either branch
			// below then yields a. ClosedOpen(0, 6) draws 0 to 5, and ClosedOpen(3, 3) is empty
			// and returns 3.
			const T last = (b == std::numeric_limits<T>::min()) ? b : static_cast<T>(b - 1);
			return (last < a) ? a : Offset(a, last);
		}

		template <class T>
		T OpenClosed(const T a, const T b)
		{
			// The highest value has no successor and is kept, which again ends in a. OpenClosed(0,
			// 6) draws 1 to 6.
			const T first = (a == std::numeric_limits<T>::max()) ? a : static_cast<T>(a + 1);
			return (b < first) ? a : Offset(first, b);
		}

		template <class T>
		T Open(const T a, const T b)
		{
			// Both ends move inwards with the same guards. Open(0, 2) leaves only 1 and takes no
			// output; Open(3, 4) leaves nothing and returns 3.
			const T first = (a == std::numeric_limits<T>::max()) ? a : static_cast<T>(a + 1);
			const T last = (b == std::numeric_limits<T>::min()) ? b : static_cast<T>(b - 1);
			return (last < first) ? a : Offset(first, last);
		}

		template <class T>
		T UpTo(const T b)
		{
			// A negative bound would turn into a huge unsigned range, so it gives 0 instead. The
			// bound itself can be drawn.
			if constexpr (std::is_signed_v<T>)
			{
				if (b < 0)
				{
					return 0;
				}
			}
			return static_cast<T>(Uniform<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(b)));
		}

		// Every value of an unsigned type; of a signed type the symmetric range without its most negative value.
		template <class T>
		T Full()
		{
			using U = std::make_unsigned_t<T>;
			if constexpr (std::is_unsigned_v<T>)
			{
				return Uniform<U>(std::numeric_limits<U>::max());
			}
			else
			{
				// For an 8-bit type first is -127 and the range 254, giving the 255 values from
				// -127 to 127.
				const U first = static_cast<U>(std::numeric_limits<T>::min() + 1);
				return static_cast<T>(static_cast<U>(first + Uniform<U>(static_cast<U>(std::numeric_limits<U>::max() - 1u))));
			}
		}

		// ---- Reals ----------------------------------------------------------------------------------------------

		// N / 2^64 keeping as many of N's significant bits as F holds.
		template <class F>
		[[nodiscard]] F Sample(const uint64 n)
		{
			// Zero has no highest set bit, so top would be -1 and the shift below invalid.
			if (n == 0)
			{
				return F(0);
			}
			constexpr int Precision = std::numeric_limits<F>::digits - 1; // 52 or 23
			const int top = 63 - std::countl_zero(n);
			// The leading bit is removed here and put back at its fixed place in the last step;
			// the bits under it fill the mantissa.
			const uint64 below = n & ~(uint64{1} << top);
			// Surplus low bits are cut off, not rounded, which keeps the result below 1 even for
			// the largest n.
			const uint64 mantissa = (top >= Precision) ? (below >> (top - Precision)) : (below << (Precision - top));
			// The integer fits F exactly and ldexp only sets its exponent. n = 2^63 gives 2^52 *
			// 2^-53 = 0.5 for double.
			return std::ldexp(static_cast<F>((uint64{1} << Precision) | mantissa), top - 64 - Precision);
		}

		template <class F>
		F RealClosedOpen(const F a, const F b)
		{
			// Written with not so that a NaN bound also fails the test; infinite bounds and a
			// difference that overflows end here too, before any output is taken.
			if (not(a <= b) || not std::isfinite(b - a))
			{
				return a;
			}
			const F range = b - a;
			for (;;)
			{
				const F r = a + Sample<F>(Next()) * range;
				// The sum can round up to b although the sample is below 1, so such a result is
				// drawn again. Equal bounds never satisfy r < b and would loop forever without the
				// second test; they still use one output.
				if ((r < b) || (range == 0))
				{
					return r;
				}
			}
		}

		template <class F>
		[[nodiscard]] F NextUp(const F x)
		{
			return std::nextafter(x, std::numeric_limits<F>::max());
		}

		template <class F>
		F RealClosed(const F a, const F b)
		{
			// Moving the excluded end one representable step up makes b itself reachable.
			const F end = NextUp(b);
			if (not(end >= a) || not std::isfinite(end - a))
			{
				return a;
			}
			return RealClosedOpen(a, end);
		}

		template <class F>
		F RealOpen(const F a, const F b)
		{
			// One step from a towards b excludes a, and the half-open draw already excludes b.
			const F first = std::nextafter(a, b);
			if (not(first <= b) || not std::isfinite(b - first))
			{
				return a;
			}
			return RealClosedOpen(first, b);
		}

		template <class F>
		F RealOpenClosed(const F a, const F b)
		{
			// Both ends shift: a drops out and b comes in.
			const F first = std::nextafter(a, b);
			const F end = NextUp(b);
			if (not(end >= first) || not std::isfinite(end - first))
			{
				return a;
			}
			return RealClosedOpen(first, end);
		}

		template <class F>
		F RealUpTo(const F b)
		{
			// Unlike the integer UpTo(), this excludes b; a negative b gives 0.
			return RealClosedOpen(F(0), b);
		}

		// The interval kinds by type: integers and reals share the script names.
		template <class T>
		T DrawClosed(const T a, const T b)
		{
			// The test must be made at compile time: the integer path uses std::make_unsigned_t,
			// which is ill-formed for floating-point types. The same holds for the other Draw
			// functions.
			if constexpr (std::is_floating_point_v<T>)
			{
				return RealClosed(a, b);
			}
			else
			{
				return Closed(a, b);
			}
		}

		template <class T>
		T DrawClosedOpen(const T a, const T b)
		{
			if constexpr (std::is_floating_point_v<T>)
			{
				return RealClosedOpen(a, b);
			}
			else
			{
				return ClosedOpen(a, b);
			}
		}

		template <class T>
		T DrawOpen(const T a, const T b)
		{
			if constexpr (std::is_floating_point_v<T>)
			{
				return RealOpen(a, b);
			}
			else
			{
				return Open(a, b);
			}
		}

		template <class T>
		T DrawOpenClosed(const T a, const T b)
		{
			if constexpr (std::is_floating_point_v<T>)
			{
				return RealOpenClosed(a, b);
			}
			else
			{
				return OpenClosed(a, b);
			}
		}

		// Random(a, b): closed for integers, closed-open for reals.
		template <class T>
		T DrawDefault(const T a, const T b)
		{
			if constexpr (std::is_floating_point_v<T>)
			{
				return RealClosedOpen(a, b);
			}
			else
			{
				return Closed(a, b);
			}
		}

		template <class T>
		T DrawUpTo(const T b)
		{
			// The meaning of the bound changes with the type: integers can reach b, reals stay
			// below it.
			if constexpr (std::is_floating_point_v<T>)
			{
				return RealUpTo(b);
			}
			else
			{
				return UpTo(b);
			}
		}

		// ---- Unit draws, booleans, durations --------------------------------------------------------------------

		[[nodiscard]] inline double Unit()
		{
			// The top 53 bits become a multiple of 2^-53 in [0, 1), exact in a double. It takes
			// one output and has no rejection.
			return static_cast<double>(Next() >> 11) * 0x1.0p-53;
		}

		inline bool RandomBool(const double p)
		{
			// The strict comparison makes p = 0 always false and p = 1 always true, since Unit()
			// can be 0 but not 1.
			return (p > Unit());
		}

		inline Duration RandomDuration(const Duration& max)
		{
			return Duration{RealClosedOpen(0.0, max.count())};
		}

		inline Duration RandomDurationBetween(const Duration& min, const Duration& max)
		{
			return Duration{RealClosedOpen(min.count(), max.count())};
		}

		// ---- Colours --------------------------------------------------------------------------------------------

		[[nodiscard]] inline double Hue()
		{
			// 360 is left out because it is the same hue as 0.
			return RealClosedOpen(0.0, 360.0);
		}

		inline Color RandomColor()
		{
			return HueToColor(Hue());
		}

		[[nodiscard]] inline uint8 Channel(const Point& range)
		{
			const uint32 x = static_cast<uint32>(range.x);
			const uint32 y = static_cast<uint32>(range.y);
			// The ends should lie in 0 to 255: the sum is narrowed to eight bits, so 256 would
			// become 0. An inverted range gives x without a draw.
			return static_cast<uint8>((x > y) ? x : (x + Uniform<uint32>(y - x)));
		}

		inline Color RandomColorIn(const Point& r, const Point& g, const Point& b)
		{
			// Blue is drawn first and red last; RandomColorFIn() keeps the same order.
			const uint8 blue = Channel(b);
			const uint8 green = Channel(g);
			const uint8 red = Channel(r);
			return Color{red, green, blue, 255};
		}

		inline ColorF RandomColorF()
		{
			return HueToColorF(Hue());
		}

		inline ColorF RandomColorFIn(const Vec2& r, const Vec2& g, const Vec2& b)
		{
			const double blue = RealClosedOpen(b.x, b.y);
			const double green = RealClosedOpen(g.x, g.y);
			const double red = RealClosedOpen(r.x, r.y);
			return ColorF{red, green, blue, 1.0};
		}

		inline HSV RandomHSV()
		{
			return HSV{Hue(), 1.0, 1.0, 1.0};
		}

		// The three components drawn within their ranges (v, s, h in that order), kept as they are: no conversion
		// through RGB, which would move them out of their ranges.
		inline HSV RandomHSVIn(const Vec2& h, const Vec2& s, const Vec2& v)
		{
			const double value = RealClosedOpen(v.x, v.y);
			const double saturation = RealClosedOpen(s.x, s.y);
			const double hue = RealClosedOpen(h.x, h.y);
			return HSV{hue, saturation, value, 1.0};
		}

		// ---- Points ---------------------------------------------------------------------------------------------

		inline Point RandomPointIn(const Point& xRange, const Point& yRange)
		{
			const int32 x = Closed(xRange.x, xRange.y);
			const int32 y = Closed(yRange.x, yRange.y);
			return Point{x, y};
		}

		// [p, p + length - 1], the end held within int32.
		[[nodiscard]] inline int32 Side(const int32 p, const int32 length)
		{
			if (length < 1)
			{
				return p;
			}
			// Widened to 64 bits because the sum may leave int32: p = 2147483640 with length 100
			// ends at 2147483739 and is held at 2147483647. For p = 10 and length 5 the last value
			// is 14.
			const int64 last = static_cast<int64>(p) + length - 1;
			return Closed(p, static_cast<int32>((last > std::numeric_limits<int32>::max()) ? std::numeric_limits<int32>::max() : last));
		}

		inline Point RandomPointInRect(const Rect& rect)
		{
			const int32 x = Side(rect.x, rect.w);
			const int32 y = Side(rect.y, rect.h);
			return Point{x, y};
		}

		inline Point RandomPointUpTo(const int32 xMax, const int32 yMax)
		{
			// A negative limit inverts the interval, so that coordinate is 0.
			const int32 x = Closed(0, xMax);
			const int32 y = Closed(0, yMax);
			return Point{x, y};
		}

		// ---- Two-dimensional vectors ----------------------------------------------------------------------------

		[[nodiscard]] inline double Angle()
		{
			// A full turn in radians, its end excluded as it repeats the direction of 0.
			return RealClosedOpen(0.0, 6.283185307179586);
		}

		[[nodiscard]] inline double UpToValue(const double v)
		{
			return RealClosed(0.0, v);
		}

		[[nodiscard]] inline double InRange(const Vec2& range)
		{
			return RealClosed(range.x, range.y);
		}

		inline Vec2 RandomVec2()
		{
			const double theta = Angle();
			return Vec2{std::cos(theta), std::sin(theta)};
		}

		inline Vec2 RandomVec2Length(const double length)
		{
			const double theta = Angle();
			return Vec2{std::cos(theta) * length, std::sin(theta) * length};
		}

		inline Vec2 RandomVec2XY(const double x, const Vec2& yRange)
		{
			return Vec2{x, InRange(yRange)};
		}

		inline Vec2 RandomVec2YX(const Vec2& xRange, const double y)
		{
			return Vec2{InRange(xRange), y};
		}

		inline Vec2 RandomVec2Ranges(const Vec2& xRange, const Vec2& yRange)
		{
			const double x = InRange(xRange);
			const double y = InRange(yRange);
			return Vec2{x, y};
		}

		inline Vec2 RandomVec2UpTo(const double xMax, const double yMax)
		{
			const double x = UpToValue(xMax);
			const double y = UpToValue(yMax);
			return Vec2{x, y};
		}

		inline Vec2 RandomVec2OnLine(const Line& line)
		{
			// Both ends of the line can be drawn. The one t serves both coordinates, which keeps
			// the point on the line.
			const double t = RealClosed(0.0, 1.0);
			return Vec2{line.begin.x + (line.end.x - line.begin.x) * t, line.begin.y + (line.end.y - line.begin.y) * t};
		}

		inline Vec2 RandomVec2InCircle(const Circle& circle)
		{
			const double u = Unit();
			const double theta = Angle();
			// Area grows with the square of the radius, so the root spreads points evenly: u =
			// 0.25 gives half the radius, and that inner disc holds a quarter of the area.
			const double rho = std::sqrt(u) * circle.r;
			return Vec2{circle.x + std::cos(theta) * rho, circle.y + std::sin(theta) * rho};
		}

		inline Vec2 RandomVec2InRect(const RectF& rect)
		{
			// A width or height of zero or less gives the rectangle's own coordinate.
			const double x = RealClosedOpen(rect.x, rect.x + rect.w);
			const double y = RealClosedOpen(rect.y, rect.y + rect.h);
			return Vec2{x, y};
		}

		[[nodiscard]] inline Vec2 InTriangle(const Vec2& p0, const Vec2& p1, const Vec2& p2)
		{
			double f = Unit();
			double g = Unit();
			// f and g span a parallelogram, and a point in its far half is mirrored into the
			// triangle. 0.75 and 0.5 become 0.25 and 0.5, so two outputs suffice and none is
			// rejected.
			if (f + g > 1)
			{
				f = 1 - f;
				g = 1 - g;
			}
			return Vec2{p0.x + (p1.x - p0.x) * f + (p2.x - p0.x) * g, p0.y + (p1.y - p0.y) * f + (p2.y - p0.y) * g};
		}

		inline Vec2 RandomVec2InTriangle(const Triangle& triangle)
		{
			return InTriangle(triangle.p0, triangle.p1, triangle.p2);
		}

		// True with the chance q, from 32-bit pieces of the generator's outputs.
		[[nodiscard]] inline bool Bernoulli(double q)
		{
			for (;;)
			{
				// c holds the first 32 binary digits of q, compared with 32 random ones. For q =
				// 0.5 it is 2^31, so lower values of v give true; for q = 1 it is 2^32, above any
				// v. q must lie in [0, 1].
				const int64 c = static_cast<int64>(q * 0x1.0p32);
				const uint64 v = Next() & 0xFFFF'FFFFu;
				if (v != static_cast<uint64>(c))
				{
					return (v < static_cast<uint64>(c));
				}
				// A tie leaves the decision to the next 32 digits of q, moved up into place.
				q = (q - static_cast<double>(c) * 0x1.0p-32) * 0x1.0p32;
				// No digits are left, so the random number is not below q.
				if (q == 0)
				{
					return false;
				}
			}
		}

		inline Vec2 RandomVec2InQuad(const Quad& quad)
		{
			const Vec2 &p0 = quad.p0, &p1 = quad.p1, &p2 = quad.p2, &p3 = quad.p3;
			// The diagonal from p1 to p3 splits the quad into two triangles, whose areas become
			// the weights; the absolute value makes the winding irrelevant. The diagonal has to
			// lie inside the quad for the triangles to cover it without overlap.
			const double a0 = std::abs((p1.y - p0.y) * (p0.x - p3.x) - (p0.x - p1.x) * (p3.y - p0.y)) * 0.5;
			const double a1 = std::abs((p3.x - p2.x) * (p1.y - p3.y) - (p2.y - p3.y) * (p3.x - p1.x)) * 0.5;
			const DiscreteDistribution distribution{Array<double>{a0, a1}};
			uint64 index = Uniform<uint64>(distribution.size() - 1);
			// Alias method: pick a slot evenly, then keep it with its own probability or take its
			// alias. Areas 1 and 3 give slot 0 a probability of 0.5 and alias 1, so triangle 0
			// comes up in 0.5 * 0.5 = 0.25 of the draws.
			if (not Bernoulli(distribution.probability(index)))
			{
				index = distribution.alias(index);
			}
			return (index == 0) ? InTriangle(p0, p1, p3) : InTriangle(p3, p1, p2);
		}

		// ---- Three- and four-dimensional vectors ----------------------------------------------------------------

		inline Vec3 RandomVec3OnSphere()
		{
			const double theta = RealClosedOpen(0.0, Math::Pi);
			const double phi = Angle();
			// theta is measured from the z axis and phi around it; scaling x and y by the sine
			// gives the vector length 1.
			const double s = std::sin(theta);
			return Vec3{std::cos(phi) * s, std::sin(phi) * s, std::cos(theta)};
		}

		inline Vec3 RandomVec3InsideSphere()
		{
			// Points are tried in the cube from -1 to 1 until one falls inside the sphere, about
			// 52% of attempts. Each attempt takes three outputs, and the strict test excludes the
			// surface.
			for (;;)
			{
				const double x = 2 * Unit() - 1;
				const double y = 2 * Unit() - 1;
				const double z = 2 * Unit() - 1;
				if (x * x + y * y + z * z < 1)
				{
					return Vec3{x, y, z};
				}
			}
		}

		inline Vec3 RandomVec3Length(const double r)
		{
			// r multiplies a unit vector, so a negative r reverses the direction.
			const Vec3 v = RandomVec3OnSphere();
			return Vec3{v.x * r, v.y * r, v.z * r};
		}

		// A component given as a value is that value; one given as a range is drawn within it, in x, y, z order.
		[[nodiscard]] inline double Component(const double value)
		{
			return value;
		}

		[[nodiscard]] inline double Component(const Vec2& range)
		{
			return InRange(range);
		}

		// A range travels by reference, a value by value.
		template <class T>
		using ArgumentOf = std::conditional_t<std::is_same_v<T, Vec2>, const Vec2&, double>;

		// X, Y and Z can't be deduced through ArgumentOf, so the caller names them:
		// RandomVec3Of<double, Vec2, double> fixes x and z and draws y alone.
		template <class X, class Y, class Z>
		Vec3 RandomVec3Of(ArgumentOf<X> x, ArgumentOf<Y> y, ArgumentOf<Z> z)
		{
			const double cx = Component(x);
			const double cy = Component(y);
			const double cz = Component(z);
			return Vec3{cx, cy, cz};
		}

		inline Vec3 RandomVec3UpTo(const double x, const double y, const double z)
		{
			// Each limit can itself be reached, and a negative one leaves its component at 0.
			const double cx = UpToValue(x);
			const double cy = UpToValue(y);
			const double cz = UpToValue(z);
			return Vec3{cx, cy, cz};
		}

		inline Vec4 RandomVec4Ranges(const Vec2& x, const Vec2& y, const Vec2& z, const Vec2& w)
		{
			// Both ends of each range are included; one whose y is well below its x yields its x.
			const double cx = InRange(x);
			const double cy = InRange(y);
			const double cz = InRange(z);
			const double cw = InRange(w);
			return Vec4{cx, cy, cz, cw};
		}

		inline Vec4 RandomVec4UpTo(const double x, const double y, const double z, const double w)
		{
			const double cx = UpToValue(x);
			const double cy = UpToValue(y);
			const double cz = UpToValue(z);
			const double cw = UpToValue(w);
			return Vec4{cx, cy, cz, cw};
		}
	}
}
