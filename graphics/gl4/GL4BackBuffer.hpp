#pragma once
// The scene render target (4x multisampled, with a 32-bit float depth buffer for the 3D pass), its single-sample
// resolve target, the letterbox and the window's default framebuffer. The depth buffer comes with the first 3D draw
// into the scene and the resolve target with the first capture or letterboxed copy: a 2D program whose scene fills
// the window has neither (a software driver zeroes each, megabytes, when it makes them, and the first frame waits).
#include "graphics/gl4/GL4.hpp"
#include "zlv/Color.hpp"
#include "zlv/Image.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Scene.hpp"
#include "zlv/TextureFilter.hpp"

namespace zlv
{
	class GL4BlendState;
	class GL4DepthStencilState;
	class GL4RasterizerState;
	struct LetterboxComposition;

	struct GL4InternalTexture2D
	{
		GLuint frameBuffer = 0;
		GLuint texture = 0;
		// A GL_DEPTH_COMPONENT32F texture with the colour's sample count, or 0.
		GLuint depthBuffer = 0;
		Point size{0, 0};
		uint32 sampleCount = 1;

		[[nodiscard]] bool isEmpty() const noexcept { return (frameBuffer == 0); }

		// An absent target (incomplete framebuffer: zero or oversized) when creation fails.
		[[nodiscard]] static GL4InternalTexture2D Create(Point size, uint32 sampleCount, bool withDepth = false);
		// Adds the depth texture to a target made without; false (and none) when the framebuffer cannot take it.
		bool attachDepth();
		void destroy();
	};

	class GL4BackBuffer
	{
	public:
		static constexpr uint32 SampleCount = 4;

		// Takes the window's virtual size as the scene size; the state managers keep clears unclipped and let the
		// scene's depth be cleared.
		GL4BackBuffer(Point sceneSize, Point backBufferSize, GL4BlendState& blend, GL4RasterizerState& rasterizer,
		              GL4DepthStencilState& depthStencil);
		~GL4BackBuffer();
		GL4BackBuffer(const GL4BackBuffer&) = delete;
		GL4BackBuffer& operator=(const GL4BackBuffer&) = delete;

		// Window and scene cleared; the back-buffer size follows the window.
		void clear(Point windowFrameBufferSize, bool sizeMove);

		// How a multisampled scene is averaged into the resolve target: by the 2D renderer's resolve draw where it
		// has one (else a blit), or always by a framebuffer blit.
		enum class SceneResolve
		{
			Draw,
			Blit,
		};
		// Resolves a multisampled scene into the resolve target and binds framebuffer 0; returns the texture that
		// holds the finished scene (0 without a scene).
		GLuint resolveScene(SceneResolve by = SceneResolve::Draw);

		// Resolves the scene and composes it into the window with the letterbox by a framebuffer blit: the copy
		// for a 2D renderer that has no full-screen triangle.
		void updateFromSceneBuffer();

		// True when the scene goes into the window pixel for pixel and leaves no bars: same size, no offset.
		[[nodiscard]] bool sceneFillsWindow() const noexcept;
		// The multisampled scene texture (GL_TEXTURE_2D_MULTISAMPLE); 0 when the scene is not multisampled.
		[[nodiscard]] GLuint getMultisampledSceneTexture() const noexcept
		{
			return (SampleCount > 1) ? m_sceneTarget.texture : 0;
		}
		// The window got the scene straight from its samples: the resolve target is behind until a capture needs
		// it.
		void markResolveStale() noexcept { m_resolveStale = true; }

		void bindSceneToContext() const;
		static void BindToContext(GLuint frameBuffer);
		[[nodiscard]] GLuint getSceneFrameBuffer() const noexcept { return m_sceneTarget.frameBuffer; }
		// The texture to sample the finished scene from (the resolve target when multisampled).
		[[nodiscard]] GLuint getSceneTexture() const noexcept;
		[[nodiscard]] bool hasScene() const noexcept { return !m_sceneTarget.isEmpty(); }
		[[nodiscard]] bool hasSceneDepth() const noexcept { return (m_sceneTarget.depthBuffer != 0); }
		// Before a draw into the scene that may test or write depth: the depth buffer exists (made now, cleared to
		// 0, when this is the first such draw since the scene buffer was made). Leaves framebuffer 0 bound.
		void ensureSceneDepth();

		void setSceneResizeMode(ResizeMode mode);
		[[nodiscard]] ResizeMode getSceneResizeMode() const noexcept { return m_resizeMode; }
		// Sizes below 1 or beyond the driver's limit keep the current scene (logged).
		void setSceneBufferSize(Point size);
		[[nodiscard]] Point getSceneBufferSize() const noexcept { return m_sceneSize; }
		[[nodiscard]] Point getBackBufferSize() const noexcept { return m_backBufferSize; }
		void updateSceneSize();

		void setSceneTextureFilter(TextureFilter filter) noexcept { m_sceneTextureFilter = filter; }
		[[nodiscard]] TextureFilter getSceneTextureFilter() const noexcept { return m_sceneTextureFilter; }
		void setBackgroundColor(const ColorF& color) noexcept { m_backgroundColor = color; }
		[[nodiscard]] const ColorF& getBackgroundColor() const noexcept { return m_backgroundColor; }
		void setLetterboxColor(const ColorF& color) noexcept { m_letterboxColor = color; }
		[[nodiscard]] const ColorF& getLetterboxColor() const noexcept { return m_letterboxColor; }

		[[nodiscard]] LetterboxComposition getLetterboxComposition() const noexcept;

		// Reads the finished scene (row 0 the top); alpha 255.
		bool capture();
		[[nodiscard]] const Image& getScreenCapture() const noexcept { return m_screenshot; }

		// Clears with the whole target writable: no scissor, every channel, no second sRGB encoding.
		void clearTarget(GLuint frameBuffer, Point size, const ColorF& color);

	private:
		GL4BlendState& m_blend;
		GL4RasterizerState& m_rasterizer;
		GL4DepthStencilState& m_depthStencil;
		ResizeMode m_resizeMode = ResizeMode::Virtual;
		Point m_backBufferSize{800, 600};
		Point m_sceneSize{800, 600};
		GL4InternalTexture2D m_sceneTarget;
		GL4InternalTexture2D m_resolveTarget;
		ColorF m_letterboxColor = Scene::DefaultLetterBoxColor;
		ColorF m_backgroundColor = Scene::DefaultBackgroundColor;
		TextureFilter m_sceneTextureFilter = TextureFilter::Linear;
		Image m_screenshot;
		bool m_resolveStale = false;
		// The depth buffer was just made and never cleared.
		bool m_sceneDepthStale = true;

		void createTargets();
		// The single-sample target a multisampled scene resolves into; false when it cannot be made (logged).
		bool ensureResolveTarget();
		void destroyTargets();
		void applyResizeMode();
		void makeWritable();
		// Colour to the background, depth to 0 (the far end of the 3D pass's reversed depth).
		void clearScene();
		// Depth of the bound scene framebuffer to 0.
		void clearSceneDepth();
	};
}
