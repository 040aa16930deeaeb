// Runs inside a headless engine (zelvo_add_engine_gtest).
#include <gtest/gtest.h>
#include "EngineTest.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/logger/IZelvoLogger.hpp"
#include "core/useraction/CUserAction.hpp"
#include "font/font/CFont_Null.hpp"
#include "graphics/null/CRenderer_Null.hpp"
#include "graphics/null/CShader_Null.hpp"
#include "window/cursor/CCursor_Null.hpp"
#include "window/window/CWindow_Null.hpp"
#include "window/DesktopBackend.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/UserAction.hpp"

namespace
{
	using namespace zlv;

	TEST(EngineCore, IsActiveWithTheHeadlessClasses)
	{
		ASSERT_TRUE(IsEngineActive());
		// The cast looks behind the interface pointer at the concrete class, so a desktop class in
		// the slot would give null and fail.
		EXPECT_NE(dynamic_cast<CWindow_Null*>(ZELVO_ENGINE(Window)), nullptr);
		EXPECT_NE(dynamic_cast<CCursor_Null*>(ZELVO_ENGINE(Cursor)), nullptr);
		EXPECT_NE(dynamic_cast<CFont_Null*>(ZELVO_ENGINE(Font)), nullptr);
		EXPECT_NE(dynamic_cast<CRenderer_Null*>(ZELVO_ENGINE(Renderer)), nullptr);
		EXPECT_NE(dynamic_cast<CShader_Null*>(ZELVO_ENGINE(Shader)), nullptr);
		EXPECT_EQ(Graphics::GetRendererType(), EngineOption::Renderer::Headless);
	}

	TEST(EngineCore, TheDesktopPiecesAreAbsentUnderHeadless)
	{
		// The typed accessor answers for the class in the slot, not for the slot being filled.
		EXPECT_EQ(DesktopBackend::Window(), nullptr);
		EXPECT_EQ(DesktopBackend::Cursor(), nullptr);
		// The slots themselves are filled, by the Null classes, which is why a null test on the
		// slot cannot tell whether a desktop is there.
		EXPECT_NE(ZELVO_ENGINE(Window), nullptr);
		EXPECT_NE(ZELVO_ENGINE(Cursor), nullptr);
	}

	TEST(EngineCore, EveryInterfaceHasItsSlotFilled)
	{
		const EngineCore* engine = detail::GetEngineCore();
		// Views the engine object as an array of pointers. This holds only while EngineCore
		// consists of nothing but pointer-sized slots; a member of another kind would be read as a
		// pointer.
		const auto* slots = reinterpret_cast<void* const*>(engine);
		constexpr size_t SlotCount = sizeof(EngineCore) / sizeof(void*);
		// Adding or removing an interface changes this count, which must then be updated here. It
		// stops the test before the slots are read.
		ASSERT_EQ(SlotCount, 47u);
		for (size_t i = 0; i < SlotCount; ++i)
		{
			EXPECT_NE(slots[i], nullptr) << "slot " << (i + 1);
		}
	}

	TEST(EngineLog, LinesReachTheLogAndStopWhileDisabled)
	{
		test::LogCapture capture;
		WriteEngineLog(EngineLogLevel::App, U"first");
		// The logger belongs to the engine these tests share, so it must be enabled again below,
		// or later lines would be lost to the tests that follow.
		ZELVO_ENGINE(Logger)->setEnabled(false);
		WriteEngineLog(EngineLogLevel::Info, U"hidden");
		ZELVO_ENGINE(Logger)->setEnabled(true);
		ZLV_LOG_WARNING(U"second");

		const auto lines = capture.lines();
		// Two of the three lines arrive, "hidden" being dropped rather than kept for later. The
		// assertion also protects the indexing below.
		ASSERT_EQ(lines.size(), 2u);
		EXPECT_EQ(lines[0].level, EngineLogLevel::App);
		EXPECT_EQ(lines[0].text, U"first");
		EXPECT_EQ(lines[1].level, EngineLogLevel::Warning);
		EXPECT_EQ(lines[1].text, U"second");
	}

	struct CauseCase
	{
		uint32 reported;
		uint32 triggers;
		const char32_t* line;
	};

	class TerminationCause : public testing::TestWithParam<CauseCase>
	{
	};

	TEST_P(TerminationCause, LogsTheFirstTriggeredCause)
	{
		const CauseCase& c = GetParam();
		// A separate object, not the engine's own, so the exit request among the cases does not
		// end the engine running this test.
		CUserAction actions;
		actions.setTerminationTriggers(c.triggers);
		actions.reportUserActions(c.reported);

		// Begins after the report, so the single line expected below comes from the frame step
		// alone.
		test::LogCapture capture;
		ASSERT_TRUE(actions.terminationTriggered());
		// One line even if several bits match. With the close button and Escape both reported
		// under Default, just the close button is named; Escape and AnyKeyDown under the
		// AnyKeyDown mask name AnyKeyDown, as Escape is no trigger there.
		EXPECT_EQ(capture.texts(), std::vector<String>{String(c.line)});
	}

	INSTANTIATE_TEST_SUITE_P(
	    Causes, TerminationCause,
	    testing::Values(CauseCase{UserAction::CloseButtonClicked | UserAction::EscapeKeyDown | UserAction::AnyKeyDown,
	                              UserAction::Default,
	                              U"🚪 System::Update(): `UserAction::CloseButtonClicked` has occurred"},
	                    CauseCase{UserAction::EscapeKeyDown | UserAction::AnyKeyDown, UserAction::Default,
	                              U"🚪 System::Update(): `UserAction::EscapeKeyDown` has occurred"},
	                    CauseCase{UserAction::EscapeKeyDown | UserAction::AnyKeyDown, UserAction::AnyKeyDown,
	                              U"🚪 System::Update(): `UserAction::AnyKeyDown` has occurred"},
	                    CauseCase{UserAction::WindowDeactivated, UserAction::WindowDeactivated,
	                              U"🚪 System::Update(): `UserAction::WindowDeactivated` has occurred"},
	                    CauseCase{UserAction::MouseButtonDown, UserAction::AnyKeyOrMouseDown,
	                              U"🚪 System::Update(): `UserAction::MouseButtonDown` has occurred"},
	                    CauseCase{IZelvoUserAction::ExitRequest | UserAction::CloseButtonClicked, UserAction::NoAction,
	                              U"🚪 System::Update(): System::Exit() has called"}));

	TEST(NotifyEngineError, GoesToTheInstalledCapture)
	{
		// Must exist before the call below, since it receives the message in place of the usual
		// notification.
		test::NotificationCapture capture;
		NotifyEngineError(U"box text ✅");
		EXPECT_EQ(capture.texts(), std::vector<String>{String(U"box text ✅")});
	}
}
