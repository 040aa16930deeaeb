/*
 * Keeps a record of the blend, rasterizer, depth and sampler state last sent to OpenGL, and sends
 * only what differs from it. The first three managers force a known state in their constructors,
 * and each set() compares field groups with the record before replacing it. Samplers work
 * differently: whole states are keys into a cache of sampler objects, and a change on a slot binds
 * another object. The scheme holds only while the record and the context agree, so code that
 * changes these states directly would make later calls skip needed work.
 */
#include "graphics/gl4/GL4StateManagers.hpp"

#include <bit>
#include <limits>

namespace zlv
{
	namespace
	{
		// Codes outside the table, such as 12 and 13, give 0, which is also the value of GL_ZERO.
		[[nodiscard]] GLenum BlendFactor(const uint32 code) noexcept
		{
			switch (code)
			{
			case 1: return GL_ZERO;
			case 2: return GL_ONE;
			case 3: return GL_SRC_COLOR;
			case 4: return GL_ONE_MINUS_SRC_COLOR;
			case 5: return GL_SRC_ALPHA;
			case 6: return GL_ONE_MINUS_SRC_ALPHA;
			case 7: return GL_DST_ALPHA;
			case 8: return GL_ONE_MINUS_DST_ALPHA;
			case 9: return GL_DST_COLOR;
			case 10: return GL_ONE_MINUS_DST_COLOR;
			case 11: return GL_SRC_ALPHA_SATURATE;
			case 14: return GL_CONSTANT_COLOR;
			case 15: return GL_ONE_MINUS_CONSTANT_COLOR;
			case 16: return GL_SRC1_COLOR;
			case 17: return GL_ONE_MINUS_SRC1_COLOR;
			case 18: return GL_SRC1_ALPHA;
			case 19: return GL_ONE_MINUS_SRC1_ALPHA;
			default: return 0;
			}
		}

		[[nodiscard]] GLenum BlendOperation(const uint32 code) noexcept
		{
			switch (code)
			{
			case 1: return GL_FUNC_ADD;
			case 2: return GL_FUNC_SUBTRACT;
			case 3: return GL_FUNC_REVERSE_SUBTRACT;
			case 4: return GL_MIN;
			case 5: return GL_MAX;
			default: return 0;
			}
		}

		[[nodiscard]] GLenum DepthComparison(const uint32 code) noexcept
		{
			switch (code)
			{
			case 1: return GL_NEVER;
			case 2: return GL_LESS;
			case 3: return GL_EQUAL;
			case 4: return GL_LEQUAL;
			case 5: return GL_GREATER;
			case 6: return GL_NOTEQUAL;
			case 7: return GL_GEQUAL;
			case 8: return GL_ALWAYS;
			default: return 0;
			}
		}

		// Code 0 and anything above 3 fall back to repeat.
		[[nodiscard]] GLint AddressMode(const uint32 code) noexcept
		{
			switch (code)
			{
			case 1: return GL_MIRRORED_REPEAT;
			case 2: return GL_CLAMP_TO_EDGE;
			case 3: return GL_CLAMP_TO_BORDER;
			default: return GL_REPEAT;
			}
		}

		void Toggle(const GLenum cap, const bool on)
		{
			const GL4::StateCalls& gl = GL4::GetStateCalls();
			if (on)
			{
				gl.enable(cap);
			}
			else
			{
				gl.disable(cap);
			}
		}

		// No sampler preset has these bits, so the first set of any real state on a slot always binds.
		[[nodiscard]] SamplerState UnusedSamplerState() noexcept
		{
			// It stands for "nothing bound yet" in the slot records. Changing a field to a value
			// that real states use could make a first set look redundant and skip its bind.
			SamplerState s;
			s.addressUV = 0x00;
			s.addressWAndFilters = 0x70;
			s.maxAnisotropy = 0;
			s.reserved = 0;
			s.lodBias = -1.0f;
			// For floats, min() is the smallest positive normal value, not the most negative, so
			// this border is nearly but not exactly zero.
			const float smallest = std::numeric_limits<float>::min();
			s.borderColor = Float4{smallest, smallest, smallest, smallest};
			return s;
		}
	}

	GL4BlendState::GL4BlendState()
	{
		const GL4::StateCalls& gl = GL4::GetStateCalls();
		gl.enable(GL_BLEND);
		gl.blendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
		// Colour is mixed by source alpha while the target keeps its own alpha. Source 1.0 over
		// 0.2 at alpha 0.25 gives 0.25 + 0.15 = 0.4.
		gl.blendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
		gl.colorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
		// The record must describe what the calls above set, because set() trusts it when it
		// decides what to skip.
		m_current = BlendState::Default2D();
	}

	void GL4BlendState::set(const BlendState& state)
	{
		if (state == m_current)
		{
			return;
		}

		const GL4::StateCalls& gl = GL4::GetStateCalls();
		// This is a reference to the record, not a copy, so m_current may be replaced only after
		// the last comparison.
		const BlendState& old = m_current;

		if (state.enable() != old.enable())
		{
			Toggle(GL_BLEND, state.enable());
		}

		if (state.alphaToCoverageEnable() != old.alphaToCoverageEnable())
		{
			Toggle(GL_SAMPLE_ALPHA_TO_COVERAGE, state.alphaToCoverageEnable());
		}

		// OpenGL takes the four channel flags in one call, so a change to one resends them all.
		if ((state.writeR() != old.writeR()) || (state.writeG() != old.writeG()) || (state.writeB() != old.writeB()) ||
		    (state.writeA() != old.writeA()))
		{
			gl.colorMask(state.writeR(), state.writeG(), state.writeB(), state.writeA());
		}

		// Equation and factors are kept up to date even while blending is off, so turning it on
		// later needs no more than the toggle.
		if ((state.op() != old.op()) || (state.opAlpha() != old.opAlpha()))
		{
			gl.blendEquationSeparate(BlendOperation(state.op()), BlendOperation(state.opAlpha()));
		}

		if ((state.src() != old.src()) || (state.dst() != old.dst()) || (state.srcAlpha() != old.srcAlpha()) ||
		    (state.dstAlpha() != old.dstAlpha()))
		{
			gl.blendFuncSeparate(BlendFactor(state.src()), BlendFactor(state.dst()), BlendFactor(state.srcAlpha()),
			                     BlendFactor(state.dstAlpha()));
		}

		m_current = state;
	}

	GL4RasterizerState::GL4RasterizerState()
	{
		const GL4::StateCalls& gl = GL4::GetStateCalls();
		gl.polygonMode(GL_FRONT_AND_BACK, GL_FILL);
		gl.disable(GL_CULL_FACE);
		gl.disable(GL_SCISSOR_TEST);
		gl.disable(GL_POLYGON_OFFSET_LINE);
		gl.disable(GL_POLYGON_OFFSET_FILL);
		m_current = RasterizerState::FromFlags(7);
	}

	void GL4RasterizerState::set(const RasterizerState& state)
	{
		if (state == m_current)
		{
			return;
		}

		const GL4::StateCalls& gl = GL4::GetStateCalls();
		const RasterizerState& old = m_current;

		if (state.fillMode() != old.fillMode())
		{
			// Fill mode 3 is solid; any other value draws outlines.
			gl.polygonMode(GL_FRONT_AND_BACK, (state.fillMode() == 3) ? GL_FILL : GL_LINE);
		}

		if (state.cullMode() != old.cullMode())
		{
			// Mode 1 turns culling off, 2 drops back faces and any other value drops front faces.
			// Going from 2 to 3 repeats the enable and winding calls harmlessly.
			if (state.cullMode() == 1)
			{
				gl.disable(GL_CULL_FACE);
			}
			else
			{
				// Row 0 is the top of every framebuffer, which reverses the winding (see GL4.hpp).
				gl.enable(GL_CULL_FACE);
				gl.frontFace(GL_CW);
				gl.cullFace((state.cullMode() == 2) ? GL_BACK : GL_FRONT);
			}
		}

		if (state.scissorBits() != old.scissorBits())
		{
			Toggle(GL_SCISSOR_TEST, state.scissorEnable());
		}

		if (state.depthBias != old.depthBias)
		{
			if (state.depthBias != 0)
			{
				// Both offsets are switched together because fill mode can change on its own, and
				// the bias has to apply to lines and solid faces alike.
				gl.enable(GL_POLYGON_OFFSET_LINE);
				gl.enable(GL_POLYGON_OFFSET_FILL);
				// The slope factor is 0, so the bias is constant over a polygon: a depthBias of 2
				// shifts depth by two of the smallest resolvable steps, whatever the angle.
				gl.polygonOffset(0.0f, static_cast<GLfloat>(state.depthBias));
			}
			else
			{
				gl.disable(GL_POLYGON_OFFSET_LINE);
				gl.disable(GL_POLYGON_OFFSET_FILL);
			}
		}

		m_current = state;
	}

	GL4DepthStencilState::GL4DepthStencilState()
	{
		const GL4::StateCalls& gl = GL4::GetStateCalls();
		gl.disable(GL_DEPTH_TEST);
		gl.disable(GL_STENCIL_TEST);
		// The depth mask also governs glClear, so depth cannot be cleared until a state with depth
		// writes is set.
		gl.depthMask(GL_FALSE);
		gl.depthFunc(GL_ALWAYS);
		m_current = DepthStencilState::Default2D();
	}

	void GL4DepthStencilState::set(const DepthStencilState& state)
	{
		// Runs before the early return so that setting the current state again still counts. This
		// line can raise the flag but never lower it.
		m_depthWritesArmed = (m_depthWritesArmed || WritesDepth(state));
		if (state == m_current)
		{
			return;
		}

		const GL4::StateCalls& gl = GL4::GetStateCalls();
		// With the depth test off OpenGL writes no depth either, whatever the mask says.
		if (state.depthEnable != m_current.depthEnable)
		{
			Toggle(GL_DEPTH_TEST, (state.depthEnable != 0));
		}

		if (state.depthWriteEnable != m_current.depthWriteEnable)
		{
			gl.depthMask((state.depthWriteEnable != 0) ? GL_TRUE : GL_FALSE);
		}

		if (state.depthFunc != m_current.depthFunc)
		{
			gl.depthFunc(DepthComparison(state.depthFunc));
		}

		m_current = state;
	}

	GL4SamplerState::GL4SamplerState()
	{
		m_currentVS.fill(UnusedSamplerState());
		m_currentPS.fill(UnusedSamplerState());
	}

	GL4SamplerState::~GL4SamplerState()
	{
		// Deleting needs a live context; without one the objects are left alone.
		if (GL4::HasContext())
		{
			for (const auto& entry : m_samplers)
			{
				glDeleteSamplers(1, &entry.second);
			}
		}
	}

	// Vertex slots sit above the pixel slots in the shared texture units: vertex slot 2 is unit
	// 10, pixel slot 2 is unit 2. A slot past the end of the record is ignored.
	void GL4SamplerState::setVS(const uint32 slot, const SamplerState& state)
	{
		if (slot < m_currentVS.size())
		{
			set(8 + slot, m_currentVS[slot], state);
		}
	}

	void GL4SamplerState::setPS(const uint32 slot, const SamplerState& state)
	{
		if (slot < m_currentPS.size())
		{
			set(slot, m_currentPS[slot], state);
		}
	}

	// current is the caller's slot record, passed by reference so that one routine serves both
	// stages.
	void GL4SamplerState::set(const uint32 unit, SamplerState& current, const SamplerState& state)
	{
		if (state == current)
		{
			return;
		}

		GLuint sampler = 0;
		if (const auto it = m_samplers.find(state); it != m_samplers.end())
		{
			sampler = it->second;
		}
		else
		{
			sampler = create(state);
			// The new sampler is not in the map yet, so emptying a full cache spares it and leaves
			// it as the sole entry. The emptying also resets current, which is why current is
			// assigned at the very end.
			if (m_samplers.size() >= MaxSamplerCount)
			{
				clearCache();
			}
			m_samplers.emplace(state, sampler);
		}

		GL4::GetStateCalls().bindSampler(unit, sampler);
		current = state;
	}

	GLuint GL4SamplerState::create(const SamplerState& state)
	{
		GLuint sampler = 0;
		glGenSamplers(1, &sampler);

		// Minification always uses a mipmap mode: linear min with nearest mip, for example, gives
		// GL_LINEAR_MIPMAP_NEAREST.
		const GLint minFilter = state.minLinear() ? (state.mipLinear() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST)
		                                          : (state.mipLinear() ? GL_NEAREST_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
		glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
		glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, state.magLinear() ? GL_LINEAR : GL_NEAREST);
		glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, AddressMode(state.addressU()));
		glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, AddressMode(state.addressV()));
		glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, AddressMode(state.addressW()));
		glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, state.lodBias);
		glSamplerParameteri(sampler, GL_TEXTURE_COMPARE_MODE, GL_NONE);
		// The anisotropy parameter exists only with this extension; without it the call would
		// raise a GL error.
		if (GLEW_EXT_texture_filter_anisotropic)
		{
			glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<float>(state.maxAnisotropy));
		}
		const float border[4] = {state.borderColor.x, state.borderColor.y, state.borderColor.z, state.borderColor.w};
		glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, border);
		// The range is wide enough that it does not limit the mip level in practice.
		glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, -1000.0f);
		glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, 1000.0f);
		return sampler;
	}

	void GL4SamplerState::clearCache()
	{
		for (const auto& entry : m_samplers)
		{
			glDeleteSamplers(1, &entry.second);
		}
		m_samplers.clear();

		// The bound samplers are gone: forget the slots, so the next set of any state rebinds.
		m_currentVS.fill(UnusedSamplerState());
		m_currentPS.fill(UnusedSamplerState());
	}
}
