#version 410
// Dotted lines with round dots: one dot a thickness across at every odd value of UV.x; UV.y runs across the line
// from -1 to 1. The edge is softened over one pixel.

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
	float t = mod(UV.x, 2.0);
	vec2 p = vec2(abs(1.0 - t) * 2.0, UV.y);
	float dist = dot(p, p) * 0.5;
	float delta = fwidth(dist);
	float a = 1.0 - smoothstep(0.5 - delta, 0.5, dist);
	FragColor = vec4(Color.rgb, Color.a * a) + g_colorAdd;
}
