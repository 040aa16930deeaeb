// The desktop services against their real counterparts on a private X server: xclip, an XDND source, the dunst
// notification daemon on a private session bus, xdotool typing into the window and into GTK's save dialog.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <sstream>
#include "TestSupport.hpp"
#include "XvfbDisplay.hpp"

extern char** environ;

namespace
{
	using namespace zlv::test;

	struct ProgramRun
	{
		ProcessResult result;
		std::vector<std::string> out;

		[[nodiscard]] std::string value(const std::string& key) const
		{
			const auto all = values(key);
			return all.empty() ? std::string{"<missing>"} : all.front();
		}
		[[nodiscard]] std::vector<std::string> values(const std::string& key) const
		{
			std::vector<std::string> found;
			for (const auto& line : out)
			{
				if (line.rfind(key + " ", 0) == 0)
				{
					found.push_back(line.substr(key.size() + 1));
				}
			}
			return found;
		}
		[[nodiscard]] size_t errCount(const std::string& text) const
		{
			size_t count = 0;
			for (size_t at = result.err.find(text); at != std::string::npos; at = result.err.find(text, at + 1))
			{
				++count;
			}
			return count;
		}
		[[nodiscard]] std::string dump() const
		{
			return "exit " + std::to_string(result.exitCode) + "\n--- stdout\n" + result.out + "--- stderr\n" +
			       result.err;
		}
	};

	// A helper process of the test's own (the bus, the daemon), ended by its id when the test is done.
	class Helper
	{
	public:
		Helper(std::vector<std::string> args, const std::vector<std::string>& env, std::string* firstLine = nullptr)
		{
			std::vector<std::string> envStrings;
			for (char** e = environ; *e; ++e)
			{
				envStrings.emplace_back(*e);
			}
			for (const auto& extra : env)
			{
				const std::string name = extra.substr(0, extra.find('=') + 1);
				std::erase_if(envStrings, [&](const std::string& s) { return s.rfind(name, 0) == 0; });
				envStrings.push_back(extra);
			}
			std::vector<char*> envp, argv;
			for (auto& s : envStrings)
			{
				envp.push_back(s.data());
			}
			envp.push_back(nullptr);
			for (auto& a : args)
			{
				argv.push_back(a.data());
			}
			argv.push_back(nullptr);
			int fds[2] = {-1, -1};
			if (firstLine && (::pipe2(fds, O_CLOEXEC) != 0))
			{
				return;
			}
			posix_spawn_file_actions_t actions;
			posix_spawn_file_actions_init(&actions);
			posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
			if (firstLine)
			{
				posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
			}
			else
			{
				posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
			}
			posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
			if (posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
			{
				m_pid = -1;
			}
			posix_spawn_file_actions_destroy(&actions);
			if (firstLine)
			{
				::close(fds[1]);
				char c = 0;
				while ((::read(fds[0], &c, 1) == 1) && (c != '\n'))
				{
					*firstLine += c;
				}
				::close(fds[0]);
			}
		}
		~Helper()
		{
			if (m_pid > 0)
			{
				::kill(m_pid, SIGTERM);
				int status = 0;
				waitpid(m_pid, &status, 0);
			}
		}
		[[nodiscard]] bool started() const noexcept { return m_pid > 0; }

	private:
		pid_t m_pid = -1;
	};

	std::vector<std::string> BaseEnv(const VirtualDisplay& display, const TempDir& dir)
	{
		return {"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "LC_ALL=C.UTF-8",
		        "XAUTHORITY=/dev/null", "NO_AT_BRIDGE=1", "XDG_CACHE_HOME=" + dir.file("cache"),
		        "XDG_CONFIG_HOME=" + dir.file("config"), "XDG_RUNTIME_DIR=" + dir.path().string(),
		        // Nothing reaches a session bus of the machine running the tests.
		        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir.file("no-bus")};
	}

	ProgramRun RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env)
	{
		ProgramRun run;
		std::vector<std::string> argv{ZELVO_DESKTOP_PROGRAM};
		argv.insert(argv.end(), args.begin(), args.end());
		run.result = RunProcess(argv, env, 90);
		std::istringstream stream{run.result.out};
		for (std::string line; std::getline(stream, line);)
		{
			run.out.push_back(line);
		}
		return run;
	}

	void ExpectDone(const ProgramRun& run)
	{
		ASSERT_EQ(run.result.exitCode, 0) << run.dump();
		ASSERT_NE(std::find(run.out.begin(), run.out.end(), "done"), run.out.end()) << run.dump();
		EXPECT_TRUE(run.values("timeout").empty()) << run.dump();
	}

	const std::string Translucent =
	    "3x2 255,0,0,128 10,200,30,3 0,0,255,0 1,2,3,255 255,255,255,255 255,255,255,255";

	TEST(Clipboard, TextImagesAndFileListsWithXclip)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		const ProgramRun run = RunProgram({"clipboard", dir.path().string()}, BaseEnv(display, dir));
		ExpectDone(run);
		const std::string d = dir.path().string();

		EXPECT_EQ(run.value("xclip-reads"), "rc=0 Zelvo \xE2\x9C\x93 clip\\nsecond line") << run.dump();
		EXPECT_EQ(run.value("changed-after-own-text"), "0");
		EXPECT_EQ(run.value("own-text"), "1 Zelvo \xE2\x9C\x93 clip\\nsecond line");
		// Another program's copy counts once; its CR LF line ends read as LF.
		EXPECT_EQ(run.value("changed-after-xclip-text"), "1");
		EXPECT_EQ(run.value("changed-again"), "0");
		EXPECT_EQ(run.value("xclip-text"), "1 from xclip \xE2\x9C\x93\\nnext\\n");
		EXPECT_EQ(run.value("image-from-text"), "0 0x0");

		EXPECT_EQ(run.value("changed-after-xclip-png"), "1");
		EXPECT_EQ(run.value("xclip-image"), "1 " + Translucent);
		EXPECT_EQ(run.value("text-from-image"), "0 []");

		// The engine's image reaches other programs with exactly its pixels, straight alpha included.
		EXPECT_EQ(run.value("changed-after-own-image"), "0");
		EXPECT_NE(run.value("targets").find("image/png"), std::string::npos) << run.value("targets");
		EXPECT_EQ(run.value("xclip-reads-image"), Translucent);
		EXPECT_EQ(run.value("own-image"), "1 " + Translucent);

		EXPECT_EQ(run.value("paths"), "1 2");
		const std::vector<std::string> paths{d + "/a b.png", d + "/\xC3\xA4.txt"};
		EXPECT_EQ(run.values("path"), paths);
		EXPECT_EQ(run.value("changed-after-xclip-paths"), "1");

		EXPECT_EQ(run.value("changed-after-clear"), "0");
		EXPECT_NE(run.value("xclip-after-clear").rfind("rc=0 ", 0), 0u) << run.value("xclip-after-clear");
		EXPECT_NE(run.value("xclip-after-clear").find("[]"), std::string::npos);
		EXPECT_EQ(run.value("text-after-clear"), "0 []");
		EXPECT_EQ(run.value("paths-after-clear"), "0 0");
	}

	TEST(DragDrop, FilesAndTextFromAnXdndSource)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		const ProgramRun run = RunProgram({"drop", dir.path().string()}, BaseEnv(display, dir));
		ExpectDone(run);
		const std::string d = dir.path().string();

		EXPECT_EQ(run.value("target"), "1");
		// During the drag: the item type (0 files, 1 text) and the pointer, in scene coordinates.
		EXPECT_EQ(run.value("files-status"), "accepted=1 over=0@120,90") << run.dump();
		EXPECT_EQ(run.value("after-drop"), "over=0");
		EXPECT_EQ(run.value("files-new"), "1");
		EXPECT_EQ(run.value("files"),
		          "2 " + d + "/one file.txt@120,90 " + d + "/\xC3\xA4.png@120,90 same-time") << run.dump();
		EXPECT_EQ(run.value("files-new-after-take"), "0");

		// Text is refused until accepted.
		EXPECT_NE(run.value("text-refused-status").find("over=none"), std::string::npos);
		EXPECT_EQ(run.value("text-refused-new"), "0");
		EXPECT_NE(run.value("text-status").find("over=1@30,40"), std::string::npos) << run.value("text-status");
		EXPECT_EQ(run.value("text"), "1 [dropped words]@30,40");

		EXPECT_NE(run.value("files-refused-status").find("over=none"), std::string::npos);
		EXPECT_EQ(run.value("files-refused-new"), "0");

		EXPECT_NE(run.value("leave-status").find("over=0@200,100"), std::string::npos);
		EXPECT_EQ(run.value("after-leave"), "over=0 new=0");

		EXPECT_EQ(run.value("kept-new"), "1");
		EXPECT_EQ(run.value("kept-after-clear"), "0");

		// Without a position message, the drop lands where the X pointer is.
		EXPECT_EQ(run.value("posted"), "1 " + d + "/posted.txt@77,66") << run.dump();
	}

	TEST(ToastNotification, ShownAndFollowedThroughDunst)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		std::string address;
		const Helper bus{{"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"}, {}, &address};
		ASSERT_TRUE(bus.started());
		ASSERT_FALSE(address.empty());
		std::vector<std::string> env = BaseEnv(display, dir);
		env.push_back("DBUS_SESSION_BUS_ADDRESS=" + address);
		const Helper daemon{{"dunst"}, env};
		ASSERT_TRUE(daemon.started());
		// The daemon is ready once it answers on the bus.
		bool ready = false;
		for (int i = 0; (i < 200) && (not ready); ++i)
		{
			ready = RunProcess({"dunstctl", "is-paused"}, env, 10).exitCode == 0;
		}
		ASSERT_TRUE(ready);

		const ProgramRun run = RunProgram({"toast", dir.path().string()}, env);
		ExpectDone(run);
		EXPECT_EQ(run.value("available"), "1") << run.dump();
		EXPECT_EQ(run.value("available-again"), "1");
		EXPECT_EQ(run.errCount("ToastNotification is available"), 1u) << run.dump();
		EXPECT_EQ(run.value("state-unknown"), "0");
		EXPECT_EQ(run.value("first-id-valid"), "1");
		EXPECT_EQ(run.value("first-state"), "1");
		EXPECT_EQ(run.value("displayed"), "1\\n");
		// Closed by the user, then a hide that finds nothing to hide.
		EXPECT_EQ(run.value("first-after-close"), "3");
		EXPECT_EQ(run.value("first-after-hide"), "3");
		EXPECT_EQ(run.value("second-distinct"), "1");
		EXPECT_EQ(run.value("second-state"), "1");
		EXPECT_EQ(run.value("second-after-hide"), "4");
		EXPECT_EQ(run.value("second-action"), "0");
		// The daemon's action on a toast with a button chooses the button; the close that follows keeps the
		// activation.
		EXPECT_EQ(run.value("third-state"), "1");
		EXPECT_EQ(run.value("third-after-action"), "2 action=0");
		EXPECT_EQ(run.value("third-later"), "2");
	}

	TEST(ToastNotification, NotAvailableWithoutAService)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		const ProgramRun run = RunProgram({"toast", dir.path().string()}, BaseEnv(display, dir));
		ExpectDone(run);
		EXPECT_EQ(run.value("available"), "0") << run.dump();
		EXPECT_EQ(run.value("available-again"), "0");
		EXPECT_EQ(run.errCount("ToastNotification is not available"), 1u) << run.dump();
		EXPECT_EQ(run.value("state-unknown"), "0");
		EXPECT_EQ(run.value("first-id-valid"), "0");
		EXPECT_EQ(run.value("first-state"), "0");
	}

	TEST(Pentablet, NotAvailableWithoutAPen)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		const ProgramRun run = RunProgram({"pentablet", dir.path().string()}, BaseEnv(display, dir));
		ExpectDone(run);
		EXPECT_EQ(run.value("available"), "0");
		EXPECT_EQ(run.value("available-again"), "0");
		EXPECT_EQ(run.value("state"), "0 0 0 0 0 0 0 0");
		EXPECT_EQ(run.errCount("Wintab is not available"), 1u) << run.dump();
	}

	TEST(LicenseManager, F1OpensTheNoticesPage)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		// The desktop's opener stands in as a script that records its one argument.
		std::filesystem::create_directories(dir.path() / "bin");
		const std::string opener = dir.file("bin/xdg-open");
		WriteFileBytes(opener, "#!/bin/sh\nprintf '%s' \"$1\" > \"$ZELVO_TEST_OPENED\"\n");
		::chmod(opener.c_str(), 0755);
		std::vector<std::string> env = BaseEnv(display, dir);
		env.push_back("PATH=" + dir.file("bin") + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"));
		env.push_back("ZELVO_TEST_OPENED=" + dir.file("opened.txt"));
		const ProgramRun run = RunProgram({"notices", dir.path().string()}, env);
		ExpectDone(run);
		const std::string opened = run.value("opened");
		EXPECT_EQ(opened.rfind(dir.file("cache") + "/", 0), 0u) << run.dump();
		EXPECT_TRUE(opened.ends_with("/Licenses.html")) << opened;
		EXPECT_NE(ReadFileBytes(opened).find("<h3>Licenses</h3>"), std::string::npos);
	}

	TEST(Dialog, ImageSaveDialogAnsweredThroughX)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		const ProgramRun saved = RunProgram({"save-dialog", dir.path().string(), "picked.png"}, BaseEnv(display, dir));
		ExpectDone(saved);
		EXPECT_EQ(saved.value("saved"), "1") << saved.dump();
		EXPECT_EQ(saved.value("file"), Translucent);

		const ProgramRun cancelled = RunProgram({"save-dialog", dir.path().string(), "cancel"}, BaseEnv(display, dir));
		ExpectDone(cancelled);
		EXPECT_EQ(cancelled.value("saved"), "0") << cancelled.dump();
	}
}
