// Intersection points of lines, curves, ellipses and rounded rectangles, and the tests decided through them.
#include <limits>
#include "QueryPrimitives.hpp"
#include "zlv/RootSolver.hpp"

namespace zlv
{
	using namespace detail::query;

	namespace
	{
		// Power form c2 * t^2 + c1 * t + c0 of the curve, which is what the root solvers need. For
		// one coordinate with control values 0, 1 and 4, the coefficients are 2, 2 and 0, and
		// at(0.5) gives 0.5 + 1 = 1.5, the same as the Bezier form.
		struct Bezier2Power
		{
			Vec2 c2, c1, c0;

			explicit Bezier2Power(const Bezier2& b) noexcept
			    : c2{b.p0 - b.p1 * 2 + b.p2}, c1{(b.p1 - b.p0) * 2}, c0{b.p0}
			{
			}
			[[nodiscard]] Vec2 at(const double t) const noexcept { return c2 * (t * t) + c1 * t + c0; }
		};

		// The cubic counterpart. At t = 1 the four coefficients add up to p3 and at t = 0 only p0
		// remains, which is a quick check when changing the signs.
		struct Bezier3Power
		{
			Vec2 c3, c2, c1, c0;

			explicit Bezier3Power(const Bezier3& b) noexcept
			    : c3{-b.p0 + b.p1 * 3 - b.p2 * 3 + b.p3}, c2{b.p0 * 3 - b.p1 * 6 + b.p2 * 3}, c1{b.p0 * -3 + b.p1 * 3},
			      c0{b.p0}
			{
			}
			[[nodiscard]] Vec2 at(const double t) const noexcept { return c3 * (t * t * t) + c2 * (t * t) + c1 * t + c0; }
		};

		// The implicit form n.P + k = 0 of a segment's line.
		struct ImplicitLine
		{
			// n is perpendicular to the segment but not normalised, so n.P + k is the signed
			// distance times the segment's length. Only its zeros are used, so the scale does not
			// matter. For (0, 1) to (2, 1), n = (0, 2) and k = -2, which is zero for every point
			// with y = 1.
			Vec2 n;
			double k;

			explicit ImplicitLine(const Line& l) noexcept
			    : n{l.begin.y - l.end.y, l.end.x - l.begin.x}, k{l.begin.x * l.end.y - l.end.x * l.begin.y}
			{
			}
		};

		// The roots come from the infinite line through the segment, so each one is checked twice:
		// t must lie on the curve and the point must lie near the segment. The result is either
		// none or a non-empty array, and the has_value tests built on it depend on that.
		template <class Curve>
		[[nodiscard]] Optional<Array<Vec2>> KeepRootsNearSegment(const Optional<Array<double>>& roots, const Line& line,
		                                                        const Curve& curve)
		{
			if (not roots)
			{
				return none;
			}
			Array<Vec2> points;
			for (double t : *roots)
			{
				// The small slack accepts roots that rounding moved just past a curve end; the
				// clamp then puts them back on the curve.
				if ((-1e-12 < t) and (t < 1 + 1e-12))
				{
					t = std::clamp(t, 0.0, 1.0);
					const Vec2 p = curve.at(t);
					// The point is accepted within one unit of the segment, so a reported hit may
					// lie slightly beyond the segment's end.
					if (ShapeQuery::DistanceSq(p, line) < 1.0)
					{
						points.push_back(p);
					}
				}
			}
			if (points.empty())
			{
				return none;
			}
			return points;
		}

		[[nodiscard]] bool BoxesOverlapStrictly(const double minX, const double maxX, const double minY, const double maxY,
		                                        const Ellipse& e) noexcept
		{
			// Strict comparisons: boxes that only share an edge do not overlap, so contact exactly
			// at that edge is treated as no intersection.
			return (minX < e.x + e.a) and (e.x - e.a < maxX) and (minY < e.y + e.b) and (e.y - e.b < maxY);
		}

		[[nodiscard]] RectF EllipseBox(const Ellipse& e) noexcept { return RectF{e.x - e.a, e.y - e.b, e.a * 2, e.b * 2}; }

		// C1: a quadratic curve against a closed shape given by its point rule and its sides.
		template <class PointRule>
		[[nodiscard]] bool CurveClosedShape(const Bezier2& curve, PointRule&& contains, const Vec2* corners,
		                                    const size_t count)
		{
			// Needed for a curve that lies wholly inside and so meets no side. Testing the ends is
			// enough, since a curve with both ends outside must cross a side to get in.
			if (contains(curve.p0) or contains(curve.p2))
			{
				return true;
			}
			for (size_t i = 0; i < count; ++i)
			{
				// Only the presence of a result matters here. The one-unit tolerance of the line
				// and curve overload applies to each side.
				if (ShapeQuery::IntersectAt(Line{corners[i], corners[(i + 1) % count]}, curve))
				{
					return true;
				}
			}
			return false;
		}

		[[nodiscard]] Line Stretched(const Line& l, const double length) noexcept
		{
			// A line without length has no direction to normalise, so it is returned unchanged.
			if (l.begin == l.end)
			{
				return l;
			}
			// Both ends move outward by length, and a negative length shortens the line. For (0,
			// 0) to (10, 0) and -2, d is (-2, 0) and the result runs from (2, 0) to (8, 0).
			const Vec2 d = (l.end - l.begin).normalized() * length;
			return Line{l.begin - d, l.end + d};
		}
	}

	// Drops neighbouring repeats and a last point equal to the first, keeping the order. The
	// sequence A, A, B, C, A becomes A, B, C, but A, B, A, C stays as it is because its repeats
	// are not adjacent.
	void detail::DeduplicatePoints(Array<Vec2>& points)
	{
		if (points.size() < 2)
		{
			return;
		}
		Array<Vec2> kept;
		kept.reserve(points.size());
		for (const Vec2& p : points)
		{
			if (kept.empty() or (kept.back() != p))
			{
				kept.push_back(p);
			}
		}
		if ((kept.size() >= 2) and (kept.front() == kept.back()))
		{
			kept.pop_back();
		}
		points = std::move(kept);
	}

	namespace ShapeQuery
	{
		// Uses the same quadratic as SegmentEllipse but has three outcomes: none for no contact,
		// an empty array for a segment wholly inside the ellipse, and otherwise the boundary
		// points. Callers must therefore not read an empty array as a miss.
		Optional<Array<Vec2>> IntersectAt(const Line& a, const Ellipse& b)
		{
			const double px = a.begin.x - b.x, py = a.begin.y - b.y;
			const Vec2 d = a.end - a.begin;
			const double a2 = b.a * b.a, b2 = b.b * b.b;
			const double k2 = d.x * d.x / a2 + d.y * d.y / b2;
			const double k1 = px * d.x / a2 + py * d.y / b2;
			const double k0 = px * px / a2 + py * py / b2 - 1;
			double disc = k1 * k1 - k0 * k2;
			if (std::abs(disc) < 10 * 1e-15 * std::max({std::abs(k2), std::abs(k1), std::abs(k0)}))
			{
				disc = 0;
			}
			// Written as a negated comparison so that a NaN discriminant also ends as no contact.
			if (not(disc >= 0))
			{
				return none;
			}
			const auto in = [](const double t) { return (0 <= t) and (t <= 1); };
			if (disc == 0)
			{
				const double t = -k1 / k2;
				if (in(t))
				{
					return Array<Vec2>{a.begin + d * t};
				}
				return none;
			}
			const double root = std::sqrt(disc);
			const auto nudge = [](double t) {
				if (t > 1)
				{
					t -= 1e-15;
				}
				else if (t < 0)
				{
					t += 1e-15;
				}
				return t;
			};
			const double t1 = nudge((-k1 + root) / k2);
			const double t2 = nudge((-k1 - root) / k2);
			if ((not in(t1)) and (not in(t2)))
			{
				// Both roots on the same side of the segment mean that it stops short of the
				// ellipse or starts beyond it. Roots on opposite sides mean that it is enclosed,
				// which gives the empty array.
				if (((t1 < 0) and (t2 < 0)) or ((t1 > 1) and (t2 > 1)))
				{
					return none;
				}
				return Array<Vec2>{};
			}
			Array<Vec2> points;
			// t2 is the smaller root because k2 is positive, so adding it first orders the points
			// from begin to end.
			if (in(t2))
			{
				points.push_back(a.begin + d * t2);
			}
			if (in(t1))
			{
				points.push_back(a.begin + d * t1);
			}
			return points;
		}

		Optional<Array<Vec2>> IntersectAt(const Line& a, const Bezier2& b)
		{
			const Bezier2Power c{b};
			const ImplicitLine l{a};
			// Inserting the curve's power form into n.P + k = 0 leaves a quadratic in t, whose
			// roots are the crossings with the infinite line.
			const double A = l.n.dot(c.c2), B = l.n.dot(c.c1);
			// The terms nearly cancel when the curve starts close to the line, so fused operations
			// are used to save roundings in that small remainder.
			const double C = std::fma(l.n.x, c.c0.x, std::fma(l.n.y, c.c0.y, l.k));
			return KeepRootsNearSegment(SolveQuadratic(A, B, C), a, c);
		}

		Optional<Array<Vec2>> IntersectAt(const Line& a, const Bezier3& b)
		{
			const Bezier3Power c{b};
			const ImplicitLine l{a};
			const double A = l.n.dot(c.c3), B = l.n.dot(c.c2), C = l.n.dot(c.c1);
			const double D = std::fma(l.n.x, c.c0.x, std::fma(l.n.y, c.c0.y, l.k));
			// SolveCubic is given coefficients divided by the leading one, so A must not be zero.
			// When it is, the cubic term has vanished along the line's normal and the undivided
			// remainder goes to the quadratic solver.
			const auto roots = (A != 0) ? SolveCubic(B / A, C / A, D / A) : SolveQuadratic(B, C, D);
			return KeepRootsNearSegment(roots, a, c);
		}

		Optional<Array<Vec2>> IntersectAt(const Bezier2& a, const Ellipse& b)
		{
			const double minX = std::min({a.p0.x, a.p1.x, a.p2.x}), maxX = std::max({a.p0.x, a.p1.x, a.p2.x});
			const double minY = std::min({a.p0.y, a.p1.y, a.p2.y}), maxY = std::max({a.p0.y, a.p1.y, a.p2.y});
			// A Bezier curve stays within the box of its control points, so separate boxes rule
			// out contact before the quartic is built.
			if (not BoxesOverlapStrictly(minX, maxX, minY, maxY, b))
			{
				return none;
			}
			const Bezier2Power c{a};
			const double A2 = b.a * b.a, B2 = b.b * b.b, cx = b.x, cy = b.y;
			const Vec2 c2 = c.c2, c1 = c.c1, c0 = c.c0;
			// Coefficients of B2 * (x(t) - cx)^2 + A2 * (y(t) - cy)^2 - A2 * B2, from t^4 down to
			// the constant. The ellipse equation is multiplied by A2 * B2, so nothing is divided
			// by the radii.
			const Array<double> coefficients{
			    c2.y * c2.y * A2 + c2.x * c2.x * B2,
			    2 * (c2.y * c1.y * A2 + c2.x * c1.x * B2),
			    (2 * c2.y * c0.y + c1.y * c1.y) * A2 + (2 * c2.x * c0.x + c1.x * c1.x) * B2 -
			        2 * (c2.y * cy * A2 + c2.x * cx * B2),
			    2 * (c1.y * A2 * (c0.y - cy) + c1.x * B2 * (c0.x - cx)),
			    (cx * cx + c0.x * c0.x) * B2 + (cy * cy + c0.y * c0.y) * A2 - 2 * (cx * B2 * c0.x + cy * A2 * c0.y) - B2 * A2};
			Array<Vec2> points;
			for (const double t : PolynomialRoots::RealRoots(coefficients))
			{
				if ((0 <= t) and (t <= 1))
				{
					points.push_back(c.at(t));
				}
			}
			if (points.empty())
			{
				// Without a crossing the curve is entirely on one side of the ellipse, so an end
				// inside means that all of it is inside, reported as an empty array.
				if (PointInEllipse(a.p0, b) or PointInEllipse(a.p2, b))
				{
					return Array<Vec2>{};
				}
				return none;
			}
			return points;
		}

		Optional<Array<Vec2>> IntersectAt(const Bezier3& a, const Ellipse& b)
		{
			const double minX = std::min({a.p0.x, a.p1.x, a.p2.x, a.p3.x});
			const double maxX = std::max({a.p0.x, a.p1.x, a.p2.x, a.p3.x});
			const double minY = std::min({a.p0.y, a.p1.y, a.p2.y, a.p3.y});
			const double maxY = std::max({a.p0.y, a.p1.y, a.p2.y, a.p3.y});
			if (not BoxesOverlapStrictly(minX, maxX, minY, maxY, b))
			{
				return none;
			}
			const Bezier3Power c{a};
			const double A2 = b.a * b.a, B2 = b.b * b.b, cx = b.x, cy = b.y;
			const Vec2 c3 = c.c3, c2 = c.c2, c1 = c.c1, c0 = c.c0;
			// The same equation as for the quadratic curve, now of degree six, again from the
			// highest power down. The search interval passed to the solver below replaces the
			// range check on t.
			const Array<double> coefficients{
			    c3.y * c3.y * A2 + c3.x * c3.x * B2,
			    2 * (c2.y * c3.y * A2 + c2.x * c3.x * B2),
			    c2.x * c2.x * B2 + 2 * (c1.y * c3.y * A2 + c1.x * c3.x * B2) + c2.y * c2.y * A2,
			    2 * c3.x * B2 * (c0.x - cx) + 2 * c3.y * A2 * (c0.y - cy) + 2 * (c1.y * c2.y * A2 + c1.x * c2.x * B2),
			    2 * c2.x * B2 * (c0.x - cx) + 2 * c2.y * A2 * (c0.y - cy) + c1.x * c1.x * B2 + c1.y * c1.y * A2,
			    2 * c1.x * B2 * (c0.x - cx) + 2 * c1.y * A2 * (c0.y - cy),
			    c0.x * c0.x * B2 - 2 * c0.y * cy * A2 - 2 * c0.x * cx * B2 + c0.y * c0.y * A2 + cx * cx * B2 +
			        cy * cy * A2 - B2 * A2};
			Array<double> roots = PolynomialRoots::RealRootsInInterval(coefficients, 0.0, 1.0);
			// The duplicate scan compares only neighbours, so the roots have to be sorted first.
			// After a removal i stays put, because the next root has moved into that position.
			std::sort(roots.begin(), roots.end());
			for (size_t i = 1; i < roots.size();)
			{
				if (std::abs(roots[i] - roots[i - 1]) < 1e-15)
				{
					roots.remove_at(i);
				}
				else
				{
					++i;
				}
			}
			Array<Vec2> points;
			for (const double t : roots)
			{
				points.push_back(c.at(t));
			}
			if (points.empty())
			{
				if (PointInEllipse(a.p0, b) or PointInEllipse(a.p3, b))
				{
					return Array<Vec2>{};
				}
				return none;
			}
			return points;
		}

		Optional<Array<Vec2>> IntersectAt(const Ellipse& e1, const Ellipse& e2)
		{
			// Identical ellipses share every boundary point, so no finite list exists; the empty
			// array reports contact without points.
			if ((e1.x == e2.x) and (e1.y == e2.y) and (e1.a == e2.a) and (e1.b == e2.b))
			{
				return Array<Vec2>{};
			}
			// Each bounding box is tested against the other ellipse itself, which rejects more
			// than comparing the two boxes would.
			if ((not RectEllipse(EllipseBox(e2), e1)) or (not RectEllipse(EllipseBox(e1), e2)))
			{
				return none;
			}
			const double x1 = e1.x, y1 = e1.y, a1 = e1.a, b1 = e1.b;
			const double x2 = e2.x, y2 = e2.y, a2 = e2.a, b2 = e2.b;
			// Points of e1 are written as x1 + a1 * c and y1 + b1 * s with s^2 = 1 - c^2. In the
			// equation of e2 this gives E * c^2 + G * c + H = I * s, and squaring removes s and
			// leaves the quartic k4 to k0 in c. For equal circles of radius 5 at (0, 0) and (6,
			// 0), E = 0, G = -2.4 and H = 1.44, so c = 0.6 and the points are (3, 4) and (3, -4).
			const double D = (b1 / b2) * (b1 / b2);
			const double E = (a1 / a2) * (a1 / a2) - D;
			const double G = 2 * a1 * (x1 - x2) / (a2 * a2);
			const double I = -2 * b1 * (y1 - y2) / (b2 * b2);
			const double H = (y1 - y2) * (y1 - y2) / (b2 * b2) + (x1 - x2) * (x1 - x2) / (a2 * a2) + D - 1;
			const double k4 = E * E, k3 = 2 * E * G, k2 = G * G + I * I + 2 * E * H, k1 = 2 * G * H, k0 = H * H - I * I;
			Optional<Array<double>> roots;
			if (I == 0)
			{
				// Centres at the same height: the quartic is the square of E c^2 + G c + H, whose double roots
				// the closed-form quartic loses to rounding. The quadratic gives them exactly.
				roots = SolveQuadratic(E, G, H);
			}
			else if (k4 != 0)
			{
				if ((k3 != 0) or (k1 != 0))
				{
					roots = SolveQuartic(k3 / k4, k2 / k4, k1 / k4, k0 / k4);
				}
				else
				{
					roots = SolveBiquadratic(k4, k2, k0);
				}
			}
			else if (k3 != 0)
			{
				roots = SolveCubic(k2 / k3, k1 / k3, k0 / k3);
			}
			else
			{
				// Reached when E is 0, as for two circles or ellipses of equal proportions: the
				// two highest terms vanish with it.
				roots = SolveQuadratic(k2, k1, k0);
			}
			Array<Vec2> points;
			if (roots)
			{
				for (const double c : *roots)
				{
					// c stands for a cosine, so values beyond 1 in size belong to no point of e1
					// and would make the square root below invalid.
					if (std::abs(c) <= 1)
					{
						const double s = b1 * std::sqrt(1 - c * c);
						const double px = x1 + c * a1;
						// Squaring lost the sign of s, so both candidates are tried and put into
						// the equation of e2. Only those that satisfy it within 1e-8 are kept.
						for (const double py : {y1 + s, y1 - s})
						{
							const double v = (py - y2) * (py - y2) / (b2 * b2) + (px - x2) * (px - x2) / (a2 * a2) - 1;
							if (std::abs(v) < 1e-8)
							{
								points.emplace_back(px, py);
							}
						}
					}
				}
			}
			if (points.empty())
			{
				// With no common boundary point, the four extreme points decide whether one
				// ellipse is inside the other, which gives the empty array, or apart from it,
				// which gives none.
				const auto allInside = [](const Ellipse& of, const Ellipse& in) {
					return PointInEllipse(Vec2{of.x, of.y - of.b}, in) and PointInEllipse(Vec2{of.x + of.a, of.y}, in) and
					       PointInEllipse(Vec2{of.x, of.y + of.b}, in) and PointInEllipse(Vec2{of.x - of.a, of.y}, in);
				};
				if (allInside(e2, e1) or allInside(e1, e2))
				{
					return Array<Vec2>{};
				}
				return none;
			}
			return points;
		}

		Optional<Array<Vec2>> IntersectAt(const Ellipse& e, const RoundRect& rr)
		{
			const double r = rr.r;
			// C lists the corners in order around the rectangle, and O[k] is the step of length r
			// from C[k] along the side that starts there. C[k] + O[k] is thus where the straight
			// part begins, and O[(k + 2) % 4] steps back from the next corner.
			const Vec2 C[4] = {{rr.x, rr.y}, {rr.x + rr.w, rr.y}, {rr.x + rr.w, rr.y + rr.h}, {rr.x, rr.y + rr.h}};
			const Vec2 O[4] = {{r, 0}, {0, r}, {-r, 0}, {0, -r}};
			Array<Vec2> points;
			for (int k = 0; k < 4; ++k)
			{
				const Line edge{C[k] + O[k], C[(k + 1) % 4] + O[(k + 2) % 4]};
				if (const auto hit = IntersectAt(edge, e))
				{
					points.insert(points.end(), hit->begin(), hit->end());
				}
				const Vec2 center = C[k] + O[k] + O[(k + 1) % 4];
				if (const auto hit = IntersectAt(Ellipse{center, r, r}, e))
				{
					// The whole corner circle was intersected, but only its outer quarter belongs
					// to the outline. That quarter lies in a square of size r centred between the
					// corner and the circle's centre. With the corner at (0, 0) and r = 4, the
					// centre is (4, 4), m is (2, 2), and x and y from 0 up to but not including 4
					// are kept.
					const Vec2 m = (C[k] + center) * 0.5;
					for (const Vec2& p : *hit)
					{
						if ((m.x - r / 2 <= p.x) and (p.x < m.x - r / 2 + r) and (m.y - r / 2 <= p.y) and
						    (p.y < m.y - r / 2 + r))
						{
							points.push_back(p);
						}
					}
				}
			}
			if (not points.empty())
			{
				// A crossing where a straight side joins an arc can be found by both, so repeats
				// are removed.
				detail::DeduplicatePoints(points);
				return points;
			}
			// No outline point was found, so if the ellipse's extreme points are all in the
			// rounded rectangle, the whole ellipse is inside it.
			if (PointInRoundRect(Vec2{e.x + e.a, e.y}, rr) and PointInRoundRect(Vec2{e.x, e.y + e.b}, rr) and
			    PointInRoundRect(Vec2{e.x - e.a, e.y}, rr) and PointInRoundRect(Vec2{e.x, e.y - e.b}, rr))
			{
				return Array<Vec2>{};
			}
			// The opposite case, the ellipse around the rounded rectangle, is accepted only if
			// every shortened side and every corner circle is in contact with the ellipse. Contact
			// includes being enclosed, and the first failure ends both loops.
			bool enclosing = true;
			for (int k = 0; (k < 4) and enclosing; ++k)
			{
				const Line edge = Stretched(Line{C[k], C[(k + 1) % 4]}, -r);
				// When the rounding uses up a whole side, the shortened edge is a single point and
				// counts as passed; the corner circles still have to pass.
				if (not((edge.begin == edge.end) or SegmentEllipse(edge.begin, edge.end, e)))
				{
					enclosing = false;
				}
			}
			const Vec2 corners[4] = {{rr.x + r, rr.y + r}, {rr.x + rr.w - r, rr.y + r}, {rr.x + rr.w - r, rr.y + rr.h - r},
			                         {rr.x + r, rr.y + rr.h - r}};
			for (int k = 0; (k < 4) and enclosing; ++k)
			{
				if (not IntersectAt(Ellipse{corners[k], r, r}, e))
				{
					enclosing = false;
				}
			}
			if (enclosing)
			{
				return Array<Vec2>{};
			}
			return none;
		}

		// An empty or one-point string yields none, and the empty array is never returned.
		// Crossings at a vertex shared by two segments may be found twice, hence the final
		// deduplication.
		template <class Curve>
		static Optional<Array<Vec2>> LineStringCurve(const LineString& a, const Curve& b)
		{
			if (a.empty())
			{
				return none;
			}
			Array<Vec2> points;
			for (size_t i = 1; i < a.size(); ++i)
			{
				if (const auto hit = IntersectAt(Line{a[i - 1], a[i]}, b))
				{
					points.insert(points.end(), hit->begin(), hit->end());
				}
			}
			if (points.empty())
			{
				return none;
			}
			detail::DeduplicatePoints(points);
			return points;
		}

		Optional<Array<Vec2>> IntersectAt(const LineString& a, const Bezier2& b) { return LineStringCurve(a, b); }
		Optional<Array<Vec2>> IntersectAt(const LineString& a, const Bezier3& b) { return LineStringCurve(a, b); }

		double Distance(const Vec2& point, const Bezier2& curve)
		{
			const Vec2 A = curve.p0 - curve.p1 * 2 + curve.p2;
			const Vec2 Bv = curve.p1 - curve.p0;
			const Vec2 Dv = point - curve.p0;
			const double h = A.lengthSq();
			// The nearest point has its offset to the given point at right angles to the tangent.
			// Setting that dot product to zero gives h * t^3 + k2 * t^2 + k1 * t + k0 = 0. If p1
			// is midway between the ends, h and k2 are 0: for (0, 0), (1, 0), (2, 0) and the point
			// (1, 3), 2t - 1 = 0 remains, so t = 0.5 and the distance is 3.
			const double k2 = 3 * A.dot(Bv), k1 = 2 * Bv.lengthSq() - Dv.dot(A), k0 = -Dv.dot(Bv);
			const auto roots = (h != 0) ? SolveCubic(k2 / h, k1 / h, k0 / h) : SolveQuadratic(k2, k1, k0);
			double m = std::numeric_limits<double>::infinity();
			if (roots)
			{
				const Bezier2Power c{curve};
				for (double t : *roots)
				{
					if ((-1e-12 < t) and (t < 1 + 1e-12))
					{
						t = std::clamp(t, 0.0, 1.0);
						m = std::min(m, (point - c.at(t)).length());
					}
				}
			}
			// The ends are always compared, because the minimum may lie there without being a
			// root. They also keep the result finite when no root was usable.
			return std::min({m, (point - curve.p0).length(), (point - curve.p2).length()});
		}

		bool Intersect(const Vec2& a, const Bezier2& b) { return Distance(a, b) < 1.0; }
		bool Intersect(const Line& a, const Bezier2& b) { return IntersectAt(a, b).has_value(); }
		bool Intersect(const Line& a, const Bezier3& b) { return IntersectAt(a, b).has_value(); }
		bool Intersect(const Rect& a, const Bezier2& b) { return Intersect(ToRectF(a), b); }
		bool Intersect(const RectF& a, const Bezier2& b)
		{
			const Vec2 corners[4] = {{a.x, a.y}, {a.x + a.w, a.y}, {a.x + a.w, a.y + a.h}, {a.x, a.y + a.h}};
			return CurveClosedShape(b, [&](const Vec2 p) { return PointInRect(p, a); }, corners, 4);
		}
		bool Intersect(const Triangle& a, const Bezier2& b)
		{
			const Vec2 corners[3] = {a.p0, a.p1, a.p2};
			return CurveClosedShape(b, [&](const Vec2 p) { return PointInTriangle(p, a); }, corners, 3);
		}
		bool Intersect(const Quad& a, const Bezier2& b)
		{
			const Vec2 corners[4] = {a.p0, a.p1, a.p2, a.p3};
			return CurveClosedShape(b, [&](const Vec2 p) { return PointInQuad(p, a); }, corners, 4);
		}
		// has_value is also true for an empty array, so full containment counts as an
		// intersection. The circle is passed as an ellipse with equal radii.
		bool Intersect(const Circle& a, const Ellipse& b) { return IntersectAt(Ellipse{a.center, a.r, a.r}, b).has_value(); }
		bool Intersect(const Circle& a, const Bezier2& b) { return IntersectAt(b, Ellipse{a.center, a.r, a.r}).has_value(); }
		bool Intersect(const Circle& a, const Bezier3& b) { return IntersectAt(b, Ellipse{a.center, a.r, a.r}).has_value(); }
		bool Intersect(const Ellipse& a, const Bezier2& b) { return IntersectAt(b, a).has_value(); }
		bool Intersect(const Ellipse& a, const Bezier3& b) { return IntersectAt(b, a).has_value(); }

		bool Intersect(const Ellipse& a, const Ellipse& b)
		{
			if ((not RectEllipse(EllipseBox(b), a)) or (not RectEllipse(EllipseBox(a), b)))
			{
				return false;
			}
			const Vec2 directions[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
			for (const Vec2& d : directions)
			{
				// Extreme points of either ellipse inside the other settle most overlaps,
				// containment included, without solving the quartic.
				if (PointInEllipse(Vec2{b.x + d.x * b.a, b.y + d.y * b.b}, a) or
				    PointInEllipse(Vec2{a.x + d.x * a.a, a.y + d.y * a.b}, b))
				{
					return true;
				}
			}
			return IntersectAt(a, b).has_value();
		}

		bool Intersect(const Ellipse& a, const RoundRect& b)
		{
			const Vec2 extremes[4] = {{a.x + a.a, a.y}, {a.x, a.y + a.b}, {a.x - a.a, a.y}, {a.x, a.y - a.b}};
			for (const Vec2& p : extremes)
			{
				if (PointInRoundRect(p, b))
				{
					return true;
				}
			}
			const double r = b.r;
			const Vec2 C[4] = {{b.x, b.y}, {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}};
			for (int k = 0; k < 4; ++k)
			{
				// The sides are shortened by r at both ends so that the removed corner areas
				// cannot cause a hit. An ellipse that encloses a side is found here too, since
				// SegmentEllipse accepts enclosed segments.
				const Line edge = Stretched(Line{C[k], C[(k + 1) % 4]}, -r);
				if (SegmentEllipse(edge.begin, edge.end, a))
				{
					return true;
				}
			}
			const Vec2 corners[4] = {{b.x + r, b.y + r}, {b.x + b.w - r, b.y + r}, {b.x + b.w - r, b.y + b.h - r},
			                         {b.x + r, b.y + b.h - r}};
			for (const Vec2& c : corners)
			{
				// The full circle is tested, not just its outer arc, because the answer concerns
				// the filled shape and not its outline.
				if (IntersectAt(Ellipse{c, r, r}, a))
				{
					return true;
				}
			}
			return IntersectAt(a, b).has_value();
		}

		bool Intersect(const LineString& a, const Bezier2& b) { return IntersectAt(a, b).has_value(); }
		bool Intersect(const LineString& a, const Bezier3& b) { return IntersectAt(a, b).has_value(); }
	}

	RectF Bezier3::boundingRect() const
	{
		const auto axis = [](const double e0, const double p1, const double p2, const double e3) {
			const double c3 = -e0 + 3 * p1 - 3 * p2 + e3, c2 = 3 * e0 - 6 * p1 + 3 * p2, c1 = -3 * e0 + 3 * p1;
			double lo = std::min(e0, e3), hi = std::max(e0, e3);
			// On each axis the extremes are at the ends or where the derivative 3 * c3 * t^2 + 2 *
			// c2 * t + c1 is zero. For the values 0, 0, 3, 0 the roots are 0 and 2/3, and the
			// curve reaches 4/3, so the box is tighter than one around the control points.
			if (const auto roots = SolveQuadratic(3 * c3, 2 * c2, c1))
			{
				for (const double t : *roots)
				{
					if ((0 <= t) and (t <= 1))
					{
						// Evaluates the cubic by nested multiplication, with one rounding per
						// step.
						const double v = std::fma(std::fma(std::fma(c3, t, c2), t, c1), t, e0);
						lo = std::min(lo, v);
						hi = std::max(hi, v);
					}
				}
			}
			return std::pair{lo, hi};
		};
		const auto [x0, x1] = axis(p0.x, p1.x, p2.x, p3.x);
		const auto [y0, y1] = axis(p0.y, p1.y, p2.y, p3.y);
		return RectF{x0, y0, x1 - x0, y1 - y0};
	}
}
