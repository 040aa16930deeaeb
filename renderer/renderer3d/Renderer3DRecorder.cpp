/*
 * Turns state changes and draws into a flat list of commands, each holding a kind and an index
 * into the array of that kind's values. A setter only updates the current value and marks a bit in
 * m_changes; commit writes the marked values out when a draw, a line, a constant or a line batch
 * needs them. Neighbouring lines are merged into one draw by counting their indices. Commit before
 * reset, which goes back to the last recorded values and opens the next list.
 */
#include "renderer/renderer3d/Renderer3DRecorder.hpp"
#include "renderer/RecorderShared.hpp"

namespace zlv
{
	namespace
	{
		using recorder::Bit;
		using recorder::KindValue;
		using recorder::Offset;
		using recorder::Same;

		using Kind = Renderer3DCommandKind;

		// The order in which a commit emits the pending changes: the input layout comes before the render target
		// and the user constants between the camera and the eye position.
		constexpr std::array<uint32, 50> CommitOrder = [] {
			std::array<uint32, 50> order{};
			size_t n = 0;
			// Kinds 4 to 24, then the nine from 25 to 33 in their special order, then 34 to 53
			// make 50, the size of the array. A kind left out would lose its bit in commit without
			// being recorded.
			for (uint32 k = 4; k <= 24; ++k)
			{
				order[n++] = k;
			}
			// 26 goes ahead of 25, and 33 ahead of 30; the others stay in numeric order.
			for (const uint32 k : {26u, 25u, 27u, 28u, 29u, 33u, 30u, 31u, 32u})
			{
				order[n++] = k;
			}
			for (uint32 k = 34; k <= 53; ++k)
			{
				order[n++] = k;
			}
			return order;
		}();

		// Floats compare as floats, so a NaN component always counts as a change.
		[[nodiscard]] bool Same(const Float3& a, const Float3& b) noexcept
		{
			return (a.x == b.x) && (a.y == b.y) && (a.z == b.z);
		}

		[[nodiscard]] bool Same(const SamplerState& a, const SamplerState& b) noexcept
		{
			// Compares raw bytes, so every byte of the struct counts, including any that is not
			// part of a member's value.
			return (std::memcmp(&a, &b, sizeof(SamplerState)) == 0);
		}

		template <class T>
		void ShrinkToLast(Array<T>& values)
		{
			// An array of one value is already in its final form, and an empty one stays empty.
			if (values.size() > 1)
			{
				// Moved out before clear, which would destroy it.
				T last = std::move(values.back());
				values.clear();
				values.push_back(std::move(last));
			}
		}
	}

	BlendState DefaultBlendState3D() noexcept
	{
		return BlendState::Default3D();
	}

	RasterizerState DefaultRasterizerState3D() noexcept
	{
		return RasterizerState{FillMode::Solid, CullMode::Back};
	}

	DepthStencilState DefaultDepthStencilState3D() noexcept
	{
		return DepthStencilState::Default3D();
	}

	SamplerState DefaultSamplerState3D() noexcept
	{
		return SamplerState::FromPredefined(SamplerState::Default3DIndex);
	}

	// Seeds the states that outlive a frame. The shaders, textures, mesh and uv transform get no
	// value here because reset assigns theirs. It has to run last, as it reads the first value of
	// each array.
	Renderer3DRecorder::Renderer3DRecorder()
	{
		m_blend.values.push_back(DefaultBlendState3D());
		m_rasterizer.values.push_back(DefaultRasterizerState3D());
		m_depthStencil.values.push_back(DefaultDepthStencilState3D());
		for (uint32 slot = 0; slot < 8; ++slot)
		{
			m_vsSamplers[slot].values.push_back(DefaultSamplerState3D());
			m_psSamplers[slot].values.push_back(DefaultSamplerState3D());
		}
		m_scissor.values.push_back(Rect{0, 0, 0, 0});
		m_viewport.values.push_back(none);
		m_renderTarget.values.push_back(none);
		m_inputLayout.values.push_back(0);
		m_camera.values.push_back(Mat4x4::Identity());
		m_eye.values.push_back(Float3{0, 0, 0});
		m_local.values.push_back(Mat4x4::Identity());
		m_ambient.values.push_back(Float3{0.5f, 0.5f, 0.5f});
		m_sunDirection.values.push_back(DefaultSunDirection3D);
		m_sunColor.values.push_back(Float3{1.0f, 1.0f, 1.0f});

		m_commands.reserve(256);
		reset();
	}

	// The index is narrowed to 32 bits. What it refers to depends on the kind: a value, a draw, a
	// line draw, a constant record or a line batch.
	void Renderer3DRecorder::appendCommand(const Renderer3DCommandKind kind, const size_t index)
	{
		m_commands.push_back(Renderer3DCommand{kind, static_cast<uint32>(index)});
	}

	// Marks a kind as changed, or unmarks it when the value returns to the one last recorded.
	// While the bit is clear, current equals values.back(). Returns true if the value is pending
	// afterwards, which tells callers to keep the object behind an id.
	template <class T>
	bool Renderer3DRecorder::change(const Renderer3DCommandKind kind, State<T>& state, const T& value)
	{
		const uint64 bit = Bit(kind);
		if (m_changes & bit)
		{
			state.current = value;
			// Example: A is recorded, B is set, then A again. The bit is cleared, so the next
			// commit emits nothing for this kind.
			if (Same(value, state.values.back()))
			{
				m_changes &= ~bit;
				return false;
			}
			return true;
		}
		if (Same(value, state.current))
		{
			return false;
		}
		state.current = value;
		m_changes |= bit;
		return true;
	}

	void Renderer3DRecorder::record(const Renderer3DCommandKind kind)
	{
		const auto push = [&](auto& state) {
			// The size before the push is the index that the new value gets.
			appendCommand(kind, state.values.size());
			state.values.push_back(state.current);
		};

		switch (kind)
		{
		case Kind::BlendState: push(m_blend); return;
		case Kind::RasterizerState: push(m_rasterizer); return;
		case Kind::DepthStencilState: push(m_depthStencil); return;
		case Kind::ScissorRect: push(m_scissor); return;
		case Kind::Viewport: push(m_viewport); return;
		case Kind::RenderTarget: push(m_renderTarget); return;
		case Kind::InputLayout: push(m_inputLayout); return;
		case Kind::VS: push(m_vs); return;
		case Kind::PS: push(m_ps); return;
		case Kind::CameraTransform: push(m_camera); return;
		case Kind::EyePosition: push(m_eye); return;
		case Kind::LocalTransform: push(m_local); return;
		case Kind::UVTransform: push(m_uv); return;
		case Kind::SetMesh: push(m_mesh); return;
		case Kind::GlobalAmbientColor: push(m_ambient); return;
		case Kind::SunDirection: push(m_sunDirection); return;
		case Kind::SunColor: push(m_sunColor); return;
		case Kind::Constants:
			// The record is already there; the command names the latest one.
			appendCommand(kind, m_constants.size() - 1);
			return;
		default:
			break;
		}

		// Samplers and textures have one kind for each slot, in consecutive runs, so the distance
		// from the first kind of a run is the slot: VSSampler0 + 3 is slot 3. The bounds rely on
		// the enum keeping these runs in order.
		const uint32 k = KindValue(kind);
		if ((KindValue(Kind::VSSampler0) <= k) && (k < KindValue(Kind::PSSampler0)))
		{
			push(m_vsSamplers[k - KindValue(Kind::VSSampler0)]);
		}
		else if ((KindValue(Kind::PSSampler0) <= k) && (k < KindValue(Kind::ScissorRect)))
		{
			push(m_psSamplers[k - KindValue(Kind::PSSampler0)]);
		}
		else if ((KindValue(Kind::VSTexture0) <= k) && (k < KindValue(Kind::PSTexture0)))
		{
			push(m_vsTextures[k - KindValue(Kind::VSTexture0)]);
		}
		else if ((KindValue(Kind::PSTexture0) <= k) && (k < KindValue(Kind::SetMesh)))
		{
			push(m_psTextures[k - KindValue(Kind::PSTexture0)]);
		}
	}

	// Writes out pending lines first, then the marked states. Any state marked while lines are
	// pending was set after them, because addLineIndices commits older changes before it counts;
	// the reverse order would draw those lines with the newer state.
	void Renderer3DRecorder::commit()
	{
		if (m_pendingLineIndexCount != 0)
		{
			appendCommand(Kind::DrawLine3D, m_lineDraws.size());
			m_lineDraws.push_back(m_pendingLineIndexCount);
			m_pendingLineIndexCount = 0;
		}

		// Draw and None carry no value to record, so they alone do not start the loop.
		if (m_changes & ~(Bit(Kind::Draw) | Bit(Kind::None)))
		{
			for (const uint32 k : CommitOrder)
			{
				// The 1 is widened first: kinds go up to 53, beyond the width of an int shift.
				if (m_changes & (uint64{1} << k))
				{
					record(static_cast<Kind>(k));
				}
			}
		}
		m_changes = 0;
	}

	void Renderer3DRecorder::addDraw(const uint32 startIndex, const uint32 indexCount, const PSPerMaterial& material,
	                                 const uint32 instanceCount)
	{
		// Above 1 means that some bit other than bit 0 is set. The states must be in the list
		// before the draw that uses them.
		if (m_changes > 1)
		{
			commit();
		}
		appendCommand(Kind::Draw, m_draws.size());
		m_draws.push_back(Renderer3DDrawCommand{startIndex, indexCount, instanceCount});
		// Pushed together with the draw, so one index finds both the draw and its material.
		m_materials.push_back(material);
		// The next draw or line commits again, so a pending line draw never slips past this draw.
		m_changes |= Bit(Kind::Draw);
	}

	// Commits only when something changed, so lines under one unchanged state add up: three calls
	// with 2 indices each become a single DrawLine3D of 6.
	void Renderer3DRecorder::addLineIndices(const uint32 count)
	{
		if (m_changes > 1)
		{
			commit();
		}
		m_pendingLineIndexCount += count;
	}

	void Renderer3DRecorder::beginLineBatch(const uint32 batchIndex)
	{
		// Pending lines refer to the batch uploaded before, so their draw has to come ahead of the
		// next upload.
		commit();
		appendCommand(Kind::UploadLineBatch, batchIndex);
	}

	// Copies the vectors into a shared pool, so the caller's data need not outlive the call. It
	// may be null only when numVectors is 0.
	void Renderer3DRecorder::setConstant(const ShaderStage stage, const uint32 slot, const ConstantBufferCore& buffer,
	                                     const float* data, const uint32 numVectors)
	{
		// A Constants command names only the newest record. Without this commit, a second call in
		// a row would hide the first one's record.
		commit();
		const size_t offset = m_constantsPool.size();
		const auto* vectors = reinterpret_cast<const Float4*>(data);
		if (numVectors != 0)
		{
			m_constantsPool.insert(m_constantsPool.end(), vectors, vectors + numVectors);
		}
		// The offset counts vectors, not bytes: if the pool holds 3 and 2 are added, the record
		// stores offset 3 and the pool grows to 5.
		m_constants.push_back(Renderer3DConstants{stage, slot, static_cast<uint32>(offset), numVectors, buffer});
		m_changes |= Bit(Kind::Constants);
	}

	void Renderer3DRecorder::setBlendState(const BlendState& state)
	{
		change(Kind::BlendState, m_blend, state);
	}

	void Renderer3DRecorder::setRasterizerState(const RasterizerState& state)
	{
		change(Kind::RasterizerState, m_rasterizer, state);
	}

	void Renderer3DRecorder::setDepthStencilState(const DepthStencilState& state)
	{
		change(Kind::DepthStencilState, m_depthStencil, state);
	}

	// Any stage other than Vertex is treated as the pixel stage. The slot must be below 8: a
	// larger one reads outside the array and names a kind of another run.
	void Renderer3DRecorder::setSamplerState(const ShaderStage stage, const uint32 slot, const SamplerState& state)
	{
		if (stage == ShaderStage::Vertex)
		{
			change(Offset(Kind::VSSampler0, slot), m_vsSamplers[slot], state);
		}
		else
		{
			change(Offset(Kind::PSSampler0, slot), m_psSamplers[slot], state);
		}
	}

	// Returns the current value, including one that is not committed yet. The reference points
	// into the recorder, so a later set shows through it.
	const SamplerState& Renderer3DRecorder::getSamplerState(const ShaderStage stage, const uint32 slot) const noexcept
	{
		return (stage == ShaderStage::Vertex) ? m_vsSamplers[slot].current : m_psSamplers[slot].current;
	}

	void Renderer3DRecorder::setScissorRect(const Rect& rect)
	{
		change(Kind::ScissorRect, m_scissor, rect);
	}

	void Renderer3DRecorder::setViewport(const Optional<Rect>& viewport)
	{
		change(Kind::Viewport, m_viewport, viewport);
	}

	void Renderer3DRecorder::setRenderTarget(const Optional<RenderTexture>& renderTarget)
	{
		change(Kind::RenderTarget, m_renderTarget, renderTarget);
	}

	void Renderer3DRecorder::setInputLayout(const uint32 layout)
	{
		change(Kind::InputLayout, m_inputLayout, layout);
	}

	// Takes the bare id and adds nothing to m_keptVSs; the overload for a VertexShader does that.
	void Renderer3DRecorder::setVS(const uint64 id)
	{
		change(Kind::VS, m_vs, id);
	}

	void Renderer3DRecorder::setPS(const uint64 id)
	{
		change(Kind::PS, m_ps, id);
	}

	void Renderer3DRecorder::setVS(const VertexShader& vs)
	{
		const uint64 id = vs.id().value();
		if (change(Kind::VS, m_vs, id))
		{
			// Commands carry only the id, so the shader is held here until reset. An id that is
			// already kept is left as it is.
			m_keptVSs.try_emplace(id, vs);
		}
	}

	void Renderer3DRecorder::setPS(const PixelShader& ps)
	{
		const uint64 id = ps.id().value();
		if (change(Kind::PS, m_ps, id))
		{
			m_keptPSs.try_emplace(id, ps);
		}
	}

	void Renderer3DRecorder::setCameraTransform(const Mat4x4& matrix)
	{
		change(Kind::CameraTransform, m_camera, matrix);
	}

	void Renderer3DRecorder::setEyePosition(const Float3& eyePosition)
	{
		change(Kind::EyePosition, m_eye, eyePosition);
	}

	void Renderer3DRecorder::setLocalTransform(const Mat4x4& matrix)
	{
		change(Kind::LocalTransform, m_local, matrix);
	}

	// Scale in x and y, offset in z and w. Every frame starts again at (1, 1, 0, 0), which leaves
	// the uv unchanged.
	void Renderer3DRecorder::setUVTransform(const Float4& uvTransform)
	{
		change(Kind::UVTransform, m_uv, uvTransform);
	}

	// Holds the texture until reset, as setVS does for shaders. Both stages share m_keptTextures,
	// so a texture used in several slots is kept once.
	void Renderer3DRecorder::setVSTexture(const uint32 slot, const Texture& texture)
	{
		const uint64 id = texture.id().value();
		if (change(Offset(Kind::VSTexture0, slot), m_vsTextures[slot], id))
		{
			m_keptTextures.try_emplace(id, texture);
		}
	}

	void Renderer3DRecorder::setPSTexture(const uint32 slot, const Texture& texture)
	{
		const uint64 id = texture.id().value();
		if (change(Offset(Kind::PSTexture0, slot), m_psTextures[slot], id))
		{
			m_keptTextures.try_emplace(id, texture);
		}
	}

	// For ids without a texture object at hand, such as NoneID; nothing is kept.
	void Renderer3DRecorder::setVSTexture(const uint32 slot, const uint64 id)
	{
		change(Offset(Kind::VSTexture0, slot), m_vsTextures[slot], id);
	}

	void Renderer3DRecorder::setPSTexture(const uint32 slot, const uint64 id)
	{
		change(Offset(Kind::PSTexture0, slot), m_psTextures[slot], id);
	}

	void Renderer3DRecorder::clearVSTexture(const uint32 slot)
	{
		setVSTexture(slot, NoneID);
	}

	void Renderer3DRecorder::clearPSTexture(const uint32 slot)
	{
		setPSTexture(slot, NoneID);
	}

	// Setting the same mesh again adds no command, so repeated draws of one mesh share a single
	// SetMesh.
	void Renderer3DRecorder::setMesh(const Mesh& mesh)
	{
		const uint64 id = mesh.id().value();
		if (change(Kind::SetMesh, m_mesh, id))
		{
			m_keptMeshes.try_emplace(id, mesh);
		}
	}

	void Renderer3DRecorder::setMesh(const uint64 id)
	{
		change(Kind::SetMesh, m_mesh, id);
	}

	void Renderer3DRecorder::clearMesh()
	{
		setMesh(NoneID);
	}

	void Renderer3DRecorder::setGlobalAmbientColor(const Float3& color)
	{
		change(Kind::GlobalAmbientColor, m_ambient, color);
	}

	void Renderer3DRecorder::setSunDirection(const Float3& direction)
	{
		change(Kind::SunDirection, m_sunDirection, direction);
	}

	void Renderer3DRecorder::setSunColor(const Float3& color)
	{
		change(Kind::SunColor, m_sunColor, color);
	}

	// Must run after the recorded commands were executed: it clears the kept objects and the
	// arrays that the command indices point into. Changes that were never committed are lost.
	void Renderer3DRecorder::reset()
	{
		m_commands.clear();
		m_changes = 0;
		m_pendingLineIndexCount = 0;
		m_draws.clear();
		m_materials.clear();
		m_lineDraws.clear();

		// States carry over to the next frame; shaders, textures, the mesh and the uv transform do not.
		ShrinkToLast(m_blend.values);
		ShrinkToLast(m_rasterizer.values);
		ShrinkToLast(m_depthStencil.values);
		for (uint32 slot = 0; slot < 8; ++slot)
		{
			ShrinkToLast(m_vsSamplers[slot].values);
			ShrinkToLast(m_psSamplers[slot].values);
			// Goes back to no texture, so the cleared m_keptTextures leaves no recorded id without
			// its object.
			m_vsTextures[slot].values.assign(1, NoneID);
			m_psTextures[slot].values.assign(1, NoneID);
		}
		ShrinkToLast(m_scissor.values);
		ShrinkToLast(m_viewport.values);
		ShrinkToLast(m_renderTarget.values);
		ShrinkToLast(m_inputLayout.values);
		ShrinkToLast(m_camera.values);
		ShrinkToLast(m_eye.values);
		ShrinkToLast(m_local.values);
		ShrinkToLast(m_ambient.values);
		ShrinkToLast(m_sunDirection.values);
		ShrinkToLast(m_sunColor.values);
		m_vs.values.assign(1, NoneID);
		m_ps.values.assign(1, NoneID);
		m_uv.values.assign(1, Float4{1, 1, 0, 0});
		m_mesh.values.assign(1, NoneID);

		m_constantsPool.clear();
		m_constants.clear();
		m_keptVSs.clear();
		m_keptPSs.clear();
		m_keptTextures.clear();
		m_keptMeshes.clear();

		// The opening commands re-apply every state, so each frame starts from the recorder's own values.
		appendCommand(Kind::UploadLineBatch, 0);
		for (uint32 k = KindValue(Kind::BlendState); k <= KindValue(Kind::SunColor); ++k)
		{
			// There is no constant record yet, so index 0 would point at nothing.
			if (k != KindValue(Kind::Constants))
			{
				// Index 0 is the single value left in each array by the steps above.
				appendCommand(static_cast<Kind>(k), 0);
			}
		}

		// Makes current equal to the recorded value again, which change relies on while no bit is
		// set.
		const auto take = [](auto& state) { state.current = state.values.front(); };
		take(m_blend);
		take(m_rasterizer);
		take(m_depthStencil);
		for (uint32 slot = 0; slot < 8; ++slot)
		{
			take(m_vsSamplers[slot]);
			take(m_psSamplers[slot]);
			take(m_vsTextures[slot]);
			take(m_psTextures[slot]);
		}
		take(m_scissor);
		take(m_viewport);
		take(m_renderTarget);
		take(m_inputLayout);
		take(m_vs);
		take(m_ps);
		take(m_camera);
		take(m_eye);
		take(m_local);
		take(m_uv);
		take(m_mesh);
		take(m_ambient);
		take(m_sunDirection);
		take(m_sunColor);
	}
}
