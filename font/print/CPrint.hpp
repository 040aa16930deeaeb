#pragma once
#include "font/print/IZelvoPrint.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CPrint final : public IZelvoPrint
	{
	public:
		~CPrint() override;
		void init() override;
		void draw() override;
	};
}
