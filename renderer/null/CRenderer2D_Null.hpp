#pragma once
#include "renderer/renderer2d/IZelvoRenderer2D.hpp"

namespace zlv
{
	// Draws nothing; keeps the transforms so that code which saves and restores them behaves the same.
	class CRenderer2D_Null final : public IZelvoRenderer2D
	{
	public:
		~CRenderer2D_Null() override;
		void init() override;
		[[nodiscard]] const Mat3x2& getLocalTransform() const noexcept override;
		[[nodiscard]] const Mat3x2& getCameraTransform() const noexcept override;
		void setLocalTransform(const Mat3x2& matrix) override;
		void setCameraTransform(const Mat3x2& matrix) override;

	private:
		Mat3x2 m_localTransform = Mat3x2::Identity();
		Mat3x2 m_cameraTransform = Mat3x2::Identity();
	};
}
