#version 410
// Single-channel signed distance glyphs: the glyph edge lies at 0.5.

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

// The distance in the atlas alpha; the step is antialiased over its own screen-space rate of change.
float distanceAt(vec2 uv)
{
	return texture(Texture0, uv).a;
}

float alphaAt(float d, float threshold)
{
	float t = d - threshold;
	return clamp(t / (abs(dFdx(t)) + abs(dFdy(t))) + 0.5, 0.0, 1.0);
}

void main()
{
	float textAlpha = alphaAt(distanceAt(UV), 0.5);
	FragColor = vec4(Color.rgb, Color.a * textAlpha) + g_colorAdd;
}
