#version 410
// The resolve of the multisampled scene as a draw: each pixel gets the average of its samples, in place (no
// flip), summed in the same order as the driver's own resolve so that the bytes are the same. Drawn with the
// engine's full-screen triangle, whose vertex program the scene copy after it uses too.

uniform sampler2DMS Texture0;

layout(location = 0) out vec4 FragColor;

void main()
{
	ivec2 texel = ivec2(gl_FragCoord.xy);
	FragColor = (texelFetch(Texture0, texel, 0) + texelFetch(Texture0, texel, 1) + texelFetch(Texture0, texel, 2) +
	             texelFetch(Texture0, texel, 3)) * 0.25;
}
