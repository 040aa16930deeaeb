/*
 * Advances the scene clock: each update counts a frame, measures the time since the previous one,
 * caps it and adds it to the running total.
 */
#include "core/scene/CScene.hpp"

#include <algorithm>
#include "zlv/Time.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CScene::CScene() = default;

	CScene::~CScene() = default;

	void CScene::update()
	{
		updateAt(Time::GetNanosec());
	}

	void CScene::updateAt(uint64 nowNanosec) noexcept
	{
		++m_frameCount;

		const double rawDelta = (m_sceneTime.lastUpdateNanosec == 0)
		                            ? 0.0
		                            : static_cast<double>(nowNanosec - m_sceneTime.lastUpdateNanosec) / 1e9;

		// The cap keeps a stall (a breakpoint, a dragged window) from becoming one huge step.
		m_sceneTime.deltaTime = std::min(m_sceneTime.maxDeltaTime, rawDelta);
		// Stores the real instant, not the capped one, so time cut from a stall is dropped for
		// good. With a cap of 0.1, a two-second stall moves the scene by 0.1 s.
		m_sceneTime.lastUpdateNanosec = nowNanosec;
		m_sceneTime.time += m_sceneTime.deltaTime;
	}

	int32& CScene::getFrameCounter() noexcept
	{
		return m_frameCount;
	}

	SceneTime& CScene::getSceneTime() noexcept
	{
		return m_sceneTime;
	}
}

ZELVO_COMPONENT_CLASS(Scene, CScene)
