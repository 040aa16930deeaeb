// The desktop services through the public calls, from a program built on the public headers alone, against real
// counterparts on a private X server: xclip, the tests' own XDND source and target, and a stand-in notification
// service (python3-dbusmock) on a private session bus.
#include <gtest/gtest.h>
#include "DesktopRun.hpp"

namespace
{
	using namespace zlv::test;

	ProgramRun RunScenario(const std::string& scenario, const TempDir& dir, std::vector<std::string> env)
	{
		env.push_back("ZELVO_TEST_SCENARIO=" + scenario);
		env.push_back("ZELVO_TEST_DIR=" + dir.path().string());
		return RunProgramFile(ZELVO_PUBLIC_PROGRAM, {}, env);
	}

	TEST(PublicClipboard, TextImageAndFileListBothWaysWithXclip)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		const ProgramRun run = RunScenario("clipboard", dir, BaseEnv(display, dir));
		ExpectDone(run);
		const std::string d = dir.path().string();

		EXPECT_EQ(run.value("xclip-reads"), "rc=0 Zelvo \xE2\x9C\x93 public\\nline two") << run.dump();
		EXPECT_EQ(run.value("changed-after-own-text"), "0");
		EXPECT_EQ(run.value("changed-after-xclip-text"), "1");
		EXPECT_EQ(run.value("changed-again"), "0");
		EXPECT_EQ(run.value("text"), "1 from xclip \xE2\x9C\x93\\nnext");
		EXPECT_EQ(run.value("paths-from-text"), "0 0");

		EXPECT_EQ(run.value("changed-after-xclip-png"), "1");
		EXPECT_EQ(run.value("image"), "1 2x1 255,0,0,128 10,200,30,255");
		EXPECT_EQ(run.value("changed-after-own-image"), "0");
		EXPECT_EQ(run.value("xclip-reads-image"), "1x2 1,2,3,4 250,251,252,255");

		EXPECT_EQ(run.value("changed-after-xclip-paths"), "1");
		EXPECT_EQ(run.value("paths"), "1 " + d + "/one two.txt " + d + "/\xC3\xA4.png");

		EXPECT_EQ(run.value("changed-after-clear"), "0");
		EXPECT_EQ(run.value("text-after-clear"), "0 []");
		EXPECT_EQ(run.value("image-after-clear"), "0 0x0");
	}

	TEST(PublicDragDrop, DropsFromAnXdndSource)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		const ProgramRun run = RunScenario("drop", dir, BaseEnv(display, dir));
		ExpectDone(run);
		const std::string d = dir.path().string();

		// While hovering: files (0) at the pointer, in scene coordinates (the scene fills the window).
		EXPECT_EQ(run.value("files-over"), "0@120,90") << run.dump();
		EXPECT_EQ(run.value("after-drop-over"), "none");
		EXPECT_EQ(run.value("files"), "2 " + d + "/one file.txt@120,90 " + d + "/\xC3\xA4.png@120,90");
		EXPECT_EQ(run.value("files-new-after-take"), "0");

		EXPECT_EQ(run.value("text-refused-over"), "none");
		EXPECT_EQ(run.value("text-refused-new"), "0");
		EXPECT_EQ(run.value("text-over"), "1@30,40");
		EXPECT_EQ(run.value("text"), "1 [dropped words]@30,40");

		EXPECT_EQ(run.value("files-refused-over"), "none");
		EXPECT_EQ(run.value("files-refused-new"), "0");

		EXPECT_EQ(run.value("kept-new"), "1");
		EXPECT_EQ(run.value("kept-after-clear"), "0");
	}

	TEST(PublicDragDrop, DraggingAFileOutToAnXdndTarget)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		const ProgramRun run = RunScenario("drag-out", dir, BaseEnv(display, dir));
		ExpectDone(run);
		const std::string d = dir.path().string();
		const auto uri = [&](const std::string& name) { return "file://" + d + "/" + name + "\\r\\n"; };

		EXPECT_EQ(run.value("target"), "1");
		// No button held: one drag, of the second path, dropped at once where the pointer is.
		EXPECT_EQ(run.value("released"),
		          "enters=1 leaves=0 drops=1 version=5 types=text/uri-list at=1100,150 data=" +
		              uri("sec%20ond%20%C3%A4.txt"))
		    << run.dump();
		// Held: nothing dropped before the release, then the drop where the pointer was let go.
		EXPECT_EQ(run.value("held-before-release"), "drops=0");
		EXPECT_EQ(run.value("held"),
		          "enters=1 leaves=0 drops=1 version=5 types=text/uri-list at=1120,170 data=" + uri("held.txt"));
		// Both buttons, or Escape: the target is left without a drop.
		EXPECT_EQ(run.value("cancelled").substr(0, 33), "enters=1 leaves=1 drops=0 version") << run.dump();
		EXPECT_EQ(run.value("escaped").substr(0, 33), "enters=1 leaves=1 drops=0 version") << run.dump();
		EXPECT_EQ(run.errCount("Dragging files out of the window is not available"), 0u);
	}

	// A session bus of the test's own that starts no services by itself: a notification service installed on the
	// machine must not answer in the stand-in's place.
	std::string BusConfig(const TempDir& dir)
	{
		const std::string path = dir.file("bus.conf");
		WriteFileBytes(path, "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
		                     "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
		                     "<busconfig><type>session</type><listen>unix:dir=" +
		                         dir.path().string() +
		                         "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
		                         "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
		                         "<allow own=\"*\"/></policy></busconfig>\n");
		return path;
	}

	// The stand-in notification service: python3-dbusmock's notification template on that bus. The template's
	// CloseNotification reports reason 1 (expired); the notification protocol says a close asked for by the
	// program is reason 3, which is what a desktop's service reports, so that one method is replaced.
	class MockNotifications
	{
	public:
		MockNotifications(const TempDir& dir, const std::vector<std::string>& baseEnv)
		    : m_bus{{"dbus-daemon", "--config-file=" + BusConfig(dir), "--nofork", "--nopidfile", "--print-address=1"},
		            {},
		            &m_address},
		      m_env{withBus(baseEnv)},
		      m_mock{{"/usr/bin/python3", "-m", "dbusmock", "--template", "notification_daemon"}, m_env}
		{
			for (int i = 0; (i < 200) && (not m_ready); ++i)
			{
				m_ready = RunProcess({"gdbus", "call", "--session", "--dest", "org.freedesktop.Notifications",
				                      "--object-path", "/org/freedesktop/Notifications", "--method",
				                      "org.freedesktop.Notifications.GetServerInformation"},
				                     m_env, 10)
				              .exitCode == 0;
				if (not m_ready)
				{
					::usleep(50'000);
				}
			}
			if (m_ready)
			{
				m_ready = RunProcess({"gdbus", "call", "--session", "--dest", "org.freedesktop.Notifications",
				                      "--object-path", "/org/freedesktop/Notifications", "--method",
				                      "org.freedesktop.DBus.Mock.AddMethod", "org.freedesktop.Notifications",
				                      "CloseNotification", "i", "",
				                      "self.EmitSignal('', 'NotificationClosed', 'uu', [args[0], 3])"},
				                     m_env, 10)
				              .exitCode == 0;
			}
		}

		[[nodiscard]] bool ready() const noexcept { return m_bus.started() && m_mock.started() && m_ready; }
		[[nodiscard]] const std::vector<std::string>& env() const noexcept { return m_env; }

	private:
		std::vector<std::string> withBus(std::vector<std::string> env) const
		{
			env.push_back("DBUS_SESSION_BUS_ADDRESS=" + m_address);
			return env;
		}

		std::string m_address;
		Helper m_bus;
		std::vector<std::string> m_env;
		Helper m_mock;
		bool m_ready = false;
	};

	TEST(PublicToastNotification, FollowsTheServiceSignals)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		const MockNotifications service{dir, BaseEnv(display, dir)};
		ASSERT_TRUE(service.ready());
		const ProgramRun run = RunScenario("toast", dir, service.env());
		ExpectDone(run);

		EXPECT_EQ(run.value("available"), "1") << run.dump();
		EXPECT_EQ(run.value("available-again"), "1");
		EXPECT_EQ(run.errCount("ToastNotification is available"), 1u);
		EXPECT_EQ(run.value("state-unknown"), "0");
		EXPECT_EQ(run.value("first-id-valid"), "1");
		EXPECT_EQ(run.value("first-state"), "1");
		EXPECT_EQ(run.value("notify-seen"), "1");
		// States: 1 shown, 2 activated, 3 dismissed by the user, 4 hidden by the program.
		EXPECT_EQ(run.value("first-after-action"), "2 action=1");
		EXPECT_EQ(run.value("second-distinct"), "1");
		EXPECT_EQ(run.value("second-after-dismiss"), "3");
		EXPECT_EQ(run.value("second-after-hide"), "3 action=0");
		EXPECT_EQ(run.value("third-state"), "1");
		EXPECT_EQ(run.value("third-after-hide"), "4");
		EXPECT_EQ(run.value("fourth-after-clear"), "4");
	}

	TEST(PublicToastNotification, NotAvailableWithoutAService)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		const ProgramRun run = RunScenario("toast", dir, BaseEnv(display, dir));
		ExpectDone(run);
		EXPECT_EQ(run.value("available"), "0") << run.dump();
		EXPECT_EQ(run.value("available-again"), "0");
		EXPECT_EQ(run.errCount("ToastNotification is not available"), 1u);
		EXPECT_EQ(run.value("state-unknown"), "0");
		EXPECT_EQ(run.value("first-id-valid"), "0");
		EXPECT_EQ(run.value("first-state"), "0");
	}

	TEST(PublicPentablet, NotAvailableValuesAndOneLogLine)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		const ProgramRun run = RunScenario("pentablet", dir, BaseEnv(display, dir));
		ExpectDone(run);
		EXPECT_EQ(run.value("available"), "0");
		EXPECT_EQ(run.value("available-again"), "0");
		EXPECT_EQ(run.value("state"), "0 0 0 0 0 0 0 0");
		EXPECT_EQ(run.errCount("Wintab is not available"), 1u) << run.dump();
	}

	TEST(PublicCursor, ACustomCursorStyleShowsWhereRequested)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		const ProgramRun run = RunScenario("cursor", dir, BaseEnv(display, dir));
		ExpectDone(run);
		EXPECT_EQ(run.value("registered"), "1") << run.dump();
		EXPECT_EQ(run.value("registered-again"), "0");
		EXPECT_EQ(run.value("registered-empty"), "0");
		// The server shows the image with its hot spot; opaque red is ARGB ffff0000.
		EXPECT_EQ(run.value("custom"), "4x4 hot=1,2 first=ffff0000");
		EXPECT_EQ(run.value("unknown-name-is-custom"), "0");
	}
}
