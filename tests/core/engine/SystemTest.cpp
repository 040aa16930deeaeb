// Public functions of the core, inside a headless engine (zelvo_add_engine_gtest).
#include <chrono>
#include <limits>
#include <gtest/gtest.h>
#include "zlv/Graphics.hpp"
#include "zlv/Scene.hpp"
#include "zlv/System.hpp"
#include "zlv/Threading.hpp"

namespace
{
	using namespace zlv;

	TEST(System, LaunchBrowserTakesOnlyAddressesAndHtmlFiles)
	{
		// Neither is handed to the desktop: schemes are case-sensitive and other files are refused.
		EXPECT_FALSE(System::LaunchBrowser(U"HTTP://example.com"));
		EXPECT_FALSE(System::LaunchBrowser(U"notes.txt"));
		EXPECT_FALSE(System::LaunchBrowser(U""));
	}

	TEST(System, ShowInFileManagerRefusesMissingPaths)
	{
		EXPECT_FALSE(System::ShowInFileManager(U"/nonexistent/zelvo/path/file.txt"));
	}

	// Covers both overloads, whole milliseconds and Duration. The 5 ms limit would catch a sleep
	// that dropped the sign, since that would last at least 5 ms in the first call and a second in
	// the other.
	TEST(System, NegativeSleepReturnsAtOnce)
	{
		const auto start = std::chrono::steady_clock::now();
		System::Sleep(-5);
		System::Sleep(Duration{-1.0});
		EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds{5});
	}

	TEST(System, TerminationTriggersAreStoredAsGiven)
	{
		// The triggers outlive this test within the process, so the old value is put back at the
		// end; the check for Default likewise relies on no earlier test leaving another value
		// behind.
		const uint32 before = System::GetTerminationTriggers();
		EXPECT_EQ(before, UserAction::Default);
		System::SetTerminationTriggers(UserAction::AnyKeyOrMouseDown);
		EXPECT_EQ(System::GetTerminationTriggers(), UserAction::AnyKeyOrMouseDown);
		System::SetTerminationTriggers(before);
	}

	TEST(Scene, HeadlessSceneHasNoBufferAndFixedColours)
	{
		// The resize request must leave no trace: size and centre stay at (0, 0) rather than
		// becoming 1280x720 and its middle.
		Scene::Resize(1280, 720);
		EXPECT_EQ(Scene::Size(), Point(0, 0));
		EXPECT_EQ(Scene::Center(), Point(0, 0));
		EXPECT_EQ(Scene::GetResizeMode(), ResizeMode::Virtual);
		EXPECT_EQ(Scene::GetBackground(), Scene::DefaultBackgroundColor);
		EXPECT_EQ(Scene::GetLetterBox(), Scene::DefaultLetterBoxColor);
		// Scale 1 at the origin: client and scene coordinates agree.
		EXPECT_EQ(Scene::ClientToScene(Vec2{12.5, -3.0}), Vec2(12.5, -3.0));
	}

	// Rejected here means replaced by zero, not ignored: after 0.5 is stored, setting -1.0 reads
	// back as 0.0 and the 0.5 is gone. The limit is shared by the process, so the default is
	// restored last.
	TEST(Scene, MaxDeltaTimeRejectsNegativeAndNaN)
	{
		const double before = Scene::GetMaxDeltaTime();
		EXPECT_EQ(before, Scene::DefaultMaxDeltaTime);
		Scene::SetMaxDeltaTime(0.5);
		EXPECT_EQ(Scene::GetMaxDeltaTime(), 0.5);
		Scene::SetMaxDeltaTime(-1.0);
		EXPECT_EQ(Scene::GetMaxDeltaTime(), 0.0);
		Scene::SetMaxDeltaTime(std::numeric_limits<double>::quiet_NaN());
		EXPECT_EQ(Scene::GetMaxDeltaTime(), 0.0);
		Scene::SetMaxDeltaTime(before);
	}

	TEST(Graphics, HeadlessRendererReportsItself)
	{
		EXPECT_EQ(Graphics::GetRendererType(), EngineOption::Renderer::Headless);
		// Without a display the request is accepted but has no effect, so the getter still reports
		// false.
		Graphics::SetVSyncEnabled(true);
		EXPECT_FALSE(Graphics::IsVSyncEnabled());
		// The standard library may report a hardware concurrency of 0 when it is unknown; callers
		// here can count on at least 1.
		EXPECT_GE(Threading::GetConcurrency(), 1u);
	}
}
