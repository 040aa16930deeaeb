#pragma once
// The texture component: owns every GPU texture, keyed by TextureID (0 is the null texture).
//
// A creation returns the new id or 0; an operation on an id of the wrong kind returns false or does nothing,
// without a message. Creation from an image may run on any thread; everything else runs on the main thread.
#include "zlv/Array.hpp"
#include "zlv/Color.hpp"
#include "zlv/Grid.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Texture.hpp"

namespace zlv
{
	class IZelvoTexture
	{
	public:
		virtual ~IZelvoTexture() = default;
		// Finishes up to maxUpdate creations queued by other threads; SIZE_MAX cancels them all.
		virtual void updateAsyncTextureLoad(size_t maxUpdate) = 0;
		[[nodiscard]] virtual size_t getTextureCount() const = 0;
		[[nodiscard]] virtual TextureID create(const Image& image, TextureDesc desc) = 0;
		[[nodiscard]] virtual TextureID create(const Image& image, const Array<Image>& mipmaps, TextureDesc desc) = 0;
		[[nodiscard]] virtual TextureID createDynamic(const Point& size, const ColorF& color,
		                                              const TextureFormat& format, TextureDesc desc) = 0;
		[[nodiscard]] virtual TextureID createDynamic(const Point& size, const void* pData, uint32 stride,
		                                              const TextureFormat& format, TextureDesc desc) = 0;
		[[nodiscard]] virtual TextureID createRT(const Grid<Float4>& grid, bool hasDepth) = 0;
		[[nodiscard]] virtual TextureID createRT(const Grid<Float2>& grid, bool hasDepth) = 0;
		[[nodiscard]] virtual TextureID createRT(const Grid<float>& grid, bool hasDepth) = 0;
		[[nodiscard]] virtual TextureID createRT(const Image& image, bool hasDepth) = 0;
		[[nodiscard]] virtual TextureID createRT(const Point& size, const TextureFormat& format, bool hasDepth) = 0;
		[[nodiscard]] virtual TextureID createMSRT(const Point& size, const TextureFormat& format, bool hasDepth) = 0;
		virtual void release(TextureID handleID) = 0;
		[[nodiscard]] virtual Point getSize(TextureID handleID) = 0;
		[[nodiscard]] virtual TextureDesc getDesc(TextureID handleID) = 0;
		[[nodiscard]] virtual TextureFormat getFormat(TextureID handleID) = 0;
		[[nodiscard]] virtual bool hasDepth(TextureID handleID) = 0;
		// 8-bit RGBA pixels, rows stride bytes apart.
		virtual bool fill(TextureID handleID, const void* src, uint32 stride, bool wait) = 0;
		virtual bool fill(TextureID handleID, const ColorF& color, bool wait) = 0;
		virtual bool fillRegion(TextureID handleID, const void* src, uint32 stride, const Rect& rect, bool wait) = 0;
		virtual bool fillRegion(TextureID handleID, const ColorF& color, const Rect& rect) = 0;
		virtual void clearRT(TextureID handleID, const ColorF& color) = 0;
		virtual void readRT(TextureID handleID, Grid<Float4>& image) = 0;
		virtual void readRT(TextureID handleID, Grid<Float2>& image) = 0;
		virtual void readRT(TextureID handleID, Grid<float>& image) = 0;
		virtual void readRT(TextureID handleID, Image& image) = 0;
		virtual void resolveMSRT(TextureID handleID) = 0;
	};
}
