#pragma once
#include "graphics/screencapture/IZelvoScreenCapture.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CScreenCapture final : public IZelvoScreenCapture
	{
	public:
		~CScreenCapture() override;
		void init() override;
		void update() override;
		void requestScreenCapture(const String& path) override;
	};
}
