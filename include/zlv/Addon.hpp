#pragma once
// Program add-ons: named objects that take part in every frame.
#include <memory>
#include "Common.hpp"
#include "String.hpp"

namespace zlv
{
	// Implemented by the program. The engine calls draw before the print overlay and the frame's flush, and update
	// as the last step of each System::Update.
	class IAddonObject
	{
	public:
		virtual ~IAddonObject() = default;

		// The add-on's own set-up; the engine never calls it (registration initialises nothing), so the program
		// calls it when it wants to before handing the add-on over.
		virtual bool init() { return true; }

		// False ends the program's main loop.
		virtual bool update() { return true; }

		virtual void draw() const {}
	};
}

// Add-ons: named objects that take part in every frame (see IAddonObject), higher priorities first.
namespace zlv::Addon
{
	// False when an add-on of that name is registered already; the object then stays in `addon`.
	bool Register(StringView name, std::unique_ptr<IAddonObject>& addon, int32 priority = 0);

	template <class AddonType>
	bool Register(const StringView name, std::unique_ptr<AddonType>& addon, const int32 priority = 0)
	{
		std::unique_ptr<IAddonObject> base{addon.release()};
		const bool registered = Register(name, base, priority);
		addon.reset(static_cast<AddonType*>(base.release()));
		return registered;
	}

	// The same for an object handed over for good: refused, it is destroyed.
	inline bool Register(const StringView name, std::unique_ptr<IAddonObject>&& addon, const int32 priority = 0)
	{
		return Register(name, addon, priority);
	}

	// Destroys the add-on of that name, if any.
	void Unregister(StringView name);
	void UnregisterAll();

	[[nodiscard]] bool IsRegistered(StringView name);

	// The registered object (still owned by the engine), nullptr when none has that name.
	[[nodiscard]] IAddonObject* Get(StringView name);
}
