/*
 * Provides integer number theory (greatest common divisor, least common multiple, primality) and
 * smoothed motion toward a target for scalars and vectors. The integer functions work on unsigned
 * magnitudes. The damping functions keep no state of their own: the caller passes the same
 * velocity variable on each step, and it is updated in place.
 */
#include "zlv/Math.hpp"
#include <bit>

namespace zlv
{
	namespace
	{
		// The product of two 64-bit values needs up to 128 bits, so it is formed in that width
		// before the remainder is taken.
		[[nodiscard]] uint64 MulMod(uint64 a, uint64 b, uint64 m) noexcept
		{
			return static_cast<uint64>((static_cast<unsigned __int128>(a) * b) % m);
		}

		// Square and multiply, one exponent bit per round. For 3^5 mod 7 the low bit gives result
		// 3, base goes 3, 2, 4, and the top bit gives 3 * 4 mod 7 = 5.
		[[nodiscard]] uint64 PowMod(uint64 base, uint64 exponent, uint64 m) noexcept
		{
			uint64 result = 1;
			base %= m;
			while (exponent)
			{
				if (exponent & 1)
				{
					result = MulMod(result, base, m);
				}
				base = MulMod(base, base, m);
				exponent >>= 1;
			}
			return result;
		}

		// Strong-probable-prime test of an odd n > 7 that has no factor 2, 3, 5 or 7.
		[[nodiscard]] bool IsStrongProbablePrime(uint64 n, uint64 a) noexcept
		{
			// A prime that equals the base has to pass here, before the divisibility test would
			// reject it.
			if (n == a)
			{
				return true;
			}
			if ((n % a) == 0)
			{
				return false;
			}
			// Splits n - 1 into d * 2^s with d odd. For n = 121, 120 = 15 * 2^3; base 2 gives 98,
			// then 45 and 89 by squaring, never 120, so 121 is composite.
			uint64 d = n - 1;
			const int s = std::countr_zero(d);
			d >>= s;
			uint64 x = PowMod(a, d, n);
			if (x == 1)
			{
				return true;
			}
			for (int i = 0; i < s; ++i)
			{
				if (x == n - 1)
				{
					return true;
				}
				x = MulMod(x, x, n);
			}
			return false;
		}

		[[nodiscard]] uint64 AbsU(int64 x) noexcept
		{
			// Negating in unsigned arithmetic also covers the lowest int64, whose magnitude 2^63
			// has no signed counterpart.
			return (x < 0) ? (0ull - static_cast<uint64>(x)) : static_cast<uint64>(x);
		}

		[[nodiscard]] uint64 BinaryGCD(uint64 a, uint64 b) noexcept
		{
			if (a == 0)
			{
				return b;
			}
			if (b == 0)
			{
				return a;
			}
			// Twos common to both are set aside and put back at the end. For 12 and 18 the shift
			// is 1, a becomes 3, b runs 9, 6, 3, 0, and 3 << 1 gives 6.
			const int shift = std::countr_zero(a | b);
			a >>= std::countr_zero(a);
			while (b != 0)
			{
				b >>= std::countr_zero(b);
				if (a > b)
				{
					std::swap(a, b);
				}
				// Both are odd here, so the difference is even and the next round can shift again;
				// at zero the loop ends before that shift.
				b -= a;
			}
			return a << shift;
		}

		template <class Vector>
		[[nodiscard]] Vector SmoothDampVector(const Vector& from, const Vector& to, Vector& velocity,
		                                      const double smoothTime, const Optional<double>& maxSpeed,
		                                      const double deltaTime) noexcept
		{
			const double omega = 2.0 / smoothTime;
			const double x = omega * deltaTime;
			// Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.3683 against
			// 0.3679.
			const double k = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);
			Vector change = from - to;
			if (maxSpeed)
			{
				// Compared as lengths, not squares: a negative limit still counts as exceeded.
				const double maxChange = *maxSpeed * smoothTime;
				const double length = change.length();
				if (length > maxChange)
				{
					change *= (maxChange / length);
				}
			}
			const Vector temp = (velocity + change * omega) * deltaTime;
			velocity = (velocity - temp * omega) * k;
			Vector result = (from - change) + (change + temp) * k;
			// A positive dot product means the result lies beyond the target along the direction
			// of travel, so it is put on the target and the motion stops.
			if ((to - from).dot(result - to) > 0)
			{
				result = to;
				velocity = Vector{};
			}
			return result;
		}
	}

	namespace Math
	{
		int64 GCD(const int64 a, const int64 b) noexcept
		{
			return static_cast<int64>(BinaryGCD(AbsU(a), AbsU(b)));
		}

		int64 LCM(const int64 a, const int64 b) noexcept
		{
			if (a == 0 || b == 0)
			{
				return 0;
			}
			const uint64 ua = AbsU(a);
			const uint64 ub = AbsU(b);
			// Dividing first keeps the intermediate value no larger than the result: 4 and 6 give
			// 4 / 2 * 6 = 12.
			return static_cast<int64>((ua / BinaryGCD(ua, ub)) * ub);
		}

		// Trial division by 2, 3, 5 and 7, then Miller-Rabin with the first twelve primes as bases, which is
		// exact for every n below 3.3e24 and so for the whole 64-bit range.
		bool IsPrime(const uint64 n) noexcept
		{
			if (n <= 7)
			{
				return (n == 2) || (n == 3) || (n == 5) || (n == 7);
			}
			if ((n % 2 == 0) || (n % 3 == 0) || (n % 5 == 0) || (n % 7 == 0))
			{
				return false;
			}
			// The smallest composite without a factor up to 7 is 11 * 11 = 121.
			if (n <= 120)
			{
				return true;
			}
			static constexpr uint64 bases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
			for (const uint64 a : bases)
			{
				if (not IsStrongProbablePrime(n, a))
				{
					return false;
				}
			}
			return true;
		}

		double SmoothDamp(const double from, const double to, double& velocity, const double smoothTime,
		                  const Optional<double>& maxSpeed, const double deltaTime) noexcept
		{
			const double omega = 2.0 / smoothTime;
			const double x = omega * deltaTime;
			const double k = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);
			double change = from - to;
			if (maxSpeed)
			{
				const double maxChange = *maxSpeed * smoothTime;
				change = Clamp(change, -maxChange, maxChange);
			}
			const double temp = (velocity + omega * change) * deltaTime;
			velocity = (velocity - omega * temp) * k;
			double result = (from - change) + (change + temp) * k;
			// Equal answers mean the target was reached or passed, in either direction. Going from
			// 10 to 0, a result of -0.1 compares false with false and snaps to 0, while 3 compares
			// false with true and stands.
			if ((to - from > 0) == (result > to))
			{
				result = to;
				velocity = 0;
			}
			return result;
		}

		Vec2 SmoothDamp(const Vec2& from, const Vec2& to, Vec2& velocity, const double smoothTime,
		                const Optional<double>& maxSpeed, const double deltaTime) noexcept
		{
			return SmoothDampVector(from, to, velocity, smoothTime, maxSpeed, deltaTime);
		}

		Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, const double smoothTime,
		                const Optional<double>& maxSpeed, const double deltaTime) noexcept
		{
			return SmoothDampVector(from, to, velocity, smoothTime, maxSpeed, deltaTime);
		}

		Vec4 SmoothDamp(const Vec4& from, const Vec4& to, Vec4& velocity, const double smoothTime,
		                const Optional<double>& maxSpeed, const double deltaTime) noexcept
		{
			return SmoothDampVector(from, to, velocity, smoothTime, maxSpeed, deltaTime);
		}
	}
}
