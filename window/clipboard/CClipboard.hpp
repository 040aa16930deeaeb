#pragma once
#include "window/clipboard/IZelvoClipboard.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CClipboard final : public IZelvoClipboard
	{
	public:
		~CClipboard() override;
		void init() override;
	};
}
