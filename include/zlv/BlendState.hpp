#pragma once
// Blending of render target 0, packed into 32 bits. Factor and operation codes are the usual numbering of the
// blend factors (1 zero, 2 one, 5 source alpha, 6 one minus source alpha, ...) and operations (1 add, 2 subtract,
// 3 reverse subtract, 4 min, 5 max).
#include "Common.hpp"

namespace zlv
{
	enum class Blend : uint8
	{
		Zero = 1,
		One = 2,
		SrcColor = 3,
		InvSrcColor = 4,
		SrcAlpha = 5,
		InvSrcAlpha = 6,
		DestAlpha = 7,
		InvDestAlpha = 8,
		DestColor = 9,
		InvDestColor = 10,
		SrcAlphaSat = 11,
		BlendFactor = 14,
		InvBlendFactor = 15,
		Src1Color = 16,
		InvSrc1Color = 17,
		Src1Alpha = 18,
		InvSrc1Alpha = 19,
	};

	enum class BlendOp : uint8
	{
		Add = 1,
		Subtract = 2,
		RevSubtract = 3,
		Min = 4,
		Max = 5,
	};

	struct BlendState
	{
		// bit 0 enable, 1 write red, 2 write green, 3-7 source, 8-12 destination, 13-15 operation,
		// 16 alpha to coverage, 17 write blue, 18 write alpha, 19-23 source alpha, 24-28 destination alpha,
		// 29-31 alpha operation.
		uint32 value = 0x220E262F;

		constexpr BlendState() noexcept = default;

		constexpr explicit BlendState(const uint32 packed) noexcept : value{packed} {}

		constexpr BlendState(const bool enable, const Blend src, const Blend dst, const BlendOp op, const Blend srcAlpha,
		                     const Blend dstAlpha, const BlendOp opAlpha, const bool alphaToCoverage = false,
		                     const bool writeR = true, const bool writeG = true, const bool writeB = true,
		                     const bool writeA = true) noexcept
		    : value{(uint32{enable}) | (uint32{writeR} << 1) | (uint32{writeG} << 2) |
		            ((static_cast<uint32>(src) & 0x1F) << 3) | ((static_cast<uint32>(dst) & 0x1F) << 8) |
		            ((static_cast<uint32>(op) & 0x7) << 13) | (uint32{alphaToCoverage} << 16) |
		            (uint32{writeB} << 17) | (uint32{writeA} << 18) | ((static_cast<uint32>(srcAlpha) & 0x1F) << 19) |
		            ((static_cast<uint32>(dstAlpha) & 0x1F) << 24) | ((static_cast<uint32>(opAlpha) & 0x7) << 29)}
		{
		}

		[[nodiscard]] constexpr bool enable() const noexcept { return (value & 1u) != 0; }
		[[nodiscard]] constexpr bool writeR() const noexcept { return ((value >> 1) & 1u) != 0; }
		[[nodiscard]] constexpr bool writeG() const noexcept { return ((value >> 2) & 1u) != 0; }
		[[nodiscard]] constexpr uint32 src() const noexcept { return (value >> 3) & 0x1Fu; }
		[[nodiscard]] constexpr uint32 dst() const noexcept { return (value >> 8) & 0x1Fu; }
		[[nodiscard]] constexpr uint32 op() const noexcept { return (value >> 13) & 0x7u; }
		[[nodiscard]] constexpr bool alphaToCoverageEnable() const noexcept { return ((value >> 16) & 1u) != 0; }
		[[nodiscard]] constexpr bool writeB() const noexcept { return ((value >> 17) & 1u) != 0; }
		[[nodiscard]] constexpr bool writeA() const noexcept { return ((value >> 18) & 1u) != 0; }
		[[nodiscard]] constexpr uint32 srcAlpha() const noexcept { return (value >> 19) & 0x1Fu; }
		[[nodiscard]] constexpr uint32 dstAlpha() const noexcept { return (value >> 24) & 0x1Fu; }
		[[nodiscard]] constexpr uint32 opAlpha() const noexcept { return (value >> 29) & 0x7u; }

		[[nodiscard]] constexpr uint32 asValue() const noexcept { return value; }

		[[nodiscard]] friend constexpr bool operator==(const BlendState&, const BlendState&) noexcept = default;

		// Alpha blending: source alpha, one minus source alpha, add; alpha zero, one, add; all channels written.
		static constexpr uint32 Default2DValue = 0x220E262F;
		// The same with blending off (the 3D default and the scene copy).
		static constexpr uint32 Default3DValue = 0x220E262E;

		[[nodiscard]] static constexpr BlendState Default2D() noexcept { return BlendState{Default2DValue}; }
		[[nodiscard]] static constexpr BlendState Default3D() noexcept { return BlendState{Default3DValue}; }
	};
	static_assert(sizeof(BlendState) == 4);
}
