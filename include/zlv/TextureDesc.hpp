#pragma once
// How a texture was prepared: mipmaps, sRGB colour, distance field.
#include "Common.hpp"

namespace zlv
{
	enum class TextureDesc : uint8
	{
		// Single level, linear colour.
		Unmipped = 0,
		// Single level, sRGB colour.
		UnmippedSRGB = 1,
		// Mipmap chain generated from the image.
		Mipped = 2,
		// Mipmap chain, sRGB colour.
		MippedSRGB = 3,
		// Signed-distance-field texture (fonts).
		SDF = 4,
	};

	[[nodiscard]] constexpr bool IsMipped(const TextureDesc desc) noexcept
	{
		return (desc == TextureDesc::Mipped) || (desc == TextureDesc::MippedSRGB);
	}

	[[nodiscard]] constexpr bool IsSRGB(const TextureDesc desc) noexcept
	{
		return (desc == TextureDesc::UnmippedSRGB) || (desc == TextureDesc::MippedSRGB);
	}

	[[nodiscard]] constexpr bool IsSDF(const TextureDesc desc) noexcept
	{
		return (desc == TextureDesc::SDF);
	}
}
