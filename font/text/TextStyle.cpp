/*
 * Packs outline and shadow settings into the four-float values of a TextStyle. The public
 * factories all end in Make, which stores two thresholds around 0.5 and then the shadow offset in
 * param. They differ in which inputs they fix and in the type they set.
 */
#include "zlv/TextStyle.hpp"

namespace zlv
{
	namespace
	{
		[[nodiscard]] constexpr Float4 ColorOf(const ColorF& color) noexcept
		{
			return color.toFloat4();
		}

		[[nodiscard]] TextStyle Make(const double inner, const double outer, const Vec2& offset,
		                             const Float4& outlineColor, const Float4& shadowColor,
		                             const TextStyle::Type type) noexcept
		{
			TextStyle style;
			// Inner 0.1 and outer 0.2 give thresholds 0.6 and 0.3. Nothing is clamped, so widths
			// above 0.5 leave the range 0 to 1.
			style.param = Float4{static_cast<float>(0.5 + inner), static_cast<float>(0.5 - outer),
			                     static_cast<float>(offset.x), static_cast<float>(offset.y)};
			style.outlineColor = outlineColor;
			style.shadowColor = shadowColor;
			style.type = type;
			return style;
		}

		// These fill the colour a factory does not take, so both colour fields are set in every
		// style.
		constexpr Float4 DefaultOutline{0.0f, 0.0f, 0.0f, 1.0f};
		constexpr Float4 DefaultShadow{0.0f, 0.0f, 0.0f, 0.5f};
	}

	TextStyle TextStyle::Outline(const double thickness, const ColorF& color) noexcept
	{
		// The thickness is split evenly: 0.2 becomes 0.1 on each side, thresholds 0.6 and 0.4.
		return Make(thickness * 0.5, thickness * 0.5, Vec2{0, 0}, ColorOf(color), DefaultShadow, Type::Outline);
	}

	TextStyle TextStyle::Outline(const double inner, const double outer, const ColorF& color) noexcept
	{
		return Make(inner, outer, Vec2{0, 0}, ColorOf(color), DefaultShadow, Type::Outline);
	}

	TextStyle TextStyle::Shadow(const Vec2& offset, const ColorF& color) noexcept
	{
		// Zero widths leave both thresholds at 0.5.
		return Make(0.0, 0.0, offset, DefaultOutline, ColorOf(color), Type::Shadow);
	}

	TextStyle TextStyle::OutlineShadow(const double thickness, const ColorF& outlineColor, const Vec2& offset,
	                                   const ColorF& shadowColor) noexcept
	{
		return Make(thickness * 0.5, thickness * 0.5, offset, ColorOf(outlineColor), ColorOf(shadowColor),
		            Type::OutlineShadow);
	}

	TextStyle TextStyle::OutlineShadow(const double inner, const double outer, const ColorF& outlineColor,
	                                   const Vec2& offset, const ColorF& shadowColor) noexcept
	{
		return Make(inner, outer, offset, ColorOf(outlineColor), ColorOf(shadowColor), Type::OutlineShadow);
	}
}
