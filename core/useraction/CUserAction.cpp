/*
 * Gathers reported action bits and decides once per frame whether the loop ends. Reporters OR bits
 * into one atomic word; terminationTriggered() takes them all, keeps them for
 * getPreviousUserActions() and tests them against the triggers.
 */
#include "core/useraction/CUserAction.hpp"

#include "zlv/EngineLog.hpp"
#include "zlv/UserAction.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CUserAction::CUserAction() : m_terminationTriggers(UserAction::Default) {}

	CUserAction::~CUserAction() = default;

	void CUserAction::setTerminationTriggers(uint32 triggers) noexcept
	{
		m_terminationTriggers = triggers;
	}

	uint32 CUserAction::getTerminationTriggers() const noexcept
	{
		return m_terminationTriggers;
	}

	uint32 CUserAction::getPreviousUserActions() const noexcept
	{
		return m_previousActions;
	}

	void CUserAction::reportUserActions(uint32 actions) noexcept
	{
		m_pendingActions.fetch_or(actions);
	}

	bool CUserAction::terminationTriggered()
	{
		// Reads and clears in one atomic step. With a separate load and store, a bit reported in
		// between would be lost; now it waits for the next frame.
		m_previousActions = m_pendingActions.exchange(0);

		const uint32 triggered = (m_previousActions & (m_terminationTriggers | ExitRequest | SignalRequest));
		if (triggered == 0)
		{
			return false;
		}

		// Several causes in one frame: the first of this order names the end.
		static constexpr struct
		{
			uint32 bit;
			const char32* line;
		} Causes[] = {
		    {UserAction::CloseButtonClicked, U"🚪 System::Update(): `UserAction::CloseButtonClicked` has occurred"},
		    {UserAction::EscapeKeyDown, U"🚪 System::Update(): `UserAction::EscapeKeyDown` has occurred"},
		    {UserAction::WindowDeactivated, U"🚪 System::Update(): `UserAction::WindowDeactivated` has occurred"},
		    {UserAction::AnyKeyDown, U"🚪 System::Update(): `UserAction::AnyKeyDown` has occurred"},
		    {UserAction::MouseButtonDown, U"🚪 System::Update(): `UserAction::MouseButtonDown` has occurred"},
		    {ExitRequest, U"🚪 System::Update(): System::Exit() has called"},
		    {SignalRequest, U"🚪 System::Update(): the process was asked to end by a signal"},
		};

		for (const auto& cause : Causes)
		{
			// Tests the masked bits, so a reported action that is not a trigger is never named as
			// the cause. A trigger bit absent from the table still ends the loop, without a log
			// line.
			if (triggered & cause.bit)
			{
				ZLV_LOG_INFO(cause.line);
				break;
			}
		}
		return true;
	}
}

ZELVO_COMPONENT_CLASS(UserAction, CUserAction)
