#version 410
// The scene copy of fullscreen_triangle_ms.frag for a window whose framebuffer keeps no alpha: the same average
// of the same samples for red, green and blue, and an alpha that nothing stores, so its samples are not read.

uniform sampler2DMS Texture0;

layout(location = 0) out vec4 FragColor;

void main()
{
	ivec2 size = textureSize(Texture0);
	ivec2 texel = ivec2(int(gl_FragCoord.x), size.y - 1 - int(gl_FragCoord.y));
	FragColor = vec4((texelFetch(Texture0, texel, 0).rgb + texelFetch(Texture0, texel, 1).rgb +
	                  texelFetch(Texture0, texel, 2).rgb + texelFetch(Texture0, texel, 3).rgb) * 0.25, 1.0);
}
