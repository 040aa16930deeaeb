#include "audio/encoder/CAudioEncoder.hpp"

namespace zlv
{
	CAudioEncoder::~CAudioEncoder() = default;

	void CAudioEncoder::init() {}

}
