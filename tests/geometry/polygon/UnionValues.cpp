// Exact outputs of polygon repair and union over a few shapes, recorded as a hash of the vertex bits: any change to
// how the pieces are built, however small, shows here.
#include "zlv/Polygon.hpp"
#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include "VertexHash.hpp"

namespace
{
	using namespace zlv;

	// One row of the table. The work sits in a closure, so it runs inside the checking loop and
	// not while the table is built. The piece count is kept beside the hash because the hash runs
	// on from piece to piece without mixing in how many there were.
	struct UnionCase
	{
		const char* name;
		std::function<Array<Polygon>()> run;
		size_t pieces;
		uint64_t hash;
	};

	// Takes the first polygon by value, so append changes a copy and the shared shapes stay as
	// built for the later rows. A refused append gives an empty array: 0 pieces, and a hash still
	// at its starting value, as the "append far" row expects.
	[[nodiscard]] Array<Polygon> Appended(Polygon first, const Polygon& second)
	{
		if (not first.append(second))
		{
			return {};
		}
		return {first};
	}

	// Same contract as Appended, but hands the rectangle straight to append instead of making a
	// Polygon of it first.
	[[nodiscard]] Array<Polygon> AppendedRect(Polygon first, const RectF& rect)
	{
		if (not first.append(rect))
		{
			return {};
		}
		return {first};
	}

	TEST(UnionValues, RepairAndAppendGiveTheRecordedVertices)
	{
		const Array<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
		// The first and third edges cross at (5, 5), which leaves two triangles.
		const Array<Vec2> bowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
		// The slanted edges cross at (10, 6), giving one triangle above and one below.
		const Array<Vec2> figureEight{{0, 0}, {20, 0}, {0, 12}, {20, 12}};
		const Array<Vec2> star{{10, 0}, {13, 18}, {0, 6}, {20, 6}, {7, 18}};
		// Reaches from x = 5 to 15, so the half beyond x = 10 lies outside the square.
		const Array<Vec2> crossingHole{{5, 5}, {15, 5}, {15, 8}, {5, 8}};
		const Array<Vec2> innerHole{{2, 2}, {4, 2}, {4, 4}, {2, 4}};
		// Shares the area from (3, 3) to (4, 4) with innerHole.
		const Array<Vec2> overlappingHole{{3, 3}, {6, 3}, {6, 6}, {3, 6}};
		// Crosses itself at (7, 7), so the hole needs repair as well as the outer ring.
		const Array<Vec2> twistedHole{{6, 6}, {8, 8}, {8, 6}, {6, 8}};
		const Polygon left{square};
		const Polygon shifted{Array<Vec2>{{5, 3}, {15, 3}, {15, 13}, {5, 13}}};
		const Polygon wedge{Array<Vec2>{{8, -4}, {16, 5}, {8, 14}}};
		// Shares just the edge x = 10 with the left square, with no common area.
		const Polygon touching{Array<Vec2>{{10, 0}, {20, 0}, {20, 10}, {10, 10}}};
		const Polygon far{Array<Vec2>{{50, 50}, {60, 50}, {60, 60}, {50, 60}}};
		// The hole covers 10 to 20 on both axes, and shifted overlaps its corner up to (15, 13).
		// It has to be added before the cases run, as they copy framed at that point.
		Polygon framed{Array<Vec2>{{0, 0}, {30, 0}, {30, 30}, {0, 30}}};
		(void)framed.addHole(RectF{10, 10, 10, 10});
		const Polygon cup{Array<Vec2>{{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}};
		// Covers the open end of the cup's notch from y = 18 down, which leaves the notch from y =
		// 10 to 18 enclosed.
		const Polygon lid{Array<Vec2>{{0, 18}, {30, 18}, {30, 26}, {0, 26}}};
		const UnionCase cases[] = {
		    {"repair bow tie", [&] { return Polygon::Repair(bowTie); }, 2, 0x392fe20dae699845ull},
		    {"repair figure eight", [&] { return Polygon::Repair(figureEight); }, 2, 0xee0896d79b2a1855ull},
		    {"repair star", [&] { return Polygon::Repair(star); }, 1, 0xf86a7bfd072a2b38ull},
		    {"repair reversed square", [&] { return Polygon::Repair(Array<Vec2>(square.rbegin(), square.rend())); }, 1, 0x3f9e24183de5adc1ull},
		    {"repair hole crossing the outer", [&] { return Polygon::Repair(square, {crossingHole}); }, 2, 0x70bc00ee564dec69ull},
		    {"repair overlapping holes", [&] { return Polygon::Repair(square, {innerHole, overlappingHole}); }, 1, 0xadecdf0f0b4c36e9ull},
		    {"repair bow tie with a twisted hole", [&] { return Polygon::Repair(figureEight, {twistedHole}); }, 4, 0x8789429c674dbf8full},
		    {"append overlapping", [&] { return Appended(left, shifted); }, 1, 0x96d1f3ee285a56cdull},
		    {"append wedge", [&] { return Appended(left, wedge); }, 1, 0x960fab0e7c36ed9aull},
		    {"append touching", [&] { return Appended(left, touching); }, 1, 0x5c6db96f07c87964ull},
		    {"append far", [&] { return Appended(left, far); }, 0, 0xcbf29ce484222325ull},
		    {"append into a frame", [&] { return Appended(framed, shifted); }, 1, 0xb361ed0649769427ull},
		    {"append closing a cup", [&] { return Appended(cup, lid); }, 1, 0xabc17036ad43dec8ull},
		    {"append a rect", [&] { return AppendedRect(left, RectF{5, 5, 10, 2}); }, 1, 0x94e8a3e15387cc4dull},
		};
		for (const UnionCase& c : cases)
		{
			const Array<Polygon> result = c.run();
			test::VertexHash hash;
			// Pieces go in as returned, so a change in their order also changes the hash.
			for (const Polygon& piece : result)
			{
				hash.add(piece);
			}
			EXPECT_EQ(result.size(), c.pieces) << c.name;
			EXPECT_EQ(hash.value(), c.hash) << c.name << " recorded as: " << result.size() << ", 0x" << std::hex
			                                << hash.value() << "ull";
		}
	}
}
