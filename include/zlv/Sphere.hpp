#pragma once
// A sphere: the bounding sphere of meshes and models.
#include "Common.hpp"
#include "PointVector.hpp"

namespace zlv
{
	struct Sphere
	{
		Vec3 center{0, 0, 0};
		double r = 0.0;

		[[nodiscard]] friend constexpr bool operator==(const Sphere&, const Sphere&) noexcept = default;
	};
}
