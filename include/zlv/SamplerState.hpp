#pragma once
// Texture sampling, 24 bytes: byte 0 address modes U (bits 0-3) and V (bits 4-7); byte 1 address mode W (bits
// 0-3), minification linear (bit 4), magnification linear (bit 5), mip filtering linear (bit 6); byte 2 maximum
// anisotropy; byte 3 zero; a float LOD bias; a Float4 border colour. Address modes: 0 repeat, 1 mirror, 2 clamp,
// 3 border.
#include <cstring>
#include "Common.hpp"
#include "PointVector.hpp"
#include "TextureFilter.hpp"

namespace zlv
{
	struct SamplerState
	{
		uint8 addressUV = 0x22;
		uint8 addressWAndFilters = 0x72;
		uint8 maxAnisotropy = 1;
		uint8 reserved = 0;
		float lodBias = 0.0f;
		Float4 borderColor{0, 0, 0, 0};

		SamplerState() noexcept = default;

		SamplerState(const TextureAddressMode addressU, const TextureAddressMode addressV,
		             const TextureAddressMode addressW, const TextureFilter min, const TextureFilter mag,
		             const TextureFilter mip, const uint8 anisotropy = 1, const float bias = 0.0f,
		             const Float4 border = Float4{0, 0, 0, 0}) noexcept
		    : addressUV{static_cast<uint8>((static_cast<uint32>(addressU) & 0xF) |
		                                   ((static_cast<uint32>(addressV) & 0xF) << 4))},
		      addressWAndFilters{static_cast<uint8>(
		          (static_cast<uint32>(addressW) & 0xF) | ((min == TextureFilter::Linear) ? 0x10u : 0u) |
		          ((mag == TextureFilter::Linear) ? 0x20u : 0u) | ((mip == TextureFilter::Linear) ? 0x40u : 0u))},
		      maxAnisotropy{anisotropy}, lodBias{bias}, borderColor{border}
		{
		}

		[[nodiscard]] uint32 addressU() const noexcept { return addressUV & 0xFu; }
		[[nodiscard]] uint32 addressV() const noexcept { return (addressUV >> 4) & 0xFu; }
		[[nodiscard]] uint32 addressW() const noexcept { return addressWAndFilters & 0xFu; }
		[[nodiscard]] bool minLinear() const noexcept { return (addressWAndFilters & 0x10u) != 0; }
		[[nodiscard]] bool magLinear() const noexcept { return (addressWAndFilters & 0x20u) != 0; }
		[[nodiscard]] bool mipLinear() const noexcept { return (addressWAndFilters & 0x40u) != 0; }

		[[nodiscard]] friend bool operator==(const SamplerState& a, const SamplerState& b) noexcept
		{
			return std::memcmp(&a, &b, sizeof(SamplerState)) == 0;
		}

		// FNV-1a over the 24 bytes.
		[[nodiscard]] uint64 hash() const noexcept;

		// Index = 3 x address mode + kind (nearest, linear, anisotropic 4), 0 to 11: 6 is clamp-nearest, 7
		// clamp-linear (the 2D default), 2 repeat-anisotropic (the 3D default). An index outside the table gives
		// index 7.
		[[nodiscard]] static SamplerState FromPredefined(int32 index) noexcept;

		static constexpr int32 Default2DIndex = 7;
		static constexpr int32 Default3DIndex = 2;
	};
	static_assert(sizeof(SamplerState) == 24);
}
