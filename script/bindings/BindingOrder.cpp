/*
 * Expands the group list into a constant array of function pointers, so list order is registration
 * order.
 */
#include "script/bindings/Bindings.hpp"

namespace zlv::ScriptBinding
{
	namespace
	{
#define ZELVO_BINDING_GROUP_ENTRY(FUNCTION) &FUNCTION,
		constexpr BindFunction Order[] = {ZELVO_SCRIPT_BINDING_GROUPS(ZELVO_BINDING_GROUP_ENTRY)};
#undef ZELVO_BINDING_GROUP_ENTRY
	}

	std::span<const BindFunction> RegistrationOrder() noexcept
	{
		// The array has static storage, so the span stays valid after the return.
		return Order;
	}
}
