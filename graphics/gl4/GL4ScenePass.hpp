#pragma once
// What the OpenGL 4 renderer needs of the 2D and 3D renderers, which live above graphics/, to finish a frame: their
// work for the scene buffer, and the 2D renderer's pass that draws the scene into the window.
#include "zlv/PointVector.hpp"
#include "zlv/TextureFilter.hpp"

namespace zlv
{
	class IGL4ScenePass
	{
	public:
		// Draws the texture bound to unit 0 into the window over the letterbox scene rectangle (multisampled: the
		// multisampled scene, which fills the window pixel for pixel).
		virtual void drawFullScreenTriangle(TextureFilter filter, bool multisampled = false) = 0;
		// False when the multisampled copy cannot be made.
		[[nodiscard]] virtual bool canCopyMultisampled() const noexcept = 0;
		// Averages the multisampled scene bound to unit 0 into the bound draw framebuffer, pixel for pixel over
		// size, with the copy's own vertex program: the resolve as a draw. False (nothing drawn) when its shader
		// could not be made; the caller then resolves by a blit.
		virtual bool drawMultisampledResolve(Point size) = 0;

	protected:
		~IGL4ScenePass() = default;
	};

	namespace detail
	{
		// The engine registers these before it makes its components; each reaches the renderers through the
		// engine at the time of the call.
		struct GL4FrameCalls
		{
			// The 2D renderer's start of a frame.
			void (*update2D)() = nullptr;
			// 3D, then 2D on top of it, into the scene buffer.
			void (*flushScene)() = nullptr;
		};
		void SetGL4FrameCalls(const GL4FrameCalls& calls) noexcept;
		[[nodiscard]] const GL4FrameCalls& GetGL4FrameCalls() noexcept;
	}
}
