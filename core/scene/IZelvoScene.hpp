#pragma once
// The scene clock, advanced once per frame.
#include "zlv/Common.hpp"

namespace zlv
{
	struct SceneTime
	{
		double time = 0.0;
		double deltaTime = 0.0;
		double maxDeltaTime = 0.1;
		// Nanoseconds since process start at the previous update; 0 means no update yet.
		uint64 lastUpdateNanosec = 0;
	};

	class IZelvoScene
	{
	public:
		virtual ~IZelvoScene() = default;
		virtual void update() = 0;
		[[nodiscard]] virtual int32& getFrameCounter() noexcept = 0;
		[[nodiscard]] virtual SceneTime& getSceneTime() noexcept = 0;
	};
}
