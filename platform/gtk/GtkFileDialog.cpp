/*
 * Shows a native GTK open or save dialog and hands back the chosen path. The public call sends the
 * request to the desktop thread and waits; there the dialog is built from the request, run
 * modally, its answer converted to UTF-8, and the dialog torn down. GTK is initialised by the
 * first request, and that outcome holds for later ones.
 */
#include "platform/gtk/GtkFileDialog.hpp"
#include <gtk/gtk.h>
#include "platform/glib/DesktopThread.hpp"

namespace zlv::Platform::GTK
{
	namespace
	{
		// Desktop thread only.
		bool GtkReady()
		{
			// The static keeps a failure as well as a success: if the first dialog finds no
			// display, later ones return nothing without trying again.
			static const bool ready = []
			{
				// The engine formats numbers in the C locale; GTK must not switch the process to the user's.
				gtk_disable_setlocale();
				return gtk_init_check(nullptr, nullptr) != FALSE;
			}();
			return ready;
		}

		std::optional<std::string> Run(const FileDialogRequest& request)
		{
			if (not GtkReady())
			{
				return std::nullopt;
			}
			const GtkFileChooserAction action = request.save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN;
			GtkFileChooserNative* dialog =
			    gtk_file_chooser_native_new(request.title.empty() ? (request.save ? "Save File" : "Open File")
			                                                  : request.title.c_str(),
			                                nullptr, action,
			                                nullptr, nullptr);
			if (not dialog)
			{
				return std::nullopt;
			}
			GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
			for (const FileTypeFilter& type : request.filters)
			{
				GtkFileFilter* filter = gtk_file_filter_new();
				gtk_file_filter_set_name(filter, type.name.c_str());
				for (const std::string& pattern : type.patterns)
				{
					gtk_file_filter_add_pattern(filter, pattern.c_str());
				}
				// The chooser takes the floating reference.
				gtk_file_chooser_add_filter(chooser, filter);
			}
			if (not request.folder.empty())
			{
				// A folder that cannot be converted to the file name encoding is skipped, and the
				// dialog opens where it chooses.
				if (gchar* folder = g_filename_from_utf8(request.folder.c_str(), -1, nullptr, nullptr, nullptr))
				{
					gtk_file_chooser_set_current_folder(chooser, folder);
					g_free(folder);
				}
			}

			std::optional<std::string> result;
			if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT)
			{
				// Null when the choice has no local path, which then counts as no result.
				if (gchar* name = gtk_file_chooser_get_filename(chooser))
				{
					if (gchar* utf8 = g_filename_to_utf8(name, -1, nullptr, nullptr, nullptr))
					{
						result = std::string{utf8};
						g_free(utf8);
					}
					g_free(name);
				}
			}
			// Destroying closes the dialog but does not release the reference from
			// gtk_file_chooser_native_new, so that is dropped separately.
			gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(dialog));
			g_object_unref(dialog);
			// Let GTK finish unmapping the dialog before the caller goes on.
			while (gtk_events_pending())
			{
				gtk_main_iteration_do(FALSE);
			}
			return result;
		}
	}

	std::optional<std::string> RunFileDialog(const FileDialogRequest& request)
	{
		std::optional<std::string> result;
		// The references to locals stay valid because RunOnDesktopThread returns only after the
		// task is done.
		GLib::RunOnDesktopThread([&] { result = Run(request); });
		return result;
	}
}
