/*
 * Checks how CUserAction decides that the frame loop ends. Reports gather bits, and
 * terminationTriggered compares them with the trigger mask. That call is also the frame step: it
 * hands the gathered bits to getPreviousUserActions and starts an empty set, so triggers and
 * reports must come before it and reads after it.
 */
#include <gtest/gtest.h>
#include "core/useraction/CUserAction.hpp"
#include "zlv/UserAction.hpp"

namespace
{
	using namespace zlv;

	TEST(CUserAction, StartsWithTheDefaultTriggers)
	{
		CUserAction actions;
		EXPECT_EQ(actions.getTerminationTriggers(), UserAction::Default);
		EXPECT_EQ(actions.getPreviousUserActions(), 0u);
		EXPECT_FALSE(actions.terminationTriggered());
	}

	struct TriggerCase
	{
		uint32 reported;
		uint32 triggers;
		// True if a reported bit is also in the triggers, or if the exit request was reported,
		// which ends the loop even under NoAction. With nothing reported, even the mask ~0u gives
		// false.
		bool ends;
	};

	class CUserActionTrigger : public testing::TestWithParam<TriggerCase>
	{
	};

	TEST_P(CUserActionTrigger, EndsOnlyForTriggeredBitsOrTheExitRequest)
	{
		const TriggerCase& c = GetParam();
		CUserAction actions;
		actions.setTerminationTriggers(c.triggers);
		actions.reportUserActions(c.reported);
		EXPECT_EQ(actions.terminationTriggered(), c.ends);
		// Every reported action is remembered for one frame, trigger or not.
		EXPECT_EQ(actions.getPreviousUserActions(), c.reported);
		// Nothing was reported since the last step, so this one replaces the remembered bits with
		// 0.
		EXPECT_FALSE(actions.terminationTriggered());
		EXPECT_EQ(actions.getPreviousUserActions(), 0u);
	}

	INSTANTIATE_TEST_SUITE_P(
	    Cases, CUserActionTrigger,
	    testing::Values(TriggerCase{UserAction::CloseButtonClicked, UserAction::Default, true},
	                    TriggerCase{UserAction::CloseButtonClicked, UserAction::NoAction, false},
	                    TriggerCase{UserAction::EscapeKeyDown | UserAction::AnyKeyDown, UserAction::AnyKeyDown, true},
	                    TriggerCase{UserAction::AnyKeyDown, UserAction::Default, false},
	                    TriggerCase{UserAction::WindowDeactivated, UserAction::WindowDeactivated, true},
	                    TriggerCase{UserAction::MouseButtonDown, UserAction::AnyKeyOrMouseDown, true},
	                    TriggerCase{IZelvoUserAction::ExitRequest, UserAction::NoAction, true},
	                    TriggerCase{0, ~0u, false}));

	TEST(CUserAction, ReportsAccumulateUntilTheFrameStep)
	{
		CUserAction actions;
		actions.setTerminationTriggers(UserAction::NoAction);
		actions.reportUserActions(UserAction::CloseButtonClicked);
		actions.reportUserActions(UserAction::AnyKeyDown);
		EXPECT_FALSE(actions.terminationTriggered());
		// The second report is added to the first with OR; it does not replace it.
		EXPECT_EQ(actions.getPreviousUserActions(), UserAction::CloseButtonClicked | UserAction::AnyKeyDown);
	}
}
