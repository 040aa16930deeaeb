#pragma once
#include "core/console/IZelvoConsole.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CConsole final : public IZelvoConsole
	{
	public:
		~CConsole() override;
		void open() override;
		void close() override;
	};
}
