#pragma once
#include "audio/fft/IZelvoFFT.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CFFT final : public IZelvoFFT
	{
	public:
		~CFFT() override;
		void init() override;
	};
}
