#pragma once
// What a call through the generic convention hands back: `invoke()`'s result put where the script engine expects it.
#include <new>
#include <type_traits>
#include "script/bindings/Registration.hpp"

namespace zlv::ScriptBinding::detail
{
	// Nothing for void; a reference as the address it names; an object that is not plain data built here and copied
	// into the return slot by the script type's own copy; plain data and primitives built in the return location.
	template <class R, class Invoke>
	void GenericReturn(asIScriptGeneric* generic, Invoke&& invoke)
	{
		if constexpr (std::is_void_v<R>)
		{
			invoke();
		}
		else if constexpr (std::is_reference_v<R>)
		{
			generic->SetReturnAddress(const_cast<void*>(static_cast<const void*>(&invoke())));
		}
		else if constexpr (std::is_class_v<R> && !std::is_trivially_copyable_v<R>)
		{
			R result = invoke();
			generic->SetReturnObject(&result);
		}
		else
		{
			// Plain data goes straight into the slot the script engine set aside: handed over by SetReturnObject,
			// it would be copied again by a call of the script type's copy constructor.
			new (generic->GetAddressOfReturnLocation()) R(invoke());
		}
	}
}
