#include "window/clipboard/CClipboard.hpp"

namespace zlv
{
	CClipboard::~CClipboard() = default;

	void CClipboard::init() {}

}
