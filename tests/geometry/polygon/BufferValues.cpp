// Exact outputs of every buffer entry point over a few shapes, both ways, recorded as a hash of the vertex bits:
// any change to how the bands are built, however small, shows here.
#include "zlv/Polygon.hpp"
#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include "VertexHash.hpp"
#include "zlv/Spline2D.hpp"

namespace
{
	using namespace zlv;
	using test::HashOf;

	// Concave, with an acute notch and a hole.
	[[nodiscard]] Polygon Notched()
	{
		// Listed clockwise with y pointing down. Six corners are convex and the tip at (25, 12) is
		// the only reflex one, cutting 18 deep into a bottom edge whose gap is 10 wide, so growing
		// and shrinking treat it differently from the rest.
		Polygon polygon{Array<Vec2>{{0, 0}, {40, 0}, {40, 30}, {30, 30}, {25, 12}, {20, 30}, {0, 30}}};
		(void)polygon.addHole(RectF{4, 4, 10, 12});
		return polygon;
	}

	// No corner is a right angle and no side follows an axis, so the offset corners depend on real
	// intersections.
	const Quad Skewed{{0, 0}, {10, 2}, {12, 12}, {-1, 9}};
	// Area 40 and perimeter about 42.5 give an inradius near 1.9, so shrinking by 0.25 leaves a
	// triangle of 3 vertices.
	const Triangle Sliver{{0, 0}, {20, 0}, {3, 4}};
	// The path turns one way, then the other, then back, so each side of the band gets both outer
	// and inner joins.
	const LineString ZigZag{Array<Vec2>{{0, 0}, {10, 0}, {12, 8}, {20, 2}, {30, 3}}};
	// The closing side is implied, not stored: the closed calls give a band with a hole, while the
	// plain call leaves a gap between the last and first points.
	const LineString Loop{Array<Vec2>{{0, 0}, {20, 0}, {25, 10}, {5, 12}}};
	// The last point repeats the first, so even the plain, open call yields a band that meets
	// itself and encloses a hole.
	const LineString BackToStart{Array<Vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 0}}};
	const Spline2D RingSpline{Array<Vec2>{{0, 0}, {30, 0}, {30, 30}, {0, 30}}, CloseRing::Yes};
	const Spline2D OpenSpline{Array<Vec2>{{0, 0}, {30, 0}, {30, 30}}, CloseRing::No};

	// One row of the table. The call is held as a function, so it runs inside the checking loop
	// where its name can be reported.
	struct BufferCase
	{
		const char* name;
		std::function<Polygon()> buffer;
		// The hash alone would catch a change in size; the two counts tell whether the structure
		// changed or just the coordinates.
		size_t outerSize;
		size_t holes;
		uint64_t hash;
	};

	TEST(BufferValues, EveryEntryPointGivesTheRecordedVertices)
	{
		// Some lambdas below hold this by reference, so it has to outlive the table.
		const Polygon notched = Notched();
		// The result of adding the hole is dropped in the helper, so a refused hole is caught
		// here, before it could spoil four rows.
		ASSERT_EQ(notched.num_holes(), 1u);
		// Sizes follow the corners: growing the notched polygon gives 3 vertices per convex corner
		// and 1 at the notch, 6 * 3 + 1 = 19, or 6 * 33 + 1 = 199 when round. Shrinking swaps the
		// roles: 6 + 3 = 9 and 6 + 33 = 39. For line strings the sign of the distance has no
		// effect, so both signs share a hash.
		const BufferCase cases[] = {
		    {"polygon sharp +", [&] { return notched.calculateBuffer(1.5); }, 19, 1, 0x677d64a4ceb46f8full},
		    {"polygon sharp -", [&] { return notched.calculateBuffer(-1.5); }, 9, 1, 0x2ecdeade0a28c641ull},
		    {"polygon round +", [&] { return notched.calculateRoundBuffer(1.5); }, 199, 1, 0x7cdecd1416f0c10aull},
		    {"polygon round -", [&] { return notched.calculateRoundBuffer(-1.5); }, 39, 1, 0x999ce013bb8bc153ull},
		    {"quad sharp +", [] { return Skewed.calculateBuffer(2); }, 12, 0, 0xb7a6feda2d610476ull},
		    {"quad sharp -", [] { return Skewed.calculateBuffer(-2); }, 4, 0, 0xd4050e450dd5e4ebull},
		    {"quad round +", [] { return Skewed.calculateRoundBuffer(2); }, 132, 0, 0x6590e684712b11c1ull},
		    {"quad round -", [] { return Skewed.calculateRoundBuffer(-2); }, 4, 0, 0x9156aae7bda08d27ull},
		    {"triangle sharp +", [] { return Sliver.calculateBuffer(0.75); }, 9, 0, 0xb432df29c32423eeull},
		    {"triangle sharp -", [] { return Sliver.calculateBuffer(-0.25); }, 3, 0, 0xd66910ed30d0b544ull},
		    {"triangle round +", [] { return Sliver.calculateRoundBuffer(0.75); }, 99, 0, 0xe2143a268e25d6e3ull},
		    {"triangle round -", [] { return Sliver.calculateRoundBuffer(-0.25); }, 3, 0, 0x6eaacfb63daedeb0ull},
		    {"open line sharp +", [] { return ZigZag.calculateBuffer(1.5); }, 16, 0, 0x3b1b5172a6d03896ull},
		    {"open line sharp -", [] { return ZigZag.calculateBuffer(-1.5); }, 16, 0, 0x3b1b5172a6d03896ull},
		    {"open line closed sharp +", [] { return ZigZag.calculateBufferClosed(1.5); }, 14, 1, 0x250dd5c8ae129181ull},
		    {"ring sharp +", [] { return Loop.calculateBufferClosed(2); }, 10, 1, 0x847600dcb357760ull},
		    {"ring sharp -", [] { return Loop.calculateBufferClosed(-2); }, 10, 1, 0x847600dcb357760ull},
		    {"ring left open sharp +", [] { return Loop.calculateBuffer(2); }, 12, 0, 0x54a668a2dad7a4ccull},
		    {"open line round +", [] { return ZigZag.calculateRoundBuffer(1.5); }, 49, 0, 0x7bf4fda99a5bb6f6ull},
		    {"open line round -", [] { return ZigZag.calculateRoundBuffer(-1.5); }, 49, 0, 0x7bf4fda99a5bb6f6ull},
		    {"open line round, quality 5", [] { return ZigZag.calculateRoundBuffer(1.5, 5); }, 19, 0, 0x89f39e34ada930abull},
		    {"open line round, quality 0", [] { return ZigZag.calculateRoundBuffer(1.5, 0); }, 15, 0, 0xe5624bea85ffeb0eull},
		    // The round bands of this ring keep their hole, as its sharp bands do (Buffers.RoundClosedBandKeepsItsHole).
		    {"ring round +", [] { return Loop.calculateRoundBufferClosed(2); }, 30, 1, 0x3a15d3745349ddc3ull},
		    {"ring round -", [] { return Loop.calculateRoundBufferClosed(-2); }, 30, 1, 0x3a15d3745349ddc3ull},
		    {"ring round, quality 7", [] { return Loop.calculateRoundBufferClosed(2, 7); }, 14, 1, 0x58fb589791c81624ull},
		    {"line back to its start round +", [] { return BackToStart.calculateRoundBuffer(1); }, 20, 1, 0x1676212bdd74cd0full},
		    {"spline ring round +", [] { return RingSpline.calculateRoundBuffer(2, 6, 12); }, 53, 1, 0x875e1f3d4c51c641ull},
		    {"open spline round +", [] { return OpenSpline.calculateRoundBuffer(2, 6, 12); }, 48, 0, 0x230e9770449331b6ull},
		};
		for (const BufferCase& c : cases)
		{
			const Polygon result = c.buffer();
			const uint64_t hash = HashOf(result);
			EXPECT_EQ(result.outer().size(), c.outerSize) << c.name;
			EXPECT_EQ(result.num_holes(), c.holes) << c.name;
			// On failure the message prints the values in the order of a table row. The switch to
			// hexadecimal comes after the counts, which therefore stay decimal.
			EXPECT_EQ(hash, c.hash) << c.name << " recorded as: " << result.outer().size() << ", "
			                        << result.num_holes() << ", 0x" << std::hex << hash << "ull";
		}
	}
}
