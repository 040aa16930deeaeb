/*
 * Hands out space in two growing CPU arrays that hold all line vertices and indices of a frame,
 * and counts how much of it belongs to each batch. When a request would overfill the current
 * batch, the recorder is told first and a new batch is opened, so the command list and the batch
 * list stay in step. One batch always exists, even in a frame without lines.
 */
#include "renderer/renderer3d/Line3DBatch.hpp"

#include "renderer/renderer3d/Renderer3DRecorder.hpp"

namespace zlv
{
	namespace
	{
		// Doubles the array until it holds the sum; false beyond the frame's limit.
		template <class T>
		[[nodiscard]] bool Reserve(Array<T>& array, const uint64 needed, const uint64 limit)
		{
			if (array.size() >= needed)
			{
				return true;
			}
			if (needed > limit)
			{
				return false;
			}
			size_t size = array.size();
			// Both arrays start at a power of two, so doubling reaches the limit of 0x400000
			// exactly and never passes it. A need of 5000 grows 4096 to 8192.
			while (size < needed)
			{
				size *= 2;
			}
			array.resize(size);
			return true;
		}
	}

	Line3DBatch::Line3DBatch()
	    : m_vertices(InitialVertexArraySize), m_indices(InitialIndexArraySize), m_batches(1)
	{
	}

	// The returned pointers are good only until the next call, which may resize and so move the
	// arrays. The caller must fill in everything it asked for, because the counts advance here.
	Line3DBufferPointer Line3DBatch::getBuffer(const uint32 vertexCount, const uint32 indexCount,
	                                           Renderer3DRecorder& recorder)
	{
		// Checked before any count changes, so a refused request leaves the batches and the
		// recorder as they were.
		if ((not Reserve(m_vertices, uint64{m_vertexCount} + vertexCount, MaxFrameVertexCount)) ||
		    (not Reserve(m_indices, uint64{m_indexCount} + indexCount, MaxFrameIndexCount)))
		{
			return Line3DBufferPointer{};
		}

		if (((uint64{vertexCount} + m_batches.back().vertexCount) > MaxBatchVertexCount) ||
		    ((uint64{indexCount} + m_batches.back().indexCount) > MaxBatchIndexCount))
		{
			// Runs before emplace_back, so size() is the index the new batch is about to get. The
			// recorder also emits the lines still pending, which belong to the old batch.
			recorder.beginLineBatch(static_cast<uint32>(m_batches.size()));
			m_batches.emplace_back();
		}

		Line3DBatchInfo& batch = m_batches.back();
		// The pointers use the frame totals, but baseIndex uses the batch's own count: indices
		// restart at 0 with each batch.
		const Line3DBufferPointer result{m_vertices.data() + m_vertexCount, m_indices.data() + m_indexCount,
		                                 batch.vertexCount};
		m_vertexCount += vertexCount;
		m_indexCount += indexCount;
		batch.vertexCount += vertexCount;
		batch.indexCount += indexCount;
		return result;
	}

	// Keeps the arrays at their grown size. The one empty batch matches the upload of batch 0 that
	// opens the recorder's command list.
	void Line3DBatch::reset()
	{
		m_batches.assign(1, Line3DBatchInfo{});
		m_vertexCount = 0;
		m_indexCount = 0;
	}

	// Sums the batches before this one: with 100 and 50 vertices in batches 0 and 1, batch 2
	// starts at vertex 150.
	Line3DBatchInfo Line3DBatch::firstOf(const uint32 batchIndex) const noexcept
	{
		Line3DBatchInfo first;
		for (uint32 i = 0; (i < batchIndex) && (i < m_batches.size()); ++i)
		{
			first.vertexCount += m_batches[i].vertexCount;
			first.indexCount += m_batches[i].indexCount;
		}
		return first;
	}

	Line3DRingPlacement Line3DBatch::Place(uint32& position, const uint32 n, const uint32 capacity) noexcept
	{
		Line3DRingPlacement placement;
		// An exact fit does not wrap. With capacity 100 and position 90, 10 elements land at 90,
		// while 20 land at 0 with discard set and leave the position at 20.
		if ((uint64{position} + n) > capacity)
		{
			position = 0;
			placement.discard = true;
		}
		placement.offset = position;
		position += n;
		return placement;
	}
}
