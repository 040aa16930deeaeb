/*
 * Holds one uniform buffer that update or getHandle creates on first need, so an object can be
 * constructed before the context exists.
 */
#include "graphics/gl4/ConstantBufferDetail_GL4.hpp"

#include <algorithm>
#include "graphics/gl4/GL4.hpp"

namespace zlv
{
	ConstantBufferDetail_GL4::~ConstantBufferDetail_GL4()
	{
		// A buffer can outlive the renderer (a program's global); GL calls need the context.
		if ((m_uniformBuffer != 0) && GL4::HasContext())
		{
			glDeleteBuffers(1, &m_uniformBuffer);
		}
	}

	void ConstantBufferDetail_GL4::init()
	{
		glGenBuffers(1, &m_uniformBuffer);
		glBindBuffer(GL_UNIFORM_BUFFER, m_uniformBuffer);
		// Allocates the full size without data; later updates write into this storage and never
		// resize it.
		glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(m_size), nullptr, GL_DYNAMIC_DRAW);
		glBindBuffer(GL_UNIFORM_BUFFER, 0);
	}

	bool ConstantBufferDetail_GL4::update(const void* data, const size_t size)
	{
		// Nothing is kept for later: after false the caller must upload again.
		if (!GL4::HasContext())
		{
			return false;
		}

		if (m_uniformBuffer == 0)
		{
			init();
		}

		// Never past the buffer's own size.
		const size_t n = std::min(size, m_size);
		glBindBuffer(GL_UNIFORM_BUFFER, m_uniformBuffer);
		glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(n), data);
		glBindBuffer(GL_UNIFORM_BUFFER, 0);
		return true;
	}

	// Gives 0 while there is neither a buffer nor a context.
	uint32 ConstantBufferDetail_GL4::getHandle()
	{
		if ((m_uniformBuffer == 0) && GL4::HasContext())
		{
			init();
		}
		return m_uniformBuffer;
	}
}
