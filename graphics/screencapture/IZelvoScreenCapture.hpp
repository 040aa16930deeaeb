#pragma once
// Screenshots of presented frames.
#include "zlv/String.hpp"

namespace zlv
{
	class IZelvoScreenCapture
	{
	public:
		[[nodiscard]] static IZelvoScreenCapture* Create();

		virtual ~IZelvoScreenCapture() = default;
		virtual void init() = 0;
		virtual void update() = 0;
		virtual void requestScreenCapture(const String& path) = 0;
	};
}
