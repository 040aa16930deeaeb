// Polygons built by operations cut their triangles on first read: the triangles must be the ones the ear
// clipper gives for the rings as built, whatever is read first, whichever transform or copy comes before,
// and however many threads read at once.
#include "zlv/Polygon.hpp"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <latch>
#include <thread>
#include "../../../geometry/polygon/Triangulate.hpp"
#include "zlv/MathConstants.hpp"

namespace
{
	using namespace zlv;

	// A wavy clockwise ring of n points.
	Array<Vec2> Wavy(const size_t n, const Vec2 center, const double r, const double wobble, const bool reversed = false)
	{
		Array<Vec2> ring;
		for (size_t i = 0; i < n; ++i)
		{
			const double a = Math::TwoPi * static_cast<double>(i) / static_cast<double>(n);
			// The radius swings 17 times around the ring: r = 100 with wobble 0.1 runs between 90
			// and 110. The many reflex corners give the ear clipper real work.
			const double radius = r * (1 + wobble * std::sin(a * 17));
			// The ring starts above the centre and moves right first, which is clockwise with y
			// pointing down.
			ring.emplace_back(center.x + radius * std::sin(a), center.y - radius * std::cos(a));
		}
		// Holes need the opposite winding to the outer ring.
		if (reversed)
		{
			std::reverse(ring.begin(), ring.end());
		}
		return ring;
	}

	Polygon UnionResult()
	{
		Polygon p{Wavy(1000, {0, 0}, 100, 0.1)};
		// The centres are 50 apart and the radii at least 90, so the areas overlap and append has
		// to succeed.
		EXPECT_TRUE(p.append(Polygon{Wavy(1000, {50, 0}, 100, 0.1)}));
		return p;
	}

	Polygon UnionWithHole()
	{
		// On the row y = 0 the hole spans x from about -58 to -18, and the second ring starts near
		// x = -30. The union fills part of the hole and leaves the rest.
		Polygon p{Wavy(300, {0, 0}, 100, 0.1), {Wavy(40, {-40, 0}, 20, 0.1, true)}};
		EXPECT_TRUE(p.append(Polygon{Wavy(300, {60, 0}, 100, 0.1)}));
		return p;
	}

	Polygon BufferResult() { return Polygon{Wavy(1000, {0, 0}, 100, 0.1)}.calculateBuffer(2.0); }

	Polygon RoundBufferWithHole()
	{
		return Polygon{Wavy(200, {0, 0}, 100, 0.05), {Wavy(60, {0, 0}, 40, 0.05, true)}}.calculateRoundBuffer(3.0);
	}

	// make builds a new polygon at each call, so a test can choose which read comes first on one
	// whose triangles have not been asked for yet. Comparing results across calls relies on make
	// giving the same rings again.
	struct Source
	{
		const char* name;
		std::function<Polygon()> make;
	};
	const Source Sources[] = {
	    {"union", UnionResult},
	    {"union with a hole", UnionWithHole},
	    {"buffer", BufferResult},
	    {"round buffer with a hole", RoundBufferWithHole},
	    {"built from rings", [] { return Polygon{Wavy(500, {0, 0}, 50, 0.2), {Wavy(30, {10, 5}, 8, 0.1, true)}}; }},
	};

	// What triangulating at construction gave: the ear clipper on the rings as they are before any read.
	Array<TriangleIndex> Eager(const Polygon& p) { return detail::TriangulateRings(p.outer(), p.inners()); }

	TEST(LazyTriangles, FirstReadGivesTheEagerTriangles)
	{
		for (const Source& source : Sources)
		{
			SCOPED_TRACE(source.name);
			const Polygon p = source.make();
			ASSERT_FALSE(p.isEmpty());
			// Eager takes only the rings from p, so the num_triangles() call below is the first
			// read of the triangles.
			const Array<TriangleIndex> eager = Eager(p);
			ASSERT_FALSE(eager.empty());
			EXPECT_EQ(p.num_triangles(), eager.size());
			EXPECT_EQ(p.indices(), eager);
			EXPECT_EQ(&p.indices(), &p.indices()) << "kept, not cut again";

			double eagerArea = 0;
			for (const TriangleIndex& t : eager)
			{
				const Float2 a = p.vertices()[t.i0], b = p.vertices()[t.i1], c = p.vertices()[t.i2];
				// The area is compared for exact equality further down, so this sum has to use the
				// same float products, the same 0.5f factor and the same order of triangles as
				// area(). An equivalent formula could differ in the last bits.
				eagerArea += std::abs((b.y - a.y) * (a.x - c.x) - (c.y - a.y) * (a.x - b.x)) * 0.5f;
			}
			EXPECT_EQ(source.make().area(), eagerArea) << "area read first";
			const Triangle first = source.make().triangle(0);
			EXPECT_EQ(first.p0, (Vec2{p.vertices()[eager[0].i0].x, p.vertices()[eager[0].i0].y})) << "triangle() read first";
			// The index equal to the count is the first one out of range, and the check must work
			// even when no triangles were read before.
			EXPECT_THROW(static_cast<void>(source.make().triangle(eager.size())), std::out_of_range);
		}
	}

	// Transforms move the rings; the triangles must still be those of the rings as built (what construction
	// used to store), not a fresh cut of the moved rings.
	TEST(LazyTriangles, TransformsAndCopiesBeforeTheFirstRead)
	{
		struct Step
		{
			const char* name;
			std::function<Polygon(const Polygon&)> apply;
		};
		const Step steps[] = {
		    {"moveBy", [](const Polygon& p) { return p.movedBy(0.1, -7.3); }},
		    {"rotate", [](const Polygon& p) { return p.rotated(0.7); }},
		    {"rotateAt", [](const Polygon& p) { return p.rotatedAt(Vec2{3, 4}, -1.1); }},
		    {"scale", [](const Polygon& p) { return p.scaled(1.7, 0.4); }},
		    {"mirror", [](const Polygon& p) { return p.scaled(-1, 1); }},
		    {"scaleAt", [](const Polygon& p) { return p.scaledAt(Vec2{5, 5}, 3.0); }},
		    {"transform", [](const Polygon& p) { return p.transformed(std::sin(0.3), std::cos(0.3), Vec2{9, 1}); }},
		    {"copy", [](const Polygon& p) { return Polygon{p}; }},
		    {"copy assignment", [](const Polygon& p) {
			     // The target already has triangles of its own, forced by the indices() call, and
			     // the assignment has to replace them instead of keeping them.
			     Polygon q = BufferResult();
			     static_cast<void>(q.indices());
			     q = p;
			     return q;
		     }},
		    {"move", [](const Polygon& p) {
			     // p is const, so a copy is moved from. The emptied q must report no triangles
			     // rather than cut or keep those of the rings it gave away.
			     Polygon q{p};
			     Polygon r{std::move(q)};
			     EXPECT_TRUE(q.isEmpty());
			     EXPECT_TRUE(q.indices().empty());
			     return r;
		     }},
		    {"move assignment", [](const Polygon& p) {
			     Polygon q{p};
			     // The target holds a different polygon whose triangles were not read yet; neither
			     // its rings nor a pending cut may survive the assignment.
			     Polygon r = UnionResult();
			     r = std::move(q);
			     EXPECT_TRUE(q.indices().empty());
			     return r;
		     }},
		};
		for (const Source& source : Sources)
		{
			for (const Step& step : steps)
			{
				SCOPED_TRACE(std::string{source.name} + ", " + step.name);
				const Polygon p = source.make();
				const Array<TriangleIndex> eager = Eager(p);
				const Polygon q = step.apply(p);
				// q is read before p, so its triangles cannot depend on an earlier read of the
				// source.
				EXPECT_EQ(q.indices(), eager);
				EXPECT_EQ(p.indices(), eager) << "the source is left as it was";
			}
		}
	}

	TEST(LazyTriangles, ConcurrentFirstReadsAgree)
	{
		// With four kinds of first read chosen by t % 4, eight threads make each kind twice.
		constexpr int Threads = 8;
		for (const Source& source : Sources)
		{
			SCOPED_TRACE(source.name);
			// The expected triangles come from a separate polygon, so that p below is still unread
			// when the threads start.
			const Array<TriangleIndex> eager = Eager(source.make());
			for (int round = 0; round < 4; ++round)
			{
				// A polygon has only one first read, so each round needs a new one.
				const Polygon p = source.make();
				// The latch holds the threads until all eight have arrived, so that their first
				// reads overlap as much as possible.
				std::latch start{Threads};
				// The result arrays get their full size up front and each thread writes only to
				// its own element t, so they need no lock and never reallocate under a running
				// thread.
				Array<Array<TriangleIndex>> seen(Threads);
				Array<size_t> counts(Threads);
				Array<double> areas(Threads);
				Array<std::thread> threads;
				for (int t = 0; t < Threads; ++t)
				{
					// t is captured by value because the loop changes it while earlier threads are
					// still running.
					threads.emplace_back([&, t] {
						start.arrive_and_wait();
						// Each thread makes a different first read.
						switch (t % 4)
						{
						case 0: seen[t] = p.indices(); break;
						case 1: counts[t] = p.num_triangles(); break;
						case 2: areas[t] = p.area(); break;
						default: seen[t] = Polygon{p}.indices(); break;
						}
						// Threads whose first read was a count or an area have no triangles yet
						// and fetch them now, so all of them can be compared.
						if (seen[t].empty())
						{
							seen[t] = p.indices();
						}
						counts[t] = p.num_triangles();
						areas[t] = p.area();
					});
				}
				// Joining comes before the checks: it makes the results visible here and ends the
				// use of p and the latch before they go out of scope.
				for (std::thread& thread : threads)
				{
					thread.join();
				}
				for (int t = 0; t < Threads; ++t)
				{
					EXPECT_EQ(seen[t], eager) << "thread " << t;
					EXPECT_EQ(counts[t], eager.size());
					EXPECT_EQ(areas[t], areas[0]);
				}
			}
		}
	}
}
