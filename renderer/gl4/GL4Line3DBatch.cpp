/*
 * Copies CPU line batches into a vertex ring and an index ring on the GPU and returns the range to
 * draw. init creates the GL objects and records the vertex layout; setBuffers then places one
 * batch at ring positions that outlive the call. Both rings go through Upload, which writes to
 * whichever buffer is bound to its target, so the binding has to come first.
 */
#include "renderer/gl4/GL4Line3DBatch.hpp"

namespace zlv
{
	namespace
	{
		// Writes count elements into the ring bound to target; orphans its storage when the batch wraps, so the
		// GPU never waits for a range still in use.
		template <class T>
		uint32 Upload(const GLenum target, uint32& position, const uint32 capacityBytes, const T* data,
		              const uint32 count)
		{
			// Position, count and capacity are in elements here and become bytes only for the GL
			// calls: with a 4-byte element, offset 100 is byte 400.
			const Line3DRingPlacement placement =
			    Line3DBatch::Place(position, count, static_cast<uint32>(capacityBytes / sizeof(T)));
			if (placement.discard)
			{
				glBufferData(target, capacityBytes, nullptr, GL_DYNAMIC_DRAW);
			}
			GL4::WriteBufferRange(target, size_t(placement.offset) * sizeof(T), data, size_t(count) * sizeof(T));
			return placement.offset;
		}
	}

	GL4Line3DBatch::~GL4Line3DBatch()
	{
		GL4::DeleteVertexObjects(m_vertexArray, m_vertexBuffer, m_indexBuffer);
	}

	bool GL4Line3DBatch::init()
	{
		glGenVertexArrays(1, &m_vertexArray);
		glGenBuffers(1, &m_vertexBuffer);
		glGenBuffers(1, &m_indexBuffer);

		glBindVertexArray(m_vertexArray);
		glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
		glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Line3DVertex), reinterpret_cast<const void*>(0));
		glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Line3DVertex), reinterpret_cast<const void*>(16));
		glEnableVertexAttribArray(0);
		glEnableVertexAttribArray(1);
		// The vertex array records this binding while it is bound, so binding the array later
		// brings the index ring with it.
		glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
		glBindVertexArray(0);
		return true;
	}

	Line3DDrawRange GL4Line3DBatch::setBuffers(const Line3DBatch& lines, const uint32 batchIndex)
	{
		const Line3DBatchInfo first = lines.firstOf(batchIndex);
		const Line3DBatchInfo batch = lines.getBatches()[batchIndex];

		glBindVertexArray(m_vertexArray);
		glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
		// The attribute pointers set in init refer to the buffer object, not to its storage, so
		// allocating it this late leaves them valid.
		if (!m_hasStorage)
		{
			// The index ring is the vertex array's element buffer, bound with it.
			glBufferData(GL_ARRAY_BUFFER, VertexBufferSize, nullptr, GL_DYNAMIC_DRAW);
			glBufferData(GL_ELEMENT_ARRAY_BUFFER, IndexBufferSize, nullptr, GL_DYNAMIC_DRAW);
			m_hasStorage = true;
		}

		Line3DDrawRange range;
		if (batch.vertexCount > 0)
		{
			range.baseVertex = Upload(GL_ARRAY_BUFFER, m_vertexPosition, VertexBufferSize,
			                          lines.vertices() + first.vertexCount, batch.vertexCount);
		}
		// A batch without indices keeps indexCount 0, though its vertices were still uploaded.
		if (batch.indexCount > 0)
		{
			range.indexCount = batch.indexCount;
			range.firstIndex = Upload(GL_ELEMENT_ARRAY_BUFFER, m_indexPosition, IndexBufferSize,
			                          lines.indices() + first.indexCount, batch.indexCount);
		}
		return range;
	}

	void GL4Line3DBatch::bind() const
	{
		glBindVertexArray(m_vertexArray);
		glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
	}
}
