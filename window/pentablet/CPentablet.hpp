#pragma once
#include "window/pentablet/IZelvoPentablet.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CPentablet final : public IZelvoPentablet
	{
	public:
		~CPentablet() override;
		void init() override;
		void update() override;
	};
}
