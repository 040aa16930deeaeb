#pragma once
// The material of a lit 3D mesh draw (Blinn-Phong under the sun and the global ambient colour).
#include "Color.hpp"

namespace zlv
{
	struct PhongMaterial
	{
		// Multiplied with the global ambient colour; alpha ignored.
		ColorF ambientColor{1.0, 1.0, 1.0, 1.0};
		// The base colour; its alpha is the output alpha.
		ColorF diffuseColor{1.0, 1.0, 1.0, 1.0};
		// The highlight colour; alpha ignored.
		ColorF specularColor{0.0, 0.0, 0.0, 1.0};
		// Added unlit; alpha ignored.
		ColorF emissionColor{0.0, 0.0, 0.0, 1.0};
		// The specular exponent.
		double shininess = 128.0;
		// The diffuse colour is multiplied by the texture of pixel-shader slot 0.
		bool hasTexture = false;
	};
}
