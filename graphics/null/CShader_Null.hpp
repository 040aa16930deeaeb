/*
 * Implements the IZelvoShader interface with two private members as its whole state. Calling init
 * has to come before getEnginePS; the other calls work in any order. References returned by the
 * binary getters and by getEnginePS point into this object, so they must not be kept beyond its
 * life.
 */
#pragma once
#include <memory>
#include "graphics/shader/IZelvoShader.hpp"

namespace zlv
{
	// The headless back end's shaders: every creation gives id 0; the engine shaders are the null pixel shader.
	class CShader_Null final : public IZelvoShader
	{
	public:
		~CShader_Null() override;
		// A second call would build a new shader and destroy the old one, leaving earlier
		// references from getEnginePS dangling.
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

	private:
		// Not written to by any method, so it stays empty; it is a member because the getters
		// return a reference that must outlive the call.
		ByteArray m_emptyBinary;
		std::unique_ptr<PixelShader> m_nullPS;
	};
}
