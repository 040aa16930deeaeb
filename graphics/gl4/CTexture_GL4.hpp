#pragma once
// The OpenGL texture component. The context is current only on the main thread, so a creation from an image on
// any other thread is queued and carried out by the main thread in the frame's asset update while the requester
// waits (lock order: request mutex, then the table's).
#include <atomic>
#include <mutex>
#include <thread>
#include "core/asset/AssetTable.hpp"
#include "graphics/gl4/GL4Texture.hpp"
#include "graphics/texture/IZelvoTexture.hpp"

namespace zlv
{
	class CTexture_GL4 final : public IZelvoTexture
	{
	public:
		CTexture_GL4();
		~CTexture_GL4() override;

		// Needs the current context; creates the null texture.
		void init();

		void updateAsyncTextureLoad(size_t maxUpdate) override;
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
		bool fill(TextureID handleID, const void* src, uint32 stride, bool wait) override;
		bool fill(TextureID handleID, const ColorF& color, bool wait) override;
		bool fillRegion(TextureID handleID, const void* src, uint32 stride, const Rect& rect, bool wait) override;
		bool fillRegion(TextureID handleID, const ColorF& color, const Rect& rect) override;
		void clearRT(TextureID handleID, const ColorF& color) override;
		void readRT(TextureID handleID, Grid<Float4>& image) override;
		void readRT(TextureID handleID, Grid<Float2>& image) override;
		void readRT(TextureID handleID, Grid<float>& image) override;
		void readRT(TextureID handleID, Image& image) override;
		void resolveMSRT(TextureID handleID) override;

		// The texture name to sample (for MSRender the resolved one), and the framebuffer to render into
		// (Render and MSRender; 0 for the other kinds). An unknown id gives the null texture's name, 0.
		[[nodiscard]] GLuint getTexture(TextureID handleID);
		[[nodiscard]] GLuint getFrameBuffer(TextureID handleID);

		// Number of requests waiting for the main thread.
		[[nodiscard]] size_t pendingRequestCount();

	private:
		struct AsyncTextureRequest
		{
			const Image* image = nullptr;
			const Array<Image>* mipmaps = nullptr;
			const TextureDesc* desc = nullptr;
			TextureID* result = nullptr;
			std::atomic<bool>* pending = nullptr;
		};

		AssetTable<GL4Texture> m_textures{U"Texture"};
		std::thread::id m_mainThreadID;
		std::mutex m_requestsMutex;
		Array<AsyncTextureRequest> m_requests;
		// Set once the queue has been cancelled: later requests return the null texture at once.
		bool m_requestsClosed = false;

		[[nodiscard]] bool isMainThread() const noexcept { return (std::this_thread::get_id() == m_mainThreadID); }
		[[nodiscard]] TextureID createOnMainThread(const Image& image, const Array<Image>& mipmaps, TextureDesc desc,
		                                           bool hasMipmaps);
		[[nodiscard]] TextureID requestFromOtherThread(const Image& image, const Array<Image>& mipmaps,
		                                               TextureDesc desc);
		[[nodiscard]] TextureID add(std::unique_ptr<GL4Texture> texture);
	};
}
