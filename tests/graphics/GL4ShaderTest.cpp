// GLSL programs on the OpenGL back end: failures, uniform blocks, and the fixed sampler units of each stage.
#include <gtest/gtest.h>
#include "EngineTest.hpp"
#include "GLTestSupport.hpp"
#include "zlv/DynamicTexture.hpp"
#include "zlv/RenderTexture.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	// LogCapture has to exist before the compile call, because the failure is reported through the
	// log as well as through the null id.
	TEST(GL4Shader, AProgramThatDoesNotCompileIsTheNullIdAfterTheDriversLog)
	{
		LogCapture log;
		const PixelShaderID id = Shaders().createPSFromSource(U"# version 410\nvoid main() { this is not glsl; }\n", U"", {});
		EXPECT_TRUE(id.isNull());
		bool found = false;
		for (const auto& line : log.lines())
		{
			// Searches all captured lines, so the test does not depend on where the failure line
			// stands among them.
			found |= ((line.level == EngineLogLevel::Fail) && line.text.starts_with(U"❌ Pixel shader compilation failed: "));
		}
		EXPECT_TRUE(found);

		log.clear();
		EXPECT_TRUE(Shaders().createVSFromSource(U"# version 410\nvoid main() { x }\n", U"", {}).isNull());
		// The clear above makes this count cover the vertex shader alone; the size check comes
		// first so that texts()[0] is not read from an empty list.
		EXPECT_TRUE(log.texts().size() == 1 && log.texts()[0].starts_with(U"❌ Vertex shader compilation failed: "));

		// A file that cannot be opened: id 0 and no line of the component's own.
		EXPECT_TRUE(Shaders().createPSFromFile(U"/nonexistent/x.frag", U"", {}).isNull());
	}

	TEST(GL4Shader, AMissingUniformBlockIsLoggedAndTheShaderStillWorks)
	{
		LogCapture log;
		// The binding list names a block that the source does not declare. That is logged but not
		// fatal: the id is valid and has to be released like any other.
		const PixelShaderID id =
		    Shaders().createPSFromSource(U"# version 410\nlayout(location = 0) out vec4 c;\nvoid main() { c = vec4(1); }\n",
		                                 U"", {{U"PSConstants2D", 0}});
		EXPECT_FALSE(id.isNull());
		EXPECT_TRUE(log.contains(U"Uniform block `PSConstants2D` not found"));
		Shaders().releasePS(id);
	}

	TEST(GL4Shader, EngineShadersAndBlockBindingPoints)
	{
		for (const auto ps : {EnginePS::Copy, EnginePS::GaussianBlur9, EnginePS::ApplySRGBCurve})
		{
			EXPECT_FALSE(Shaders().getEnginePS(ps).isEmpty());
		}

		// A pixel program's block at slot 1 binds to point 13; a vertex program's at slot 1 to point 1.
		const PixelShaderID ps = Shaders().createPSFromSource(
		    U"# version 410\nlayout(std140) uniform B { vec4 v; };\nlayout(location = 0) out vec4 c;\nvoid main() { c = v; }\n",
		    U"", {{U"B", 1}});
		const GLuint program = Shaders().getProgramPS(ps);
		// Starts at -1 so that a failed query cannot pass for a real binding point. If the block
		// were missing, glGetUniformBlockIndex would give GL_INVALID_INDEX and the query would
		// leave this value alone.
		GLint binding = -1;
		glGetActiveUniformBlockiv(program, glGetUniformBlockIndex(program, "B"), GL_UNIFORM_BLOCK_BINDING, &binding);
		EXPECT_EQ(binding, 13);

		// The buffer bound at the pixel slot feeds the block: the quad takes its colour.
		ConstantBufferCore buffer{16};
		// One Float4 fills the 16 bytes exactly, which is also the std140 size of the block's
		// single vec4.
		const Float4 green{0, 1, 0, 1};
		EXPECT_TRUE(buffer.update(&green, sizeof(green)));
		Shaders().setConstantBufferPS(1, buffer);
		// Starts out black, so a green pixel can only come from the block's contents.
		const RenderTexture target{Point{2, 2}, ColorF{0, 0, 0, 1}};
		DrawQuad(Textures().getFrameBuffer(target.id()), Point{2, 2}, QuadVS(), ps, 0);
		Image image;
		target.readAsImage(image);
		EXPECT_EQ(image[1][1], (Color{0, 255, 0, 255}));
		Shaders().releasePS(ps);
	}

	TEST(GL4Shader, PixelTexture0IsUnitZeroAndVertexTexture0IsUnitEight)
	{
		// With single-texel textures the sampled colour does not depend on the UV, so each result
		// shows only which unit was read.
		const DynamicTexture red{Point{1, 1}, ColorF{1, 0, 0, 1}};
		const DynamicTexture blue{Point{1, 1}, ColorF{0, 0, 1, 1}};
		const RenderTexture target{Point{2, 2}};

		// The vertex program samples its Texture0 and hands the colour on.
		const VertexShaderID vs = Shaders().createVSFromSource(
		    U"# version 410\nout gl_PerVertex { vec4 gl_Position; };\nuniform sampler2D Texture0;\n"
		    U"layout(location = 0) out vec4 Color;\nlayout(location = 1) out vec2 UV;\n"
		    U"const vec2 c[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(0, 1), vec2(1, 0), vec2(1, 1));\n"
		    U"void main() { UV = c[gl_VertexID]; Color = textureLod(Texture0, vec2(0.5), 0.0);"
		    U" gl_Position = vec4(UV * 2.0 - 1.0, 0.0, 1.0); }\n",
		    U"", {});
		const PixelShaderID colorPS = Shaders().createPSFromSource(
		    U"# version 410\nlayout(location = 0) in vec4 Color;\nlayout(location = 1) in vec2 UV;\n"
		    U"layout(location = 0) out vec4 c;\nvoid main() { c = Color; }\n",
		    U"", {});
		ASSERT_FALSE(vs.isNull());
		ASSERT_FALSE(colorPS.isNull());

		Renderer().getSamplerState().setVS(0, SamplerState::FromPredefined(6));
		glActiveTexture(GL_TEXTURE8);
		glBindTexture(GL_TEXTURE_2D, Textures().getTexture(blue.id()));
		// Makes unit 0 active again, since glBindTexture acts on whichever unit is active and a
		// later bind would otherwise replace blue on unit 8.
		glActiveTexture(GL_TEXTURE0);

		// Unit 0 holds red, unit 8 blue: the pixel program sees red, the vertex program blue.
		DrawQuad(Textures().getFrameBuffer(target.id()), Point{2, 2}, QuadVS(), TexturePS(),
		         Textures().getTexture(red.id()));
		Image image;
		target.readAsImage(image);
		EXPECT_EQ(image[0][0], (Color{255, 0, 0, 255}));

		// Red is passed just as before and only the programs differ, so blue shows that the vertex
		// stage's Texture0 reads unit 8.
		DrawQuad(Textures().getFrameBuffer(target.id()), Point{2, 2}, vs, colorPS, Textures().getTexture(red.id()));
		target.readAsImage(image);
		EXPECT_EQ(image[0][0], (Color{0, 0, 255, 255}));

		// Takes blue off unit 8 and leaves unit 0 active, so that neither setting carries over
		// into later tests.
		glActiveTexture(GL_TEXTURE8);
		glBindTexture(GL_TEXTURE_2D, 0);
		glActiveTexture(GL_TEXTURE0);
		Shaders().releaseVS(vs);
		Shaders().releasePS(colorPS);
	}

	TEST(GL4Shader, NullShaderEmptiesTheStageAndBinariesAreEmpty)
	{
		// The pipeline must be bound first, because the query below finds it through
		// GL_PROGRAM_PIPELINE_BINDING.
		Shaders().usePipeline();
		Shaders().setPS(PixelShaderID{});
		// Starts at -1 so that the expected 0 has to come from GL. It is read without a draw in
		// between, so setPS must empty the stage at once.
		GLint program = -1;
		GLint pipeline = 0;
		glGetIntegerv(GL_PROGRAM_PIPELINE_BINDING, &pipeline);
		glGetProgramPipelineiv(static_cast<GLuint>(pipeline), GL_FRAGMENT_SHADER, &program);
		EXPECT_EQ(program, 0);
		glBindProgramPipeline(0);
		EXPECT_TRUE(Shaders().getBinaryPS(Shaders().getEnginePS(EnginePS::Copy).id()).empty());
	}
}
