#pragma once
// GTK 3's native file chooser (desktop portals where present, GTK's own dialog otherwise). GTK is started on
// the desktop thread at the first dialog, never at start-up: without a display every dialog is simply absent.
#include <optional>
#include <string>
#include <vector>

namespace zlv::Platform::GTK
{
	struct FileTypeFilter
	{
		std::string name;                  // UTF-8, shown in the type list
		std::vector<std::string> patterns; // shell-style globs matched against file names
	};

	struct FileDialogRequest
	{
		bool save = false;
		std::vector<FileTypeFilter> filters;
		std::string folder; // UTF-8 start folder, or empty for the dialog's own choice
		std::string title;  // UTF-8; empty gives "Open File" or "Save File"
	};

	// The chosen path (UTF-8, absolute); nothing when cancelled or when no dialog can be shown.
	[[nodiscard]] std::optional<std::string> RunFileDialog(const FileDialogRequest& request);
}
