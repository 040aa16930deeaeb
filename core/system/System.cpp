#include "zlv/System.hpp"

#include <cmath>
#include <time.h>
#include "core/engine/EngineCore.hpp"
#include "core/system/IZelvoSystem.hpp"
#include "core/useraction/IZelvoUserAction.hpp"

namespace zlv::System
{
	bool Update()
	{
		return ZELVO_ENGINE(System)->update();
	}

	void Exit() noexcept
	{
		ZELVO_ENGINE(UserAction)->reportUserActions(IZelvoUserAction::ExitRequest);
	}

	void SetTerminationTriggers(uint32 userActionFlags) noexcept
	{
		ZELVO_ENGINE(UserAction)->setTerminationTriggers(userActionFlags);
	}

	uint32 GetTerminationTriggers() noexcept
	{
		return ZELVO_ENGINE(UserAction)->getTerminationTriggers();
	}

	uint32 GetUserActions() noexcept
	{
		return ZELVO_ENGINE(UserAction)->getPreviousUserActions();
	}

	void Sleep(int32 milliseconds)
	{
		if (milliseconds < 0)
		{
			return;
		}
		timespec duration{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1'000'000L};
		while (::nanosleep(&duration, &duration) != 0)
		{
		}
	}

	void Sleep(const Duration& duration)
	{
		// Truncated toward zero; NaN and values outside int32 would make the cast undefined.
		const double milliseconds = duration.count() * 1000.0;
		if (!(milliseconds >= 0.0))
		{
			return;
		}
		Sleep((milliseconds >= 2147483647.0) ? 2147483647 : static_cast<int32>(milliseconds));
	}
}
