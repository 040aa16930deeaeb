#pragma once
// Program add-ons updated and drawn once per frame.
#include <memory>
#include "zlv/Addon.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	class IZelvoAddon
	{
	public:
		virtual ~IZelvoAddon() = default;

		// Takes the add-on unless the name is in use; then the caller keeps it and false is returned.
		virtual bool add(StringView name, std::unique_ptr<IAddonObject>& addon, int32 priority) = 0;

		virtual void remove(StringView name) = 0;
		virtual void removeAll() = 0;
		[[nodiscard]] virtual bool isRegistered(StringView name) const = 0;

		// Still owned by the component; null when no add-on has that name.
		[[nodiscard]] virtual IAddonObject* get(StringView name) = 0;

		virtual bool update() = 0;
		virtual void draw() = 0;
	};
}
