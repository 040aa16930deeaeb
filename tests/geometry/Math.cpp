/*
 * Pins the numeric helpers: primality, smoothing, interpolation, scalar functions, fast sine and
 * cosine, easing curves and periodic waves. Expected values come from known numbers, closed
 * formulas, the standard library or a simple reference loop. Exact comparisons mark results whose
 * rounding or edge-case behaviour is part of the contract, while tolerances mark approximations.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include "zlv/Easing.hpp"
#include "zlv/Math.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Periodic.hpp"

using namespace zlv;

TEST(MathIsPrime, KnownPrimesAndComposites)
{
	struct Case
	{
		uint64 n;
		bool prime;
	};
	// The table mixes tiny inputs, prime squares such as 121 = 11 * 11, numbers that fool weaker
	// probabilistic tests, and values near 2^64, where a modular multiplication needs more than 64
	// bits for its intermediate product.
	const Case cases[] = {
	    {0, false},
	    {1, false},
	    {2, true},
	    {3, true},
	    {4, false},
	    {5, true},
	    {7, true},
	    {9, false},
	    {11, true},
	    {113, true},
	    {121, false},
	    {341, false},                    // Fermat pseudoprime to base 2
	    {561, false},                    // Carmichael number
	    {3215031751ull, false},          // smallest strong pseudoprime to bases 2, 3, 5 and 7
	    {4294967291ull, true},           // largest prime below 2^32
	    {4294967311ull, true},           // 2^32 + 15, the first prime above 2^32
	    {2305843009213693951ull, true},  // Mersenne prime 2^61 - 1
	    {3825123056546413051ull, false}, // smallest strong pseudoprime to every prime base up to 23
	    {18446744073709551557ull, true}, // largest prime below 2^64
	    {18446744073709551615ull, false},
	    {4294967291ull * 4294967279ull, false}, // product of two large primes
	    {1000000007ull * 998244353ull, false},
	};
	for (const auto& c : cases)
	{
		EXPECT_EQ(Math::IsPrime(c.n), c.prime) << c.n;
	}
}

TEST(MathIsPrime, AgreesWithTrialDivisionBelowTwentyThousand)
{
	for (uint64 n = 0; n < 20000; ++n)
	{
		bool prime = n >= 2;
		// Starting from n >= 2 keeps the loop from running for 0 and 1. Otherwise it stops at the
		// first divisor or once d * d exceeds n; for 25 it reaches d = 5 and clears the flag.
		for (uint64 d = 2; d * d <= n && prime; ++d)
		{
			prime = (n % d) != 0;
		}
		ASSERT_EQ(Math::IsPrime(n), prime) << n;
	}
}

TEST(MathSmoothDamp, SpecExampleValues)
{
	// The velocity is both input and output, carrying state from one step to the next. It must be
	// reset before an independent case.
	double velocity = 0;
	EXPECT_NEAR(Math::SmoothDamp(0.0, 10.0, velocity, 1.0, none, 0.1), 0.17263, 1e-5);
	EXPECT_NEAR(velocity, 3.27579, 1e-5);
	velocity = 0;
	// A speed limit of 2 with a smoothing time of 1 caps the distance considered at 2 instead of
	// 10. Position and velocity therefore come out at one fifth of the unlimited values: 0.17263 /
	// 5 is about 0.034527.
	EXPECT_NEAR(Math::SmoothDamp(0.0, 10.0, velocity, 1.0, 2.0, 0.1), 0.034527, 1e-6);
	EXPECT_NEAR(velocity, 0.65516, 1e-5);
	// Starting at rest on the target must leave both values exactly unchanged, and a zero time
	// step must not turn the velocity into NaN through a division by dt.
	for (const double dt : {0.0, 0.1})
	{
		velocity = 0;
		EXPECT_EQ(Math::SmoothDamp(4.0, 4.0, velocity, 0.5, none, dt), 4.0);
		EXPECT_EQ(velocity, 0.0);
	}
}

TEST(MathSmoothDamp, VectorsMatchTheScalarFormAndLimitTheChangeLength)
{
	Vec2 velocity{0, 0};
	const Vec2 r = Math::SmoothDamp(Vec2{0, 0}, Vec2{10, 0}, velocity, 1.0, none, 0.1);
	EXPECT_NEAR(r.x, 0.17263, 1e-5);
	EXPECT_NEAR(velocity.x, 3.27579, 1e-5);
	EXPECT_EQ(r.y, 0.0);
	Vec3 v3{0, 0, 0};
	// The offset (6, 8, 0) has length 10, so the limited result must have the same length as the
	// scalar case above. Clamping the components separately would change that length and bend the
	// direction.
	const Vec3 limited = Math::SmoothDamp(Vec3{0, 0, 0}, Vec3{6, 8, 0}, v3, 1.0, 2.0, 0.1);
	EXPECT_NEAR(limited.length(), 0.034527, 1e-6);
	Vec4 v4{0, 0, 0, 0};
	EXPECT_EQ(Math::SmoothDamp(Vec4{1, 2, 3, 4}, Vec4{1, 2, 3, 4}, v4, 1.0, none, 0.0), Vec4(1, 2, 3, 4));
	// The vector limit acts like the scalar clamp for any limit, a negative one included.
	for (const double maxSpeed : {0.5, 2.0, -1.0})
	{
		// Both forms start from rest with their own velocity, because sharing one would feed the
		// first call's result into the second.
		double scalarVelocity = 0;
		Vec2 vectorVelocity{0, 0};
		const double scalar = Math::SmoothDamp(0.0, 1.0, scalarVelocity, 1.0, maxSpeed, 0.1);
		const Vec2 vector = Math::SmoothDamp(Vec2{0, 0}, Vec2{1, 0}, vectorVelocity, 1.0, maxSpeed, 0.1);
		EXPECT_NEAR(vector.x, scalar, 1e-15) << maxSpeed;
		EXPECT_NEAR(vectorVelocity.x, scalarVelocity, 1e-15) << maxSpeed;
	}
	// Many steps converge on the target without overshooting it.
	double x = 0, vel = 0;
	// At 60 steps per second this covers about 3.3 seconds, some eleven smoothing times, enough
	// for the remaining distance to fall under the tolerance. Position and velocity are fed back
	// on each pass.
	for (int i = 0; i < 200; ++i)
	{
		x = Math::SmoothDamp(x, 1.0, vel, 0.3, none, 1.0 / 60);
		ASSERT_LE(x, 1.0);
	}
	EXPECT_NEAR(x, 1.0, 1e-6);
}

TEST(Math, DampLerpAndFriends)
{
	EXPECT_NEAR(Math::Damp(0.0, 10.0, 1.0, 1.0), 10 * (1 - std::exp(-1.0)), 1e-12);
	EXPECT_NEAR(Math::Damp(Vec2{0, 0}, Vec2{10, 20}, 1.0, 1.0).y, 20 * (1 - std::exp(-1.0)), 1e-12);
	// The factor is not clamped: 1.5 extrapolates to 15, and InvLerp recovers 1.5 from it.
	EXPECT_EQ(Math::Lerp(0.0, 10.0, 1.5), 15);
	EXPECT_EQ(Math::InvLerp(0.0, 10.0, 15.0), 1.5);
	// The five-argument form remaps a range: 5 is halfway through 0..10, so it lands halfway
	// through 100..200.
	EXPECT_EQ(Math::Damp(5.0, 0.0, 10.0, 100.0, 200.0), 150);
	// Angles take the shorter way round. From 0 to 3pi/2 that is a turn of -pi/2, and half of it
	// is -pi/4.
	EXPECT_NEAR(Math::LerpAngle(0.0, 3 * std::numbers::pi / 2, 0.5), -std::numbers::pi / 4, 1e-12);
	EXPECT_NEAR(Math::LerpAngle(0.0, std::numbers::pi / 2, 1.0), std::numbers::pi / 2, 1e-12);
	// Interpolation is geometric: 1 * (100 / 1)^0.5 = 10, where a linear blend would give 50.5.
	EXPECT_NEAR(Math::Eerp(1.0, 100.0, 0.5), 10, 1e-12);
	// Extrapolated colour channels wrap at 8 bits rather than saturate: 400 - 256 = 144.
	EXPECT_EQ(Math::Lerp(Color(0, 0, 0, 0), Color(200, 200, 200, 200), 2.0), Color(144, 144, 144, 144));
}

TEST(Math, ScalarFunctions)
{
	// Negative zero and NaN both count as having no sign.
	EXPECT_EQ(Math::Sign(-0.0), 0);
	EXPECT_EQ(Math::Sign(std::nan("")), 0);
	EXPECT_EQ(Math::Normalize(-5), 1.0);
	EXPECT_FALSE(std::signbit(Math::Normalize(-0.0)));
	// An int8 argument gives a wider result, so 128 fits. For int32 there is no wider type to use,
	// and the minimum comes back unchanged.
	EXPECT_EQ(Math::Abs(static_cast<int8>(-128)), 128);
	EXPECT_EQ(Math::Abs(std::numeric_limits<int32>::min()), std::numeric_limits<int32>::min());
	// Fraction measures from the floor, -1.25 - (-2) = 0.75, while Modf truncates toward zero and
	// keeps the sign, giving -0.25 and -1.
	EXPECT_EQ(Math::Fraction(-1.25), 0.75);
	double integral = 0;
	EXPECT_EQ(Math::Modf(-1.25, integral), -0.25);
	EXPECT_EQ(integral, -1);
	double exponent = 0;
	// 8 is split as 0.5 * 2^4, with the mantissa in 0.5..1; Ldexp puts it back together.
	EXPECT_EQ(Math::Frexp(8, exponent), 0.5);
	EXPECT_EQ(exponent, 4);
	EXPECT_EQ(Math::Ldexp(0.5, 4), 8);
	// With reversed bounds the upper argument wins. NaN passes through instead of being replaced
	// by a bound.
	EXPECT_EQ(Math::Clamp(5, 10, 0), 0);
	EXPECT_TRUE(std::isnan(Math::Clamp(std::nan(""), 0, 1)));
	EXPECT_TRUE(std::isnan(Math::Saturate(std::nan(""))));
	EXPECT_EQ(Math::GCD(-12, 18), 6);
	EXPECT_EQ(Math::GCD(0, -7), 7);
	EXPECT_EQ(Math::GCD(0, 0), 0);
	EXPECT_EQ(Math::LCM(4, -6), 12);
	EXPECT_EQ(Math::LCM(0, 5), 0);
	EXPECT_EQ(Math::Smoothstep(0.5), 0.5);
	EXPECT_EQ(Math::Smoothstep(0, 10, 5), 0.5);
	// Reversed edges degrade to a step at the first edge: 10 itself still gives 0, and 11 gives 1.
	EXPECT_EQ(Math::Smoothstep(10, 0, 5), 0.0);
	EXPECT_EQ(Math::Smoothstep(10, 0, 11), 1.0);
	EXPECT_EQ(Math::Smoothstep(10, 0, 10), 0.0);
	EXPECT_EQ(180_deg, Math::Pi);
	// Widening to double exposes the rounding of the float constant, so this proves that the
	// literal is a float and not a double.
	EXPECT_EQ(static_cast<double>(1_piF), 3.1415927410125732);
	EXPECT_NE(Math::NaN, Math::NaN);
	EXPECT_EQ(std::bit_cast<uint64>(Math::QNaN), 0x7FF8000000000000ull);
}

TEST(QuickTrig, SinCosApproximatesTheLibrary)
{
	const auto [s0, c0] = QuickTrig::SinCos(0.0);
	EXPECT_EQ(s0, 0.0f);
	EXPECT_EQ(c0, 1.0f);
	const auto [s1, c1] = QuickTrig::SinCos(std::numbers::pi / 2);
	EXPECT_NEAR(s1, 1.0f, 1e-6f);
	EXPECT_NEAR(c1, 0.0f, 1e-6f);
	const auto [s2, c2] = QuickTrig::SinCos(3 * std::numbers::pi / 2);
	EXPECT_NEAR(s2, -1.0f, 1e-6f);
	EXPECT_NEAR(c2, 0.0f, 1e-6f);
	// The sweep covers a little over three turns in both directions, so negative angles and
	// wrap-around between turns are exercised as well as the first circle.
	for (double a = -20; a <= 20; a += 0.01)
	{
		const auto [s, c] = QuickTrig::SinCos(a);
		ASSERT_NEAR(s, std::sin(a), 6e-7) << a;
		ASSERT_NEAR(c, std::cos(a), 6e-7) << a;
	}
	// Angles beyond the int32 turn count are outside the domain but must not be undefined behaviour.
	(void)QuickTrig::SinCos(1e300);
	(void)QuickTrig::SinCos(std::nan(""));
}

TEST(Easing, EndPointsAndSpecValues)
{
	using Fn = double (*)(double);
	const Fn curves[] = {EaseInLinear, EaseOutLinear, EaseInOutLinear, EaseInQuad,    EaseOutQuad,    EaseInOutQuad,
	                     EaseInCubic,  EaseOutCubic,  EaseInOutCubic,  EaseInQuart,   EaseOutQuart,   EaseInOutQuart,
	                     EaseInQuint,  EaseOutQuint,  EaseInOutQuint,  EaseInExpo,    EaseOutExpo,    EaseInOutExpo,
	                     EaseInCirc,   EaseOutCirc,   EaseInOutCirc,   EaseInElastic, EaseOutElastic, EaseInOutElastic,
	                     EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseInSine,    EaseOutSine,    EaseInOutSine,
	                     EaseInBack,   EaseOutBack,   EaseInOutBack};
	for (const Fn f : curves)
	{
		// The tolerance admits the last-bit residues of the sine and back curves, which are pinned
		// exactly below.
		EXPECT_NEAR(f(0), 0.0, 1e-15);
		EXPECT_NEAR(f(1), 1.0, 1e-15);
	}
	// cos(pi/2) is not exactly zero in double, so 1 - cos falls one step short of 1. The out form
	// mirrors the in form as 1 - f(1 - t), which turns that shortfall into a tiny positive start
	// value.
	EXPECT_EQ(EaseInSine(1), 0.9999999999999999);
	EXPECT_EQ(EaseOutSine(0), 1.1102230246251565e-16);
	EXPECT_EQ(EaseInBack(1), 0.9999999999999998);
	EXPECT_EQ(EaseOutBack(0), 2.220446049250313e-16);
	EXPECT_TRUE(std::signbit(EaseInBack(0)));
	EXPECT_EQ(EaseInOutBack(0.5), 0.5000000000000001);
	EXPECT_EQ(EaseInOutQuad(0.5), 0.5);
	EXPECT_NEAR(EaseInBack(0.5), -0.08769750000000004, 1e-17);
	EXPECT_NEAR(EaseOutBack(0.5), 1.0876975, 1e-15);
	// The formula 2^(10 * (t - 1)) gives 2^-10 at t = 0, so the exact zero needs a special case.
	// At 0.5 it gives 2^-5 = 0.03125.
	EXPECT_EQ(EaseInExpo(0), 0.0);
	EXPECT_EQ(EaseInExpo(0.5), 0.03125);
	EXPECT_EQ(EaseOutExpo(1), 1.0);
	EXPECT_NEAR(EaseInElastic(0.5), -0.015625, 1e-6);
	// The bounce pair also mirrors: 0.234375 + 0.765625 = 1.
	EXPECT_EQ(EaseInBounce(0.5), 0.234375);
	EXPECT_EQ(EaseOutBounce(0.5), 0.765625);
	// Input outside 0..1 is not clamped; here the square root of 1 - 4 yields NaN.
	EXPECT_TRUE(std::isnan(EaseInCirc(2)));
}

TEST(Periodic, Waves)
{
	// With a period of 2, time 0.5 is a quarter turn and gives the peak, and 1.5 gives the trough.
	EXPECT_NEAR(Periodic::Sine0_1(2.0, 0.0), 0.5, 1e-12);
	EXPECT_NEAR(Periodic::Sine0_1(2.0, 0.5), 1.0, 1e-12);
	EXPECT_NEAR(Periodic::Sine0_1(2.0, 1.5), 0.0, 1e-12);
	EXPECT_EQ(Periodic::Square0_1(2.0, 0.0), 1.0);
	EXPECT_EQ(Periodic::Square0_1(2.0, 0.999), 1.0);
	// The high half excludes its end, so the wave is already low at exactly half the period.
	EXPECT_EQ(Periodic::Square0_1(2.0, 1.0), 0.0);
	EXPECT_EQ(Periodic::Square1_1(2.0, 1.5), -1.0);
	EXPECT_EQ(Periodic::Triangle0_1(2.0, 1.0), 1.0);
	EXPECT_EQ(Periodic::Triangle1_1(2.0, 1.5), 0.0);
	// The jump is a parabola over the phase: 4 * 0.25 * 0.75 = 0.75. The signed form rescales that
	// to 2 * 0.75 - 1 = 0.5.
	EXPECT_EQ(Periodic::Jump0_1(2.0, 0.5), 0.75);
	EXPECT_EQ(Periodic::Jump1_1(2.0, 0.5), 0.5);
	// Negative time keeps its sign, so the result leaves the 0..1 range instead of wrapping to
	// 0.75.
	EXPECT_EQ(Periodic::Sawtooth0_1(1.0, -0.25), -0.25);
	EXPECT_EQ(Periodic::Sawtooth1_1(4.0, 1.0), -0.5);
	EXPECT_EQ(Periodic::Sawtooth0_1(Duration{4.0}, 1.0), 0.25);
	EXPECT_TRUE(std::isnan(Periodic::Sine1_1(0.0, 1.0)));
}
