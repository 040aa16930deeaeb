#version 410
// Bitmap glyphs: the atlas alpha is the coverage, tinted by the vertex colour.

uniform sampler2D Texture0;

layout(location = 0) in vec4 Color;
layout(location = 1) in vec2 UV;

layout(location = 0) out vec4 FragColor;

layout(std140) uniform PSConstants2D
{
	vec4 g_colorAdd;
	vec4 g_sdfParam;
	vec4 g_sdfOutlineColor;
	vec4 g_sdfShadowColor;
	vec4 g_internal;
};

void main()
{
	FragColor = vec4(Color.rgb, Color.a * texture(Texture0, UV).a) + g_colorAdd;
}
