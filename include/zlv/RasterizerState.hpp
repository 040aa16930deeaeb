#pragma once
// Rasterisation, packed into 64 bits: byte 0 holds the fill mode (bits 0-1: 2 wireframe, 3 solid), the cull mode
// (bits 2-3: 1 none, 2 front, 3 back), the scissor test (bits 4-5) and antialiased lines (bits 6-7); bytes 4-7 the
// int32 depth bias.
#include <cstring>
#include "Common.hpp"

namespace zlv
{
	enum class FillMode : uint8
	{
		Wireframe = 2,
		Solid = 3,
	};

	enum class CullMode : uint8
	{
		None = 1,
		Front = 2,
		Back = 3,
	};

	struct RasterizerState
	{
		uint8 flags = 7;
		uint8 reserved[3] = {0, 0, 0};
		int32 depthBias = 0;

		constexpr RasterizerState() noexcept = default;

		constexpr RasterizerState(const FillMode fillMode, const CullMode cullMode, const bool scissorEnable = false,
		                          const bool antialiasedLine = false, const int32 bias = 0) noexcept
		    : flags{static_cast<uint8>((static_cast<uint32>(fillMode) & 0x3) | ((static_cast<uint32>(cullMode) & 0x3) << 2) |
		                               (scissorEnable ? 0x10u : 0u) | (antialiasedLine ? 0x40u : 0u))},
		      depthBias{bias}
		{
		}

		[[nodiscard]] constexpr uint32 fillMode() const noexcept { return flags & 0x3u; }
		[[nodiscard]] constexpr uint32 cullMode() const noexcept { return (flags >> 2) & 0x3u; }
		[[nodiscard]] constexpr uint32 scissorBits() const noexcept { return (flags >> 4) & 0x3u; }
		[[nodiscard]] constexpr bool scissorEnable() const noexcept { return scissorBits() != 0; }
		[[nodiscard]] constexpr uint32 antialiasedLineBits() const noexcept { return (flags >> 6) & 0x3u; }
		[[nodiscard]] constexpr bool antialiasedLine() const noexcept { return antialiasedLineBits() != 0; }

		// The 64 bits in memory order (little-endian): byte 0 lowest.
		[[nodiscard]] uint64 asValue() const noexcept
		{
			uint64 v = 0;
			std::memcpy(&v, this, sizeof(v));
			return v;
		}

		[[nodiscard]] friend bool operator==(const RasterizerState& a, const RasterizerState& b) noexcept
		{
			return a.asValue() == b.asValue();
		}

		// Index 0 to 13 of the predefined table (see RasterizerState.cpp); an index outside it gives index 2.
		[[nodiscard]] static RasterizerState FromPredefined(int32 index) noexcept;

		// The packed byte 0 of a predefined state.
		[[nodiscard]] static RasterizerState FromFlags(uint8 packed) noexcept
		{
			RasterizerState state;
			state.flags = packed;
			return state;
		}
	};
	static_assert(sizeof(RasterizerState) == 8);
}
