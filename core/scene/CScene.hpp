#pragma once
#include "core/scene/IZelvoScene.hpp"

namespace zlv
{
	class CScene final : public IZelvoScene
	{
	public:
		CScene();
		~CScene() override;
		void update() override;
		[[nodiscard]] int32& getFrameCounter() noexcept override;
		[[nodiscard]] SceneTime& getSceneTime() noexcept override;

		// One clock step at a given instant; update() passes the current time.
		void updateAt(uint64 nowNanosec) noexcept;

	private:
		int32 m_frameCount = 0;
		SceneTime m_sceneTime;
	};
}
