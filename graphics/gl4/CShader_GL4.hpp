#pragma once
// The OpenGL shader component: one separable program per shader, combined in one program pipeline.
#include <string>
#include "core/asset/AssetTable.hpp"
#include "graphics/gl4/GL4.hpp"
#include "graphics/shader/IZelvoShader.hpp"

namespace zlv
{
	struct GL4ShaderProgram
	{
		GLuint program = 0;
		// (slot, uniform location) of each "Texture0" to "Texture7" the program uses.
		Array<std::pair<int32, GLint>> samplers;
		bool initialized = false;

		// The engine's own shaders are compiled on first use: a program draws with few of them, and each compile
		// costs milliseconds at start-up. Until then the source waits here.
		bool pending = false;
		ShaderStage stage = ShaderStage::Vertex;
		std::string source;
		Array<ConstantBufferBinding> bindings;

		GL4ShaderProgram() = default;
		GL4ShaderProgram(const GL4ShaderProgram&) = delete;
		GL4ShaderProgram& operator=(const GL4ShaderProgram&) = delete;
		~GL4ShaderProgram();
	};

	class CShader_GL4 final : public IZelvoShader
	{
	public:
		CShader_GL4();
		~CShader_GL4() override;
		void init() override;
		[[nodiscard]] VertexShaderID createVSFromFile(FilePathView path, StringView entryPoint,
		                                              const Array<ConstantBufferBinding>& bindings) override;
		[[nodiscard]] VertexShaderID createVSFromSource(StringView source, StringView entryPoint,
		                                                const Array<ConstantBufferBinding>& bindings) override;
		[[nodiscard]] PixelShaderID createPSFromFile(FilePathView path, StringView entryPoint,
		                                             const Array<ConstantBufferBinding>& bindings) override;
		[[nodiscard]] PixelShaderID createPSFromSource(StringView source, StringView entryPoint,
		                                               const Array<ConstantBufferBinding>& bindings) override;
		void releaseVS(VertexShaderID handleID) override;
		void releasePS(PixelShaderID handleID) override;
		void setVS(VertexShaderID handleID) override;
		void setPS(PixelShaderID handleID) override;
		[[nodiscard]] const ByteArray& getBinaryVS(VertexShaderID handleID) override;
		[[nodiscard]] const ByteArray& getBinaryPS(PixelShaderID handleID) override;
		void setConstantBufferVS(uint32 slot, const ConstantBufferCore& cb) override;
		void setConstantBufferPS(uint32 slot, const ConstantBufferCore& cb) override;
		[[nodiscard]] const PixelShader& getEnginePS(EnginePS ps) const override;

		// glUseProgram(0) and the component's pipeline, before shaders are bound for drawing.
		void usePipeline();

		// The program of a shader (0 for the null shader or an unknown id).
		[[nodiscard]] GLuint getProgramVS(VertexShaderID handleID);
		[[nodiscard]] GLuint getProgramPS(PixelShaderID handleID);

	private:
		AssetTable<GL4ShaderProgram> m_vertexShaders{U"VertexShader"};
		AssetTable<GL4ShaderProgram> m_pixelShaders{U"PixelShader"};
		Array<PixelShader> m_enginePSs;
		GLuint m_pipeline = 0;
		ByteArray m_emptyBinary;

		[[nodiscard]] std::unique_ptr<GL4ShaderProgram> build(StringView source, ShaderStage stage,
		                                                      const Array<ConstantBufferBinding>& bindings);
		// The engine's shader of a file, compiled when it is first bound.
		[[nodiscard]] std::unique_ptr<GL4ShaderProgram> defer(FilePathView path, ShaderStage stage,
		                                                      const Array<ConstantBufferBinding>& bindings);
		// Compiles a deferred program now (nothing for one already compiled).
		static void Compile(GL4ShaderProgram& program);
		static void Link(GL4ShaderProgram& program, const char* text);
		void bind(GL4ShaderProgram* program, ShaderStage stage);
	};
}
