/*
 * Streams 2D vertex batches into two GPU ring buffers and reports where each batch landed. init
 * allocates both buffers at full size and records the vertex layout; uploadBatch then binds them,
 * appends the vertices and indices of one batch and returns their offsets in elements. The write
 * positions advance separately, so one ring can restart at 0 while the other carries on.
 */
#include "renderer/gl4/GL4Vertex2DBatch.hpp"

namespace zlv
{
	namespace
	{
		// Appends count elements at pos of the buffer bound to target, orphaning it when they do not fit behind.
		// Returns where they were written.
		template <class T>
		uint32 Append(const GLenum target, uint32& pos, const uint32 capacity, const T* data, const uint32 count)
		{
			// A batch that ends exactly at the capacity still fits: with 65535 elements and pos at
			// 65000, 535 more are written behind, while 536 restart the ring at 0.
			if ((pos + count) > capacity)
			{
				// Earlier draws keep reading the old storage; the new one is empty, so writing
				// from 0 cannot overwrite their data.
				pos = 0;
				glBufferData(target, static_cast<GLsizeiptr>(capacity * sizeof(T)), nullptr, GL_DYNAMIC_DRAW);
			}
			const uint32 at = pos;
			GL4::WriteBufferRange(target, size_t(at) * sizeof(T), data, size_t(count) * sizeof(T));
			pos += count;
			return at;
		}
	}

	GL4Vertex2DBatch::~GL4Vertex2DBatch()
	{
		GL4::DeleteVertexObjects(m_vertexArray, m_vertexBuffer, m_indexBuffer);
	}

	bool GL4Vertex2DBatch::init()
	{
		glGenVertexArrays(1, &m_vertexArray);
		glGenBuffers(1, &m_vertexBuffer);
		glGenBuffers(1, &m_indexBuffer);

		glBindVertexArray(m_vertexArray);
		glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
		glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(VertexBufferSize * sizeof(Vertex2D)), nullptr,
		             GL_DYNAMIC_DRAW);
		// Two floats at byte 0, two at byte 8 and four at byte 16; these offsets must follow the
		// layout of Vertex2D.
		glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<const void*>(0));
		glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<const void*>(8));
		glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<const void*>(16));
		glEnableVertexAttribArray(0);
		glEnableVertexAttribArray(1);
		glEnableVertexAttribArray(2);
		glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
		glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(IndexBufferSize * sizeof(Vertex2D::IndexType)),
		             nullptr, GL_DYNAMIC_DRAW);
		glBindVertexArray(0);
		return true;
	}

	void GL4Vertex2DBatch::bind() const
	{
		glBindVertexArray(m_vertexArray);
		glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
	}

	BatchDrawRange GL4Vertex2DBatch::uploadBatch(const Vertex2DBatch& cpu, const size_t batch)
	{
		// Append writes through the buffer targets, so both rings must be bound before it runs.
		bind();
		BatchDrawRange range;
		const Vertex2DBatch::BatchSpan span = cpu.batchSpan(batch);
		if (span.vertexCount > 0)
		{
			range.baseVertex =
			    Append(GL_ARRAY_BUFFER, m_vertexWritePos, VertexBufferSize, span.vertices, span.vertexCount);
		}
		if (span.indexCount == 0)
		{
			return range;
		}
		// The element buffer is part of the bound vertex-array object.
		range.firstIndex =
		    Append(GL_ELEMENT_ARRAY_BUFFER, m_indexWritePos, IndexBufferSize, span.indices, span.indexCount);
		range.indexCount = span.indexCount;
		return range;
	}
}
