/*
 * Forwards the work of render targets to the texture component. A constructor asks the component
 * for a new target and gives the returned id to the base handle; clearing, reading back and
 * resolving pass that id to the component again. The multisampled class derives from the plain
 * render texture, so it shares clear and the reads and adds a resolve step. No pixels or sizes are
 * held on this side.
 */
#include "zlv/RenderTexture.hpp"

#include "core/engine/EngineCore.hpp"
#include "graphics/texture/IZelvoTexture.hpp"
#include "zlv/Image.hpp"
#include "zlv/MSRenderTexture.hpp"

namespace zlv
{
	namespace
	{
		// The component takes signed sizes, so a side above 2147483647 turns negative here:
		// 2147483648 becomes -2147483648.
		[[nodiscard]] Point RenderTextureSize(const uint32 width, const uint32 height) noexcept
		{
			return Point{static_cast<int32>(width), static_cast<int32>(height)};
		}
	}

	RenderTexture::RenderTexture() = default;

	RenderTexture::RenderTexture(const Point& size, const TextureFormat& format, const bool hasDepth)
	    : Texture{Render{}, ZELVO_ENGINE(Texture)->createRT(size, format, hasDepth)}
	{
	}

	RenderTexture::RenderTexture(const uint32 width, const uint32 height, const TextureFormat& format,
	                             const bool hasDepth)
	    : RenderTexture{RenderTextureSize(width, height), format, hasDepth}
	{
	}

	RenderTexture::RenderTexture(const Point& size, const ColorF& color, const TextureFormat& format,
	                             const bool hasDepth)
	    : RenderTexture{size, format, hasDepth}
	{
		// The delegated constructor has finished by now, so id() already names the new target.
		clear(color);
	}

	RenderTexture::RenderTexture(const Image& image, const bool hasDepth)
	    : Texture{Render{}, ZELVO_ENGINE(Texture)->createRT(image, hasDepth)}
	{
	}

	RenderTexture::RenderTexture(const Grid<float>& grid, const bool hasDepth)
	    : Texture{Render{}, ZELVO_ENGINE(Texture)->createRT(grid, hasDepth)}
	{
	}

	RenderTexture::RenderTexture(const Grid<Float2>& grid, const bool hasDepth)
	    : Texture{Render{}, ZELVO_ENGINE(Texture)->createRT(grid, hasDepth)}
	{
	}

	RenderTexture::RenderTexture(const Grid<Float4>& grid, const bool hasDepth)
	    : Texture{Render{}, ZELVO_ENGINE(Texture)->createRT(grid, hasDepth)}
	{
	}

	// Takes over an id that was created elsewhere. MSRenderTexture needs this path, because the
	// size constructors would create a plain target instead.
	RenderTexture::RenderTexture(Render tag, const TextureID id) : Texture{tag, id} {}

	RenderTexture::~RenderTexture() = default;

	const RenderTexture& RenderTexture::clear(const ColorF& color) const
	{
		ZELVO_ENGINE(Texture)->clearRT(id(), color);
		return *this;
	}

	// The type of the argument picks the readRT overload; no pixel conversion takes place here.
	void RenderTexture::readAsImage(Image& image) const
	{
		ZELVO_ENGINE(Texture)->readRT(id(), image);
	}

	void RenderTexture::read(Grid<float>& grid) const
	{
		ZELVO_ENGINE(Texture)->readRT(id(), grid);
	}

	void RenderTexture::read(Grid<Float2>& grid) const
	{
		ZELVO_ENGINE(Texture)->readRT(id(), grid);
	}

	void RenderTexture::read(Grid<Float4>& grid) const
	{
		ZELVO_ENGINE(Texture)->readRT(id(), grid);
	}

	MSRenderTexture::MSRenderTexture() = default;

	// Passes the tag and a createMSRT id, so exactly one texture is created per object.
	MSRenderTexture::MSRenderTexture(const Point& size, const TextureFormat& format, const bool hasDepth)
	    : RenderTexture{Render{}, ZELVO_ENGINE(Texture)->createMSRT(size, format, hasDepth)}
	{
	}

	MSRenderTexture::MSRenderTexture(const uint32 width, const uint32 height, const TextureFormat& format,
	                                 const bool hasDepth)
	    : MSRenderTexture{RenderTextureSize(width, height), format, hasDepth}
	{
	}

	MSRenderTexture::MSRenderTexture(const Point& size, const ColorF& color, const TextureFormat& format,
	                                 const bool hasDepth)
	    : MSRenderTexture{size, format, hasDepth}
	{
		clear(color);
	}

	MSRenderTexture::~MSRenderTexture() = default;

	// Const because the handle keeps its id; the work happens on the texture behind it.
	void MSRenderTexture::resolve() const
	{
		ZELVO_ENGINE(Texture)->resolveMSRT(id());
	}
}
