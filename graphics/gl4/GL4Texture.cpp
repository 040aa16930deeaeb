/*
 * Creates textures and framebuffers through OpenGL, then fills, clears, reads back and resolves
 * them. Each constructor sets the size, format and type first, builds the GL objects from them,
 * and sets m_initialized at the end, so an early return leaves it false and the names made so far
 * to the destructor. The fills end in upload() and the reads in readPixels(). A multisampled
 * target is drawn and cleared in m_frameBuffer but read from m_resolvedFrameBuffer, so
 * resolveMSRT() has to run between drawing and reading. Apart from clearRT(), which leaves its
 * framebuffer bound, the methods put the bindings they use back to 0.
 */
#include "graphics/gl4/GL4Texture.hpp"

#include "graphics/gl4/GL4StateManagers.hpp"
#include "graphics/texture/TextureFill.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Format.hpp"

namespace zlv
{
	namespace
	{
		// An image is uploaded as four bytes a pixel either way; the description only decides
		// whether GL decodes those bytes from sRGB when sampling.
		[[nodiscard]] TextureFormat ImageFormatFor(const TextureDesc desc) noexcept
		{
			return IsSRGB(desc) ? TextureFormat::R8G8B8A8_Unorm_SRGB : TextureFormat::R8G8B8A8_Unorm;
		}

		// Guards the paths that hard-code GL_RGBA, GL_UNSIGNED_BYTE and 4 bytes a pixel.
		[[nodiscard]] bool Is8BitRGBA(const TextureFormat& format) noexcept
		{
			return (format == TextureFormat::R8G8B8A8_Unorm) || (format == TextureFormat::R8G8B8A8_Unorm_SRGB);
		}

		// The upload type of a format: the two packed formats use their packed GL types, so that GL reads 4 bytes
		// a pixel, as their buffers hold.
		[[nodiscard]] GLenum UploadType(const TextureFormat& format) noexcept
		{
			if (format == TextureFormat::R10G10B10A2_Unorm)
			{
				// The _REV order puts the first component, red, in the lowest 10 bits and alpha in
				// the top 2.
				return GL_UNSIGNED_INT_2_10_10_10_REV;
			}
			if (format == TextureFormat::R11G11B10_UFloat)
			{
				return GL_UNSIGNED_INT_10F_11F_11F_REV;
			}
			return static_cast<GLenum>(format.GLType());
		}

		// Tests whatever is bound to GL_FRAMEBUFFER, so it belongs after the attachments are made
		// and before the unbind.
		[[nodiscard]] bool FrameBufferComplete() noexcept
		{
			return (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE);
		}

		// Uploads and framebuffers that failed on a driver limit leave an error behind that belongs to them.
		void DrainErrors() noexcept
		{
			// One call returns and clears one error flag, and several may be set, hence the loop.
			while (glGetError() != GL_NO_ERROR)
			{
			}
		}
	}

	GL4Texture::GL4Texture(Default, const Image& image, const TextureDesc desc)
	    : m_size{static_cast<int32>(image.width()), static_cast<int32>(image.height())}, m_format{ImageFormatFor(desc)},
	      m_desc{desc}, m_type{TextureType::Default}
	{
		createTexture2D(image.data(), 0);
		m_initialized = (m_texture != 0);
	}

	GL4Texture::GL4Texture(Default, const Image& image, const Array<Image>& mipmaps, const TextureDesc desc)
	    : m_size{static_cast<int32>(image.width()), static_cast<int32>(image.height())}, m_format{ImageFormatFor(desc)},
	      m_desc{desc}, m_type{TextureType::Default}
	{
		// The image is level 0, so the number of extra images is also the highest level: 3 mipmaps
		// give levels 0 to 3 and MAX_LEVEL 3.
		createTexture2D(image.data(), static_cast<GLint>(mipmaps.size()));
		// createTexture2D() leaves the target unbound, so the texture is bound again for the
		// remaining levels.
		glBindTexture(GL_TEXTURE_2D, m_texture);
		// Rows of 4-byte pixels are multiples of 4 at any width (3 pixels are 12 bytes), so this
		// alignment adds no padding.
		glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
		glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
		for (size_t i = 0; i < mipmaps.size(); ++i)
		{
			const Image& level = mipmaps[i];
			// mipmaps[0] goes to level 1, because createTexture2D() has already filled level 0.
			glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), m_format.GLInternalFormat(),
			             level.width(), level.height(), 0, GL_RGBA,
			             GL_UNSIGNED_BYTE, level.data());
		}
		glBindTexture(GL_TEXTURE_2D, 0);
		m_initialized = (m_texture != 0);
	}

	GL4Texture::GL4Texture(Dynamic, const Point& size, const void* pData, const TextureFormat& format,
	                       const TextureDesc desc)
	    : m_size{size}, m_format{format}, m_desc{desc}, m_type{TextureType::Dynamic}
	{
		// Null data allocates the storage and leaves its contents undefined until a fill.
		createTexture2D(pData, 0);
		m_initialized = (m_texture != 0);
	}

	GL4Texture::GL4Texture(Render, const Point& size, const void* pData, const TextureFormat& format,
	                       const TextureDesc desc, const bool hasDepth)
	    : m_size{size}, m_format{format}, m_desc{desc}, m_type{TextureType::Render}
	{
		// Returning before any GL call leaves all names at 0, so the destructor has nothing to
		// delete.
		if (format == TextureFormat::Unknown)
		{
			ZLV_LOG_FAIL(Fmt(U"TextureFormat `{}` is not supported in RenderTexture", format.name()));
			return;
		}

		createTexture2D(pData, 0);
		glGenFramebuffers(1, &m_frameBuffer);
		glBindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
		glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);

		if (!FrameBufferComplete())
		{
			glBindFramebuffer(GL_FRAMEBUFFER, 0);
			DrainErrors();
			return;
		}

		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		// The depth texture is tried only when asked for; if it fails, the whole texture counts as
		// not initialized although its colour part is complete.
		m_initialized = ((!hasDepth) || attachDepth());
	}

	GL4Texture::GL4Texture(MSRender, const Point& size, const TextureFormat& format, const TextureDesc desc,
	                       const bool hasDepth)
	    : m_size{size}, m_format{format}, m_desc{desc}, m_type{TextureType::MSRender}
	{
		// Built up front because both failure paths below log it.
		const String message = Fmt(U"TextureFormat `{}` is not supported in MSRenderTexture", format.name());
		if (format == TextureFormat::Unknown)
		{
			ZLV_LOG_FAIL(message);
			return;
		}

		glGenTextures(1, &m_multiSampledTexture);
		glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, m_multiSampledTexture);
		// The sample count of 4 and the GL_FALSE for fixed sample locations must match those in
		// attachDepth(): GL calls a framebuffer incomplete when its attachments differ in either.
		glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, 4, static_cast<GLenum>(format.GLInternalFormat()), size.x,
		                        size.y, GL_FALSE);
		glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);

		glGenFramebuffers(1, &m_frameBuffer);
		glBindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
		glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, m_multiSampledTexture, 0);
		if (!FrameBufferComplete())
		{
			glBindFramebuffer(GL_FRAMEBUFFER, 0);
			DrainErrors();
			ZLV_LOG_FAIL(message);
			return;
		}
		glBindFramebuffer(GL_FRAMEBUFFER, 0);

		// The single-sampled texture is the one getTexture() returns and the resolve writes to. It
		// starts without data, so its contents are undefined until the first resolveMSRT().
		createTexture2D(nullptr, 0);
		glGenFramebuffers(1, &m_resolvedFrameBuffer);
		glBindFramebuffer(GL_FRAMEBUFFER, m_resolvedFrameBuffer);
		glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
		if (!FrameBufferComplete())
		{
			glBindFramebuffer(GL_FRAMEBUFFER, 0);
			DrainErrors();
			return;
		}
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		// Depth goes to the multisampled framebuffer only; the resolve copies colour alone, so its
		// target needs none.
		m_initialized = ((!hasDepth) || attachDepth());
	}

	GL4Texture::~GL4Texture()
	{
		// GL calls need a current context, so without one the names are dropped without being
		// deleted.
		if (!GL4::HasContext())
		{
			return;
		}

		// A name is still 0 if the constructor returned before creating it or the texture type
		// does not use it; both helpers skip those.
		const auto deleteTexture = [](GLuint& name) {
			if (name != 0)
			{
				glDeleteTextures(1, &name);
				name = 0;
			}
		};
		const auto deleteFrameBuffer = [](GLuint& name) {
			if (name != 0)
			{
				glDeleteFramebuffers(1, &name);
				name = 0;
			}
		};

		deleteTexture(m_depthTexture);
		deleteFrameBuffer(m_resolvedFrameBuffer);
		deleteTexture(m_multiSampledTexture);
		deleteFrameBuffer(m_frameBuffer);
		deleteTexture(m_texture);
	}

	// Allocates level 0 from m_size and m_format, which the constructor must have set already, and
	// stores the new name in m_texture. Leaves the texture unbound and the unpack alignment at
	// GL's default of 4.
	void GL4Texture::createTexture2D(const void* pData, const GLint maxLevel)
	{
		glGenTextures(1, &m_texture);
		glBindTexture(GL_TEXTURE_2D, m_texture);
		// Rows are tightly packed whatever their width (RGB formats, widths not a multiple of 4).
		glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
		// A row length of 0 tells GL that each row is as long as the image is wide.
		glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
		glTexImage2D(GL_TEXTURE_2D, 0, m_format.GLInternalFormat(), m_size.x, m_size.y, 0,
		             static_cast<GLenum>(m_format.GLFormat()), UploadType(m_format), pData);
		// One level means MAX_LEVEL 0, or the mipmap filters of every sampler would see an incomplete texture.
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, maxLevel);
		glBindTexture(GL_TEXTURE_2D, 0);
		glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
	}

	// Adds a depth texture of the kind that fits m_type to m_frameBuffer. The colour texture must
	// be attached before this call, as the completeness test covers both. On failure m_hasDepth
	// stays false and the destructor still deletes the depth texture.
	bool GL4Texture::attachDepth()
	{
		glBindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
		glGenTextures(1, &m_depthTexture);

		if (m_type == TextureType::Render)
		{
			glBindTexture(GL_TEXTURE_2D, m_depthTexture);
			glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, m_size.x, m_size.y, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
			             nullptr);
			// Only level 0 exists; with GL's default maximum level, a mipmap filter would find the
			// depth texture incomplete.
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
			glBindTexture(GL_TEXTURE_2D, 0);
			glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_depthTexture, 0);
		}
		else
		{
			glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, m_depthTexture);
			// Same sample count and sample location setting as the colour attachment, which
			// completeness requires.
			glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, 4, GL_DEPTH_COMPONENT32, m_size.x, m_size.y, GL_FALSE);
			glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
			glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D_MULTISAMPLE, m_depthTexture, 0);
		}

		if (!FrameBufferComplete())
		{
			glBindFramebuffer(GL_FRAMEBUFFER, 0);
			DrainErrors();
			ZLV_LOG_FAIL(U"glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE");
			return false;
		}

		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		// From here on clearRT() clears depth too when it is given a state manager.
		m_hasDepth = true;
		return true;
	}

	// Replaces a rectangle of level 0. The format and type describe the data in memory, and
	// rowLength is the distance between its rows in pixels, not bytes, with 0 meaning w. The
	// unpack settings go back to GL's defaults, which other uploads may count on.
	void GL4Texture::upload(const int32 x, const int32 y, const int32 w, const int32 h, const void* data,
	                        const GLenum format, const GLenum type, const int32 rowLength)
	{
		glBindTexture(GL_TEXTURE_2D, m_texture);
		// With an alignment of 4, GL would step 8 bytes over a row of three 2-byte pixels that
		// takes only 6.
		glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
		glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
		glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, format, type, data);
		glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
		glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
		glBindTexture(GL_TEXTURE_2D, 0);
	}

	// Replaces the whole texture from an image whose rows start stride bytes apart.
	bool GL4Texture::fill(const void* src, const uint32 stride)
	{
		if (m_type != TextureType::Dynamic)
		{
			return false;
		}

		if (!Is8BitRGBA(m_format))
		{
			ZLV_LOG_FAIL(Fmt(U"DynamicTexture image fill for {0} is not yet implemented", m_format.name()));
			return false;
		}

		// The stride must hold a full row and be a whole number of pixels, as GL takes the row
		// length in pixels. For a width of 100, a stride of 512 becomes 128 pixels, while 396 is
		// too short and 402 is not divisible by 4.
		if ((src == nullptr) || (stride < static_cast<uint32>(m_size.x) * 4) || ((stride % 4) != 0))
		{
			return false;
		}

		// The rows may be further apart than the texture is wide.
		upload(0, 0, m_size.x, m_size.y, src, GL_RGBA, GL_UNSIGNED_BYTE, static_cast<int32>(stride / 4));
		return true;
	}

	bool GL4Texture::fill(const ColorF& color)
	{
		if (m_type != TextureType::Dynamic)
		{
			return false;
		}

		// The buffer holds the colour already encoded in the texture's own format, so this
		// overload is not limited to 8-bit RGBA. An empty buffer means there is nothing to upload.
		const Array<uint8> buffer = MakeColorBuffer(m_size, color, m_format);
		if (buffer.empty())
		{
			return false;
		}

		upload(0, 0, m_size.x, m_size.y, buffer.data(), static_cast<GLenum>(m_format.GLFormat()), UploadType(m_format), 0);
		return true;
	}

	// The source is an image of the whole texture, not of the region: src points to its first
	// pixel, and rect selects the same area in both.
	bool GL4Texture::fillRegion(const void* src, const uint32 stride, const Rect& rect)
	{
		if (m_type != TextureType::Dynamic)
		{
			return false;
		}

		if (!Is8BitRGBA(m_format))
		{
			ZLV_LOG_FAIL(Fmt(U"DynamicTexture image fill for {0} is not yet implemented", m_format.name()));
			return false;
		}

		if ((src == nullptr) || (stride < static_cast<uint32>(m_size.x) * 4) || ((stride % 4) != 0))
		{
			return false;
		}

		// Clipped to the texture (negative positions too): nothing is read outside the texture-sized source
		// image, nothing written outside the texture.
		const ClippedRect clipped = ClipRect(rect, m_size);
		if (clipped.isEmpty())
		{
			// An image region entirely outside the texture counts as done, whereas the colour
			// overload returns false for it.
			return true;
		}

		// The first pixel of the region: with a stride of 512, left 10 and top 2 give 2 * 512 + 10
		// * 4 = 1064 bytes. The upload keeps the full stride as row length, so GL skips the pixels
		// beside the region.
		const auto* first = static_cast<const uint8*>(src) + static_cast<size_t>(clipped.top) * stride +
		                    static_cast<size_t>(clipped.left) * 4;
		upload(clipped.left, clipped.top, clipped.width(), clipped.height(), first, GL_RGBA, GL_UNSIGNED_BYTE,
		       static_cast<int32>(stride / 4));
		return true;
	}

	bool GL4Texture::fillRegion(const ColorF& color, const Rect& rect)
	{
		if (m_type != TextureType::Dynamic)
		{
			return false;
		}

		const ClippedRect clipped = ClipRect(rect, m_size);
		if (clipped.isEmpty())
		{
			return false;
		}

		// The buffer covers just the clipped region, so it is uploaded from its start with a row
		// length of 0.
		const Array<uint8> buffer = MakeColorBuffer(Point{clipped.width(), clipped.height()}, color, m_format);
		if (buffer.empty())
		{
			return false;
		}

		upload(clipped.left, clipped.top, clipped.width(), clipped.height(), buffer.data(),
		       static_cast<GLenum>(m_format.GLFormat()), UploadType(m_format), 0);
		return true;
	}

	// Clears the drawing framebuffer, which for a multisampled target is not the resolved one. It
	// stays bound afterwards, with GL_FRAMEBUFFER_SRGB off, so a caller that draws elsewhere must
	// bind again.
	void GL4Texture::clearRT(const ColorF& color, GL4DepthStencilState* depthStencil)
	{
		if ((m_type != TextureType::Render) && (m_type != TextureType::MSRender))
		{
			return;
		}

		glBindFramebuffer(GL_FRAMEBUFFER, m_frameBuffer);
		// The colour is encoded here for an sRGB target; GL must not encode it a second time.
		glDisable(GL_FRAMEBUFFER_SRGB);
		const ColorF c = m_format.isSRGB() ? color.applySRGBCurve() : color;
		glClearColor(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b), static_cast<float>(c.a));

		if (m_hasDepth && (depthStencil != nullptr))
		{
			// glClear leaves depth alone while depth writes are off. They are switched on through
			// the manager, not by a direct GL call, so that its remembered state stays in step
			// with GL; this state remains set after the clear.
			depthStencil->set(DepthStencilState{true, true, DepthFunc::GreaterEqual});
			// Depth is cleared to 0.0 because the test is GreaterEqual: larger values are nearer,
			// and any depth from 0 up passes on a fresh buffer.
			glClearDepth(0.0);
			glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		}
		else
		{
			glClear(GL_COLOR_BUFFER_BIT);
		}
	}

	void GL4Texture::readPixels(void* dst, const size_t capacity)
	{
		// Tightly packed size in bytes: 100 by 50 pixels of 4 bytes need 20000. A smaller
		// destination is left untouched.
		const size_t needed = static_cast<size_t>(m_size.x) * static_cast<size_t>(m_size.y) * m_format.pixelSize();
		if (capacity < needed)
		{
			return;
		}

		// glReadPixels cannot read a multisampled framebuffer, so the pixels come from the
		// resolved copy, as the last resolveMSRT() left it.
		glBindFramebuffer(GL_FRAMEBUFFER, (m_type == TextureType::MSRender) ? m_resolvedFrameBuffer : m_frameBuffer);
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glReadPixels(0, 0, m_size.x, m_size.y, static_cast<GLenum>(m_format.GLFormat()), UploadType(m_format), dst);
		glPixelStorei(GL_PACK_ALIGNMENT, 4);
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
	}

	template <class Element>
	void GL4Texture::readGrid(Grid<Element>& image, const TextureFormat& format, const StringView typeName)
	{
		if ((m_type != TextureType::Render) && (m_type != TextureType::MSRender))
		{
			return;
		}
		// The format must match exactly, since the pixels are copied into the elements without
		// conversion.
		if (m_format != format)
		{
			ZLV_LOG_FAIL(Fmt(U"GL4Texture::readRT(): Grid<{}> is not supported in this format", typeName));
			return;
		}
		image.resize(static_cast<size_t>(m_size.x), static_cast<size_t>(m_size.y));
		readPixels(image.data(), image.num_elements() * sizeof(Element));
	}

	void GL4Texture::readRT(Grid<Float4>& image)
	{
		readGrid(image, TextureFormat::R32G32B32A32_Float, U"Float4");
	}

	void GL4Texture::readRT(Grid<Float2>& image)
	{
		readGrid(image, TextureFormat::R32G32_Float, U"Float2");
	}

	void GL4Texture::readRT(Grid<float>& image)
	{
		readGrid(image, TextureFormat::R32_Float, U"float");
	}

	void GL4Texture::readRT(Image& image)
	{
		if ((m_type != TextureType::Render) && (m_type != TextureType::MSRender))
		{
			return;
		}
		if (!Is8BitRGBA(m_format))
		{
			ZLV_LOG_FAIL(U"GL4Texture::readRT(): Image is not supported in this format");
			return;
		}
		image.resize(m_size);
		// Nothing is read unless the image really took the requested size.
		if (image.size() != m_size)
		{
			return;
		}
		readPixels(image.data(), image.size_bytes());
	}

	void GL4Texture::resolveMSRT()
	{
		if (m_type != TextureType::MSRender)
		{
			return;
		}

		glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frameBuffer);
		glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolvedFrameBuffer);
		// A multisample resolve needs source and destination rectangles of equal size. Only colour
		// is copied; depth stays in the multisampled framebuffer.
		glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
		glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
		glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
	}
}
