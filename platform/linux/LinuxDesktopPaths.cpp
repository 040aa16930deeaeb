/*
 * Finds the executable, the user's folders and mount points, and hands files to the desktop's
 * trash or default handler. Folder lookup starts from the home folder, derives the XDG base
 * folders from it, then finds each user folder through the environment, user-dirs.dirs or a
 * fallback under home. An empty string means unknown. Nothing is cached, so a later call sees
 * changes to the environment or the file.
 */
#include "platform/linux/LinuxDesktopPaths.hpp"
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <uuid/uuid.h>
#include <vector>
#include <gio/gio.h>

extern char** environ;

namespace zlv::Platform
{
	namespace
	{
		// An unset variable and an empty one look the same to callers.
		std::string Env(const char* name)
		{
			const char* value = std::getenv(name);
			return value ? std::string(value) : std::string{};
		}

		// Empty stays empty, so an unknown folder does not turn into the root "/".
		std::string WithSlash(std::string path)
		{
			if ((!path.empty()) && (path.back() != '/'))
			{
				path.push_back('/');
			}
			return path;
		}

		std::string HomeFolder()
		{
			std::string home = Env("HOME");
			if (home.empty())
			{
				// The strings in pw point into this buffer, so the folder is copied out while it
				// lives. An entry too large for it leaves home empty.
				std::vector<char> buffer(16384);
				passwd pw{};
				passwd* result = nullptr;
				if ((::getpwuid_r(::getuid(), &pw, buffer.data(), buffer.size(), &result) == 0) && result &&
				    result->pw_dir)
				{
					home = result->pw_dir;
				}
			}
			return WithSlash(home);
		}

		// An XDG base folder: the variable when it holds an absolute path, else home + fallback.
		std::string BaseFolder(const char* variable, const std::string& home, const char* fallback)
		{
			// The XDG rules say a relative path here is to be ignored.
			const std::string value = Env(variable);
			if ((!value.empty()) && (value.front() == '/'))
			{
				return WithSlash(value);
			}
			return home.empty() ? std::string{} : (home + fallback);
		}

		// One entry of user-dirs.dirs (XDG_DESKTOP_DIR="$HOME/Desktop"), else home + fallback.
		std::string UserFolder(const std::string& configHome, const std::string& home, const char* key,
		                       const char* fallback)
		{
			const std::string fromEnvironment = Env(key);
			if ((!fromEnvironment.empty()) && (fromEnvironment.front() == '/'))
			{
				return WithSlash(fromEnvironment);
			}
			if (!configHome.empty())
			{
				std::ifstream file(configHome + "user-dirs.dirs");
				std::string line;
				// The "=" keeps a longer key with the same beginning from matching. Comments and
				// indented lines do not match either.
				const std::string prefix = std::string(key) + "=";
				while (std::getline(file, line))
				{
					if (line.compare(0, prefix.size(), prefix) != 0)
					{
						continue;
					}
					std::string value = line.substr(prefix.size());
					if ((value.size() >= 2) && (value.front() == '"') && (value.back() == '"'))
					{
						value = value.substr(1, value.size() - 2);
					}
					if (value.compare(0, 5, "$HOME") == 0)
					{
						if (home.empty())
						{
							return {};
						}
						// Index 5 is just past "$HOME". The slashes are skipped because home
						// already ends in one: with home "/home/u/", "$HOME/Desktop" gives start 6
						// and "/home/u/Desktop/". "$HOME/" alone gives home itself.
						const size_t start = value.find_first_not_of('/', 5);
						return WithSlash((start == std::string::npos) ? home : (home + value.substr(start)));
					}
					// Any other value is passed over; the search goes on, and the fallback applies
					// if no later line is usable.
					if ((!value.empty()) && (value.front() == '/'))
					{
						return WithSlash(value);
					}
				}
			}
			return home.empty() ? std::string{} : (home + fallback);
		}
	}

	std::string ExecutablePath()
	{
		std::vector<char> buffer(4096);
		for (;;)
		{
			const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
			if (n < 0)
			{
				return {};
			}
			// readlink cuts a long path short without an error and adds no terminator. A
			// completely full buffer therefore counts as cut short and is doubled, 4096 to 8192
			// and so on.
			if (static_cast<size_t>(n) < buffer.size())
			{
				return std::string(buffer.data(), static_cast<size_t>(n));
			}
			buffer.resize(buffer.size() * 2);
		}
	}

	std::array<std::string, 11> SpecialFolderPaths()
	{
		const std::string home = HomeFolder();
		const std::string config = BaseFolder("XDG_CONFIG_HOME", home, ".config/");
		const std::string cache = BaseFolder("XDG_CACHE_HOME", home, ".cache/");
		const std::string data = BaseFolder("XDG_DATA_HOME", home, ".local/share/");
		// The check on data keeps an unknown data folder from producing the relative path
		// "fonts/".
		return {
		    UserFolder(config, home, "XDG_DESKTOP_DIR", "Desktop/"),
		    UserFolder(config, home, "XDG_DOCUMENTS_DIR", "Documents/"),
		    cache,
		    UserFolder(config, home, "XDG_PICTURES_DIR", "Pictures/"),
		    UserFolder(config, home, "XDG_MUSIC_DIR", "Music/"),
		    UserFolder(config, home, "XDG_VIDEOS_DIR", "Videos/"),
		    std::string("/usr/share/fonts/"),
		    std::string("/usr/local/share/fonts/"),
		    data.empty() ? std::string{} : (data + "fonts/"),
		    home,
		    std::string("/opt/"),
		};
	}

	std::string RandomUUIDText()
	{
		uuid_t id;
		::uuid_generate_random(id);
		// 36 characters and the terminating zero.
		char text[37] = {};
		::uuid_unparse_lower(id, text);
		return std::string(text);
	}

	bool MoveToTrash(const std::string& path)
	{
		GFile* file = ::g_file_new_for_path(path.c_str());
		GError* error = nullptr;
		// Only success or failure is passed on; the error object belongs to this function and is
		// freed here.
		const gboolean ok = ::g_file_trash(file, nullptr, &error);
		if (error)
		{
			::g_error_free(error);
		}
		::g_object_unref(file);
		return ok != FALSE;
	}

	std::string MountPointOf(const std::string& absolutePath)
	{
		if (absolutePath.empty() || (absolutePath.front() != '/'))
		{
			return {};
		}
		// Start from the deepest part of the path that exists.
		std::filesystem::path current = std::filesystem::path(absolutePath).lexically_normal();
		struct stat st
		{
		};
		// For "/mnt/usb/new/a.txt" where only "/mnt/usb" exists, this climbs two levels.
		// Afterwards st describes the existing folder, whose device the next loop compares.
		while (::stat(current.c_str(), &st) != 0)
		{
			// The parent of the root is the root itself, so without this stop a failing stat would
			// loop forever.
			if (current == current.root_path())
			{
				return {};
			}
			current = current.parent_path();
		}
		// Walk up while the parent lies on the same device.
		while (current != current.root_path())
		{
			const std::filesystem::path parent = current.parent_path();
			struct stat parentStat
			{
			};
			// A parent on another device means current is the mount point: if "/mnt" and
			// "/mnt/usb" differ, the result is "/mnt/usb/". st needs no update, as each step up
			// stays on the same device.
			if ((::stat(parent.c_str(), &parentStat) != 0) || (parentStat.st_dev != st.st_dev))
			{
				break;
			}
			current = parent;
		}
		return WithSlash(current.native());
	}

	bool OpenWithDesktop(const std::string& target)
	{
		std::string program = "xdg-open";
		// No shell reads target, so spaces and quotes in it need no escaping. The array must end
		// in a null pointer.
		std::vector<char*> argv{program.data(), const_cast<char*>(target.c_str()), nullptr};
		pid_t pid = 0;
		if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
		{
			return false;
		}
		int status = 0;
		// Waiting also reaps the child, so no zombie remains. The call blocks until xdg-open
		// exits, and a wait interrupted by a signal is repeated.
		while (::waitpid(pid, &status, 0) < 0)
		{
			if (errno != EINTR)
			{
				return false;
			}
		}
		// A non-zero exit status or death by a signal counts as failure.
		return WIFEXITED(status) && (WEXITSTATUS(status) == 0);
	}
}
