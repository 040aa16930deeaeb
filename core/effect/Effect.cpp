/*
 * Forwards calls on an effect handle to the engine's effect component, passing the number behind
 * the handle's ID. Constructing with a life time makes a group there and ReleaseID gives it back;
 * no group state is kept on this side. The calls go through the component's slot, so they need a
 * running engine.
 */
#include "zlv/Effect.hpp"

#include "core/asset/AssetTable.hpp"
#include "core/effect/IZelvoEffect.hpp"
#include "core/engine/EngineCore.hpp"

namespace zlv
{
	void AssetTraits<Effect>::ReleaseID(const AssetID<AssetHandle<Effect>> id) noexcept
	{
		// Teardown empties a slot as soon as its component is destroyed, so a handle let go by a
		// later component finds null here and has nothing to give back.
		if (IZelvoEffect* const effect = ZELVO_ENGINE(Effect))
		{
			effect->release(id.value());
		}
	}

	namespace
	{
		[[nodiscard]] AssetID<AssetHandle<Effect>> Created(const uint64 id) noexcept
		{
			detail::ReportAssetCreated();
			return AssetID<AssetHandle<Effect>>{id};
		}
	}

	Effect::Effect() = default;

	Effect::Effect(const double maxLifeTimeSec) : AssetHandle{Created(ZELVO_ENGINE(Effect)->createEffect(maxLifeTimeSec))}
	{
	}

	Effect::~Effect() = default;

	const Effect& Effect::add(std::unique_ptr<IEffectObject>&& effect) const
	{
		// Passed as an lvalue, so a paused group can leave the object in the caller's pointer.
		ZELVO_ENGINE(Effect)->add(id().value(), effect);
		return *this;
	}

	size_t Effect::num_effects() const
	{
		return static_cast<size_t>(ZELVO_ENGINE(Effect)->num_effects(id().value()));
	}

	void Effect::pause() const
	{
		ZELVO_ENGINE(Effect)->pause(id().value());
	}

	bool Effect::isPaused() const
	{
		return ZELVO_ENGINE(Effect)->isPaused(id().value());
	}

	void Effect::resume() const
	{
		ZELVO_ENGINE(Effect)->resume(id().value());
	}

	void Effect::setSpeed(const double speed) const
	{
		ZELVO_ENGINE(Effect)->setSpeed(id().value(), speed);
	}

	double Effect::getSpeed() const
	{
		return ZELVO_ENGINE(Effect)->getSpeed(id().value());
	}

	void Effect::setMaxLifeTime(const double maxLifeTimeSec) const
	{
		ZELVO_ENGINE(Effect)->setMaxLifeTime(id().value(), maxLifeTimeSec);
	}

	double Effect::getMaxLifeTime() const
	{
		return ZELVO_ENGINE(Effect)->getMaxLifeTime(id().value());
	}

	void Effect::update() const
	{
		ZELVO_ENGINE(Effect)->updateEffect(id().value());
	}

	void Effect::clear() const
	{
		ZELVO_ENGINE(Effect)->clear(id().value());
	}
}
