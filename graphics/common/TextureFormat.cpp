/*
 * Looks up the fixed properties of a texture format in a constant table.
 */
#include "zlv/TextureFormat.hpp"

#include <array>

namespace zlv
{
	namespace
	{
		// The row position is the numeric value of the format, so rows must stay in the order of
		// those values.
		constexpr std::array<TextureFormat::Property, 10> FormatTable{{
		    {U"Unknown", 0, 0, 0, 0, 0, 0, false},
		    {U"R8G8B8A8_Unorm", 28, 0x8058, 0x1908, 0x1401, 4, 4, false},
		    {U"R8G8B8A8_Unorm_SRGB", 29, 0x8C43, 0x1908, 0x1401, 4, 4, true},
		    {U"R16G16_Float", 34, 0x822F, 0x8227, 0x140B, 4, 2, false},
		    {U"R32_Float", 41, 0x822E, 0x1903, 0x1406, 4, 1, false},
		    {U"R10G10B10A2_Unorm", 24, 0x8059, 0x1908, 0x8036, 4, 4, false},
		    {U"R11G11B10_UFloat", 26, 0x8C3A, 0x1907, 0x1406, 4, 3, false},
		    {U"R16G16B16A16_Float", 10, 0x881A, 0x1908, 0x140B, 8, 4, false},
		    {U"R32G32_Float", 16, 0x8230, 0x8227, 0x1406, 8, 2, false},
		    {U"R32G32B32A32_Float", 2, 0x8814, 0x1908, 0x1406, 16, 4, false},
		}};
	}

	// A value past the table yields row 0, Unknown, so the reference always points to a static
	// row.
	const TextureFormat::Property& TextureFormat::property() const noexcept
	{
		const size_t index = static_cast<size_t>(m_value);
		return FormatTable[(index < FormatTable.size()) ? index : 0];
	}
}
