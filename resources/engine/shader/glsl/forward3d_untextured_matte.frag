#version 410
// The lit mesh pixel shader for draws without a texture and without a highlight: the general shader
// (forward3d.frag) without its texture branch and its highlight term. The same values, pixel for pixel.

layout(location = 0) in vec3 WorldPosition;
layout(location = 1) in vec2 UV;
layout(location = 2) in vec3 Normal;

layout(location = 0) out vec4 FragColor;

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
	vec3 n = normalize(Normal);
	// Points from the surface towards the sun; used as given.
	vec3 l = g_sunDirection;

	vec4 diffuse = g_diffuseColor;

	vec3 ambient = g_amibientColor * g_gloablAmbientColor;
	float nl = dot(n, l);
	vec3 diffuseReflection = (ambient + g_sunColor * max(nl, 0.0)) * diffuse.rgb;

	// The highlight is zero here (no specular colour, a finite sun colour, a positive finite shininess), so only
	// its zero factor is kept: the sums are formed in the general shader's order and give its very values.
	vec3 specularReflection = g_sunColor * g_specularColor;

	FragColor = vec4(diffuseReflection + specularReflection + g_emissionColor, diffuse.a);
}
