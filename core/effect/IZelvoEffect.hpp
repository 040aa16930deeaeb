#pragma once
// Effect groups driven by the frame clock.
#include <memory>
#include "zlv/Effect.hpp"

namespace zlv
{
	class IZelvoEffect
	{
	public:
		virtual ~IZelvoEffect() = default;
		virtual void init() = 0;

		// Once per frame: hands every group the time since the previous frame.
		virtual void update() = 0;

		// 0 when no group can be made.
		[[nodiscard]] virtual uint64 createEffect(double maxLifeTimeSec) = 0;
		virtual void release(uint64 id) = 0;

		// Takes the object unless the group is paused (then it stays with the caller).
		virtual void add(uint64 id, std::unique_ptr<IEffectObject>& effect) = 0;

		[[nodiscard]] virtual uint64 num_effects(uint64 id) = 0;
		virtual void pause(uint64 id) = 0;
		[[nodiscard]] virtual bool isPaused(uint64 id) = 0;
		virtual void resume(uint64 id) = 0;
		virtual void setSpeed(uint64 id, double speed) = 0;
		[[nodiscard]] virtual double getSpeed(uint64 id) = 0;
		virtual void setMaxLifeTime(uint64 id, double maxLifeTimeSec) = 0;
		[[nodiscard]] virtual double getMaxLifeTime(uint64 id) = 0;
		virtual void updateEffect(uint64 id) = 0;
		virtual void clear(uint64 id) = 0;
	};
}
