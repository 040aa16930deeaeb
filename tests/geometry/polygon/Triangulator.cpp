// Property test of the ear clipper: random star polygons with and without holes.
#include "zlv/Polygon.hpp"
#include <gtest/gtest.h>
#include <random>

namespace
{
	using namespace zlv;

	// Shoelace formula. The modulo joins the last vertex to the first, and the absolute value
	// makes the result independent of winding, so it serves outer rings and holes alike.
	double RingArea(const Array<Vec2>& ring)
	{
		double s = 0;
		for (size_t i = 0; i < ring.size(); ++i)
		{
			const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
			s += a.x * b.y - b.x * a.y;
		}
		return std::abs(s) * 0.5;
	}

	// A star-shaped ring around the centre, clockwise on screen (counter-clockwise when reversed).
	Array<Vec2> StarRing(std::mt19937& rng, const Vec2 center, const double rMin, const double rMax, const size_t n,
	                     const bool reversed)
	{
		std::uniform_real_distribution<double> radius{rMin, rMax};
		Array<Vec2> ring;
		for (size_t i = 0; i < n; ++i)
		{
			const double a = Math::TwoPi * static_cast<double>(i) / static_cast<double>(n);
			// One draw per vertex from a generator shared by all rings: an extra draw would change
			// every later shape of the test.
			const double r = radius(rng);
			// Integers within +-1000 keep the single-precision vertices and their cross products exact.
			ring.emplace_back(std::round(center.x + r * std::sin(a)), std::round(center.y - r * std::cos(a)));
		}
		if (reversed)
		{
			std::reverse(ring.begin(), ring.end());
		}
		return ring;
	}

	// The area and centroid checks complement each other: matching area reveals gaps or overlaps,
	// and centroids reveal triangles placed outside the ring or in a hole.
	void CheckTriangulation(const Polygon& p, const double expectedArea)
	{
		ASSERT_FALSE(p.isEmpty());
		EXPECT_NEAR(p.area(), expectedArea, expectedArea * 1e-9);
		for (size_t i = 0; i < p.num_triangles(); ++i)
		{
			const TriangleIndex& t = p.indices()[i];
			ASSERT_LT(std::max({t.i0, t.i1, t.i2}), p.vertices().size());
			const Triangle tri = p.triangle(i);
			const Vec2 c = tri.centroid();
			// The centroid of a sliver lies practically on an edge, where the even-odd test could
			// go either way.
			if (tri.area() < 1e-6)
			{
				continue;
			}
			// Inside the outer ring and outside every hole (even-odd test against the rings themselves).
			const auto inside = [&](const Array<Vec2>& ring) {
				bool in = false;
				for (size_t k = 0, j = ring.size() - 1; k < ring.size(); j = k++)
				{
					// The first comparison also guards the division, since it holds only when the
					// two y values differ.
					if (((ring[k].y > c.y) != (ring[j].y > c.y)) and
					    (c.x < (ring[j].x - ring[k].x) * (c.y - ring[k].y) / (ring[j].y - ring[k].y) + ring[k].x))
					{
						in = not in;
					}
				}
				return in;
			};
			EXPECT_TRUE(inside(p.outer())) << "triangle " << i;
			for (const auto& hole : p.inners())
			{
				EXPECT_FALSE(inside(hole)) << "triangle " << i;
			}
		}
	}

	TEST(Triangulator, RandomStarPolygons)
	{
		std::mt19937 rng{2024};
		for (int trial = 0; trial < 60; ++trial)
		{
			// Runs from a plain triangle up to 3 + 59 * 7 = 416 vertices.
			const size_t n = 3 + static_cast<size_t>(trial) * 7;
			const Array<Vec2> ring = StarRing(rng, Vec2{0, 0}, 200, 1000, n, false);
			const Polygon p{ring, {}, SkipValidation::Yes};
			SCOPED_TRACE(trial);
			CheckTriangulation(p, RingArea(ring));
		}
	}

	TEST(Triangulator, RandomPolygonsWithHoles)
	{
		std::mt19937 rng{77};
		for (int trial = 0; trial < 30; ++trial)
		{
			const Array<Vec2> outer = StarRing(rng, Vec2{0, 0}, 800, 1000, 40 + static_cast<size_t>(trial) * 20, false);
			Array<Array<Vec2>> holes;
			double area = RingArea(outer);
			const int holeCount = 1 + trial % 6;
			for (int h = 0; h < holeCount; ++h)
			{
				const double a = Math::TwoPi * h / holeCount;
				// Centres 500 out with radii up to 150 keep holes within about 650 of the origin,
				// inside the outer radius of at least 800. Even six holes stay apart, their
				// centres being about 500 from each other.
				const Vec2 c{std::round(500 * std::sin(a)), std::round(-500 * std::cos(a))};
				holes.push_back(StarRing(rng, c, 50, 150, 5 + static_cast<size_t>(trial), true));
				area -= RingArea(holes.back());
			}
			const Polygon p{outer, holes};
			SCOPED_TRACE(trial);
			// The expected area has every hole subtracted, so it holds only if none was dropped.
			ASSERT_EQ(p.num_holes(), holes.size());
			CheckTriangulation(p, area);
		}
	}
}
