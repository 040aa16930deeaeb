/*
 * Intersection points between segments, Bezier curves, ellipses, rounded rectangles and line
 * strings are checked against exact coordinates or against the equations of the shapes. The
 * results have three states that the tests keep apart: no value when the shapes do not meet, an
 * empty list when they overlap without their outlines crossing, and a list of crossing points.
 * ExpectPoints handles the cases where the order of the points is known. The last tests cover the
 * removal of repeated points and the exact box of a cubic curve.
 */
#include "zlv/Geometry2D.hpp"
#include <gtest/gtest.h>

namespace
{
	using namespace zlv;

	// Compares point by point, so the order counts. Passing {} as expected still demands a value:
	// it stands for an overlap without crossings, while a missing value is tested with
	// EXPECT_FALSE at the call.
	void ExpectPoints(const Optional<Array<Vec2>>& result, const Array<Vec2>& expected, const double tolerance = 1e-9)
	{
		ASSERT_TRUE(result.has_value());
		ASSERT_EQ(result->size(), expected.size());
		for (size_t i = 0; i < expected.size(); ++i)
		{
			EXPECT_NEAR((*result)[i].x, expected[i].x, tolerance) << "point " << i;
			EXPECT_NEAR((*result)[i].y, expected[i].y, tolerance) << "point " << i;
		}
	}

	TEST(IntersectAt, LineAndEllipse)
	{
		const Ellipse e{0, 0, 4, 2};
		// With y = 0 the ellipse equation leaves x * x / 16 = 1, so x is -4 or 4. The points
		// follow the direction of the segment, which is why the reversed line below swaps them.
		ExpectPoints(ShapeQuery::IntersectAt(Line{-10, 0, 10, 0}, e), {{-4, 0}, {4, 0}});
		ExpectPoints(ShapeQuery::IntersectAt(Line{10, 0, -10, 0}, e), {{4, 0}, {-4, 0}});
		// The segment runs from x = -1 to 1, wholly inside the ellipse, so there is a value but no
		// point.
		ExpectPoints(ShapeQuery::IntersectAt(Line{-1, 0, 1, 0}, e), {}) ;
		EXPECT_FALSE(ShapeQuery::IntersectAt(Line{-10, 3, 10, 3}, e));
		// Along x = 5 + 5t the roots are t = -0.2 and t = -1.8; only t from 0 to 1 belongs to the
		// segment.
		EXPECT_FALSE(ShapeQuery::IntersectAt(Line{5, 0, 10, 0}, e)) << "both roots before the segment";
		ExpectPoints(ShapeQuery::IntersectAt(Line{0, 0, 10, 0}, e), {{4, 0}});
		// The line touches the top of the ellipse, and this double root is listed once.
		ExpectPoints(ShapeQuery::IntersectAt(Line{-10, 2, 10, 2}, e), {{0, 2}});
		ExpectPoints(ShapeQuery::IntersectAt(e, Line{-10, 0, 10, 0}), {{-4, 0}, {4, 0}});
	}

	TEST(IntersectAt, LineAndBeziers)
	{
		const Bezier2 arc{{0, 0}, {5, 10}, {10, 0}};
		// The curve is x = 10t, y = 20t(1 - t), with its peak y = 5 at t = 0.5. The line touches
		// it there, and a double root is less exact, hence the wider tolerance.
		ExpectPoints(ShapeQuery::IntersectAt(Line{0, 5, 10, 5}, arc), {{5, 5}}, 1e-6);
		ExpectPoints(ShapeQuery::IntersectAt(Line{-5, 0, 15, 0}, arc), {{0, 0}, {10, 0}});
		EXPECT_FALSE(ShapeQuery::IntersectAt(Line{0, 6, 10, 6}, arc));
		EXPECT_FALSE(ShapeQuery::IntersectAt(Line{20, 0, 30, 0}, arc)) << "curve points far from the finite segment";
		const Bezier3 line3{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
		EXPECT_TRUE(ShapeQuery::IntersectAt(Line{1.5, -1, 1.5, 1}, line3));
		const Bezier3 wave{{0, 0}, {3, 10}, {7, -10}, {10, 0}};
		// Here y(t) = 30t(1 - t)(1 - 2t), which is zero at t = 0, 0.5 and 1, so both end points of
		// the curve count as hits.
		const auto hits = ShapeQuery::IntersectAt(Line{-1, 0, 11, 0}, wave);
		ASSERT_TRUE(hits);
		EXPECT_EQ(hits->size(), 3u) << "the S-curve crosses its chord three times";
	}

	TEST(IntersectAt, CurvesAndEllipses)
	{
		const Bezier2 arc{{0, 0}, {5, 10}, {10, 0}};
		// The ellipse is centred on the peak of the arc at (5, 5), so the curve leaves it once on
		// either side.
		const auto hits = ShapeQuery::IntersectAt(arc, Ellipse{5, 5, 2, 1});
		ASSERT_TRUE(hits);
		EXPECT_EQ(hits->size(), 2u);
		for (const Vec2& p : *hits)
		{
			EXPECT_NEAR((p.x - 5) * (p.x - 5) / 4 + (p.y - 5) * (p.y - 5), 1.0, 1e-6);
		}
		// The curve stays within x 4 to 6 and y 0 to 0.25, deep inside the ellipse.
		ExpectPoints(ShapeQuery::IntersectAt(Bezier2{{4, 0}, {5, 0.5}, {6, 0}}, Ellipse{5, 0, 4, 2}), {});
		// The box of the ellipse, x 3 to 7 and y 0.5 to 1.5, lies inside the box of the curve, but
		// at x = 3 the curve is already at y = 4.2. Overlapping boxes alone must not yield a
		// value.
		EXPECT_FALSE(ShapeQuery::IntersectAt(Bezier2{{0, 0}, {5, 10}, {10, 0}}, Ellipse{5, 1, 2, 0.5}))
		    << "the curve bends around the ellipse";
		EXPECT_FALSE(ShapeQuery::IntersectAt(Bezier2{{0, 0}, {5, 0}, {10, 0}}, Ellipse{5, 2, 2, 2}))
		    << "the boxes only touch along an edge";
		const Bezier3 wave{{0, 0}, {3, 10}, {7, -10}, {10, 0}};
		// The curve starts at the centre of the unit circle and ends at (10, 0), so it crosses the
		// circle once, at distance 1 from the origin.
		const auto cubicHits = ShapeQuery::IntersectAt(wave, Ellipse{0, 0, 1, 1});
		ASSERT_TRUE(cubicHits);
		ASSERT_EQ(cubicHits->size(), 1u);
		EXPECT_NEAR(cubicHits->front().length(), 1.0, 1e-6);
	}

	TEST(IntersectAt, EllipsePairs)
	{
		// Equal ellipses share their whole outline, which no list of points can express; they give
		// the same empty list as an ellipse inside another.
		ExpectPoints(ShapeQuery::IntersectAt(Ellipse{0, 0, 4, 2}, Ellipse{0, 0, 4, 2}), {});
		ExpectPoints(ShapeQuery::IntersectAt(Ellipse{0, 0, 4, 2}, Ellipse{0, 0, 0.5, 0.5}), {});
		EXPECT_FALSE(ShapeQuery::IntersectAt(Ellipse{0, 0, 4, 2}, Ellipse{20, 0, 1, 1}));
		// Radii of 5 and centres 6 apart put both points at x = 3, with y = 4 or -4 since 25 - 9 =
		// 16. Which comes first is left open.
		const auto circles = ShapeQuery::IntersectAt(Ellipse{0, 0, 5, 5}, Ellipse{6, 0, 5, 5});
		ASSERT_TRUE(circles);
		ASSERT_EQ(circles->size(), 2u);
		EXPECT_NEAR((*circles)[0].x, 3, 1e-9);
		EXPECT_NEAR(std::abs((*circles)[0].y), 4, 1e-9);
		EXPECT_NEAR((*circles)[0].y, -(*circles)[1].y, 1e-9);
		const auto mixed = ShapeQuery::IntersectAt(Ellipse{0, 0, 4, 2}, Ellipse{3, 1, 2, 3});
		ASSERT_TRUE(mixed);
		EXPECT_FALSE(mixed->empty());
		for (const Vec2& p : *mixed)
		{
			// No coordinates are fixed here; a point is right when it satisfies both ellipse
			// equations.
			EXPECT_NEAR(p.x * p.x / 16 + p.y * p.y / 4, 1.0, 1e-6);
			EXPECT_NEAR((p.x - 3) * (p.x - 3) / 4 + (p.y - 1) * (p.y - 1) / 9, 1.0, 1e-6);
		}
		// Intersect answers true for equal and for contained shapes, in line with IntersectAt
		// returning an empty list for them.
		EXPECT_TRUE(ShapeQuery::Intersect(Ellipse{0, 0, 4, 2}, Ellipse{0, 0, 4, 2}));
		EXPECT_TRUE(ShapeQuery::Intersect(Circle{0, 0, 0.5}, Ellipse{0, 0, 4, 2}));
	}

	TEST(IntersectAt, EllipseAndRoundRect)
	{
		const RoundRect rr{0, 0, 10, 10, 2};
		const auto through = ShapeQuery::IntersectAt(Ellipse{5, 5, 8, 2}, rr);
		ASSERT_TRUE(through);
		// At x = 0 the ellipse is at y = 5 plus or minus about 1.56, between the rounded corners
		// that end at y = 2 and y = 8, so the four points lie on straight sides.
		EXPECT_EQ(through->size(), 4u) << "the long ellipse crosses the left and right sides twice each";
		ExpectPoints(ShapeQuery::IntersectAt(Ellipse{5, 5, 1, 1}, rr), {});
		EXPECT_FALSE(ShapeQuery::IntersectAt(Ellipse{20, 5, 1, 1}, rr));
		ExpectPoints(ShapeQuery::IntersectAt(rr, Ellipse{5, 5, 1, 1}), {});
	}

	TEST(IntersectAt, LineStringAndCurvesDeduplicated)
	{
		const Bezier2 arc{{0, 0}, {5, 10}, {10, 0}};
		// Both segments meet the curve at their shared point (5, 5): it is listed once.
		const LineString vee{Array<Vec2>{{0, 5}, {5, 5}, {10, 5}}};
		const auto hits = ShapeQuery::IntersectAt(vee, arc);
		ASSERT_TRUE(hits);
		EXPECT_EQ(hits->size(), 1u);
		EXPECT_FALSE(ShapeQuery::IntersectAt(LineString{}, arc));
		// A single point forms no segment, even though (5, 5) lies on the curve.
		EXPECT_FALSE(ShapeQuery::IntersectAt(LineString{Array<Vec2>{{5, 5}}}, arc));
	}

	TEST(IntersectAt, DeduplicatePoints)
	{
		// The last (1, 1) is not next to the others, so comparing neighbours alone would leave it
		// in.
		Array<Vec2> points{{1, 1}, {1, 1}, {2, 2}, {1, 1}};
		detail::DeduplicatePoints(points);
		EXPECT_EQ(points, (Array<Vec2>{{1, 1}, {2, 2}}));
		Array<Vec2> one{{3, 3}};
		detail::DeduplicatePoints(one);
		EXPECT_EQ(one.size(), 1u);
	}

	TEST(IntersectAt, Bezier3BoundingRect)
	{
		EXPECT_EQ((Bezier3{{0, 0}, {1, 0}, {2, 0}, {3, 0}}.boundingRect()), (RectF{0, 0, 3, 0}));
		const RectF s = Bezier3{{0, 0}, {3, 10}, {7, -10}, {10, 0}}.boundingRect();
		// y(t) = 30 t (1 - t) (1 - 2 t) peaks at t = (3 - sqrt 3) / 6.
		const double peak = 10 * std::sqrt(3.0) / 3 * 0.5;
		// The box follows the curve and not its control points: those reach y = 10 and -10, while
		// the curve peaks at about 2.887.
		EXPECT_NEAR(s.x, 0, 1e-12);
		EXPECT_NEAR(s.w, 10, 1e-12);
		EXPECT_NEAR(s.y, -peak, 1e-9);
		EXPECT_NEAR(s.h, 2 * peak, 1e-9);
	}
}
