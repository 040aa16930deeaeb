#pragma once
// Fast Fourier transforms.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoFFT
	{
	public:
		[[nodiscard]] static IZelvoFFT* Create();

		virtual ~IZelvoFFT() = default;
		virtual void init() = 0;
	};
}
