/*
 * Sets the contract between shader objects and a back end. VertexShader and PixelShader get their
 * ids from the creation calls, use them to reach the binary, and give them back through the
 * release calls.
 */
#pragma once
// The shader component: owns every vertex and pixel shader (separate id spaces, 0 the null shader of each), binds
// them and binds constant buffers to numbered slots.
#include "zlv/Array.hpp"
#include "zlv/ByteArray.hpp"
#include "zlv/ConstantBuffer.hpp"
#include "zlv/FilePath.hpp"
#include "zlv/Shader.hpp"

namespace zlv
{
	class IZelvoShader
	{
	public:
		virtual ~IZelvoShader() = default;
		virtual void init() = 0;
		// The entry point may be empty: GLSL shaders are created with an empty one.
		[[nodiscard]] virtual VertexShaderID createVSFromFile(FilePathView path, StringView entryPoint,
		                                                      const Array<ConstantBufferBinding>& bindings) = 0;
		[[nodiscard]] virtual VertexShaderID createVSFromSource(StringView source, StringView entryPoint,
		                                                        const Array<ConstantBufferBinding>& bindings) = 0;
		[[nodiscard]] virtual PixelShaderID createPSFromFile(FilePathView path, StringView entryPoint,
		                                                     const Array<ConstantBufferBinding>& bindings) = 0;
		[[nodiscard]] virtual PixelShaderID createPSFromSource(StringView source, StringView entryPoint,
		                                                       const Array<ConstantBufferBinding>& bindings) = 0;
		// Reached from AssetTraits' ReleaseID, which is noexcept, so an exception leaving an
		// implementation would end the program.
		virtual void releaseVS(VertexShaderID handleID) = 0;
		virtual void releasePS(PixelShaderID handleID) = 0;
		virtual void setVS(VertexShaderID handleID) = 0;
		virtual void setPS(PixelShaderID handleID) = 0;
		// Returns a reference, so an implementation needs storage that outlives the call even for
		// an id without a binary. It is called from the noexcept getBinary and must not let an
		// exception out.
		[[nodiscard]] virtual const ByteArray& getBinaryVS(VertexShaderID handleID) = 0;
		[[nodiscard]] virtual const ByteArray& getBinaryPS(PixelShaderID handleID) = 0;
		virtual void setConstantBufferVS(uint32 slot, const ConstantBufferCore& cb) = 0;
		virtual void setConstantBufferPS(uint32 slot, const ConstantBufferCore& cb) = 0;
		[[nodiscard]] virtual const PixelShader& getEnginePS(EnginePS ps) const = 0;
	};
}
