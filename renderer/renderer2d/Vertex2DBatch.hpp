#pragma once
// The CPU side of the 2D vertex batch: two growing arrays that collect the frame's vertices and 16-bit indices,
// split into batches that fit 16-bit indices and the GPU buffers. The GPU side (upload into ring buffers) belongs
// to each back end.
#include <memory>
#include "renderer/renderer2d/Vertex2DBufferSource.hpp"
#include "zlv/Array.hpp"

namespace zlv
{
	class Vertex2DBatch
	{
	public:
		static constexpr uint32 InitialVertexSize = 4096;
		static constexpr uint32 InitialIndexSize = 0x8000;
		static constexpr uint32 MaxFrameVertices = 0x400000;
		static constexpr uint32 MaxFrameIndices = 0x400000;
		static constexpr uint32 MaxBatchVertices = 0xFFFF;
		static constexpr uint32 MaxBatchIndices = 0x40000;

		struct BatchInfo
		{
			uint16 vertexCount = 0;
			uint32 indexCount = 0;
		};

		// Where one batch's data starts in the CPU arrays.
		struct BatchSpan
		{
			const Vertex2D* vertices = nullptr;
			uint32 vertexCount = 0;
			const Vertex2D::IndexType* indices = nullptr;
			uint32 indexCount = 0;
		};

		Vertex2DBatch();
		~Vertex2DBatch();
		Vertex2DBatch(const Vertex2DBatch&) = delete;
		Vertex2DBatch& operator=(const Vertex2DBatch&) = delete;

		// True when a request of (v, i) would not fit behind the current batch and opens a new one.
		[[nodiscard]] bool startsNewBatch(uint16 vertexCount, uint16 indexCount) const noexcept;

		// Room for v vertices and i indices, or null pointers when the frame is full. A request that does not fit
		// the current batch first records the switch to a new one (recorder.pushUploadBatch).
		template <class Recorder>
		Vertex2DBufferPointer requestBuffer(const uint16 vertexCount, const uint16 indexCount, Recorder& recorder)
		{
			if (not reserve(vertexCount, indexCount))
			{
				return {};
			}
			if (startsNewBatch(vertexCount, indexCount))
			{
				recorder.pushUploadBatch(static_cast<uint32>(m_batches.size()));
				m_batches.emplace_back();
			}
			return take(vertexCount, indexCount);
		}

		[[nodiscard]] size_t batchCount() const noexcept { return m_batches.size(); }
		[[nodiscard]] const BatchInfo& batchInfo(size_t batch) const noexcept { return m_batches[batch]; }
		[[nodiscard]] BatchSpan batchSpan(size_t batch) const noexcept;

		[[nodiscard]] uint32 vertexArraySize() const noexcept { return m_vertexSize; }
		[[nodiscard]] uint32 indexArraySize() const noexcept { return m_indexSize; }
		[[nodiscard]] uint32 vertexWritePos() const noexcept { return m_vertexPos; }
		[[nodiscard]] uint32 indexWritePos() const noexcept { return m_indexPos; }

		// Forgets the frame's geometry; the arrays keep their size.
		void reset() noexcept;

	private:
		struct AlignedFree
		{
			void operator()(void* p) const noexcept;
		};

		std::unique_ptr<Vertex2D[], AlignedFree> m_vertices;
		uint32 m_vertexSize = 0;
		uint32 m_vertexPos = 0;
		std::unique_ptr<Vertex2D::IndexType[], AlignedFree> m_indices;
		uint32 m_indexSize = 0;
		uint32 m_indexPos = 0;
		Array<BatchInfo> m_batches;

		// Grows the arrays for the request; false when the frame limit refuses it.
		[[nodiscard]] bool reserve(uint16 vertexCount, uint16 indexCount);
		[[nodiscard]] Vertex2DBufferPointer take(uint16 vertexCount, uint16 indexCount) noexcept;
	};
}
