#pragma once
// Where things live on a Linux desktop: the executable, the XDG folders, the trash.
// Paths are UTF-8. This is the only place that reads HOME and XDG_* variables.
#include <array>
#include <string>

namespace zlv::Platform
{
	// The running executable's full path, or empty.
	[[nodiscard]] std::string ExecutablePath();

	// In the order of SpecialFolder (Desktop, Documents, LocalAppData, Pictures, Music, Videos,
	// SystemFonts, LocalFonts, UserFonts, UserProfile, ProgramFiles); each ends in "/" or is empty.
	[[nodiscard]] std::array<std::string, 11> SpecialFolderPaths();

	// A random UUID in its lower-case 36-character text form.
	[[nodiscard]] std::string RandomUUIDText();

	// Moves a file or folder to the freedesktop trash.
	[[nodiscard]] bool MoveToTrash(const std::string& path);

	// The mount point holding path (ending in "/"), or empty.
	[[nodiscard]] std::string MountPointOf(const std::string& absolutePath);

	// Hands a file, folder or address to the desktop's default handler (xdg-open), started
	// directly with an argument vector. True when the handler could be started.
	[[nodiscard]] bool OpenWithDesktop(const std::string& target);
}
