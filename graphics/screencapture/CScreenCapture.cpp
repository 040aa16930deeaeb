#include "graphics/screencapture/CScreenCapture.hpp"

namespace zlv
{
	CScreenCapture::~CScreenCapture() = default;

	void CScreenCapture::init() {}

	void CScreenCapture::update() {}

	void CScreenCapture::requestScreenCapture(const String& path) {}

}
