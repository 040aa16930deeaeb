#pragma once
// A component that holds nothing.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoEmpty
	{
	public:
		virtual ~IZelvoEmpty() = default;
	};
}
