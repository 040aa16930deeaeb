#pragma once
// The frame loop and the process.
#include "Common.hpp"
#include "Duration.hpp"
#include "String.hpp"
#include "UserAction.hpp"

// The program's entry function, supplied by the program: called once on the main thread after the engine has
// started; it loops while System::Update returns true.
void Main();

namespace zlv::System
{
	// Presents the frame and prepares the next one; false once a termination trigger or System::Exit ended the
	// loop (and on every later call).
	[[nodiscard]] bool Update();

	// Ends the loop at the next System::Update, whatever the termination triggers are.
	void Exit() noexcept;

	// UserAction flags that end the loop; UserAction::Default after start-up.
	void SetTerminationTriggers(uint32 userActionFlags) noexcept;
	[[nodiscard]] uint32 GetTerminationTriggers() noexcept;

	// Every UserAction reported during the previous frame, trigger or not.
	[[nodiscard]] uint32 GetUserActions() noexcept;

	// Opens an "http://" or "https://" address, or a local ".html"/".htm" file, in the default browser; false for
	// anything else or when the browser cannot be started.
	bool LaunchBrowser(const String& url);

	// Opens the folder of a file, or a folder itself, in the file manager; false for a missing path.
	bool ShowInFileManager(const String& path);

	// A negative time returns at once.
	void Sleep(int32 milliseconds);
	void Sleep(const Duration& duration);
}
