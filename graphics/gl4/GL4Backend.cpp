#include "graphics/gl4/GL4Backend.hpp"
#include <cassert>
#include "core/engine/EngineCore.hpp"
#include "graphics/BackEnd.hpp"
#include "graphics/gl4/CMesh_GL4.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "graphics/gl4/CShader_GL4.hpp"
#include "graphics/gl4/CTexture_GL4.hpp"
#include "graphics/gl4/ConstantBufferDetail_GL4.hpp"
#include "renderer/gl4/CRenderer2D_GL4.hpp"

namespace zlv::GL4Backend
{
	namespace
	{
		template <class Piece, class Interface>
		[[nodiscard]] Piece& PieceOf(Interface* EngineCore::*slot) noexcept
		{
			assert(UseGL4Backend() && "an OpenGL 4 piece asked for its sibling under another back end");
			return *static_cast<Piece*>(detail::GetEngineCore()->*slot);
		}

		template <class Piece, class Interface>
		[[nodiscard]] Piece* FindPiece(Interface* EngineCore::*slot) noexcept
		{
			EngineCore* core = detail::GetEngineCore();
			return core ? dynamic_cast<Piece*>(core->*slot) : nullptr;
		}
	}

	CRenderer_GL4& Renderer() noexcept
	{
		return PieceOf<CRenderer_GL4>(&EngineCore::pRenderer);
	}

	CShader_GL4& Shader() noexcept
	{
		return PieceOf<CShader_GL4>(&EngineCore::pShader);
	}

	CTexture_GL4& Texture() noexcept
	{
		return PieceOf<CTexture_GL4>(&EngineCore::pTexture);
	}

	CMesh_GL4& Mesh() noexcept
	{
		return PieceOf<CMesh_GL4>(&EngineCore::pMesh);
	}

	CRenderer_GL4* FindRenderer() noexcept
	{
		return FindPiece<CRenderer_GL4>(&EngineCore::pRenderer);
	}

	CRenderer2D_GL4* FindRenderer2D() noexcept
	{
		return FindPiece<CRenderer2D_GL4>(&EngineCore::pRenderer2D);
	}

	ConstantBufferDetail_GL4* BufferDetail(ConstantBufferCore& buffer) noexcept
	{
		return dynamic_cast<ConstantBufferDetail_GL4*>(buffer._detail());
	}
}
