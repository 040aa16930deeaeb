#pragma once
// The OpenGL pipeline-state managers: each remembers the packed value it applied last and issues only the calls
// of the fields that changed. Their values are compared, never read back from GL.
#include <absl/container/flat_hash_map.h>
#include <array>
#include "graphics/gl4/GL4.hpp"
#include "zlv/BlendState.hpp"
#include "zlv/DepthStencilState.hpp"
#include "zlv/RasterizerState.hpp"
#include "zlv/SamplerState.hpp"

namespace zlv
{
	class GL4BlendState
	{
	public:
		// Applies the 2D default (alpha blending, all channels).
		GL4BlendState();
		void set(const BlendState& state);
		[[nodiscard]] const BlendState& current() const noexcept { return m_current; }

	private:
		BlendState m_current;
	};

	class GL4RasterizerState
	{
	public:
		// Applies solid fill, no culling, no scissor, no depth bias.
		GL4RasterizerState();
		void set(const RasterizerState& state);
		[[nodiscard]] const RasterizerState& current() const noexcept { return m_current; }

	private:
		RasterizerState m_current;
	};

	class GL4DepthStencilState
	{
	public:
		// Applies depth test off, writes off, always.
		GL4DepthStencilState();
		void set(const DepthStencilState& state);
		[[nodiscard]] const DepthStencilState& current() const noexcept { return m_current; }

		// Whether any state since the last forgetDepthWrites() let draws write depth (test and writes both on;
		// with the test off GL writes no depth). A depth buffer nobody could write still holds its last clear.
		[[nodiscard]] bool depthWritesArmed() const noexcept { return m_depthWritesArmed; }
		void forgetDepthWrites() noexcept { m_depthWritesArmed = WritesDepth(m_current); }

	private:
		[[nodiscard]] static constexpr bool WritesDepth(const DepthStencilState& state) noexcept
		{
			return (state.depthEnable != 0) && (state.depthWriteEnable != 0);
		}

		DepthStencilState m_current;
		bool m_depthWritesArmed = false;
	};

	class GL4SamplerState
	{
	public:
		static constexpr size_t MaxSamplerCount = 1024;

		GL4SamplerState();
		~GL4SamplerState();
		GL4SamplerState(const GL4SamplerState&) = delete;
		GL4SamplerState& operator=(const GL4SamplerState&) = delete;

		// Slot 0 to 7; the vertex stage uses texture units 8 to 15.
		void setVS(uint32 slot, const SamplerState& state);
		void setPS(uint32 slot, const SamplerState& state);

		[[nodiscard]] size_t cachedCount() const noexcept { return m_samplers.size(); }

	private:
		struct Hash
		{
			[[nodiscard]] size_t operator()(const SamplerState& s) const noexcept { return static_cast<size_t>(s.hash()); }
		};

		absl::flat_hash_map<SamplerState, GLuint, Hash> m_samplers;
		std::array<SamplerState, 8> m_currentVS;
		std::array<SamplerState, 8> m_currentPS;

		void set(uint32 unit, SamplerState& current, const SamplerState& state);
		[[nodiscard]] GLuint create(const SamplerState& state);
		void clearCache();
	};
}
