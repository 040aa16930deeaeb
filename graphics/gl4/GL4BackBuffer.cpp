#include "graphics/gl4/GL4BackBuffer.hpp"

#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/GL4Backend.hpp"
#include "graphics/gl4/GL4ScenePass.hpp"
#include "graphics/gl4/GL4StateManagers.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Format.hpp"
#include "zlv/System.hpp"

namespace zlv
{
	GL4InternalTexture2D GL4InternalTexture2D::Create(const Point size, const uint32 sampleCount, const bool withDepth)
	{
		GL4InternalTexture2D target;
		target.size = size;
		target.sampleCount = sampleCount;
		glGenFramebuffers(1, &target.frameBuffer);
		glGenTextures(1, &target.texture);

		if (sampleCount <= 1)
		{
			glBindFramebuffer(GL_FRAMEBUFFER, target.frameBuffer);
			glBindTexture(GL_TEXTURE_2D, target.texture);
			glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
			glBindTexture(GL_TEXTURE_2D, 0);
			glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
		}
		else
		{
			glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, target.texture);
			glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, static_cast<GLsizei>(sampleCount), GL_RGBA8, size.x,
			                        size.y, GL_FALSE);
			glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
			glBindFramebuffer(GL_FRAMEBUFFER, target.frameBuffer);
			glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, target.texture, 0);
		}

		const bool complete = (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE);
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		// A failed allocation leaves its error behind; it is expected here, not a fault of a later call.
		while (glGetError() != GL_NO_ERROR)
		{
		}

		if (!complete)
		{
			target.destroy();
			return GL4InternalTexture2D{};
		}
		if (withDepth && !target.attachDepth())
		{
			target.destroy();
			return GL4InternalTexture2D{};
		}
		return target;
	}

	bool GL4InternalTexture2D::attachDepth()
	{
		if (isEmpty() || (depthBuffer != 0))
		{
			return (depthBuffer != 0);
		}
		// A texture, not a renderbuffer: attachments of one framebuffer must agree on fixed sample locations.
		glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
		glGenTextures(1, &depthBuffer);
		if (sampleCount <= 1)
		{
			glBindTexture(GL_TEXTURE_2D, depthBuffer);
			glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
			             nullptr);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
			glBindTexture(GL_TEXTURE_2D, 0);
			glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthBuffer, 0);
		}
		else
		{
			glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, depthBuffer);
			glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, static_cast<GLsizei>(sampleCount),
			                        GL_DEPTH_COMPONENT32F, size.x, size.y, GL_FALSE);
			glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
			glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D_MULTISAMPLE, depthBuffer, 0);
		}
		const bool complete = (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE);
		if (!complete)
		{
			glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
			                       (sampleCount <= 1) ? GL_TEXTURE_2D : GL_TEXTURE_2D_MULTISAMPLE, 0, 0);
			glDeleteTextures(1, &depthBuffer);
			depthBuffer = 0;
		}
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		while (glGetError() != GL_NO_ERROR)
		{
		}
		return complete;
	}

	void GL4InternalTexture2D::destroy()
	{
		if (depthBuffer != 0)
		{
			glDeleteTextures(1, &depthBuffer);
			depthBuffer = 0;
		}
		if (texture != 0)
		{
			glDeleteTextures(1, &texture);
			texture = 0;
		}
		if (frameBuffer != 0)
		{
			glDeleteFramebuffers(1, &frameBuffer);
			frameBuffer = 0;
		}
		size = Point{0, 0};
	}

	GL4BackBuffer::GL4BackBuffer(const Point sceneSize, const Point backBufferSize, GL4BlendState& blend,
	                             GL4RasterizerState& rasterizer, GL4DepthStencilState& depthStencil)
	    : m_blend{blend}, m_rasterizer{rasterizer}, m_depthStencil{depthStencil}, m_backBufferSize{backBufferSize},
	      m_sceneSize{sceneSize}
	{
		// Depth as Direct3D keeps it (clip-space z from 0 to 1), so the reversed depth of the 3D pass keeps its
		// float precision; 2D draws at z = 0 either way. Without the extension GL's -1 to 1 range stays in force.
		if (GLEW_VERSION_4_5 || GLEW_ARB_clip_control)
		{
			glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
		}
		createTargets();
		clearTarget(0, m_backBufferSize, m_letterboxColor);
		clearScene();
	}

	GL4BackBuffer::~GL4BackBuffer()
	{
		if (GL4::HasContext())
		{
			destroyTargets();
		}
	}

	void GL4BackBuffer::createTargets()
	{
		m_sceneTarget = GL4InternalTexture2D::Create(m_sceneSize, SampleCount);
		// A new depth buffer holds nothing defined yet.
		m_sceneDepthStale = true;
		if (m_sceneTarget.isEmpty())
		{
			ZLV_LOG_FAIL(Fmt(U"GL4BackBuffer: the scene buffer of {}x{} could not be created", m_sceneSize.x,
			                 m_sceneSize.y));
			destroyTargets();
		}
	}

	bool GL4BackBuffer::ensureResolveTarget()
	{
		if (SampleCount <= 1)
		{
			return true;
		}
		if (m_resolveTarget.isEmpty())
		{
			m_resolveTarget = GL4InternalTexture2D::Create(m_sceneSize, 1);
			if (m_resolveTarget.isEmpty())
			{
				ZLV_LOG_FAIL(Fmt(U"GL4BackBuffer: the resolve target of {}x{} could not be created", m_sceneSize.x,
				                 m_sceneSize.y));
				return false;
			}
		}
		return true;
	}

	void GL4BackBuffer::ensureSceneDepth()
	{
		if ((not hasScene()) || hasSceneDepth())
		{
			return;
		}
		if (not m_sceneTarget.attachDepth())
		{
			ZLV_LOG_FAIL(Fmt(U"GL4BackBuffer: the scene depth buffer of {}x{} could not be created", m_sceneSize.x,
			                 m_sceneSize.y));
			return;
		}
		m_sceneDepthStale = true;
		makeWritable();
		glBindFramebuffer(GL_FRAMEBUFFER, m_sceneTarget.frameBuffer);
		clearSceneDepth();
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
	}

	void GL4BackBuffer::destroyTargets()
	{
		m_resolveTarget.destroy();
		m_sceneTarget.destroy();
	}

	void GL4BackBuffer::makeWritable()
	{
		// A clear obeys the scissor test and the colour mask the last draw left, and GL_FRAMEBUFFER_SRGB would
		// encode an already encoded colour again. Going through the managers keeps their caches true.
		RasterizerState rasterizer = m_rasterizer.current();
		rasterizer.flags = static_cast<uint8>(rasterizer.flags & ~0x30u);
		m_rasterizer.set(rasterizer);

		BlendState blend = m_blend.current();
		blend.value |= ((1u << 1) | (1u << 2) | (1u << 17) | (1u << 18));
		m_blend.set(blend);

		glDisable(GL_FRAMEBUFFER_SRGB);
	}

	void GL4BackBuffer::clearTarget(const GLuint frameBuffer, const Point size, const ColorF& color)
	{
		// An absent target (or a window of no size) is never cleared.
		if ((size.x <= 0) || (size.y <= 0))
		{
			return;
		}

		makeWritable();
		glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
		glClearColor(static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b), 1.0f);
		glClear(GL_COLOR_BUFFER_BIT);
	}

	void GL4BackBuffer::clearScene()
	{
		if ((not hasScene()) || (m_sceneTarget.size.x <= 0) || (m_sceneTarget.size.y <= 0))
		{
			return;
		}
		clearTarget(m_sceneTarget.frameBuffer, m_sceneTarget.size, m_backgroundColor);
		// A frame that let nothing write depth (every 2D-only frame) left the last clear in place; on a software
		// rasteriser clearing a multisampled depth buffer costs as much as the colour clear.
		if (hasSceneDepth() && (m_sceneDepthStale || m_depthStencil.depthWritesArmed()))
		{
			clearSceneDepth();
		}
	}

	void GL4BackBuffer::clearSceneDepth()
	{
		// glClear obeys the depth write mask: go through the manager so its cache stays true. The test stays off,
		// so no draw can write depth until someone asks for it again.
		m_depthStencil.set(DepthStencilState{false, true, DepthFunc::Always});
		glClearDepth(0.0);
		glClear(GL_DEPTH_BUFFER_BIT);
		m_depthStencil.forgetDepthWrites();
		m_sceneDepthStale = false;
	}

	void GL4BackBuffer::clear(const Point windowFrameBufferSize, const bool sizeMove)
	{
		// The window's new size first: whether bars need their colour depends on it.
		if (windowFrameBufferSize != m_backBufferSize)
		{
			m_backBufferSize = windowFrameBufferSize;
			applyResizeMode();
			if (sizeMove)
			{
				// Gives the window manager's resize loop time instead of drawing every intermediate size.
				System::Sleep(100);
			}
		}

		// Where the scene covers every window pixel the letterbox colour would be overwritten unseen; on a software
		// rasteriser that clear is a tenth of an empty frame.
		if (not (hasScene() && sceneFillsWindow()))
		{
			clearTarget(0, m_backBufferSize, m_letterboxColor);
		}
		clearScene();
	}

	GLuint GL4BackBuffer::getSceneTexture() const noexcept
	{
		return (SampleCount > 1) ? m_resolveTarget.texture : m_sceneTarget.texture;
	}

	bool GL4BackBuffer::sceneFillsWindow() const noexcept
	{
		if (m_sceneSize != m_backBufferSize)
		{
			return false;
		}
		const RectF& r = getLetterboxComposition().sceneRect;
		return (static_cast<GLint>(r.x) == 0) && (static_cast<GLint>(r.y) == 0) &&
		       (static_cast<GLint>(r.w) == m_backBufferSize.x) && (static_cast<GLint>(r.h) == m_backBufferSize.y);
	}

	GLuint GL4BackBuffer::resolveScene(const SceneResolve by)
	{
		if (!hasScene())
		{
			glBindFramebuffer(GL_FRAMEBUFFER, 0);
			return 0;
		}

		if (not ensureResolveTarget())
		{
			glBindFramebuffer(GL_FRAMEBUFFER, 0);
			return 0;
		}
		if (SampleCount > 1)
		{
			makeWritable();
			IGL4ScenePass* pass = (by == SceneResolve::Draw) ? GL4Backend::FindScenePass() : nullptr;
			bool drawn = false;
			if (pass != nullptr)
			{
				// Mesa's blit is a draw with programs of its own, which the software driver compiles for the first
				// letterboxed frame (tens of milliseconds); this draw shares the copy's vertex program.
				glBindFramebuffer(GL_FRAMEBUFFER, m_resolveTarget.frameBuffer);
				glActiveTexture(GL_TEXTURE0);
				glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, m_sceneTarget.texture);
				drawn = pass->drawMultisampledResolve(m_sceneSize);
				glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
			}
			if (not drawn)
			{
				glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sceneTarget.frameBuffer);
				glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolveTarget.frameBuffer);
				glBlitFramebuffer(0, 0, m_sceneSize.x, m_sceneSize.y, 0, 0, m_sceneSize.x, m_sceneSize.y,
				                  GL_COLOR_BUFFER_BIT, GL_LINEAR);
			}
		}
		m_resolveStale = false;
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		return getSceneTexture();
	}

	void GL4BackBuffer::updateFromSceneBuffer()
	{
		if (!hasScene())
		{
			glBindFramebuffer(GL_FRAMEBUFFER, 0);
			return;
		}

		if (not ensureResolveTarget())
		{
			glBindFramebuffer(GL_FRAMEBUFFER, 0);
			return;
		}
		makeWritable();

		GLuint source = m_sceneTarget.frameBuffer;
		if (SampleCount > 1)
		{
			glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sceneTarget.frameBuffer);
			glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolveTarget.frameBuffer);
			glBlitFramebuffer(0, 0, m_sceneSize.x, m_sceneSize.y, 0, 0, m_sceneSize.x, m_sceneSize.y,
			                  GL_COLOR_BUFFER_BIT, GL_NEAREST);
			source = m_resolveTarget.frameBuffer;
			m_resolveStale = false;
		}

		// The window's first row is its bottom, the scene's first row its top: the copy flips.
		const LetterboxComposition composition = getLetterboxComposition();
		const RectF& r = composition.sceneRect;
		const GLint x0 = static_cast<GLint>(r.x + 0.5);
		const GLint x1 = static_cast<GLint>(r.x + r.w + 0.5);
		const GLint top = static_cast<GLint>(r.y + 0.5);
		const GLint bottom = static_cast<GLint>(r.y + r.h + 0.5);
		const GLenum filter = (m_sceneTextureFilter == TextureFilter::Linear) ? GL_LINEAR : GL_NEAREST;

		glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
		glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
		glBlitFramebuffer(0, 0, m_sceneSize.x, m_sceneSize.y, x0, m_backBufferSize.y - top, x1,
		                  m_backBufferSize.y - bottom, GL_COLOR_BUFFER_BIT, filter);
		glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
		glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
	}

	void GL4BackBuffer::bindSceneToContext() const
	{
		glBindFramebuffer(GL_FRAMEBUFFER, m_sceneTarget.frameBuffer);
	}

	void GL4BackBuffer::BindToContext(const GLuint frameBuffer)
	{
		glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
	}

	void GL4BackBuffer::setSceneResizeMode(const ResizeMode mode)
	{
		m_resizeMode = mode;
		applyResizeMode();
	}

	void GL4BackBuffer::setSceneBufferSize(const Point size)
	{
		if (size == m_sceneSize)
		{
			return;
		}

		GLint maxSize = 0;
		glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
		if ((size.x < 1) || (size.y < 1) || (size.x > maxSize) || (size.y > maxSize))
		{
			// The scene keeps its buffer rather than lose every following frame.
			ZLV_LOG_FAIL(Fmt(U"Scene size {}x{} is not supported (1 to {} pixels a side)", size.x, size.y, maxSize));
			return;
		}

		m_sceneSize = size;
		destroyTargets();
		createTargets();
		clearTarget(0, m_backBufferSize, m_letterboxColor);
		clearScene();
	}

	void GL4BackBuffer::updateSceneSize()
	{
		applyResizeMode();
	}

	void GL4BackBuffer::applyResizeMode()
	{
		const WindowStatus& state = ZELVO_ENGINE(Window)->getState();
		if (m_resizeMode == ResizeMode::Actual)
		{
			setSceneBufferSize(state.frameBufferSize);
		}
		else if (m_resizeMode == ResizeMode::Virtual)
		{
			setSceneBufferSize(state.virtualSize);
		}
	}

	LetterboxComposition GL4BackBuffer::getLetterboxComposition() const noexcept
	{
		return ComputeLetterboxComposition(m_backBufferSize, m_sceneSize);
	}

	bool GL4BackBuffer::capture()
	{
		if (!hasScene())
		{
			return false;
		}

		if (m_screenshot.size() != m_sceneSize)
		{
			m_screenshot.resize(m_sceneSize);
		}
		if (m_screenshot.isEmpty())
		{
			return false;
		}

		if (m_resolveStale || ((SampleCount > 1) && m_resolveTarget.isEmpty()))
		{
			if (resolveScene() == 0)
			{
				return false;
			}
		}
		glBindFramebuffer(GL_FRAMEBUFFER, (SampleCount > 1) ? m_resolveTarget.frameBuffer : m_sceneTarget.frameBuffer);
		glPixelStorei(GL_PACK_ALIGNMENT, 4);
		glReadPixels(0, 0, m_sceneSize.x, m_sceneSize.y, GL_RGBA, GL_UNSIGNED_BYTE, m_screenshot.data());
		glBindFramebuffer(GL_FRAMEBUFFER, 0);

		for (auto& pixel : m_screenshot)
		{
			pixel.a = 255;
		}
		return true;
	}
}
