#include "audio/decoder/CAudioDecoder.hpp"

namespace zlv
{
	CAudioDecoder::~CAudioDecoder() = default;

	void CAudioDecoder::init() {}

}
