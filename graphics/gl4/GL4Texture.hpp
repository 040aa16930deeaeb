/*
 * Declares the owner of a texture's GL names, whose kind is fixed by the empty tag type passed to
 * the constructor. Constructors report failure through isInitialized() alone, so check it before
 * using the object. The kind then decides what works: fills need Dynamic, clears and read-backs
 * need Render or MSRender, and resolveMSRT() needs MSRender; otherwise the call does nothing or
 * returns false.
 */
#pragma once
// One GPU texture of the OpenGL back end: its texture and framebuffer names, its description, and the fills,
// clears, read-backs and resolves. Main thread only.
#include "graphics/gl4/GL4.hpp"
#include "zlv/Array.hpp"
#include "zlv/Color.hpp"
#include "zlv/Grid.hpp"
#include "zlv/Image.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Texture.hpp"

namespace zlv
{
	class GL4DepthStencilState;

	class GL4Texture
	{
	public:
		struct Default
		{
		};
		struct Dynamic
		{
		};
		struct Render
		{
		};
		struct MSRender
		{
		};

		GL4Texture(Default, const Image& image, TextureDesc desc);
		// The mipmaps are the levels from 1 up; the image itself is level 0.
		GL4Texture(Default, const Image& image, const Array<Image>& mipmaps, TextureDesc desc);
		// Pixel data in the format's layout (tightly packed rows), or null.
		GL4Texture(Dynamic, const Point& size, const void* pData, const TextureFormat& format, TextureDesc desc);
		GL4Texture(Render, const Point& size, const void* pData, const TextureFormat& format, TextureDesc desc,
		           bool hasDepth);
		GL4Texture(MSRender, const Point& size, const TextureFormat& format, TextureDesc desc, bool hasDepth);
		~GL4Texture();
		// A copy would delete the same GL names a second time.
		GL4Texture(const GL4Texture&) = delete;
		GL4Texture& operator=(const GL4Texture&) = delete;

		[[nodiscard]] bool isInitialized() const noexcept { return m_initialized; }
		[[nodiscard]] Point getSize() const noexcept { return m_size; }
		[[nodiscard]] TextureDesc getDesc() const noexcept { return m_desc; }
		[[nodiscard]] TextureFormat getFormat() const noexcept { return m_format; }
		[[nodiscard]] TextureType getType() const noexcept { return m_type; }
		// True once a depth texture is attached, not merely requested.
		[[nodiscard]] bool hasDepth() const noexcept { return m_hasDepth; }
		// For MSRender this is the resolved, single-sampled texture.
		[[nodiscard]] GLuint getTexture() const noexcept { return m_texture; }
		// The framebuffer to draw into; 0 for Default and Dynamic.
		[[nodiscard]] GLuint getFrameBuffer() const noexcept { return m_frameBuffer; }
		[[nodiscard]] GLuint getDepthTexture() const noexcept { return m_depthTexture; }

		// Strides are in bytes.
		bool fill(const void* src, uint32 stride);
		bool fill(const ColorF& color);
		bool fillRegion(const void* src, uint32 stride, const Rect& rect);
		bool fillRegion(const ColorF& color, const Rect& rect);
		// With a null depthStencil only colour is cleared.
		void clearRT(const ColorF& color, GL4DepthStencilState* depthStencil);
		void readRT(Grid<Float4>& image);
		void readRT(Grid<Float2>& image);
		void readRT(Grid<float>& image);
		void readRT(Image& image);
		void resolveMSRT();

	private:
		GLuint m_texture = 0;
		// This and m_resolvedFrameBuffer stay 0 except for MSRender.
		GLuint m_multiSampledTexture = 0;
		GLuint m_frameBuffer = 0;
		GLuint m_resolvedFrameBuffer = 0;
		GLuint m_depthTexture = 0;
		Point m_size{0, 0};
		TextureFormat m_format;
		TextureDesc m_desc = TextureDesc::Unmipped;
		TextureType m_type = TextureType::Default;
		bool m_hasDepth = false;
		bool m_initialized = false;

		void createTexture2D(const void* pData, GLint maxLevel);
		bool attachDepth();
		// rowLength is in pixels; 0 means rows of w pixels.
		void upload(int32 x, int32 y, int32 w, int32 h, const void* data, GLenum format, GLenum type,
		            int32 rowLength);
		// The capacity is in bytes.
		void readPixels(void* dst, size_t capacity);
		// A float render target read into a grid, when the texture has that format.
		template <class Element>
		void readGrid(Grid<Element>& image, const TextureFormat& format, StringView typeName);
	};
}
