#pragma once
// Short-lived objects run by effect groups.
#include <memory>
#include "AssetHandle.hpp"
#include "Common.hpp"

namespace zlv
{
	// Implemented by the program and handed over to an effect group, which owns it from then on.
	class IEffectObject
	{
	public:
		virtual ~IEffectObject() = default;

		// t: the object's age in seconds. Returning false ends the object.
		virtual bool update(double t) = 0;
	};

	class Effect;

	template <>
	struct AssetTraits<Effect>
	{
		static constexpr StringView Name = U"Effect";
		static void ReleaseID(AssetID<AssetHandle<Effect>> id) noexcept;
	};

	// A group of effect objects, each updated every frame with its age until it returns false or outlives the
	// group's maximum life time. The group goes with the handle's last copy, and its objects with it.
	class Effect : public AssetHandle<Effect>
	{
	public:
		// The null group (it runs nothing); the engine must exist.
		Effect();
		explicit Effect(double maxLifeTimeSec);
		Effect(const Effect&) = default;
		Effect& operator=(const Effect&) = default;
		~Effect() override;

		// Takes the object; a paused group takes nothing, and the object handed over is then destroyed.
		const Effect& add(std::unique_ptr<IEffectObject>&& effect) const;
		template <class T, class... Args>
		const Effect& add(Args&&... args) const
		{
			return add(std::make_unique<T>(std::forward<Args>(args)...));
		}

		[[nodiscard]] size_t num_effects() const;
		[[nodiscard]] bool hasEffects() const { return num_effects() != 0; }

		void pause() const;
		[[nodiscard]] bool isPaused() const;
		void resume() const;

		void setSpeed(double speed) const;
		[[nodiscard]] double getSpeed() const;

		void setMaxLifeTime(double maxLifeTimeSec) const;
		[[nodiscard]] double getMaxLifeTime() const;

		// Applies the frame time gathered since the group's last step and runs its objects now (System::Update does
		// this every frame; a second step in the same frame adds no time).
		void update() const;
		// Destroys the group's objects.
		void clear() const;
	};
}

