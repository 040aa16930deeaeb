/*
 * Maps a time onto a repeating wave: the time is reduced to a phase within one period and the
 * value follows from that phase, so no state is kept between calls. Leaving t out reads
 * Scene::Time() afresh at each call. The Duration overloads pass count() on, so t has to be in the
 * unit the Duration counts in.
 */
#pragma once
// Periodic waves of time for blinking and pulsing. u = fmod(t, period) keeps the sign of t, so negative
// times give negative phases; a zero period gives NaN. The *0_1 waves range over 0 to 1, *1_1 over -1 to 1.
#include <cmath>
#include "Duration.hpp"
#include "Scene.hpp"

namespace zlv
{
	namespace Periodic
	{
		[[nodiscard]] inline double Sine0_1(double period, double t = Scene::Time()) noexcept
		{
			const double u = std::fmod(t, period);
			// Dividing by period / (2 pi) turns u into an angle, so one period is a full turn;
			// halving and adding 0.5 moves -1..1 to 0..1. With period 2 and t 0.5 the angle is pi
			// / 2 and the result 1.
			return std::sin(u / (period * 0.15915494309189535)) * 0.5 + 0.5;
		}
		[[nodiscard]] inline double Sine0_1(const Duration& period, double t = Scene::Time()) noexcept
		{
			return Sine0_1(period.count(), t);
		}

		[[nodiscard]] inline double Sine1_1(double period, double t = Scene::Time()) noexcept
		{
			const double u = std::fmod(t, period);
			return std::sin(u / (period * 0.15915494309189535));
		}
		[[nodiscard]] inline double Sine1_1(const Duration& period, double t = Scene::Time()) noexcept
		{
			return Sine1_1(period.count(), t);
		}

		[[nodiscard]] inline double Square0_1(double period, double t = Scene::Time()) noexcept
		{
			const double u = std::fmod(t, period);
			// The midpoint belongs to the second half: period 2 and t 1 give 0.
			return (u < period * 0.5) ? 1.0 : 0.0;
		}
		[[nodiscard]] inline double Square0_1(const Duration& period, double t = Scene::Time()) noexcept
		{
			return Square0_1(period.count(), t);
		}

		[[nodiscard]] inline double Square1_1(double period, double t = Scene::Time()) noexcept
		{
			const double u = std::fmod(t, period);
			return (u < period * 0.5) ? 1.0 : -1.0;
		}
		[[nodiscard]] inline double Square1_1(const Duration& period, double t = Scene::Time()) noexcept
		{
			return Square1_1(period.count(), t);
		}

		[[nodiscard]] inline double Triangle0_1(double period, double t = Scene::Time()) noexcept
		{
			const double u = std::fmod(t, period);
			// r runs from 0 to 2 over the period and is folded back at 1: period 2 gives 0.5 at t
			// 0.5 and again at t 1.5.
			const double r = u / (period * 0.5);
			return (r <= 1) ? r : (2 - r);
		}
		[[nodiscard]] inline double Triangle0_1(const Duration& period, double t = Scene::Time()) noexcept
		{
			return Triangle0_1(period.count(), t);
		}

		[[nodiscard]] inline double Triangle1_1(double period, double t = Scene::Time()) noexcept
		{
			const double u = std::fmod(t, period);
			const double r = u / (period * 0.5);
			// The same fold stretched to -1..1; both branches give 1 where they meet at r = 1.
			return (r <= 1) ? (2 * r - 1) : (3 - 2 * r);
		}
		[[nodiscard]] inline double Triangle1_1(const Duration& period, double t = Scene::Time()) noexcept
		{
			return Triangle1_1(period.count(), t);
		}

		[[nodiscard]] inline double Sawtooth0_1(double period, double t = Scene::Time()) noexcept
		{
			const double u = std::fmod(t, period);
			return u / period;
		}
		[[nodiscard]] inline double Sawtooth0_1(const Duration& period, double t = Scene::Time()) noexcept
		{
			return Sawtooth0_1(period.count(), t);
		}

		[[nodiscard]] inline double Sawtooth1_1(double period, double t = Scene::Time()) noexcept
		{
			const double u = std::fmod(t, period);
			return u / period * 2 - 1;
		}
		[[nodiscard]] inline double Sawtooth1_1(const Duration& period, double t = Scene::Time()) noexcept
		{
			return Sawtooth1_1(period.count(), t);
		}

		[[nodiscard]] inline double Jump0_1(double period, double t = Scene::Time()) noexcept
		{
			const double u = std::fmod(t, period);
			double r = u / (period * 0.5);
			// The second half mirrors the first, so the curve falls the way it rose.
			if (r > 1)
			{
				r = 2 - r;
			}
			// A parabola that rises fast and flattens at the top, like a thrown ball: period 2
			// gives 0.75 at t 0.5, 1 at t 1 and 0.75 at t 1.5.
			return 2 * r - r * r;
		}
		[[nodiscard]] inline double Jump0_1(const Duration& period, double t = Scene::Time()) noexcept
		{
			return Jump0_1(period.count(), t);
		}

		[[nodiscard]] inline double Jump1_1(double period, double t = Scene::Time()) noexcept
		{
			return Jump0_1(period, t) * 2 - 1;
		}
		[[nodiscard]] inline double Jump1_1(const Duration& period, double t = Scene::Time()) noexcept
		{
			return Jump1_1(period.count(), t);
		}

	}
}
