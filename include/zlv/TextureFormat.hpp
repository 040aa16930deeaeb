/*
 * Wraps a pixel format in a small value type that is passed and compared like a plain number.
 * Reading the value and comparing need only the stored byte and work at compile time, while the
 * descriptive getters each fetch the format's row through the private property() at run time. The
 * DXGI and OpenGL numbers of a format share that row, so both graphics back ends work from the
 * same description.
 */
#pragma once
// Pixel formats of textures: one byte whose properties come from one constant table.
#include "Common.hpp"
#include "String.hpp"

namespace zlv
{
	enum class TexturePixelFormat : uint8
	{
		Unknown = 0,
		R8G8B8A8_Unorm = 1,
		R8G8B8A8_Unorm_SRGB = 2,
		R16G16_Float = 3,
		R32_Float = 4,
		R10G10B10A2_Unorm = 5,
		R11G11B10_UFloat = 6,
		R16G16B16A16_Float = 7,
		R32G32_Float = 8,
		R32G32B32A32_Float = 9,
	};

	class TextureFormat
	{
	public:
		// One row of the format table.
		struct Property
		{
			StringView name;
			int32 DXGIFormat;
			int32 GLInternalFormat;
			int32 GLFormat;
			int32 GLType;
			uint32 pixelSize;
			// Cannot be worked out from the pixel's size: R32_Float has one channel, R16G16_Float
			// two and R8G8B8A8_Unorm four, all in 32 bits.
			uint32 num_channels;
			bool isSRGB;
		};

		constexpr TextureFormat() noexcept = default;
		// Deliberately not explicit, so an enum value can be passed wherever a TextureFormat is
		// expected.
		constexpr TextureFormat(const TexturePixelFormat format) noexcept : m_value{format} {}

		[[nodiscard]] constexpr TexturePixelFormat value() const noexcept { return m_value; }

		// A value beyond the table reads as Unknown.
		[[nodiscard]] StringView name() const noexcept { return property().name; }
		[[nodiscard]] int32 DXGIFormat() const noexcept { return property().DXGIFormat; }
		[[nodiscard]] int32 GLInternalFormat() const noexcept { return property().GLInternalFormat; }
		[[nodiscard]] int32 GLFormat() const noexcept { return property().GLFormat; }
		[[nodiscard]] int32 GLType() const noexcept { return property().GLType; }
		[[nodiscard]] uint32 pixelSize() const noexcept { return property().pixelSize; }
		[[nodiscard]] uint32 num_channels() const noexcept { return property().num_channels; }
		[[nodiscard]] bool isSRGB() const noexcept { return property().isSRGB; }

		[[nodiscard]] friend constexpr bool operator==(const TextureFormat&, const TextureFormat&) noexcept = default;

		// These constants have the enum's type because a class is still incomplete inside its own
		// definition and cannot have constexpr members of itself; the converting constructor
		// bridges the difference.
		static constexpr TexturePixelFormat Unknown = TexturePixelFormat::Unknown;
		static constexpr TexturePixelFormat R8G8B8A8_Unorm = TexturePixelFormat::R8G8B8A8_Unorm;
		static constexpr TexturePixelFormat R8G8B8A8_Unorm_SRGB = TexturePixelFormat::R8G8B8A8_Unorm_SRGB;
		static constexpr TexturePixelFormat R16G16_Float = TexturePixelFormat::R16G16_Float;
		static constexpr TexturePixelFormat R32_Float = TexturePixelFormat::R32_Float;
		static constexpr TexturePixelFormat R10G10B10A2_Unorm = TexturePixelFormat::R10G10B10A2_Unorm;
		static constexpr TexturePixelFormat R11G11B10_UFloat = TexturePixelFormat::R11G11B10_UFloat;
		static constexpr TexturePixelFormat R16G16B16A16_Float = TexturePixelFormat::R16G16B16A16_Float;
		static constexpr TexturePixelFormat R32G32_Float = TexturePixelFormat::R32G32_Float;
		static constexpr TexturePixelFormat R32G32B32A32_Float = TexturePixelFormat::R32G32B32A32_Float;

	private:
		TexturePixelFormat m_value = TexturePixelFormat::Unknown;

		[[nodiscard]] const Property& property() const noexcept;
	};
}
