#pragma once
// An axis-aligned box: the bounding box of meshes and models.
#include "Common.hpp"
#include "PointVector.hpp"

namespace zlv
{
	struct Box
	{
		Vec3 center{0, 0, 0};
		// The full extent along each axis: the box spans center - size / 2 ... center + size / 2.
		Vec3 size{0, 0, 0};

		[[nodiscard]] friend constexpr bool operator==(const Box&, const Box&) noexcept = default;
	};
}
