/*
 * Holds two read-only tables and bounds-checked access to them. The first packs the corner points
 * of regular polygons end to end, grouped by vertex count; the second lists candidate font files
 * for each typeface index. Lookups return spans into static storage, so nothing is copied, and an
 * out-of-range request gets an empty span.
 */
#include "core/tables/StaticTables.hpp"

#include <cmath>

namespace zlv::detail
{
	namespace
	{
		std::array<UnitCirclePoint, UnitCirclePointCount> MakeUnitCircle() noexcept
		{
			std::array<UnitCirclePoint, UnitCirclePointCount> points{};
			size_t index = 0;
			for (uint32 n = UnitCircleMinVertices; n <= UnitCircleMaxVertices; ++n)
			{
				// Appends n points for each n in ascending order, so UnitCircleOffset() and
				// UnitCirclePointCount must follow the same packing. Each group starts at (1, 0),
				// and y is negated: for n = 4 the second point is about (0, -1).
				const float angle = 6.2831855f / static_cast<float>(n);
				for (uint32 k = 0; k < n; ++k)
				{
					const float t = static_cast<float>(k) * angle;
					points[index++] = {std::cos(t), -std::sin(t)};
				}
			}
			return points;
		}

		// Filled during static initialisation, so static initialisers in other source files must
		// not count on its contents.
		const std::array<UnitCirclePoint, UnitCirclePointCount> g_unitCircle = MakeUnitCircle();

		constexpr TypefaceCandidate MinimalFont{U"engine/font/min/zelvo-min.woff", 0, true};
		constexpr TypefaceCandidate NotoJP{U"noto-cjk/NotoSansJP-Regular.otf", 0, false};

		// The .ttc file is a collection, and faceIndex picks one face in it; the five regional
		// lists below differ only in that number.
		constexpr TypefaceCandidate CJK(uint64 faceIndex) noexcept
		{
			return {U"noto-cjk/NotoSansCJK-Regular.ttc", faceIndex, false};
		}

		constexpr TypefaceCandidate CJK_JP[] = {CJK(0), NotoJP, MinimalFont};
		constexpr TypefaceCandidate CJK_KR[] = {CJK(1), NotoJP, MinimalFont};
		constexpr TypefaceCandidate CJK_SC[] = {CJK(2), NotoJP, MinimalFont};
		constexpr TypefaceCandidate CJK_TC[] = {CJK(3), NotoJP, MinimalFont};
		constexpr TypefaceCandidate CJK_HK[] = {CJK(4), NotoJP, MinimalFont};
		constexpr TypefaceCandidate MonochromeEmoji[] = {
		    {U"noto-emoji/NotoEmoji-Regular.ttf", 0, false}, NotoJP, MinimalFont};
		// From here on each list has a single entry, without the NotoJP and MinimalFont entries
		// that end the lists above.
		constexpr TypefaceCandidate ColorEmoji[] = {{U"noto-emoji/NotoColorEmoji.ttf", 0, false}};
		constexpr TypefaceCandidate MplusThin[] = {{U"mplus/mplus-1p-thin.ttf", 0, false}};
		constexpr TypefaceCandidate MplusLight[] = {{U"mplus/mplus-1p-light.ttf", 0, false}};
		constexpr TypefaceCandidate MplusRegular[] = {{U"mplus/mplus-1p-regular.ttf", 0, false}};
		constexpr TypefaceCandidate MplusMedium[] = {{U"mplus/mplus-1p-medium.ttf", 0, false}};
		constexpr TypefaceCandidate MplusBold[] = {{U"mplus/mplus-1p-bold.ttf", 0, false}};
		constexpr TypefaceCandidate MplusHeavy[] = {{U"mplus/mplus-1p-heavy.ttf", 0, false}};
		constexpr TypefaceCandidate MplusBlack[] = {{U"mplus/mplus-1p-black.ttf", 0, false}};
		constexpr TypefaceCandidate AwesomeSolid[] = {{U"fontawesome/fontawesome-solid.otf", 0, false}};
		constexpr TypefaceCandidate AwesomeBrand[] = {{U"fontawesome/fontawesome-brands.otf", 0, false}};
		constexpr TypefaceCandidate MaterialDesign[] = {
		    {U"materialdesignicons/materialdesignicons-webfont.ttf", 0, false}};

		// The position is the index TypefaceCandidates() takes: CJK_JP is 0, MonochromeEmoji 5 and
		// MaterialDesign 16. Reordering changes which fonts a caller gets. If TypefaceCount grows
		// without a new entry, the extra slots are empty spans.
		constexpr std::span<const TypefaceCandidate> Typefaces[TypefaceCount] = {
		    CJK_JP,     CJK_KR,     CJK_SC,       CJK_TC,       CJK_HK,         MonochromeEmoji,
		    ColorEmoji, MplusThin,  MplusLight,   MplusRegular, MplusMedium,    MplusBold,
		    MplusHeavy, MplusBlack, AwesomeSolid, AwesomeBrand, MaterialDesign,
		};
	}

	const std::array<UnitCirclePoint, UnitCirclePointCount>& UnitCirclePoints() noexcept
	{
		return g_unitCircle;
	}

	std::span<const UnitCirclePoint> UnitCircle(uint32 vertexCount) noexcept
	{
		// Checked before the offset is used, because subspan() has undefined behaviour when asked
		// for a range outside the table.
		if ((vertexCount < UnitCircleMinVertices) || (UnitCircleMaxVertices < vertexCount))
		{
			return {};
		}
		return std::span<const UnitCirclePoint>{g_unitCircle}.subspan(UnitCircleOffset(vertexCount), vertexCount);
	}

	std::span<const TypefaceCandidate> TypefaceCandidates(size_t typeface) noexcept
	{
		return (typeface < TypefaceCount) ? Typefaces[typeface] : std::span<const TypefaceCandidate>{};
	}
}
