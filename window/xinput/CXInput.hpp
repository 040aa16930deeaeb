#pragma once
#include "window/xinput/IZelvoXInput.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CXInput final : public IZelvoXInput
	{
	public:
		~CXInput() override;
		void init() override;
		void update(bool deviceChanged) override;
	};
}
