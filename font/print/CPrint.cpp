#include "font/print/CPrint.hpp"

namespace zlv
{
	CPrint::~CPrint() = default;

	void CPrint::init() {}

	void CPrint::draw() {}

}
