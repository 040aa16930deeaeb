#include "audio/codec/CAudioCodec.hpp"

namespace zlv
{
	CAudioCodec::~CAudioCodec() = default;

	void CAudioCodec::init() {}

}
