#version 410
// Unlit 3D lines: the interpolated vertex colour.

layout(location = 1) in vec4 Color;

layout(location = 0) out vec4 FragColor;

void main()
{
	FragColor = Color;
}
