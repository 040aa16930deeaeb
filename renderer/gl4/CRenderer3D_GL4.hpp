#pragma once
// The OpenGL 4 3D renderer: the shared slots and recorder (CRenderer3D_Common) plus the forward3d and line3d
// shaders, the six constant blocks, the GPU line rings and the flush into the scene buffer (or a render texture),
// which the renderer component runs before the 2D flush.
#include <array>
#include <cstring>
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

	// The constant-block uploads of the last flush that drew anything, by block in the order VSPerView,
	// VSPerObject, VSPerMaterial, PSPerFrame, PSPerView, PSPerMaterial.
	struct Renderer3DUploadStat
	{
		std::array<uint32, 6> blockUploads{};

		[[nodiscard]] uint32 total() const noexcept
		{
			uint32 n = 0;
			for (const uint32 b : blockUploads)
			{
				n += b;
			}
			return n;
		}
	};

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

		[[nodiscard]] const Renderer3DUploadStat& getUploadStat() const noexcept { return m_uploadStat; }

	private:
		CRenderer_GL4* m_pRenderer = nullptr;
		CShader_GL4* m_pShader = nullptr;
		CTexture_GL4* m_pTexture = nullptr;
		CMesh_GL4* m_pMesh = nullptr;

		struct StandardVS
		{
			VertexShader forward;
			VertexShader line;
			// forward plus the lit shader's constants as flat outputs, for the *Pass pixel shaders below.
			VertexShader forwardPass;
		};
		struct StandardPS
		{
			PixelShader forward;
			PixelShader line;
			// The lit shader's forms for materials that need less of it: the general shader's values, with its
			// texture sample and highlight left out where they cannot change a pixel (see forwardVariant).
			PixelShader forwardUntextured;
			PixelShader forwardUntexturedMatte;
			PixelShader forwardTexturedMatte;
			// The same three forms reading the constants from forwardPass's flat outputs instead of their blocks,
			// which llvmpipe reads lane by lane in a pixel shader. Drawn only while the standard vertex shader is
			// the one chosen.
			PixelShader forwardUntexturedPass;
			PixelShader forwardUntexturedMattePass;
			PixelShader forwardTexturedMattePass;
		};
		struct ForwardVariantIDs
		{
			uint64 untextured = 0;
			uint64 untexturedMatte = 0;
			uint64 texturedMatte = 0;
			uint64 passVS = 0;
			uint64 untexturedPass = 0;
			uint64 untexturedMattePass = 0;
			uint64 texturedMattePass = 0;
		};
		ForwardVariantIDs m_forwardVariants;
		// Made in init: handles need the engine, which is not reachable while the components are constructed.
		std::unique_ptr<StandardVS> m_standardVS;
		std::unique_ptr<StandardPS> m_standardPS;

		ConstantBuffer<VSPerView> m_vsPerView;
		ConstantBuffer<VSPerObject> m_vsPerObject;
		ConstantBuffer<VSPerMaterial> m_vsPerMaterial;
		ConstantBuffer<PSPerFrame> m_psPerFrame;
		ConstantBuffer<PSPerView> m_psPerView;
		ConstantBuffer<PSPerMaterial> m_psPerMaterial;

		// Which blocks' CPU copies differ from what the GPU was last given (all of them at first). A block is
		// uploaded before a draw only when it changed: rewriting a buffer that earlier draws of the frame still
		// read makes the driver wait for them or copy it.
		enum Block : size_t
		{
			BlockVSPerView,
			BlockVSPerObject,
			BlockVSPerMaterial,
			BlockPSPerFrame,
			BlockPSPerView,
			BlockPSPerMaterial,
		};
		std::array<bool, 6> m_changed{true, true, true, true, true, true};
		Renderer3DUploadStat m_uploadStat;

		template <class Type>
		void assign(ConstantBuffer<Type>& buffer, const Block block, const Type& value)
		{
			const ConstantBuffer<Type>& current = buffer;
			if (std::memcmp(&current.get(), &value, sizeof(Type)) != 0)
			{
				buffer.get() = value;
				m_changed[block] = true;
			}
		}

		GL4Line3DBatch m_gpuLines;

		// The form of the lit pixel shader that draws the material under the current sun exactly as the general one.
		[[nodiscard]] uint64 forwardVariant(const PSPerMaterial& material) const noexcept;

		// The form of that variant that reads its constants from forwardPass (NoneID: none, the general shader).
		[[nodiscard]] uint64 passVariant(uint64 variant) const noexcept;
		void execute();
		void uploadDirtyBuffers();
		void bindTexture(uint32 unit, uint64 id);
	};
}
