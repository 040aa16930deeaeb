/*
 * Keeps two views of the 2D state side by side: m_current holds the values in force now, and the
 * payload arrays hold the values that commands refer to. Changes waiting to be recorded are marked
 * as bits in m_changes, and commit() turns them and the accumulated draw into commands with an
 * index into the matching payload array. The flush then walks getCommandList() and resolves an
 * index through the getter overload that takes one. commit() therefore has to run before the list
 * is read, and an index has no meaning beyond the reset() that starts the next frame.
 */
#pragma once
// The 2D command recorder, shared by every back end: the current value of every recordable 2D state, a compact
// per-frame command list (kind + payload index, 8 bytes) and one payload array per kind. A state is recorded only
// when it really changed before the next draw, and consecutive draws under the same state merge into one command.
// Nothing here touches a GPU, so the whole recording path is testable headless.
#include <absl/container/flat_hash_map.h>
#include <array>
#include "zlv/Array.hpp"
#include "zlv/BlendState.hpp"
#include "zlv/ConstantBuffer.hpp"
#include "zlv/Mat3x2.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/RasterizerState.hpp"
#include "zlv/Rect.hpp"
#include "zlv/RenderTexture.hpp"
#include "zlv/SamplerState.hpp"
#include "zlv/Shader.hpp"
#include "zlv/ShaderStage.hpp"
#include "zlv/Texture.hpp"

namespace zlv
{
	// A kind doubles as a bit position in getChanges(), so the values have to stay below 64. Kinds
	// with a slot own eight consecutive values and the slot is added to the first: pixel shader
	// texture slot 3 is 42 + 3 = 45. A new kind must not be placed inside one of those runs.
	enum class Renderer2DCommandKind : uint32
	{
		None = 0,
		BindBatch = 1,
		UploadBatch = 2,
		Draw = 3,
		DrawVertexless = 4,
		ColorMul = 5,
		ColorAdd = 6,
		BlendState = 7,
		RasterizerState = 8,
		VSSampler0 = 9,
		PSSampler0 = 17,
		ScissorRect = 25,
		Viewport = 26,
		SDFParameters = 27,
		InternalPSConstants = 28,
		RenderTarget = 29,
		VS = 30,
		PS = 31,
		Transform = 32,
		Constants = 33,
		VSTexture0 = 34,
		PSTexture0 = 42,
		Count = 50,
	};

	struct Renderer2DCommand
	{
		Renderer2DCommandKind kind = Renderer2DCommandKind::None;
		// Into the kind's payload array; for UploadBatch the batch number itself.
		uint32 index = 0;

		[[nodiscard]] friend bool operator==(const Renderer2DCommand&, const Renderer2DCommand&) noexcept = default;
	};
	// A uint32 enum and a uint32 index pack without padding; a further field would enlarge the
	// list entry of every recorded command.
	static_assert(sizeof(Renderer2DCommand) == 8);

	// The vectors themselves sit in the shared m_constantData, so an entry describes a range of
	// it: first = 6 with vectorCount = 3 covers elements 6, 7 and 8. Both numbers count Float4
	// elements, not bytes.
	struct Renderer2DConstants
	{
		ShaderStage stage = ShaderStage::Vertex;
		uint32 slot = 0;
		// Index of the first Float4 in the constant data.
		uint32 first = 0;
		uint32 vectorCount = 0;
		// Keeps the buffer's GPU object alive until the end of the frame.
		ConstantBufferCore buffer;
	};

	using SDFParameters2D = std::array<Float4, 3>;

	class Renderer2DRecorder
	{
	public:
		// All bits set: no shader or texture recorded.
		static constexpr uint64 NoneID = ~uint64{0};
		static constexpr size_t SeedCommandCount = 46;

		Renderer2DRecorder();
		// Deleting the copy operations also suppresses the implicit moves, so a recorder stays
		// where it was built.
		Renderer2DRecorder(const Renderer2DRecorder&) = delete;
		Renderer2DRecorder& operator=(const Renderer2DRecorder&) = delete;

		// Records the accumulated draw and every pending change.
		void commit();
		// The count is 16-bit per call but the running total in m_pendingIndexCount is 32-bit,
		// because merged draws add up: three draws of 6 indices under one state become one draw of
		// 18.
		void pushDraw(uint16 indexCount);
		void pushDrawVertexless(uint32 vertexCount);
		void pushUploadBatch(uint32 batch);
		// data must point at vectorCount readable Float4 elements.
		void pushConstants(ShaderStage stage, uint32 slot, const ConstantBufferCore& buffer, const Float4* data,
		                   uint32 vectorCount);

		void setColorMul(const Float4& color);
		void setColorAdd(const Float4& color);
		void setBlendState(const BlendState& state);
		void setRasterizerState(const RasterizerState& state);
		void setSamplerState(ShaderStage stage, uint32 slot, const SamplerState& state);
		void setScissorRect(const Rect& rect);
		// An empty Optional is a value in its own right, which is why the payload array stores
		// Optional<Rect> too; it does not mean "leave the viewport as it is".
		void setViewport(const Optional<Rect>& viewport);
		void setSDFParameters(const SDFParameters2D& parameters);
		void setInternalPSConstants(const Float4& value);
		void setRenderTarget(const Optional<RenderTexture>& renderTarget);
		// The id forms serve the standard shaders, which their owner keeps alive.
		void setVS(uint64 id);
		void setPS(uint64 id);
		// The object forms keep the shader alive until the end of the frame.
		void setVS(const VertexShader& vs);
		void setPS(const PixelShader& ps);
		// The local and camera matrices are held apart, but one Transform kind carries their
		// combination, so a change to either ends up in the same recorded value.
		void setLocalTransform(const Mat3x2& matrix);
		void setCameraTransform(const Mat3x2& matrix);
		void setVSTexture(uint32 slot, const Texture& texture);
		void setPSTexture(uint32 slot, const Texture& texture);
		void clearVSTexture(uint32 slot);
		void clearPSTexture(uint32 slot);

		// Starts a new frame: the seed commands re-apply the whole state; no shader, texture or constants survive.
		void reset();

		// The getters without an index return the value in force now, which may not be recorded
		// yet; the overloads with an index read what a command refers to. Using the first group
		// during the flush would apply the latest state to earlier draws.
		[[nodiscard]] const Float4& getColorMul() const noexcept { return m_current.colorMul; }
		[[nodiscard]] const Float4& getColorAdd() const noexcept { return m_current.colorAdd; }
		[[nodiscard]] const BlendState& getBlendState() const noexcept { return m_current.blendState; }
		[[nodiscard]] const RasterizerState& getRasterizerState() const noexcept { return m_current.rasterizerState; }
		[[nodiscard]] const SamplerState& getSamplerState(ShaderStage stage, uint32 slot) const noexcept;
		[[nodiscard]] const Rect& getScissorRect() const noexcept { return m_current.scissorRect; }
		[[nodiscard]] const Optional<Rect>& getViewport() const noexcept { return m_current.viewport; }
		[[nodiscard]] const SDFParameters2D& getSDFParameters() const noexcept { return m_current.sdfParameters; }
		[[nodiscard]] const Float4& getInternalPSConstants() const noexcept { return m_current.internalConstants; }
		[[nodiscard]] const Optional<RenderTexture>& getRenderTarget() const noexcept { return m_current.renderTarget; }
		[[nodiscard]] uint64 getVS() const noexcept { return m_current.vs; }
		[[nodiscard]] uint64 getPS() const noexcept { return m_current.ps; }
		[[nodiscard]] const Mat3x2& getLocalTransform() const noexcept { return m_current.localTransform; }
		[[nodiscard]] const Mat3x2& getCameraTransform() const noexcept { return m_current.cameraTransform; }
		[[nodiscard]] const Mat3x2& getCombinedTransform() const noexcept { return m_current.combinedTransform; }
		[[nodiscard]] float getMaxScaling() const noexcept { return m_current.maxScaling; }
		// The slot indexes a std::array of eight without a check, so it must be 0 to 7. NoneID
		// means that no texture is set.
		[[nodiscard]] uint64 getVSTexture(uint32 slot) const noexcept { return m_current.vsTextures[slot]; }
		[[nodiscard]] uint64 getPSTexture(uint32 slot) const noexcept { return m_current.psTextures[slot]; }

		// Read access for the flush.
		[[nodiscard]] const Array<Renderer2DCommand>& getCommandList() const noexcept { return m_commands; }
		// The index must come from a command of the matching kind. Payload arrays are numbered
		// separately, so index 2 of a Draw and index 2 of a ColorMul have nothing to do with each
		// other.
		[[nodiscard]] uint32 getDraw(uint32 index) const noexcept { return m_draws[index]; }
		[[nodiscard]] uint32 getDrawVertexless(uint32 index) const noexcept { return m_vertexlessDraws[index]; }
		[[nodiscard]] const Float4& getColorMul(uint32 index) const noexcept { return m_colorMuls[index]; }
		[[nodiscard]] const Float4& getColorAdd(uint32 index) const noexcept { return m_colorAdds[index]; }
		[[nodiscard]] const BlendState& getBlendState(uint32 index) const noexcept { return m_blendStates[index]; }
		[[nodiscard]] const RasterizerState& getRasterizerState(uint32 index) const noexcept
		{
			return m_rasterizerStates[index];
		}
		// The slot picks the array and the command's index picks the entry inside it. The slot is
		// the distance from the first kind: a command of kind 11 is VSSampler0 + 2, hence slot 2.
		[[nodiscard]] const SamplerState& getVSSamplerState(uint32 slot, uint32 index) const noexcept
		{
			return m_vsSamplerStates[slot][index];
		}
		[[nodiscard]] const SamplerState& getPSSamplerState(uint32 slot, uint32 index) const noexcept
		{
			return m_psSamplerStates[slot][index];
		}
		[[nodiscard]] const Rect& getScissorRect(uint32 index) const noexcept { return m_scissorRects[index]; }
		[[nodiscard]] const Optional<Rect>& getViewport(uint32 index) const noexcept { return m_viewports[index]; }
		[[nodiscard]] const SDFParameters2D& getSDFParameters(uint32 index) const noexcept
		{
			return m_sdfParameters[index];
		}
		[[nodiscard]] const Float4& getInternalPSConstants(uint32 index) const noexcept
		{
			return m_internalConstants[index];
		}
		[[nodiscard]] const Optional<RenderTexture>& getRenderTarget(uint32 index) const noexcept
		{
			return m_renderTargets[index];
		}
		[[nodiscard]] uint64 getVS(uint32 index) const noexcept { return m_vsIDs[index]; }
		[[nodiscard]] uint64 getPS(uint32 index) const noexcept { return m_psIDs[index]; }
		[[nodiscard]] const Mat3x2& getCombinedTransform(uint32 index) const noexcept { return m_transforms[index]; }
		[[nodiscard]] const Renderer2DConstants& getConstants(uint32 index) const noexcept
		{
			return m_constants[index];
		}
		// The range is stored as an offset and turned into a pointer here, since an array that
		// grows may move its elements. Take the pointer once recording is finished, and read no
		// more than vectorCount elements from it.
		[[nodiscard]] const Float4* getConstantsData(uint32 index) const noexcept
		{
			return m_constantData.data() + m_constants[index].first;
		}
		[[nodiscard]] uint64 getVSTexture(uint32 slot, uint32 index) const noexcept
		{
			return m_vsTextureIDs[slot][index];
		}
		[[nodiscard]] uint64 getPSTexture(uint32 slot, uint32 index) const noexcept
		{
			return m_psTextureIDs[slot][index];
		}

		// Set changes not yet recorded (bit n is kind n).
		[[nodiscard]] uint64 getChanges() const noexcept { return m_changes; }
		[[nodiscard]] uint32 getPendingIndexCount() const noexcept { return m_pendingIndexCount; }
		// Objects kept alive for this frame.
		[[nodiscard]] size_t keptTextureCount() const noexcept { return m_keptTextures.size(); }

	private:
		struct Current
		{
			Float4 colorMul{1, 1, 1, 1};
			Float4 colorAdd{0, 0, 0, 0};
			BlendState blendState = BlendState::Default2D();
			RasterizerState rasterizerState;
			std::array<SamplerState, 8> vsSamplerStates;
			std::array<SamplerState, 8> psSamplerStates;
			Rect scissorRect{0, 0, 0, 0};
			Optional<Rect> viewport;
			SDFParameters2D sdfParameters{};
			Float4 internalConstants{0, 0, 0, 0};
			Optional<RenderTexture> renderTarget;
			uint64 vs = NoneID;
			uint64 ps = NoneID;
			Mat3x2 localTransform = Mat3x2::Identity();
			Mat3x2 cameraTransform = Mat3x2::Identity();
			// This matrix and maxScaling are derived from the two matrices above and must change
			// together with them. The defaults agree: identity combined with identity is identity,
			// with a scale of 1.
			Mat3x2 combinedTransform = Mat3x2::Identity();
			float maxScaling = 1.0f;
			std::array<uint64, 8> vsTextures;
			std::array<uint64, 8> psTextures;
		};

		Array<Renderer2DCommand> m_commands;
		uint64 m_changes = 0;

		Array<uint32> m_draws;
		Array<uint32> m_vertexlessDraws;
		Array<Float4> m_colorMuls;
		Array<Float4> m_colorAdds;
		Array<BlendState> m_blendStates;
		Array<RasterizerState> m_rasterizerStates;
		std::array<Array<SamplerState>, 8> m_vsSamplerStates;
		std::array<Array<SamplerState>, 8> m_psSamplerStates;
		Array<Rect> m_scissorRects;
		Array<Optional<Rect>> m_viewports;
		Array<SDFParameters2D> m_sdfParameters;
		Array<Float4> m_internalConstants;
		// Stores the RenderTexture objects themselves, where the texture payloads store bare ids,
		// so recorded targets need no map of kept objects.
		Array<Optional<RenderTexture>> m_renderTargets;
		Array<uint64> m_vsIDs;
		Array<uint64> m_psIDs;
		Array<Mat3x2> m_transforms;
		Array<Float4> m_constantData;
		Array<Renderer2DConstants> m_constants;
		std::array<Array<uint64>, 8> m_vsTextureIDs;
		std::array<Array<uint64>, 8> m_psTextureIDs;

		uint32 m_pendingIndexCount = 0;
		Current m_current;

		// Commands carry bare ids, and the objects in these maps keep alive what the ids refer to.
		// With the id as key, a texture set many times in a frame takes up one entry.
		absl::flat_hash_map<uint64, VertexShader> m_keptVSs;
		absl::flat_hash_map<uint64, PixelShader> m_keptPSs;
		absl::flat_hash_map<uint64, Texture> m_keptTextures;

		void record(Renderer2DCommandKind kind);
		void appendCommand(Renderer2DCommandKind kind, size_t index);
		void setTransform(const Mat3x2& local, const Mat3x2& camera, bool changed);
		// Serves both stages: the caller passes the stage's current ids, its payload arrays and
		// the kind of its slot 0. The payload is const here, so it can be compared against but not
		// appended to through this parameter.
		bool setTexture(std::array<uint64, 8>& current, const std::array<Array<uint64>, 8>& payload,
		                Renderer2DCommandKind first, uint32 slot, uint64 id);
	};
}
