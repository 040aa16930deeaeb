#version 410
// One triangle covering the viewport, from the vertex number alone. The scene is stored upside down in GL
// terms (its top row at the bottom of the framebuffer); these texture coordinates turn it upright again.

layout(location = 1) out vec2 UV;

out gl_PerVertex
{
	vec4 gl_Position;
};

void main()
{
	float x = (gl_VertexID == 1) ? 3.0 : -1.0;
	float y = (gl_VertexID == 2) ? 3.0 : -1.0;
	gl_Position = vec4(x, y, 0.0, 1.0);
	UV = vec2((x + 1.0) * 0.5, (1.0 - y) * 0.5);
}
