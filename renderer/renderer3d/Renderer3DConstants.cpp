/*
 * Packs matrices and materials into the float layouts that the shaders read. Matrices go through
 * one transposing helper, which can also flip the sign of a whole column; materials are narrowed
 * field by field. The functions keep no state, so equal inputs give equal blocks.
 */
#include "renderer/renderer3d/Renderer3DConstants.hpp"

namespace zlv
{
	namespace
	{
		// Each output vector is one column of the source times that column's sign. The column at
		// index 3 holds m[0][3] to m[3][3], which produce w.
		void Transpose(const Mat4x4& source, const float (&columnSign)[4], Float4 (&out)[4]) noexcept
		{
			for (int column = 0; column < 4; ++column)
			{
				const float s = columnSign[column];
				out[column] = Float4{source.m[0][column] * s, source.m[1][column] * s, source.m[2][column] * s,
				                     source.m[3][column] * s};
			}
		}

		[[nodiscard]] Float3 RGB(const ColorF& c) noexcept
		{
			return Float3{static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
		}
	}

	VSPerView ToVSPerViewGL4(const Mat4x4& worldToProjected) noexcept
	{
		VSPerView result;
		// Column 1 produces clip-space y, so negating it flips the picture vertically and leaves
		// x, depth and w alone.
		Transpose(worldToProjected, {1.0f, -1.0f, 1.0f, 1.0f}, result.g_worldToProjected);
		return result;
	}

	VSPerObject ToVSPerObjectGL4(const Mat4x4& localToWorld) noexcept
	{
		VSPerObject result;
		// All signs are positive: the flip belongs to the camera alone, and a second one here
		// would mirror world positions.
		Transpose(localToWorld, {1.0f, 1.0f, 1.0f, 1.0f}, result.g_localToWorld);
		return result;
	}

	PSPerMaterial ToPSPerMaterial(const PhongMaterial& material) noexcept
	{
		PSPerMaterial result;
		result.g_amibientColor = RGB(material.ambientColor);
		// Stored as a 32-bit 0 or 1, which fills the four bytes after the three-float ambient
		// colour.
		result.g_hasTexture = (material.hasTexture ? 1u : 0u);
		result.g_diffuseColor = Float4{static_cast<float>(material.diffuseColor.r),
		                               static_cast<float>(material.diffuseColor.g),
		                               static_cast<float>(material.diffuseColor.b),
		                               static_cast<float>(material.diffuseColor.a)};
		result.g_specularColor = RGB(material.specularColor);
		result.g_shininess = static_cast<float>(material.shininess);
		result.g_emissionColor = RGB(material.emissionColor);
		result.padding0 = 0.0f;
		return result;
	}
}
