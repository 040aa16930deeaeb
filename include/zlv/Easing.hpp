/*
 * Supplies eleven easing shapes, each as a free in, out and in-out function over one base curve in
 * detail::Easing. A call passes t straight to the base curve, flips it as 1 - f(1 - t) for out, or
 * joins a half-size in curve to a half-size out curve at t = 0.5. Nothing is stored between calls,
 * so the functions can be called in any order. Changing a base curve changes all three of its
 * public forms.
 */
#pragma once
// Easing curves: each maps a progress t (normally 0 to 1) onto an eased progress. The out and in-out
// forms are built from the in form exactly as written, so results match bit for bit; t is not clamped.
#include <cmath>

namespace zlv
{
	namespace detail
	{
		namespace Easing
		{
			[[nodiscard]] constexpr double BounceOut(double u) noexcept
			{
				// k is (11/4) squared, so the first arc reaches exactly the height 1 at u = 4/11:
				// 7.5625 * 16/121 = 1.
				constexpr double k = 7.5625;
				if (u < 0.36363636363636365)
				{
					return k * u * u;
				}
				if (u < 0.7272727272727273)
				{
					// Centres the parabola on 6/11. At both ends v is 2/11 in size, so k * v * v
					// adds 0.25 to the 0.75 floor and the curve meets its neighbours at 1. The
					// later arcs work alike, with floors 0.9375 and 0.984375.
					const double v = u - 0.5454545454545454;
					return k * v * v + 0.75;
				}
				if (u < 0.9090909090909091)
				{
					const double v = u - 0.8181818181818182;
					return k * v * v + 0.9375;
				}
				const double v = u - 0.9545454545454546;
				return k * v * v + 0.984375;
			}

			[[nodiscard]] inline double Linear(double t) noexcept
			{
				return t;
			}

			[[nodiscard]] inline double Sine(double t) noexcept
			{
				return 1 - std::cos(t * 1.5707963267948966);
			}

			[[nodiscard]] inline double Quad(double t) noexcept
			{
				return t * t;
			}

			[[nodiscard]] inline double Cubic(double t) noexcept
			{
				return t * t * t;
			}

			[[nodiscard]] inline double Quart(double t) noexcept
			{
				// The grouping fixes the rounding; t * t * t * t could differ in the last bit.
				return (t * t) * (t * t);
			}

			[[nodiscard]] inline double Quint(double t) noexcept
			{
				return (t * t) * (t * t) * t;
			}

			[[nodiscard]] inline double Expo(double t) noexcept
			{
				// Without the zero case the curve would start at 2^-10, about 0.00098, instead of
				// 0. The test is exact, so a tiny positive t still gives about 0.00098.
				return (t == 0) ? 0.0 : std::exp2((t - 1) * 10);
			}

			[[nodiscard]] inline double Circ(double t) noexcept
			{
				// Needs t within -1 to 1; beyond that the root's argument is negative and the
				// result is NaN. Example: t = 0.6 gives 1 - 0.8 = 0.2.
				return 1 - std::sqrt(1 - t * t);
			}

			[[nodiscard]] inline double Back(double t) noexcept
			{
				// Dips below 0 until t is about 0.63, then climbs to 1. At t = 0.5 it is (1.35079
				// - 1.70158) * 0.25, about -0.088, so callers must accept values outside 0 to 1.
				return (t * 2.70158 - 1.70158) * (t * t);
			}

			[[nodiscard]] inline double Elastic(double t) noexcept
			{
				// The sine term is not zero here: the formula would give about -0.0005, so the
				// start is pinned to 0.
				if (t == 0)
				{
					return 0.0;
				}
				// Pins the end to exactly 1, free of rounding in the sine.
				if (t == 1)
				{
					return 1.0;
				}
				// s comes to 0.075, a quarter of the 0.3 period used below, which puts the wave at
				// its peak when t = 1. Halfway, at t = 0.5, the result is about -0.0156.
				const double s = std::asin(1.0) * 0.047746482927568605;
				return -std::exp2((t - 1) * 10) * std::sin(((t - 1) - s) * 6.283185307179586 / 0.3);
			}

			[[nodiscard]] inline double Bounce(double t) noexcept
			{
				// BounceOut describes the landing, so the in form is its mirror: t = 0.5 gives 1 -
				// 0.765625 = 0.234375.
				return 1 - BounceOut(1 - t);
			}

		}
	}

	[[nodiscard]] inline double EaseInLinear(double t) noexcept
	{
		return detail::Easing::Linear(t);
	}
	[[nodiscard]] inline double EaseOutLinear(double t) noexcept
	{
		// Subtracting twice can round, so the result may differ from t in its last bits.
		return 1 - detail::Easing::Linear(1 - t);
	}
	[[nodiscard]] inline double EaseInOutLinear(double t) noexcept
	{
		return (t < 0.5) ? (detail::Easing::Linear(2 * t) * 0.5)
		                 : ((1 - detail::Easing::Linear(1 - (2 * t - 1))) * 0.5 + 0.5);
	}

	[[nodiscard]] inline double EaseInSine(double t) noexcept
	{
		return detail::Easing::Sine(t);
	}
	[[nodiscard]] inline double EaseOutSine(double t) noexcept
	{
		return 1 - detail::Easing::Sine(1 - t);
	}
	[[nodiscard]] inline double EaseInOutSine(double t) noexcept
	{
		return (t < 0.5) ? (detail::Easing::Sine(2 * t) * 0.5)
		                 : ((1 - detail::Easing::Sine(1 - (2 * t - 1))) * 0.5 + 0.5);
	}

	[[nodiscard]] inline double EaseInQuad(double t) noexcept
	{
		return detail::Easing::Quad(t);
	}
	[[nodiscard]] inline double EaseOutQuad(double t) noexcept
	{
		return 1 - detail::Easing::Quad(1 - t);
	}
	// Worked through: t = 0.25 gives Quad(0.5) * 0.5 = 0.125, and t = 0.75 gives (1 - 0.25) * 0.5
	// + 0.5 = 0.875. At t = 0.5 the second branch runs and gives 0.5, where the halves meet.
	[[nodiscard]] inline double EaseInOutQuad(double t) noexcept
	{
		return (t < 0.5) ? (detail::Easing::Quad(2 * t) * 0.5)
		                 : ((1 - detail::Easing::Quad(1 - (2 * t - 1))) * 0.5 + 0.5);
	}

	[[nodiscard]] inline double EaseInCubic(double t) noexcept
	{
		return detail::Easing::Cubic(t);
	}
	[[nodiscard]] inline double EaseOutCubic(double t) noexcept
	{
		return 1 - detail::Easing::Cubic(1 - t);
	}
	[[nodiscard]] inline double EaseInOutCubic(double t) noexcept
	{
		return (t < 0.5) ? (detail::Easing::Cubic(2 * t) * 0.5)
		                 : ((1 - detail::Easing::Cubic(1 - (2 * t - 1))) * 0.5 + 0.5);
	}

	[[nodiscard]] inline double EaseInQuart(double t) noexcept
	{
		return detail::Easing::Quart(t);
	}
	[[nodiscard]] inline double EaseOutQuart(double t) noexcept
	{
		return 1 - detail::Easing::Quart(1 - t);
	}
	[[nodiscard]] inline double EaseInOutQuart(double t) noexcept
	{
		return (t < 0.5) ? (detail::Easing::Quart(2 * t) * 0.5)
		                 : ((1 - detail::Easing::Quart(1 - (2 * t - 1))) * 0.5 + 0.5);
	}

	[[nodiscard]] inline double EaseInQuint(double t) noexcept
	{
		return detail::Easing::Quint(t);
	}
	[[nodiscard]] inline double EaseOutQuint(double t) noexcept
	{
		return 1 - detail::Easing::Quint(1 - t);
	}
	[[nodiscard]] inline double EaseInOutQuint(double t) noexcept
	{
		return (t < 0.5) ? (detail::Easing::Quint(2 * t) * 0.5)
		                 : ((1 - detail::Easing::Quint(1 - (2 * t - 1))) * 0.5 + 0.5);
	}

	[[nodiscard]] inline double EaseInExpo(double t) noexcept
	{
		return detail::Easing::Expo(t);
	}
	// t = 1 passes exactly 0 to Expo, whose zero case makes the end exactly 1.
	[[nodiscard]] inline double EaseOutExpo(double t) noexcept
	{
		return 1 - detail::Easing::Expo(1 - t);
	}
	[[nodiscard]] inline double EaseInOutExpo(double t) noexcept
	{
		return (t < 0.5) ? (detail::Easing::Expo(2 * t) * 0.5)
		                 : ((1 - detail::Easing::Expo(1 - (2 * t - 1))) * 0.5 + 0.5);
	}

	[[nodiscard]] inline double EaseInCirc(double t) noexcept
	{
		return detail::Easing::Circ(t);
	}
	[[nodiscard]] inline double EaseOutCirc(double t) noexcept
	{
		return 1 - detail::Easing::Circ(1 - t);
	}
	// Doubling t narrows the accepted range to -0.5 to 1.5; outside it the result is NaN.
	[[nodiscard]] inline double EaseInOutCirc(double t) noexcept
	{
		return (t < 0.5) ? (detail::Easing::Circ(2 * t) * 0.5)
		                 : ((1 - detail::Easing::Circ(1 - (2 * t - 1))) * 0.5 + 0.5);
	}

	[[nodiscard]] inline double EaseInBack(double t) noexcept
	{
		return detail::Easing::Back(t);
	}
	// The flip turns the dip into an overshoot: t = 0.5 gives about 1.088.
	[[nodiscard]] inline double EaseOutBack(double t) noexcept
	{
		return 1 - detail::Easing::Back(1 - t);
	}
	[[nodiscard]] inline double EaseInOutBack(double t) noexcept
	{
		return (t < 0.5) ? (detail::Easing::Back(2 * t) * 0.5)
		                 : ((1 - detail::Easing::Back(1 - (2 * t - 1))) * 0.5 + 0.5);
	}

	[[nodiscard]] inline double EaseInElastic(double t) noexcept
	{
		return detail::Easing::Elastic(t);
	}
	[[nodiscard]] inline double EaseOutElastic(double t) noexcept
	{
		return 1 - detail::Easing::Elastic(1 - t);
	}
	[[nodiscard]] inline double EaseInOutElastic(double t) noexcept
	{
		return (t < 0.5) ? (detail::Easing::Elastic(2 * t) * 0.5)
		                 : ((1 - detail::Easing::Elastic(1 - (2 * t - 1))) * 0.5 + 0.5);
	}

	[[nodiscard]] inline double EaseInBounce(double t) noexcept
	{
		return detail::Easing::Bounce(t);
	}
	[[nodiscard]] inline double EaseOutBounce(double t) noexcept
	{
		return 1 - detail::Easing::Bounce(1 - t);
	}
	// Bounces at both ends: t = 0.25 gives 0.234375 * 0.5, about 0.117.
	[[nodiscard]] inline double EaseInOutBounce(double t) noexcept
	{
		return (t < 0.5) ? (detail::Easing::Bounce(2 * t) * 0.5)
		                 : ((1 - detail::Easing::Bounce(1 - (2 * t - 1))) * 0.5 + 0.5);
	}

}
