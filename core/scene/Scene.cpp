#include "zlv/Scene.hpp"

#include "core/engine/EngineCore.hpp"
#include "core/scene/IZelvoScene.hpp"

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
}
