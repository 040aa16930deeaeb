#version 410
// The lit mesh vertex shader (forward3d.vert) that also hands the lit shader's constants to the pixel shader as
// flat inputs. llvmpipe reads a constant block in a pixel shader lane by lane, with a bounds check for each lane;
// a flat input is one value per triangle. Paired only with the *_pass.frag forms of the lit shader.

layout(location = 0) in vec4 VertexPosition;
layout(location = 1) in vec3 VertexNormal;
layout(location = 2) in vec2 VertexUV;

layout(location = 0) out vec3 WorldPosition;
layout(location = 1) out vec2 UV;
layout(location = 2) out vec3 Normal;
layout(location = 3) flat out vec4 DiffuseColor;
layout(location = 4) flat out vec4 SpecularColorShininess;
layout(location = 5) flat out vec3 AmbientColor;
layout(location = 6) flat out vec3 EmissionColor;
layout(location = 7) flat out vec3 GlobalAmbientColor;
layout(location = 8) flat out vec3 SunColor;
layout(location = 9) flat out vec3 SunDirection;
layout(location = 10) flat out vec3 EyePosition;

out gl_PerVertex
{
	vec4 gl_Position;
};

layout(std140) uniform VSPerView
{
	mat4x4 g_worldToProjected;
};

layout(std140) uniform VSPerObject
{
	mat4x4 g_localToWorld;
};

layout(std140) uniform VSPerMaterial
{
	vec4 g_uvTransform;
};

// The pixel stage's blocks, read from the same binding points as the lit pixel shader reads them.
layout(std140) uniform PSPerFrame
{
	vec3 g_gloablAmbientColor;
	vec3 g_sunColor;
	vec3 g_sunDirection;
};

layout(std140) uniform PSPerView
{
	vec3 g_eyePosition;
};

layout(std140) uniform PSPerMaterial
{
	vec3 g_amibientColor;
	uint g_hasTexture;
	vec4 g_diffuseColor;
	vec3 g_specularColor;
	float g_shininess;
	vec3 g_emissionColor;
};

void main()
{
	vec4 worldPosition = VertexPosition * g_localToWorld;
	gl_Position = worldPosition * g_worldToProjected;
	WorldPosition = worldPosition.xyz;
	UV = VertexUV * g_uvTransform.xy + g_uvTransform.zw;
	Normal = VertexNormal * mat3x3(g_localToWorld);

	// Copies only: every vertex of a draw passes the same values, so each pixel sees the constants unchanged.
	DiffuseColor = g_diffuseColor;
	SpecularColorShininess = vec4(g_specularColor, g_shininess);
	AmbientColor = g_amibientColor;
	EmissionColor = g_emissionColor;
	GlobalAmbientColor = g_gloablAmbientColor;
	SunColor = g_sunColor;
	SunDirection = g_sunDirection;
	EyePosition = g_eyePosition;
}
