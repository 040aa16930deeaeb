#pragma once
// The GPU side of the 2D vertex batch: one vertex-array object over a vertex and an index buffer used as rings.
// Each batch of the frame is appended behind the previous one without waiting for the GPU (unsynchronised,
// invalidate-range maps); only a batch that no longer fits behind the last one orphans the buffer and restarts
// at 0. The positions persist from frame to frame.
#include "graphics/gl4/GL4.hpp"
#include "renderer/renderer2d/Vertex2DBatch.hpp"

namespace zlv
{
	struct BatchDrawRange
	{
		uint32 indexCount = 0;
		uint32 firstIndex = 0;
		uint32 baseVertex = 0;
	};

	class GL4Vertex2DBatch
	{
	public:
		static constexpr uint32 VertexBufferSize = 0xFFFF;
		static constexpr uint32 IndexBufferSize = 0x40000;

		GL4Vertex2DBatch() = default;
		~GL4Vertex2DBatch();
		GL4Vertex2DBatch(const GL4Vertex2DBatch&) = delete;
		GL4Vertex2DBatch& operator=(const GL4Vertex2DBatch&) = delete;

		bool init();

		// Copies batch b of the CPU arrays into the rings; binds the vertex-array object and vertex buffer.
		BatchDrawRange uploadBatch(const Vertex2DBatch& cpu, size_t batch);

		// Binds the vertex-array object and its vertex buffer again (after a draw without vertex data).
		void bind() const;

		[[nodiscard]] uint32 vertexWritePos() const noexcept { return m_vertexWritePos; }
		[[nodiscard]] uint32 indexWritePos() const noexcept { return m_indexWritePos; }

	private:
		GLuint m_vertexArray = 0;
		GLuint m_vertexBuffer = 0;
		uint32 m_vertexWritePos = 0;
		GLuint m_indexBuffer = 0;
		uint32 m_indexWritePos = 0;
	};
}
