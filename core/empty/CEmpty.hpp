#pragma once
#include "core/empty/IZelvoEmpty.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CEmpty final : public IZelvoEmpty
	{
	public:
		~CEmpty() override;
	};
}
