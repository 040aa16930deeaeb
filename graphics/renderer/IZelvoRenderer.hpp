#pragma once
// The graphics back end: frame start, end and presentation, and the scene buffer.
#include "zlv/Color.hpp"
#include "zlv/EngineOptions.hpp"
#include "zlv/PointVector.hpp"
#include "zlv/Scene.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	class Image;

	// How the scene buffer sits in the back buffer: the scale and the scene rectangle in back-buffer pixels.
	struct LetterboxComposition
	{
		float scale = 1.0f;
		Vec2 scenePos{0, 0};
		Vec2 sceneSize{0, 0};
	};

	class IZelvoRenderer
	{
	public:
		[[nodiscard]] static IZelvoRenderer* Create();

		virtual ~IZelvoRenderer() = default;
		[[nodiscard]] virtual EngineOption::Renderer getRendererType() const noexcept = 0;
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
		virtual void setBackgroundColor(const ColorF& color) = 0;
		[[nodiscard]] virtual const ColorF& getBackgroundColor() const noexcept = 0;
		virtual void setLetterboxColor(const ColorF& color) = 0;
		[[nodiscard]] virtual const ColorF& getLetterboxColor() const noexcept = 0;
		[[nodiscard]] virtual LetterboxComposition getLetterboxComposition() const noexcept = 0;
		virtual void updateSceneSize() = 0;
	};
}
