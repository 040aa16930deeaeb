#pragma once
#include "window/dragdrop/IZelvoDragDrop.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CDragDrop final : public IZelvoDragDrop
	{
	public:
		~CDragDrop() override;
		void init() override;
		void update() override;
	};
}
