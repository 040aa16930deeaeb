#include "audio/audio/CAudio.hpp"

namespace zlv
{
	CAudio::~CAudio() = default;

	void CAudio::init() {}

}
