# version 410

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
	vec2 g_pixelSize;
	vec2 g_direction;
};

void main()
{
	// Nine taps in five linearly filtered samples.
	vec2 step = g_pixelSize * g_direction;
	vec2 offset1 = 1.38461538461538 * step;
	vec2 offset2 = 3.23076923076923 * step;

	vec4 color = texture(Texture0, UV) * 0.227027027027027;
	color += texture(Texture0, UV + offset1) * 0.316216216216216;
	color += texture(Texture0, UV - offset1) * 0.316216216216216;
	color += texture(Texture0, UV + offset2) * 0.070270270270270;
	color += texture(Texture0, UV - offset2) * 0.070270270270270;
	FragColor = color;
}
