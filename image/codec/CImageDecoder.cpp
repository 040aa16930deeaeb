#include "image/codec/CImageDecoder.hpp"

namespace zlv
{
	CImageDecoder::~CImageDecoder() = default;

	void CImageDecoder::init() {}

}
