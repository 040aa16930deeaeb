#version 410
// The lit mesh pixel shader for textured draws without a highlight (forward3d_textured_matte.frag),
// with its constants taken from flat inputs that forward3d_pass.vert fills. The same expressions on the same
// values, pixel for pixel.

uniform sampler2D Texture0;

layout(location = 0) in vec3 WorldPosition;
layout(location = 1) in vec2 UV;
layout(location = 2) in vec3 Normal;

layout(location = 3) flat in vec4 DiffuseColor;
layout(location = 4) flat in vec4 SpecularColorShininess;
layout(location = 5) flat in vec3 AmbientColor;
layout(location = 6) flat in vec3 EmissionColor;
layout(location = 7) flat in vec3 GlobalAmbientColor;
layout(location = 8) flat in vec3 SunColor;
layout(location = 9) flat in vec3 SunDirection;
layout(location = 10) flat in vec3 EyePosition;

layout(location = 0) out vec4 FragColor;

void main()
{
	// The constants under the general shader's names, so the expressions below are its own.
	vec3 g_gloablAmbientColor = GlobalAmbientColor;
	vec3 g_sunColor = SunColor;
	vec3 g_sunDirection = SunDirection;
	vec3 g_eyePosition = EyePosition;
	vec3 g_amibientColor = AmbientColor;
	vec4 g_diffuseColor = DiffuseColor;
	vec3 g_specularColor = SpecularColorShininess.xyz;
	float g_shininess = SpecularColorShininess.w;
	vec3 g_emissionColor = EmissionColor;

	vec3 n = normalize(Normal);
	// Points from the surface towards the sun; used as given.
	vec3 l = g_sunDirection;

	vec4 diffuse = g_diffuseColor;
	// g_hasTexture is 1 here, and a product with 1.0 is its other factor: the general shader's coordinates.
	vec2 uv = UV;
	diffuse *= texture(Texture0, uv);

	vec3 ambient = g_amibientColor * g_gloablAmbientColor;
	float nl = dot(n, l);
	vec3 diffuseReflection = (ambient + g_sunColor * max(nl, 0.0)) * diffuse.rgb;

	// The highlight is zero here (no specular colour, a finite sun colour, a positive finite shininess), so only
	// its zero factor is kept: the sums are formed in the general shader's order and give its very values.
	vec3 specularReflection = g_sunColor * g_specularColor;

	FragColor = vec4(diffuseReflection + specularReflection + g_emissionColor, diffuse.a);
}
