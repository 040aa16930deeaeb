#pragma once
// Depth testing, packed into 32 bits: byte 0 test enabled, byte 1 write mask (0 none, 1 all), byte 2 comparison
// (1 never, 2 less, 3 equal, 4 less-equal, 5 greater, 6 not-equal, 7 greater-equal, 8 always), byte 3 zero.
#include "Common.hpp"

namespace zlv
{
	enum class DepthFunc : uint8
	{
		Never = 1,
		Less = 2,
		Equal = 3,
		LessEqual = 4,
		Greater = 5,
		NotEqual = 6,
		GreaterEqual = 7,
		Always = 8,
	};

	struct DepthStencilState
	{
		uint8 depthEnable = 0;
		uint8 depthWriteEnable = 0;
		uint8 depthFunc = 8;
		uint8 reserved = 0;

		constexpr DepthStencilState() noexcept = default;

		constexpr DepthStencilState(const bool enable, const bool writeEnable, const DepthFunc func) noexcept
		    : depthEnable{static_cast<uint8>(enable)}, depthWriteEnable{static_cast<uint8>(writeEnable)},
		      depthFunc{static_cast<uint8>(func)}
		{
		}

		[[nodiscard]] constexpr uint32 asValue() const noexcept
		{
			return uint32{depthEnable} | (uint32{depthWriteEnable} << 8) | (uint32{depthFunc} << 16) |
			       (uint32{reserved} << 24);
		}

		[[nodiscard]] static constexpr DepthStencilState FromValue(const uint32 v) noexcept
		{
			DepthStencilState s;
			s.depthEnable = static_cast<uint8>(v & 0xFF);
			s.depthWriteEnable = static_cast<uint8>((v >> 8) & 0xFF);
			s.depthFunc = static_cast<uint8>((v >> 16) & 0xFF);
			s.reserved = static_cast<uint8>((v >> 24) & 0xFF);
			return s;
		}

		[[nodiscard]] friend constexpr bool operator==(const DepthStencilState&, const DepthStencilState&) noexcept =
		    default;

		// Test off, writes off, always (0x00080000).
		[[nodiscard]] static constexpr DepthStencilState Default2D() noexcept { return FromValue(0x00080000); }
		// Test on, writes on, greater-or-equal.
		[[nodiscard]] static constexpr DepthStencilState Default3D() noexcept
		{
			return DepthStencilState{true, true, DepthFunc::GreaterEqual};
		}
	};
	static_assert(sizeof(DepthStencilState) == 4);
}
