/*
 * Gives the OpenGL tests a short path from a texture to pixels they can compare. The accessors
 * reach the running engine's components as their GL classes. DrawQuad sets blend, rasterizer and
 * sampler state through the renderer, binds the shaders through the shader component and draws six
 * vertices into a framebuffer; ReadTexture fetches a texture's pixels directly. All of it needs a
 * current GL context and an engine running the OpenGL back end.
 */
#include "GLTestSupport.hpp"

#include "graphics/shader/IZelvoShader.hpp"
#include "graphics/texture/IZelvoTexture.hpp"

namespace zlv::test
{
	// Valid only under the OpenGL back end: with another renderer the cast gives null, and there
	// is nothing to dereference. Textures() and Shaders() have the same precondition.
	CRenderer_GL4& Renderer()
	{
		return *dynamic_cast<CRenderer_GL4*>(ZELVO_ENGINE(Renderer));
	}

	CTexture_GL4& Textures()
	{
		return *dynamic_cast<CTexture_GL4*>(ZELVO_ENGINE(Texture));
	}

	CShader_GL4& Shaders()
	{
		return *dynamic_cast<CShader_GL4*>(ZELVO_ENGINE(Shader));
	}

	// Compiled at the first call, then shared by all tests of the process. The corners come from
	// gl_VertexID, so no vertex buffer is needed. Mapping uv * 2 - 1 takes uv (0, 0) to (-1, -1),
	// where GL has framebuffer row 0.
	VertexShaderID QuadVS()
	{
		static const VertexShaderID id = Shaders().createVSFromSource(U"# version 410\n"
		                                                              U"out gl_PerVertex { vec4 gl_Position; };\n"
		                                                              U"layout(location = 0) out vec4 Color;\n"
		                                                              U"layout(location = 1) out vec2 UV;\n"
		                                                              U"const vec2 corners[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(0, 1),\n"
		                                                              U"    vec2(0, 1), vec2(1, 0), vec2(1, 1));\n"
		                                                              U"void main() {\n"
		                                                              U"  vec2 uv = corners[gl_VertexID];\n"
		                                                              U"  UV = uv; Color = vec4(1);\n"
		                                                              U"  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);\n"
		                                                              U"}\n",
		                                                              U"", {});
		return id;
	}

	// The stages are separate programs linked by location, so UV must stay at location 1 here and
	// in QuadVS.
	PixelShaderID TexturePS()
	{
		static const PixelShaderID id = Shaders().createPSFromSource(U"# version 410\n"
		                                                             U"uniform sampler2D Texture0;\n"
		                                                             U"layout(location = 0) in vec4 Color;\n"
		                                                             U"layout(location = 1) in vec2 UV;\n"
		                                                             U"layout(location = 0) out vec4 FragColor;\n"
		                                                             U"void main() { FragColor = texture(Texture0, UV); }\n",
		                                                             U"", {});
		return id;
	}

	void DrawQuad(const GLuint frameBuffer, const Point size, const VertexShaderID vs, const PixelShaderID ps,
	              const GLuint texture0)
	{
		// A core profile draws nothing without a bound vertex array, even when the shader reads no
		// attributes, so an empty one is made once and kept.
		static GLuint vertexArray = 0;
		if (vertexArray == 0)
		{
			glGenVertexArrays(1, &vertexArray);
		}

		CRenderer_GL4& renderer = Renderer();
		// Blending is off in this state, so texels reach the target unchanged, alpha included.
		renderer.getBlendState().set(BlendState::Default3D());
		renderer.getRasterizerState().set(RasterizerState::FromPredefined(2));
		renderer.getSamplerState().setPS(0, SamplerState::FromPredefined(6));

		glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
		glViewport(0, 0, size.x, size.y);
		Shaders().usePipeline();
		Shaders().setVS(vs);
		Shaders().setPS(ps);
		glActiveTexture(GL_TEXTURE0);
		glBindTexture(GL_TEXTURE_2D, texture0);
		glBindVertexArray(vertexArray);
		glDrawArrays(GL_TRIANGLES, 0, 6);
		glBindVertexArray(0);
		// Texture, pipeline and framebuffer bindings end at 0 whatever they were before; a caller
		// that needs its own must bind it again.
		glBindTexture(GL_TEXTURE_2D, 0);
		glBindProgramPipeline(0);
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
	}

	// The size must be that of level 0: glGetTexImage writes the whole level and knows nothing of
	// the image's bounds.
	Image ReadTexture(const GLuint texture, const Point size)
	{
		Image image{size};
		glBindTexture(GL_TEXTURE_2D, texture);
		// RGBA rows are multiples of 4 bytes, 12 for three pixels, so this alignment adds no
		// padding and the rows match the image's.
		glPixelStorei(GL_PACK_ALIGNMENT, 4);
		glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
		glBindTexture(GL_TEXTURE_2D, 0);
		return image;
	}

	// Six different colours, two of them translucent, so that flips, swapped channels and unwanted
	// blending all change the result.
	Image Pattern3x2()
	{
		Image image{Point{3, 2}};
		image[0][0] = Color{255, 0, 0, 255};
		image[0][1] = Color{0, 255, 0, 255};
		image[0][2] = Color{0, 0, 255, 255};
		image[1][0] = Color{255, 255, 0, 128};
		image[1][1] = Color{0, 255, 255, 64};
		image[1][2] = Color{10, 20, 30, 255};
		return image;
	}
}
