#version 410
// Multi-channel signed distance glyphs: the glyph edge lies at 0.5.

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

float median(float r, float g, float b)
{
	return max(min(r, g), min(max(r, g), b));
}

// The distance is the median of the three channels.
float distanceAt(vec2 uv)
{
	vec3 s = texture(Texture0, uv).rgb;
	return median(s.r, s.g, s.b);
}

// The field changes by one unit over 4 atlas pixels: the threshold crossing scaled to screen pixels.
float alphaAt(float d, float threshold)
{
	vec2 unitRange = vec2(4.0) / vec2(textureSize(Texture0, 0));
	return clamp((d - threshold) * dot(unitRange, 0.5 / fwidth(UV)) + 0.5, 0.0, 1.0);
}

void main()
{
	float textAlpha = alphaAt(distanceAt(UV), 0.5);
	FragColor = vec4(Color.rgb, Color.a * textAlpha) + g_colorAdd;
}
