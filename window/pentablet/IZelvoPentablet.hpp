#pragma once
// Pen tablets: pressure and orientation of the pen, read once per frame. Loaded at the first question.
#include "zlv/Common.hpp"
#include "zlv/Pentablet.hpp"

namespace zlv
{
	class IZelvoPentablet
	{
	public:
		virtual ~IZelvoPentablet() = default;
		virtual void init() = 0;
		virtual void update() = 0;
		[[nodiscard]] virtual bool isAvailable() = 0;
		[[nodiscard]] virtual const PentabletState& getState() = 0;
	};
}
