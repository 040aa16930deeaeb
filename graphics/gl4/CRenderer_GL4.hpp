#pragma once
// The OpenGL 4 renderer: a core 4.1+ context on the SDL window, created and used on the main thread.
#include <memory>
#include "graphics/gl4/GL4BackBuffer.hpp"
#include "graphics/gl4/GL4StateManagers.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"

struct SDL_Window;

namespace zlv
{
	class CTexture_GL4;

	class CRenderer_GL4 final : public IZelvoRenderer
	{
	public:
		CRenderer_GL4();
		~CRenderer_GL4() override;
		[[nodiscard]] EngineOption::Renderer getRendererType() const noexcept override;
		// Warms the heap that the context and the first frame fill.
		void prepare(const std::atomic<bool>& windowReady) override;
		void init() override;
		[[nodiscard]] StringView getName() const noexcept override;
		void clear() override;
		void flush() override;
		bool present() override;
		void setVSyncEnabled(bool enabled) override;
		[[nodiscard]] bool isVSyncEnabled() const noexcept override;
		bool captureScreenshot() override;
		[[nodiscard]] const Image& getScreenCapture() const override;
		void setSceneResizeMode(ResizeMode mode) override;
		[[nodiscard]] ResizeMode getSceneResizeMode() const noexcept override;
		void setSceneBufferSize(Point size) override;
		[[nodiscard]] Point getSceneBufferSize() const noexcept override;
		void setSceneTextureFilter(TextureFilter filter) override;
		[[nodiscard]] TextureFilter getSceneTextureFilter() const noexcept override;
		void setBackgroundColor(const ColorF& color) override;
		[[nodiscard]] const ColorF& getBackgroundColor() const noexcept override;
		void setLetterboxColor(const ColorF& color) override;
		[[nodiscard]] const ColorF& getLetterboxColor() const noexcept override;
		[[nodiscard]] LetterboxComposition getLetterboxComposition() const noexcept override;
		void updateSceneSize() override;

		// For the OpenGL 2D and 3D renderers and texture objects.
		[[nodiscard]] GL4BackBuffer& getBackBuffer() noexcept { return *m_backBuffer; }
		[[nodiscard]] GL4BlendState& getBlendState() noexcept { return *m_blendState; }
		[[nodiscard]] GL4RasterizerState& getRasterizerState() noexcept { return *m_rasterizerState; }
		[[nodiscard]] GL4DepthStencilState& getDepthStencilState() noexcept { return *m_depthStencilState; }
		[[nodiscard]] GL4SamplerState& getSamplerState() noexcept { return *m_samplerState; }
		[[nodiscard]] CTexture_GL4* getTextureComponent() noexcept { return m_texture; }

		// Display refresh rate in Hz (60 when SDL reports none).
		[[nodiscard]] double getRefreshRate() const noexcept { return m_refreshRate; }

		// The swap interval last given to SDL (1 on, 0 off), for checking that the flag never lies.
		[[nodiscard]] int32 getAppliedSwapInterval() const noexcept { return m_swapInterval; }

	private:
		SDL_Window* m_window = nullptr;
		void* m_context = nullptr;
		CTexture_GL4* m_texture = nullptr;
		std::unique_ptr<GL4BlendState> m_blendState;
		std::unique_ptr<GL4RasterizerState> m_rasterizerState;
		std::unique_ptr<GL4DepthStencilState> m_depthStencilState;
		std::unique_ptr<GL4SamplerState> m_samplerState;
		std::unique_ptr<GL4BackBuffer> m_backBuffer;
		bool m_vSyncEnabled = true;
		int32 m_swapInterval = -1;
		double m_refreshRate = 60.0;

		void createContext();
		void applySwapInterval();
	};
}
