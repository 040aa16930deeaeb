#pragma once
// The CPU side of the 3D line batch: every line vertex and index of a frame, split into batches that fit the GPU
// rings. A back end adds the GPU buffers and uploads one batch at a time when the flush reaches it.
#include "zlv/Array.hpp"
#include "zlv/PointVector.hpp"

namespace zlv
{
	class Renderer3DRecorder;

	struct alignas(32) Line3DVertex
	{
		// x, y, z and w = 1.
		Float4 pos{0, 0, 0, 1};
		Float4 color{0, 0, 0, 0};
	};
	static_assert(sizeof(Line3DVertex) == 32);

	struct Line3DBufferPointer
	{
		// Null when refused.
		Line3DVertex* vertexPointer = nullptr;
		uint32* indexPointer = nullptr;
		// The vertices already in the current batch: added to every index written.
		uint32 baseIndex = 0;
	};

	struct Line3DBatchInfo
	{
		uint32 vertexCount = 0;
		uint32 indexCount = 0;
	};

	// Where one batch lands in a GPU ring.
	struct Line3DRingPlacement
	{
		uint32 offset = 0;
		// The ring wrapped: its old contents may still be in use and are discarded.
		bool discard = false;
	};

	class Line3DBatch
	{
	public:
		static constexpr uint32 MaxFrameVertexCount = 0x400000;
		static constexpr uint32 MaxFrameIndexCount = 0x400000;
		static constexpr uint32 MaxBatchVertexCount = 0x10000;
		static constexpr uint32 MaxBatchIndexCount = 0x10000;
		static constexpr uint32 InitialVertexArraySize = 4096;
		static constexpr uint32 InitialIndexArraySize = 32768;

		Line3DBatch();

		// Room for the vertices and indices in the current batch; a new batch (and its command) when it would
		// overflow; nulls beyond the frame's limits.
		[[nodiscard]] Line3DBufferPointer getBuffer(uint32 vertexCount, uint32 indexCount, Renderer3DRecorder& recorder);

		void reset();

		[[nodiscard]] const Array<Line3DBatchInfo>& getBatches() const noexcept { return m_batches; }
		[[nodiscard]] const Line3DVertex* vertices() const noexcept { return m_vertices.data(); }
		[[nodiscard]] const uint32* indices() const noexcept { return m_indices.data(); }
		[[nodiscard]] size_t vertexArraySize() const noexcept { return m_vertices.size(); }
		[[nodiscard]] size_t indexArraySize() const noexcept { return m_indices.size(); }
		[[nodiscard]] uint32 usedVertexCount() const noexcept { return m_vertexCount; }
		[[nodiscard]] uint32 usedIndexCount() const noexcept { return m_indexCount; }

		// The first vertex and index of a batch in the CPU arrays.
		[[nodiscard]] Line3DBatchInfo firstOf(uint32 batchIndex) const noexcept;

		// Places n elements in a ring of the capacity at the write position, which advances: a batch that would
		// pass the end starts again at 0.
		[[nodiscard]] static Line3DRingPlacement Place(uint32& position, uint32 n, uint32 capacity) noexcept;

	private:
		Array<Line3DVertex> m_vertices;
		uint32 m_vertexCount = 0;
		Array<uint32> m_indices;
		uint32 m_indexCount = 0;
		Array<Line3DBatchInfo> m_batches;
	};
}
