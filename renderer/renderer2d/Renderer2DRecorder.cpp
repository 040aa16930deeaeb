/*
 * Records 2D draws and state changes as a compact command list with one payload array per kind of
 * state. A setter only updates m_current and marks a bit in m_changes. The next draw calls commit,
 * which closes the running draw and then appends one command per marked state, each holding a kind
 * and an index into its payload. The last payload element is thus the value in force at the end of
 * the list, and setters compare against it to drop changes that cancel out. The constructor seeds
 * the payloads, and reset begins a new list from the last recorded values.
 */
#include "renderer/renderer2d/Renderer2DRecorder.hpp"
#include "renderer/RecorderShared.hpp"

#include <bit>
#include <cmath>

namespace zlv
{
	namespace
	{
		using recorder::Bit;
		using recorder::KindValue;
		using recorder::Offset;
		using recorder::Same;

		using Kind = Renderer2DCommandKind;

		// Stands ahead of Change, whose body calls Same for the payload types, this one included.
		[[nodiscard]] bool Same(const SDFParameters2D& a, const SDFParameters2D& b) noexcept
		{
			return Same(a[0], b[0]) && Same(a[1], b[1]) && Same(a[2], b[2]);
		}

		// The change rule shared by every setter: a pending change that returns to the value last recorded is
		// undone; otherwise a value different from the current one becomes pending.
		template <class T>
		void Change(uint64& changes, const uint64 bit, T& current, const Array<T>& payload, const T& value)
		{
			// Say 1 was recorded last. Setting 2 marks the bit, setting 3 then only replaces the
			// pending value, and setting 1 again clears the bit, so no command is written. The
			// payload must not be empty, since its last element is read. While the bit is clear,
			// the current value equals that element.
			if (changes & bit)
			{
				current = value;
				if (Same(value, payload.back()))
				{
					changes &= ~bit;
				}
			}
			else if (not Same(value, current))
			{
				current = value;
				changes |= bit;
			}
		}

		template <class T>
		void ShrinkToLast(Array<T>& payload)
		{
			// Turns [a, b, c] into [c]. The last element is moved out before clear destroys it; an
			// array with one element or none is left as it is.
			if (payload.size() > 1)
			{
				T last = std::move(payload.back());
				payload.clear();
				payload.push_back(std::move(last));
			}
		}

		// Measures how far the direction (1, 1) is stretched, divided by its own length, the
		// square root of 2. A uniform scale of 3 gives sqrt(9 + 9) / 1.414 = 3, and a pure
		// rotation gives 1. The translation is not read.
		[[nodiscard]] float MaxScaling(const Mat3x2& c) noexcept
		{
			const float x = (c._11 + c._21);
			const float y = (c._12 + c._22);
			return std::sqrt(x * x + y * y) / 1.4142135f;
		}
	}

	Renderer2DRecorder::Renderer2DRecorder()
	{
		// The start values go into m_current first, because the pushes below copy them into the
		// payloads and reset reads them back from there.
		m_current.rasterizerState = RasterizerState::FromPredefined(2);
		m_current.vsSamplerStates.fill(SamplerState::FromPredefined(SamplerState::Default2DIndex));
		m_current.psSamplerStates.fill(SamplerState::FromPredefined(SamplerState::Default2DIndex));
		m_current.sdfParameters = {Float4{0.5f, 0.5f, 0.0f, 0.0f}, Float4{0.0f, 0.0f, 0.0f, 1.0f},
		                           Float4{0.0f, 0.0f, 0.0f, 0.5f}};
		m_current.vsTextures.fill(NoneID);
		m_current.psTextures.fill(NoneID);

		// Gives each carried-over payload its element 0. Change needs a last element to compare
		// with, and reset writes commands that point at index 0. Shader and texture ids are
		// missing here because reset fills them itself.
		m_colorMuls.push_back(m_current.colorMul);
		m_colorAdds.push_back(m_current.colorAdd);
		m_blendStates.push_back(m_current.blendState);
		m_rasterizerStates.push_back(m_current.rasterizerState);
		for (uint32 slot = 0; slot < 8; ++slot)
		{
			m_vsSamplerStates[slot].push_back(m_current.vsSamplerStates[slot]);
			m_psSamplerStates[slot].push_back(m_current.psSamplerStates[slot]);
		}
		m_scissorRects.push_back(m_current.scissorRect);
		m_viewports.push_back(m_current.viewport);
		m_sdfParameters.push_back(m_current.sdfParameters);
		m_internalConstants.push_back(m_current.internalConstants);
		m_renderTargets.push_back(m_current.renderTarget);
		m_transforms.push_back(m_current.combinedTransform);

		m_commands.reserve(256);
		// Must come last: it reads the front of the payloads seeded above.
		reset();
	}

	void Renderer2DRecorder::appendCommand(const Renderer2DCommandKind kind, const size_t index)
	{
		m_commands.push_back(Renderer2DCommand{kind, static_cast<uint32>(index)});
	}

	void Renderer2DRecorder::record(const Renderer2DCommandKind kind)
	{
		const uint32 k = KindValue(kind);
		switch (kind)
		{
		// The size before the push is the index of the element about to be added: with one element
		// stored, the command gets index 1. Pushing first would make it point one past the value.
		// The other cases keep the same order.
		case Kind::ColorMul:
			appendCommand(kind, m_colorMuls.size());
			m_colorMuls.push_back(m_current.colorMul);
			return;
		case Kind::ColorAdd:
			appendCommand(kind, m_colorAdds.size());
			m_colorAdds.push_back(m_current.colorAdd);
			return;
		case Kind::BlendState:
			appendCommand(kind, m_blendStates.size());
			m_blendStates.push_back(m_current.blendState);
			return;
		case Kind::RasterizerState:
			appendCommand(kind, m_rasterizerStates.size());
			m_rasterizerStates.push_back(m_current.rasterizerState);
			return;
		case Kind::ScissorRect:
			appendCommand(kind, m_scissorRects.size());
			m_scissorRects.push_back(m_current.scissorRect);
			return;
		case Kind::Viewport:
			appendCommand(kind, m_viewports.size());
			m_viewports.push_back(m_current.viewport);
			return;
		case Kind::SDFParameters:
			appendCommand(kind, m_sdfParameters.size());
			m_sdfParameters.push_back(m_current.sdfParameters);
			return;
		case Kind::InternalPSConstants:
			appendCommand(kind, m_internalConstants.size());
			m_internalConstants.push_back(m_current.internalConstants);
			return;
		case Kind::RenderTarget:
			appendCommand(kind, m_renderTargets.size());
			m_renderTargets.push_back(m_current.renderTarget);
			return;
		case Kind::VS:
			appendCommand(kind, m_vsIDs.size());
			m_vsIDs.push_back(m_current.vs);
			return;
		case Kind::PS:
			appendCommand(kind, m_psIDs.size());
			m_psIDs.push_back(m_current.ps);
			return;
		case Kind::Transform:
			appendCommand(kind, m_transforms.size());
			m_transforms.push_back(m_current.combinedTransform);
			return;
		default:
			break;
		}

		// Kinds with slots lie side by side in the enumeration, so the distance from the first one
		// is the slot: VSSampler0 + 3 is slot 3. These range checks rely on the enumeration order,
		// and a kind inserted between the groups would be taken for a slot.
		if ((KindValue(Kind::VSSampler0) <= k) && (k < KindValue(Kind::PSSampler0)))
		{
			const uint32 slot = (k - KindValue(Kind::VSSampler0));
			appendCommand(kind, m_vsSamplerStates[slot].size());
			m_vsSamplerStates[slot].push_back(m_current.vsSamplerStates[slot]);
		}
		else if ((KindValue(Kind::PSSampler0) <= k) && (k < KindValue(Kind::ScissorRect)))
		{
			const uint32 slot = (k - KindValue(Kind::PSSampler0));
			appendCommand(kind, m_psSamplerStates[slot].size());
			m_psSamplerStates[slot].push_back(m_current.psSamplerStates[slot]);
		}
		else if ((KindValue(Kind::VSTexture0) <= k) && (k < KindValue(Kind::PSTexture0)))
		{
			const uint32 slot = (k - KindValue(Kind::VSTexture0));
			appendCommand(kind, m_vsTextureIDs[slot].size());
			m_vsTextureIDs[slot].push_back(m_current.vsTextures[slot]);
		}
		else if ((KindValue(Kind::PSTexture0) <= k) && (k < KindValue(Kind::Count)))
		{
			const uint32 slot = (k - KindValue(Kind::PSTexture0));
			appendCommand(kind, m_psTextureIDs[slot].size());
			m_psTextureIDs[slot].push_back(m_current.psTextures[slot]);
		}
	}

	void Renderer2DRecorder::commit()
	{
		// The gathered indices belong to the state before the pending changes, so their draw
		// command has to precede the state commands.
		if (m_pendingIndexCount != 0)
		{
			appendCommand(Kind::Draw, m_draws.size());
			m_draws.push_back(m_pendingIndexCount);
			m_pendingIndexCount = 0;
		}

		// Kinds 5 to 32 in increasing order, then the constants, then the textures: bits in increasing order.
		uint64 changes = (m_changes & ~(Bit(Kind::Draw) | Bit(Kind::DrawVertexless) | Bit(Kind::UploadBatch) |
		                                Bit(Kind::BindBatch) | Bit(Kind::None)));
		// Each round takes the lowest set bit and then clears it: binary 10100 yields kind 2, then
		// kind 4. The commands therefore come out in the same order whatever order the setters
		// were called in.
		while (changes != 0)
		{
			const uint32 k = static_cast<uint32>(std::countr_zero(changes));
			changes &= (changes - 1);
			if (k == KindValue(Kind::Constants))
			{
				// The payload was stored by pushConstants already, so only its index is written.
				// The last element is the right one because pushConstants commits before it adds
				// another.
				appendCommand(Kind::Constants, m_constants.size() - 1);
			}
			else
			{
				record(static_cast<Kind>(k));
			}
		}
		// Also clears the marker bits masked out above, which have no payload.
		m_changes = 0;
	}

	// Draws without a state change between them merge: two calls with 6 indices each end up as one
	// command with 12. The count is written only at the next commit, so commit must run once more
	// after the last draw of a list.
	void Renderer2DRecorder::pushDraw(const uint16 indexCount)
	{
		if (m_changes != 0)
		{
			commit();
		}
		m_pendingIndexCount += indexCount;
	}

	void Renderer2DRecorder::pushDrawVertexless(const uint32 vertexCount)
	{
		// Indexed draws still being gathered must be written first, or they would run after this
		// one. Draws without vertex data are not merged; each gets its own command.
		if ((m_changes != 0) || (m_pendingIndexCount != 0))
		{
			commit();
		}
		appendCommand(Kind::DrawVertexless, m_vertexlessDraws.size());
		m_vertexlessDraws.push_back(vertexCount);
		// The next draw gets a command of its own after this one.
		m_changes |= Bit(Kind::DrawVertexless);
	}

	void Renderer2DRecorder::pushUploadBatch(const uint32 batch)
	{
		// Commits without a condition, since the draws gathered so far use the previous batch. The
		// batch number itself serves as the command's index, so there is no payload array for it.
		commit();
		appendCommand(Kind::UploadBatch, batch);
	}

	void Renderer2DRecorder::pushConstants(const ShaderStage stage, const uint32 slot, const ConstantBufferCore& buffer,
	                                       const Float4* data, const uint32 vectorCount)
	{
		// Draws before this call must see the old constants. The commit also writes out an earlier
		// constants entry still pending, which leaves at most one unwritten at a time.
		commit();
		// The position is kept as an offset and not as a pointer, because the insert may
		// reallocate the array.
		const size_t first = m_constantData.size();
		m_constantData.insert(m_constantData.end(), data, data + vectorCount);
		m_constants.push_back(Renderer2DConstants{stage, slot, static_cast<uint32>(first), vectorCount, buffer});
		m_changes |= Bit(Kind::Constants);
	}

	void Renderer2DRecorder::setColorMul(const Float4& color)
	{
		Change(m_changes, Bit(Kind::ColorMul), m_current.colorMul, m_colorMuls, color);
	}

	void Renderer2DRecorder::setColorAdd(const Float4& color)
	{
		Change(m_changes, Bit(Kind::ColorAdd), m_current.colorAdd, m_colorAdds, color);
	}

	void Renderer2DRecorder::setBlendState(const BlendState& state)
	{
		Change(m_changes, Bit(Kind::BlendState), m_current.blendState, m_blendStates, state);
	}

	void Renderer2DRecorder::setRasterizerState(const RasterizerState& state)
	{
		Change(m_changes, Bit(Kind::RasterizerState), m_current.rasterizerState, m_rasterizerStates, state);
	}

	void Renderer2DRecorder::setSamplerState(const ShaderStage stage, const uint32 slot, const SamplerState& state)
	{
		// The caller keeps the slot below 8. The vertex and pixel sampler bits are adjacent, so a
		// larger vertex slot would name a bit of the pixel stage.
		if (stage == ShaderStage::Vertex)
		{
			Change(m_changes, Bit(Offset(Kind::VSSampler0, slot)), m_current.vsSamplerStates[slot],
			       m_vsSamplerStates[slot], state);
		}
		else
		{
			Change(m_changes, Bit(Offset(Kind::PSSampler0, slot)), m_current.psSamplerStates[slot],
			       m_psSamplerStates[slot], state);
		}
	}

	// Returns the current value, including one that is still pending and not yet in the command
	// list.
	const SamplerState& Renderer2DRecorder::getSamplerState(const ShaderStage stage, const uint32 slot) const noexcept
	{
		return (stage == ShaderStage::Vertex) ? m_current.vsSamplerStates[slot] : m_current.psSamplerStates[slot];
	}

	void Renderer2DRecorder::setScissorRect(const Rect& rect)
	{
		Change(m_changes, Bit(Kind::ScissorRect), m_current.scissorRect, m_scissorRects, rect);
	}

	void Renderer2DRecorder::setViewport(const Optional<Rect>& viewport)
	{
		Change(m_changes, Bit(Kind::Viewport), m_current.viewport, m_viewports, viewport);
	}

	void Renderer2DRecorder::setSDFParameters(const SDFParameters2D& parameters)
	{
		Change(m_changes, Bit(Kind::SDFParameters), m_current.sdfParameters, m_sdfParameters, parameters);
	}

	void Renderer2DRecorder::setInternalPSConstants(const Float4& value)
	{
		Change(m_changes, Bit(Kind::InternalPSConstants), m_current.internalConstants, m_internalConstants, value);
	}

	void Renderer2DRecorder::setRenderTarget(const Optional<RenderTexture>& renderTarget)
	{
		Change(m_changes, Bit(Kind::RenderTarget), m_current.renderTarget, m_renderTargets, renderTarget);
	}

	void Renderer2DRecorder::setVS(const uint64 id)
	{
		Change(m_changes, Bit(Kind::VS), m_current.vs, m_vsIDs, id);
	}

	void Renderer2DRecorder::setPS(const uint64 id)
	{
		Change(m_changes, Bit(Kind::PS), m_current.ps, m_psIDs, id);
	}

	void Renderer2DRecorder::setVS(const VertexShader& vs)
	{
		const uint64 id = vs.id().value();
		setVS(id);
		// The command list holds only the id, so the shader object is stored to keep it available
		// until reset. When the id equals the last recorded one, nothing is pending and no further
		// copy is stored.
		if ((m_changes & Bit(Kind::VS)) && (m_current.vs == id))
		{
			m_keptVSs.try_emplace(id, vs);
		}
	}

	void Renderer2DRecorder::setPS(const PixelShader& ps)
	{
		const uint64 id = ps.id().value();
		setPS(id);
		if ((m_changes & Bit(Kind::PS)) && (m_current.ps == id))
		{
			m_keptPSs.try_emplace(id, ps);
		}
	}

	void Renderer2DRecorder::setTransform(const Mat3x2& local, const Mat3x2& camera, const bool changed)
	{
		const Mat3x2 combined = (local * camera);
		const uint64 bit = Bit(Kind::Transform);
		// Only the product is recorded, so the product decides whether a pending change is undone.
		// With the identity recorded last, a local scale of 2 marks the bit, and a camera scale of
		// 0.5 after it brings the product back to the identity and clears it.
		if (m_changes & bit)
		{
			if (combined == m_transforms.back())
			{
				m_changes &= ~bit;
			}
		}
		else if (changed)
		{
			m_changes |= bit;
		}
		// Stored even when no command is due, because the next call multiplies one of these
		// matrices with its new partner.
		m_current.localTransform = local;
		m_current.cameraTransform = camera;
		m_current.combinedTransform = combined;
		m_current.maxScaling = MaxScaling(combined);
	}

	void Renderer2DRecorder::setLocalTransform(const Mat3x2& matrix)
	{
		setTransform(matrix, m_current.cameraTransform, not(matrix == m_current.localTransform));
	}

	void Renderer2DRecorder::setCameraTransform(const Mat3x2& matrix)
	{
		setTransform(m_current.localTransform, matrix, not(matrix == m_current.cameraTransform));
	}

	bool Renderer2DRecorder::setTexture(std::array<uint64, 8>& current, const std::array<Array<uint64>, 8>& payload,
	                                    const Renderer2DCommandKind first, const uint32 slot, const uint64 id)
	{
		const uint64 bit = Bit(Offset(first, slot));
		Change(m_changes, bit, current[slot], payload[slot], id);
		// True means the id is waiting to be recorded, which tells the caller to keep the texture
		// object alive. The array, the payload and the first kind must be those of the same stage.
		return ((m_changes & bit) != 0) && (current[slot] == id);
	}

	void Renderer2DRecorder::setVSTexture(const uint32 slot, const Texture& texture)
	{
		const uint64 id = texture.id().value();
		if (setTexture(m_current.vsTextures, m_vsTextureIDs, Kind::VSTexture0, slot, id))
		{
			m_keptTextures.try_emplace(id, texture);
		}
	}

	void Renderer2DRecorder::setPSTexture(const uint32 slot, const Texture& texture)
	{
		const uint64 id = texture.id().value();
		if (setTexture(m_current.psTextures, m_psTextureIDs, Kind::PSTexture0, slot, id))
		{
			m_keptTextures.try_emplace(id, texture);
		}
	}

	void Renderer2DRecorder::clearVSTexture(const uint32 slot)
	{
		(void)setTexture(m_current.vsTextures, m_vsTextureIDs, Kind::VSTexture0, slot, NoneID);
	}

	void Renderer2DRecorder::clearPSTexture(const uint32 slot)
	{
		(void)setTexture(m_current.psTextures, m_psTextureIDs, Kind::PSTexture0, slot, NoneID);
	}

	// Begins a new list. Values already recorded carry over, while a change still pending is
	// dropped, because m_current is read back from the payloads at the end. Call commit first to
	// carry such a change over.
	void Renderer2DRecorder::reset()
	{
		m_commands.clear();
		m_changes = 0;
		m_pendingIndexCount = 0;
		m_draws.clear();
		m_vertexlessDraws.clear();

		ShrinkToLast(m_colorMuls);
		ShrinkToLast(m_colorAdds);
		ShrinkToLast(m_blendStates);
		ShrinkToLast(m_rasterizerStates);
		for (uint32 slot = 0; slot < 8; ++slot)
		{
			ShrinkToLast(m_vsSamplerStates[slot]);
			ShrinkToLast(m_psSamplerStates[slot]);
		}
		ShrinkToLast(m_scissorRects);
		ShrinkToLast(m_viewports);
		ShrinkToLast(m_sdfParameters);
		ShrinkToLast(m_internalConstants);
		ShrinkToLast(m_renderTargets);
		ShrinkToLast(m_transforms);

		// Shaders and textures do not carry over: the objects that kept them alive are released
		// below, so each list starts from NoneID and the caller binds them again.
		m_vsIDs.assign(1, NoneID);
		m_psIDs.assign(1, NoneID);
		for (uint32 slot = 0; slot < 8; ++slot)
		{
			m_vsTextureIDs[slot].assign(1, NoneID);
			m_psTextureIDs[slot].assign(1, NoneID);
		}

		m_constantData.clear();
		m_constants.clear();
		m_keptVSs.clear();
		m_keptPSs.clear();
		m_keptTextures.clear();

		// The list opens by restating the whole state, so executing it does not depend on what an
		// earlier list left behind. Index 0 fits throughout, since each payload now has exactly
		// one element.
		appendCommand(Kind::BindBatch, 0);
		appendCommand(Kind::UploadBatch, 0);
		for (uint32 k = KindValue(Kind::ColorMul); k <= KindValue(Kind::Transform); ++k)
		{
			appendCommand(static_cast<Kind>(k), 0);
		}
		// Starts at the textures and so passes over the constants, whose payload is empty at this
		// point.
		for (uint32 k = KindValue(Kind::VSTexture0); k < KindValue(Kind::Count); ++k)
		{
			appendCommand(static_cast<Kind>(k), 0);
		}

		// Brings the current values in line with the single payload elements. With no bit marked,
		// the setters rely on the two being equal.
		m_current.colorMul = m_colorMuls.front();
		m_current.colorAdd = m_colorAdds.front();
		m_current.blendState = m_blendStates.front();
		m_current.rasterizerState = m_rasterizerStates.front();
		for (uint32 slot = 0; slot < 8; ++slot)
		{
			m_current.vsSamplerStates[slot] = m_vsSamplerStates[slot].front();
			m_current.psSamplerStates[slot] = m_psSamplerStates[slot].front();
			m_current.vsTextures[slot] = NoneID;
			m_current.psTextures[slot] = NoneID;
		}
		m_current.scissorRect = m_scissorRects.front();
		m_current.viewport = m_viewports.front();
		m_current.sdfParameters = m_sdfParameters.front();
		m_current.internalConstants = m_internalConstants.front();
		m_current.renderTarget = m_renderTargets.front();
		m_current.vs = NoneID;
		m_current.ps = NoneID;
		m_current.combinedTransform = m_transforms.front();
	}
}
