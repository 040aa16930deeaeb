#version 410
// The lit mesh pixel shader for draws without a texture: the general shader (forward3d.frag) without its texture
// branch, which llvmpipe runs for every pixel even when no pixel takes it. The same values, pixel for pixel.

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

	vec3 v = normalize(g_eyePosition - WorldPosition);
	vec3 h = normalize(v + l);
	vec3 specularReflection =
	    g_sunColor * g_specularColor * pow(max(dot(n, h), 0.0), g_shininess) * ((nl > 0.0) ? 1.0 : 0.0);

	FragColor = vec4(diffuseReflection + specularReflection + g_emissionColor, diffuse.a);
}
