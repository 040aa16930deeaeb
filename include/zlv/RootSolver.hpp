#pragma once
// Real roots of polynomials: closed-form solvers up to degree four, and a general real-root finder for the
// curve intersections of higher degree.
#include "Array.hpp"
#include "Common.hpp"

namespace zlv
{
	// Each returns no value when no real root is found, the roots otherwise (sorted where the solver says so,
	// double roots not merged); only SolveLinear(0, 0) returns a value with no roots: every x solves it.

	// a x + b = 0
	[[nodiscard]] Optional<Array<double>> SolveLinear(double a, double b);
	// a x^2 + b x + c = 0
	[[nodiscard]] Optional<Array<double>> SolveQuadratic(double a, double b, double c);
	// a x^4 + b x^2 + c = 0, sorted
	[[nodiscard]] Optional<Array<double>> SolveBiquadratic(double a, double b, double c);
	// x^3 + p x + q = 0, sorted
	[[nodiscard]] Optional<Array<double>> SolveDepressedCubic(double p, double q);
	// x^3 + a x^2 + b x + c = 0, sorted
	[[nodiscard]] Optional<Array<double>> SolveCubic(double a, double b, double c);
	// x^4 + p x^2 + q x + r = 0, sorted
	[[nodiscard]] Optional<Array<double>> SolveDepressedQuartic(double p, double q, double r);
	// x^4 + a x^3 + b x^2 + c x + d = 0
	[[nodiscard]] Optional<Array<double>> SolveQuartic(double a, double b, double c, double d);

	namespace PolynomialRoots
	{
		// All real roots, ascending, of the polynomial whose coefficients run from the highest degree down to
		// the constant term. Leading zero coefficients are dropped; the zero polynomial has no roots.
		[[nodiscard]] Array<double> RealRoots(const Array<double>& coefficients);
		// The real roots inside the closed interval [lo, hi], ascending.
		[[nodiscard]] Array<double> RealRootsInInterval(const Array<double>& coefficients, double lo, double hi);
	}
}
