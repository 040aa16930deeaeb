#pragma once
// Collects user actions reported between two frames and decides whether the frame loop ends.
#include "zlv/Common.hpp"

namespace zlv
{
	class IZelvoUserAction
	{
	public:
		// Reported by System::Exit: ends the loop whatever the termination triggers are.
		static constexpr uint32 ExitRequest = 0x10000000;
		// Reported when the process is asked to end by SIGTERM, SIGINT or SIGHUP: ends the loop like ExitRequest.
		static constexpr uint32 SignalRequest = 0x20000000;

		virtual ~IZelvoUserAction() = default;
		virtual void setTerminationTriggers(uint32 triggers) noexcept = 0;
		[[nodiscard]] virtual uint32 getTerminationTriggers() const noexcept = 0;
		[[nodiscard]] virtual uint32 getPreviousUserActions() const noexcept = 0;
		// Any thread.
		virtual void reportUserActions(uint32 actions) noexcept = 0;
		// Main thread, once per frame.
		[[nodiscard]] virtual bool terminationTriggered() = 0;
	};
}
