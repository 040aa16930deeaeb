/*
 * Implements the element rules the script containers share, so a container need not tell
 * primitives, handles and owned objects apart itself. CheckSubtype runs first, when a template
 * type is instantiated, and decides whether the other functions can work with its subtype.
 * StoredSize then gives the slot width, MakeElements fills fresh slots, AssignValue overwrites
 * them and DestroyElements empties them before the memory is freed. CheckSubtype and AssignValue
 * are linked by a mark left in the subtype's user data.
 */
#include "script/containers/ScriptElements.hpp"
#include <cstring>

namespace zlv::ScriptElements
{
	int32 StoredSize(const asIScriptEngine* engine, const int32 typeId)
	{
		if (typeId & (asTYPEID_MASK_OBJECT | asTYPEID_OBJHANDLE))
		{
			return static_cast<int32>(sizeof(void*));
		}
		return engine->GetSizeOfPrimitiveType(typeId);
	}

	// The second argument lets a script's own try/catch handle the exception. C++ execution goes
	// on after this call, so callers must return or leave their state usable themselves.
	void Raise(const char* text)
	{
		if (asIScriptContext* context = asGetActiveContext())
		{
			context->SetException(text, true);
		}
	}

	namespace
	{
		// MakeElements creates instances without arguments, so a constructor that takes parameters
		// does not count.
		[[nodiscard]] bool HasDefaultConstructor(const asITypeInfo* type)
		{
			for (asUINT i = 0; i < type->GetBehaviourCount(); ++i)
			{
				asEBehaviours behaviour{};
				const asIScriptFunction* function = type->GetBehaviourByIndex(i, &behaviour);
				if ((behaviour == asBEHAVE_CONSTRUCT) && function && (function->GetParamCount() == 0))
				{
					return true;
				}
			}
			return false;
		}

		// Set on a value type that has no opAssign: containers then copy such an element by replacing it with a
		// copy-constructed one, since assigning it through the engine would silently leave the old value.
		constexpr asPWORD CopyByConstructionKey = 1001;

		[[nodiscard]] bool HasAssignment(const asITypeInfo* type)
		{
			for (asUINT i = 0; i < type->GetMethodCount(); ++i)
			{
				const asIScriptFunction* method = type->GetMethodByIndex(i);
				if (method && (std::strcmp(method->GetName(), "opAssign") == 0))
				{
					return true;
				}
			}
			return false;
		}

		[[nodiscard]] bool HasDefaultFactory(const asITypeInfo* type)
		{
			for (asUINT i = 0; i < type->GetFactoryCount(); ++i)
			{
				const asIScriptFunction* function = type->GetFactoryByIndex(i);
				if (function && (function->GetParamCount() == 0))
				{
					return true;
				}
			}
			return false;
		}
	}

	bool CheckSubtype(asITypeInfo* templateType, bool& dontGarbageCollect, const char* section)
	{
		const int32 typeId = templateType->GetSubTypeId();
		// Void has no size and no value to store.
		if (typeId == asTYPEID_VOID)
		{
			return false;
		}

		if (IsObjectByValue(typeId))
		{
			asITypeInfo* subType = templateType->GetSubType();
			asIScriptEngine* engine = templateType->GetEngine();
			const asDWORD flags = subType->GetFlags();

			// Plain-data value types skip both checks; other value types need a constructor, and a
			// copy method is chosen for them here.
			if ((flags & asOBJ_VALUE) && !(flags & asOBJ_POD))
			{
				if (!HasDefaultConstructor(subType))
				{
					engine->WriteMessage(section, 0, 0, asMSGTYPE_ERROR, "The subtype has no default constructor");
					return false;
				}
				if (!HasAssignment(subType))
				{
					// The key doubles as the value because AssignValue only tests for non-null.
					subType->SetUserData(reinterpret_cast<void*>(CopyByConstructionKey), CopyByConstructionKey);
				}
			}
			else if (flags & asOBJ_REF)
			{
				// A reference type held by value must be creatable through a factory and
				// assignable by value; the engine property can forbid the latter for all reference
				// types.
				const bool valueAssignAllowed = !engine->GetEngineProperty(asEP_DISALLOW_VALUE_ASSIGN_FOR_REF_TYPE);
				if (!(valueAssignAllowed && HasDefaultFactory(subType)))
				{
					engine->WriteMessage(section, 0, 0, asMSGTYPE_ERROR, "The subtype has no default factory");
					return false;
				}
			}

			// The flag is only ever raised here, never cleared, so the caller's initial value
			// stands for collected subtypes.
			if (!(flags & asOBJ_GC))
			{
				dontGarbageCollect = true;
			}
		}
		else if (!IsHandle(typeId))
		{
			dontGarbageCollect = true;
		}
		else
		{
			// A handle can only close a cycle through a collected type or a script class that may be derived
			// from by a collected one.
			const asDWORD flags = templateType->GetSubType()->GetFlags();
			if (!(flags & asOBJ_GC))
			{
				if (!(flags & asOBJ_SCRIPT_OBJECT) || (flags & asOBJ_NOINHERIT))
				{
					dontGarbageCollect = true;
				}
			}
		}
		return true;
	}

	void AssignValue(asIScriptEngine* engine, asITypeInfo* subType, const int32 typeId, const int32 elementSize,
	                 void* slot, const void* value)
	{
		if (IsHandle(typeId))
		{
			void** stored = static_cast<void**>(slot);
			void* const old = *stored;
			void* const next = LoadPointer(value);
			*stored = next;
			if (next)
			{
				// The new reference comes first because old and next may be the same object: with
				// a count of 1, releasing first would destroy it before it was stored again.
				engine->AddRefScriptObject(next, subType);
			}
			if (old)
			{
				engine->ReleaseScriptObject(old, subType);
			}
		}
		else if (IsObjectByValue(typeId))
		{
			void* const instance = *static_cast<void**>(slot);
			// A slot left null by a failed MakeElements stays null; nothing is assigned to it.
			if (instance && value)
			{
				if (subType->GetUserData(CopyByConstructionKey))
				{
					// The copy is made before the old instance goes, so a failure keeps the old
					// value and `value` may be the instance itself. The slot then points to a new
					// object, and addresses taken from ValueAddress earlier are stale.
					void* const copy = engine->CreateScriptObjectCopy(const_cast<void*>(value), subType);
					if (copy == nullptr)
					{
						Raise("Out of memory");
						return;
					}
					*static_cast<void**>(slot) = copy;
					engine->ReleaseScriptObject(instance, subType);
				}
				else
				{
					engine->AssignScriptObject(instance, const_cast<void*>(value), subType);
				}
			}
		}
		else
		{
			std::memcpy(slot, value, static_cast<size_t>(elementSize));
		}
	}

	bool MakeElements(asIScriptEngine* engine, asITypeInfo* subType, const int32 typeId, const int32 elementSize,
	                  void* slots, const size_t count)
	{
		if (!IsObjectByValue(typeId))
		{
			// All-zero bytes serve as zero for primitives and as null for handles.
			std::memset(slots, 0, count * static_cast<size_t>(elementSize));
			return true;
		}

		void** objects = static_cast<void**>(slots);
		for (size_t i = 0; i < count; ++i)
		{
			objects[i] = engine->CreateScriptObject(subType);
			if (objects[i] == nullptr)
			{
				// The script engine has raised its own exception.
				std::memset(objects + i, 0, (count - i) * sizeof(void*));
				return false;
			}
		}
		return true;
	}

	void DestroyElements(asIScriptEngine* engine, asITypeInfo* subType, const int32 typeId, void* slots,
	                     const size_t count)
	{
		if (IsPrimitive(typeId))
		{
			return;
		}

		void** objects = static_cast<void**>(slots);
		for (size_t i = 0; i < count; ++i)
		{
			if (objects[i])
			{
				// One call serves both kinds: it drops one reference of a reference type and
				// destroys and frees an instance of a value type.
				engine->ReleaseScriptObject(objects[i], subType);
				objects[i] = nullptr;
			}
		}
	}

	// The slots must hold pointers, so callers keep primitive elements away from here.
	void EnumElementReferences(asIScriptEngine* engine, asITypeInfo* subType, void* const* objects, const size_t count)
	{
		const asDWORD flags = subType->GetFlags();
		for (size_t i = 0; i < count; ++i)
		{
			if (objects[i] == nullptr)
			{
				continue;
			}
			if (flags & asOBJ_REF)
			{
				engine->GCEnumCallback(objects[i]);
			}
			else if ((flags & asOBJ_VALUE) && (flags & asOBJ_GC))
			{
				engine->ForwardGCEnumReferences(objects[i], subType);
			}
		}
	}
}
