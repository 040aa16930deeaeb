#pragma once
// Icon: one code point of the engine's icon faces (Font Awesome, Material Design Icons) made into an image.
#include "Common.hpp"
#include "Image.hpp"

namespace zlv
{
	struct Icon
	{
		enum class Type : uint8
		{
			// The Font Awesome faces: solid first, then brands.
			Awesome = 0,
			// The Material Design Icons face.
			MaterialDesign = 1,
		};

		Type type = Type::Awesome;

		char32 code = 0;

		Icon() = default;

		// Codes outside the Basic Multilingual Plane are Material Design icons, the others Font Awesome ones.
		explicit constexpr Icon(const uint32 _code) noexcept : type{TypeOf(_code)}, code{static_cast<char32>(_code)} {}

		constexpr Icon(const Type _type, const char32 _code) noexcept : type{_type}, code{_code} {}

		[[nodiscard]] static constexpr Type TypeOf(const uint32 code) noexcept
		{
			return (code >= 0x10000) ? Type::MaterialDesign : Type::Awesome;
		}

		[[nodiscard]] static bool HasGlyph(uint32 code);

		// The icon as a bitmap at the pixel size.
		[[nodiscard]] static Image CreateImage(uint32 code, int32 size);

		[[nodiscard]] static Image CreateImage(Type type, char32 code, int32 size);

		// A signed distance field with `buffer` pixels of margin.
		[[nodiscard]] static Image CreateSDFImage(uint32 code, int32 size, int32 buffer = 3);

		// A multi-channel signed distance field with `buffer` pixels of margin.
		[[nodiscard]] static Image CreateMSDFImage(uint32 code, int32 size, int32 buffer = 3);
	};
}
