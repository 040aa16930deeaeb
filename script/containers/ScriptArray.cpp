/*
 * Implements the reference-counted array that scripts use, its elements kept in one heap block of
 * equally sized slots. Creation looks up the element type's comparison methods once per array
 * type, then fills the buffer. Later changes of length go through resizeBy, which opens or closes
 * a gap at an index; callers then assign values into the gap. Searches and default sorts compare
 * primitives natively, while other elements and sort callbacks run script code through a
 * ComparisonContext. Failures are raised as script exceptions before the native call returns, and
 * a null buffer, left by a failed construction, reads as an empty array.
 */
#include "script/containers/ScriptArray.hpp"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>
#include <vector>
#include "script/containers/ScriptElements.hpp"
#include "zlv/Random.hpp"

namespace AngelScript
{
	namespace Elements = zlv::ScriptElements;
	using zlv::int16;
	using zlv::int32;
	using zlv::int64;
	using zlv::int8;
	using zlv::uint16;
	using zlv::uint32;
	using zlv::uint64;
	using zlv::uint8;

	namespace
	{
		// A context for running the element type's comparison methods: the running script's own context when
		// it can take a nested call, else a new one (searching) or one from the engine's supply (sorting).
		class ComparisonContext
		{
		public:
			// Takes no context yet: get() does that at the first comparison, so a search settled
			// by null or identical handles costs none. The flag only picks the fallback source and
			// the matching way to give the context back.
			ComparisonContext(asIScriptEngine* engine, const bool fromSupply) noexcept
				: m_engine{ engine }, m_fromSupply{ fromSupply } {}

			// A copy would pop, return or release the same context a second time.
			ComparisonContext(const ComparisonContext&) = delete;
			ComparisonContext& operator=(const ComparisonContext&) = delete;

			~ComparisonContext()
			{
				if (m_context == nullptr)
				{
					return;
				}
				if (m_nested)
				{
					// The state has to be read before PopState, because afterwards GetState
					// describes the outer execution instead of the comparison.
					const bool aborted = m_aborted || (m_context->GetState() == asEXECUTION_ABORTED);
					m_context->PopState();
					// The nested call took the request for itself: it goes on to the outer execution. A suspension
					// takes effect as soon as the native call that compared has returned.
					if (aborted)
					{
						m_context->Abort();
					}
					else if (m_suspendOuter)
					{
						m_context->Suspend();
					}
				}
				else if (m_fromSupply)
				{
					m_engine->ReturnContext(m_context);
				}
				else
				{
					m_context->Release();
				}
			}

			// Yields the same context for the holder's whole life, or null when none could be had;
			// m_failed remembers that, so a long search does not ask again for each element. The
			// active context serves only if it belongs to this engine and accepts PushState.
			[[nodiscard]] asIScriptContext* get()
			{
				if (m_context || m_failed)
				{
					return m_context;
				}
				asIScriptContext* active = asGetActiveContext();
				if (active && (active->GetEngine() == m_engine) && (active->PushState() >= 0))
				{
					m_context = active;
					m_nested = true;
				}
				else
				{
					m_context = m_fromSupply ? m_engine->RequestContext() : m_engine->CreateContext();
				}
				m_failed = (m_context == nullptr);
				return m_context;
			}

			// Runs `method` on `object` with `argument`; false when the call did not finish.
			[[nodiscard]] bool run(asIScriptFunction* method, void* object, void* argument)
			{
				asIScriptContext* context = get();
				if (m_aborted || (context == nullptr) || (context->Prepare(method) < 0))
				{
					return false;
				}
				// Object and argument can be set only after a successful Prepare, which resets the
				// context for the new call.
				context->SetObject(object);
				context->SetArgObject(0, argument);
				// A comparison that ends in a script exception also gives false here, which the
				// callers read as "not equal" or "not less".
				return (execute() == asEXECUTION_FINISHED);
			}

			// Runs the callback `less` on (a, b); true when it finished and answered true.
			[[nodiscard]] bool runLess(asIScriptFunction* less, void* a, void* b)
			{
				asIScriptContext* context = get();
				if (m_aborted || (context == nullptr) || (context->Prepare(less) < 0))
				{
					return false;
				}
				// Both arguments go in as bare addresses, so the callback has to take its two
				// parameters by reference. Its bool answer is read back as one byte.
				context->SetArgAddress(0, a);
				context->SetArgAddress(1, b);
				return (execute() == asEXECUTION_FINISHED) && (context->GetReturnByte() != 0);
			}

			// Once a call was aborted, no further call runs: the outer execution ends as soon as the native call
			// returns.
			[[nodiscard]] bool aborted() const noexcept { return m_aborted; }

		private:
			// A suspension requested during a call (or before it, on the running context) cannot leave the native
			// call half done: the call is resumed to its end and the outer execution suspended afterwards.
			int execute()
			{
				int result = m_context->Execute();
				while (result == asEXECUTION_SUSPENDED)
				{
					// Only a borrowed running context has an outer execution to suspend; a context
					// of its own is simply resumed.
					m_suspendOuter = m_nested;
					result = m_context->Execute();
				}
				m_aborted = (result == asEXECUTION_ABORTED);
				return result;
			}

			asIScriptEngine* m_engine;
			asIScriptContext* m_context = nullptr;
			bool m_fromSupply;
			bool m_nested = false;
			bool m_failed = false;
			bool m_aborted = false;
			bool m_suspendOuter = false;
		};

		// A merge sort that stays inside its range whatever the comparison answers: comparisons that run
		// script code may be inconsistent, and std::sort may then read past the range.
		template <class Less>
		void MergeSortPointers(void** first, const size_t count, Less&& less)
		{
			// Stretches of 16 are insertion-sorted in place first, so an array of up to 16
			// elements needs no scratch memory and no merge pass.
			constexpr size_t Run = 16;
			for (size_t begin = 0; begin < count; begin += Run)
			{
				const size_t end = std::min(count, begin + Run);
				for (size_t i = begin + 1; i < end; ++i)
				{
					void* const value = first[i];
					size_t j = i;
					// The test against begin comes first and bounds the walk, so a comparison that
					// keeps answering true stops at the start of the stretch.
					while ((j > begin) && less(value, first[j - 1]))
					{
						first[j] = first[j - 1];
						--j;
					}
					first[j] = value;
				}
			}
			if (count <= Run)
			{
				return;
			}

			std::vector<void*> scratch(count);
			void** from = first;
			void** to = scratch.data();
			for (size_t width = Run; width < count; width *= 2)
			{
				for (size_t begin = 0; begin < count; begin += 2 * width)
				{
					// Clamping both ends handles a short last piece. With 40 pointers and width
					// 16, the pair starting at 32 gets middle and end 40, so its 8 pointers are
					// just copied across.
					const size_t middle = std::min(count, begin + width);
					const size_t end = std::min(count, begin + 2 * width);
					size_t a = begin, b = middle, out = begin;
					while ((a < middle) && (b < end))
					{
						// The right element goes first only when strictly less, so equal elements
						// keep their order.
						to[out++] = less(from[b], from[a]) ? from[b++] : from[a++];
					}
					while (a < middle)
					{
						to[out++] = from[a++];
					}
					while (b < end)
					{
						to[out++] = from[b++];
					}
				}
				std::swap(from, to);
			}
			// Each pass swaps the two blocks, so an odd number of passes leaves the result in
			// scratch: 20 pointers take one pass and are copied back, 40 take two and already lie
			// in place.
			if (from != first)
			{
				std::memcpy(first, from, count * sizeof(void*));
			}
		}

		// A stable bottom-up merge sort of positions: at most n·⌈log2 n⌉ comparisons, and within its range whatever
		// the comparison answers.
		template <class Before>
		void MergeSortPositions(std::vector<uint32>& positions, Before&& before)
		{
			const size_t count = positions.size();
			std::vector<uint32> scratch(count);
			std::vector<uint32>* from = &positions;
			std::vector<uint32>* to = &scratch;
			// Merging from width 1 is what keeps to that bound: 16 positions cost at most 64
			// comparisons, where an insertion-sorted stretch of 16 could cost 120, each of them a
			// script call.
			for (size_t width = 1; width < count; width *= 2)
			{
				for (size_t begin = 0; begin < count; begin += 2 * width)
				{
					const size_t middle = std::min(count, begin + width);
					const size_t end = std::min(count, begin + 2 * width);
					size_t a = begin, b = middle, out = begin;
					while ((a < middle) && (b < end))
					{
						(*to)[out++] = before((*from)[b], (*from)[a]) ? (*from)[b++] : (*from)[a++];
					}
					while (a < middle)
					{
						(*to)[out++] = (*from)[a++];
					}
					while (b < end)
					{
						(*to)[out++] = (*from)[b++];
					}
				}
				std::swap(from, to);
			}
			if (from != &positions)
			{
				positions = *from;
			}
		}

		// The primitive sort keeps the result of a stable insertion sort: a NaN is never less nor greater, so
		// it never moves and nothing moves across it; each stretch between NaNs is sorted on its own.
		template <class Type>
		void SortPrimitives(void* data, const size_t count, const bool ascending)
		{
			Type* const first = static_cast<Type*>(data);
			if constexpr (std::is_floating_point_v<Type>)
			{
				Type* begin = first;
				Type* const last = first + count;
				while (begin < last)
				{
					// For {3, 1, NaN, 2, 0} ascending, the first stretch is {3, 1} and the second
					// {2, 0}, giving {1, 3, NaN, 0, 2}. Passing a NaN to the standard sorts would
					// break the ordering they require.
					Type* end = std::find_if(begin, last, [](const Type x) { return std::isnan(x); });
					if (ascending)
					{
						// Stability shows here even for plain numbers: 0 and -0 compare equal but
						// differ in their bits.
						std::stable_sort(begin, end, std::less<Type>{});
					}
					else
					{
						std::stable_sort(begin, end, std::greater<Type>{});
					}
					begin = (end == last) ? last : end + 1;
				}
			}
			else
			{
				// Equal integers are identical, so an unstable sort gives the stable result.
				if (ascending)
				{
					std::sort(first, first + count);
				}
				else
				{
					std::sort(first, first + count, std::greater<Type>{});
				}
			}
		}

		// Compares by value, so for float and double a NaN equals nothing, itself included, and 0
		// equals -0. The memcpy reads make no demand on the alignment of either address.
		template <class Type>
		[[nodiscard]] bool PrimitiveEquals(const void* a, const void* b) noexcept
		{
			Type x, y;
			std::memcpy(&x, a, sizeof(Type));
			std::memcpy(&y, b, sizeof(Type));
			return (x == y);
		}

		using EqualsFunction = bool (*)(const void*, const void*) noexcept;

		[[nodiscard]] EqualsFunction PrimitiveEqualsOf(const int32 typeId, const int32 elementSize) noexcept
		{
			// Only the floating-point types need their own comparison. For the integers, bool and
			// enums, equality is equality of bits, so the stored width alone picks an unsigned
			// type, whatever the sign.
			switch (typeId)
			{
			case asTYPEID_FLOAT:
				return &PrimitiveEquals<float>;
			case asTYPEID_DOUBLE:
				return &PrimitiveEquals<double>;
			default:
				break;
			}
			switch (elementSize)
			{
			case 1:
				return &PrimitiveEquals<uint8>;
			case 2:
				return &PrimitiveEquals<uint16>;
			case 4:
				return &PrimitiveEquals<uint32>;
			default:
				return &PrimitiveEquals<uint64>;
			}
		}

		// Exchanges two slots without running element code. The slot size must not exceed the 8
		// bytes of temp, and the slots must be different ones, since memcpy does not allow
		// overlap. For objects and handles the slot holds a pointer, so only pointers trade
		// places.
		void SwapStored(uint8* a, uint8* b, const int32 elementSize) noexcept
		{
			uint8 temp[8];
			std::memcpy(temp, a, static_cast<size_t>(elementSize));
			std::memcpy(a, b, static_cast<size_t>(elementSize));
			std::memcpy(b, temp, static_cast<size_t>(elementSize));
		}

		[[nodiscard]] bool ObjectsEqual(const void* a, const void* b, const int32 typeId, const ScriptArrayCache* found,
		                                ComparisonContext& context)
		{
			void* left = const_cast<void*>(a);
			void* right = const_cast<void*>(b);
			// For handles the arguments are the addresses of the handles, so the object pointers
			// are loaded first. Two handles to one object, or two null handles, are equal without
			// a script call.
			if (Elements::IsHandle(typeId))
			{
				left = Elements::LoadPointer(a);
				right = Elements::LoadPointer(b);
				if (left == right)
				{
					return true;
				}
			}
			if ((left == nullptr) || (right == nullptr))
			{
				return false;
			}

			// opEquals takes precedence, and opCmp answering 0 stands in for it. With neither
			// method, two different objects are unequal, which leaves handles compared by
			// identity.
			if (found && found->equalsMethod)
			{
				return context.run(found->equalsMethod, left, right) && (context.get()->GetReturnByte() != 0);
			}
			if (found && found->compareMethod)
			{
				return context.run(found->compareMethod, left, right) && (context.get()->GetReturnDWord() == 0);
			}
			return false;
		}

		// The format must hold exactly one %s, for the type name. A text longer than the buffer is
		// cut off at 511 characters.
		void RaiseTypeMessage(const char* format, const asITypeInfo* subType)
		{
			char text[512];
			std::snprintf(text, sizeof(text), format, subType ? subType->GetName() : "");
			Elements::Raise(text);
		}
	}

	bool ScriptArray_TemplateCallback(asITypeInfo* arrayType, bool& dontGarbageCollect)
	{
		return Elements::CheckSubtype(arrayType, dontGarbageCollect, "Array");
	}

	void ScriptArray_CleanCache(asITypeInfo* arrayType)
	{
		// Undoes the asAllocMem of precache. The cache belongs to the array type and is shared by
		// its arrays, so no array frees it.
		if (void* cache = arrayType->GetUserData(ScriptArrayCacheKey))
		{
			asFreeMem(cache);
		}
	}

	CScriptArray* CScriptArray::Create(asITypeInfo* arrayType)
	{
		return Make(arrayType, Init::Empty, 0, nullptr);
	}

	CScriptArray* CScriptArray::Create(asITypeInfo* arrayType, const uint32 length)
	{
		return Make(arrayType, Init::Default, length, nullptr);
	}

	CScriptArray* CScriptArray::Create(asITypeInfo* arrayType, const uint32 length, const void* value)
	{
		return Make(arrayType, Init::Value, length, value);
	}

	CScriptArray* CScriptArray::Create(asITypeInfo* arrayType, void* listBuffer)
	{
		// A list buffer starts with a 32-bit element count, and the elements follow it directly.
		uint32 length = 0;
		std::memcpy(&length, listBuffer, sizeof(length));
		return Make(arrayType, Init::List, length, listBuffer);
	}

	CScriptArray* CScriptArray::Make(asITypeInfo* arrayType, const Init init, const uint32 length, const void* source)
	{
		// The memory comes from the library's allocator because release() hands it back with
		// asFreeMem; a plain new would not match.
		void* memory = asAllocMem(sizeof(CScriptArray));
		if (memory == nullptr)
		{
			Elements::Raise("Out of memory");
			return nullptr;
		}
		CScriptArray* array = new (memory) CScriptArray(arrayType);
		// If this fails, the exception is raised and the array is still returned, with a null
		// buffer and so a size of 0.
		array->construct(init, length, source);
		return array;
	}

	CScriptArray::CScriptArray(asITypeInfo* arrayType)
		: m_arrayType{ arrayType }
	{
		// The array keeps its type alive, as nearly every operation asks it for the engine or the
		// subtype. The reference is given back as the last step of the destructor.
		m_arrayType->AddRef();
		m_elementTypeId = m_arrayType->GetSubTypeId();
		// Needs m_elementTypeId, so it has to follow the line that sets it.
		precache();
		m_elementSize = Elements::StoredSize(m_arrayType->GetEngine(), m_elementTypeId);
	}

	CScriptArray::~CScriptArray()
	{
		if (m_buffer)
		{
			// The elements go before the block that holds them, and both before the type is
			// released, because destroyRange still asks the type for its engine and subtype.
			destroyRange(0, m_buffer->count);
			asFreeMem(m_buffer);
			m_buffer = nullptr;
		}
		m_arrayType->Release();
	}

	void CScriptArray::construct(const Init init, const uint32 length, const void* source)
	{
		if (!checkMaxCount(length))
		{
			Elements::Raise("Too large array size");
			return;
		}

		m_buffer = allocateBuffer(length);
		if (m_buffer == nullptr)
		{
			Elements::Raise("Out of memory");
			return;
		}
		m_buffer->count = length;

		asIScriptEngine* engine = m_arrayType->GetEngine();
		asITypeInfo* subType = m_arrayType->GetSubType();
		const size_t bytes = static_cast<size_t>(length) * static_cast<size_t>(m_elementSize);

		switch (init)
		{
		case Init::Empty:
			break;
		case Init::Default:
			makeRange(0, length);
			break;
		case Init::Value:
			// Each slot is first made as a default element and then assigned, because assignSlot
			// writes to an element that already exists.
			makeRange(0, length);
			for (uint32 i = 0; i < length; ++i)
			{
				assignSlot(i, source);
			}
			break;
		case Init::List:
		{
			uint8* const list = static_cast<uint8*>(const_cast<void*>(source)) + sizeof(uint32);
			const bool pointers = Elements::ListHoldsPointers(subType, m_elementTypeId);
			if (Elements::IsPrimitive(m_elementTypeId))
			{
				std::memcpy(m_buffer->data(), list, bytes);
			}
			else if (pointers)
			{
				// The array takes the list's references over.
				std::memcpy(m_buffer->data(), list, bytes);
				// Zeroed entries leave the list nothing to release when it is freed, so each
				// reference keeps exactly one owner.
				std::memset(list, 0, bytes);
			}
			else
			{
				// Here the list holds the objects themselves, one after another at the subtype's
				// full size, while the array's slots are m_elementSize apart. Each value is
				// therefore assigned on its own instead of copied as a block.
				makeRange(0, length);
				const size_t objectSize = static_cast<size_t>(subType->GetSize());
				for (uint32 i = 0; i < length; ++i)
				{
					Elements::AssignValue(engine, subType, m_elementTypeId, m_elementSize, slot(i),
					                      list + static_cast<size_t>(i) * objectSize);
				}
			}
			break;
		}
		}

		// The collector learns of the array only once its slots are filled. Types without this
		// flag rely on reference counting alone.
		if (m_arrayType->GetFlags() & asOBJ_GC)
		{
			engine->NotifyGarbageCollectorOfNewObject(this, m_arrayType);
		}
	}

	void CScriptArray::precache()
	{
		// Primitives are compared natively and need no lookup. The unlocked test lets every array
		// after the first of its type skip the lock.
		if (Elements::IsPrimitive(m_elementTypeId) || m_arrayType->GetUserData(ScriptArrayCacheKey))
		{
			return;
		}

		asAcquireExclusiveLock();
		// Another thread may have attached a cache between the first test and the lock, and a
		// second one would replace it and leak the first.
		if (m_arrayType->GetUserData(ScriptArrayCacheKey))
		{
			asReleaseExclusiveLock();
			return;
		}

		auto* cache = static_cast<ScriptArrayCache*>(asAllocMem(sizeof(ScriptArrayCache)));
		if (cache == nullptr)
		{
			asReleaseExclusiveLock();
			Elements::Raise("Out of memory");
			return;
		}
		*cache = ScriptArrayCache{ nullptr, nullptr, 0, 0 };

		const asITypeInfo* subType = m_arrayType->GetSubType();
		// Elements that are handles to const objects may only be compared by const methods whose
		// parameter accepts a const object.
		const bool mustBeConst = (m_elementTypeId & asTYPEID_HANDLETOCONST) != 0;
		const int32 bareType = m_elementTypeId & ~(asTYPEID_OBJHANDLE | asTYPEID_HANDLETOCONST);

		for (asUINT i = 0; subType && (i < subType->GetMethodCount()); ++i)
		{
			asIScriptFunction* method = subType->GetMethodByIndex(i);
			if ((method->GetParamCount() != 1) || (mustBeConst && !method->IsReadOnly()))
			{
				continue;
			}

			asDWORD returnFlags = 0;
			const int32 returnType = method->GetReturnTypeId(&returnFlags);
			// Any flag here means the result is returned by reference; only a plain int or bool
			// value is read back later.
			if (returnFlags != asTM_NONE)
			{
				continue;
			}
			const bool isCompare = (returnType == asTYPEID_INT32) && (std::strcmp(method->GetName(), "opCmp") == 0);
			const bool isEquals = (returnType == asTYPEID_BOOL) && (std::strcmp(method->GetName(), "opEquals") == 0);
			if (!isCompare && !isEquals)
			{
				continue;
			}

			int32 paramType = 0;
			asDWORD paramFlags = 0;
			method->GetParam(0, &paramType, &paramFlags);
			if ((paramType & ~(asTYPEID_OBJHANDLE | asTYPEID_HANDLETOCONST)) != bareType)
			{
				continue;
			}
			// By reference, the parameter must be the object itself, as in "const T& in", not a
			// reference to a handle. By value, only a handle is accepted, so an object passed by
			// value is skipped below.
			if (paramFlags & asTM_INREF)
			{
				if ((paramType & asTYPEID_OBJHANDLE) || (mustBeConst && !(paramFlags & asTM_CONST)))
				{
					continue;
				}
			}
			else if (paramType & asTYPEID_OBJHANDLE)
			{
				if (mustBeConst && !(paramType & asTYPEID_HANDLETOCONST))
				{
					continue;
				}
			}
			else
			{
				continue;
			}

			asIScriptFunction*& kept = isCompare ? cache->compareMethod : cache->equalsMethod;
			int32& result = isCompare ? cache->compareLookupResult : cache->equalsLookupResult;
			// A second match makes the choice ambiguous: the method is dropped and the error code
			// kept. As the code is not zero, a third match ends up here too instead of being taken
			// as the first.
			if (kept || result)
			{
				kept = nullptr;
				result = asMULTIPLE_FUNCTIONS;
			}
			else
			{
				kept = method;
			}
		}

		// A zero code with no method means that nothing matched, which the error messages tell
		// apart from several matches.
		if (!cache->equalsMethod && !cache->equalsLookupResult)
		{
			cache->equalsLookupResult = asNO_FUNCTION;
		}
		if (!cache->compareMethod && !cache->compareLookupResult)
		{
			cache->compareLookupResult = asNO_FUNCTION;
		}

		// Attached only after it is completely filled in, because other threads look for it
		// without taking this lock.
		m_arrayType->SetUserData(cache, ScriptArrayCacheKey);
		asReleaseExclusiveLock();
	}

	ScriptArrayCache* CScriptArray::cache() const
	{
		return static_cast<ScriptArrayCache*>(m_arrayType->GetUserData(ScriptArrayCacheKey));
	}

	// Takes 64 bits so that a caller can pass the sum of two 32-bit counts without it wrapping
	// round to a small number.
	bool CScriptArray::checkMaxCount(const uint64 count) const
	{
		return (count <= MaxCount(static_cast<uint32>(m_elementSize)));
	}

	// Header and slots share one block. The slots are left unset and count is 0, so the caller
	// must fill the slots it claims; null means the allocation failed and nothing was raised.
	ScriptArrayBuffer* CScriptArray::allocateBuffer(const uint32 capacity) const
	{
		const size_t bytes = sizeof(ScriptArrayBuffer) + static_cast<size_t>(capacity) * static_cast<size_t>(m_elementSize);
		auto* buffer = static_cast<ScriptArrayBuffer*>(asAllocMem(bytes));
		if (buffer)
		{
			buffer->capacity = capacity;
			buffer->count = 0;
		}
		return buffer;
	}

	uint8* CScriptArray::slot(const uint32 index) const noexcept
	{
		return m_buffer->data() + static_cast<size_t>(index) * static_cast<size_t>(m_elementSize);
	}

	// The address scripts see for an element, as opposed to slot(), the place in the buffer that
	// is moved and swapped. The index is not checked.
	void* CScriptArray::valueAt(const uint32 index) const noexcept
	{
		return Elements::ValueAddress(static_cast<void*>(slot(index)), m_elementTypeId);
	}

	bool CScriptArray::makeRange(const uint32 start, const uint32 count)
	{
		return Elements::MakeElements(m_arrayType->GetEngine(), m_arrayType->GetSubType(), m_elementTypeId,
		                              m_elementSize, slot(start), count);
	}

	void CScriptArray::destroyRange(const uint32 start, const uint32 count)
	{
		Elements::DestroyElements(m_arrayType->GetEngine(), m_arrayType->GetSubType(), m_elementTypeId, slot(start),
		                          count);
	}

	void CScriptArray::assignSlot(const uint32 index, const void* value)
	{
		Elements::AssignValue(m_arrayType->GetEngine(), m_arrayType->GetSubType(), m_elementTypeId, m_elementSize,
		                      slot(index), value);
	}

	// Inserts delta default-made elements before index at, or removes -delta elements starting
	// there. False means the growth failed with an exception raised, and the array is unchanged.
	bool CScriptArray::resizeBy(int64 delta, uint32 at)
	{
		const uint32 count = size();
		if (delta < 0)
		{
			// Removal is clamped to what exists: with 5 elements, delta -2 and at 4, at becomes 3
			// and the last two go.
			delta = std::max<int64>(delta, -static_cast<int64>(count));
			at = static_cast<uint32>(std::min<int64>(at, count + delta));
		}
		else if (delta > 0)
		{
			if (!checkMaxCount(static_cast<uint64>(count) + static_cast<uint64>(delta)))
			{
				Elements::Raise("Too large array size");
				return false;
			}
			at = std::min(at, count);
		}
		if (delta == 0)
		{
			return true;
		}

		const uint32 newCount = static_cast<uint32>(count + delta);
		const size_t elementSize = static_cast<size_t>(m_elementSize);
		const uint32 capacity = m_buffer ? m_buffer->capacity : 0;

		if (capacity < newCount)
		{
			// Geometric growth keeps a series of appends linear.
			const uint64 doubled = std::min<uint64>(static_cast<uint64>(capacity) * 2,
			                                        MaxCount(static_cast<uint32>(m_elementSize)));
			// Appending one at a time to an empty array gives capacities 1, 2, 4, 8. A larger
			// request gets exactly what it needs, and the doubling stops at the maximum count.
			const uint32 newCapacity = static_cast<uint32>(std::max<uint64>(newCount, doubled));
			ScriptArrayBuffer* grown = allocateBuffer(newCapacity);
			if (grown == nullptr)
			{
				Elements::Raise("Out of memory");
				return false;
			}
			if (m_buffer)
			{
				// The gap opens during the copy. Inserting 2 elements at index 1 of 3 keeps slot
				// 0, puts the old slots 1 and 2 at 3 and 4, and leaves 1 and 2 for makeRange.
				// Slots move bytewise, so no element is copied or destroyed.
				std::memcpy(grown->data(), m_buffer->data(), at * elementSize);
				std::memcpy(grown->data() + (at + static_cast<size_t>(delta)) * elementSize,
				            m_buffer->data() + at * elementSize, (count - at) * elementSize);
				asFreeMem(m_buffer);
			}
			grown->count = newCount;
			m_buffer = grown;
			makeRange(at, static_cast<uint32>(delta));
		}
		else if (delta < 0)
		{
			const uint32 removed = static_cast<uint32>(-delta);
			// The removed elements must be destroyed before the tail slides down over their slots.
			// The capacity stays as it was.
			destroyRange(at, removed);
			std::memmove(slot(at), slot(at + removed), (count - at - removed) * elementSize);
			m_buffer->count = newCount;
		}
		else
		{
			// Source and target overlap whenever the tail is longer than the gap, hence memmove.
			// The old bytes left in the gap are then overwritten by makeRange without being
			// destroyed, as their elements now live further up.
			std::memmove(slot(at + static_cast<uint32>(delta)), slot(at), (count - at) * elementSize);
			m_buffer->count = newCount;
			makeRange(at, static_cast<uint32>(delta));
		}
		return true;
	}

	void CScriptArray::addRef() const
	{
		// Any change of the count clears the collector's mark, which tells it that the array was
		// in use while it was being examined.
		m_gcFlag = false;
		asAtomicInc(m_refCount);
	}

	void CScriptArray::release() const
	{
		m_gcFlag = false;
		if (asAtomicDec(m_refCount) == 0)
		{
			CScriptArray* self = const_cast<CScriptArray*>(this);
			self->~CScriptArray();
			asFreeMem(self);
		}
	}

	uint32 CScriptArray::size() const noexcept
	{
		return m_buffer ? m_buffer->count : 0;
	}

	bool CScriptArray::empty() const noexcept
	{
		return (size() == 0);
	}

	void* CScriptArray::opIndex(const uint32 index)
	{
		if (index >= size())
		{
			Elements::Raise("Index out of bounds");
			return nullptr;
		}
		return valueAt(index);
	}

	const void* CScriptArray::opIndex(const uint32 index) const
	{
		return const_cast<CScriptArray*>(this)->opIndex(index);
	}

	CScriptArray& CScriptArray::opAssign(const CScriptArray& other)
	{
		// Assigning an array of another type changes nothing and raises nothing.
		if ((&other == this) || (other.m_arrayType != m_arrayType))
		{
			return *this;
		}

		const uint32 count = other.size();
		// Elements are added or dropped at the end only, so those present in both lengths stay and
		// are assigned over.
		if (!resizeBy(static_cast<int64>(count) - static_cast<int64>(size()), size()))
		{
			return *this;
		}
		if (Elements::IsPrimitive(m_elementTypeId))
		{
			// An empty array may have no buffer at all, so its data must not be asked for.
			if (count)
			{
				std::memcpy(m_buffer->data(), other.m_buffer->data(),
				            static_cast<size_t>(count) * static_cast<size_t>(m_elementSize));
			}
			return *this;
		}
		for (uint32 i = 0; i < count; ++i)
		{
			assignSlot(i, other.valueAt(i));
		}
		return *this;
	}

	CScriptArray& CScriptArray::opShl(const void* value)
	{
		push_back(value);
		return *this;
	}

	// Picks an element with equal chances, using the low 32 bits of draws from the default
	// generator. Even a single-element array uses up one draw.
	void* CScriptArray::choice()
	{
		const uint32 count = size();
		if (count == 0)
		{
			Elements::Raise("Array: Index out of bounds");
			return nullptr;
		}

		zlv::SFMTGenerator& rng = zlv::GetDefaultRNG();
		const auto draw = [&rng]() { return static_cast<uint32>(rng.next64()); };
		uint32 index = 0;
		if ((count & (count - 1)) == 0)
		{
			// For a power of two the low bits are already uniform: with 8 elements, draw & 7.
			index = draw() & (count - 1);
		}
		else
		{
			// The high half of draw * count is the index, from 0 to count - 1. The low half shows
			// whether the draw belongs to the surplus that would favour some indices.
			uint64 m = static_cast<uint64>(draw()) * count;
			if (static_cast<uint32>(m) < count)
			{
				// This is 2^32 modulo count. For 6 elements it is 4, so 4 of the 2^32 products are
				// rejected and each index keeps exactly 715827882 draws. As it is below count, the
				// test above avoids the division for most draws.
				const uint32 threshold = static_cast<uint32>((0x1'0000'0000ull - count) % count);
				while (static_cast<uint32>(m) < threshold)
				{
					m = static_cast<uint64>(draw()) * count;
				}
			}
			index = static_cast<uint32>(m >> 32);
		}
		return valueAt(index);
	}

	const void* CScriptArray::choice() const
	{
		return const_cast<CScriptArray*>(this)->choice();
	}

	void* CScriptArray::front()
	{
		return opIndex(0);
	}

	const void* CScriptArray::front() const
	{
		return opIndex(0);
	}

	void* CScriptArray::back()
	{
		// An empty array asks for an index that is always out of bounds.
		return opIndex(empty() ? 0 : (size() - 1));
	}

	const void* CScriptArray::back() const
	{
		return const_cast<CScriptArray*>(this)->back();
	}

	// Grows the block to exactly this capacity and never shrinks it. The size stays the same, and
	// the slots move over bytewise.
	void CScriptArray::reserve(const uint32 length)
	{
		if (m_buffer && (m_buffer->capacity >= length))
		{
			return;
		}
		if (!checkMaxCount(length))
		{
			Elements::Raise("Too large array size");
			return;
		}
		ScriptArrayBuffer* grown = allocateBuffer(length);
		if (grown == nullptr)
		{
			Elements::Raise("Out of memory");
			return;
		}
		if (m_buffer)
		{
			grown->count = m_buffer->count;
			std::memcpy(grown->data(), m_buffer->data(),
			            static_cast<size_t>(m_buffer->count) * static_cast<size_t>(m_elementSize));
			asFreeMem(m_buffer);
		}
		m_buffer = grown;
	}

	void CScriptArray::resize(const uint32 length)
	{
		if (!checkMaxCount(length))
		{
			Elements::Raise("Too large array size");
			return;
		}
		resizeBy(static_cast<int64>(length) - static_cast<int64>(size()), size());
	}

	void CScriptArray::push_front(const void* value)
	{
		insert(0, value);
	}

	void CScriptArray::push_back(const void* value)
	{
		insert(size(), value);
	}

	void CScriptArray::pop_front()
	{
		removeAt(0);
	}

	void CScriptArray::pop_back()
	{
		removeAt(empty() ? 0 : (size() - 1));
	}

	void CScriptArray::clear()
	{
		// Destroys the elements but keeps the block, so refilling the array needs no allocation up
		// to the old capacity.
		resizeBy(-static_cast<int64>(size()), 0);
	}

	void CScriptArray::insert(const uint32 index, const void* value)
	{
		// An index equal to the size is valid and appends, which is how push_back works.
		if (index > size())
		{
			Elements::Raise("Index out of bounds");
			return;
		}
		if (resizeBy(1, index))
		{
			assignSlot(index, value);
		}
	}

	void CScriptArray::insert(const uint32 index, const CScriptArray& other)
	{
		if (index > size())
		{
			Elements::Raise("Index out of bounds");
			return;
		}
		if (other.m_arrayType != m_arrayType)
		{
			Elements::Raise("Mismatching array types");
			return;
		}

		const uint32 inserted = other.size();
		// When the array is inserted into itself, inserted has to be read before this call,
		// because the size doubles here.
		if (!resizeBy(inserted, index))
		{
			return;
		}
		if (&other != this)
		{
			for (uint32 i = 0; i < inserted; ++i)
			{
				assignSlot(index + i, other.valueAt(i));
			}
			return;
		}

		// Inserting into itself: the old front, then the old tail, which now follows the new range.
		for (uint32 i = 0; i < index; ++i)
		{
			// With {A, B, C} inserted into itself at 1, the buffer is now {A, _, _, _, B, C}. This
			// loop copies A to slot 1.
			assignSlot(index + i, valueAt(i));
		}
		for (uint32 i = index; i < inserted; ++i)
		{
			// Old element i now lies at inserted + i, so in the same example B is read from 4 and
			// C from 5, giving {A, A, B, C, B, C}.
			assignSlot(index + i, valueAt(inserted + i));
		}
	}

	void CScriptArray::removeAt(const uint32 index)
	{
		if (index >= size())
		{
			Elements::Raise("Index out of bounds");
			return;
		}
		resizeBy(-1, index);
	}

	void CScriptArray::setValue(const uint32 index, const void* value)
	{
		if (index >= size())
		{
			Elements::Raise("Index out of bounds");
			return;
		}
		assignSlot(index, value);
	}

	void CScriptArray::reverse()
	{
		const uint32 count = size();
		// Halving the count leaves the middle element of an odd length alone: of 5 elements, 0
		// trades with 4 and 1 with 3.
		for (uint32 i = 0; i < count / 2; ++i)
		{
			SwapStored(slot(i), slot(count - 1 - i), m_elementSize);
		}
	}

	// Raises the exception itself when opCmp is missing or ambiguous, so callers just return on
	// false.
	bool CScriptArray::checkCompareMethod() const
	{
		if (Elements::IsPrimitive(m_elementTypeId))
		{
			return true;
		}
		const ScriptArrayCache* found = cache();
		if (found && found->compareMethod)
		{
			return true;
		}
		RaiseTypeMessage((found && (found->compareLookupResult == asMULTIPLE_FUNCTIONS))
			                 ? "Type '%s' has multiple matching opCmp methods"
			                 : "Type '%s' does not have a matching opCmp method",
		                 m_arrayType->GetSubType());
		return false;
	}

	void CScriptArray::sort()
	{
		sortAsc();
	}

	void CScriptArray::sortAsc()
	{
		sortRange(0, size(), true);
	}

	void CScriptArray::sortAsc(const uint32 startAt, const uint32 count)
	{
		sortRange(startAt, count, true);
	}

	void CScriptArray::sortDesc()
	{
		sortRange(0, size(), false);
	}

	void CScriptArray::sortDesc(const uint32 startAt, const uint32 count)
	{
		sortRange(startAt, count, false);
	}

	void CScriptArray::sortRange(const uint32 startAt, const uint32 count, const bool ascending)
	{
		// The method check comes first, so sorting a type without a usable opCmp raises even on an
		// empty array. Ranges of fewer than two elements return before their bounds are looked at.
		if (!checkCompareMethod() || (count < 2))
		{
			return;
		}
		// The sum is taken in 64 bits; in 32 bits a large startAt plus count could wrap round and
		// pass.
		if ((startAt >= size()) || (static_cast<uint64>(startAt) + count > size()))
		{
			Elements::Raise("Index out of bounds");
			return;
		}

		void* const first = slot(startAt);
		switch (m_elementTypeId)
		{
		case asTYPEID_BOOL:
		case asTYPEID_UINT8:
			return SortPrimitives<uint8>(first, count, ascending);
		case asTYPEID_INT8:
			return SortPrimitives<int8>(first, count, ascending);
		case asTYPEID_INT16:
			return SortPrimitives<int16>(first, count, ascending);
		case asTYPEID_UINT16:
			return SortPrimitives<uint16>(first, count, ascending);
		case asTYPEID_INT32:
			return SortPrimitives<int32>(first, count, ascending);
		case asTYPEID_UINT32:
			return SortPrimitives<uint32>(first, count, ascending);
		case asTYPEID_INT64:
			return SortPrimitives<int64>(first, count, ascending);
		case asTYPEID_UINT64:
			return SortPrimitives<uint64>(first, count, ascending);
		case asTYPEID_FLOAT:
			return SortPrimitives<float>(first, count, ascending);
		case asTYPEID_DOUBLE:
			return SortPrimitives<double>(first, count, ascending);
		default:
			break;
		}
		if (Elements::IsPrimitive(m_elementTypeId))
		{
			// Enums order as signed 32-bit values.
			return SortPrimitives<int32>(first, count, ascending);
		}

		// checkCompareMethod has already made sure that both the cache and this method exist.
		asIScriptFunction* compare = cache()->compareMethod;
		ComparisonContext context{ m_arrayType->GetEngine(), true };
		const auto less = [&](void* a, void* b) -> bool {
			// Swapping the arguments, not negating the answer, keeps equal elements in their order
			// when descending as well. Null handles come first in ascending order and last in
			// descending order.
			if (!ascending)
			{
				std::swap(a, b);
			}
			if ((a == nullptr) || (b == nullptr))
			{
				return (a == nullptr) && (b != nullptr);
			}
			return context.run(compare, a, b) && (static_cast<int32>(context.get()->GetReturnDWord()) < 0);
		};
		// Slots of non-primitive elements hold pointers, so only pointers move. After an abort
		// each comparison answers false and the sort still runs to its end, so every element
		// remains in the array exactly once.
		MergeSortPointers(static_cast<void**>(first), count, less);
	}

	// Sorts by a script callback that tells whether its first argument belongs before the second.
	// The count is cut to the array's end, so a huge count means "to the end"; only a startAt past
	// the last element raises.
	void CScriptArray::sort(asIScriptFunction* less, const uint32 startAt, const uint32 count)
	{
		if (count < 2)
		{
			return;
		}
		const uint32 length = size();
		// With 10 elements, startAt 4 and count 0xFFFFFFFF, the end is 10 and the span 6.
		const uint32 end = static_cast<uint32>(
			std::min<uint64>(std::min<uint64>(static_cast<uint64>(startAt) + count, 0xFFFF'FFFFull), length));
		if (startAt >= length)
		{
			Elements::Raise("Index out of bounds");
			return;
		}

		const uint32 span = end - startAt;
		ComparisonContext context{ m_arrayType->GetEngine(), true };
		// Asking for the context here ends the sort before any work when none can be had.
		if ((span < 2) || (context.get() == nullptr))
		{
			return;
		}
		const auto before = [&](const uint32 a, const uint32 b) {
			return context.runLess(less, valueAt(startAt + a), valueAt(startAt + b));
		};

		// The order a selection sort gives (at each position the first of the least remaining elements, swapped
		// in), with O(n log n) callbacks instead of n²: a stable merge sort of the positions ranks the elements
		// into classes of equal ones, and the selection sort then runs on the ranks alone, without callbacks.
		std::vector<uint32> order(span);
		for (uint32 i = 0; i < span; ++i)
		{
			order[i] = i;
		}
		MergeSortPositions(order, before);
		std::vector<uint32> rank(span, 0);
		for (uint32 k = 1; k < span; ++k)
		{
			// Neighbours in sorted order share a rank unless the callback puts the first strictly
			// before the second. For {2a, 2b, 1} the order is {2, 0, 1} and the ranks by position
			// are {1, 1, 0}.
			rank[order[k]] = rank[order[k - 1]] + (before(order[k - 1], order[k]) ? 1 : 0);
		}
		if (context.aborted())
		{
			// The array stays as it was; the outer execution ends when this call returns.
			return;
		}

		// Minimum of (rank, position) over the positions not yet placed, as a tree over the positions.
		size_t leaves = 1;
		// Leaf p sits at leaves + p and the root at 1. A span of 5 gets 8 leaves, with positions 0
		// to 4 at nodes 8 to 12; the unused leaves hold Placed, which is larger than any key.
		while (leaves < span)
		{
			leaves *= 2;
		}
		constexpr uint64 Placed = ~uint64{0};
		std::vector<uint64> tree(2 * leaves, Placed);
		// Rank in the high half, position in the low half: the smallest key is the lowest rank
		// and, among equals, the earliest position.
		const auto key = [&](const uint32 position) { return (static_cast<uint64>(rank[position]) << 32) | position; };
		const auto update = [&](const uint32 position, const uint64 value) {
			size_t node = leaves + position;
			tree[node] = value;
			for (node /= 2; node >= 1; node /= 2)
			{
				tree[node] = std::min(tree[2 * node], tree[2 * node + 1]);
			}
		};
		for (uint32 p = 0; p < span; ++p)
		{
			tree[leaves + p] = key(p);
		}
		// Built from the bottom up, since each node needs both its children finished.
		for (size_t node = leaves - 1; node >= 1; --node)
		{
			tree[node] = std::min(tree[2 * node], tree[2 * node + 1]);
		}
		for (uint32 i = 0; i + 1 < span; ++i)
		{
			// The root's low half is the position of the next element. For {2a, 2b, 1} it is 2, so
			// slots 0 and 2 trade places and the result is {1, 2b, 2a}: equal elements may change
			// their order.
			const auto best = static_cast<uint32>(tree[1] & 0xFFFF'FFFFu);
			if (best != i)
			{
				SwapStored(slot(startAt + i), slot(startAt + best), m_elementSize);
				std::swap(rank[i], rank[best]);
				// The element pushed out of position i now waits at best, so its rank moves with
				// it and its key is rebuilt for the new position.
				update(best, key(best));
			}
			update(i, Placed);
		}
	}

	int32 CScriptArray::find(const void* value) const
	{
		return find(0, value);
	}

	// Returns the first matching index from startAt on, or -1. A startAt at or past the end finds
	// nothing and raises nothing.
	int32 CScriptArray::find(const uint32 startAt, const void* value) const
	{
		const uint32 count = size();
		if (Elements::IsPrimitive(m_elementTypeId))
		{
			const EqualsFunction equals = PrimitiveEqualsOf(m_elementTypeId, m_elementSize);
			for (uint32 i = startAt; i < count; ++i)
			{
				if (equals(slot(i), value))
				{
					return static_cast<int32>(i);
				}
			}
			return -1;
		}

		const ScriptArrayCache* found = cache();
		// Unlike opEquals, a search raises when the type has no usable method, even for handles
		// that could be compared by identity.
		if (!found || (!found->equalsMethod && !found->compareMethod))
		{
			RaiseTypeMessage((found && (found->equalsLookupResult == asMULTIPLE_FUNCTIONS))
				                 ? "Type '%s' has multiple matching opEquals or opCmp methods"
				                 : "Type '%s' does not have a matching opEquals or opCmp method",
			                 m_arrayType->GetSubType());
			return -1;
		}

		ComparisonContext context{ m_arrayType->GetEngine(), false };
		for (uint32 i = startAt; i < count; ++i)
		{
			if (ObjectsEqual(valueAt(i), value, m_elementTypeId, found, context))
			{
				return static_cast<int32>(i);
			}
		}
		return -1;
	}

	int32 CScriptArray::findByRef(const void* value) const
	{
		return findByRef(0, value);
	}

	// Looks for the same object, not an equal one, and runs no script code. For handles the stored
	// pointers are compared, so a null handle finds the first null element.
	int32 CScriptArray::findByRef(const uint32 startAt, const void* value) const
	{
		const uint32 count = size();
		if (Elements::IsHandle(m_elementTypeId))
		{
			void* const wanted = Elements::LoadPointer(value);
			for (uint32 i = startAt; i < count; ++i)
			{
				if (*reinterpret_cast<void**>(slot(i)) == wanted)
				{
					return static_cast<int32>(i);
				}
			}
			return -1;
		}
		for (uint32 i = startAt; i < count; ++i)
		{
			// For other elements the address itself must match, so only a reference to an element
			// of this very array is found, never a copy of it.
			if (valueAt(i) == value)
			{
				return static_cast<int32>(i);
			}
		}
		return -1;
	}

	bool CScriptArray::opEquals(const CScriptArray& other) const
	{
		if ((other.m_arrayType != m_arrayType) || (other.size() != size()))
		{
			return false;
		}
		const uint32 count = size();
		if (Elements::IsPrimitive(m_elementTypeId))
		{
			const EqualsFunction equals = PrimitiveEqualsOf(m_elementTypeId, m_elementSize);
			for (uint32 i = 0; i < count; ++i)
			{
				if (!equals(slot(i), other.slot(i)))
				{
					return false;
				}
			}
			return true;
		}

		const ScriptArrayCache* found = cache();
		ComparisonContext context{ m_arrayType->GetEngine(), false };
		for (uint32 i = 0; i < count; ++i)
		{
			// An aborted or failed comparison counts as unequal and ends the loop with false. A
			// missing comparison method raises nothing here.
			if (!ObjectsEqual(valueAt(i), other.valueAt(i), m_elementTypeId, found, context))
			{
				return false;
			}
		}
		return true;
	}

	int32 CScriptArray::getRefCount()
	{
		return m_refCount;
	}

	void CScriptArray::setFlag()
	{
		// Set by the collector; if it is still set later, no addRef or release has happened in
		// between.
		m_gcFlag = true;
	}

	bool CScriptArray::getFlag()
	{
		return m_gcFlag;
	}

	void CScriptArray::enumReferences(asIScriptEngine* engine)
	{
		// Primitives refer to nothing, and an array whose construction failed has no slots to
		// walk.
		if (Elements::IsPrimitive(m_elementTypeId) || (m_buffer == nullptr))
		{
			return;
		}
		Elements::EnumElementReferences(engine, m_arrayType->GetSubType(), reinterpret_cast<void**>(m_buffer->data()),
		                                m_buffer->count);
	}

	void CScriptArray::releaseAllHandles(asIScriptEngine*)
	{
		// Dropping the elements gives up the references that keep a cycle alive; the array itself
		// stays valid and empty until its last release.
		clear();
	}
}
