#pragma once
// The OpenGL 4 3D renderer: the shared slots and recorder (CRenderer3D_Common) plus the forward3d and line3d
// shaders, the six constant blocks, the GPU line rings and the flush into the scene buffer (or a render texture),
// which the renderer component runs before the 2D flush.
#include <memory>
#include "renderer/gl4/GL4Line3DBatch.hpp"
#include "renderer/renderer3d/CRenderer3D_Common.hpp"
#include "zlv/ConstantBuffer.hpp"

namespace zlv
{
	class CRenderer_GL4;
	class CShader_GL4;
	class CTexture_GL4;
	class CMesh_GL4;

	class CRenderer3D_GL4 final : public CRenderer3D_Common
	{
	public:
		CRenderer3D_GL4();
		~CRenderer3D_GL4() override;
		void init() override;
		void flush() override;

		// The CPU copies of the blocks as the last flush left them.
		[[nodiscard]] const VSPerView& getVSPerView() const noexcept { return m_vsPerView.get(); }
		[[nodiscard]] const VSPerObject& getVSPerObject() const noexcept { return m_vsPerObject.get(); }
		[[nodiscard]] const PSPerFrame& getPSPerFrame() const noexcept { return m_psPerFrame.get(); }
		[[nodiscard]] const PSPerMaterial& getPSPerMaterial() const noexcept { return m_psPerMaterial.get(); }

	private:
		CRenderer_GL4* m_pRenderer = nullptr;
		CShader_GL4* m_pShader = nullptr;
		CTexture_GL4* m_pTexture = nullptr;
		CMesh_GL4* m_pMesh = nullptr;

		struct StandardVS
		{
			VertexShader forward;
			VertexShader line;
		};
		struct StandardPS
		{
			PixelShader forward;
			PixelShader line;
		};
		// Made in init: handles need the engine, which is not reachable while the components are constructed.
		std::unique_ptr<StandardVS> m_standardVS;
		std::unique_ptr<StandardPS> m_standardPS;

		ConstantBuffer<VSPerView> m_vsPerView;
		ConstantBuffer<VSPerObject> m_vsPerObject;
		ConstantBuffer<VSPerMaterial> m_vsPerMaterial;
		ConstantBuffer<PSPerFrame> m_psPerFrame;
		ConstantBuffer<PSPerView> m_psPerView;
		ConstantBuffer<PSPerMaterial> m_psPerMaterial;

		GL4Line3DBatch m_gpuLines;

		void execute();
		void uploadDirtyBuffers();
		void bindTexture(uint32 unit, uint64 id);
	};
}
