/*
 * Keeps textures in one asset table and turns each operation on an id into a lookup followed by a
 * call on the GL4Texture found. New textures pass through add, which lets only initialised ones
 * into the table. Creations from an image may come from another thread: they wait in a
 * mutex-guarded queue until updateAsyncTextureLoad serves or cancels them. The other creations
 * call GL4Texture directly and so belong on the main thread. Call init before anything relies on
 * the null texture.
 */
#include "graphics/gl4/CTexture_GL4.hpp"
#include "graphics/gl4/GL4Backend.hpp"

#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CRenderer_GL4.hpp"
#include "graphics/texture/TextureFill.hpp"
#include "zlv/Error.hpp"
#include "zlv/System.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		// The largest size_t, a count no real queue reaches, so it can mean cancellation instead
		// of a number of requests.
		constexpr size_t CancelAll = static_cast<size_t>(-1);

		// Opaque yellow, so a draw that falls back to the null texture is easy to spot.
		[[nodiscard]] Image NullTextureLevel(const size_t size)
		{
			return Image{size, size, Color{255, 255, 0, 255}};
		}

		template <class Element>
		[[nodiscard]] Point GridSize(const Grid<Element>& grid) noexcept
		{
			return grid.size();
		}
	}

	// The constructing thread counts as the main thread from here on, so it must be the one that
	// holds the GL context.
	CTexture_GL4::CTexture_GL4() : m_mainThreadID{std::this_thread::get_id()} {}

	// Must run on the constructing thread: elsewhere the cancel call returns at once and waiting
	// threads would stay in their loop.
	CTexture_GL4::~CTexture_GL4()
	{
		// Requests still queued belong to threads that wait for them: release them with the null texture.
		updateAsyncTextureLoad(CancelAll);
		m_textures.destroy();
	}

	void CTexture_GL4::init()
	{
		const Image image = NullTextureLevel(16);
		// With the 16x16 base these halve down to 1x1, a complete chain that mipmapped filters can
		// sample.
		const Array<Image> mipmaps{NullTextureLevel(8), NullTextureLevel(4), NullTextureLevel(2), NullTextureLevel(1)};
		auto texture = std::make_unique<GL4Texture>(GL4Texture::Default{}, image, mipmaps, TextureDesc::Mipped);
		// Other creations report failure with the null id, but here the fallback itself is
		// missing, so the failure is thrown.
		if (!texture->isInitialized())
		{
			throw EngineError{U"Null Texture initialization failed"};
		}
		m_textures.setNullData(std::move(texture));
	}

	// Serves requests in arrival order: with 5 queued and maxUpdate 2, the first two are created
	// and three stay for a later call. The mutex is held throughout, so a thread that wants to
	// queue a request waits until the batch is done.
	void CTexture_GL4::updateAsyncTextureLoad(const size_t maxUpdate)
	{
		if (!isMainThread())
		{
			return;
		}

		std::lock_guard lock{m_requestsMutex};

		if (maxUpdate == CancelAll)
		{
			for (const auto& request : m_requests)
			{
				// Lowering the flag is enough: the requester's result has held the null id since
				// before it was queued.
				request.pending->exchange(false);
			}
			m_requests.clear();
			// From now on (shutdown) nobody will serve the queue.
			m_requestsClosed = true;
			return;
		}

		const size_t n = std::min(maxUpdate, m_requests.size());
		for (size_t i = 0; i < n; ++i)
		{
			// A request carries no mipmap flag, so an empty array selects the creation without
			// mipmaps.
			const AsyncTextureRequest& request = m_requests[i];
			*request.result =
			    createOnMainThread(*request.image, *request.mipmaps, *request.desc, !request.mipmaps->empty());
			// Must come after the result is written and be the last use of the request: once the
			// flag falls, the requester may return and the objects behind these pointers are gone.
			request.pending->exchange(false);
		}
		m_requests.erase(m_requests.begin(), m_requests.begin() + static_cast<std::ptrdiff_t>(n));
	}

	size_t CTexture_GL4::pendingRequestCount()
	{
		std::lock_guard lock{m_requestsMutex};
		return m_requests.size();
	}

	size_t CTexture_GL4::getTextureCount() const
	{
		return m_textures.size();
	}

	// Takes ownership. A texture that failed to initialise is destroyed on return, so callers can
	// pass a new one without checking it.
	TextureID CTexture_GL4::add(std::unique_ptr<GL4Texture> texture)
	{
		if (!texture->isInitialized())
		{
			return TextureID::NullAsset();
		}
		return TextureID{m_textures.add(std::move(texture))};
	}

	// Makes no thread check itself: create calls it after isMainThread, and the queue is served on
	// the main thread only.
	TextureID CTexture_GL4::createOnMainThread(const Image& image, const Array<Image>& mipmaps, const TextureDesc desc,
	                                           const bool hasMipmaps)
	{
		if (hasMipmaps)
		{
			return add(std::make_unique<GL4Texture>(GL4Texture::Default{}, image, mipmaps, desc));
		}
		return add(std::make_unique<GL4Texture>(GL4Texture::Default{}, image, desc));
	}

	// Blocks until the request is served or cancelled. The queue stores addresses of this call's
	// arguments and locals, which stay valid only because the function does not return earlier. On
	// the main thread it would wait for itself.
	TextureID CTexture_GL4::requestFromOtherThread(const Image& image, const Array<Image>& mipmaps,
	                                               const TextureDesc desc)
	{
		TextureID result = TextureID::NullAsset();
		std::atomic<bool> pending{true};
		{
			// The inner scope frees the mutex before the wait; otherwise updateAsyncTextureLoad
			// could never take it and both threads would hang.
			std::lock_guard lock{m_requestsMutex};
			// After shutdown has begun nothing serves the queue: waiting would never end.
			if (m_requestsClosed)
			{
				return TextureID::NullAsset();
			}
			m_requests.push_back(AsyncTextureRequest{&image, &mipmaps, &desc, &result, &pending});
		}

		while (pending.load())
		{
			// Sleeping between polls keeps the waiting thread from occupying a core.
			System::Sleep(3);
		}
		return result;
	}

	TextureID CTexture_GL4::create(const Image& image, const TextureDesc desc)
	{
		if (image.isEmpty())
		{
			return TextureID::NullAsset();
		}

		// A queued request keeps this array's address, so it has to live in this frame until the
		// wait ends.
		const Array<Image> noMipmaps;
		if (isMainThread())
		{
			return createOnMainThread(image, noMipmaps, desc, false);
		}
		return requestFromOtherThread(image, noMipmaps, desc);
	}

	TextureID CTexture_GL4::create(const Image& image, const Array<Image>& mipmaps, const TextureDesc desc)
	{
		if (image.isEmpty())
		{
			return TextureID::NullAsset();
		}

		if (isMainThread())
		{
			return createOnMainThread(image, mipmaps, desc, true);
		}
		return requestFromOtherThread(image, mipmaps, desc);
	}

	TextureID CTexture_GL4::createDynamic(const Point& size, const ColorF& color, const TextureFormat& format,
	                                      const TextureDesc desc)
	{
		const Array<uint8> buffer = MakeColorBuffer(size, color, format);
		// An empty buffer means no pixels could be made for this size and format.
		if (buffer.empty())
		{
			return TextureID::NullAsset();
		}
		return add(std::make_unique<GL4Texture>(GL4Texture::Dynamic{}, size, buffer.data(), format, desc));
	}

	TextureID CTexture_GL4::createDynamic(const Point& size, const void* pData, const uint32 stride,
	                                      const TextureFormat& format, const TextureDesc desc)
	{
		if ((size.x < 1) || (size.y < 1) || (format == TextureFormat::Unknown))
		{
			return TextureID::NullAsset();
		}

		// 8-bit pixels honour rows stride bytes apart; other formats are read tightly packed.
		const uint32 packed = static_cast<uint32>(size.x) * format.pixelSize();
		// A row of 100 four-byte pixels packs into 400 bytes. Stride 512 creates the texture
		// without data and fills it afterwards; stride 400 or 0 hands the pixels straight to the
		// constructor.
		const bool strided = (pData != nullptr) && (stride != 0) && (stride != packed) &&
		                     ((format == TextureFormat::R8G8B8A8_Unorm) || (format == TextureFormat::R8G8B8A8_Unorm_SRGB));
		auto texture = std::make_unique<GL4Texture>(GL4Texture::Dynamic{}, size, (strided ? nullptr : pData), format, desc);
		// The texture is not in the table yet, so a failed fill simply destroys it.
		if (strided && !texture->fill(pData, stride))
		{
			return TextureID::NullAsset();
		}
		return add(std::move(texture));
	}

	// The grid's elements become the initial pixels, so each grid overload must name the format
	// that matches its element: four 32-bit floats here, two and one in the next two.
	TextureID CTexture_GL4::createRT(const Grid<Float4>& grid, const bool hasDepth)
	{
		if (grid.num_elements() == 0)
		{
			return TextureID::NullAsset();
		}
		return add(std::make_unique<GL4Texture>(GL4Texture::Render{}, GridSize(grid), grid.data(),
		                                        TextureFormat::R32G32B32A32_Float, TextureDesc::Unmipped, hasDepth));
	}

	TextureID CTexture_GL4::createRT(const Grid<Float2>& grid, const bool hasDepth)
	{
		if (grid.num_elements() == 0)
		{
			return TextureID::NullAsset();
		}
		return add(std::make_unique<GL4Texture>(GL4Texture::Render{}, GridSize(grid), grid.data(),
		                                        TextureFormat::R32G32_Float, TextureDesc::Unmipped, hasDepth));
	}

	TextureID CTexture_GL4::createRT(const Grid<float>& grid, const bool hasDepth)
	{
		if (grid.num_elements() == 0)
		{
			return TextureID::NullAsset();
		}
		return add(std::make_unique<GL4Texture>(GL4Texture::Render{}, GridSize(grid), grid.data(),
		                                        TextureFormat::R32_Float, TextureDesc::Unmipped, hasDepth));
	}

	TextureID CTexture_GL4::createRT(const Image& image, const bool hasDepth)
	{
		if (image.isEmpty())
		{
			return TextureID::NullAsset();
		}
		return add(std::make_unique<GL4Texture>(GL4Texture::Render{}, image.size(), image.data(),
		                                        TextureFormat::R8G8B8A8_Unorm, TextureDesc::Unmipped, hasDepth));
	}

	TextureID CTexture_GL4::createRT(const Point& size, const TextureFormat& format, const bool hasDepth)
	{
		if ((size.x < 1) || (size.y < 1))
		{
			return TextureID::NullAsset();
		}
		// The desc has to agree with the format about sRGB.
		const TextureDesc desc = format.isSRGB() ? TextureDesc::UnmippedSRGB : TextureDesc::Unmipped;
		return add(std::make_unique<GL4Texture>(GL4Texture::Render{}, size, nullptr, format, desc, hasDepth));
	}

	// Takes no initial pixels. What is drawn into it reaches the texture that getTexture returns
	// through resolveMSRT.
	TextureID CTexture_GL4::createMSRT(const Point& size, const TextureFormat& format, const bool hasDepth)
	{
		if ((size.x < 1) || (size.y < 1))
		{
			return TextureID::NullAsset();
		}
		const TextureDesc desc = format.isSRGB() ? TextureDesc::UnmippedSRGB : TextureDesc::Unmipped;
		return add(std::make_unique<GL4Texture>(GL4Texture::MSRender{}, size, format, desc, hasDepth));
	}

	void CTexture_GL4::release(const TextureID handleID)
	{
		m_textures.erase(handleID);
	}

	// A lookup can give null. The queries then answer with neutral values: size 0x0, Unmipped, a
	// default format, no depth.
	Point CTexture_GL4::getSize(const TextureID handleID)
	{
		const GL4Texture* texture = m_textures[handleID];
		return texture ? texture->getSize() : Point{0, 0};
	}

	TextureDesc CTexture_GL4::getDesc(const TextureID handleID)
	{
		const GL4Texture* texture = m_textures[handleID];
		return texture ? texture->getDesc() : TextureDesc::Unmipped;
	}

	TextureFormat CTexture_GL4::getFormat(const TextureID handleID)
	{
		const GL4Texture* texture = m_textures[handleID];
		return texture ? texture->getFormat() : TextureFormat{};
	}

	bool CTexture_GL4::hasDepth(const TextureID handleID)
	{
		const GL4Texture* texture = m_textures[handleID];
		return texture && texture->hasDepth();
	}

	// The unnamed wait flag is ignored in these overloads; false also covers an id without a
	// texture.
	bool CTexture_GL4::fill(const TextureID handleID, const void* src, const uint32 stride, bool)
	{
		GL4Texture* texture = m_textures[handleID];
		return texture && texture->fill(src, stride);
	}

	bool CTexture_GL4::fill(const TextureID handleID, const ColorF& color, bool)
	{
		GL4Texture* texture = m_textures[handleID];
		return texture && texture->fill(color);
	}

	bool CTexture_GL4::fillRegion(const TextureID handleID, const void* src, const uint32 stride, const Rect& rect, bool)
	{
		GL4Texture* texture = m_textures[handleID];
		return texture && texture->fillRegion(src, stride, rect);
	}

	bool CTexture_GL4::fillRegion(const TextureID handleID, const ColorF& color, const Rect& rect)
	{
		GL4Texture* texture = m_textures[handleID];
		return texture && texture->fillRegion(color, rect);
	}

	void CTexture_GL4::clearRT(const TextureID handleID, const ColorF& color)
	{
		if (GL4Texture* texture = m_textures[handleID])
		{
			CRenderer_GL4* renderer = GL4Backend::FindRenderer();
			if (renderer != nullptr)
			{
				// The scissor test and colour mask of the last draw must not cut the clear short.
				GL4RasterizerState& rasterizer = renderer->getRasterizerState();
				RasterizerState r = rasterizer.current();
				// Clears bits 4 and 5 and keeps the rest: 0x35 becomes 0x05.
				r.flags = static_cast<uint8>(r.flags & ~0x30u);
				// Set through the manager so its record matches the GL state. Neither this state
				// nor the blend state is restored after the clear.
				rasterizer.set(r);
				GL4BlendState& blend = renderer->getBlendState();
				BlendState b = blend.current();
				// Sets four mask bits, 0x60006 together, and leaves the other blend settings
				// alone.
				b.value |= ((1u << 1) | (1u << 2) | (1u << 17) | (1u << 18));
				blend.set(b);
			}
			// Without a renderer the clear still runs, with no depth-stencil manager to go
			// through.
			texture->clearRT(color, renderer ? &renderer->getDepthStencilState() : nullptr);
		}
	}

	// For an id without a texture, the readRT overloads leave the caller's image untouched.
	void CTexture_GL4::readRT(const TextureID handleID, Grid<Float4>& image)
	{
		if (GL4Texture* texture = m_textures[handleID])
		{
			texture->readRT(image);
		}
	}

	void CTexture_GL4::readRT(const TextureID handleID, Grid<Float2>& image)
	{
		if (GL4Texture* texture = m_textures[handleID])
		{
			texture->readRT(image);
		}
	}

	void CTexture_GL4::readRT(const TextureID handleID, Grid<float>& image)
	{
		if (GL4Texture* texture = m_textures[handleID])
		{
			texture->readRT(image);
		}
	}

	void CTexture_GL4::readRT(const TextureID handleID, Image& image)
	{
		if (GL4Texture* texture = m_textures[handleID])
		{
			texture->readRT(image);
		}
	}

	void CTexture_GL4::resolveMSRT(const TextureID handleID)
	{
		if (GL4Texture* texture = m_textures[handleID])
		{
			texture->resolveMSRT();
		}
	}

	GLuint CTexture_GL4::getTexture(const TextureID handleID)
	{
		const GL4Texture* texture = m_textures[handleID];
		if (texture == nullptr)
		{
			// An unknown id samples the null texture; 0 is left for the case where that is absent
			// too, as before init.
			texture = m_textures[TextureID::NullAsset()];
		}
		return texture ? texture->getTexture() : 0;
	}

	// 0 is also GL's name for the window's framebuffer, so binding the result for an unknown id
	// would target the window.
	GLuint CTexture_GL4::getFrameBuffer(const TextureID handleID)
	{
		const GL4Texture* texture = m_textures[handleID];
		return texture ? texture->getFrameBuffer() : 0;
	}
}

ZELVO_COMPONENT_CLASS(Texture, CTexture_GL4)
