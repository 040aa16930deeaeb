/*
 * Stores a frame's 2D geometry in two contiguous arrays and keeps the counts that divide them into
 * batches. For each request, requestBuffer first calls reserve, then opens a batch if
 * startsNewBatch says so, then take hands out the room and advances the positions. Growth moves an
 * array, so pointers from an earlier request may not be used after a later one. The batch list is
 * never empty.
 */
#include "renderer/renderer2d/Vertex2DBatch.hpp"
#include <cstdlib>
#include <cstring>
#include <new>

namespace zlv
{
	namespace
	{
		template <class T>
		[[nodiscard]] T* AllocateZeroed(const size_t count)
		{
			// aligned_alloc wants a size that is a multiple of the alignment, so the byte count is
			// rounded up: 100 bytes become 128. The block must be released with std::free, as
			// AlignedFree does.
			void* p = std::aligned_alloc(32, ((count * sizeof(T) + 31) / 32) * 32);
			if (not p)
			{
				throw std::bad_alloc{};
			}
			std::memset(p, 0, count * sizeof(T));
			return static_cast<T*>(p);
		}

		// Doubles until the needed count fits.
		[[nodiscard]] uint32 GrownSize(uint32 size, const uint32 needed) noexcept
		{
			// The size must not be zero, or the loop would never end. From 4096 with 9000 needed
			// it goes to 8192, then 16384.
			do
			{
				size *= 2;
			} while (size < needed);
			return size;
		}

		template <class T, class Deleter>
		void Grow(std::unique_ptr<T[], Deleter>& array, const uint32 oldSize, const uint32 newSize)
		{
			T* grown = AllocateZeroed<T>(newSize);
			std::memcpy(static_cast<void*>(grown), array.get(), oldSize * sizeof(T));
			// Frees the old block, so this must follow the copy. If the allocation above throws,
			// the old array is still intact.
			array.reset(grown);
		}
	}

	void Vertex2DBatch::AlignedFree::operator()(void* p) const noexcept
	{
		std::free(p);
	}

	Vertex2DBatch::Vertex2DBatch()
	    : m_vertices{AllocateZeroed<Vertex2D>(InitialVertexSize)}, m_vertexSize{InitialVertexSize},
	      m_indices{AllocateZeroed<Vertex2D::IndexType>(InitialIndexSize)}, m_indexSize{InitialIndexSize}, m_batches(1)
	{
	}

	Vertex2DBatch::~Vertex2DBatch() = default;

	bool Vertex2DBatch::startsNewBatch(const uint16 vertexCount, const uint16 indexCount) const noexcept
	{
		// A uint16 request always fits an empty batch, so one switch is enough. With 65000
		// vertices in the batch, 600 more make 65600, past 65535, and open a new one.
		const BatchInfo& last = m_batches.back();
		return ((last.vertexCount + static_cast<uint32>(vertexCount)) > MaxBatchVertices) ||
		       ((last.indexCount + indexCount) > MaxBatchIndices);
	}

	bool Vertex2DBatch::reserve(const uint16 vertexCount, const uint16 indexCount)
	{
		if (const uint32 needed = m_vertexPos + vertexCount; needed > m_vertexSize)
		{
			if (needed > MaxFrameVertices)
			{
				return false;
			}
			const uint32 size = GrownSize(m_vertexSize, needed);
			Grow(m_vertices, m_vertexSize, size);
			m_vertexSize = size;
		}
		if (const uint32 needed = m_indexPos + indexCount; needed > m_indexSize)
		{
			if (needed > MaxFrameIndices)
			{
				return false;
			}
			const uint32 size = GrownSize(m_indexSize, needed);
			Grow(m_indices, m_indexSize, size);
			m_indexSize = size;
		}
		return true;
	}

	Vertex2DBufferPointer Vertex2DBatch::take(const uint16 vertexCount, const uint16 indexCount) noexcept
	{
		// Relies on reserve having succeeded and on any batch switch being done. With 100 vertices
		// in the batch, a request for 4 gets baseIndex 100 and leaves the count at 104.
		BatchInfo& last = m_batches.back();
		const Vertex2DBufferPointer result{m_vertices.get() + m_vertexPos, m_indices.get() + m_indexPos,
		                                   last.vertexCount};
		m_vertexPos += vertexCount;
		m_indexPos += indexCount;
		last.vertexCount = static_cast<uint16>(last.vertexCount + vertexCount);
		last.indexCount += indexCount;
		return result;
	}

	Vertex2DBatch::BatchSpan Vertex2DBatch::batchSpan(const size_t batch) const noexcept
	{
		// Batches lie back to back, so the counts before this one add up to its start. The batch
		// number must be below batchCount().
		uint32 firstVertex = 0;
		uint32 firstIndex = 0;
		for (size_t b = 0; b < batch; ++b)
		{
			firstVertex += m_batches[b].vertexCount;
			firstIndex += m_batches[b].indexCount;
		}
		const BatchInfo& info = m_batches[batch];
		return {m_vertices.get() + firstVertex, info.vertexCount, m_indices.get() + firstIndex, info.indexCount};
	}

	void Vertex2DBatch::reset() noexcept
	{
		m_batches.resize(1);
		// resize keeps the first batch's counts, so they are cleared separately.
		m_batches.front() = {};
		m_vertexPos = 0;
		m_indexPos = 0;
	}
}
