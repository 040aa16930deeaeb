#include "renderer/null/CRenderer2D_Null.hpp"

namespace zlv
{
	CRenderer2D_Null::~CRenderer2D_Null() = default;

	void CRenderer2D_Null::init() {}

	const Mat3x2& CRenderer2D_Null::getLocalTransform() const noexcept
	{
		return m_localTransform;
	}

	const Mat3x2& CRenderer2D_Null::getCameraTransform() const noexcept
	{
		return m_cameraTransform;
	}

	void CRenderer2D_Null::setLocalTransform(const Mat3x2& matrix)
	{
		m_localTransform = matrix;
	}

	void CRenderer2D_Null::setCameraTransform(const Mat3x2& matrix)
	{
		m_cameraTransform = matrix;
	}
}
