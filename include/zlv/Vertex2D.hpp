#pragma once
// Vertex2D, the 2D vertex shared by the CPU batch, the GPU vertex buffer and the sprite shader, and Particle2D.
#include "Common.hpp"
#include "PointVector.hpp"

namespace zlv
{
	struct Vertex2D
	{
		using IndexType = uint16;

		Float2 pos;
		Float2 tex;
		Float4 color;
	};
	static_assert(sizeof(Vertex2D) == 32);

	// One particle: a square around its position whose size and colour come from the caller's functions.
	struct Particle2D
	{
		Float2 pos{0, 0};
		Float2 velocity{0, 0};
		Float4 startColor{1, 1, 1, 1};
		float startSize = 1.0f;
		float rotation = 0.0f;
		float angularVelocity = 0.0f;
		float lifeTime = 0.0f;
		float startLifeTime = 0.0f;
	};
	static_assert(sizeof(Particle2D) == 13 * sizeof(float));
}
