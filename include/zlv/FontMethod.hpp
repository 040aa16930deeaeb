#pragma once
// How a font's glyphs are rendered into its atlas, and the synthetic style a font is opened with.
#include "Common.hpp"

namespace zlv
{
	enum class FontMethod : uint8
	{
		// Coverage bitmaps at the font's pixel size: sharpest at that size.
		Bitmap = 0,
		// Single-channel signed distance fields: scale well, round off sharp corners.
		SDF = 1,
		// Multi-channel signed distance fields: scale well and keep corners.
		MSDF = 2,
	};

	// Bit 0 bold, bit 1 italic (both synthetic), bit 2 the face's embedded bitmap strikes.
	enum class FontStyle : uint8
	{
		Default = 0,
		Bold = 1,
		Italic = 2,
		BoldItalic = Bold | Italic,
		Bitmap = 4,
		BoldBitmap = Bold | Bitmap,
		ItalicBitmap = Italic | Bitmap,
		BoldItalicBitmap = Bold | Italic | Bitmap,
	};

	[[nodiscard]] constexpr bool IsBold(const FontStyle style) noexcept
	{
		return (static_cast<uint8>(style) & 1) != 0;
	}

	[[nodiscard]] constexpr bool IsItalic(const FontStyle style) noexcept
	{
		return (static_cast<uint8>(style) & 2) != 0;
	}

	[[nodiscard]] constexpr bool IsBitmapStrike(const FontStyle style) noexcept
	{
		return (static_cast<uint8>(style) & 4) != 0;
	}
}
