// The desktop services against their real counterparts on a private X server: xclip, an XDND source, the dunst
// notification daemon on a private session bus, xdotool typing into the window and into GTK's save dialog.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include "DesktopRun.hpp"

namespace
{
	using namespace zlv::test;

	// Runs one scenario of the desktop program: the first argument picks it, the second is its
	// scratch folder. The tests then check the "name value" lines it printed.
	ProgramRun RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env)
	{
		return RunProgramFile(ZELVO_DESKTOP_PROGRAM, args, env);
	}

	// Width x height, then r,g,b,a for each pixel, row by row. It must match the image that the
	// program builds and the way it prints pixels; the last two pixels are the white fill.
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

		// The program prints line ends as a backslash and an n, so that a value stays on one
		// output line.
		EXPECT_EQ(run.value("xclip-reads"), "rc=0 Zelvo \xE2\x9C\x93 clip\\nsecond line") << run.dump();
		EXPECT_EQ(run.value("changed-after-own-text"), "0");
		EXPECT_EQ(run.value("own-text"), "1 Zelvo \xE2\x9C\x93 clip\\nsecond line");
		// Another program's copy counts once; its CR LF line ends read as LF.
		EXPECT_EQ(run.value("changed-after-xclip-text"), "1");
		// Asking whether the clipboard changed uses up the change, so a second query without a new
		// copy gives 0.
		EXPECT_EQ(run.value("changed-again"), "0");
		EXPECT_EQ(run.value("xclip-text"), "1 from xclip \xE2\x9C\x93\\nnext\\n");
		// The program passes in a 2x2 image; a failed read must leave it empty and not untouched.
		EXPECT_EQ(run.value("image-from-text"), "0 0x0");

		EXPECT_EQ(run.value("changed-after-xclip-png"), "1");
		EXPECT_EQ(run.value("xclip-image"), "1 " + Translucent);
		// The string held old text before the call, so the empty brackets show that a failed read
		// clears it.
		EXPECT_EQ(run.value("text-from-image"), "0 []");

		// The engine's image reaches other programs with exactly its pixels, straight alpha included.
		EXPECT_EQ(run.value("changed-after-own-image"), "0");
		EXPECT_NE(run.value("targets").find("image/png"), std::string::npos) << run.value("targets");
		EXPECT_EQ(run.value("xclip-reads-image"), Translucent);
		EXPECT_EQ(run.value("own-image"), "1 " + Translucent);

		// Success, then the number of paths. Of the five lines offered, the comment, the remote
		// host and the http address are left out.
		EXPECT_EQ(run.value("paths"), "1 2");
		// The list carried these names as a%20b.png and %C3%A4.txt, so the escapes must be
		// decoded.
		const std::vector<std::string> paths{d + "/a b.png", d + "/\xC3\xA4.txt"};
		EXPECT_EQ(run.values("path"), paths);
		EXPECT_EQ(run.value("changed-after-xclip-paths"), "1");

		EXPECT_EQ(run.value("changed-after-clear"), "0");
		// rfind with position 0 is a prefix test: xclip has to fail because the selection has no
		// content.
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
		// Both files belong to one drop, so they share its position and its timestamp.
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

		// The item was left for 20 frames before this query, so it waits until it is taken or
		// cleared.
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
		// The bus chooses its own address and prints it on descriptor 1, from where it reaches the
		// string. The daemon and the program both need it, so the bus has to start first.
		const Helper bus{{"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"}, {}, &address};
		ASSERT_TRUE(bus.started());
		ASSERT_FALSE(address.empty());
		std::vector<std::string> env = BaseEnv(display, dir);
		// Added before the daemon starts, so that it and the program meet on the same private bus.
		env.push_back("DBUS_SESSION_BUS_ADDRESS=" + address);
		const Helper daemon{{"dunst"}, env};
		ASSERT_TRUE(daemon.started());
		// The daemon is ready once it answers on the bus.
		bool ready = false;
		// A started process may not have claimed its name on the bus yet. The number of tries is
		// bounded, so a dead daemon fails the test and does not hang it.
		for (int i = 0; (i < 200) && (not ready); ++i)
		{
			ready = RunProcess({"dunstctl", "is-paused"}, env, 10).exitCode == 0;
		}
		ASSERT_TRUE(ready);

		const ProgramRun run = RunProgram({"toast", dir.path().string()}, env);
		ExpectDone(run);
		EXPECT_EQ(run.value("available"), "1") << run.dump();
		EXPECT_EQ(run.value("available-again"), "1");
		// Availability is asked twice, but the result is logged once.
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
		// 4 means hidden by the application and 3 dismissed by the user, so the two ways of
		// closing stay distinct.
		EXPECT_EQ(run.value("second-after-hide"), "4");
		EXPECT_EQ(run.value("second-action"), "0");
		// The daemon's action on a toast with a button chooses the button; the close that follows keeps the
		// activation.
		EXPECT_EQ(run.value("third-state"), "1");
		EXPECT_EQ(run.value("third-after-action"), "2 action=0");
		// Read 50 frames later, when the daemon's close signal could have overwritten the
		// activated state.
		EXPECT_EQ(run.value("third-later"), "2");
	}

	TEST(ToastNotification, NotAvailableWithoutAService)
	{
		VirtualDisplay display;
		ASSERT_TRUE(display.ready());
		TempDir dir;
		// Neither a bus nor a daemon is started for this run.
		const ProgramRun run = RunProgram({"toast", dir.path().string()}, BaseEnv(display, dir));
		ExpectDone(run);
		EXPECT_EQ(run.value("available"), "0") << run.dump();
		EXPECT_EQ(run.value("available-again"), "0");
		EXPECT_EQ(run.errCount("ToastNotification is not available"), 1u) << run.dump();
		EXPECT_EQ(run.value("state-unknown"), "0");
		// Show returned a negative id. The program then stops after printing the first state, so
		// there are no values for a second or third toast.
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
		// Five axis values followed by three capability flags, all zero without a device.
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
		// printf '%s' adds no line end, so the recorded argument can be used as a path as it is.
		WriteFileBytes(opener, "#!/bin/sh\nprintf '%s' \"$1\" > \"$ZELVO_TEST_OPENED\"\n");
		::chmod(opener.c_str(), 0755);
		std::vector<std::string> env = BaseEnv(display, dir);
		// The script's folder comes first so that it is found before a real xdg-open, while the
		// rest of PATH still supplies xdotool. The fallback matters because adding a null pointer
		// to a string is undefined.
		env.push_back("PATH=" + dir.file("bin") + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"));
		// The program waits for opened.txt in its scratch folder, so this name has to agree with
		// the one it uses.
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
		// The third argument is the file name typed into the dialog; the word cancel makes the
		// program press Escape instead.
		const ProgramRun saved = RunProgram({"save-dialog", dir.path().string(), "picked.png"}, BaseEnv(display, dir));
		ExpectDone(saved);
		EXPECT_EQ(saved.value("saved"), "1") << saved.dump();
		// These pixels are read back from the saved file, so the save must keep straight alpha as
		// well.
		EXPECT_EQ(saved.value("file"), Translucent);

		const ProgramRun cancelled = RunProgram({"save-dialog", dir.path().string(), "cancel"}, BaseEnv(display, dir));
		ExpectDone(cancelled);
		EXPECT_EQ(cancelled.value("saved"), "0") << cancelled.dump();
	}
}
