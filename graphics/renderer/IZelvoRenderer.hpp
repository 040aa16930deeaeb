#pragma once
// The graphics back end's frame spine: the frame loop calls clear at the start of a frame and flush and present at
// its end; everything about the scene buffer (size, resize mode, colours, letterbox) goes through it.
#include <atomic>
#include "zlv/Color.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Rect.hpp"
#include "zlv/Scene.hpp"
#include "zlv/String.hpp"
#include "zlv/TextureFilter.hpp"

namespace zlv
{
	class Image;

	// Where the scene buffer lies in the back buffer: scene pixels to back-buffer pixels, and the scene rectangle in
	// back-buffer pixels.
	struct LetterboxComposition
	{
		float scale = 1.0f;
		RectF sceneRect{0, 0, 0, 0};
	};

	// The composition of a scene size inside a back-buffer size, in single precision as every back end computes it.
	[[nodiscard]] LetterboxComposition ComputeLetterboxComposition(Point backBufferSize, Point sceneSize) noexcept;

	class IZelvoRenderer
	{
	public:
		virtual ~IZelvoRenderer() = default;
		[[nodiscard]] virtual EngineOption::Renderer getRendererType() const noexcept = 0;
		// On the main thread while the window thread creates the window, before init: work that needs neither the
		// window nor a context. Returns soon after `windowReady` has become true.
		virtual void prepare([[maybe_unused]] const std::atomic<bool>& windowReady) {}
		virtual void init() = 0;
		[[nodiscard]] virtual StringView getName() const noexcept = 0;
		virtual void clear() = 0;
		virtual void flush() = 0;
		virtual bool present() = 0;
		virtual void setVSyncEnabled(bool enabled) = 0;
		[[nodiscard]] virtual bool isVSyncEnabled() const noexcept = 0;
		virtual bool captureScreenshot() = 0;
		[[nodiscard]] virtual const Image& getScreenCapture() const = 0;
		virtual void setSceneResizeMode(ResizeMode mode) = 0;
		[[nodiscard]] virtual ResizeMode getSceneResizeMode() const noexcept = 0;
		virtual void setSceneBufferSize(Point size) = 0;
		[[nodiscard]] virtual Point getSceneBufferSize() const noexcept = 0;
		virtual void setSceneTextureFilter(TextureFilter filter) = 0;
		[[nodiscard]] virtual TextureFilter getSceneTextureFilter() const noexcept = 0;
		virtual void setBackgroundColor(const ColorF& color) = 0;
		[[nodiscard]] virtual const ColorF& getBackgroundColor() const noexcept = 0;
		virtual void setLetterboxColor(const ColorF& color) = 0;
		[[nodiscard]] virtual const ColorF& getLetterboxColor() const noexcept = 0;
		[[nodiscard]] virtual LetterboxComposition getLetterboxComposition() const noexcept = 0;
		virtual void updateSceneSize() = 0;
	};
}
