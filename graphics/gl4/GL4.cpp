/*
 * Holds the back end's process-wide GL state: the context flag that destructors consult, and the
 * table of state calls that can be swapped and reset. The remaining functions are helpers for
 * buffer writes, object deletion and error logging. SetHasContext must follow the context's real
 * life, because deletion relies on the flag alone.
 */
#include "graphics/gl4/GL4.hpp"

#include <cstring>

#include <atomic>
#include "zlv/EngineLog.hpp"
#include "zlv/Format.hpp"

namespace zlv::GL4
{
	namespace
	{
		std::atomic<bool> g_hasContext{false};

		// GLEW's entry points are pointers that exist only after glewInit; these forward at call time.
		void Enable(const GLenum cap) { glEnable(cap); }
		void Disable(const GLenum cap) { glDisable(cap); }
		void ColorMask(GLboolean r, GLboolean g, GLboolean b, GLboolean a) { glColorMask(r, g, b, a); }
		void BlendEquationSeparate(GLenum c, GLenum a) { glBlendEquationSeparate(c, a); }
		void BlendFuncSeparate(GLenum s, GLenum d, GLenum sa, GLenum da) { glBlendFuncSeparate(s, d, sa, da); }
		void PolygonMode(GLenum face, GLenum mode) { glPolygonMode(face, mode); }
		void FrontFace(GLenum mode) { glFrontFace(mode); }
		void CullFace(GLenum mode) { glCullFace(mode); }
		void PolygonOffset(GLfloat factor, GLfloat units) { glPolygonOffset(factor, units); }
		void DepthMask(GLboolean flag) { glDepthMask(flag); }
		void DepthFunc(GLenum func) { glDepthFunc(func); }
		void BindSampler(GLuint unit, GLuint sampler) { glBindSampler(unit, sampler); }

		// The initialiser is positional, so the order must be that of StateCalls' fields. Enable
		// and Disable share a type, and swapping them would still compile.
		[[nodiscard]] StateCalls RealStateCalls() noexcept
		{
			return StateCalls{Enable,  Disable,  ColorMask,     BlendEquationSeparate, BlendFuncSeparate, PolygonMode,
			                  FrontFace, CullFace, PolygonOffset, DepthMask,             DepthFunc,         BindSampler};
		}

		StateCalls g_stateCalls = RealStateCalls();
	}

	bool HasContext() noexcept
	{
		return g_hasContext.load(std::memory_order_acquire);
	}

	void SetHasContext(const bool hasContext) noexcept
	{
		g_hasContext.store(hasContext, std::memory_order_release);
	}

	StateCalls& GetStateCalls() noexcept
	{
		return g_stateCalls;
	}

	void ResetStateCalls() noexcept
	{
		g_stateCalls = RealStateCalls();
	}

	void WriteBufferRange(const GLenum target, const size_t byteOffset, const void* data, const size_t bytes)
	{
		// Invalidating the range discards its old contents, so the copy has to cover all of the
		// mapped bytes.
		void* p = glMapBufferRange(target, static_cast<GLintptr>(byteOffset), static_cast<GLsizeiptr>(bytes),
		                           GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
		if (p != nullptr)
		{
			std::memcpy(p, data, bytes);
			glUnmapBuffer(target);
		}
	}

	void DeleteVertexObjects(GLuint& vertexArray, GLuint& vertexBuffer, GLuint& indexBuffer) noexcept
	{
		if (not HasContext())
		{
			return;
		}
		// Zero names are skipped and deleted ones set to 0, so a second call does nothing.
		if (indexBuffer != 0)
		{
			glDeleteBuffers(1, &indexBuffer);
			indexBuffer = 0;
		}
		if (vertexBuffer != 0)
		{
			glDeleteBuffers(1, &vertexBuffer);
			vertexBuffer = 0;
		}
		if (vertexArray != 0)
		{
			glDeleteVertexArrays(1, &vertexArray);
			vertexArray = 0;
		}
	}

	void CheckOpenGLError()
	{
		CheckOpenGLError([]() -> GLenum { return glGetError(); });
	}

	void CheckOpenGLError(GLenum (*getError)())
	{
		constexpr int32 MaxReports = 31;
		int32 reported = 0;

		// Each call takes one error off the queue, so the loop ends once it is drained.
		for (GLenum error = getError(); error != GL_NO_ERROR; error = getError())
		{
			ZLV_LOG_ERROR(Fmt(U"OpenGL Error: 0x{:x}", static_cast<uint32>(error)));

			// With 40 errors queued, 31 are logged and 9 remain. The limit also ends the loop for
			// a source that never reports GL_NO_ERROR.
			if (++reported >= MaxReports)
			{
				ZLV_LOG_ERROR(U"OpenGL error report interrupted.");
				return;
			}
		}
	}
}
