#version 410
// The Print overlay's MSDF glyphs: white text over a black drop shadow, whatever the vertex colour.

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

// Coverage of the glyph at uv; the square root thickens the thin edge so that small text stays legible.
float coverageAt(vec2 uv, float screenScale)
{
	vec3 s = texture(Texture0, uv).rgb;
	float d = median(s.r, s.g, s.b);
	return sqrt(clamp((d - 0.5) * screenScale + 0.5, 0.0, 1.0));
}

void main()
{
	vec2 size = vec2(textureSize(Texture0, 0));
	vec2 unitRange = vec2(4.0) / size;
	float screenScale = dot(unitRange, 0.5 / fwidth(UV));
	float text = coverageAt(UV, screenScale);
	float shadow = coverageAt(UV - vec2(0.875) / size, screenScale);
	FragColor = vec4(text, text, text, max(text, shadow));
}
