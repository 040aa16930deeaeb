#include "window/pentablet/CPentablet.hpp"

namespace zlv
{
	CPentablet::~CPentablet() = default;

	void CPentablet::init() {}

	void CPentablet::update() {}

}
