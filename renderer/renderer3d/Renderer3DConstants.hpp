#pragma once
// The GPU layouts of the six constant blocks of the forward3d and line3d shaders (std140 under OpenGL) and their
// packing from the renderer's values. The member names are those the shaders and scripts see.
#include <cstddef>
#include "zlv/Mat4x4.hpp"
#include "zlv/PhongMaterial.hpp"

namespace zlv
{
	// Vertex slot 1.
	struct VSPerView
	{
		Float4 g_worldToProjected[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
	};

	// Vertex slot 2.
	struct VSPerObject
	{
		Float4 g_localToWorld[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
	};

	// Vertex slot 3: uv scale in x, y, offset in z, w.
	struct VSPerMaterial
	{
		Float4 g_uvTransform{1, 1, 0, 0};
	};

	// Pixel slot 0.
	struct PSPerFrame
	{
		Float3 g_gloablAmbientColor{0.5f, 0.5f, 0.5f};
		float padding0 = 0.0f;
		Float3 g_sunColor{1.0f, 1.0f, 1.0f};
		float padding1 = 0.0f;
		Float3 g_sunDirection{0.40824830532073975f, 0.40824830532073975f, -0.8164966106414795f};
		float padding2 = 0.0f;
	};

	// Pixel slot 1.
	struct PSPerView
	{
		Float3 g_eyePosition{0, 0, 0};
		float padding0 = 0.0f;
	};

	// Pixel slot 3 (slot 2 of the pixel stage is not used).
	struct PSPerMaterial
	{
		Float3 g_amibientColor{1, 1, 1};
		uint32 g_hasTexture = 0;
		Float4 g_diffuseColor{1, 1, 1, 1};
		Float3 g_specularColor{0, 0, 0};
		float g_shininess = 128.0f;
		Float3 g_emissionColor{0, 0, 0};
		float padding0 = 0.0f;
	};

	static_assert(sizeof(VSPerView) == 64);
	static_assert(sizeof(VSPerObject) == 64);
	static_assert(sizeof(VSPerMaterial) == 16);
	static_assert(sizeof(PSPerFrame) == 48);
	static_assert(sizeof(PSPerView) == 16);
	static_assert(sizeof(PSPerMaterial) == 64);
	static_assert(offsetof(PSPerFrame, g_sunColor) == 16);
	static_assert(offsetof(PSPerFrame, g_sunDirection) == 32);
	static_assert(offsetof(PSPerMaterial, g_hasTexture) == 12);
	static_assert(offsetof(PSPerMaterial, g_diffuseColor) == 16);
	static_assert(offsetof(PSPerMaterial, g_specularColor) == 32);
	static_assert(offsetof(PSPerMaterial, g_shininess) == 44);
	static_assert(offsetof(PSPerMaterial, g_emissionColor) == 48);

	// The sun direction every renderer starts with: (1, 1, -2) normalised.
	inline constexpr Float3 DefaultSunDirection3D{0.40824830532073975f, 0.40824830532073975f, -0.8164966106414795f};

	// OpenGL receives the transpose (GLSL multiplies a row vector by the stored columns). The camera's clip-space
	// y is negated first: row 0 of every framebuffer is the top of the scene, as in the 2D pass.
	[[nodiscard]] VSPerView ToVSPerViewGL4(const Mat4x4& worldToProjected) noexcept;
	[[nodiscard]] VSPerObject ToVSPerObjectGL4(const Mat4x4& localToWorld) noexcept;

	// Doubles narrowed to float; ambient, specular and emission lose their alpha.
	[[nodiscard]] PSPerMaterial ToPSPerMaterial(const PhongMaterial& material) noexcept;
}
