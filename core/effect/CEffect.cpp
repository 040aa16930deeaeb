/*
 * Runs groups of timed effect objects addressed by id. Once per frame update() turns the elapsed
 * time into a pending delta for each group; updateEffect() then adds that delta to the ages of the
 * group's objects, updates them and removes those that are finished or too old. Without a fresh
 * update() the ages stand still. While a group is being walked, clear() and release() only set a
 * flag, which updateEffect() acts on after the walk.
 */
#include "core/effect/CEffect.hpp"
#include <cmath>
#include "zlv/Error.hpp"
#include "zlv/Time.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CEffect::CEffect() = default;

	CEffect::~CEffect()
	{
		m_effects.destroy();
	}

	void CEffect::init()
	{
		auto nullGroup = std::make_unique<EffectGroup>(10.0);

		if (!nullGroup->ready)
		{
			throw EngineError{U"Null Effect initialization failed"};
		}

		if (m_effects[0] == nullptr)
		{
			m_effects.setNullData(std::move(nullGroup));
		}
	}

	void CEffect::update()
	{
		const uint64 now = Time::GetMicrosec();

		if (m_previousTime == 0)
		{
			m_previousTime = now;
			return;
		}

		const uint64 elapsed = (now - m_previousTime);
		m_previousTime = now;

		// Groups are added and released on this thread only, so the walk needs no lock.
		for (auto& [id, group] : m_effects)
		{
			if (group->paused)
			{
				group->pendingDelta = 0.0;
			}
			else
			{
				// Whole microseconds, then seconds: 16,667 elapsed at speed 0.5 is 8333.5, cut to
				// 8333, or 0.008333 s. The value replaces an unused one rather than adding to it.
				group->pendingDelta = std::trunc(static_cast<double>(elapsed) * group->speed) / 1'000'000.0;
			}
		}
	}

	uint64 CEffect::createEffect(const double maxLifeTimeSec)
	{
		auto group = std::make_unique<EffectGroup>(maxLifeTimeSec);

		if (!group->ready)
		{
			return 0;
		}

		return m_effects.add(std::move(group));
	}

	void CEffect::release(const uint64 id)
	{
		// Id 0 belongs to the null group set in init() and is what createEffect() returns on
		// failure, so it is not released here.
		if (id == 0)
		{
			return;
		}

		if (EffectGroup* group = m_effects[id]; group && group->updating)
		{
			group->releaseRequested = true;
			return;
		}

		m_effects.erase(id);
	}

	void CEffect::add(const uint64 id, std::unique_ptr<IEffectObject>& effect)
	{
		if (!effect)
		{
			return;
		}

		EffectGroup* group = m_effects[id];

		if ((group == nullptr) || group->paused)
		{
			return;
		}

		group->entries.push_back(EffectEntry{std::move(effect), 0.0});
	}

	uint64 CEffect::num_effects(const uint64 id)
	{
		const EffectGroup* group = m_effects[id];
		return group ? group->entries.size() : 0;
	}

	void CEffect::pause(const uint64 id)
	{
		if (EffectGroup* group = m_effects[id])
		{
			group->paused = true;
		}
	}

	bool CEffect::isPaused(const uint64 id)
	{
		const EffectGroup* group = m_effects[id];
		return group ? group->paused : false;
	}

	void CEffect::resume(const uint64 id)
	{
		if (EffectGroup* group = m_effects[id])
		{
			group->paused = false;
		}
	}

	void CEffect::setSpeed(const uint64 id, const double speed)
	{
		if (EffectGroup* group = m_effects[id])
		{
			group->speed = speed;
		}
	}

	double CEffect::getSpeed(const uint64 id)
	{
		const EffectGroup* group = m_effects[id];
		return group ? group->speed : 0.0;
	}

	void CEffect::setMaxLifeTime(const uint64 id, const double maxLifeTimeSec)
	{
		if (EffectGroup* group = m_effects[id])
		{
			group->maxLifeTime = maxLifeTimeSec;
		}
	}

	double CEffect::getMaxLifeTime(const uint64 id)
	{
		const EffectGroup* group = m_effects[id];
		return group ? group->maxLifeTime : 0.0;
	}

	void CEffect::updateEffect(const uint64 id)
	{
		EffectGroup* group = m_effects[id];

		// A nested update of the same group (from inside one of its objects) would walk a list that is
		// being walked; the outer walk reaches every object anyway.
		if ((group == nullptr) || group->updating)
		{
			return;
		}

		for (auto& entry : group->entries)
		{
			entry.age += group->pendingDelta;
		}
		// Used up here, so a second call in the same frame updates the objects without ageing
		// them.
		group->pendingDelta = 0.0;

		group->updating = true;

		for (auto it = group->entries.begin(); it != group->entries.end();)
		{
			// Ages can go below zero when the speed is negative; such objects are kept but not
			// updated.
			if (it->age < 0.0)
			{
				++it;
				continue;
			}

			if (it->age > group->maxLifeTime)
			{
				it = group->entries.erase(it);
				continue;
			}

			const bool keep = it->effect->update(it->age);

			// Checked before touching the list again: the object just updated may have asked for
			// its own group to be cleared or released.
			if (group->clearRequested || group->releaseRequested)
			{
				break;
			}

			it = keep ? std::next(it) : group->entries.erase(it);
		}

		group->updating = false;

		// Release wins over clear, and the group must not be used after the erase, hence the
		// immediate return.
		if (group->releaseRequested)
		{
			m_effects.erase(id);
			return;
		}

		if (group->clearRequested)
		{
			group->clearRequested = false;
			group->entries.clear();
		}
	}

	void CEffect::clear(const uint64 id)
	{
		EffectGroup* group = m_effects[id];

		if (group == nullptr)
		{
			return;
		}

		if (group->updating)
		{
			group->clearRequested = true;
			return;
		}

		// In list order, as the objects were added.
		while (!group->entries.empty())
		{
			group->entries.pop_front();
		}
	}
}

ZELVO_COMPONENT_CLASS(Effect, CEffect)
