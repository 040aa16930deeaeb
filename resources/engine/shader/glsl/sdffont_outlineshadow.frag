#version 410
// Single-channel signed distance glyphs with an outline and a drop shadow.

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

vec2 shadowUV()
{
	return UV - g_sdfParam.zw / vec2(textureSize(Texture0, 0));
}

void main()
{
	float d = distanceAt(UV);
	float outlineAlpha = alphaAt(d, g_sdfParam.y);
	float textAlpha = alphaAt(d, g_sdfParam.x);
	float base = outlineAlpha - textAlpha;
	vec4 c = vec4(mix(g_sdfOutlineColor.rgb, Color.rgb, textAlpha), base * g_sdfOutlineColor.a + textAlpha * Color.a);

	float shadowAlpha = alphaAt(distanceAt(shadowUV()), g_sdfParam.y);
	float sBase = shadowAlpha * (1.0 - c.a);
	vec3 rgb = (c.a == 0.0) ? g_sdfShadowColor.rgb : mix(c.rgb, g_sdfShadowColor.rgb, sBase);
	float a = sBase * g_sdfShadowColor.a + c.a;
	FragColor = vec4(rgb, a) + g_colorAdd;
}
