#version 410
// Dotted lines with square dots. UV.x runs along the line in units of its thickness (dashes of 2, gaps of 1);
// UV.y is the width of one pixel in those units, over which a dash end fades out.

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
	float tr = UV.y;
	float d = abs(mod(UV.x, 3.0) - 1.0);
	float range = 1.0 - tr;
	float a = (d < range) ? 1.0 : ((d < 1.0) ? ((1.0 - d) / tr) : 0.0);
	FragColor = vec4(Color.rgb, Color.a * a) + g_colorAdd;
}
