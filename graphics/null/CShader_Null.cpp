/*
 * Answers the shader interface without compiling or binding anything: creation ignores its
 * arguments and returns the null id, and the release, set and constant-buffer calls have empty
 * bodies. What it hands out by reference comes from two members, an empty byte array that serves
 * as the binary of any id and one pixel shader that init builds.
 */
#include "graphics/null/CShader_Null.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CShader_Null::~CShader_Null() = default;

	void CShader_Null::init()
	{
		m_nullPS = std::make_unique<PixelShader>();
	}

	VertexShaderID CShader_Null::createVSFromFile(FilePathView, StringView, const Array<ConstantBufferBinding>&)
	{
		return VertexShaderID::NullAsset();
	}

	VertexShaderID CShader_Null::createVSFromSource(StringView, StringView, const Array<ConstantBufferBinding>&)
	{
		return VertexShaderID::NullAsset();
	}

	PixelShaderID CShader_Null::createPSFromFile(FilePathView, StringView, const Array<ConstantBufferBinding>&)
	{
		return PixelShaderID::NullAsset();
	}

	PixelShaderID CShader_Null::createPSFromSource(StringView, StringView, const Array<ConstantBufferBinding>&)
	{
		return PixelShaderID::NullAsset();
	}

	void CShader_Null::releaseVS(VertexShaderID) {}

	void CShader_Null::releasePS(PixelShaderID) {}

	void CShader_Null::setVS(VertexShaderID) {}

	void CShader_Null::setPS(PixelShaderID) {}

	const ByteArray& CShader_Null::getBinaryVS(VertexShaderID)
	{
		return m_emptyBinary;
	}

	const ByteArray& CShader_Null::getBinaryPS(PixelShaderID)
	{
		return m_emptyBinary;
	}

	void CShader_Null::setConstantBufferVS(uint32, const ConstantBufferCore&) {}

	void CShader_Null::setConstantBufferPS(uint32, const ConstantBufferCore&) {}

	const PixelShader& CShader_Null::getEnginePS(EnginePS) const
	{
		// Dereferences the pointer that init fills, so init must have run first; which EnginePS is
		// asked for makes no difference.
		return *m_nullPS;
	}
}

ZELVO_COMPONENT_CLASS(Shader, CShader_Null)
