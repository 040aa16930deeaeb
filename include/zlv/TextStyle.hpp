#pragma once
// How a distance-field text is decorated: outline, drop shadow, both, or a pixel shader the program set itself.
#include "Color.hpp"
#include "PointVector.hpp"

namespace zlv
{
	struct TextStyle
	{
		enum class Type : uint8
		{
			Default = 0,
			Outline = 1,
			Shadow = 2,
			OutlineShadow = 3,
			CustomShader = 4,
		};

		// x: inner edge of the outline, y: outer edge, as distance values (0.5 is the glyph's edge, larger is
		// inside); z, w: the shadow's offset in atlas texels.
		Float4 param{0.5f, 0.5f, 0.0f, 0.0f};

		Float4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};

		Float4 shadowColor{0.0f, 0.0f, 0.0f, 0.5f};

		Type type = Type::Default;

		[[nodiscard]] static constexpr TextStyle Default() noexcept { return {}; }

		[[nodiscard]] static constexpr TextStyle CustomShader() noexcept
		{
			TextStyle style;
			style.type = Type::CustomShader;
			return style;
		}

		[[nodiscard]] static TextStyle Outline(double thickness, const ColorF& color) noexcept;
		[[nodiscard]] static TextStyle Outline(double inner, double outer, const ColorF& color) noexcept;
		[[nodiscard]] static TextStyle Shadow(const Vec2& offset, const ColorF& color) noexcept;
		[[nodiscard]] static TextStyle OutlineShadow(double thickness, const ColorF& outlineColor, const Vec2& offset,
		                                             const ColorF& shadowColor) noexcept;
		[[nodiscard]] static TextStyle OutlineShadow(double inner, double outer, const ColorF& outlineColor,
		                                             const Vec2& offset, const ColorF& shadowColor) noexcept;
	};
}
