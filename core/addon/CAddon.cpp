/*
 * Keeps the add-ons in an array sorted by falling priority, which update and draw walk from the
 * front. Names are unique because add searches for the name first, and lookups are linear.
 */
#include "core/addon/CAddon.hpp"
#include <algorithm>
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		// The add-on's destructor runs while its entry is still in the array, with the name
		// already empty.
		void DestroyEntry(AddonEntry& entry) noexcept
		{
			entry.name.clear();
			entry.name.shrink_to_fit();
			entry.addon.reset();
		}
	}

	CAddon::CAddon() = default;

	CAddon::~CAddon()
	{
		removeAll();
	}

	bool CAddon::add(const StringView name, std::unique_ptr<IAddonObject>& addon, const int32 priority)
	{
		// Tested before the move, so on refusal the caller's pointer is untouched.
		if ((!addon) || find(name))
		{
			return false;
		}

		// Appended last, then sorted into place: with priorities 5 and 0 present, a new 5 lands
		// between them.
		m_addons.push_back(AddonEntry{std::move(addon), String{name}, priority});

		// Stable: among equal priorities the add-on registered earlier stays first.
		std::stable_sort(m_addons.begin(), m_addons.end(),
		                 [](const AddonEntry& a, const AddonEntry& b) { return (a.priority > b.priority); });
		return true;
	}

	void CAddon::remove(const StringView name)
	{
		// Searches by itself because erase needs an iterator, while find gives a const pointer.
		const auto it = std::find_if(m_addons.begin(), m_addons.end(),
		                             [name](const AddonEntry& entry) { return (StringView{entry.name} == name); });

		if (it == m_addons.end())
		{
			return;
		}

		DestroyEntry(*it);
		m_addons.erase(it);
	}

	void CAddon::removeAll()
	{
		for (auto& entry : m_addons)
		{
			DestroyEntry(entry);
		}
		m_addons.clear();
	}

	bool CAddon::isRegistered(const StringView name) const
	{
		return (find(name) != nullptr);
	}

	IAddonObject* CAddon::get(const StringView name)
	{
		const AddonEntry* entry = find(name);
		return entry ? entry->addon.get() : nullptr;
	}

	bool CAddon::update()
	{
		for (auto& entry : m_addons)
		{
			if (!entry.addon->update())
			{
				return false;
			}
		}
		return true;
	}

	void CAddon::draw()
	{
		for (const auto& entry : m_addons)
		{
			entry.addon->draw();
		}
	}

	const AddonEntry* CAddon::find(const StringView name) const noexcept
	{
		for (const auto& entry : m_addons)
		{
			if (StringView{entry.name} == name)
			{
				return &entry;
			}
		}
		return nullptr;
	}
}

ZELVO_COMPONENT_CLASS(Addon, CAddon)
