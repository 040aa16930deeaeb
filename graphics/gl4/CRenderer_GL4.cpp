#include "graphics/gl4/CRenderer_GL4.hpp"

#include <SDL.h>
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/CTexture_GL4.hpp"
#include "graphics/gl4/GL4Backend.hpp"
#include "graphics/mesh/IZelvoMesh.hpp"
#include "graphics/shader/IZelvoShader.hpp"
#include "platform/linux/GLDriverPreload.hpp"
#include "platform/linux/HeapWarmUp.hpp"
#include "graphics/gl4/GL4ScenePass.hpp"
#include "window/DesktopBackend.hpp"
#include "window/window/CWindow.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Error.hpp"
#include "zlv/Format.hpp"
#include "zlv/System.hpp"
#include "zlv/TextCodec.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		[[nodiscard]] String GLString(const GLenum name)
		{
			const auto* text = reinterpret_cast<const char*>(glGetString(name));
			return (text != nullptr) ? TextCodec::FromUTF8(text) : String{};
		}

		[[nodiscard]] GLint GLInteger(const GLenum name)
		{
			GLint value = 0;
			glGetIntegerv(name, &value);
			return value;
		}
	}

	namespace
	{
		// Mesa's software driver fills about this much of this thread's heap from the context to the first frame at
		// the default window size (the 4x scene buffer alone is 7.7 MB; 27 MB in all, measured with mallinfo2). At
		// 24 MB the first draw's own buffers were left out and it took twice as long.
		constexpr size_t FirstFrameHeapBytes = (size_t{28} << 20);
	}

	CRenderer_GL4::CRenderer_GL4() = default;

	CRenderer_GL4::~CRenderer_GL4()
	{
		// Every GL object goes while the context is still current; only then is the context released.
		m_backBuffer.reset();
		m_samplerState.reset();
		m_depthStencilState.reset();
		m_rasterizerState.reset();
		m_blendState.reset();

		if (m_context != nullptr)
		{
			GL4::SetHasContext(false);
			SDL_GL_MakeCurrent(m_window, nullptr);
			SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
			m_context = nullptr;
		}
	}

	EngineOption::Renderer CRenderer_GL4::getRendererType() const noexcept
	{
		return EngineOption::Renderer::OpenGL;
	}

	StringView CRenderer_GL4::getName() const noexcept
	{
		return U"OpenGL";
	}

	void CRenderer_GL4::createContext()
	{
		// The window thread created the window with SDL_WINDOW_OPENGL and the core 4.1 attributes.
		CWindow* window = DesktopBackend::Window();
		m_window = (window != nullptr) ? window->getHandle() : nullptr;
		if (m_window == nullptr)
		{
			throw EngineError{U"CRenderer_GL4: no window to render into"};
		}

		m_context = SDL_GL_CreateContext(m_window);
		if (m_context == nullptr)
		{
			throw EngineError{U"SDL_GL_CreateContext() failed: " + TextCodec::FromUTF8(SDL_GetError())};
		}

		if (SDL_GL_MakeCurrent(m_window, static_cast<SDL_GLContext>(m_context)) != 0)
		{
			throw EngineError{U"SDL_GL_MakeCurrent() failed: " + TextCodec::FromUTF8(SDL_GetError())};
		}

		// GLEW 2.2 reads a core profile's extensions through glGetStringi and resolves the entry points of the
		// versions and extensions the context has. Its experimental mode would resolve those of every extension it
		// knows, three times as many lookups (each one a system call in libglvnd), and, since libglvnd hands out a
		// stub for any name, it would report every extension as present.
		glewExperimental = GL_FALSE;
		if (glewInit() != GLEW_OK)
		{
			throw EngineError{U"glewInit() failed"};
		}
		// glewInit's own probe of the core profile leaves GL_INVALID_ENUM behind; it is not a fault of ours.
		while (glGetError() != GL_NO_ERROR)
		{
		}
		GL4::SetHasContext(true);

		ZLV_LOG_INFO(U"renderer: " + GLString(GL_RENDERER));
		ZLV_LOG_INFO(U"vendor: " + GLString(GL_VENDOR));
		ZLV_LOG_INFO(U"version: " + GLString(GL_VERSION));
		ZLV_LOG_INFO(U"glslVersion: " + GLString(GL_SHADING_LANGUAGE_VERSION));
		const GLint major = GLInteger(GL_MAJOR_VERSION);
		const GLint minor = GLInteger(GL_MINOR_VERSION);
		ZLV_LOG_INFO(Fmt(U"GL_MAJOR_VERSION: {}", major));
		ZLV_LOG_INFO(Fmt(U"GL_MINOR_VERSION: {}", minor));
		ZLV_LOG_INFO(Fmt(U"GL_MAX_UNIFORM_BLOCK_SIZE: {}", GLInteger(GL_MAX_UNIFORM_BLOCK_SIZE)));
		ZLV_LOG_INFO(Fmt(U"GL_MAX_UNIFORM_BUFFER_BINDINGS: {}", GLInteger(GL_MAX_UNIFORM_BUFFER_BINDINGS)));

		if ((major < 4) || ((major == 4) && (minor < 1)))
		{
			throw EngineError{Fmt(U"OpenGL 4.1 or newer is required (the context is {}.{})", major, minor)};
		}

		SDL_DisplayMode mode{};
		const int display = SDL_GetWindowDisplayIndex(m_window);
		if ((display >= 0) && (SDL_GetCurrentDisplayMode(display, &mode) == 0) && (mode.refresh_rate > 0))
		{
			m_refreshRate = mode.refresh_rate;
		}
	}

	void CRenderer_GL4::applySwapInterval()
	{
		const int32 interval = m_vSyncEnabled ? 1 : 0;
		if (SDL_GL_SetSwapInterval(interval) == 0)
		{
			m_swapInterval = interval;
		}
	}

	void CRenderer_GL4::prepare(const std::atomic<bool>& windowReady)
	{
		Platform::PreloadOpenGLDriver();
		Platform::KeepLargeBlocksInTheHeap();
		Platform::WarmThreadHeap(FirstFrameHeapBytes, windowReady);
	}

	void CRenderer_GL4::init()
	{
		// Every orphaned vertex or index ring gets a new store from the driver (megabytes with Mesa), and the old
		// one is freed once the GPU is done with it. Above glibc's mmap threshold each store would be a fresh
		// mapping, faulted in page by page and unmapped again a frame later, which costs busy frames a third of
		// their time. Set again here for a renderer that was not prepared (tests that make it themselves).
		Platform::KeepLargeBlocksInTheHeap();
		createContext();

		// Vertical sync is on from the first frame, so the flag never lies.
		applySwapInterval();

		m_blendState = std::make_unique<GL4BlendState>();
		m_rasterizerState = std::make_unique<GL4RasterizerState>();
		m_depthStencilState = std::make_unique<GL4DepthStencilState>();
		m_samplerState = std::make_unique<GL4SamplerState>();

		const WindowStatus& state = ZELVO_ENGINE(Window)->getState();
		m_backBuffer = std::make_unique<GL4BackBuffer>(state.virtualSize, state.frameBufferSize, *m_blendState,
		                                               *m_rasterizerState, *m_depthStencilState);

		m_texture = &GL4Backend::Texture();
		m_texture->init();
		ZELVO_ENGINE(Shader)->init();
		ZELVO_ENGINE(Mesh)->init();

		clear();
	}

	void CRenderer_GL4::clear()
	{
		const WindowStatus& state = ZELVO_ENGINE(Window)->getState();
		m_backBuffer->clear(state.frameBufferSize, state.sizeMove);
		detail::GetGL4FrameCalls().update2D();
	}

	void CRenderer_GL4::flush()
	{
		// 2D lands on top of 3D in the scene buffer; then the scene goes into the window.
		detail::GetGL4FrameCalls().flushScene();

		IGL4ScenePass* renderer2D = GL4Backend::FindScenePass();
		if ((renderer2D == nullptr) || (not m_backBuffer->hasScene()))
		{
			m_backBuffer->updateFromSceneBuffer();
			return;
		}
		glActiveTexture(GL_TEXTURE0);
		if ((m_backBuffer->getMultisampledSceneTexture() != 0) && m_backBuffer->sceneFillsWindow() &&
		    renderer2D->canCopyMultisampled())
		{
			// Scene and window the same size: the samples are averaged straight into the window, one pass
			// instead of a resolve and a copy. A screenshot resolves on demand.
			glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, m_backBuffer->getMultisampledSceneTexture());
			renderer2D->drawFullScreenTriangle(m_backBuffer->getSceneTextureFilter(), true);
			glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
			m_backBuffer->markResolveStale();
			return;
		}
		const GLuint sceneTexture = m_backBuffer->resolveScene();
		glBindTexture(GL_TEXTURE_2D, sceneTexture);
		renderer2D->drawFullScreenTriangle(m_backBuffer->getSceneTextureFilter());
		glBindTexture(GL_TEXTURE_2D, 0);
	}

	bool CRenderer_GL4::present()
	{
		const bool hidden = ((SDL_GetWindowFlags(m_window) & SDL_WINDOW_HIDDEN) != 0);
		if (hidden || ZELVO_ENGINE(Window)->getState().minimized)
		{
			// Nothing can be seen: wait most of a refresh period instead of spinning.
			System::Sleep(static_cast<int32>(900.0 / m_refreshRate));
			return true;
		}

		SDL_GL_SwapWindow(m_window);
		return true;
	}

	void CRenderer_GL4::setVSyncEnabled(const bool enabled)
	{
		if (enabled == m_vSyncEnabled)
		{
			return;
		}
		m_vSyncEnabled = enabled;
		applySwapInterval();
	}

	bool CRenderer_GL4::isVSyncEnabled() const noexcept
	{
		return m_vSyncEnabled;
	}

	bool CRenderer_GL4::captureScreenshot()
	{
		return m_backBuffer->capture();
	}

	const Image& CRenderer_GL4::getScreenCapture() const
	{
		return m_backBuffer->getScreenCapture();
	}

	void CRenderer_GL4::setSceneResizeMode(const ResizeMode mode)
	{
		m_backBuffer->setSceneResizeMode(mode);
	}

	ResizeMode CRenderer_GL4::getSceneResizeMode() const noexcept
	{
		return m_backBuffer ? m_backBuffer->getSceneResizeMode() : ResizeMode::Virtual;
	}

	void CRenderer_GL4::setSceneBufferSize(const Point size)
	{
		m_backBuffer->setSceneBufferSize(size);
	}

	Point CRenderer_GL4::getSceneBufferSize() const noexcept
	{
		return m_backBuffer ? m_backBuffer->getSceneBufferSize() : Point{800, 600};
	}

	void CRenderer_GL4::setSceneTextureFilter(const TextureFilter filter)
	{
		m_backBuffer->setSceneTextureFilter(filter);
	}

	TextureFilter CRenderer_GL4::getSceneTextureFilter() const noexcept
	{
		return m_backBuffer ? m_backBuffer->getSceneTextureFilter() : TextureFilter::Linear;
	}

	void CRenderer_GL4::setBackgroundColor(const ColorF& color)
	{
		m_backBuffer->setBackgroundColor(color);
	}

	const ColorF& CRenderer_GL4::getBackgroundColor() const noexcept
	{
		return m_backBuffer->getBackgroundColor();
	}

	void CRenderer_GL4::setLetterboxColor(const ColorF& color)
	{
		m_backBuffer->setLetterboxColor(color);
	}

	const ColorF& CRenderer_GL4::getLetterboxColor() const noexcept
	{
		return m_backBuffer->getLetterboxColor();
	}

	LetterboxComposition CRenderer_GL4::getLetterboxComposition() const noexcept
	{
		return m_backBuffer ? m_backBuffer->getLetterboxComposition() : LetterboxComposition{};
	}

	void CRenderer_GL4::updateSceneSize()
	{
		m_backBuffer->updateSceneSize();
	}
}

ZELVO_COMPONENT_CLASS(Renderer, CRenderer_GL4)
