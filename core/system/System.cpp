/*
 * Thin system calls for the application: frame stepping and exit handling go to engine components,
 * sleeping goes to the kernel, and browser or folder requests become a desktop open. Exit() only
 * reports a user action and returns to its caller.
 */
#include "zlv/System.hpp"

#include <cmath>
#include <time.h>
#include "core/engine/EngineCore.hpp"
#include "core/system/IZelvoSystem.hpp"
#include "core/useraction/IZelvoUserAction.hpp"
#include "platform/linux/LinuxDesktopPaths.hpp"
#include "zlv/FileSystem.hpp"

namespace zlv::System
{
	bool Update()
	{
		return ZELVO_ENGINE(System)->update();
	}

	void Exit() noexcept
	{
		ZELVO_ENGINE(UserAction)->reportUserActions(IZelvoUserAction::ExitRequest);
	}

	void SetTerminationTriggers(uint32 userActionFlags) noexcept
	{
		ZELVO_ENGINE(UserAction)->setTerminationTriggers(userActionFlags);
	}

	uint32 GetTerminationTriggers() noexcept
	{
		return ZELVO_ENGINE(UserAction)->getTerminationTriggers();
	}

	uint32 GetUserActions() noexcept
	{
		return ZELVO_ENGINE(UserAction)->getPreviousUserActions();
	}

	void Sleep(int32 milliseconds)
	{
		if (milliseconds < 0)
		{
			return;
		}
		// nanosleep() needs a nanosecond part below one second: 1500 ms becomes 1 s and
		// 500,000,000 ns.
		timespec duration{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1'000'000L};
		// A signal can end the sleep early; the time left is written back into duration, so the
		// loop sleeps only the remainder.
		while (::nanosleep(&duration, &duration) != 0)
		{
		}
	}

	void Sleep(const Duration& duration)
	{
		// Truncated toward zero; NaN and values outside int32 would make the cast undefined.
		const double milliseconds = duration.count() * 1000.0;
		// Negated so that NaN, which fails every comparison, returns here along with negative
		// values.
		if (!(milliseconds >= 0.0))
		{
			return;
		}
		// 0.0015 s sleeps 1 ms, and anything too long is held at the int32 maximum, about 24.8
		// days.
		Sleep((milliseconds >= 2147483647.0) ? 2147483647 : static_cast<int32>(milliseconds));
	}

	bool LaunchBrowser(const String& url)
	{
		String address;
		if (url.starts_with(U"http://") || url.starts_with(U"https://"))
		{
			address = url;
		}
		else if (const String extension = FileSystem::Extension(url); (extension == U"html") || (extension == U"htm"))
		{
			address = U"file://" + FileSystem::FullPath(url);
		}
		else
		{
			// Anything but a web address or an HTML file is refused.
			return false;
		}
		return Platform::OpenWithDesktop(address.toUTF8());
	}

	bool ShowInFileManager(const String& path)
	{
		const String full = FileSystem::FullPath(path);
		// An embedded resource has no folder on disk to show.
		if (FileSystem::IsResourcePath(full))
		{
			return false;
		}
		// File managers cannot be asked to select a file in a portable way: its folder is opened instead.
		if (FileSystem::IsFile(full))
		{
			return Platform::OpenWithDesktop(FileSystem::ParentPath(full).toUTF8());
		}
		if (FileSystem::IsDirectory(full))
		{
			return Platform::OpenWithDesktop(full.toUTF8());
		}
		// Reached when the path is neither a file nor a directory.
		return false;
	}
}
