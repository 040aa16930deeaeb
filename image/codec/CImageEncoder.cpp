#include "image/codec/CImageEncoder.hpp"

namespace zlv
{
	CImageEncoder::~CImageEncoder() = default;

	void CImageEncoder::init() {}

}
