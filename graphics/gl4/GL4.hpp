#pragma once
// The OpenGL 4 back end's shared header (GLEW, then GL). Decisions every GL source here follows:
//
// - Y flip: row 0 of every framebuffer is the top of the scene. The 2D renderer's projection maps scene y = 0 to
//   the first framebuffer row (GL's "bottom"), so read-backs (glReadPixels from (0, 0)) come out top row first and
//   need no reordering, images upload with their first row at t = 0, and only the final copy into the window
//   flips (the default framebuffer's first row is the bottom of the window). Because the flip reverses winding,
//   the rasterizer's front face is GL_CW and cull code 2 culls GL_BACK, 3 GL_FRONT.
// - Binding scheme: pixel-stage texture and sampler slot i is texture unit i, vertex-stage slot i is unit 8 + i;
//   sampler uniforms are named "Texture0" to "Texture7". Constant-buffer slot s of the vertex stage is uniform
//   binding point s, of the pixel stage s + 12. Constant blocks are std140 (their sizes are those of the engine's
//   block table: VSConstants2D 48, PSConstants2D 80, VSPerView 64, ...).
// - Depth: clip-space z runs from 0 to 1 as in Direct3D (glClipControl, set once with the back buffer, where the
//   driver has it). The scene's depth buffer is GL_DEPTH_COMPONENT32F and cleared to 0; the 3D pass tests
//   greater-or-equal with projections that map the near plane to 1 (reversed depth).
// - Every texture with one level has GL_TEXTURE_MAX_LEVEL 0, so that mipmapped sampler filters sample it.
// - GL objects are deleted while the context is current; a destructor that runs after the context is gone
//   (HasContext false) deletes nothing.
#include <GL/glew.h>
#include "zlv/Common.hpp"

namespace zlv::GL4
{
	// True while the renderer's context is current on the main thread.
	[[nodiscard]] bool HasContext() noexcept;
	void SetHasContext(bool hasContext) noexcept;

	// The state calls of the pipeline-state managers, through pointers a test can replace to count them.
	struct StateCalls
	{
		void (*enable)(GLenum) = nullptr;
		void (*disable)(GLenum) = nullptr;
		void (*colorMask)(GLboolean, GLboolean, GLboolean, GLboolean) = nullptr;
		void (*blendEquationSeparate)(GLenum, GLenum) = nullptr;
		void (*blendFuncSeparate)(GLenum, GLenum, GLenum, GLenum) = nullptr;
		void (*polygonMode)(GLenum, GLenum) = nullptr;
		void (*frontFace)(GLenum) = nullptr;
		void (*cullFace)(GLenum) = nullptr;
		void (*polygonOffset)(GLfloat, GLfloat) = nullptr;
		void (*depthMask)(GLboolean) = nullptr;
		void (*depthFunc)(GLenum) = nullptr;
		void (*bindSampler)(GLuint, GLuint) = nullptr;
	};

	// The real functions by default.
	[[nodiscard]] StateCalls& GetStateCalls() noexcept;
	void ResetStateCalls() noexcept;

	// Logs every queued error, at most 31 per call ("OpenGL Error: 0x{:x}"), then "OpenGL error report
	// interrupted." and leaves the rest queued.
	void CheckOpenGLError();

	// The same over another error source (tests feed it a queue longer than a driver keeps).
	void CheckOpenGLError(GLenum (*getError)());

	// Copies bytes into a range of the buffer bound to target without waiting for the GPU: the caller's ring
	// guarantees that no draw still reads the range (or has orphaned the storage).
	void WriteBufferRange(GLenum target, size_t byteOffset, const void* data, size_t bytes);

	// Deletes a batch's vertex array and its two buffers (names left 0), when the context is still there.
	void DeleteVertexObjects(GLuint& vertexArray, GLuint& vertexBuffer, GLuint& indexBuffer) noexcept;
}

namespace zlv
{
	using GL4::CheckOpenGLError;
}
