/*
 * Declares a texture component with no data members of its own, so creations, queries and writes
 * do not affect one another and need no particular order. The ids it gives out are all equal and
 * cannot be used to tell one request from another.
 */
#pragma once
#include "graphics/texture/IZelvoTexture.hpp"

namespace zlv
{
	// The headless back end's textures: every creation gives id 0, every query a neutral value.
	class CTexture_Null final : public IZelvoTexture
	{
	public:
		~CTexture_Null() override;
		// maxUpdate has no effect: creation returns at once with the null id and leaves no load
		// pending.
		void updateAsyncTextureLoad(size_t maxUpdate) override;
		// Stays 0 however many creations were asked for, since none is recorded.
		[[nodiscard]] size_t getTextureCount() const override;
		[[nodiscard]] TextureID create(const Image& image, TextureDesc desc) override;
		[[nodiscard]] TextureID create(const Image& image, const Array<Image>& mipmaps, TextureDesc desc) override;
		[[nodiscard]] TextureID createDynamic(const Point& size, const ColorF& color, const TextureFormat& format,
		                                      TextureDesc desc) override;
		[[nodiscard]] TextureID createDynamic(const Point& size, const void* pData, uint32 stride,
		                                      const TextureFormat& format, TextureDesc desc) override;
		[[nodiscard]] TextureID createRT(const Grid<Float4>& grid, bool hasDepth) override;
		[[nodiscard]] TextureID createRT(const Grid<Float2>& grid, bool hasDepth) override;
		[[nodiscard]] TextureID createRT(const Grid<float>& grid, bool hasDepth) override;
		[[nodiscard]] TextureID createRT(const Image& image, bool hasDepth) override;
		[[nodiscard]] TextureID createRT(const Point& size, const TextureFormat& format, bool hasDepth) override;
		[[nodiscard]] TextureID createMSRT(const Point& size, const TextureFormat& format, bool hasDepth) override;
		void release(TextureID handleID) override;
		[[nodiscard]] Point getSize(TextureID handleID) override;
		[[nodiscard]] TextureDesc getDesc(TextureID handleID) override;
		[[nodiscard]] TextureFormat getFormat(TextureID handleID) override;
		[[nodiscard]] bool hasDepth(TextureID handleID) override;
		// The fill and fillRegion overloads return false for any arguments, so a caller that
		// repeats a fill until it succeeds would never finish.
		bool fill(TextureID handleID, const void* src, uint32 stride, bool wait) override;
		bool fill(TextureID handleID, const ColorF& color, bool wait) override;
		bool fillRegion(TextureID handleID, const void* src, uint32 stride, const Rect& rect, bool wait) override;
		bool fillRegion(TextureID handleID, const ColorF& color, const Rect& rect) override;
		void clearRT(TextureID handleID, const ColorF& color) override;
		// The readRT overloads leave their output argument untouched; a caller must not take what
		// is in it afterwards for pixels of the target.
		void readRT(TextureID handleID, Grid<Float4>& image) override;
		void readRT(TextureID handleID, Grid<Float2>& image) override;
		void readRT(TextureID handleID, Grid<float>& image) override;
		void readRT(TextureID handleID, Image& image) override;
		void resolveMSRT(TextureID handleID) override;
	};
}
