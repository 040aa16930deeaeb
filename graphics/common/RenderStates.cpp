#include <array>
#include "zlv/RasterizerState.hpp"
#include "zlv/SamplerState.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		// Byte 0 of the fourteen predefined rasterizer states: solid/wireframe x back/front/none, antialiased
		// lines, then the same with the scissor test.
		constexpr std::array<uint8, 14> PredefinedRasterizerFlags{15, 11, 7, 14, 10, 6, 71, 31, 27, 23, 30, 26, 22, 87};
	}

	RasterizerState RasterizerState::FromPredefined(const int32 index) noexcept
	{
		// Callers pass constants; anything else must not read past the table.
		const size_t i = ((0 <= index) && (index < static_cast<int32>(PredefinedRasterizerFlags.size())))
		                     ? static_cast<size_t>(index)
		                     : 2;
		return FromFlags(PredefinedRasterizerFlags[i]);
	}

	uint64 SamplerState::hash() const noexcept
	{
		return HashFNV1a64(this, sizeof(SamplerState));
	}

	SamplerState SamplerState::FromPredefined(const int32 index) noexcept
	{
		const int32 i = ((0 <= index) && (index < 12)) ? index : Default2DIndex;
		const auto address = static_cast<TextureAddressMode>(i / 3);
		const int32 kind = (i % 3);
		const TextureFilter filter = (kind == 0) ? TextureFilter::Nearest : TextureFilter::Linear;
		const uint8 anisotropy = (kind == 2) ? 4 : 1;
		return SamplerState{address, address, address, filter, filter, filter, anisotropy, 0.0f, Float4{0, 0, 0, 0}};
	}
}
