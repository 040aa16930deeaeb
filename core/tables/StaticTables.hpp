#pragma once
// Constant tables shared across the engine, built once before `main` and never changed.
#include <array>
#include <span>
#include "zlv/Common.hpp"
#include "zlv/String.hpp"

namespace zlv::detail
{
	struct TriangleIndices
	{
		uint32 i0, i1, i2;
	};

	// Two triangles per four-vertex face starting at b: (b, b+1, b+2) and (b+2, b+1, b+3).
	[[nodiscard]] constexpr std::array<TriangleIndices, 2> FaceTriangles(uint32 b) noexcept
	{
		return {TriangleIndices{b, b + 1, b + 2}, TriangleIndices{b + 2, b + 1, b + 3}};
	}

	template <size_t Faces>
	[[nodiscard]] constexpr std::array<TriangleIndices, Faces * 2> FacesTriangles() noexcept
	{
		std::array<TriangleIndices, Faces * 2> result{};
		for (uint32 face = 0; face < Faces; ++face)
		{
			const auto pair = FaceTriangles(face * 4);
			result[face * 2] = pair[0];
			result[face * 2 + 1] = pair[1];
		}
		return result;
	}

	// The 24-vertex box, the 4-vertex plane and the 8-vertex plane facing up and down.
	inline constexpr std::array<TriangleIndices, 12> BoxTriangles = FacesTriangles<6>();
	inline constexpr std::array<TriangleIndices, 2> PlaneTriangles = FacesTriangles<1>();
	inline constexpr std::array<TriangleIndices, 4> TwoSidedPlaneTriangles = FacesTriangles<2>();

	// Four equal 32-bit lanes per constant, for the vectorised blending (load with an aligned 128-bit load).
	alignas(16) inline constexpr float Vec255Float[4] = {255.0f, 255.0f, 255.0f, 255.0f};
	alignas(16) inline constexpr int32 Vec255Int[4] = {255, 255, 255, 255};
	alignas(16) inline constexpr uint32 VecInv255[4] = {0x3B808081, 0x3B808081, 0x3B808081, 0x3B808081};
	alignas(16) inline constexpr uint32 VecInv255Squared[4] = {0x37810182, 0x37810182, 0x37810182, 0x37810182};
	alignas(16) inline constexpr uint32 VecInv255Cubed[4] = {0x33818305, 0x33818305, 0x33818305, 0x33818305};
	// Byte shuffle: the low byte of each lane into the low four bytes, the rest zero.
	alignas(16) inline constexpr uint8 VecByteGatherMask[16] = {0,    4,    8,    12,   0xFF, 0xFF, 0xFF, 0xFF,
	                                                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

	struct UnitCirclePoint
	{
		float x, y;
	};

	inline constexpr uint32 UnitCircleMinVertices = 6;
	inline constexpr uint32 UnitCircleMaxVertices = 40;
	inline constexpr size_t UnitCirclePointCount = 805;

	// Where the list for n vertices (6 to 40) starts.
	[[nodiscard]] constexpr size_t UnitCircleOffset(uint32 vertexCount) noexcept
	{
		return (static_cast<size_t>(vertexCount - 6) * (vertexCount + 5)) / 2;
	}

	// Every list back to back: for n vertices, (cos(k·a), −sin(k·a)) with a = 2π / n in single precision, running
	// from (1, 0) through (0, −1).
	[[nodiscard]] const std::array<UnitCirclePoint, UnitCirclePointCount>& UnitCirclePoints() noexcept;

	// The n points of one list.
	[[nodiscard]] std::span<const UnitCirclePoint> UnitCircle(uint32 vertexCount) noexcept;

	struct TypefaceCandidate
	{
		StringView path;
		uint64 faceIndex;
		// True: an embedded resource; false: a file below "font/" in the engine cache folder.
		bool isResource;
	};

	// The typefaces in order of their values (CJK_Regular_JP 0 ... Icon_MaterialDesign 16).
	inline constexpr size_t TypefaceCount = 17;

	// The candidates of one typeface in the order they are tried; empty for a value outside the table.
	[[nodiscard]] std::span<const TypefaceCandidate> TypefaceCandidates(size_t typeface) noexcept;
}
