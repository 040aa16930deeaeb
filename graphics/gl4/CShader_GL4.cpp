/*
 * Each shader stage becomes a GL program of its own, and one program pipeline joins a vertex and a
 * pixel program for drawing. Source text from the caller is linked at once through build; a file
 * under the engine's shader path is only read by defer and linked by Compile when it is first
 * bound or its GL name is asked for. Both routes end in Link, which also ties texture samplers and
 * uniform blocks to the slots used elsewhere here. init needs a current GL context and must run
 * before shaders are set, and usePipeline makes the pipeline the active one.
 */
#include "graphics/gl4/CShader_GL4.hpp"
#include "graphics/gl4/GL4Backend.hpp"

#include <string>
#include "graphics/gl4/ConstantBufferDetail_GL4.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Error.hpp"
#include "zlv/Format.hpp"
#include "zlv/Resource.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextReader.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		// Uniform-buffer binding points: vertex slot s is s, pixel slot s is s + 12.
		constexpr uint32 PixelBindingOffset = 12;
		// Texture units: pixel slot i is i, vertex slot i is 8 + i.
		constexpr GLint VertexTextureUnitOffset = 8;

		// The engine's own shaders, shipped with it and tested with it, are the ones compiled on first use; a
		// program's own shader is compiled at once, so that its creation can fail.
		[[nodiscard]] bool IsEngineShader(const FilePathView path) noexcept
		{
			return path.starts_with(U"//engine/shader/");
		}

		// Stands in for a missing shader in either table. It is marked initialized without going
		// through Link, so no GL program is created for it.
		[[nodiscard]] std::unique_ptr<GL4ShaderProgram> NullProgram()
		{
			auto program = std::make_unique<GL4ShaderProgram>();
			program->initialized = true;
			return program;
		}
	}

	GL4ShaderProgram::~GL4ShaderProgram()
	{
		// Once the renderer has cleared the context flag, the program's name has gone with the
		// context and no GL call may be made.
		if ((program != 0) && GL4::HasContext())
		{
			glDeleteProgram(program);
		}
	}

	CShader_GL4::CShader_GL4() = default;

	CShader_GL4::~CShader_GL4()
	{
		if ((m_pipeline != 0) && GL4::HasContext())
		{
			glDeleteProgramPipelines(1, &m_pipeline);
		}
		// The engine's pixel shader objects go while the table of pixel programs still exists.
		m_enginePSs.clear();
		m_pixelShaders.destroy();
		m_vertexShaders.destroy();
	}

	void CShader_GL4::init()
	{
		auto nullVS = NullProgram();
		if (!nullVS->initialized)
		{
			throw EngineError{U"Null VertexShader initialization failed"};
		}
		m_vertexShaders.setNullData(std::move(nullVS));

		auto nullPS = NullProgram();
		if (!nullPS->initialized)
		{
			throw EngineError{U"Null PixelShader initialization failed"};
		}
		m_pixelShaders.setNullData(std::move(nullPS));

		// The order matters: getEnginePS uses the EnginePS value as an index into this list, and
		// index 0, the plain copy, is also its fallback.
		m_enginePSs.push_back(GLSL{Resource(U"engine/shader/glsl/copy.frag"), {}});
		m_enginePSs.push_back(GLSL{Resource(U"engine/shader/glsl/gaussian_blur_9.frag"), {{U"PSConstants2D", 0}}});
		m_enginePSs.push_back(GLSL{Resource(U"engine/shader/glsl/apply_srgb_curve.frag"), {}});
		for (const auto& ps : m_enginePSs)
		{
			if (ps.isEmpty())
			{
				throw EngineError{U"CShader_GL4::m_enginePSs initialization failed"};
			}
		}

		glGenProgramPipelines(1, &m_pipeline);
		if (m_pipeline == 0)
		{
			throw EngineError{U"glGenProgramPipelines() failed"};
		}
	}

	std::unique_ptr<GL4ShaderProgram> CShader_GL4::build(const StringView source, const ShaderStage stage,
	                                                     const Array<ConstantBufferBinding>& bindings)
	{
		auto result = std::make_unique<GL4ShaderProgram>();
		result->stage = stage;
		result->bindings = bindings;
		const std::string utf8 = TextCodec::ToUTF8(source);
		Link(*result, utf8.c_str());
		return result;
	}

	// Returns null only when the file can't be opened. `initialized` is set before anything is
	// compiled, so a valid handle means that the text was read; a GLSL error shows up in the log
	// at first use.
	std::unique_ptr<GL4ShaderProgram> CShader_GL4::defer(const FilePathView path, const ShaderStage stage,
	                                                     const Array<ConstantBufferBinding>& bindings)
	{
		TextReader reader{path};
		if (!reader)
		{
			return nullptr;
		}
		auto result = std::make_unique<GL4ShaderProgram>();
		result->stage = stage;
		result->bindings = bindings;
		result->source = TextCodec::ToUTF8(reader.readAll());
		result->pending = true;
		result->initialized = true;
		return result;
	}

	void CShader_GL4::Compile(GL4ShaderProgram& program)
	{
		if (!program.pending)
		{
			return;
		}
		// Cleared before linking, so a shader that fails is not compiled again at every bind; it
		// stays at program 0.
		program.pending = false;
		// Moved into a local so that the text is freed after the link; the program doesn't need it
		// any more.
		const std::string source = std::move(program.source);
		program.source.clear();
		Link(program, source.c_str());
	}

	// Expects `stage` and `bindings` to be filled in already. Leaves either a linked program with
	// its samplers and blocks assigned, or program 0 and `initialized` false.
	void CShader_GL4::Link(GL4ShaderProgram& result, const char* text)
	{
		const ShaderStage stage = result.stage;
		// Compiles and links in one call and marks the program separable, which glUseProgramStages
		// requires. Compile errors end up in the program's info log, so no shader object has to be
		// queried.
		GLuint program =
		    glCreateShaderProgramv((stage == ShaderStage::Vertex) ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER, 1, &text);

		GLint linked = GL_FALSE;
		GLint logLength = 0;
		glGetProgramiv(program, GL_LINK_STATUS, &linked);
		glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);

		if (logLength > 4)
		{
			std::string log(static_cast<size_t>(logLength) + 1, '\0');
			glGetProgramInfoLog(program, logLength, nullptr, log.data());
			// Cuts the buffer at the first terminator, so that no zero characters reach the log
			// text.
			log.resize(std::char_traits<char>::length(log.c_str()));
			ZLV_LOG_FAIL(((stage == ShaderStage::Vertex) ? U"❌ Vertex shader compilation failed: "
			                                             : U"❌ Pixel shader compilation failed: ") +
			             TextCodec::FromUTF8(log));
		}

		if (linked == GL_FALSE)
		{
			glDeleteProgram(program);
			program = 0;
		}

		result.program = program;
		if (program != 0)
		{
			// Samplers are found by name, Texture0 to Texture7. Names that the shader doesn't
			// declare, or that the linker dropped as unused, give -1 and are skipped.
			for (int32 i = 0; i < 8; ++i)
			{
				const std::string name = "Texture" + std::to_string(i);
				const GLint location = glGetUniformLocation(program, name.c_str());
				if (location != -1)
				{
					result.samplers.emplace_back(i, location);
				}
			}

			for (const auto& binding : result.bindings)
			{
				const std::string name = TextCodec::ToUTF8(binding.name);
				const GLuint blockIndex = glGetUniformBlockIndex(program, name.c_str());
				if (blockIndex == GL_INVALID_INDEX)
				{
					// A missing block is logged but doesn't fail the shader; the other bindings
					// are still made.
					ZLV_LOG_FAIL(U"Uniform block `" + binding.name + U"` not found");
					continue;
				}
				// Must agree with setConstantBufferVS and setConstantBufferPS: a block with index
				// 0 is read from binding point 0 in a vertex shader and from 12 in a pixel shader.
				glUniformBlockBinding(program, blockIndex,
				                      binding.index + ((stage == ShaderStage::Pixel) ? PixelBindingOffset : 0));
			}
		}

		result.initialized = (program != 0);
	}

	// The entry point is ignored, since GLSL always starts at main. On failure the program object
	// is destroyed here and the caller gets the null asset.
	VertexShaderID CShader_GL4::createVSFromSource(const StringView source, StringView,
	                                               const Array<ConstantBufferBinding>& bindings)
	{
		auto program = build(source, ShaderStage::Vertex, bindings);
		if (!program->initialized)
		{
			return VertexShaderID::NullAsset();
		}
		return VertexShaderID{m_vertexShaders.add(std::move(program))};
	}

	PixelShaderID CShader_GL4::createPSFromSource(const StringView source, StringView,
	                                              const Array<ConstantBufferBinding>& bindings)
	{
		auto program = build(source, ShaderStage::Pixel, bindings);
		if (!program->initialized)
		{
			return PixelShaderID::NullAsset();
		}
		return PixelShaderID{m_pixelShaders.add(std::move(program))};
	}

	VertexShaderID CShader_GL4::createVSFromFile(const FilePathView path, const StringView entryPoint,
	                                             const Array<ConstantBufferBinding>& bindings)
	{
		if (IsEngineShader(path))
		{
			auto program = defer(path, ShaderStage::Vertex, bindings);
			return program ? VertexShaderID{m_vertexShaders.add(std::move(program))} : VertexShaderID::NullAsset();
		}
		TextReader reader{path};
		if (!reader)
		{
			return VertexShaderID::NullAsset();
		}
		return createVSFromSource(reader.readAll(), entryPoint, bindings);
	}

	PixelShaderID CShader_GL4::createPSFromFile(const FilePathView path, const StringView entryPoint,
	                                            const Array<ConstantBufferBinding>& bindings)
	{
		if (IsEngineShader(path))
		{
			auto program = defer(path, ShaderStage::Pixel, bindings);
			return program ? PixelShaderID{m_pixelShaders.add(std::move(program))} : PixelShaderID::NullAsset();
		}
		TextReader reader{path};
		if (!reader)
		{
			return PixelShaderID::NullAsset();
		}
		return createPSFromSource(reader.readAll(), entryPoint, bindings);
	}

	void CShader_GL4::releaseVS(const VertexShaderID handleID)
	{
		m_vertexShaders.erase(handleID);
	}

	void CShader_GL4::releasePS(const PixelShaderID handleID)
	{
		m_pixelShaders.erase(handleID);
	}

	// Puts one stage into the shared pipeline and leaves the other stage as it was. A null
	// program, or one that failed to link, gives name 0, which empties the stage.
	void CShader_GL4::bind(GL4ShaderProgram* program, const ShaderStage stage)
	{
		if (program != nullptr)
		{
			Compile(*program);
		}
		const GLuint name = (program != nullptr) ? program->program : 0;
		glUseProgramStages(m_pipeline, (stage == ShaderStage::Vertex) ? GL_VERTEX_SHADER_BIT : GL_FRAGMENT_SHADER_BIT,
		                   name);

		if ((program != nullptr) && (!program->samplers.empty()))
		{
			// glUniform1i writes to the current program, so this one is made current for the
			// moment. Texture2, for example, reads unit 2 in a pixel shader and unit 10 in a
			// vertex shader.
			glUseProgram(program->program);
			for (const auto& [slot, location] : program->samplers)
			{
				glUniform1i(location, slot + ((stage == ShaderStage::Vertex) ? VertexTextureUnitOffset : 0));
			}
			// A current program takes precedence over a bound pipeline, so leaving it set would
			// keep the pipeline from drawing.
			glUseProgram(0);
		}
	}

	void CShader_GL4::setVS(const VertexShaderID handleID)
	{
		bind(m_vertexShaders[handleID], ShaderStage::Vertex);
	}

	void CShader_GL4::setPS(const PixelShaderID handleID)
	{
		bind(m_pixelShaders[handleID], ShaderStage::Pixel);
	}

	const ByteArray& CShader_GL4::getBinaryVS(VertexShaderID)
	{
		return m_emptyBinary;
	}

	const ByteArray& CShader_GL4::getBinaryPS(PixelShaderID)
	{
		return m_emptyBinary;
	}

	void CShader_GL4::setConstantBufferVS(const uint32 slot, const ConstantBufferCore& cb)
	{
		// Without a GL4 detail behind the buffer, the binding point keeps what it had.
		if (auto* detail = GL4Backend::BufferDetail(const_cast<ConstantBufferCore&>(cb)))
		{
			glBindBufferBase(GL_UNIFORM_BUFFER, slot, detail->getHandle());
		}
	}

	void CShader_GL4::setConstantBufferPS(const uint32 slot, const ConstantBufferCore& cb)
	{
		if (auto* detail = GL4Backend::BufferDetail(const_cast<ConstantBufferCore&>(cb)))
		{
			glBindBufferBase(GL_UNIFORM_BUFFER, slot + PixelBindingOffset, detail->getHandle());
		}
	}

	// An index past the end of the list falls back to the first shader; the list must not be
	// empty, which init sees to.
	const PixelShader& CShader_GL4::getEnginePS(const EnginePS ps) const
	{
		const size_t index = static_cast<size_t>(ps);
		return m_enginePSs[(index < m_enginePSs.size()) ? index : 0];
	}

	void CShader_GL4::usePipeline()
	{
		// The pipeline is used only while no single program is current.
		glUseProgram(0);
		glBindProgramPipeline(m_pipeline);
	}

	// May compile: a deferred shader is linked here if it hasn't been bound yet. Returns 0 when
	// there is no program or linking failed.
	GLuint CShader_GL4::getProgramVS(const VertexShaderID handleID)
	{
		GL4ShaderProgram* program = m_vertexShaders[handleID];
		if (program)
		{
			Compile(*program);
		}
		return program ? program->program : 0;
	}

	GLuint CShader_GL4::getProgramPS(const PixelShaderID handleID)
	{
		GL4ShaderProgram* program = m_pixelShaders[handleID];
		if (program)
		{
			Compile(*program);
		}
		return program ? program->program : 0;
	}
}

ZELVO_COMPONENT_CLASS(Shader, CShader_GL4)
