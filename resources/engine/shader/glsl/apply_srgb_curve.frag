# version 410

uniform sampler2D Texture0;

layout(location = 0) in vec4 Color;
layout(location = 1) in vec2 UV;

layout(location = 0) out vec4 FragColor;

float ToSRGB(float x)
{
	return (x < 0.0031308) ? (12.92 * x) : (1.055 * pow(x, 1.0 / 2.4) - 0.055);
}

void main()
{
	vec3 c = texture(Texture0, UV).rgb;
	FragColor = vec4(ToSRGB(c.r), ToSRGB(c.g), ToSRGB(c.b), 1.0);
}
