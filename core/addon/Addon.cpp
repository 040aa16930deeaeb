/*
 * Forwards the public add-on functions to the engine's add-on component, which holds all the
 * state. `addon` goes on by reference, so a refused add-on stays with the caller.
 */
#include "zlv/Addon.hpp"

#include "core/addon/IZelvoAddon.hpp"
#include "core/engine/EngineCore.hpp"

namespace zlv::Addon
{
	bool Register(const StringView name, std::unique_ptr<IAddonObject>& addon, const int32 priority)
	{
		return ZELVO_ENGINE(Addon)->add(name, addon, priority);
	}

	void Unregister(const StringView name)
	{
		ZELVO_ENGINE(Addon)->remove(name);
	}

	void UnregisterAll()
	{
		ZELVO_ENGINE(Addon)->removeAll();
	}

	bool IsRegistered(const StringView name)
	{
		return ZELVO_ENGINE(Addon)->isRegistered(name);
	}

	IAddonObject* Get(const StringView name)
	{
		return ZELVO_ENGINE(Addon)->get(name);
	}
}
