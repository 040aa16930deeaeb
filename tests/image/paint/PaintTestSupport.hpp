#pragma once
// Small helpers of the painting tests: masks drawn as text, one row per string, '#' for a covered pixel.
#include <string>
#include <vector>
#include "image/PixelRaster.hpp"
#include "zlv/Image.hpp"

namespace zlv::test
{
	[[nodiscard]] inline std::vector<std::string> MaskOf(const detail::PixelIndexList& list, int32 w, int32 h)
	{
		std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
		for (const uint32 i : list)
		{
			rows[i / static_cast<uint32>(w)][i % static_cast<uint32>(w)] = '#';
		}
		return rows;
	}

	// The pixels of the image that differ from `background`.
	[[nodiscard]] inline std::vector<std::string> MaskOf(const Image& image, const Color& background)
	{
		std::vector<std::string> rows;
		for (int32 y = 0; y < image.height(); ++y)
		{
			std::string row;
			for (int32 x = 0; x < image.width(); ++x)
			{
				row += (image[Point{x, y}] == background) ? '.' : '#';
			}
			rows.push_back(row);
		}
		return rows;
	}

	template <class Pred>
	[[nodiscard]] std::vector<std::string> MaskWhere(int32 w, int32 h, Pred pred)
	{
		std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
		for (int32 y = 0; y < h; ++y)
		{
			for (int32 x = 0; x < w; ++x)
			{
				if (pred(x, y))
				{
					rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
				}
			}
		}
		return rows;
	}
}
