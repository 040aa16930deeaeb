// Random numbers as scripts see them: after Reseed(s) each call gives what a separate transcription of the draws,
// fed by a generator of its own with the same seed, gives; the Random() after the call shows how many outputs it took.
#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "HostFunctions.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/Color.hpp"
#include "zlv/DiscreteDistribution.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Random.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::RandomBindingTests
{
	namespace
	{
		using namespace AngelScript;

		// Checks the script-side random functions against a model that works out the expected
		// draws on a generator of its own. Each table row pairs a script expression with a lambda
		// that makes the same draws on a fresh Model, and RunCases runs the expression in a script
		// seeded with this value and compares the texts. A second run returns the Random() after
		// the expression, which differs when the two sides took different numbers of outputs. So a
		// lambda must take outputs in the order and number of the script call, even where the
		// value drawn is not used. The last two tests cover properties over many draws and the
		// registered declarations.
		constexpr uint64 Seed = 12345;

		using ScriptTestText::Text;

		// The draws, written from their description with runtime widths and 64-bit arithmetic throughout.
		class Model
		{
		public:
			// Sets the generator's state from the seed before any draw, replacing the 0 that
			// m_generator starts with.
			explicit Model(const uint64 seed) { SeedFromUint64(m_generator, seed); }

			// One raw 64-bit output. The other draws in the class all come down to this call, so
			// the number of times it runs is what the consumption check compares.
			uint64 next() { return m_generator.next64(); }

			// Keeps the top 53 bits, which a double holds exactly, so the largest result is (2^53
			// - 1) / 2^53 and 1 is never returned.
			double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }

			// U[0, r] of `width` bits; a single value needs no output.
			uint64 uniform(const int width, const uint64 r)
			{
				if (r == 0)
				{
					return 0;
				}
				// Shifting a 64-bit value by 64 is undefined in C++, so the full width gets its
				// mask separately.
				const uint64 mask = (width == 64) ? ~uint64{0} : ((uint64{1} << width) - 1);
				// The number of values, modulo 2^width. For the full range it wraps to 0: at width
				// 8 with r = 255, 256 & 255 is 0.
				const uint64 l = (r + 1) & mask;
				uint64 bits = next() & mask;
				// True when the count is a power of two or has wrapped to 0. The low bits are then
				// uniform as they are: r = 7 gives l = 8, 7 & 8 = 0, and the result is the low
				// three bits of one output.
				if ((r & l) == 0)
				{
					return bits & r;
				}
				// Multiplying by l and keeping the high half maps the bits to 0..r. At 64 bits
				// that product needs 128 bits; the path below fits in uint64 for widths up to 32.
				if (width == 64)
				{
					unsigned __int128 product = static_cast<unsigned __int128>(bits) * l;
					if (static_cast<uint64>(product) < l)
					{
						// In unsigned arithmetic 0 - l is 2^64 - l, so t equals 2^64 mod l. Low
						// halves below t are drawn again, since keeping them would make some
						// results likelier than others.
						const uint64 t = (0 - l) % l;
						while (static_cast<uint64>(product) < t)
						{
							product = static_cast<unsigned __int128>(next()) * l;
						}
					}
					return static_cast<uint64>(product >> 64);
				}
				uint64 product = bits * l;
				if ((product & mask) < l)
				{
					// The same threshold at a narrow width. For closed<uint8>(3, 200), l = 198 and
					// t = (256 - 198) % 198 = 58. Bits 0 give product 0, below 58, and are
					// redrawn; bits 255 give 50490, whose low byte is 58, and are accepted as
					// 50490 >> 8 = 197.
					const uint64 t = ((0 - l) & mask) % l;
					while ((product & mask) < t)
					{
						// A redraw takes a whole 64-bit output even at width 8; reusing leftover
						// bits would put the following Random() out of step.
						bits = next() & mask;
						product = bits * l;
					}
				}
				return product >> width;
			}

			// The integer kinds over T, the limits of T bounding the moved ends.
			template <class T>
			T closed(T a, T b)
			{
				if (b < a)
				{
					return a;
				}
				constexpr int width = sizeof(T) * 8;
				const uint64 mask = (width == 64) ? ~uint64{0} : ((uint64{1} << width) - 1);
				// Unsigned subtraction avoids signed overflow, and the mask cuts the sign-extended
				// difference to T's width. For int8 -100 and 100 it is 200, which int8 could not
				// hold; adding it back to -100 and casting gives 100.
				const uint64 r = (static_cast<uint64>(b) - static_cast<uint64>(a)) & mask;
				return static_cast<T>(static_cast<uint64>(a) + uniform(width, r));
			}
			template <class T>
			T closedOpen(T a, T b)
			{
				// Stepping below the smallest value would wrap to the largest and open up the
				// range, so that end stays put. For int8 (-128, -128) closed then returns -128
				// with no output.
				const T b1 = (b == std::numeric_limits<T>::min()) ? b : T(b - 1);
				return (b1 < a) ? a : closed(a, b1);
			}
			template <class T>
			T openClosed(T a, T b)
			{
				const T a1 = (a == std::numeric_limits<T>::max()) ? a : T(a + 1);
				return (b < a1) ? a : closed(a1, b);
			}
			template <class T>
			T open(T a, T b)
			{
				const T a1 = (a == std::numeric_limits<T>::max()) ? a : T(a + 1);
				const T b1 = (b == std::numeric_limits<T>::min()) ? b : T(b - 1);
				// An interval left empty gives a itself: uint8 (3, 4) becomes 4..3 and returns 3,
				// while (3, 5) becomes 4..4 and returns 4. Neither takes an output.
				return (b1 < a1) ? a : closed(a1, b1);
			}

			// N / 2^64 truncated to F: N with the bits below F's precision (counted from its top bit) cleared.
			template <class F>
			F sample(const uint64 n)
			{
				const int keep = std::numeric_limits<F>::digits;
				const int top = std::bit_width(n);
				// Low bits are dropped, not rounded, because rounding could reach 1. For float
				// with n all ones, 64 - 24 = 40 bits are cleared and the result is 1 - 2^-24. What
				// is kept fits F exactly, so the division loses nothing.
				const uint64 kept = (top > keep) ? (n & ~((uint64{1} << (top - keep)) - 1)) : n;
				return static_cast<F>(static_cast<long double>(kept) / 18446744073709551616.0L);
			}

			template <class F>
			F real(F a, F b)
			{
				// The form not(a <= b) catches a NaN at either end as well as reversed ends; the
				// second test catches infinite ends and spans that overflow F. In these cases a
				// comes back with no output.
				if (not(a <= b) || not std::isfinite(b - a))
				{
					return a;
				}
				const F range = b - a;
				for (;;)
				{
					const F r = a + sample<F>(next()) * range;
					// The sum can round up to b although the sample is below 1; such a draw is
					// dropped and the next output tried. With a == b, r < b cannot hold, so range
					// == 0 ends the loop after one output, where the integer form takes none.
					if (r < b || range == 0)
					{
						return r;
					}
				}
			}
			template <class F>
			F realClosed(F a, F b)
			{
				// One representable step above b lets the half-open draw return b itself. For
				// (3.0, 2.0) the moved end is still below 3, so a comes back with no output.
				const F b1 = std::nextafter(b, std::numeric_limits<F>::max());
				return (not(b1 >= a) || not std::isfinite(b1 - a)) ? a : real(a, b1);
			}
			template <class F>
			F realOpen(F a, F b)
			{
				// The half-open draw starts one representable step past a, which leaves out both
				// ends. With a == b nextafter returns b, and real still takes one output.
				const F a1 = std::nextafter(a, b);
				return (not(a1 <= b) || not std::isfinite(b - a1)) ? a : real(a1, b);
			}
			template <class F>
			F realOpenClosed(F a, F b)
			{
				const F a1 = std::nextafter(a, b);
				const F b1 = std::nextafter(b, std::numeric_limits<F>::max());
				return (not(b1 >= a1) || not std::isfinite(b1 - a1)) ? a : real(a1, b1);
			}

			double angle() { return real(0.0, 6.283185307179586); }

			Vec2 triangle(Vec2 p0, Vec2 p1, Vec2 p2)
			{
				double f = unit();
				double g = unit();
				// (f, g) covers a unit square, twice the triangle. Pairs past the diagonal are
				// mirrored back without another output, which keeps the density even: (0.8, 0.7)
				// becomes (0.2, 0.3).
				if (f + g > 1)
				{
					f = 1 - f;
					g = 1 - g;
				}
				return {p0.x + (p1.x - p0.x) * f + (p2.x - p0.x) * g, p0.y + (p1.y - p0.y) * f + (p2.y - p0.y) * g};
			}

			// True with probability q, for q from 0 to 1, found by comparing q with a random
			// fraction 32 bits at a time.
			bool bernoulli(double q)
			{
				for (;;)
				{
					// The leading 32 binary digits of q. For q = 0.5 this is 2147483648; for q = 1
					// it is 4294967296, above any v, so the answer is true after one output.
					const int64 c = static_cast<int64>(q * 4294967296.0);
					const uint64 v = next() & 0xFFFFFFFFull;
					if (v != static_cast<uint64>(c))
					{
						return v < static_cast<uint64>(c);
					}
					// On a tie, removes the digits already compared and moves the next ones up.
					// When none are left the random fraction is not below q, hence false.
					q = (q - static_cast<double>(c) / 4294967296.0) * 4294967296.0;
					if (q == 0)
					{
						return false;
					}
				}
			}

			Vec3 sphere()
			{
				// theta takes the first output and phi the second; swapping these lines would give
				// a different vector for the same seed.
				const double theta = real(0.0, 3.141592653589793);
				const double phi = angle();
				return {std::cos(phi) * std::sin(theta), std::sin(phi) * std::sin(theta), std::cos(theta)};
			}

		private:
			SFMTGenerator m_generator{0};
		};

		String Of(const double v) { return ScriptText(v); }
		String Of(const float v) { return ScriptText(v); }
		String Of(const bool v) { return ScriptText(v); }
		// Widening first makes 8-bit values print as numbers. For bool the overload above wins, as
		// a non-template is preferred over an equally good template.
		template <class T>
		requires std::is_integral_v<T>
		String Of(const T v)
		{
			return std::is_signed_v<T> ? ScriptText(static_cast<int64>(v)) : ScriptText(static_cast<uint64>(v));
		}
		String Of(const Vec2 v) { return Of(v.x) + U", " + Of(v.y); }
		String Of(const Vec3 v) { return Of(v.x) + U", " + Of(v.y) + U", " + Of(v.z); }
		String Of(const Vec4 v) { return Of(v.x) + U", " + Of(v.y) + U", " + Of(v.z) + U", " + Of(v.w); }
		String Of(const Point v) { return Of(v.x) + U", " + Of(v.y); }
		String Of(const Color v) { return Of(v.r) + U", " + Of(v.g) + U", " + Of(v.b) + U", " + Of(v.a); }
		String Of(const ColorF v) { return Of(v.r) + U", " + Of(v.g) + U", " + Of(v.b) + U", " + Of(v.a); }
		String Of(const HSV v) { return Of(v.h) + U", " + Of(v.s) + U", " + Of(v.v) + U", " + Of(v.a); }

		// The call to Of inside finds overloads by ordinary lookup only if they are declared above
		// this point, so one for a new type belongs there. The bytes are copied as they lie, so T
		// must have the layout of the script's object.
		template <class T>
		ObjectFormatter FormatAs()
		{
			return [](const void* object) {
				T value;
				std::memcpy(static_cast<void*>(&value), object, sizeof(T));
				return Of(value);
			};
		}

		// Object types need a formatter that reads the returned object; a name not listed here
		// falls through to the plain RunScript call. A new object type in the tables needs a
		// branch of its own.
		String RunTyped(const std::string& type, const std::string& code)
		{
			const String text = Text(code);
			if (type == "Vec2")
			{
				return RunScript(text, U"Vec2", FormatAs<Vec2>());
			}
			if (type == "Vec3")
			{
				return RunScript(text, U"Vec3", FormatAs<Vec3>());
			}
			if (type == "Vec4")
			{
				return RunScript(text, U"Vec4", FormatAs<Vec4>());
			}
			if (type == "Point")
			{
				return RunScript(text, U"Point", FormatAs<Point>());
			}
			if (type == "Color")
			{
				return RunScript(text, U"Color", FormatAs<Color>());
			}
			if (type == "ColorF")
			{
				return RunScript(text, U"ColorF", FormatAs<ColorF>());
			}
			if (type == "HSV")
			{
				return RunScript(text, U"HSV", FormatAs<HSV>());
			}
			return RunScript(text);
		}

		// The call is pasted into the script as an expression, and type serves both as the return
		// type of main and as the key for RunTyped.
		struct Case
		{
			const char* type;
			const char* call;
			std::function<String(Model&)> expected;
		};

		// The call's value, and the Random() that follows it, each after Reseed.
		void RunCases(const std::vector<Case>& cases)
		{
			for (const Case& c : cases)
			{
				Model model{Seed};
				// Must run before the next line: it moves the model past the outputs of the call,
				// so unit() then gives what the script's Random() should.
				const String value = c.expected(model);
				const String following = Of(model.unit());
				EXPECT_EQ(RunTyped(c.type, fmt::format("{} main() {{ Reseed({}); return {}; }}", c.type, Seed, c.call)), value)
				    << c.call;
				// Run as a statement, the call's value is discarded and only its effect on the
				// generator remains. For Random(5, 5), which takes nothing, the result must be the
				// first unit() after seeding.
				EXPECT_EQ(RunTyped("double", fmt::format("double main() {{ Reseed({}); {}; return Random(); }}", Seed, c.call)),
				          following)
				    << c.call << " consumes";
			}
		}

		template <class T>
		T Max()
		{
			return std::numeric_limits<T>::max();
		}
		template <class T>
		T Min()
		{
			return std::numeric_limits<T>::min();
		}
	}

	TEST(RandomBinding, IntegerIntervals)
	{
		// The single-argument form runs from 0 to the argument, so a negative one is a reversed
		// interval and gives 0 with no output. Reaching the full 64-bit range covers the wrap of l
		// to 0, and uint32 1..4000000000 the redraws, with t = 294967296.
		RunCases({
		    {"int32", "Random(5, 5)", [](Model&) { return Of(5); }},
		    {"int32", "Random(7, 3)", [](Model&) { return Of(7); }},
		    {"int32", "Random(-5, 5)", [](Model& m) { return Of(m.closed<int32>(-5, 5)); }},
		    {"int32", "Random(0, 1000)", [](Model& m) { return Of(m.closed<int32>(0, 1000)); }},
		    {"uint8", "Random(uint8(3), uint8(200))", [](Model& m) { return Of(m.closed<uint8>(3, 200)); }},
		    {"uint16", "Random(uint16(10), uint16(60000))", [](Model& m) { return Of(m.closed<uint16>(10, 60000)); }},
		    {"uint32", "Random(uint32(1), uint32(4000000000))", [](Model& m) { return Of(m.closed<uint32>(1, 4000000000u)); }},
		    {"uint64", "Random(uint64(0), uint64(18446744073709551615))", [](Model& m) { return Of(m.closed<uint64>(0, Max<uint64>())); }},
		    {"int8", "Random(int8(-100), int8(100))", [](Model& m) { return Of(m.closed<int8>(-100, 100)); }},
		    {"int16", "Random(int16(-30000), int16(-2))", [](Model& m) { return Of(m.closed<int16>(-30000, -2)); }},
		    {"int64", "Random(int64(-9223372036854775807) - 1, int64(9223372036854775807))",
		     [](Model& m) { return Of(m.closed<int64>(Min<int64>(), Max<int64>())); }},
		    {"int64", "Random(int64(-3), int64(10000000000007))", [](Model& m) { return Of(m.closed<int64>(-3, 10000000000007)); }},
		    {"float", "Random(0.5f, 2.5f)", [](Model& m) { return Of(m.real<float>(0.5f, 2.5f)); }},
		    {"double", "Random(-1.0, 3.0)", [](Model& m) { return Of(m.real(-1.0, 3.0)); }},
		    {"uint8", "Random(uint8(200))", [](Model& m) { return Of(m.closed<uint8>(0, 200)); }},
		    {"uint16", "Random(uint16(7))", [](Model& m) { return Of(m.closed<uint16>(0, 7)); }},
		    {"uint32", "Random(uint32(1000))", [](Model& m) { return Of(m.closed<uint32>(0, 1000)); }},
		    {"uint64", "Random(uint64(3))", [](Model& m) { return Of(m.closed<uint64>(0, 3)); }},
		    {"int8", "Random(int8(-3))", [](Model&) { return Of(0); }},
		    {"int16", "Random(int16(300))", [](Model& m) { return Of(m.closed<int16>(0, 300)); }},
		    {"int32", "Random(-3)", [](Model&) { return Of(0); }},
		    {"int64", "Random(int64(1000))", [](Model& m) { return Of(m.closed<int64>(0, 1000)); }},
		    {"float", "Random(2.5f)", [](Model& m) { return Of(m.real<float>(0, 2.5f)); }},
		    {"double", "Random(10.0)", [](Model& m) { return Of(m.real(0.0, 10.0)); }},
		    {"uint8", "RandomOpen(uint8(3), uint8(4))", [](Model&) { return Of(uint8{3}); }},
		    {"uint8", "RandomOpen(uint8(3), uint8(5))", [](Model& m) { return Of(m.open<uint8>(3, 5)); }},
		    {"int32", "RandomOpen(0, 1000000007)", [](Model& m) { return Of(m.open<int32>(0, 1000000007)); }},
		    {"int8", "RandomClosedOpen(int8(-128), int8(-128))", [](Model&) { return Of(-128); }},
		    {"int8", "RandomClosedOpen(int8(-128), int8(127))", [](Model& m) { return Of(m.closedOpen<int8>(-128, 127)); }},
		    {"uint32", "RandomClosedOpen(uint32(0), uint32(10))", [](Model& m) { return Of(m.closedOpen<uint32>(0, 10)); }},
		    {"int64", "RandomOpenClosed(int64(9223372036854775807), int64(9223372036854775807))",
		     [](Model&) { return Of(Max<int64>()); }},
		    {"int16", "RandomOpenClosed(int16(-3), int16(3))", [](Model& m) { return Of(m.openClosed<int16>(-3, 3)); }},
		    {"uint16", "RandomClosed(uint16(10), uint16(1000))", [](Model& m) { return Of(m.closed<uint16>(10, 1000)); }},
		    {"uint64", "RandomOpen(uint64(1), uint64(18446744073709551615))", [](Model& m) { return Of(m.open<uint64>(1, Max<uint64>())); }},
		});
	}

	TEST(RandomBinding, RealIntervals)
	{
		// RandomBool takes an output even at 0 and 1, where the answer is fixed. The signed
		// full-range draws leave out the minimum: RandomInt8 draws 0..254 and subtracts 127,
		// giving -127..127.
		RunCases({
		    {"double", "Random(1.0, 1.0)", [](Model& m) { return Of(m.real(1.0, 1.0)); }},
		    {"double", "Random(2.0, 1.0)", [](Model&) { return Of(2.0); }},
		    {"double", "Random(0.0, Math::Inf)", [](Model&) { return Of(0.0); }},
		    {"double", "Random(Math::NaN, 1.0) == 0 ? 1.0 : 0.0", [](Model&) { return Of(0.0); }},
		    {"double", "RandomClosed(0.0, 1.0)", [](Model& m) { return Of(m.realClosed(0.0, 1.0)); }},
		    {"float", "RandomClosed(-1.0f, 1.0f)", [](Model& m) { return Of(m.realClosed(-1.0f, 1.0f)); }},
		    {"double", "RandomClosed(3.0, 2.0)", [](Model&) { return Of(3.0); }},
		    {"double", "RandomOpen(-1.0, 1.0)", [](Model& m) { return Of(m.realOpen(-1.0, 1.0)); }},
		    {"float", "RandomOpen(0.0f, 1.0f)", [](Model& m) { return Of(m.realOpen(0.0f, 1.0f)); }},
		    {"double", "RandomOpenClosed(0.0, 1.0)", [](Model& m) { return Of(m.realOpenClosed(0.0, 1.0)); }},
		    {"float", "RandomOpenClosed(2.0f, 8.0f)", [](Model& m) { return Of(m.realOpenClosed(2.0f, 8.0f)); }},
		    {"double", "RandomClosedOpen(-100.0, 100.0)", [](Model& m) { return Of(m.real(-100.0, 100.0)); }},
		    {"float", "RandomClosedOpen(1.0f, 2.0f)", [](Model& m) { return Of(m.real(1.0f, 2.0f)); }},
		    {"bool", "RandomBool()", [](Model& m) { return Of(0.5 > m.unit()); }},
		    {"bool", "RandomBool(0)", [](Model& m) { return Of(0.0 > m.unit()); }},
		    {"bool", "RandomBool(1)", [](Model& m) { return Of(1.0 > m.unit()); }},
		    {"bool", "RandomBool(0.25)", [](Model& m) { return Of(0.25 > m.unit()); }},
		    {"uint8", "RandomUint8()", [](Model& m) { return Of(static_cast<uint8>(m.uniform(8, 255))); }},
		    {"uint16", "RandomUint16()", [](Model& m) { return Of(static_cast<uint16>(m.uniform(16, 65535))); }},
		    {"uint32", "RandomUint32()", [](Model& m) { return Of(static_cast<uint32>(m.uniform(32, 4294967295u))); }},
		    {"uint64", "RandomUint64()", [](Model& m) { return Of(m.uniform(64, Max<uint64>())); }},
		    {"int8", "RandomInt8()", [](Model& m) { return Of(static_cast<int64>(m.uniform(8, 254)) - 127); }},
		    {"int16", "RandomInt16()", [](Model& m) { return Of(static_cast<int64>(m.uniform(16, 65534)) - 32767); }},
		    {"int32", "RandomInt32()", [](Model& m) { return Of(static_cast<int64>(m.uniform(32, 4294967294u)) - 2147483647); }},
		    {"int64", "RandomInt64()", [](Model& m) { return Of(static_cast<int64>(m.uniform(64, Max<uint64>() - 1) - Max<uint64>() / 2)); }},
		    {"double", "Random(Duration(2.5)).count()", [](Model& m) { return Of(m.real(0.0, 2.5)); }},
		    {"double", "Random(Duration(1.5), Duration(4)).count()", [](Model& m) { return Of(m.real(1.5, 4.0)); }},
		    {"double", "Random(Duration(4), Duration(1)).count()", [](Model&) { return Of(4.0); }},
		});
	}

	TEST(RandomBinding, ColoursAndPoints)
	{
		// Channels are drawn last to first, and points x before y. A Rect's right and bottom edges
		// are excluded, so y = 20 with height 5 gives 20..24; an extent of 0 or less gives the
		// corner coordinate with no output, and an end past the int32 range stops at 2147483647.
		RunCases({
		    {"Color", "RandomColor()", [](Model& m) { return Of(HueToColor(m.real(0.0, 360.0))); }},
		    {"Color", "RandomColor(Point(0, 255), Point(10, 20), Point(300, 100))",
		     [](Model& m) {
			     // The range 300..100 is reversed, so its x is used without an output and cut to
			     // eight bits: 300 - 256 = 44.
			     const uint8 b = static_cast<uint8>(300);
			     // Integer channels are drawn at width 32, not 8, which changes the products and
			     // redraws and so the values.
			     const uint8 g = static_cast<uint8>(10 + m.uniform(32, 10));
			     const uint8 r = static_cast<uint8>(m.uniform(32, 255));
			     return Of(Color{r, g, b, 255});
		     }},
		    {"Color", "RandomColor(Point(-1, 0), Point(0, 0), Point(0, 511))",
		     [](Model& m) {
			     // 512 is a power of two, so nine low bits are kept and the cast then drops the
			     // top one.
			     const uint8 b = static_cast<uint8>(m.uniform(32, 511));
			     const uint8 g = static_cast<uint8>(0 + m.uniform(32, 0));
			     const uint8 r = 255; // 0xFFFFFFFF is above 0: the range's x itself
			     return Of(Color{r, g, b, 255});
		     }},
		    {"ColorF", "RandomColorF()", [](Model& m) { return Of(HueToColorF(m.real(0.0, 360.0))); }},
		    {"ColorF", "RandomColorF(Vec2(0, 1), Vec2(0.5, 0.5), Vec2(1, 0))",
		     [](Model& m) {
			     const double b = 1;
			     // Equal real ends still take an output; without this call r would be drawn from
			     // the wrong one.
			     const double g = m.real(0.5, 0.5);
			     const double r = m.real(0.0, 1.0);
			     return Of(ColorF{r, g, b, 1});
		     }},
		    {"HSV", "RandomHSV()", [](Model& m) { return Of(HSV{m.real(0.0, 360.0), 1, 1, 1}); }},
		    {"HSV", "RandomHSV(Vec2(100, 200), Vec2(0.5, 1), Vec2(0, 1.0 / 4))",
		     [](Model& m) {
			     // Named locals fix the order v, s, h; calls placed inside the braces of HSV would
			     // run h first.
			     const double v = m.real(0.0, 0.25);
			     const double s = m.real(0.5, 1.0);
			     const double h = m.real(100.0, 200.0);
			     return Of(HSV{h, s, v, 1});
		     }},
		    {"Point", "RandomPoint(Point(-5, 5), Point(10, 10))",
		     [](Model& m) {
			     const int32 x = m.closed<int32>(-5, 5);
			     const int32 y = m.closed<int32>(10, 10);
			     return Of(Point{x, y});
		     }},
		    {"Point", "RandomPoint(Rect(10, 20, 0, 5))", [](Model& m) { return Of(Point{10, m.closed<int32>(20, 24)}); }},
		    {"Point", "RandomPoint(Rect(10, 20, 30, -1))", [](Model& m) { return Of(Point{m.closed<int32>(10, 39), 20}); }},
		    {"Point", "RandomPoint(Rect(2147483640, 0, 100, 1))",
		     [](Model& m) { return Of(Point{m.closed<int32>(2147483640, 2147483647), 0}); }},
		    {"Point", "RandomPoint(-3, 7)", [](Model& m) { return Of(Point{0, m.closed<int32>(0, 7)}); }},
		});
	}

	TEST(RandomBinding, VectorsAndShapes)
	{
		// One scalar beside a range is a fixed coordinate and takes no output, while in the
		// all-scalar forms each scalar is the upper end of a range from 0. A segment of zero
		// length still takes one output.
		RunCases({
		    {"Vec2", "RandomVec2()", [](Model& m) { const double t = m.angle(); return Of(Vec2{std::cos(t), std::sin(t)}); }},
		    {"Vec2", "RandomVec2(3.0)", [](Model& m) { const double t = m.angle(); return Of(Vec2{std::cos(t) * 3, std::sin(t) * 3}); }},
		    {"Vec2", "RandomVec2(1.5, Vec2(-1, 1))", [](Model& m) { return Of(Vec2{1.5, m.realClosed(-1.0, 1.0)}); }},
		    {"Vec2", "RandomVec2(Vec2(2, 1), 0.5)", [](Model&) { return Of(Vec2{2, 0.5}); }},
		    {"Vec2", "RandomVec2(Vec2(0, 10), Vec2(20, 30))",
		     [](Model& m) {
			     const double x = m.realClosed(0.0, 10.0);
			     return Of(Vec2{x, m.realClosed(20.0, 30.0)});
		     }},
		    {"Vec2", "RandomVec2(4.0, -1.0)", [](Model& m) { const double x = m.realClosed(0.0, 4.0); return Of(Vec2{x, 0}); }},
		    {"Vec2", "RandomVec2(ParseLine(\"((1, 2), (11, 22))\"))",
		     [](Model& m) { const double t = m.realClosed(0.0, 1.0); return Of(Vec2{1 + (11 - 1) * t, 2 + (22 - 2) * t}); }},
		    {"Vec2", "RandomVec2(ParseLine(\"((3, 4), (3, 4))\"))", [](Model& m) { (void)m.next(); return Of(Vec2{3, 4}); }},
		    {"Vec2", "RandomVec2(Circle(1, 2, 3))",
		     [](Model& m) {
			     const double u = m.unit();
			     const double t = m.angle();
			     // The square root spreads points evenly over the area: u = 0.25 gives half the
			     // radius, and the circle of half the radius holds a quarter of the area.
			     const double rho = std::sqrt(u) * 3;
			     return Of(Vec2{1 + std::cos(t) * rho, 2 + std::sin(t) * rho});
		     }},
		    {"Vec2", "RandomVec2(RectF(1, 2, 30, 40))",
		     [](Model& m) {
			     // Rectangles use the half-open draw, here [1, 31), unlike the ranges given as
			     // Vec2, which include their upper end.
			     const double x = m.real(1.0, 31.0);
			     return Of(Vec2{x, m.real(2.0, 42.0)});
		     }},
		    {"Vec2", "RandomVec2(ParseTriangle(\"((0, 0), (10, 0), (0, 10))\"))",
		     [](Model& m) { return Of(m.triangle({0, 0}, {10, 0}, {0, 10})); }},
		    {"Vec2", "RandomVec2(ParseQuad(\"((0, 0), (10, 0), (10, 5), (0, 5))\"))",
		     [](Model& m) {
			     const Vec2 p0{0, 0}, p1{10, 0}, p2{10, 5}, p3{0, 5};
			     // The quad is split along p1-p3 into two triangles of area 25. The weight table
			     // is the library's own class; only the draws made with it are transcribed here.
			     const DiscreteDistribution d{Array<double>{25.0, 25.0}};
			     uint64 i = m.uniform(64, 1);
			     // The order is column, then this test, then the two outputs of triangle(). The
			     // test takes an output even when its result is certain.
			     if (not m.bernoulli(d.probability(i)))
			     {
				     i = d.alias(i);
			     }
			     return Of((i == 0) ? m.triangle(p0, p1, p3) : m.triangle(p3, p1, p2));
		     }},
		    {"Vec2", "RandomVec2(ParseQuad(\"((0, 0), (10, 0), (12, 9), (0, 1))\"))",
		     [](Model& m) {
			     const Vec2 p0{0, 0}, p1{10, 0}, p2{12, 9}, p3{0, 1};
			     const double a0 = std::abs((p1.y - p0.y) * (p0.x - p3.x) - (p0.x - p1.x) * (p3.y - p0.y)) * 0.5;
			     // Here the halves differ: a0 = 5 and a1 = 46, so the second triangle should
			     // receive 46 of every 51 points.
			     const double a1 = std::abs((p3.x - p2.x) * (p1.y - p3.y) - (p2.y - p3.y) * (p3.x - p1.x)) * 0.5;
			     const DiscreteDistribution d{Array<double>{a0, a1}};
			     uint64 i = m.uniform(64, 1);
			     if (not m.bernoulli(d.probability(i)))
			     {
				     i = d.alias(i);
			     }
			     return Of((i == 0) ? m.triangle(p0, p1, p3) : m.triangle(p3, p1, p2));
		     }},
		    {"Vec3", "RandomVec3()", [](Model& m) { return Of(m.sphere()); }},
		    {"Vec3", "RandomVec3onUnitSphere()", [](Model& m) { return Of(m.sphere()); }},
		    {"Vec3", "RandomVec3insideUnitSphere()",
		     [](Model& m) {
			     for (;;)
			     {
				     // All three coordinates are drawn before the test, so each attempt takes
				     // three outputs and a rejected one shifts everything after it.
				     const double x = 2 * m.unit() - 1;
				     const double y = 2 * m.unit() - 1;
				     const double z = 2 * m.unit() - 1;
				     if (x * x + y * y + z * z < 1)
				     {
					     return Of(Vec3{x, y, z});
				     }
			     }
		     }},
		    {"Vec3", "RandomVec3(2.0)", [](Model& m) { const Vec3 v = m.sphere(); return Of(Vec3{v.x * 2, v.y * 2, v.z * 2}); }},
		    {"Vec3", "RandomVec3(1.0, 2.0, Vec2(0, 1))", [](Model& m) { return Of(Vec3{1, 2, m.realClosed(0.0, 1.0)}); }},
		    {"Vec3", "RandomVec3(1.0, Vec2(5, 6), 3.0)", [](Model& m) { return Of(Vec3{1, m.realClosed(5.0, 6.0), 3}); }},
		    {"Vec3", "RandomVec3(Vec2(-1, 0), 2.0, 3.0)", [](Model& m) { return Of(Vec3{m.realClosed(-1.0, 0.0), 2, 3}); }},
		    {"Vec3", "RandomVec3(1.0, Vec2(5, 6), Vec2(7, 8))",
		     [](Model& m) {
			     const double y = m.realClosed(5.0, 6.0);
			     return Of(Vec3{1, y, m.realClosed(7.0, 8.0)});
		     }},
		    {"Vec3", "RandomVec3(Vec2(5, 6), 2.0, Vec2(7, 8))",
		     [](Model& m) {
			     const double x = m.realClosed(5.0, 6.0);
			     return Of(Vec3{x, 2, m.realClosed(7.0, 8.0)});
		     }},
		    {"Vec3", "RandomVec3(Vec2(5, 6), Vec2(7, 8), 3.0)",
		     [](Model& m) {
			     const double x = m.realClosed(5.0, 6.0);
			     return Of(Vec3{x, m.realClosed(7.0, 8.0), 3});
		     }},
		    {"Vec3", "RandomVec3(Vec2(5, 6), Vec2(7, 8), Vec2(9, 10))",
		     [](Model& m) {
			     const double x = m.realClosed(5.0, 6.0);
			     const double y = m.realClosed(7.0, 8.0);
			     return Of(Vec3{x, y, m.realClosed(9.0, 10.0)});
		     }},
		    {"Vec3", "RandomVec3(1.0, 2.0, 3.0)",
		     [](Model& m) {
			     const double x = m.realClosed(0.0, 1.0);
			     const double y = m.realClosed(0.0, 2.0);
			     return Of(Vec3{x, y, m.realClosed(0.0, 3.0)});
		     }},
		    {"Vec4", "RandomVec4(Vec2(0, 1), Vec2(1, 2), Vec2(2, 3), Vec2(3, 4))",
		     [](Model& m) {
			     const double x = m.realClosed(0.0, 1.0);
			     const double y = m.realClosed(1.0, 2.0);
			     const double z = m.realClosed(2.0, 3.0);
			     return Of(Vec4{x, y, z, m.realClosed(3.0, 4.0)});
		     }},
		    {"Vec4", "RandomVec4(1.0, 2.0, 3.0, 4.0)",
		     [](Model& m) {
			     const double x = m.realClosed(0.0, 1.0);
			     const double y = m.realClosed(0.0, 2.0);
			     const double z = m.realClosed(0.0, 3.0);
			     return Of(Vec4{x, y, z, m.realClosed(0.0, 4.0)});
		     }},
		});
	}

	// Seeds are fixed, so each outcome here repeats from run to run. The script that counts hits
	// on the upper end packs two answers into one int: 1 for over 100 hits when closed, 2 for none
	// when half-open, so 3 means both hold.
	TEST(RandomBinding, RangesAndReproducibility)
	{
		// Over many draws: int8's symmetric range never yields -128, uint8 covers every value, the closed real
		// interval can end on its upper bound while the closed-open one cannot reach it.
		EXPECT_EQ(RunBody(U"bool", U"Reseed(1); int lo = 0, hi = 0; for (int i = 0; i < 20000; ++i) { int v = RandomInt8();"
		                           U" if (v < lo) lo = v; if (v > hi) hi = v; } return lo == -127 && hi == 127;"),
		          U"true");
		EXPECT_EQ(RunBody(U"bool", U"Reseed(2); Array<bool> seen(256, false); for (int i = 0; i < 20000; ++i)"
		                           U" seen[RandomUint8()] = true; for (uint i = 0; i < 256; ++i) if (!seen[i]) return false;"
		                           U" return true;"),
		          U"true");
		EXPECT_EQ(RunBody(U"bool", U"Reseed(3); for (int i = 0; i < 10000; ++i) if (RandomOpen(uint8(3), uint8(5)) != 4)"
		                           U" return false; return true;"),
		          U"true");
		EXPECT_EQ(RunBody(U"bool", U"Reseed(4); for (int i = 0; i < 10000; ++i) { float f = Random(0.0f, 1.0f);"
		                           U" if (f >= 1 || f < 0) return false; } return true;"),
		          U"true");
		// HSV drawn within ranges stays within them (no round trip through RGB).
		EXPECT_EQ(RunBody(U"bool", U"Reseed(6); for (int i = 0; i < 1000; ++i) { HSV c = RandomHSV(Vec2(100, 200),"
		                           U" Vec2(1.0 / 2, 1), Vec2(0, 1.0 / 4)); if (c.h < 100 || c.h >= 200 || c.s < 0.5 || c.s >= 1"
		                           U" || c.v < 0 || c.v >= 0.25 || c.a != 1) return false; } return true;"),
		          U"true");
		// [1, 1 + 4 ulp] holds five doubles, so its upper end comes up often when it is included.
		EXPECT_EQ(RunBody(U"int", U"Reseed(5); double top = 1 + 4.0 / 4503599627370496; int closed = 0, open = 0;"
		                          U" for (int i = 0; i < 1000; ++i) { if (RandomClosed(1.0, top) == top) ++closed;"
		                          U" if (Random(1.0, top) == top) ++open; } return (closed > 100 ? 1 : 0) + (open == 0 ? 2 : 0);"),
		          U"3");
		// The operands of && run left to right, so the replay makes its calls in the recorded
		// order; reordering them would compare different outputs.
		EXPECT_EQ(RunBody(U"bool", U"Reseed(9); double a = Random(); Vec2 v = RandomVec2(Circle(0, 0, 1)); uint64 u = RandomUint64();"
		                           U" Reseed(9); return a == Random() && v == RandomVec2(Circle(0, 0, 1)) && u == RandomUint64();"),
		          U"true");
	}

	TEST(RandomBinding, RegistersOneHundredAndSevenFunctions)
	{
		const std::vector<std::string> declarations = HostFunctionDeclarations(
		    [](const std::string& nameSpace, const std::string& name) {
			    return nameSpace.empty() && (name.starts_with("Random") || name == "Reseed");
		    },
		    true, false);
		// ASSERT stops the test here on a wrong count, before the fixed indexes below could read
		// past the end.
		ASSERT_EQ(declarations.size(), 107u);
		EXPECT_EQ(declarations[0], "void Reseed(uint64)");
		EXPECT_EQ(declarations[1], "double Random()");
		const char* types[] = {"uint8", "uint16", "uint", "uint64", "int8", "int16", "int", "int64", "float", "double"};
		size_t i = 2;
		// The order mirrors the registration order, and the empty name stands for the one-argument
		// Random. Six families of ten types fill indexes 2 to 61, leaving RandomBool at 62.
		for (const char* family : {"Random", "", "RandomOpen", "RandomClosed", "RandomOpenClosed", "RandomClosedOpen"})
		{
			for (const char* t : types)
			{
				const std::string expected = (*family == '\0') ? fmt::format("{} Random({})", t, t)
				                                               : fmt::format("{} {}({}, {})", t, family, t, t);
				EXPECT_EQ(declarations[i++], expected);
			}
		}
		EXPECT_EQ(declarations[i], "bool RandomBool(double = 0.5)");
		EXPECT_EQ(declarations[106], "Vec4 RandomVec4(double, double, double, double)");
	}
}
