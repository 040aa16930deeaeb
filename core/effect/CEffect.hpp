#pragma once
#include <list>
#include "core/asset/AssetTable.hpp"
#include "core/effect/IZelvoEffect.hpp"

namespace zlv
{
	struct EffectEntry
	{
		std::unique_ptr<IEffectObject> effect;

		// Seconds.
		double age = 0.0;
	};

	struct EffectGroup
	{
		explicit EffectGroup(const double maxLifeTimeSec) : maxLifeTime{maxLifeTimeSec} {}

		EffectGroup(const EffectGroup&) = delete;
		EffectGroup& operator=(const EffectGroup&) = delete;

		// Remaining objects go in list order.
		~EffectGroup()
		{
			while (!entries.empty())
			{
				entries.pop_front();
			}
		}

		// In the order of addition; objects added while the group updates join the same walk.
		std::list<EffectEntry> entries;

		double maxLifeTime = 10.0;

		// The latest frame time, waiting for the next group update.
		double pendingDelta = 0.0;

		double speed = 1.0;

		bool paused = false;

		bool ready = true;

		// Set while the group's objects are being called; clearing or releasing the group then waits for the
		// running call to return instead of destroying the object under it.
		bool updating = false;

		bool clearRequested = false;

		bool releaseRequested = false;
	};

	class CEffect final : public IZelvoEffect
	{
	public:
		CEffect();
		~CEffect() override;

		void init() override;
		void update() override;
		[[nodiscard]] uint64 createEffect(double maxLifeTimeSec) override;
		void release(uint64 id) override;
		void add(uint64 id, std::unique_ptr<IEffectObject>& effect) override;
		[[nodiscard]] uint64 num_effects(uint64 id) override;
		void pause(uint64 id) override;
		[[nodiscard]] bool isPaused(uint64 id) override;
		void resume(uint64 id) override;
		void setSpeed(uint64 id, double speed) override;
		[[nodiscard]] double getSpeed(uint64 id) override;
		void setMaxLifeTime(uint64 id, double maxLifeTimeSec) override;
		[[nodiscard]] double getMaxLifeTime(uint64 id) override;
		void updateEffect(uint64 id) override;
		void clear(uint64 id) override;

	private:
		AssetTable<EffectGroup> m_effects{U"Effect"};

		// Microseconds; 0 until the first frame.
		uint64 m_previousTime = 0;
	};
}
