#pragma once
#include "core/empty/IZelvoEmpty.hpp"

namespace zlv
{
	// Closes the slot list; holds nothing.
	class CEmpty final : public IZelvoEmpty
	{
	public:
		~CEmpty() override;
	};
}
