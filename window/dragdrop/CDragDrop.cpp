#include "window/dragdrop/CDragDrop.hpp"

namespace zlv
{
	CDragDrop::~CDragDrop() = default;

	void CDragDrop::init() {}

	void CDragDrop::update() {}

}
