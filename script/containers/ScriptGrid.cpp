/*
 * Implements the script grid: a reference-counted object owning one memory block that holds its
 * dimensions and its elements. The Create overloads allocate the object, check the size, build the
 * block and then tell the garbage collector about the grid. Element work goes through the shared
 * element functions, with slot turning coordinates into addresses. A null block is a valid state,
 * left by a failed creation or by the collector, and the methods that read elements test for it.
 * The collector methods report or drop what the elements refer to.
 */
#include "script/containers/ScriptGrid.hpp"
#include <cstdint>
#include <cstring>
#include <new>
#include "script/containers/ScriptElements.hpp"

namespace AngelScript
{
	namespace Elements = zlv::ScriptElements;
	using zlv::int32;
	using zlv::uint32;
	using zlv::uint64;
	using zlv::uint8;

	// A subtype accepted here can be default-made, which makeBuffer relies on.
	bool ScriptGrid_TemplateCallback(asITypeInfo* gridType, bool& dontGarbageCollect)
	{
		return Elements::CheckSubtype(gridType, dontGarbageCollect, "array");
	}

	// The object is placed in engine memory by hand, so release must destroy it and free it by
	// hand too. It starts with one reference, which passes to the caller, and with no buffer.
	CScriptGrid* CScriptGrid::Allocate(asITypeInfo* gridType)
	{
		void* memory = asAllocMem(sizeof(CScriptGrid));
		if (memory == nullptr)
		{
			Elements::Raise("Out of memory");
			return nullptr;
		}
		return new (memory) CScriptGrid(gridType);
	}

	CScriptGrid* CScriptGrid::Create(asITypeInfo* gridType)
	{
		return Create(gridType, 0, 0);
	}

	CScriptGrid* CScriptGrid::Create(asITypeInfo* gridType, const uint32 width, const uint32 height)
	{
		CScriptGrid* grid = Allocate(gridType);
		if (grid == nullptr)
		{
			return nullptr;
		}
		// An oversized grid is still returned, without a buffer: its width and height read 0 and
		// opIndex raises an exception.
		if (!grid->checkMaxCount(width, height))
		{
			Elements::Raise("Too large grid size");
			return grid;
		}
		grid->m_buffer = grid->makeBuffer(width, height);
		grid->registerWithCollector();
		return grid;
	}

	// The elements are default-made first and then overwritten, because AssignValue needs existing
	// instances to assign into.
	CScriptGrid* CScriptGrid::Create(asITypeInfo* gridType, const uint32 width, const uint32 height, const void* value)
	{
		CScriptGrid* grid = Create(gridType, width, height);
		if (grid && grid->m_buffer)
		{
			grid->fill(value);
		}
		return grid;
	}

	CScriptGrid* CScriptGrid::Create(asITypeInfo* gridType, void* listBuffer)
	{
		CScriptGrid* grid = Allocate(gridType);
		if (grid == nullptr)
		{
			return nullptr;
		}

		// Rows: a uint32 count each, then the elements; the next row starts at the next 4-byte boundary.
		uint8* list = static_cast<uint8*>(listBuffer);
		uint32 height = 0;
		std::memcpy(&height, list, sizeof(height));
		list += sizeof(uint32);
		uint32 width = 0;
		// The first row's count gives the width. The pointer is not advanced, since the row loop
		// reads this count again; with no rows there is no count to read.
		if (height > 0)
		{
			std::memcpy(&width, list, sizeof(width));
		}

		if (!grid->checkMaxCount(width, height))
		{
			Elements::Raise("Too large grid size");
			return grid;
		}

		asIScriptEngine* engine = gridType->GetEngine();
		asITypeInfo* subType = gridType->GetSubType();
		const int32 typeId = grid->m_elementTypeId;
		const bool pointers = Elements::ListHoldsPointers(subType, typeId);

		// Pointer elements are moved out of the list, while the others are copied into elements
		// that makeBuffer has made.
		if (pointers)
		{
			// The rows' pointers are taken over, so no default instances are made for them.
			const size_t bytes = sizeof(ScriptGridBuffer) + static_cast<size_t>(width) * height * sizeof(void*);
			grid->m_buffer = static_cast<ScriptGridBuffer*>(asAllocMem(bytes));
			if (grid->m_buffer == nullptr)
			{
				Elements::Raise("Out of memory");
				return grid;
			}
			grid->m_buffer->width = width;
			grid->m_buffer->height = height;
			// Slots that a short row does not fill stay null, which the destroy and enumerate
			// functions skip.
			std::memset(grid->m_buffer->data(), 0, bytes - sizeof(ScriptGridBuffer));
		}
		else
		{
			grid->m_buffer = grid->makeBuffer(width, height);
			if (grid->m_buffer == nullptr)
			{
				return grid;
			}
		}

		// Value objects lie inline in the list at their full size, unlike the grid's slots, which
		// hold pointers to them.
		const size_t objectSize = Elements::IsObjectByValue(typeId) ? static_cast<size_t>(subType->GetSize()) : 0;
		for (uint32 y = 0; y < height; ++y)
		{
			uint32 rowCount = 0;
			std::memcpy(&rowCount, list, sizeof(rowCount));
			list += sizeof(uint32);
			// Every row has the first row's count (the list pattern repeats the same count).
			const uint32 count = (rowCount < width) ? rowCount : width;
			// The dimensions must already be set in the buffer, because slot reads its width.
			uint8* row = grid->slot(grid->m_buffer, 0, y);
			size_t rowBytes = 0;
			if (Elements::IsPrimitive(typeId) || pointers)
			{
				rowBytes = static_cast<size_t>(rowCount) * static_cast<size_t>(grid->m_elementSize);
				std::memcpy(row, list, static_cast<size_t>(count) * static_cast<size_t>(grid->m_elementSize));
				if (pointers)
				{
					// The references now belong to the grid. Clearing the list keeps the engine's
					// cleanup of it from releasing them a second time.
					std::memset(list, 0, rowBytes);
				}
			}
			else
			{
				rowBytes = static_cast<size_t>(rowCount) * objectSize;
				for (uint32 x = 0; x < count; ++x)
				{
					Elements::AssignValue(engine, subType, typeId, grid->m_elementSize, grid->slot(grid->m_buffer, x, y),
					                      list + static_cast<size_t>(x) * objectSize);
				}
			}
			// The whole row is skipped, including elements beyond the grid's width that were not
			// copied.
			list += rowBytes;
			// Rows of 1- and 2-byte elements may end off the 4-byte boundary.
			if (const auto misalignment = reinterpret_cast<std::uintptr_t>(list) & 3)
			{
				// Three 1-byte elements starting on a boundary end at remainder 3, so 4 - 3 = 1
				// byte is skipped.
				list += 4 - misalignment;
			}
		}

		grid->registerWithCollector();
		return grid;
	}

	CScriptGrid::CScriptGrid(asITypeInfo* gridType)
		: m_gridType{ gridType }
	{
		m_gridType->AddRef();
		m_elementTypeId = m_gridType->GetSubTypeId();
		m_elementSize = Elements::StoredSize(m_gridType->GetEngine(), m_elementTypeId);
	}

	CScriptGrid::~CScriptGrid()
	{
		// Freeing the elements needs the type's engine and subtype, so the reference to the type
		// is released last.
		freeBuffer(m_buffer);
		m_buffer = nullptr;
		m_gridType->Release();
	}

	void CScriptGrid::registerWithCollector()
	{
		// The template type carries this flag only when its instances can take part in reference
		// cycles, as decided in the template callback.
		if (m_gridType->GetFlags() & asOBJ_GC)
		{
			m_gridType->GetEngine()->NotifyGarbageCollectorOfNewObject(this, m_gridType);
		}
	}

	// The 64-bit parameters keep the product exact: 65536 × 65536 would wrap to 0 in 32 bits and
	// pass, but here gives 4294967296 and is refused.
	bool CScriptGrid::checkMaxCount(const uint64 width, const uint64 height) const
	{
		return (width * height <= MaxCount(static_cast<uint32>(m_elementSize)));
	}

	// Callers run checkMaxCount first, which bounds the byte count. If an object cannot be made,
	// the buffer is still returned with null in the remaining slots.
	ScriptGridBuffer* CScriptGrid::makeBuffer(const uint32 width, const uint32 height) const
	{
		const size_t count = static_cast<size_t>(width) * height;
		const size_t bytes = sizeof(ScriptGridBuffer) + count * static_cast<size_t>(m_elementSize);
		auto* buffer = static_cast<ScriptGridBuffer*>(asAllocMem(bytes));
		if (buffer == nullptr)
		{
			Elements::Raise("Out of memory");
			return nullptr;
		}
		buffer->width = width;
		buffer->height = height;
		// New primitive elements are zero, as the array's are.
		Elements::MakeElements(m_gridType->GetEngine(), m_gridType->GetSubType(), m_elementTypeId, m_elementSize,
		                       buffer->data(), count);
		return buffer;
	}

	void CScriptGrid::freeBuffer(ScriptGridBuffer* buffer) const
	{
		if (buffer == nullptr)
		{
			return;
		}
		Elements::DestroyElements(m_gridType->GetEngine(), m_gridType->GetSubType(), m_elementTypeId, buffer->data(),
		                          static_cast<size_t>(buffer->width) * buffer->height);
		asFreeMem(buffer);
	}

	// Takes the width from the buffer passed in, not from m_buffer, because resize works with two
	// at once. With width 5, element (2, 3) has index 2 + 3 × 5 = 17, which is byte 68 for 4-byte
	// elements.
	uint8* CScriptGrid::slot(ScriptGridBuffer* buffer, const uint32 x, const uint32 y) const noexcept
	{
		const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * buffer->width;
		return buffer->data() + index * static_cast<size_t>(m_elementSize);
	}

	void CScriptGrid::addRef() const
	{
		// Clearing the mark shows the collector that the grid was touched since it set the flag,
		// so it is not taken for garbage.
		m_gcFlag = false;
		asAtomicInc(m_refCount);
	}

	void CScriptGrid::release() const
	{
		m_gcFlag = false;
		if (asAtomicDec(m_refCount) == 0)
		{
			CScriptGrid* self = const_cast<CScriptGrid*>(this);
			self->~CScriptGrid();
			asFreeMem(self);
		}
	}

	void* CScriptGrid::opIndex(const uint32 x, const uint32 y)
	{
		// In a 4 × 3 grid the last valid element is (3, 2). A grid without a buffer refuses every
		// index.
		if ((m_buffer == nullptr) || (x >= m_buffer->width) || (y >= m_buffer->height))
		{
			Elements::Raise("Index out of bounds");
			return nullptr;
		}
		return Elements::ValueAddress(static_cast<void*>(slot(m_buffer, x, y)), m_elementTypeId);
	}

	const void* CScriptGrid::opIndex(const uint32 x, const uint32 y) const
	{
		return const_cast<CScriptGrid*>(this)->opIndex(x, y);
	}

	// The new buffer is complete before the old one is touched, so a refused size or failed
	// allocation leaves the grid as it was. Going from 3 × 2 to 2 × 4 keeps two columns of two
	// rows, and the other four elements are new.
	void CScriptGrid::resize(const uint32 width, const uint32 height)
	{
		if (!checkMaxCount(width, height))
		{
			Elements::Raise("Too large grid size");
			return;
		}
		ScriptGridBuffer* resized = makeBuffer(width, height);
		if (resized == nullptr)
		{
			return;
		}
		if (m_buffer)
		{
			asIScriptEngine* engine = m_gridType->GetEngine();
			asITypeInfo* subType = m_gridType->GetSubType();
			const uint32 keptWidth = (width < m_buffer->width) ? width : m_buffer->width;
			const uint32 keptHeight = (height < m_buffer->height) ? height : m_buffer->height;
			for (uint32 y = 0; y < keptHeight; ++y)
			{
				for (uint32 x = 0; x < keptWidth; ++x)
				{
					// Elements keep their coordinates, not their index, as the row width may
					// differ. Objects by value are copied, so addresses scripts obtained from the
					// old buffer do not carry over.
					Elements::AssignValue(engine, subType, m_elementTypeId, m_elementSize, slot(resized, x, y),
					                      Elements::ValueAddress(static_cast<void*>(slot(m_buffer, x, y)), m_elementTypeId));
				}
			}
		}
		freeBuffer(m_buffer);
		m_buffer = resized;
	}

	uint32 CScriptGrid::width() const noexcept
	{
		return m_buffer ? m_buffer->width : 0;
	}

	uint32 CScriptGrid::height() const noexcept
	{
		return m_buffer ? m_buffer->height : 0;
	}

	// `value` follows the AssignValue convention: for handles it is the address of the handle
	// variable. Each object by value receives its own copy, while handles all share one object.
	void CScriptGrid::fill(const void* value)
	{
		if (m_buffer == nullptr)
		{
			return;
		}
		asIScriptEngine* engine = m_gridType->GetEngine();
		asITypeInfo* subType = m_gridType->GetSubType();
		for (uint32 y = 0; y < m_buffer->height; ++y)
		{
			for (uint32 x = 0; x < m_buffer->width; ++x)
			{
				Elements::AssignValue(engine, subType, m_elementTypeId, m_elementSize, slot(m_buffer, x, y), value);
			}
		}
	}

	int32 CScriptGrid::getRefCount()
	{
		return m_refCount;
	}

	void CScriptGrid::setFlag()
	{
		m_gcFlag = true;
	}

	bool CScriptGrid::getFlag()
	{
		return m_gcFlag;
	}

	void CScriptGrid::enumReferences(asIScriptEngine* engine)
	{
		// Primitive slots hold plain numbers, which must not be read as object pointers.
		if (Elements::IsPrimitive(m_elementTypeId) || (m_buffer == nullptr))
		{
			return;
		}
		Elements::EnumElementReferences(engine, m_gridType->GetSubType(), reinterpret_cast<void**>(m_buffer->data()),
		                                static_cast<size_t>(m_buffer->width) * m_buffer->height);
	}

	// Called by the collector to break a cycle. The grid stays alive as an empty one until its
	// last reference goes, and the destructor then finds no buffer to free.
	void CScriptGrid::releaseAllHandles(asIScriptEngine*)
	{
		freeBuffer(m_buffer);
		m_buffer = nullptr;
	}
}
