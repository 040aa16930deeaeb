#pragma once
#include "core/addon/IZelvoAddon.hpp"
#include "zlv/Array.hpp"

namespace zlv
{
	struct AddonEntry
	{
		std::unique_ptr<IAddonObject> addon;

		String name;

		int32 priority = 0;
	};

	// Add-ons in one array, higher priority first; one order serves update and draw. Main thread only.
	class CAddon final : public IZelvoAddon
	{
	public:
		CAddon();

		// Destroys the add-ons in array order, each entry's name before its object.
		~CAddon() override;

		bool add(StringView name, std::unique_ptr<IAddonObject>& addon, int32 priority) override;
		void remove(StringView name) override;
		void removeAll() override;
		[[nodiscard]] bool isRegistered(StringView name) const override;
		[[nodiscard]] IAddonObject* get(StringView name) override;

		// Stops at the first add-on that returns false.
		bool update() override;

		void draw() override;

	private:
		Array<AddonEntry> m_addons;

		[[nodiscard]] const AddonEntry* find(StringView name) const noexcept;
	};
}
