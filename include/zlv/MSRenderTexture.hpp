#pragma once
// A 4-sample render texture; sampling and read-back use its resolved single-sample twin.
#include "RenderTexture.hpp"

namespace zlv
{
	class MSRenderTexture : public RenderTexture
	{
	public:
		MSRenderTexture();
		MSRenderTexture(const Point& size, const TextureFormat& format = TextureFormat::R8G8B8A8_Unorm,
		                bool hasDepth = false);
		MSRenderTexture(uint32 width, uint32 height, const TextureFormat& format = TextureFormat::R8G8B8A8_Unorm,
		                bool hasDepth = false);
		MSRenderTexture(const Point& size, const ColorF& color,
		                const TextureFormat& format = TextureFormat::R8G8B8A8_Unorm, bool hasDepth = false);

		MSRenderTexture(const MSRenderTexture&) = default;
		MSRenderTexture& operator=(const MSRenderTexture&) = default;
		~MSRenderTexture() override;

		// Resolves the samples into the single-sample texture (after drawing, before sampling or reading).
		void resolve() const;
	};
}
