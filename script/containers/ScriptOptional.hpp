#pragma once
// The script language's optional value, registered as the template value type Optional<T>. Binding
// wrappers build one in a script's return slot with the empty or the holding constructor and read one
// back with hasValue and value.
#include <angelscript.h>
#include "zlv/Common.hpp"

namespace zlv
{
#ifdef AS_USE_NAMESPACE
	using AngelScript::asITypeInfo;
#endif

	// The script type None_t: one zero byte. The engine's None_t is an empty class, which the x86-64 calling
	// convention passes in no register at all, while scripts pass a None_t argument in one; bound functions take
	// this type instead.
	struct ScriptNone
	{
		uint8 zero = 0;
	};

	// One block from the C heap: the count (0 empty, 1 holding), then the element in its stored form.
	struct ScriptOptionalStorage
	{
		uint32 count;
		alignas(8) uint8 element[8];
	};

	// Scripts keep value types in their stack frames at 4-byte alignment, so the optional asks for no more.
#pragma pack(push, 4)
	class ScriptOptional
	{
	public:
		// Without a type: empty, usable only as a target of assignment.
		ScriptOptional() noexcept = default;

		// Empty.
		explicit ScriptOptional(asITypeInfo* optionalType);

		// Holding a copy of the value at `value` (the handle variable for handle types).
		ScriptOptional(const void* value, asITypeInfo* optionalType);

		ScriptOptional(const ScriptOptional& other);
		ScriptOptional& operator=(const ScriptOptional& other) { return opAssign(other); }
		~ScriptOptional();

		[[nodiscard]] asITypeInfo* optionalType() const noexcept { return m_optionalType; }
		[[nodiscard]] int32 elementTypeId() const noexcept { return m_elementTypeId; }

		ScriptOptional& opAssign(const ScriptOptional& other);
		ScriptOptional& opAssign(const void* value);
		ScriptOptional& opAssign(ScriptNone);
		[[nodiscard]] bool opEquals(ScriptNone) const noexcept;

		// The held value (the instance for objects by value); null with "Optional: Bad Optional access".
		[[nodiscard]] void* value();
		[[nodiscard]] const void* value() const;
		[[nodiscard]] const void* value_or(const void* value) const noexcept;

		[[nodiscard]] bool hasValue() const noexcept;
		[[nodiscard]] bool has_value() const noexcept { return hasValue(); }
		[[nodiscard]] bool opImplConv() const noexcept { return hasValue(); }

		void reset();
		void reset(const void* value);

	private:
		void adoptType(asITypeInfo* optionalType);
		[[nodiscard]] ScriptOptionalStorage* makeStorage(uint32 count) const;
		void freeStorage(ScriptOptionalStorage* storage) const;
		bool changeCount(uint32 count);
		void assign(const void* value);
		[[nodiscard]] void* heldAddress() const noexcept;

		asITypeInfo* m_optionalType = nullptr;
		ScriptOptionalStorage* m_storage = nullptr;
		int32 m_elementSize = 0;
		int32 m_elementTypeId = 0;
	};
#pragma pack(pop)

	bool ScriptOptional_TemplateCallback(asITypeInfo* optionalType, bool& dontGarbageCollect);
}
