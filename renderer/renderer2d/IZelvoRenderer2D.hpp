#pragma once
// The 2D renderer.
#include "zlv/Mat3x2.hpp"

namespace zlv
{
	class IZelvoRenderer2D
	{
	public:
		[[nodiscard]] static IZelvoRenderer2D* Create();

		virtual ~IZelvoRenderer2D() = default;
		virtual void init() = 0;

		// The drawing transforms: local (applied first) and camera.
		[[nodiscard]] virtual const Mat3x2& getLocalTransform() const noexcept = 0;
		[[nodiscard]] virtual const Mat3x2& getCameraTransform() const noexcept = 0;
		virtual void setLocalTransform(const Mat3x2& matrix) = 0;
		virtual void setCameraTransform(const Mat3x2& matrix) = 0;
	};
}
