#pragma once
#include "script/script/IZelvoScript.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CScript final : public IZelvoScript
	{
	public:
		~CScript() override;
		void shutdown() override;
	};
}
