/*
 * Gives the Scene functions their bodies: frame count and timing come from the Scene component,
 * while size, colours, resize mode and letterbox come from the Renderer component. Nothing is
 * stored here, so each call sees the component's current value.
 */
#include "zlv/Scene.hpp"

#include "core/engine/EngineCore.hpp"
#include "core/scene/IZelvoScene.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"

namespace zlv::Scene
{
	int32 FrameCount() noexcept
	{
		return ZELVO_ENGINE(Scene)->getFrameCounter();
	}

	double Time() noexcept
	{
		return ZELVO_ENGINE(Scene)->getSceneTime().time;
	}

	double DeltaTime() noexcept
	{
		return ZELVO_ENGINE(Scene)->getSceneTime().deltaTime;
	}

	double GetMaxDeltaTime() noexcept
	{
		return ZELVO_ENGINE(Scene)->getSceneTime().maxDeltaTime;
	}

	void SetMaxDeltaTime(double timeSec) noexcept
	{
		// NaN counts as negative: a NaN cap would turn the scene time into NaN for good.
		ZELVO_ENGINE(Scene)->getSceneTime().maxDeltaTime = (timeSec >= 0.0) ? timeSec : 0.0;
	}

	void Resize(const Point size)
	{
		ZELVO_ENGINE(Renderer)->setSceneBufferSize(size);
	}

	void Resize(const int32 width, const int32 height)
	{
		Resize(Point{width, height});
	}

	Point Size()
	{
		return ZELVO_ENGINE(Renderer)->getSceneBufferSize();
	}

	int32 Width()
	{
		return Size().x;
	}

	int32 Height()
	{
		return Size().y;
	}

	Point Center()
	{
		const Point size = Size();
		// Integer division drops the half pixel: a width of 801 gives 400 here, while CenterF
		// gives 400.5.
		return Point{size.x / 2, size.y / 2};
	}

	Vec2 CenterF()
	{
		const Point size = Size();
		return Vec2{size.x * 0.5, size.y * 0.5};
	}

	zlv::Rect Rect()
	{
		return zlv::Rect{Size()};
	}

	void SetBackground(const ColorF& color)
	{
		ZELVO_ENGINE(Renderer)->setBackgroundColor(color);
	}

	const ColorF& GetBackground()
	{
		return ZELVO_ENGINE(Renderer)->getBackgroundColor();
	}

	void SetLetterbox(const ColorF& color)
	{
		ZELVO_ENGINE(Renderer)->setLetterboxColor(color);
	}

	const ColorF& GetLetterBox()
	{
		return ZELVO_ENGINE(Renderer)->getLetterboxColor();
	}

	void SetResizeMode(const ResizeMode resizeMode)
	{
		ZELVO_ENGINE(Renderer)->setSceneResizeMode(resizeMode);
	}

	ResizeMode GetResizeMode()
	{
		return ZELVO_ENGINE(Renderer)->getSceneResizeMode();
	}

	// Undoes the letterbox placement by taking off the bar and then dividing by the scale. With
	// scale 1.8 and the scene starting at x 240, a client x of 960 becomes (960 - 240) / 1.8,
	// about 400. The result is not clamped, so a position over a bar gives a coordinate below 0 or
	// beyond the scene size.
	Vec2 ClientToScene(const Vec2 pos)
	{
		const LetterboxComposition composition = ZELVO_ENGINE(Renderer)->getLetterboxComposition();
		const double inverse = 1.0 / static_cast<double>(composition.scale);
		return Vec2{(pos.x - composition.sceneRect.x) * inverse, (pos.y - composition.sceneRect.y) * inverse};
	}
}
