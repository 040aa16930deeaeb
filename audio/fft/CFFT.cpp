#include "audio/fft/CFFT.hpp"

namespace zlv
{
	CFFT::~CFFT() = default;

	void CFFT::init() {}

}
