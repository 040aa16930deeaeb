#pragma once
// The named flag of the `antialiased` arguments of the painting members.

namespace zlv
{
	struct Antialiased
	{
		static constexpr bool No = false;
		static constexpr bool Yes = true;
	};
}
