#include "core/console/CConsole.hpp"

namespace zlv
{
	CConsole::~CConsole() = default;

	void CConsole::open() {}

	void CConsole::close() {}

}
