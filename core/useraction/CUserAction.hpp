#pragma once
#include <atomic>
#include "core/useraction/IZelvoUserAction.hpp"

namespace zlv
{
	class CUserAction final : public IZelvoUserAction
	{
	public:
		CUserAction();
		~CUserAction() override;
		void setTerminationTriggers(uint32 triggers) noexcept override;
		[[nodiscard]] uint32 getTerminationTriggers() const noexcept override;
		[[nodiscard]] uint32 getPreviousUserActions() const noexcept override;
		void reportUserActions(uint32 actions) noexcept override;
		[[nodiscard]] bool terminationTriggered() override;

	private:
		// The only word other threads touch: OR by reporters, exchange by the frame step.
		std::atomic<uint32> m_pendingActions{0};
		uint32 m_previousActions = 0;
		uint32 m_terminationTriggers;
	};
}
