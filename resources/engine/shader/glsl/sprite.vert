#version 410
// The 2D vertex shader: positions through the combined transform and the screen matrix, colours times the
// colour multiplier. Its outputs (Color at location 0, UV at location 1) are the inputs of every 2D pixel shader.

layout(location = 0) in vec2 VertexPosition;
layout(location = 1) in vec2 VertexUV;
layout(location = 2) in vec4 VertexColor;

layout(location = 0) out vec4 Color;
layout(location = 1) out vec2 UV;

out gl_PerVertex
{
	vec4 gl_Position;
};

layout(std140) uniform VSConstants2D
{
	vec4 g_transform[2];
	vec4 g_colorMul;
};

void main()
{
	gl_Position.xy = g_transform[0].zw + VertexPosition.x * g_transform[0].xy + VertexPosition.y * g_transform[1].xy;
	gl_Position.zw = g_transform[1].zw;
	Color = VertexColor * g_colorMul;
	UV = VertexUV;
}
