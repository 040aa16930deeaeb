#pragma once
// Drawing helpers of the OpenGL tests: a full-target quad with the engine's own shader component, so that textures,
// shaders and render textures are checked by the pixels they produce.
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "graphics/gl4/CShader_GL4.hpp"
#include "graphics/gl4/CTexture_GL4.hpp"
#include "graphics/gl4/GL4.hpp"
#include "zlv/Image.hpp"
#include "zlv/Shader.hpp"

namespace zlv::test
{
	[[nodiscard]] CRenderer_GL4& Renderer();
	[[nodiscard]] CTexture_GL4& Textures();
	[[nodiscard]] CShader_GL4& Shaders();

	// A vertex shader covering the target with two triangles: uv (0, 0) at framebuffer row 0, the scene's top.
	[[nodiscard]] VertexShaderID QuadVS();
	// Samples "Texture0" of the pixel stage at the quad's uv.
	[[nodiscard]] PixelShaderID TexturePS();

	// Draws the quad into a framebuffer of that size with the shaders, texture unit 0 holding the texture.
	void DrawQuad(GLuint frameBuffer, Point size, VertexShaderID vs, PixelShaderID ps, GLuint texture0);

	// The level-0 pixels of a texture through glGetTexImage, as 8-bit RGBA.
	[[nodiscard]] Image ReadTexture(GLuint texture, Point size);

	[[nodiscard]] Image Pattern3x2();
}
