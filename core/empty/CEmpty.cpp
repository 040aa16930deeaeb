#include "core/empty/CEmpty.hpp"

namespace zlv
{
	CEmpty::~CEmpty() = default;

}
