/*
 * Fills the renderer's place when there is no window or device. It declares no data members:
 * settings passed in are not kept, and the matching getters give fixed answers. The frame calls
 * can come in any order, since none leaves a trace for the next.
 */
#pragma once
#include "graphics/renderer/IZelvoRenderer.hpp"

namespace zlv
{
	// The headless back end: frames exist only as a sequence of calls, and the scene has no size.
	class CRenderer_Null final : public IZelvoRenderer
	{
	public:
		~CRenderer_Null() override;
		[[nodiscard]] EngineOption::Renderer getRendererType() const noexcept override;
		// Passes the initialisation on to the shader and mesh components.
		void init() override;
		[[nodiscard]] StringView getName() const noexcept override;
		void clear() override;
		void flush() override;
		bool present() override;
		void setVSyncEnabled(bool enabled) override;
		[[nodiscard]] bool isVSyncEnabled() const noexcept override;
		bool captureScreenshot() override;
		// The reference is to one shared empty image.
		[[nodiscard]] const Image& getScreenCapture() const override;
		void setSceneResizeMode(ResizeMode mode) override;
		[[nodiscard]] ResizeMode getSceneResizeMode() const noexcept override;
		void setSceneBufferSize(Point size) override;
		// Returns (0, 0) whatever setSceneBufferSize was given.
		[[nodiscard]] Point getSceneBufferSize() const noexcept override;
		void setSceneTextureFilter(TextureFilter filter) override;
		[[nodiscard]] TextureFilter getSceneTextureFilter() const noexcept override;
		void setBackgroundColor(const ColorF& color) override;
		[[nodiscard]] const ColorF& getBackgroundColor() const noexcept override;
		void setLetterboxColor(const ColorF& color) override;
		[[nodiscard]] const ColorF& getLetterboxColor() const noexcept override;
		[[nodiscard]] LetterboxComposition getLetterboxComposition() const noexcept override;
		// Does nothing, as the size is constant.
		void updateSceneSize() override;
	};
}
