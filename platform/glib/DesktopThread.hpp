#pragma once
// The thread that owns GLib's default main context, for the desktop libraries built on it (GTK's dialogs,
// libnotify's D-Bus signals). It starts on first use and runs until the process ends, so that signals the
// desktop sends later (a notification closed an hour after it was shown) still find a loop to arrive on.
#include <functional>

namespace zlv::Platform::GLib
{
	// Runs `task` on the desktop thread and returns when it is done. A task may run a
	// nested main loop (a modal dialog), during which the thread keeps dispatching the desktop's signals.
	void RunOnDesktopThread(const std::function<void()>& task);
}
