/*
 * Declares the grid object and the layout of its element block. Scripts hold the grid by reference
 * count through addRef and release, and it comes into being only through the Create functions,
 * which hand the caller the first reference. Its size lives in the block rather than in the
 * object, so swapping the block changes elements and dimensions together.
 */
#pragma once
// The script language's two-dimensional array, registered as the template reference type Grid<T>:
// width × height elements stored row after row, element (x, y) at x + y × width.
#include <angelscript.h>
#include "zlv/Common.hpp"

namespace AngelScript
{
#ifndef AS_USE_NAMESPACE
	using ::asIScriptEngine;
	using ::asITypeInfo;
#endif

	// The header of the element block: the elements follow directly after it in the same
	// allocation, so data() is 8 bytes past the start.
	struct ScriptGridBuffer
	{
		zlv::uint32 width;
		zlv::uint32 height;

		[[nodiscard]] zlv::uint8* data() noexcept { return reinterpret_cast<zlv::uint8*>(this + 1); }
		[[nodiscard]] const zlv::uint8* data() const noexcept { return reinterpret_cast<const zlv::uint8*>(this + 1); }
	};

	class CScriptGrid
	{
	public:
		using uint32 = zlv::uint32;
		using int32 = zlv::int32;
		using uint64 = zlv::uint64;

		[[nodiscard]] static CScriptGrid* Create(asITypeInfo* gridType);
		[[nodiscard]] static CScriptGrid* Create(asITypeInfo* gridType, uint32 width, uint32 height);
		[[nodiscard]] static CScriptGrid* Create(asITypeInfo* gridType, uint32 width, uint32 height, const void* value);
		[[nodiscard]] static CScriptGrid* Create(asITypeInfo* gridType, void* listBuffer);

		// The largest element count (width × height) for an element size.
		[[nodiscard]] static constexpr uint64 MaxCount(uint32 elementSize) noexcept
		{
			// For 4-byte elements this gives 4294967284 / 4 = 1073741821. The element size must
			// not be zero.
			return (0x1'0000'0000ull - 12) / elementSize;
		}

		CScriptGrid(const CScriptGrid&) = delete;
		CScriptGrid& operator=(const CScriptGrid&) = delete;

		void addRef() const;
		void release() const;

		// The pointer comes without an added reference, so a caller that keeps it must add one.
		[[nodiscard]] asITypeInfo* gridType() const noexcept { return m_gridType; }
		[[nodiscard]] int32 elementTypeId() const noexcept { return m_elementTypeId; }

		[[nodiscard]] void* opIndex(uint32 x, uint32 y);
		[[nodiscard]] const void* opIndex(uint32 x, uint32 y) const;
		void resize(uint32 width, uint32 height);
		[[nodiscard]] uint32 width() const noexcept;
		[[nodiscard]] uint32 height() const noexcept;
		void fill(const void* value);

		[[nodiscard]] int32 getRefCount();
		void setFlag();
		[[nodiscard]] bool getFlag();
		void enumReferences(asIScriptEngine* engine);
		void releaseAllHandles(asIScriptEngine* engine);

	protected:
		explicit CScriptGrid(asITypeInfo* gridType);
		// Not public, since the memory comes from the engine's allocator: a plain delete would
		// free it the wrong way, and release is the way out.
		virtual ~CScriptGrid();

	private:
		[[nodiscard]] static CScriptGrid* Allocate(asITypeInfo* gridType);
		[[nodiscard]] bool checkMaxCount(uint64 width, uint64 height) const;
		// A buffer of new elements, or null ("Out of memory" raised).
		[[nodiscard]] ScriptGridBuffer* makeBuffer(uint32 width, uint32 height) const;
		void freeBuffer(ScriptGridBuffer* buffer) const;
		[[nodiscard]] zlv::uint8* slot(ScriptGridBuffer* buffer, uint32 x, uint32 y) const noexcept;
		void registerWithCollector();

		// Mutable so that a const grid can still be referenced and released.
		mutable int32 m_refCount = 1;
		mutable bool m_gcFlag = false;
		asITypeInfo* m_gridType;
		// Null means an empty grid of 0 × 0.
		ScriptGridBuffer* m_buffer = nullptr;
		int32 m_elementSize = 0;
		int32 m_elementTypeId = 0;
	};

	bool ScriptGrid_TemplateCallback(asITypeInfo* gridType, bool& dontGarbageCollect);
}
