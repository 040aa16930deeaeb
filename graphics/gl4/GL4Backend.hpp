#pragma once
// The OpenGL 4 back end's pieces by their own classes: the 2D and 3D renderers draw through the renderer's states,
// shaders, textures and meshes, and the renderer presents the scene with the 2D renderer's copy pass. The one place
// that turns the engine's interface slots (and a constant buffer's detail) into these classes.
namespace zlv
{
	class CRenderer_GL4;
	class CShader_GL4;
	class CTexture_GL4;
	class CMesh_GL4;
	class IGL4ScenePass;
	class IZelvoRenderer2D;
	class ConstantBufferCore;
	class ConstantBufferDetail_GL4;

	namespace GL4Backend
	{
		// Only OpenGL 4 pieces call these, and only while the engine holds the OpenGL 4 back end (asserted).
		[[nodiscard]] CRenderer_GL4& Renderer() noexcept;
		[[nodiscard]] CShader_GL4& Shader() noexcept;
		[[nodiscard]] CTexture_GL4& Texture() noexcept;
		[[nodiscard]] CMesh_GL4& Mesh() noexcept;

		// Null when the slot holds another class (a test's stand-in): the caller then skips the step.
		[[nodiscard]] CRenderer_GL4* FindRenderer() noexcept;
		[[nodiscard]] IGL4ScenePass* FindScenePass() noexcept;

		// The OpenGL 4 2D renderer (renderer/gl4/, above this folder) tells the back end its scene pass while it
		// exists; FindScenePass gives it while the engine's 2D slot holds that renderer.
		void SetScenePass(const IZelvoRenderer2D* slot, IGL4ScenePass* pass) noexcept;
		void ClearScenePass(const IZelvoRenderer2D* slot) noexcept;

		// A constant buffer's OpenGL 4 side; null for a buffer made while another back end was chosen.
		[[nodiscard]] ConstantBufferDetail_GL4* BufferDetail(ConstantBufferCore& buffer) noexcept;
	}
}
