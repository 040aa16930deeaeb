#pragma once
// The script language's dynamic array, registered as the template reference type Array<T>.
// Engine-side wrappers build one from engine data with Create over a list buffer (a uint32 count followed
// by the packed elements) and read one back with size and opIndex.
#include <angelscript.h>
#include "zlv/Common.hpp"

namespace AngelScript
{
#ifndef AS_USE_NAMESPACE
	using ::asIScriptEngine;
	using ::asIScriptFunction;
	using ::asIScriptContext;
	using ::asITypeInfo;
#endif

	// One allocation: capacity, count, then capacity elements in their stored forms.
	struct ScriptArrayBuffer
	{
		zlv::uint32 capacity;
		zlv::uint32 count;

		[[nodiscard]] zlv::uint8* data() noexcept { return reinterpret_cast<zlv::uint8*>(this + 1); }
		[[nodiscard]] const zlv::uint8* data() const noexcept { return reinterpret_cast<const zlv::uint8*>(this + 1); }
	};

	// The comparison methods of an array type's element type, found once per array type.
	struct ScriptArrayCache
	{
		asIScriptFunction* compareMethod;
		asIScriptFunction* equalsMethod;
		zlv::int32 compareLookupResult;
		zlv::int32 equalsLookupResult;
	};

	// Type user-data key of ScriptArrayCache.
	inline constexpr asPWORD ScriptArrayCacheKey = 1000;

	class CScriptArray
	{
	public:
		using uint32 = zlv::uint32;
		using int32 = zlv::int32;
		using uint64 = zlv::uint64;
		using int64 = zlv::int64;

		// The factories: an empty array, `length` default elements, `length` copies of `value`, or the
		// elements of a list buffer. Each returns the array with one reference, or null ("Out of memory").
		[[nodiscard]] static CScriptArray* Create(asITypeInfo* arrayType);
		[[nodiscard]] static CScriptArray* Create(asITypeInfo* arrayType, uint32 length);
		[[nodiscard]] static CScriptArray* Create(asITypeInfo* arrayType, uint32 length, const void* value);
		[[nodiscard]] static CScriptArray* Create(asITypeInfo* arrayType, void* listBuffer);

		// The largest element count for an element size.
		[[nodiscard]] static constexpr uint32 MaxCount(uint32 elementSize) noexcept
		{
			return static_cast<uint32>((0x1'0000'0000ull - 12) / elementSize);
		}

		CScriptArray(const CScriptArray&) = delete;
		CScriptArray& operator=(const CScriptArray&) = delete;

		void addRef() const;
		void release() const;

		[[nodiscard]] asITypeInfo* arrayType() const noexcept { return m_arrayType; }
		[[nodiscard]] int32 elementTypeId() const noexcept { return m_elementTypeId; }
		[[nodiscard]] int32 elementSize() const noexcept { return m_elementSize; }

		[[nodiscard]] uint32 size() const noexcept;
		[[nodiscard]] bool empty() const noexcept;

		// Address of the element (the instance for objects by value); null with "Index out of bounds".
		[[nodiscard]] void* opIndex(uint32 index);
		[[nodiscard]] const void* opIndex(uint32 index) const;

		CScriptArray& opAssign(const CScriptArray& other);
		CScriptArray& opShl(const void* value);

		[[nodiscard]] void* choice();
		[[nodiscard]] const void* choice() const;
		[[nodiscard]] void* front();
		[[nodiscard]] const void* front() const;
		[[nodiscard]] void* back();
		[[nodiscard]] const void* back() const;

		void reserve(uint32 length);
		void resize(uint32 length);

		void push_front(const void* value);
		void push_back(const void* value);
		void pop_front();
		void pop_back();
		void clear();
		void insert(uint32 index, const void* value);
		void insert(uint32 index, const CScriptArray& other);
		void removeAt(uint32 index);

		// Assigns a value into an existing element (engine-side fill after a sized Create).
		void setValue(uint32 index, const void* value);

		void sort();
		void sortAsc();
		void sortAsc(uint32 startAt, uint32 count);
		void sortDesc();
		void sortDesc(uint32 startAt, uint32 count);
		void sort(asIScriptFunction* less, uint32 startAt, uint32 count);
		void reverse();

		[[nodiscard]] int32 find(const void* value) const;
		[[nodiscard]] int32 find(uint32 startAt, const void* value) const;
		[[nodiscard]] int32 findByRef(const void* value) const;
		[[nodiscard]] int32 findByRef(uint32 startAt, const void* value) const;
		[[nodiscard]] bool opEquals(const CScriptArray& other) const;

		// Garbage-collector behaviours.
		[[nodiscard]] int32 getRefCount();
		void setFlag();
		[[nodiscard]] bool getFlag();
		void enumReferences(asIScriptEngine* engine);
		void releaseAllHandles(asIScriptEngine* engine);

	protected:
		CScriptArray(asITypeInfo* arrayType);
		virtual ~CScriptArray();

	private:
		enum class Init
		{
			Empty,
			Default,
			Value,
			List,
		};
		[[nodiscard]] static CScriptArray* Make(asITypeInfo* arrayType, Init init, uint32 length, const void* source);
		void construct(Init init, uint32 length, const void* source);
		void precache();

		[[nodiscard]] bool checkMaxCount(uint64 count) const;
		[[nodiscard]] ScriptArrayBuffer* allocateBuffer(uint32 capacity) const;
		[[nodiscard]] zlv::uint8* slot(uint32 index) const noexcept;
		[[nodiscard]] void* valueAt(uint32 index) const noexcept;
		bool makeRange(uint32 start, uint32 count);
		void destroyRange(uint32 start, uint32 count);
		void assignSlot(uint32 index, const void* value);
		bool resizeBy(int64 delta, uint32 at);
		void sortRange(uint32 startAt, uint32 count, bool ascending);
		[[nodiscard]] bool checkCompareMethod() const;
		[[nodiscard]] ScriptArrayCache* cache() const;

		mutable int32 m_refCount = 1;
		mutable bool m_gcFlag = false;
		asITypeInfo* m_arrayType;
		ScriptArrayBuffer* m_buffer = nullptr;
		int32 m_elementSize = 0;
		int32 m_elementTypeId = 0;
	};

	// The template callback shared by the Array<T> registrations.
	bool ScriptArray_TemplateCallback(asITypeInfo* arrayType, bool& dontGarbageCollect);

	// Frees an array type's ScriptArrayCache when the script engine discards the type.
	void ScriptArray_CleanCache(asITypeInfo* arrayType);
}
