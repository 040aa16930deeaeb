/*
 * Turns the engine's interface slots into concrete OpenGL 4 pieces by two routes: a static cast
 * that yields a reference under an assert, and a dynamic cast that can yield null. The 2D
 * renderer's scene pass takes a third route, a registration kept in file-level variables and
 * matched against the engine's current 2D slot. The frame callbacks are kept beside it as a copy.
 */
#include "graphics/gl4/GL4Backend.hpp"
#include <cassert>
#include "core/engine/EngineCore.hpp"
#include "graphics/BackEnd.hpp"
#include "graphics/gl4/CMesh_GL4.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "graphics/gl4/CShader_GL4.hpp"
#include "graphics/gl4/CTexture_GL4.hpp"
#include "graphics/gl4/ConstantBufferDetail_GL4.hpp"
#include "graphics/gl4/GL4ScenePass.hpp"

namespace zlv::GL4Backend
{
	namespace
	{
		// The cast is unchecked once asserts are compiled out, so the engine must exist and the
		// slot must hold a Piece.
		template <class Piece, class Interface>
		[[nodiscard]] Piece& PieceOf(Interface* EngineCore::*slot) noexcept
		{
			assert(UseGL4Backend() && "an OpenGL 4 piece asked for its sibling under another back end");
			return *static_cast<Piece*>(detail::GetEngineCore()->*slot);
		}

		template <class Piece, class Interface>
		[[nodiscard]] Piece* FindPiece(Interface* EngineCore::*slot) noexcept
		{
			// A missing core, an empty slot and an object of another class all give null.
			EngineCore* core = detail::GetEngineCore();
			return core ? dynamic_cast<Piece*>(core->*slot) : nullptr;
		}

		// An identity key: it is compared with the engine's 2D slot, never dereferenced.
		const IZelvoRenderer2D* g_scenePassSlot = nullptr;
		IGL4ScenePass* g_scenePass = nullptr;
		detail::GL4FrameCalls g_frameCalls;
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

	IGL4ScenePass* FindScenePass() noexcept
	{
		EngineCore* core = detail::GetEngineCore();
		return (core && g_scenePass && (core->pRenderer2D == g_scenePassSlot)) ? g_scenePass : nullptr;
	}

	void SetScenePass(const IZelvoRenderer2D* slot, IGL4ScenePass* pass) noexcept
	{
		g_scenePassSlot = slot;
		g_scenePass = pass;
	}

	void ClearScenePass(const IZelvoRenderer2D* slot) noexcept
	{
		// A renderer that goes away after another has registered no longer matches, so the newer
		// pass stays.
		if (g_scenePassSlot == slot)
		{
			g_scenePassSlot = nullptr;
			g_scenePass = nullptr;
		}
	}

	ConstantBufferDetail_GL4* BufferDetail(ConstantBufferCore& buffer) noexcept
	{
		return dynamic_cast<ConstantBufferDetail_GL4*>(buffer._detail());
	}
}

namespace zlv
{
	void detail::SetGL4FrameCalls(const GL4FrameCalls& calls) noexcept
	{
		GL4Backend::g_frameCalls = calls;
	}

	const detail::GL4FrameCalls& detail::GetGL4FrameCalls() noexcept
	{
		return GL4Backend::g_frameCalls;
	}
}
