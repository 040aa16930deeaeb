#version 410
// The scene copy when the scene fills the window pixel for pixel: the multisampled scene is averaged and turned
// upright in one pass, where a resolve into a texture and a copy of it would touch every pixel twice.

uniform sampler2DMS Texture0;

layout(location = 0) out vec4 FragColor;

void main()
{
	ivec2 size = textureSize(Texture0);
	ivec2 texel = ivec2(int(gl_FragCoord.x), size.y - 1 - int(gl_FragCoord.y));
	FragColor = (texelFetch(Texture0, texel, 0) + texelFetch(Texture0, texel, 1) + texelFetch(Texture0, texel, 2) +
	             texelFetch(Texture0, texel, 3)) * 0.25;
}
