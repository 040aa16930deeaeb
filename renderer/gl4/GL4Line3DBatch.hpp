#pragma once
// The GPU side of the OpenGL 4 3D line batch: a vertex array with vertex and index rings, into which the flush
// uploads the CPU batch (Line3DBatch) one batch at a time; the rings are orphaned only when they wrap.
#include "graphics/gl4/GL4.hpp"
#include "renderer/renderer3d/Line3DBatch.hpp"

namespace zlv
{
	struct Line3DDrawRange
	{
		uint32 indexCount = 0;
		uint32 firstIndex = 0;
		uint32 baseVertex = 0;
	};

	class GL4Line3DBatch final
	{
	public:
		static constexpr uint32 VertexBufferSize = 0x200000;
		static constexpr uint32 IndexBufferSize = 0x40000;

		GL4Line3DBatch() = default;
		GL4Line3DBatch(const GL4Line3DBatch&) = delete;
		GL4Line3DBatch& operator=(const GL4Line3DBatch&) = delete;
		~GL4Line3DBatch();

		[[nodiscard]] bool init();
		// Uploads one batch; binds the vertex array and the vertex buffer.
		[[nodiscard]] Line3DDrawRange setBuffers(const Line3DBatch& lines, uint32 batchIndex);
		void bind() const;

	private:
		GLuint m_vertexArray = 0;
		GLuint m_vertexBuffer = 0;
		GLuint m_indexBuffer = 0;
		uint32 m_vertexPosition = 0;
		uint32 m_indexPosition = 0;
		// The rings get their storage with the first upload: a program that draws no 3D line never has the
		// megabytes (which a software driver zeroes when it makes them).
		bool m_hasStorage = false;
	};
}
