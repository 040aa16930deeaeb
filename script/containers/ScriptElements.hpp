#pragma once
// The element rules shared by the script containers (Array<T>, Grid<T>, Optional<T>): which subtypes a
// template may take, how an element is stored, and how values are assigned into stored elements.
//
// A stored element is a primitive at its width, a handle (object pointer, one reference held), or, for an
// object used by value, a pointer to an instance the container owns.
#include <angelscript.h>
#include "zlv/Common.hpp"

namespace zlv::ScriptElements
{
#ifdef AS_USE_NAMESPACE
	using namespace AngelScript;
#endif

	// True for bool, the integers, float, double and enums: no object bits, no handle bits.
	[[nodiscard]] constexpr bool IsPrimitive(int32 typeId) noexcept
	{
		return (typeId & ~static_cast<int32>(asTYPEID_MASK_SEQNBR)) == 0;
	}

	[[nodiscard]] constexpr bool IsHandle(int32 typeId) noexcept
	{
		return (typeId & asTYPEID_OBJHANDLE) != 0;
	}

	// An object stored out of line: an instance the container owns.
	[[nodiscard]] constexpr bool IsObjectByValue(int32 typeId) noexcept
	{
		return ((typeId & asTYPEID_MASK_OBJECT) != 0) && !IsHandle(typeId);
	}

	// Whether a list buffer holds this subtype's elements as pointers the container can take over: handles, and
	// objects of a reference type.
	[[nodiscard]] inline bool ListHoldsPointers(const asITypeInfo* subType, int32 typeId)
	{
		return IsHandle(typeId) || (IsObjectByValue(typeId) && (subType->GetFlags() & asOBJ_REF));
	}

	// Every object or handle element is stored as one pointer.
	[[nodiscard]] int32 StoredSize(const asIScriptEngine* engine, int32 typeId);

	// Raises a script exception with the given text on the active context; nothing without one.
	void Raise(const char* text);

	// The template callback rule of the containers; `section` names the container in the message channel.
	[[nodiscard]] bool CheckSubtype(asITypeInfo* templateType, bool& dontGarbageCollect, const char* section);

	// Reads a handle from an address the script engine gave: its stack keeps 4-byte alignment only.
	[[nodiscard]] inline void* LoadPointer(const void* address) noexcept
	{
		void* pointer = nullptr;
		__builtin_memcpy(&pointer, address, sizeof(pointer));
		return pointer;
	}

	// Address of the element's value as scripts see it: the instance for an object by value, else the slot.
	[[nodiscard]] inline void* ValueAddress(void* slot, int32 typeId) noexcept
	{
		return IsObjectByValue(typeId) ? *static_cast<void**>(slot) : slot;
	}

	[[nodiscard]] inline const void* ValueAddress(const void* slot, int32 typeId) noexcept
	{
		return IsObjectByValue(typeId) ? *static_cast<void* const*>(slot) : slot;
	}

	// Assigns the value at `value` (an address as scripts pass it: the primitive, the handle variable, the
	// object) into the stored element at `slot`. A handle gains its new reference before the old one goes.
	void AssignValue(asIScriptEngine* engine, asITypeInfo* subType, int32 typeId, int32 elementSize, void* slot,
	                 const void* value);

	// Makes `count` new stored elements at `slots`: primitives and handles zero, objects by value made by the
	// script engine; when one cannot be made, the rest are null. Returns false when an object failed.
	bool MakeElements(asIScriptEngine* engine, asITypeInfo* subType, int32 typeId, int32 elementSize, void* slots,
	                  size_t count);

	// Hands the garbage collector what `count` stored objects or handles refer to: a reference type's instances
	// themselves, a collected value type's references through the instance.
	void EnumElementReferences(asIScriptEngine* engine, asITypeInfo* subType, void* const* objects, size_t count);

	// Destroys `count` stored elements: handle references released, instances destroyed.
	void DestroyElements(asIScriptEngine* engine, asITypeInfo* subType, int32 typeId, void* slots, size_t count);
}
