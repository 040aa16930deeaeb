#include "core/engine/EngineCore.hpp"

#include "graphics/BackEnd.hpp"

namespace zlv
{
	EngineCore::EngineCore() noexcept
	{
		// Each component is stored before the next one is made. The engine is not reachable yet, so component
		// constructors cannot call each other, and their log lines are dropped.
#define ZELVO_CREATE_COMPONENT(SLOT, CLASS, NULL_CLASS)                                                 \
	p##SLOT = (UseGL4Backend() ? detail::NewComponent(static_cast<CLASS*>(nullptr))                    \
	                           : detail::NewComponent(static_cast<NULL_CLASS*>(nullptr)));
		ZELVO_COMPONENTS(ZELVO_CREATE_COMPONENT)
#undef ZELVO_CREATE_COMPONENT

		detail::g_engine.store(this, std::memory_order_release);
	}

	EngineCore::~EngineCore()
	{
		// Slot order: a destructor still reaches every later component (the logger outlives slots 1 to 44) and
		// finds every earlier slot empty.
#define ZELVO_DESTROY_COMPONENT(SLOT, CLASS, NULL_CLASS)                                                \
	if (UseGL4Backend())                                                                               \
	{                                                                                                  \
		detail::DeleteComponent(static_cast<CLASS*>(nullptr), p##SLOT);                                \
	}                                                                                                  \
	else                                                                                               \
	{                                                                                                  \
		detail::DeleteComponent(static_cast<NULL_CLASS*>(nullptr), p##SLOT);                           \
	}                                                                                                  \
	p##SLOT = nullptr;
		ZELVO_COMPONENTS(ZELVO_DESTROY_COMPONENT)
#undef ZELVO_DESTROY_COMPONENT

		detail::g_engine.store(nullptr, std::memory_order_release);
	}
}
