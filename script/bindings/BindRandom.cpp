#include <bit>
#include <cmath>
#include <limits>
#include <type_traits>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/DiscreteDistribution.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Random.hpp"

// Random numbers in scripts, drawn from the calling thread's default generator. Reseed and Random() are the
// engine's own; every other function computes its value here, each attempt of each draw taking one 64-bit output,
// so that a seed gives the same values in every build. Degenerate intervals return their fallback without drawing.
namespace zlv::ScriptBinding
{
	namespace ScriptRandom
	{
		[[nodiscard]] uint64 Next()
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
			U bits = static_cast<U>(Next());
			const U length = static_cast<U>(range + 1u);
			if ((range & length) == 0)
			{
				return static_cast<U>(bits & range);
			}
			Wide product = static_cast<Wide>(bits) * length;
			U low = static_cast<U>(product);
			if (low < length)
			{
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
			const T last = (b == std::numeric_limits<T>::min()) ? b : static_cast<T>(b - 1);
			return (last < a) ? a : Offset(a, last);
		}

		template <class T>
		T OpenClosed(const T a, const T b)
		{
			const T first = (a == std::numeric_limits<T>::max()) ? a : static_cast<T>(a + 1);
			return (b < first) ? a : Offset(first, b);
		}

		template <class T>
		T Open(const T a, const T b)
		{
			const T first = (a == std::numeric_limits<T>::max()) ? a : static_cast<T>(a + 1);
			const T last = (b == std::numeric_limits<T>::min()) ? b : static_cast<T>(b - 1);
			return (last < first) ? a : Offset(first, last);
		}

		template <class T>
		T UpTo(const T b)
		{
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
				const U first = static_cast<U>(std::numeric_limits<T>::min() + 1);
				return static_cast<T>(static_cast<U>(first + Uniform<U>(static_cast<U>(std::numeric_limits<U>::max() - 1u))));
			}
		}

		// ---- Reals ----------------------------------------------------------------------------------------------

		// N / 2^64 keeping as many of N's significant bits as F holds.
		template <class F>
		[[nodiscard]] F Sample(const uint64 n)
		{
			if (n == 0)
			{
				return F(0);
			}
			constexpr int Precision = std::numeric_limits<F>::digits - 1; // 52 or 23
			const int top = 63 - std::countl_zero(n);
			const uint64 below = n & ~(uint64{1} << top);
			const uint64 mantissa = (top >= Precision) ? (below >> (top - Precision)) : (below << (Precision - top));
			return std::ldexp(static_cast<F>((uint64{1} << Precision) | mantissa), top - 64 - Precision);
		}

		template <class F>
		F RealClosedOpen(const F a, const F b)
		{
			if (not(a <= b) || not std::isfinite(b - a))
			{
				return a;
			}
			const F range = b - a;
			for (;;)
			{
				const F r = a + Sample<F>(Next()) * range;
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
			return RealClosedOpen(F(0), b);
		}

		// The interval kinds by type: integers and reals share the script names.
		template <class T>
		T DrawClosed(const T a, const T b)
		{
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

		[[nodiscard]] double Unit()
		{
			return static_cast<double>(Next() >> 11) * 0x1.0p-53;
		}

		bool RandomBool(const double p)
		{
			return (p > Unit());
		}

		Duration RandomDuration(const Duration& max)
		{
			return Duration{RealClosedOpen(0.0, max.count())};
		}

		Duration RandomDurationBetween(const Duration& min, const Duration& max)
		{
			return Duration{RealClosedOpen(min.count(), max.count())};
		}

		// ---- Colours --------------------------------------------------------------------------------------------

		[[nodiscard]] double Hue()
		{
			return RealClosedOpen(0.0, 360.0);
		}

		Color RandomColor()
		{
			return HueToColor(Hue());
		}

		[[nodiscard]] uint8 Channel(const Point& range)
		{
			const uint32 x = static_cast<uint32>(range.x);
			const uint32 y = static_cast<uint32>(range.y);
			return static_cast<uint8>((x > y) ? x : (x + Uniform<uint32>(y - x)));
		}

		Color RandomColorIn(const Point& r, const Point& g, const Point& b)
		{
			const uint8 blue = Channel(b);
			const uint8 green = Channel(g);
			const uint8 red = Channel(r);
			return Color{red, green, blue, 255};
		}

		ColorF RandomColorF()
		{
			return HueToColorF(Hue());
		}

		ColorF RandomColorFIn(const Vec2& r, const Vec2& g, const Vec2& b)
		{
			const double blue = RealClosedOpen(b.x, b.y);
			const double green = RealClosedOpen(g.x, g.y);
			const double red = RealClosedOpen(r.x, r.y);
			return ColorF{red, green, blue, 1.0};
		}

		HSV RandomHSV()
		{
			return HSV{Hue(), 1.0, 1.0, 1.0};
		}

		// The three components drawn within their ranges (v, s, h in that order), kept as they are: no conversion
		// through RGB, which would move them out of their ranges.
		HSV RandomHSVIn(const Vec2& h, const Vec2& s, const Vec2& v)
		{
			const double value = RealClosedOpen(v.x, v.y);
			const double saturation = RealClosedOpen(s.x, s.y);
			const double hue = RealClosedOpen(h.x, h.y);
			return HSV{hue, saturation, value, 1.0};
		}

		// ---- Points ---------------------------------------------------------------------------------------------

		Point RandomPointIn(const Point& xRange, const Point& yRange)
		{
			const int32 x = Closed(xRange.x, xRange.y);
			const int32 y = Closed(yRange.x, yRange.y);
			return Point{x, y};
		}

		// [p, p + length - 1], the end held within int32.
		[[nodiscard]] int32 Side(const int32 p, const int32 length)
		{
			if (length < 1)
			{
				return p;
			}
			const int64 last = static_cast<int64>(p) + length - 1;
			return Closed(p, static_cast<int32>((last > std::numeric_limits<int32>::max()) ? std::numeric_limits<int32>::max() : last));
		}

		Point RandomPointInRect(const Rect& rect)
		{
			const int32 x = Side(rect.x, rect.w);
			const int32 y = Side(rect.y, rect.h);
			return Point{x, y};
		}

		Point RandomPointUpTo(const int32 xMax, const int32 yMax)
		{
			const int32 x = Closed(0, xMax);
			const int32 y = Closed(0, yMax);
			return Point{x, y};
		}

		// ---- Two-dimensional vectors ----------------------------------------------------------------------------

		[[nodiscard]] double Angle()
		{
			return RealClosedOpen(0.0, 6.283185307179586);
		}

		[[nodiscard]] double UpToValue(const double v)
		{
			return RealClosed(0.0, v);
		}

		[[nodiscard]] double InRange(const Vec2& range)
		{
			return RealClosed(range.x, range.y);
		}

		Vec2 RandomVec2()
		{
			const double theta = Angle();
			return Vec2{std::cos(theta), std::sin(theta)};
		}

		Vec2 RandomVec2Length(const double length)
		{
			const double theta = Angle();
			return Vec2{std::cos(theta) * length, std::sin(theta) * length};
		}

		Vec2 RandomVec2XY(const double x, const Vec2& yRange)
		{
			return Vec2{x, InRange(yRange)};
		}

		Vec2 RandomVec2YX(const Vec2& xRange, const double y)
		{
			return Vec2{InRange(xRange), y};
		}

		Vec2 RandomVec2Ranges(const Vec2& xRange, const Vec2& yRange)
		{
			const double x = InRange(xRange);
			const double y = InRange(yRange);
			return Vec2{x, y};
		}

		Vec2 RandomVec2UpTo(const double xMax, const double yMax)
		{
			const double x = UpToValue(xMax);
			const double y = UpToValue(yMax);
			return Vec2{x, y};
		}

		Vec2 RandomVec2OnLine(const Line& line)
		{
			const double t = RealClosed(0.0, 1.0);
			return Vec2{line.begin.x + (line.end.x - line.begin.x) * t, line.begin.y + (line.end.y - line.begin.y) * t};
		}

		Vec2 RandomVec2InCircle(const Circle& circle)
		{
			const double u = Unit();
			const double theta = Angle();
			const double rho = std::sqrt(u) * circle.r;
			return Vec2{circle.x + std::cos(theta) * rho, circle.y + std::sin(theta) * rho};
		}

		Vec2 RandomVec2InRect(const RectF& rect)
		{
			const double x = RealClosedOpen(rect.x, rect.x + rect.w);
			const double y = RealClosedOpen(rect.y, rect.y + rect.h);
			return Vec2{x, y};
		}

		[[nodiscard]] Vec2 InTriangle(const Vec2& p0, const Vec2& p1, const Vec2& p2)
		{
			double f = Unit();
			double g = Unit();
			if (f + g > 1)
			{
				f = 1 - f;
				g = 1 - g;
			}
			return Vec2{p0.x + (p1.x - p0.x) * f + (p2.x - p0.x) * g, p0.y + (p1.y - p0.y) * f + (p2.y - p0.y) * g};
		}

		Vec2 RandomVec2InTriangle(const Triangle& triangle)
		{
			return InTriangle(triangle.p0, triangle.p1, triangle.p2);
		}

		// True with the chance q, from 32-bit pieces of the generator's outputs.
		[[nodiscard]] bool Bernoulli(double q)
		{
			for (;;)
			{
				const int64 c = static_cast<int64>(q * 0x1.0p32);
				const uint64 v = Next() & 0xFFFF'FFFFu;
				if (v != static_cast<uint64>(c))
				{
					return (v < static_cast<uint64>(c));
				}
				q = (q - static_cast<double>(c) * 0x1.0p-32) * 0x1.0p32;
				if (q == 0)
				{
					return false;
				}
			}
		}

		Vec2 RandomVec2InQuad(const Quad& quad)
		{
			const Vec2 &p0 = quad.p0, &p1 = quad.p1, &p2 = quad.p2, &p3 = quad.p3;
			const double a0 = std::abs((p1.y - p0.y) * (p0.x - p3.x) - (p0.x - p1.x) * (p3.y - p0.y)) * 0.5;
			const double a1 = std::abs((p3.x - p2.x) * (p1.y - p3.y) - (p2.y - p3.y) * (p3.x - p1.x)) * 0.5;
			const DiscreteDistribution distribution{Array<double>{a0, a1}};
			uint64 index = Uniform<uint64>(distribution.size() - 1);
			if (not Bernoulli(distribution.probability(index)))
			{
				index = distribution.alias(index);
			}
			return (index == 0) ? InTriangle(p0, p1, p3) : InTriangle(p3, p1, p2);
		}

		// ---- Three- and four-dimensional vectors ----------------------------------------------------------------

		Vec3 RandomVec3OnSphere()
		{
			const double theta = RealClosedOpen(0.0, Math::Pi);
			const double phi = Angle();
			const double s = std::sin(theta);
			return Vec3{std::cos(phi) * s, std::sin(phi) * s, std::cos(theta)};
		}

		Vec3 RandomVec3InsideSphere()
		{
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

		Vec3 RandomVec3Length(const double r)
		{
			const Vec3 v = RandomVec3OnSphere();
			return Vec3{v.x * r, v.y * r, v.z * r};
		}

		// A component given as a value is that value; one given as a range is drawn within it, in x, y, z order.
		[[nodiscard]] double Component(const double value)
		{
			return value;
		}

		[[nodiscard]] double Component(const Vec2& range)
		{
			return InRange(range);
		}

		// A range travels by reference, a value by value.
		template <class T>
		using ArgumentOf = std::conditional_t<std::is_same_v<T, Vec2>, const Vec2&, double>;

		template <class X, class Y, class Z>
		Vec3 RandomVec3Of(ArgumentOf<X> x, ArgumentOf<Y> y, ArgumentOf<Z> z)
		{
			const double cx = Component(x);
			const double cy = Component(y);
			const double cz = Component(z);
			return Vec3{cx, cy, cz};
		}

		template <class X, class Y, class Z>
		[[nodiscard]] asSFuncPtr Vec3Entry()
		{
			return asFUNCTIONPR((RandomVec3Of<X, Y, Z>), (ArgumentOf<X>, ArgumentOf<Y>, ArgumentOf<Z>), Vec3);
		}

		Vec3 RandomVec3UpTo(const double x, const double y, const double z)
		{
			const double cx = UpToValue(x);
			const double cy = UpToValue(y);
			const double cz = UpToValue(z);
			return Vec3{cx, cy, cz};
		}

		Vec4 RandomVec4Ranges(const Vec2& x, const Vec2& y, const Vec2& z, const Vec2& w)
		{
			const double cx = InRange(x);
			const double cy = InRange(y);
			const double cz = InRange(z);
			const double cw = InRange(w);
			return Vec4{cx, cy, cz, cw};
		}

		Vec4 RandomVec4UpTo(const double x, const double y, const double z, const double w)
		{
			const double cx = UpToValue(x);
			const double cy = UpToValue(y);
			const double cz = UpToValue(z);
			const double cw = UpToValue(w);
			return Vec4{cx, cy, cz, cw};
		}
	}

#define ZLV_RANDOM_TWO(NAME, DRAW, T) GlobalFunction(#T " " NAME "(" #T ", " #T ")", asFUNCTIONPR(ScriptRandom::DRAW<T>, (T, T), T))
#define ZLV_RANDOM_FAMILY(NAME, DRAW)                                                                                  \
	ZLV_RANDOM_TWO(NAME, DRAW, uint8), ZLV_RANDOM_TWO(NAME, DRAW, uint16), ZLV_RANDOM_TWO(NAME, DRAW, uint32),         \
	    ZLV_RANDOM_TWO(NAME, DRAW, uint64), ZLV_RANDOM_TWO(NAME, DRAW, int8), ZLV_RANDOM_TWO(NAME, DRAW, int16),       \
	    ZLV_RANDOM_TWO(NAME, DRAW, int32), ZLV_RANDOM_TWO(NAME, DRAW, int64), ZLV_RANDOM_TWO(NAME, DRAW, float),       \
	    ZLV_RANDOM_TWO(NAME, DRAW, double)
#define ZLV_RANDOM_ONE(T) GlobalFunction(#T " Random(" #T ")", asFUNCTIONPR(ScriptRandom::DrawUpTo<T>, (T), T))
#define ZLV_RANDOM_FULL(T, NAME) GlobalFunction(#T " " NAME "()", asFUNCTIONPR(ScriptRandom::Full<T>, (), T))

	void BindRandom(asIScriptEngine* engine)
	{
		using namespace ScriptRandom;
		const Row rows[] = {
		    GlobalFunction("void Reseed(uint64)", asFUNCTIONPR(Reseed, (uint64), void)),
		    GlobalFunction("double Random()", asFUNCTIONPR(Random, (), double)),

		    ZLV_RANDOM_FAMILY("Random", DrawDefault),
		    ZLV_RANDOM_ONE(uint8),
		    ZLV_RANDOM_ONE(uint16),
		    ZLV_RANDOM_ONE(uint32),
		    ZLV_RANDOM_ONE(uint64),
		    ZLV_RANDOM_ONE(int8),
		    ZLV_RANDOM_ONE(int16),
		    ZLV_RANDOM_ONE(int32),
		    ZLV_RANDOM_ONE(int64),
		    ZLV_RANDOM_ONE(float),
		    ZLV_RANDOM_ONE(double),
		    ZLV_RANDOM_FAMILY("RandomOpen", DrawOpen),
		    ZLV_RANDOM_FAMILY("RandomClosed", DrawClosed),
		    ZLV_RANDOM_FAMILY("RandomOpenClosed", DrawOpenClosed),
		    ZLV_RANDOM_FAMILY("RandomClosedOpen", DrawClosedOpen),

		    GlobalFunction("bool RandomBool(double p = 0.5)", asFUNCTIONPR(RandomBool, (double), bool)),
		    ZLV_RANDOM_FULL(uint8, "RandomUint8"),
		    ZLV_RANDOM_FULL(uint16, "RandomUint16"),
		    ZLV_RANDOM_FULL(uint32, "RandomUint32"),
		    ZLV_RANDOM_FULL(uint64, "RandomUint64"),
		    ZLV_RANDOM_FULL(int8, "RandomInt8"),
		    ZLV_RANDOM_FULL(int16, "RandomInt16"),
		    ZLV_RANDOM_FULL(int32, "RandomInt32"),
		    ZLV_RANDOM_FULL(int64, "RandomInt64"),
		    GlobalFunction("Duration Random(const Duration& in)", asFUNCTIONPR(RandomDuration, (const Duration&), Duration)),
		    GlobalFunction("Duration Random(const Duration& in, const Duration& in)",
		                   asFUNCTIONPR(RandomDurationBetween, (const Duration&, const Duration&), Duration)),

		    GlobalFunction("Color RandomColor()", asFUNCTIONPR(RandomColor, (), Color)),
		    GlobalFunction("Color RandomColor(const Point& in rMinMax, const Point& in gMinMax, const Point& in bMinMax)",
		                   asFUNCTIONPR(RandomColorIn, (const Point&, const Point&, const Point&), Color)),
		    GlobalFunction("ColorF RandomColorF()", asFUNCTIONPR(RandomColorF, (), ColorF)),
		    GlobalFunction("ColorF RandomColorF(const Vec2& in rMinMax, const Vec2& in gMinMax, const Vec2& in bMinMax)",
		                   asFUNCTIONPR(RandomColorFIn, (const Vec2&, const Vec2&, const Vec2&), ColorF)),
		    GlobalFunction("HSV RandomHSV()", asFUNCTIONPR(RandomHSV, (), HSV)),
		    GlobalFunction("HSV RandomHSV(const Vec2& in hMinMax, const Vec2& in sMinMax, const Vec2& in vMinMax)",
		                   asFUNCTIONPR(RandomHSVIn, (const Vec2&, const Vec2&, const Vec2&), HSV)),

		    GlobalFunction("Point RandomPoint(const Point& in xMinMax, const Point& in yMinMax)",
		                   asFUNCTIONPR(RandomPointIn, (const Point&, const Point&), Point)),
		    GlobalFunction("Point RandomPoint(const Rect& in)", asFUNCTIONPR(RandomPointInRect, (const Rect&), Point)),
		    GlobalFunction("Point RandomPoint(int32 xMax, int32 yMax)", asFUNCTIONPR(RandomPointUpTo, (int32, int32), Point)),

		    GlobalFunction("Vec2 RandomVec2()", asFUNCTIONPR(RandomVec2, (), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(double)", asFUNCTIONPR(RandomVec2Length, (double), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(double, const Vec2& in yMinMax)", asFUNCTIONPR(RandomVec2XY, (double, const Vec2&), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const Vec2& in xMinMax, double)", asFUNCTIONPR(RandomVec2YX, (const Vec2&, double), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const Vec2& in xMinMax, const Vec2& in yMinMax)",
		                   asFUNCTIONPR(RandomVec2Ranges, (const Vec2&, const Vec2&), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(double, double)", asFUNCTIONPR(RandomVec2UpTo, (double, double), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const Line& in)", asFUNCTIONPR(RandomVec2OnLine, (const Line&), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const Circle& in)", asFUNCTIONPR(RandomVec2InCircle, (const Circle&), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const RectF& in)", asFUNCTIONPR(RandomVec2InRect, (const RectF&), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const Triangle& in)", asFUNCTIONPR(RandomVec2InTriangle, (const Triangle&), Vec2)),
		    GlobalFunction("Vec2 RandomVec2(const Quad& in)", asFUNCTIONPR(RandomVec2InQuad, (const Quad&), Vec2)),

		    GlobalFunction("Vec3 RandomVec3()", asFUNCTIONPR(RandomVec3OnSphere, (), Vec3)),
		    GlobalFunction("Vec3 RandomVec3onUnitSphere()", asFUNCTIONPR(RandomVec3OnSphere, (), Vec3)),
		    GlobalFunction("Vec3 RandomVec3insideUnitSphere()", asFUNCTIONPR(RandomVec3InsideSphere, (), Vec3)),
		    GlobalFunction("Vec3 RandomVec3(double)", asFUNCTIONPR(RandomVec3Length, (double), Vec3)),
		    GlobalFunction("Vec3 RandomVec3(double, double, const Vec2& in zMinMax)", Vec3Entry<double, double, Vec2>()),
		    GlobalFunction("Vec3 RandomVec3(double, const Vec2& in yMinMax, double)", Vec3Entry<double, Vec2, double>()),
		    GlobalFunction("Vec3 RandomVec3(const Vec2& in xMinMax, double, double)", Vec3Entry<Vec2, double, double>()),
		    GlobalFunction("Vec3 RandomVec3(double, const Vec2& in yMinMax, const Vec2& in zMinMax)", Vec3Entry<double, Vec2, Vec2>()),
		    GlobalFunction("Vec3 RandomVec3(const Vec2& in xMinMax, double, const Vec2& in zMinMax)", Vec3Entry<Vec2, double, Vec2>()),
		    GlobalFunction("Vec3 RandomVec3(const Vec2& in xMinMax, const Vec2& in yMinMax, double)", Vec3Entry<Vec2, Vec2, double>()),
		    GlobalFunction("Vec3 RandomVec3(const Vec2& in xMinMax, const Vec2& in yMinMax, const Vec2& in zMinMax)",
		                   Vec3Entry<Vec2, Vec2, Vec2>()),
		    GlobalFunction("Vec3 RandomVec3(double, double, double)", asFUNCTIONPR(RandomVec3UpTo, (double, double, double), Vec3)),
		    GlobalFunction("Vec4 RandomVec4(const Vec2& in xMinMax, const Vec2& in yMinMax, const Vec2& in zMinMax, const Vec2& in wMinMax)",
		                   asFUNCTIONPR(RandomVec4Ranges, (const Vec2&, const Vec2&, const Vec2&, const Vec2&), Vec4)),
		    GlobalFunction("Vec4 RandomVec4(double, double, double, double)",
		                   asFUNCTIONPR(RandomVec4UpTo, (double, double, double, double), Vec4)),
		};
		static_assert(std::size(rows) == 107);
		Apply(engine, rows);
	}

#undef ZLV_RANDOM_TWO
#undef ZLV_RANDOM_FAMILY
#undef ZLV_RANDOM_ONE
#undef ZLV_RANDOM_FULL
}
