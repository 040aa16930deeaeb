/*
 * Implements the optional as a type reference plus a separately allocated storage block whose
 * count says whether a value is held. Construction adopts the type first, because making storage,
 * assigning and freeing all depend on it. Going between empty and holding replaces the block,
 * while assigning to a holding optional writes into the existing one. An optional without a type
 * has no storage and counts as empty until it is assigned from a typed one.
 */
#include "script/containers/ScriptOptional.hpp"
#include <cstdlib>
#include <cstring>
#include "script/containers/ScriptElements.hpp"

namespace zlv
{
#ifdef AS_USE_NAMESPACE
	using namespace AngelScript;
#endif

	bool ScriptOptional_TemplateCallback(asITypeInfo* optionalType, bool& dontGarbageCollect)
	{
		return ScriptElements::CheckSubtype(optionalType, dontGarbageCollect, "Optional");
	}

	ScriptOptional::ScriptOptional(asITypeInfo* optionalType)
	{
		adoptType(optionalType);
		m_storage = makeStorage(0);
	}

	ScriptOptional::ScriptOptional(const void* value, asITypeInfo* optionalType)
	{
		adoptType(optionalType);
		m_storage = makeStorage(1);
		// The storage already holds a default element, which this overwrites with the value.
		assign(value);
	}

	ScriptOptional::ScriptOptional(const ScriptOptional& other)
	{
		// Copying an untyped optional gives another untyped one, with nothing to reference or
		// allocate.
		if (other.m_optionalType == nullptr)
		{
			return;
		}
		adoptType(other.m_optionalType);
		m_storage = makeStorage(other.hasValue() ? 1 : 0);
		if (other.hasValue())
		{
			assign(other.heldAddress());
		}
	}

	ScriptOptional::~ScriptOptional()
	{
		// The storage goes first, as destroying its element needs the type that is released below.
		freeStorage(m_storage);
		m_storage = nullptr;
		if (m_optionalType)
		{
			m_optionalType->Release();
		}
	}

	// Must run only while no type is set, because a previous type would not be released.
	void ScriptOptional::adoptType(asITypeInfo* optionalType)
	{
		m_optionalType = optionalType;
		m_optionalType->AddRef();
		m_elementTypeId = m_optionalType->GetSubTypeId();
		m_elementSize = ScriptElements::StoredSize(m_optionalType->GetEngine(), m_elementTypeId);
	}

	ScriptOptionalStorage* ScriptOptional::makeStorage(const uint32 count) const
	{
		if (m_optionalType == nullptr)
		{
			return nullptr;
		}
		// Zeroed memory is already a valid primitive or null handle, so only objects by value need
		// MakeElements below.
		auto* storage = static_cast<ScriptOptionalStorage*>(std::calloc(1, sizeof(ScriptOptionalStorage)));
		if (storage == nullptr)
		{
			ScriptElements::Raise("Optional: Out of memory");
			return nullptr;
		}
		storage->count = count;
		if (count && ScriptElements::IsObjectByValue(m_elementTypeId))
		{
			ScriptElements::MakeElements(m_optionalType->GetEngine(), m_optionalType->GetSubType(), m_elementTypeId,
			                             m_elementSize, storage->element, 1);
		}
		return storage;
	}

	void ScriptOptional::freeStorage(ScriptOptionalStorage* storage) const
	{
		if (storage == nullptr)
		{
			return;
		}
		// An empty block has no element to destroy, only memory to free.
		if (storage->count)
		{
			ScriptElements::DestroyElements(m_optionalType->GetEngine(), m_optionalType->GetSubType(), m_elementTypeId,
			                                storage->element, 1);
		}
		std::free(storage);
	}

	// Builds the new block before freeing the old one, so a failure returns false and leaves the
	// current value in place.
	bool ScriptOptional::changeCount(const uint32 count)
	{
		ScriptOptionalStorage* next = makeStorage(count);
		if (next == nullptr)
		{
			return false;
		}
		if (hasValue() && (count == 1))
		{
			ScriptElements::AssignValue(m_optionalType->GetEngine(), m_optionalType->GetSubType(), m_elementTypeId,
			                            m_elementSize, next->element, heldAddress());
		}
		freeStorage(m_storage);
		m_storage = next;
		return true;
	}

	// Assigns only into an existing element; going from empty to holding is left to the callers.
	void ScriptOptional::assign(const void* value)
	{
		if (!hasValue())
		{
			ScriptElements::Raise("Optional: Bad Optional access");
			return;
		}
		ScriptElements::AssignValue(m_optionalType->GetEngine(), m_optionalType->GetSubType(), m_elementTypeId,
		                            m_elementSize, m_storage->element, value);
	}

	// The caller must have checked hasValue, as the storage is dereferenced without a test.
	void* ScriptOptional::heldAddress() const noexcept
	{
		return ScriptElements::ValueAddress(static_cast<void*>(m_storage->element), m_elementTypeId);
	}

	ScriptOptional& ScriptOptional::opAssign(const ScriptOptional& other)
	{
		// An untyped source changes nothing, so a held value is kept rather than cleared.
		if ((&other == this) || (other.m_optionalType == nullptr))
		{
			return *this;
		}
		if (m_optionalType == nullptr)
		{
			adoptType(other.m_optionalType);
		}
		else if (other.m_optionalType != m_optionalType)
		{
			// Optionals of different instantiated types do not mix; the target stays unchanged.
			return *this;
		}

		const uint32 count = other.hasValue() ? 1 : 0;
		// New storage is made only when the state changes or none exists yet. Holding to holding
		// reuses the block, and typed empty to typed empty does no work.
		if ((hasValue() ? 1u : 0u) != count || (m_storage == nullptr))
		{
			if (!changeCount(count))
			{
				return *this;
			}
		}
		if (count)
		{
			assign(other.heldAddress());
		}
		return *this;
	}

	ScriptOptional& ScriptOptional::opAssign(const void* value)
	{
		// A holding optional keeps its storage: `value` may be its own element, which new storage would free.
		if (!hasValue())
		{
			// If this fails, for example because no type is set, the optional is still empty and
			// assign raises the access exception.
			changeCount(1);
		}
		assign(value);
		return *this;
	}

	ScriptOptional& ScriptOptional::opAssign(ScriptNone)
	{
		reset();
		return *this;
	}

	bool ScriptOptional::opEquals(ScriptNone) const noexcept
	{
		return !hasValue();
	}

	void* ScriptOptional::value()
	{
		if (!hasValue())
		{
			ScriptElements::Raise("Optional: Bad Optional access");
			return nullptr;
		}
		return heldAddress();
	}

	const void* ScriptOptional::value() const
	{
		return const_cast<ScriptOptional*>(this)->value();
	}

	// Returns one of two addresses without copying, so the result lives only as long as the held
	// element or the caller's fallback.
	const void* ScriptOptional::value_or(const void* value) const noexcept
	{
		return hasValue() ? heldAddress() : value;
	}

	// Missing storage, as in an untyped optional or after a failed allocation, counts as empty.
	bool ScriptOptional::hasValue() const noexcept
	{
		return m_storage && (m_storage->count != 0);
	}

	void ScriptOptional::reset()
	{
		// The old value is dropped only once an empty block exists, so a failed allocation, or a
		// missing type, leaves the optional as it was.
		if (ScriptOptionalStorage* next = makeStorage(0))
		{
			freeStorage(m_storage);
			m_storage = next;
		}
	}

	void ScriptOptional::reset(const void* value)
	{
		opAssign(value);
	}
}
