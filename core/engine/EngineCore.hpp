#pragma once
// The engine object: one owning pointer per component, in slot order (also the order of creation and of
// destruction), from the component table (EngineComponents.hpp). Include the interface header of a component to
// call it through ZELVO_ENGINE.
#include <atomic>
#include "zlv/String.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	struct EngineCore
	{
		// Creates every component in slot order, then makes the engine reachable. A component that cannot be
		// created ends the process.
		EngineCore() noexcept;

		// Destroys the components from slot 1 to slot 47, emptying each slot right after; the engine stays
		// reachable until the last one is gone.
		~EngineCore();

		EngineCore(const EngineCore&) = delete;
		EngineCore& operator=(const EngineCore&) = delete;

#define ZELVO_COMPONENT_SLOT(SLOT, CLASS, NULL_CLASS) IZelvo##SLOT* p##SLOT = nullptr;
		ZELVO_COMPONENTS(ZELVO_COMPONENT_SLOT)
#undef ZELVO_COMPONENT_SLOT
	};

	namespace detail
	{
		// Set from the end of the constructor to the end of the destructor.
		extern std::atomic<EngineCore*> g_engine;

		[[nodiscard]] inline EngineCore* GetEngineCore() noexcept
		{
			return g_engine.load(std::memory_order_acquire);
		}
	}

	// True while the engine object exists.
	[[nodiscard]] bool IsEngineActive() noexcept;

	// The engine notification box ("Engine notification"); returns when it is closed. Without a display the
	// text goes to standard error.
	void NotifyEngineError(StringView text);
}

// The component in the slot of that name, typed by its interface: ZELVO_ENGINE(Renderer).
#define ZELVO_ENGINE(COMPONENT) (::zlv::detail::GetEngineCore()->p##COMPONENT)
