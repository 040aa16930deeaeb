/*
 * Compile-time version constants; the UTF-32 text and three numbers must change together.
 */
#pragma once
#include "Common.hpp"

namespace zlv
{
	inline constexpr char32 ZelvoVersion[] = U"0.6.6";
	inline constexpr uint32 ZelvoVersionMajor = 0;
	inline constexpr uint32 ZelvoVersionMinor = 6;
	inline constexpr uint32 ZelvoVersionPatch = 6;
}
