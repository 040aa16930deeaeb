// Closed-form solvers up to degree four, and the general real-root finder for the curve intersections.
#include <algorithm>
#include <cmath>
#include "zlv/RootSolver.hpp"

namespace zlv
{
	// The three outcomes differ: one root, none when a nonzero constant can't vanish, and an
	// engaged but empty array when both coefficients are zero and every x is a solution. Callers
	// must not read the empty array as having no solution.
	Optional<Array<double>> SolveLinear(const double a, const double b)
	{
		if (a != 0)
		{
			return Array<double>{-b / a};
		}
		if (b != 0)
		{
			return none;
		}
		return Array<double>{};
	}

	Optional<Array<double>> SolveQuadratic(const double a, const double b, const double c)
	{
		if (a == 0)
		{
			return SolveLinear(b, c);
		}
		Array<double> roots;
		// With c zero, x factors out and the other root is -b / a. This path does not sort, so x²
		// + 3x gives 0 before -3, and x² gives zero twice.
		if (c == 0)
		{
			roots.push_back(0.0);
			if (const auto linear = SolveLinear(a, b))
			{
				roots.insert(roots.end(), linear->begin(), linear->end());
			}
			return roots;
		}
		const double d = b * b - 4 * a * c;
		// A discriminant within 1e-12 of zero counts as a double root, which is listed once. The
		// tolerance is absolute, not scaled to the coefficients.
		if (std::abs(d) <= 1e-12)
		{
			roots.push_back(b * -0.5 / a);
		}
		else if (d > -1e-12)
		{
			const double sq = std::sqrt(d);
			// Picks the sign that adds two magnitudes instead of subtracting them, which avoids
			// cancellation and keeps q away from zero. The other root then comes from the product
			// c / a. For x² - 5x + 6, q = 1 + 5 = 6, so r1 = 12 / 6 = 2 and r2 = 3.
			const double q = (b > 0) ? (-b - sq) : (sq - b);
			const double r1 = 2 * c / q;
			const double r2 = q * 0.5 / a;
			roots.push_back(std::min(r1, r2));
			roots.push_back(std::max(r1, r2));
		}
		if (roots.empty())
		{
			return none;
		}
		return roots;
	}

	// Solves for u = x² and takes both square roots of each u, so x⁴ - 5x² + 4 has u = 1 and 4 and
	// roots -2, -1, 1, 2. A u of zero contributes two zero entries.
	Optional<Array<double>> SolveBiquadratic(const double a, const double b, const double c)
	{
		Array<double> roots;
		if (const auto squares = SolveQuadratic(a, b, c))
		{
			for (double u : *squares)
			{
				// Rounding can push a u that should be zero slightly below it, so values down to
				// -1e-12 are kept and raised to zero before the square root.
				if (u > -1e-12)
				{
					u = std::max(u, 0.0);
					roots.push_back(std::sqrt(u));
					roots.push_back(-std::sqrt(u));
				}
			}
		}
		if (roots.empty())
		{
			return none;
		}
		std::sort(roots.begin(), roots.end());
		return roots;
	}

	// Solves y³ + py + q = 0. Every branch adds a root, and the result is in ascending order.
	Optional<Array<double>> SolveDepressedCubic(const double p, const double q)
	{
		Array<double> roots;
		if (std::abs(q) < 1e-12)
		{
			roots.push_back(0.0);
			if (-p >= 0)
			{
				roots.push_back(std::sqrt(-p));
				roots.push_back(-std::sqrt(-p));
			}
		}
		else if (p != 0)
		{
			const double p3 = p / 3, q2 = q / 2;
			// The sign of D chooses the case: near zero means a repeated root, positive means one
			// real root, negative means three. For p = -3, q = 2, D = -1 + 1 = 0 and e = 1, giving
			// the roots -2 and 1, with the double root 1 listed once.
			const double D = p3 * p3 * p3 + q2 * q2;
			if (std::abs(D) < 1e-12)
			{
				const double e = std::cbrt(q2);
				roots.push_back(-2 * e);
				roots.push_back(e);
			}
			else if (D > 0)
			{
				const double sq = std::sqrt(D);
				roots.push_back(std::cbrt(sq - q2) + std::cbrt(-q2 - sq));
			}
			else
			{
				// D can only be negative when p is, so the square root is real here. The third
				// root follows from the product of all three being -q: for p = -7, q = 6, r1 = 2
				// and r2 = -3 leave r3 = -6 / -6 = 1.
				const double e = 2 * std::sqrt(-p3);
				const double theta = std::atan2(2 * std::sqrt(-D), -q) / 3;
				const double r1 = e * std::cos(theta);
				const double r2 = e * std::cos(theta + 2.0943951023931957);
				const double r3 = ((r1 != 0) and (r2 != 0)) ? (-q / (r1 * r2)) : (-r1 - r2);
				roots.push_back(r1);
				roots.push_back(r2);
				roots.push_back(r3);
			}
		}
		else
		{
			roots.push_back(std::cbrt(-q));
		}
		std::sort(roots.begin(), roots.end());
		return roots;
	}

	// Solves x³ + ax² + bx + c = 0; the leading coefficient is 1 and is not passed. The
	// substitution x = y - a/3 removes the square term.
	Optional<Array<double>> SolveCubic(const double a, const double b, const double c)
	{
		Array<double> roots;
		if (std::abs(c) < 1e-12)
		{
			roots.push_back(0.0);
			if (const auto quadratic = SolveQuadratic(1, a, b))
			{
				roots.insert(roots.end(), quadratic->begin(), quadratic->end());
			}
		}
		else
		{
			const double p = std::fma(a / -3, a, b);
			// Computes 2a³/27 - ab/3 + c. For x³ - 6x² + 11x - 6 this gives p = -1 and q = 0, so y
			// is -1, 0, 1 and the shift by 2 gives 1, 2, 3.
			const double q = std::fma(std::fma(a / 13.5, a, b / -3), a, c);
			if (const auto depressed = SolveDepressedCubic(p, q))
			{
				for (const double y : *depressed)
				{
					roots.push_back(std::fma(-a, 1.0 / 3.0, y));
				}
			}
		}
		std::sort(roots.begin(), roots.end());
		return roots;
	}

	Optional<Array<double>> SolveDepressedQuartic(const double p, const double q, const double r)
	{
		if (q == 0)
		{
			return SolveBiquadratic(1, p, r);
		}
		Array<double> roots;
		if (r == 0)
		{
			roots.push_back(0.0);
			if (const auto cubic = SolveDepressedCubic(p, q))
			{
				roots.insert(roots.end(), cubic->begin(), cubic->end());
			}
		}
		else
		{
			const auto resolvent = SolveCubic(-p, -4 * r, 4 * p * r - q * q);
			if (resolvent and (not resolvent->empty()))
			{
				const double z = resolvent->front();
				if (z - p > -1e-12)
				{
					// The quartic splits into (y² + fy + z/2 + g)(y² - fy + z/2 - g), where f² = z
					// - p and -2fg = q. For p = -25, q = 60, r = -36 the smallest resolvent root
					// is -16, so f = 3 and g = -10. The factors y² + 3y - 18 and y² - 3y + 2 give
					// -6, 3 and 1, 2.
					const double f = std::sqrt(std::max(z - p, 0.0));
					const double g = -q / (2 * f);
					if (const auto first = SolveQuadratic(1, f, z / 2 + g))
					{
						roots.insert(roots.end(), first->begin(), first->end());
					}
					if (const auto second = SolveQuadratic(1, -f, z / 2 - g))
					{
						roots.insert(roots.end(), second->begin(), second->end());
					}
				}
			}
		}
		if (roots.empty())
		{
			return none;
		}
		std::sort(roots.begin(), roots.end());
		return roots;
	}

	// Solves x⁴ + ax³ + bx² + cx + d = 0 through x = y - a/4, which removes the cubic term. Every
	// root shifts by the same amount, so the ascending order survives.
	Optional<Array<double>> SolveQuartic(const double a, const double b, const double c, const double d)
	{
		const double a2 = a * a;
		const double p = std::fma(a2, -3.0 / 8.0, b);
		const double q = std::fma(std::fma(a2, 1.0 / 8.0, b / -2), a, c);
		const double r = std::fma(std::fma(std::fma(a2, -0.01171875, b / 16), a, c / -4), a, d);
		auto roots = SolveDepressedQuartic(p, q, r);
		if (not roots)
		{
			return none;
		}
		for (double& y : *roots)
		{
			y -= a / 4;
		}
		return roots;
	}

	namespace PolynomialRoots
	{
		namespace
		{
			// Horner's scheme; coefficients run from the highest power down to the constant.
			[[nodiscard]] double Evaluate(const Array<double>& c, const double x) noexcept
			{
				double v = 0;
				for (const double k : c)
				{
					v = std::fma(v, x, k);
				}
				return v;
			}

			// A root inside [lo, hi], where the polynomial changes sign and is monotone.
			[[nodiscard]] double Bisect(const Array<double>& c, double lo, double hi, double flo) noexcept
			{
				for (int i = 0; i < 200; ++i)
				{
					const double mid = lo + (hi - lo) * 0.5;
					// Stops once no double lies strictly between the ends, which is as narrow as
					// the bracket can get.
					if ((mid <= lo) or (mid >= hi))
					{
						break;
					}
					const double fm = Evaluate(c, mid);
					if (fm == 0)
					{
						return mid;
					}
					if ((fm < 0) == (flo < 0))
					{
						lo = mid;
						flo = fm;
					}
					else
					{
						hi = mid;
					}
				}
				return lo + (hi - lo) * 0.5;
			}
		}

		// Takes coefficients highest power first and recurses on the derivative, one degree lower
		// each time, down to a line. For x² - 3x + 2 the bound is 4 and the critical point 1.5;
		// the values 30, -0.25 and 6 at -4, 1.5 and 4 change sign twice, so bisection finds 1 and
		// 2. Constants, the zero polynomial and non-finite coefficients give an empty array.
		Array<double> RealRoots(const Array<double>& coefficients)
		{
			Array<double> c;
			size_t first = 0;
			while ((first < coefficients.size()) and (coefficients[first] == 0))
			{
				++first;
			}
			c.assign(coefficients.begin() + static_cast<std::ptrdiff_t>(first), coefficients.end());
			for (const double k : c)
			{
				if (not std::isfinite(k))
				{
					return {};
				}
			}
			if (c.size() <= 1)
			{
				return {};
			}
			const size_t degree = c.size() - 1;
			// Normalised to a leading coefficient of 1.
			const double lead = c[0];
			for (double& k : c)
			{
				k /= lead;
			}
			if (degree == 1)
			{
				return {-c[1]};
			}
			double bound = 0;
			for (size_t i = 1; i < c.size(); ++i)
			{
				bound = std::max(bound, std::abs(c[i]));
			}
			// Cauchy's bound for a polynomial with leading coefficient 1: every real root lies
			// strictly between -bound and bound.
			bound += 1;

			// The derivative's roots split the line into monotone pieces.
			Array<double> derivative(degree);
			for (size_t i = 0; i < degree; ++i)
			{
				derivative[i] = c[i] * static_cast<double>(degree - i);
			}
			Array<double> critical = RealRoots(derivative);
			Array<double> points;
			points.push_back(-bound);
			for (const double x : critical)
			{
				if ((x > -bound) and (x < bound))
				{
					points.push_back(x);
				}
			}
			points.push_back(bound);

			double scale = 0;
			for (const double k : c)
			{
				scale += std::abs(k);
			}
			Array<double> roots;
			double fPrev = Evaluate(c, points[0]);
			for (size_t i = 1; i < points.size(); ++i)
			{
				const double x = points[i];
				const double fx = Evaluate(c, x);
				if ((fPrev < 0 and fx > 0) or (fPrev > 0 and fx < 0))
				{
					roots.push_back(Bisect(c, points[i - 1], x, fPrev));
				}
				// A critical point where the value vanishes is a root of even multiplicity (or a flat crossing).
				if ((i + 1 < points.size()) and
				    (std::abs(fx) <= 1e-12 * scale * std::max(1.0, std::pow(std::abs(x), static_cast<double>(degree)))))
				{
					// Bisection of the piece just before may already have found this root, so a
					// near-equal value is not added again.
					if (roots.empty() or (std::abs(roots.back() - x) > 1e-9 * std::max(1.0, std::abs(x))))
					{
						roots.push_back(x);
					}
					fPrev = 0;
					// The sign test of the next piece starts from the critical point's neighbourhood.
					const double next = points[i + 1];
					const double probe = x + (next - x) * 1e-9;
					fPrev = Evaluate(c, probe);
					if (fPrev == 0)
					{
						fPrev = Evaluate(c, next);
					}
					continue;
				}
				fPrev = fx;
			}
			std::sort(roots.begin(), roots.end());
			return roots;
		}

		// Both ends belong to the interval and are compared without tolerance, so a root rounded
		// just past an end is dropped.
		Array<double> RealRootsInInterval(const Array<double>& coefficients, const double lo, const double hi)
		{
			Array<double> roots = RealRoots(coefficients);
			std::erase_if(roots, [&](const double x) { return not((lo <= x) and (x <= hi)); });
			return roots;
		}
	}
}
