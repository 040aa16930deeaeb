#pragma once
// The sampler and texture slot commands, executed alike by the 2D and the 3D flush: pixel-stage textures sit on
// units 0-7 and vertex-stage textures on units 8-15.
#include "graphics/gl4/GL4StateManagers.hpp"
#include "zlv/Common.hpp"

namespace zlv::GL4
{
	inline constexpr uint32 VertexTextureUnitOffset = 8;

	// Executes command kind k when it is one of the slot kinds, which run from Kind::VSSampler0 up to textureEnd
	// (the kind after the last pixel-stage texture); false for any other kind.
	template <class Kind, class Recorder, class BindTexture>
	bool ExecuteSlotCommand(const uint32 k, const uint32 index, const Recorder& recorder, GL4SamplerState& samplers,
	                        BindTexture&& bindTexture, const Kind textureEnd)
	{
		const auto value = [](const Kind kind) { return static_cast<uint32>(kind); };
		if ((value(Kind::VSSampler0) <= k) && (k < value(Kind::PSSampler0)))
		{
			const uint32 slot = (k - value(Kind::VSSampler0));
			samplers.setVS(slot, recorder.getVSSamplerState(slot, index));
		}
		else if ((value(Kind::PSSampler0) <= k) && (k < value(Kind::ScissorRect)))
		{
			const uint32 slot = (k - value(Kind::PSSampler0));
			samplers.setPS(slot, recorder.getPSSamplerState(slot, index));
		}
		else if ((value(Kind::VSTexture0) <= k) && (k < value(Kind::PSTexture0)))
		{
			const uint32 slot = (k - value(Kind::VSTexture0));
			bindTexture(VertexTextureUnitOffset + slot, recorder.getVSTexture(slot, index));
		}
		else if ((value(Kind::PSTexture0) <= k) && (k < value(textureEnd)))
		{
			const uint32 slot = (k - value(Kind::PSTexture0));
			bindTexture(slot, recorder.getPSTexture(slot, index));
		}
		else
		{
			return false;
		}
		return true;
	}
}
