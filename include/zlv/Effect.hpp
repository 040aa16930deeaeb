#pragma once
// Short-lived objects run by effect groups.
#include "Common.hpp"

namespace zlv
{
	// Implemented by the program and handed over to an effect group, which owns it from then on.
	class IEffectObject
	{
	public:
		virtual ~IEffectObject() = default;

		// t: the object's age in seconds. Returning false ends the object.
		virtual bool update(double t) = 0;
	};
}
