/*
 * Holds one frame of 3D rendering as data: draws, line draws, constants and state values sit in
 * separate arrays, and the command list gives their order. Each state is a State pair, where
 * setters act on the current value and recorded values are kept by position. A flush walks
 * getCommandList() from front to back and passes each command's index to the getter that fits its
 * kind; getters without that index return the current value instead. Shaders, textures and meshes
 * are recorded as plain ids, so their objects must stay alive until the flush is over, and reset()
 * comes after it.
 */
#pragma once
// The 3D command recorder: the current value of every recordable 3D state, a compact per-frame command list
// (kind + index, 8 bytes) and one value array per kind. A state is recorded only when it really changed before the
// next draw, line draw, line-batch switch or constant binding; back-to-back lines merge into one line draw. Nothing
// here touches a GPU, so the whole recording path is testable headless.
#include <absl/container/flat_hash_map.h>
#include <array>
#include "renderer/renderer3d/Renderer3DConstants.hpp"
#include "zlv/Array.hpp"
#include "zlv/BlendState.hpp"
#include "zlv/ConstantBuffer.hpp"
#include "zlv/DepthStencilState.hpp"
#include "zlv/Mat4x4.hpp"
#include "zlv/Mesh.hpp"
#include "zlv/RasterizerState.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RenderTexture.hpp"
#include "zlv/SamplerState.hpp"
#include "zlv/Shader.hpp"
#include "zlv/ShaderStage.hpp"
#include "zlv/Texture.hpp"

namespace zlv
{
	// The numbers double as bit positions in the 64-bit change mask, so each must stay below 64. A
	// kind whose name ends in 0 opens a run of eight, one per slot: vertex samplers take 7 to 14,
	// pixel samplers 15 to 22, vertex textures 34 to 41 and pixel textures 42 to 49. Pixel texture
	// slot 3 is therefore 42 + 3 = 45, and a new kind placed inside a run would clash with a slot.
	enum class Renderer3DCommandKind : uint32
	{
		None = 0,
		UploadLineBatch = 1,
		Draw = 2,
		DrawLine3D = 3,
		BlendState = 4,
		RasterizerState = 5,
		DepthStencilState = 6,
		VSSampler0 = 7,
		PSSampler0 = 15,
		ScissorRect = 23,
		Viewport = 24,
		RenderTarget = 25,
		InputLayout = 26,
		VS = 27,
		PS = 28,
		CameraTransform = 29,
		EyePosition = 30,
		LocalTransform = 31,
		UVTransform = 32,
		Constants = 33,
		VSTexture0 = 34,
		PSTexture0 = 42,
		SetMesh = 50,
		GlobalAmbientColor = 51,
		SunDirection = 52,
		SunColor = 53,
	};

	struct Renderer3DCommand
	{
		Renderer3DCommandKind kind = Renderer3DCommandKind::None;
		// Into the kind's value array; for UploadLineBatch the batch number itself.
		uint32 index = 0;

		[[nodiscard]] friend bool operator==(const Renderer3DCommand&, const Renderer3DCommand&) noexcept = default;
	};
	// The kind and the index are both 32 bits wide and leave no padding, so a new field or a wider
	// index fails here at build time.
	static_assert(sizeof(Renderer3DCommand) == 8);

	struct Renderer3DDrawCommand
	{
		uint32 startIndex = 0;
		uint32 indexCount = 0;
		uint32 instanceCount = 1;
	};

	// One constant buffer binding, with its numbers held in the shared pool. The place is an
	// offset and not a pointer because the pool may move its storage as it grows. With offset 12
	// and numVectors 4 the binding owns pool elements 12 to 15.
	struct Renderer3DConstants
	{
		ShaderStage stage = ShaderStage::Vertex;
		uint32 slot = 0;
		// In Float4 units into the constants pool.
		uint32 offset = 0;
		uint32 numVectors = 0;
		// Keeps the user buffer's GPU object alive until the end of the frame.
		ConstantBufferCore buffer;
	};

	// The default 3D render states.
	[[nodiscard]] BlendState DefaultBlendState3D() noexcept;
	[[nodiscard]] RasterizerState DefaultRasterizerState3D() noexcept;
	[[nodiscard]] DepthStencilState DefaultDepthStencilState3D() noexcept;
	[[nodiscard]] SamplerState DefaultSamplerState3D() noexcept;

	class Renderer3DRecorder
	{
	public:
		// All bits set: no shader, texture or mesh.
		static constexpr uint64 NoneID = ~uint64{0};
		static constexpr size_t OpeningCommandCount = 50;

		Renderer3DRecorder();
		// Deleting the copy operations also keeps the compiler from adding move operations, so a
		// recorder stays where it was built.
		Renderer3DRecorder(const Renderer3DRecorder&) = delete;
		Renderer3DRecorder& operator=(const Renderer3DRecorder&) = delete;

		void commit();
		void addDraw(uint32 startIndex, uint32 indexCount, const PSPerMaterial& material, uint32 instanceCount = 1);
		// Adds up across calls: 6 and then 12 indices with nothing recorded in between become one
		// line draw of 18.
		void addLineIndices(uint32 count);
		void beginLineBatch(uint32 batchIndex);
		void setConstant(ShaderStage stage, uint32 slot, const ConstantBufferCore& buffer, const float* data,
		                 uint32 numVectors);
		// Looks at recorded draws only: line indices still pending do not count until they have
		// become an entry of m_lineDraws.
		[[nodiscard]] bool hasDraws() const noexcept { return (not m_draws.empty()) || (not m_lineDraws.empty()); }
		// Call it once the flush has finished with the command list, because the ids in that list
		// rely on the kept handles.
		void reset();

		void setBlendState(const BlendState& state);
		void setRasterizerState(const RasterizerState& state);
		void setDepthStencilState(const DepthStencilState& state);
		void setSamplerState(ShaderStage stage, uint32 slot, const SamplerState& state);
		void setScissorRect(const Rect& rect);
		// An empty Optional is a value of this state like any other, so going back from a
		// rectangle to none is a change too.
		void setViewport(const Optional<Rect>& viewport);
		void setRenderTarget(const Optional<RenderTexture>& renderTarget);
		void setInputLayout(uint32 layout);
		// The id forms serve the standard shaders, which their owner keeps alive.
		void setVS(uint64 id);
		void setPS(uint64 id);
		// The handle forms keep the shader alive until the reset.
		void setVS(const VertexShader& vs);
		void setPS(const PixelShader& ps);
		void setCameraTransform(const Mat4x4& matrix);
		void setEyePosition(const Float3& eyePosition);
		void setLocalTransform(const Mat4x4& matrix);
		void setUVTransform(const Float4& uvTransform);
		void setVSTexture(uint32 slot, const Texture& texture);
		void setPSTexture(uint32 slot, const Texture& texture);
		void clearVSTexture(uint32 slot);
		void clearPSTexture(uint32 slot);
		// By id, for tests and the id-only callers; the handle forms keep the texture alive.
		void setVSTexture(uint32 slot, uint64 id);
		void setPSTexture(uint32 slot, uint64 id);
		void setMesh(const Mesh& mesh);
		void setMesh(uint64 id);
		void clearMesh();
		void setGlobalAmbientColor(const Float3& color);
		void setSunDirection(const Float3& direction);
		void setSunColor(const Float3& color);

		// Current values, committed or not.
		[[nodiscard]] const BlendState& getBlendState() const noexcept { return m_blend.current; }
		[[nodiscard]] const RasterizerState& getRasterizerState() const noexcept { return m_rasterizer.current; }
		[[nodiscard]] const DepthStencilState& getDepthStencilState() const noexcept { return m_depthStencil.current; }
		[[nodiscard]] const SamplerState& getSamplerState(ShaderStage stage, uint32 slot) const noexcept;
		[[nodiscard]] const Rect& getScissorRect() const noexcept { return m_scissor.current; }
		[[nodiscard]] const Optional<Rect>& getViewport() const noexcept { return m_viewport.current; }
		[[nodiscard]] const Optional<RenderTexture>& getRenderTarget() const noexcept { return m_renderTarget.current; }
		[[nodiscard]] uint32 getInputLayout() const noexcept { return m_inputLayout.current; }
		[[nodiscard]] uint64 getVS() const noexcept { return m_vs.current; }
		[[nodiscard]] uint64 getPS() const noexcept { return m_ps.current; }
		[[nodiscard]] const Mat4x4& getCameraTransform() const noexcept { return m_camera.current; }
		[[nodiscard]] const Float3& getEyePosition() const noexcept { return m_eye.current; }
		[[nodiscard]] const Mat4x4& getLocalTransform() const noexcept { return m_local.current; }
		[[nodiscard]] const Float4& getUVTransform() const noexcept { return m_uv.current; }
		// The slot goes straight into an array of eight with no range check, so it must be 0 to 7.
		[[nodiscard]] uint64 getVSTexture(uint32 slot) const noexcept { return m_vsTextures[slot].current; }
		[[nodiscard]] uint64 getPSTexture(uint32 slot) const noexcept { return m_psTextures[slot].current; }
		[[nodiscard]] uint64 getMesh() const noexcept { return m_mesh.current; }
		[[nodiscard]] const Float3& getGlobalAmbientColor() const noexcept { return m_ambient.current; }
		[[nodiscard]] const Float3& getSunDirection() const noexcept { return m_sunDirection.current; }
		[[nodiscard]] const Float3& getSunColor() const noexcept { return m_sunColor.current; }

		// Read access for the flush, by the index of a command.
		[[nodiscard]] const Array<Renderer3DCommand>& getCommandList() const noexcept { return m_commands; }
		[[nodiscard]] const Renderer3DDrawCommand& getDraw(uint32 index) const noexcept { return m_draws[index]; }
		[[nodiscard]] const PSPerMaterial& getMaterial(uint32 index) const noexcept { return m_materials[index]; }
		[[nodiscard]] size_t getMaterialCount() const noexcept { return m_materials.size(); }
		[[nodiscard]] uint32 getLineDraw(uint32 index) const noexcept { return m_lineDraws[index]; }
		[[nodiscard]] const BlendState& getBlendState(uint32 index) const noexcept { return m_blend.values[index]; }
		[[nodiscard]] const RasterizerState& getRasterizerState(uint32 index) const noexcept
		{
			return m_rasterizer.values[index];
		}
		[[nodiscard]] const DepthStencilState& getDepthStencilState(uint32 index) const noexcept
		{
			return m_depthStencil.values[index];
		}
		[[nodiscard]] const SamplerState& getVSSamplerState(uint32 slot, uint32 index) const noexcept
		{
			return m_vsSamplers[slot].values[index];
		}
		[[nodiscard]] const SamplerState& getPSSamplerState(uint32 slot, uint32 index) const noexcept
		{
			return m_psSamplers[slot].values[index];
		}
		[[nodiscard]] const Rect& getScissorRect(uint32 index) const noexcept { return m_scissor.values[index]; }
		[[nodiscard]] const Optional<Rect>& getViewport(uint32 index) const noexcept { return m_viewport.values[index]; }
		[[nodiscard]] const Optional<RenderTexture>& getRenderTarget(uint32 index) const noexcept
		{
			return m_renderTarget.values[index];
		}
		[[nodiscard]] uint32 getInputLayout(uint32 index) const noexcept { return m_inputLayout.values[index]; }
		[[nodiscard]] uint64 getVS(uint32 index) const noexcept { return m_vs.values[index]; }
		[[nodiscard]] uint64 getPS(uint32 index) const noexcept { return m_ps.values[index]; }
		[[nodiscard]] const Mat4x4& getCameraTransform(uint32 index) const noexcept { return m_camera.values[index]; }
		[[nodiscard]] const Float3& getEyePosition(uint32 index) const noexcept { return m_eye.values[index]; }
		[[nodiscard]] const Mat4x4& getLocalTransform(uint32 index) const noexcept { return m_local.values[index]; }
		[[nodiscard]] const Float4& getUVTransform(uint32 index) const noexcept { return m_uv.values[index]; }
		[[nodiscard]] const Renderer3DConstants& getConstants(uint32 index) const noexcept
		{
			return m_constants[index];
		}
		// Points at the first of the binding's numVectors vectors. The pointer may go stale when
		// the pool grows, so take it anew after any further setConstant().
		[[nodiscard]] const Float4* getConstantsData(uint32 index) const noexcept
		{
			return m_constantsPool.data() + m_constants[index].offset;
		}
		// The slot comes from the kind of the command, and the index counts within that slot
		// alone: kind 36 is vertex texture slot 36 - 34 = 2, and index 5 is the sixth value
		// recorded for it.
		[[nodiscard]] uint64 getVSTexture(uint32 slot, uint32 index) const noexcept
		{
			return m_vsTextures[slot].values[index];
		}
		[[nodiscard]] uint64 getPSTexture(uint32 slot, uint32 index) const noexcept
		{
			return m_psTextures[slot].values[index];
		}
		[[nodiscard]] uint64 getMesh(uint32 index) const noexcept { return m_mesh.values[index]; }
		[[nodiscard]] const Float3& getGlobalAmbientColor(uint32 index) const noexcept
		{
			return m_ambient.values[index];
		}
		[[nodiscard]] const Float3& getSunDirection(uint32 index) const noexcept
		{
			return m_sunDirection.values[index];
		}
		[[nodiscard]] const Float3& getSunColor(uint32 index) const noexcept { return m_sunColor.values[index]; }

		// Changes not yet recorded (bit n is kind n).
		[[nodiscard]] uint64 getChanges() const noexcept { return m_changes; }
		[[nodiscard]] uint32 getPendingLineIndexCount() const noexcept { return m_pendingLineIndexCount; }
		// Handles kept alive for this frame.
		[[nodiscard]] size_t keptTextureCount() const noexcept { return m_keptTextures.size(); }
		[[nodiscard]] size_t keptMeshCount() const noexcept { return m_keptMeshes.size(); }
		[[nodiscard]] size_t keptShaderCount() const noexcept { return m_keptVSs.size() + m_keptPSs.size(); }

	private:
		// A command refers to a value by its position in values, so during a frame entries may
		// only be added at the end; removing or reordering them would make earlier commands read
		// the wrong state.
		template <class T>
		struct State
		{
			Array<T> values;
			// Value-initialised, so an id begins as 0, which is not NoneID; having no object must
			// be assigned explicitly.
			T current{};
		};

		Array<Renderer3DCommand> m_commands;
		// Kinds reach 53, so a bit has to be shifted from a 64-bit one; shifting a 32-bit one by
		// 32 or more is undefined.
		uint64 m_changes = 0;

		Array<Renderer3DDrawCommand> m_draws;
		Array<uint32> m_lineDraws;
		Array<PSPerMaterial> m_materials;

		State<BlendState> m_blend;
		State<RasterizerState> m_rasterizer;
		State<DepthStencilState> m_depthStencil;
		std::array<State<SamplerState>, 8> m_vsSamplers;
		std::array<State<SamplerState>, 8> m_psSamplers;
		State<Rect> m_scissor;
		State<Optional<Rect>> m_viewport;
		// Holds the RenderTexture objects themselves, which is why render targets have no kept map
		// as the textures recorded by id do.
		State<Optional<RenderTexture>> m_renderTarget;
		State<uint32> m_inputLayout;
		State<uint64> m_vs;
		State<uint64> m_ps;
		State<Mat4x4> m_camera;
		State<Float3> m_eye;
		State<Mat4x4> m_local;
		State<Float4> m_uv;
		std::array<State<uint64>, 8> m_vsTextures;
		std::array<State<uint64>, 8> m_psTextures;
		State<uint64> m_mesh;
		State<Float3> m_ambient;
		State<Float3> m_sunDirection;
		State<Float3> m_sunColor;

		Array<Float4> m_constantsPool;
		// Bindings have no State and so no current value to compare a new one with or to ask for.
		Array<Renderer3DConstants> m_constants;

		uint32 m_pendingLineIndexCount = 0;

		// Keyed by id, so an object bound many times in a frame takes one entry in its map.
		absl::flat_hash_map<uint64, VertexShader> m_keptVSs;
		absl::flat_hash_map<uint64, PixelShader> m_keptPSs;
		absl::flat_hash_map<uint64, Texture> m_keptTextures;
		absl::flat_hash_map<uint64, Mesh> m_keptMeshes;

		template <class T>
		bool change(Renderer3DCommandKind kind, State<T>& state, const T& value);
		// Receives the kind alone, so the slot has to be worked out from the number: kind 17 lies
		// in the run from 15 and means pixel sampler slot 2.
		void record(Renderer3DCommandKind kind);
		// The index arrives as size_t but a command stores 32 bits, so a value array must stay
		// within the uint32 range.
		void appendCommand(Renderer3DCommandKind kind, size_t index);
	};
}
