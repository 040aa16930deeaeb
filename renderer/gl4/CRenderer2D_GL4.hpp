#pragma once
// The OpenGL 4 2D renderer: the shared slots and recorder (CRenderer2D_Common) plus the standard shaders, the
// constant buffers of the standard shaders, the GPU rings and the flush into the scene buffer.
#include "graphics/gl4/GL4.hpp"
#include "graphics/gl4/GL4ScenePass.hpp"
#include "renderer/gl4/GL4Vertex2DBatch.hpp"
#include "renderer/renderer2d/CRenderer2D_Common.hpp"
#include "zlv/ConstantBuffer.hpp"
#include "zlv/FilePath.hpp"
#include "zlv/TextureFilter.hpp"

namespace zlv
{
	class CRenderer_GL4;
	class CShader_GL4;
	class CTexture_GL4;

	// The sprite vertex shader's block (std140, 48 bytes).
	struct VSConstants2D
	{
		Float4 transform[2] = {Float4{0, 0, 0, 0}, Float4{0, 0, 0, 0}};
		Float4 colorMul{1, 1, 1, 1};
	};
	static_assert(sizeof(VSConstants2D) == 48);

	// The 2D pixel shaders' block (std140, 80 bytes).
	struct PSConstants2D
	{
		Float4 colorAdd{0, 0, 0, 0};
		Float4 sdfParam{0.5f, 0.5f, 0, 0};
		Float4 sdfOutlineColor{0, 0, 0, 1};
		Float4 sdfShadowColor{0, 0, 0, 0.5f};
		Float4 internal{0, 0, 0, 0};
	};
	static_assert(sizeof(PSConstants2D) == 80);

	// The screen matrix of a w x h viewport: its top-left pixel corner at (-1, 1), y down.
	[[nodiscard]] Mat3x2 ScreenMatrix2D(float width, float height) noexcept;

	// The sprite shader's two rows for the combined transform under OpenGL (y negated: scene row 0 is the first
	// framebuffer row).
	void WriteTransformGL4(const Mat3x2& transform, const Mat3x2& screen, Float4 (&out)[2]) noexcept;

	class CRenderer2D_GL4 final : public CRenderer2D_Common, public IGL4ScenePass
	{
	public:
		CRenderer2D_GL4();
		~CRenderer2D_GL4() override;
		void init() override;

		// Where init loads the standard shaders from (engine resources); another set lets a test make one go
		// missing.
		struct StandardShaderPaths
		{
			FilePath spriteVS;
			FilePath fullscreenTriangleVS;
			FilePath shapePS;
			FilePath squareDotPS;
			FilePath roundDotPS;
			FilePath texturePS;
			FilePath fullscreenTrianglePS;
			FilePath multisampledCopyPS;
			// The same copy for a window that keeps no alpha (optional too).
			FilePath multisampledOpaqueCopyPS;
			// The resolve of the multisampled scene into the single-sample scene texture (optional).
			FilePath multisampledResolvePS;
		};
		[[nodiscard]] static StandardShaderPaths DefaultShaderPaths();
		void init(const StandardShaderPaths& paths);
		void flush() override;
		[[nodiscard]] const Texture& getBoxShadowTexture() const override;

		// Draws the texture bound to unit 0 into the window (framebuffer 0) over the letterbox scene rectangle:
		// the end-of-frame scene copy. One draw call, one triangle. With multisampled set, unit 0 holds the
		// multisampled scene instead (GL_TEXTURE_2D_MULTISAMPLE), which must fill the window pixel for pixel: its
		// samples are averaged on the way, so no separate resolve pass is needed.
		void drawFullScreenTriangle(TextureFilter filter, bool multisampled = false) override;
		// False when the averaging shader of the multisampled copy could not be made.
		[[nodiscard]] bool canCopyMultisampled() const noexcept override
		{
			return m_multisampledCopyPS && (not m_multisampledCopyPS->isEmpty());
		}
		// Whether the multisampled copy averages alpha too. It leaves alpha out where the window's framebuffer has
		// no alpha bits to store it in (and its shader could be made): the window then shows the very same pixels.
		[[nodiscard]] bool multisampledCopyWritesAlpha() const noexcept { return (not m_opaqueCopy); }
		// Draws the resolve into the bound draw framebuffer; the driver's blit would compile its own programs for
		// the first letterboxed frame, where this one shares the copy's vertex program.
		bool drawMultisampledResolve(Point size) override;

	private:
		// One full-screen triangle with the scene copy's states, bound by the caller's framebuffer and viewport.
		void drawSceneCopyTriangle(PixelShaderID pixelShader);

		CRenderer_GL4* m_pRenderer = nullptr;
		CShader_GL4* m_pShader = nullptr;
		CTexture_GL4* m_pTexture = nullptr;

		struct StandardVS
		{
			VertexShader sprite;
			VertexShader fullscreenTriangle;
		};
		struct StandardPS
		{
			PixelShader shape;
			PixelShader squareDot;
			PixelShader roundDot;
			PixelShader texture;
			PixelShader fullscreenTriangle;
		};
		// The full-screen triangle pair is loaded with the others, so a missing one fails start-up like the rest;
		// the renderer component composes the scene into the window itself.
		// Made in init: handles need the engine, which is not reachable while the components are constructed.
		std::unique_ptr<StandardVS> m_standardVS;
		std::unique_ptr<StandardPS> m_standardPS;
		std::unique_ptr<PixelShader> m_multisampledCopyPS;
		std::unique_ptr<PixelShader> m_multisampledOpaqueCopyPS;
		std::unique_ptr<PixelShader> m_multisampledResolvePS;
		bool m_opaqueCopy = false;

		ConstantBuffer<VSConstants2D> m_vsConstants2D;
		ConstantBuffer<PSConstants2D> m_psConstants2D;
		GL4Vertex2DBatch m_gpuBatch;
		mutable std::unique_ptr<Texture> m_boxShadowTexture;
		mutable std::unique_ptr<Texture> m_nullBoxShadow;
		bool m_initialized = false;
		GLuint m_emptyVertexArray = 0;

		void execute();
		void uploadConstants();
		void bindTexture(uint32 unit, uint64 id);
	};
}
