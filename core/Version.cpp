#include "zlv/Version.hpp"

namespace zlv
{
	// Kept out of line so the library always has the version in one object.
	const char32* ZelvoVersionText() noexcept { return ZelvoVersion; }
}
