/*
 * Checks constant lookup tables against rules worked out in the tests: triangle indices,
 * reciprocals stored as bit patterns, a byte shuffle mask, unit circle points and font candidates.
 * The tests only read the tables, so they share no changing state and can run in any order.
 */
#include <bit>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include "core/tables/StaticTables.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::detail;

	// Each face owns four vertices, so face f starts at b = 4f and its two triangles share b + 2.
	// Face 5 gives b = 20, hence the final index 23; the second side of the two-sided plane gives
	// b = 4, hence 6 and 7.
	TEST(StaticTables, FaceTrianglesFollowTheSharedPattern)
	{
		ASSERT_EQ(BoxTriangles.size(), 12u);
		for (uint32 face = 0; face < 6; ++face)
		{
			const uint32 b = face * 4;
			EXPECT_EQ(BoxTriangles[face * 2].i0, b);
			EXPECT_EQ(BoxTriangles[face * 2].i2, b + 2);
			EXPECT_EQ(BoxTriangles[face * 2 + 1].i0, b + 2);
			EXPECT_EQ(BoxTriangles[face * 2 + 1].i1, b + 1);
			EXPECT_EQ(BoxTriangles[face * 2 + 1].i2, b + 3);
		}
		EXPECT_EQ(BoxTriangles[11].i2, 23u);
		EXPECT_EQ(PlaneTriangles[1].i2, 3u);
		EXPECT_EQ(TwoSidedPlaneTriangles[3].i0, 6u);
		EXPECT_EQ(TwoSidedPlaneTriangles[3].i2, 7u);
	}

	TEST(StaticTables, ReciprocalConstantsHaveTheirFloatValues)
	{
		// The entries are 32-bit integers holding float bits, so they must be reinterpreted; a
		// numeric conversion would give a huge value instead of 1/255.
		EXPECT_FLOAT_EQ(std::bit_cast<float>(VecInv255[0]), 0.003921569f);
		EXPECT_FLOAT_EQ(std::bit_cast<float>(VecInv255Squared[3]), 1.5378700e-05f);
		EXPECT_FLOAT_EQ(std::bit_cast<float>(VecInv255Cubed[1]), 6.0308629e-08f);
	}

	TEST(StaticTables, GatherMaskCollectsTheLowByteOfEachLane)
	{
		// The byte shuffle's rule: an index with its top bit set writes zero.
		const uint32 lanes[4] = {1, 2, 3, 4};
		uint8 source[16];
		// On a little-endian machine the lanes' low bytes land at offsets 0, 4, 8 and 12.
		std::memcpy(source, lanes, sizeof(source));
		uint8 result[16];
		for (int i = 0; i < 16; ++i)
		{
			const uint8 index = VecByteGatherMask[i];
			result[i] = (index & 0x80) ? 0 : source[index & 0x0F];
		}
		const uint8 expected[16] = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
		EXPECT_EQ(std::memcmp(result, expected, 16), 0);
	}

	TEST(StaticTables, UnitCircleListsLieBackToBack)
	{
		EXPECT_EQ(UnitCircleOffset(6), 0u);
		EXPECT_EQ(UnitCircleOffset(7), 6u);
		// Lists of 6 to 39 points take 765 entries, so the 40-point list ends at index 804.
		EXPECT_EQ(UnitCircleOffset(40) + 40 - 1, 804u);
		EXPECT_TRUE(UnitCircle(5).empty());
		EXPECT_TRUE(UnitCircle(41).empty());

		for (uint32 n = 6; n <= 40; ++n)
		{
			const auto points = UnitCircle(n);
			ASSERT_EQ(points.size(), n);
			EXPECT_EQ(points[0].x, 1.0f) << n;
			// Negative zero compares equal to zero, so either sign passes.
			EXPECT_EQ(points[0].y, -0.0f) << n;
			EXPECT_LT(points[1].y, 0.0f) << n;
			for (const auto& p : points)
			{
				EXPECT_NEAR(std::hypot(p.x, p.y), 1.0f, 1e-6f) << n;
			}
			// Only multiples of four have a point exactly a quarter turn on: for n = 8, points[2]
			// is (0, -1), as y decreases first.
			if (n % 4 == 0)
			{
				EXPECT_NEAR(points[n / 4].x, 0.0f, 1e-6f) << n;
				EXPECT_NEAR(points[n / 4].y, -1.0f, 1e-6f) << n;
			}
		}
	}

	TEST(StaticTables, TypefaceRowsEndWithTheirFallback)
	{
		ASSERT_EQ(TypefaceCandidates(0).size(), 3u);
		// The first five rows differ in the face index they take from one font collection file.
		for (size_t cjk = 0; cjk < 5; ++cjk)
		{
			const auto row = TypefaceCandidates(cjk);
			ASSERT_EQ(row.size(), 3u);
			EXPECT_EQ(row[0].path, StringView(U"noto-cjk/NotoSansCJK-Regular.ttc"));
			EXPECT_EQ(row[0].faceIndex, cjk);
			EXPECT_EQ(row[2].path, StringView(U"engine/font/min/zelvo-min.woff"));
			EXPECT_TRUE(row[2].isResource);
		}
		EXPECT_EQ(TypefaceCandidates(6).size(), 1u);
		EXPECT_EQ(TypefaceCandidates(12)[0].path, StringView(U"mplus/mplus-1p-heavy.ttf"));
		EXPECT_EQ(TypefaceCandidates(16)[0].path, StringView(U"materialdesignicons/materialdesignicons-webfont.ttf"));
		EXPECT_FALSE(TypefaceCandidates(16)[0].isResource);
		EXPECT_TRUE(TypefaceCandidates(17).empty());
	}
}
