/*
 * Answers questions about paths and files on top of std::filesystem, converting the engine's text
 * to UTF-8 on the way in and back on the way out. Paths that start with two slashes name embedded
 * resources: they are looked up in the embedded file table, and the calls that change the disk
 * refuse them. Status decides for most queries whether a path is absent or the query failed. The
 * start-up locations are read once, before main, and handed out by reference afterwards.
 */
#include "zlv/FileSystem.hpp"
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include "core/io/EmbeddedResource.hpp"
#include "platform/linux/LinuxDesktopPaths.hpp"
#include "zlv/TextCodec.hpp"

namespace fs = std::filesystem;

namespace zlv
{
	namespace
	{
		// The start-up data copies this many folders and GetFolderPath gives an empty path for an
		// index at or above it, so a further SpecialFolder value needs this raised along with the
		// platform's list.
		constexpr size_t SpecialFolderCount = 11;

		[[nodiscard]] fs::path ToNative(const FilePathView path)
		{
			return fs::path(TextCodec::ToUTF8(path));
		}

		[[nodiscard]] FilePath FromNative(const std::string& path)
		{
			return TextCodec::FromUTF8(path);
		}

		// Folder paths end in a slash, so callers can append a name directly: "/home/a" becomes
		// "/home/a/" and "/" stays. An empty path stays empty, since a slash would turn it into
		// the root.
		[[nodiscard]] FilePath AsDirectory(std::string path)
		{
			if ((!path.empty()) && (path.back() != '/'))
			{
				path.push_back('/');
			}
			return FromNative(path);
		}

		// What the engine counts as nothing being at a path (rather than a failed query).
		[[nodiscard]] bool IsNotThere(const std::error_code& ec) noexcept
		{
			// The numbers below are errno values and mean something else in another error
			// category.
			if (ec.category() != std::generic_category() && ec.category() != std::system_category())
			{
				return false;
			}
			switch (ec.value())
			{
				case ENOENT:
				case ENOTDIR:
				case ENAMETOOLONG:
				case ELOOP:
					return true;
				default:
					return false;
			}
		}

		// The status of what a path leads to (symbolic links followed).
		[[nodiscard]] fs::file_status Status(const fs::path& path)
		{
			std::error_code ec;
			const fs::file_status status = fs::status(path, ec);
			if (ec)
			{
				if (IsNotThere(ec))
				{
					return fs::file_status{fs::file_type::not_found};
				}
				// Other failures, such as a parent folder that may not be searched, are thrown.
				// Exists, IsFile and IsDirectory can therefore throw instead of answering false.
				throw fs::filesystem_error("status", path, ec);
			}
			return status;
		}

		struct FileSystemStartupData
		{
			FilePath initialDirectory;
			FilePath modulePath;
			std::array<FilePath, SpecialFolderCount> specialFolders;

			FileSystemStartupData()
			{
				// The steps run in order and the first exception ends them: if the executable path
				// cannot be found, the special folders stay empty as well, while the initial
				// directory is kept.
				try
				{
					// CurrentDirectory must keep asking the system and not use StartupData: this
					// constructor runs while that static is being built, and entering it again is
					// undefined.
					initialDirectory = FileSystem::CurrentDirectory();
					modulePath = FromNative(Platform::ExecutablePath());
					const auto folders = Platform::SpecialFolderPaths();
					for (size_t i = 0; i < SpecialFolderCount; ++i)
					{
						specialFolders[i] = FromNative(folders[i]);
					}
				}
				catch (...)
				{
					// Locations that cannot be determined stay empty.
				}
			}
		};

		// Built on first use, so a global initialiser in another source file that asks earlier
		// still gets complete data.
		const FileSystemStartupData& StartupData()
		{
			static const FileSystemStartupData data;
			return data;
		}

		// Taken before main() runs, so that InitialDirectory is the directory the process started in.
		[[maybe_unused]] const bool StartupDataTaken = (StartupData(), true);

		// Sums the regular files of a folder and its subfolders. What cannot be read is left out
		// rather than reported, so the result may be too low but the walk does not fail on one
		// locked subfolder.
		int64 DirectorySize(const fs::path& directory)
		{
			std::error_code ec;
			fs::directory_iterator it{directory, ec};
			if (ec)
			{
				return 0;
			}
			int64 total = 0;
			for (const fs::directory_iterator end; it != end; it.increment(ec))
			{
				if (ec)
				{
					break;
				}
				std::error_code entryError;
				// Links are not followed: a link back to a parent folder must not loop.
				const fs::file_status status = it->symlink_status(entryError);
				if (entryError)
				{
					continue;
				}
				if (fs::is_regular_file(status))
				{
					const auto size = it->file_size(entryError);
					if (!entryError)
					{
						total += static_cast<int64>(size);
					}
				}
				else if (fs::is_directory(status))
				{
					total += DirectorySize(it->path());
				}
			}
			return total;
		}
	}

	// Applying it twice changes nothing: "icon.png" becomes "//icon.png", which is returned as it
	// is. A single leading slash does not count as the prefix, so "/a" becomes "///a", the
	// resource named "/a".
	FilePath Resource(const FilePathView path)
	{
		if (FileSystem::IsResourcePath(path))
		{
			return FilePath{path};
		}
		return U"//" + path;
	}

	namespace FileSystem
	{
		bool IsResourcePath(const FilePathView path) noexcept
		{
			return (path.size() >= 2) && (path[0] == U'/') && (path[1] == U'/');
		}

		// The result points into the caller's text from its third character and is valid only as
		// long as that text.
		StringView ResourceName(const FilePathView path) noexcept
		{
			return IsResourcePath(path) ? StringView{path.data() + 2, path.size() - 2} : StringView{};
		}

		bool IsResource(const FilePathView path)
		{
			return IsResourcePath(path) && (detail::FindEmbeddedFile(ResourceName(path)) != nullptr);
		}

		bool Exists(const FilePathView path)
		{
			if (path.empty())
			{
				return false;
			}
			if (IsResourcePath(path))
			{
				return IsResource(path);
			}
			return fs::exists(Status(ToNative(path)));
		}

		bool IsFile(const FilePathView path)
		{
			if (path.empty())
			{
				return false;
			}
			if (IsResourcePath(path))
			{
				return IsResource(path);
			}
			return fs::is_regular_file(Status(ToNative(path)));
		}

		bool IsDirectory(const FilePathView path)
		{
			if (path.empty() || IsResourcePath(path))
			{
				return false;
			}
			return fs::is_directory(Status(ToNative(path)));
		}

		bool IsEmptyDirectory(const FilePathView path)
		{
			if (!IsDirectory(path))
			{
				return false;
			}
			// A folder without entries gives an iterator that already equals the end; "." and ".."
			// are not reported as entries.
			return fs::directory_iterator{ToNative(path)} == fs::directory_iterator{};
		}

		// Gives 0 for folders, missing files and failed queries alike, so 0 does not prove an
		// empty file. Unlike Size, it does not go through Status, whose errors are thrown.
		int64 FileSize(const FilePathView path)
		{
			if (path.empty())
			{
				return 0;
			}
			if (IsResourcePath(path))
			{
				const detail::EmbeddedFile* file = detail::FindEmbeddedFile(ResourceName(path));
				return file ? file->size : 0;
			}
			std::error_code ec;
			const fs::path native = ToNative(path);
			if (!fs::is_regular_file(native, ec))
			{
				return 0;
			}
			const auto size = fs::file_size(native, ec);
			return ec ? 0 : static_cast<int64>(size);
		}

		int64 Size(const FilePathView path)
		{
			if (path.empty())
			{
				return 0;
			}
			if (IsResourcePath(path))
			{
				return FileSize(path);
			}
			const fs::path native = ToNative(path);
			const fs::file_status status = Status(native);
			if (fs::is_regular_file(status))
			{
				std::error_code ec;
				const auto size = fs::file_size(native, ec);
				return ec ? 0 : static_cast<int64>(size);
			}
			if (fs::is_directory(status))
			{
				return DirectorySize(native);
			}
			return 0;
		}

		FilePath FullPath(const FilePathView path)
		{
			if (path.empty())
			{
				return {};
			}
			if (IsResourcePath(path))
			{
				return FilePath{path};
			}
			std::error_code ec;
			const fs::path absolute = fs::absolute(ToNative(path), ec);
			if (ec)
			{
				return {};
			}
			// Dots are resolved in the text alone, so the path need not exist and links are not
			// followed: in /home/a, "x/../b.txt" gives "/home/a/b.txt".
			std::string text = absolute.lexically_normal().native();
			if (text.empty())
			{
				return {};
			}
			// The slash marks a folder that exists now; a missing one keeps the ending it was
			// given.
			if ((text.back() != '/') && fs::is_directory(Status(fs::path(text))))
			{
				text.push_back('/');
			}
			return FromNative(text);
		}

		String Extension(const FilePathView path)
		{
			if (IsResourcePath(path))
			{
				return {};
			}
			const size_t dot = path.rfind(U'.');
			if (dot == StringView::npos)
			{
				return {};
			}
			// A dot before the last separator belongs to a folder: "v1.2/readme" has no extension,
			// while "a.tar.GZ" gives "gz".
			const size_t separator = path.find_last_of(U"/\\");
			if ((separator != StringView::npos) && (dot < separator))
			{
				return {};
			}
			String extension{path.substr(dot + 1)};
			extension.lowerAscii();
			return extension;
		}

		String FileName(const FilePathView path)
		{
			if (path.empty() || IsResourcePath(path))
			{
				return {};
			}
			StringView text = path;
			// One closing slash is dropped so that a folder has a name too: "/a/b/" gives "b", and
			// "/" gives an empty name.
			if (text.back() == U'/')
			{
				text.remove_suffix(1);
			}
			const size_t slash = text.rfind(U'/');
			return (slash == StringView::npos) ? String{text} : String{text.substr(slash + 1)};
		}

		String BaseName(const FilePathView path)
		{
			String name = FileName(path);
			// Only the last dot counts: "a.tar.gz" gives "a.tar", and ".profile" gives an empty
			// name.
			const size_t dot = name.rfind(U'.');
			if (dot != String::npos)
			{
				name.resize(dot);
			}
			return name;
		}

		FilePath ParentPath(const FilePathView path, const size_t level)
		{
			FilePath unused;
			return ParentPath(path, level, unused);
		}

		FilePath ParentPath(const FilePathView path, size_t level, FilePath& baseFullPath)
		{
			if (path.empty())
			{
				return {};
			}
			if (IsResourcePath(path))
			{
				baseFullPath.clear();
				return {};
			}
			baseFullPath = FullPath(path);
			FilePath result = baseFullPath;
			// Each round drops one closing slash and then the last name, keeping the slash before
			// it. For "/a/b/c.txt", level 0 gives "/a/b/" and level 1 gives "/a/". Going above the
			// root gives an empty path.
			for (;;)
			{
				if ((!result.empty()) && (result.back() == U'/'))
				{
					result.pop_back();
				}
				while ((!result.empty()) && (result.back() != U'/'))
				{
					result.pop_back();
				}
				if ((level == 0) || result.empty())
				{
					return result;
				}
				--level;
			}
		}

		FilePath VolumePath(const FilePathView path)
		{
			if (path.empty() || IsResourcePath(path))
			{
				return {};
			}
			const FilePath full = FullPath(path);
			return FromNative(Platform::MountPointOf(TextCodec::ToUTF8(full)));
		}

		const FilePath& InitialDirectory() noexcept
		{
			return StartupData().initialDirectory;
		}

		const FilePath& ModulePath() noexcept
		{
			return StartupData().modulePath;
		}

		FilePath CurrentDirectory()
		{
			std::error_code ec;
			const fs::path current = fs::current_path(ec);
			if (ec)
			{
				return {};
			}
			return AsDirectory(current.native());
		}

		bool ChangeCurrentDirectory(const FilePathView path)
		{
			if (!IsDirectory(path))
			{
				return false;
			}
			std::error_code ec;
			fs::current_path(ToNative(path), ec);
			return !ec;
		}

		const FilePath& GetFolderPath(const SpecialFolder folder)
		{
			static const FilePath none;
			const auto index = static_cast<size_t>(folder);
			// The reference stays valid for the life of the program's static data, also for the
			// empty path returned for an unknown folder.
			return (index < SpecialFolderCount) ? StartupData().specialFolders[index] : none;
		}

		FilePath TemporaryDirectoryPath()
		{
			return GetFolderPath(SpecialFolder::LocalAppData) + U"Temp/";
		}

		FilePath UniqueFilePath()
		{
			return UniqueFilePath(TemporaryDirectoryPath());
		}

		FilePath UniqueFilePath(const FilePathView directory)
		{
			if ((!directory.empty()) && IsFile(directory))
			{
				return {};
			}
			FilePath folder{directory};
			if ((!folder.empty()) && (folder.back() != U'/'))
			{
				folder.push_back(U'/');
			}
			// A name is tested but not reserved: no file is created here, and the folder itself
			// may not exist yet.
			for (;;)
			{
				FilePath candidate = folder + TextCodec::FromUTF8(Platform::RandomUUIDText()) + U".tmp";
				if (!Exists(candidate))
				{
					return candidate;
				}
			}
		}

		FilePath RelativePath(const FilePathView path)
		{
			return RelativePath(path, CurrentDirectory());
		}

		FilePath RelativePath(const FilePathView path, const FilePathView start)
		{
			if (path.empty() || IsResourcePath(path) || IsResourcePath(start))
			{
				return {};
			}
			// Both sides are made canonical first, so links in their existing parts are resolved
			// before the steps up are counted. With existing folders and no links, "/a/b/c.txt"
			// seen from "/a/d" gives "../b/c.txt". A folder relative to itself gives "./".
			const fs::path target = fs::weakly_canonical(ToNative(path));
			const fs::path base = fs::weakly_canonical(ToNative(start.empty() ? StringView{U"."} : start));
			const fs::path relative = target.lexically_relative(base);
			std::string text = relative.native();
			if ((!text.empty()) && (text.back() != '/') && fs::is_directory(Status(target)))
			{
				text.push_back('/');
			}
			return FromNative(text);
		}

		bool CreateDirectories(const FilePathView path)
		{
			if (path.empty() || IsResourcePath(path))
			{
				return false;
			}
			std::error_code ec;
			fs::create_directories(ToNative(path), ec);
			// The error code decides, not the return value of create_directories, which is false
			// when the folder was already there; that counts as success here.
			return !ec;
		}

		bool CreateParentDirectories(const FilePathView path)
		{
			if (path.empty() || IsResourcePath(path))
			{
				return false;
			}
			// The full path gives a bare name such as "new.txt" the current directory as its
			// parent.
			const FilePath parent = ParentPath(FullPath(path), 0);
			if (parent.empty())
			{
				return false;
			}
			if (Exists(parent))
			{
				return true;
			}
			return CreateDirectories(parent);
		}

		bool Copy(const FilePathView from, const FilePathView to, const CopyOption copyOption)
		{
			if (from.empty() || to.empty() || IsResourcePath(from) || IsResourcePath(to))
			{
				return false;
			}
			// A missing parent folder of the target is made first. The outcome is not checked,
			// because the copy itself then fails and reports it.
			const FilePath parent = ParentPath(to, 0);
			if ((!parent.empty()) && (!Exists(parent)))
			{
				(void)CreateDirectories(parent);
			}
			fs::copy_options options = fs::copy_options::recursive;
			switch (copyOption)
			{
				case CopyOption::SkipExisting:
					options |= fs::copy_options::skip_existing;
					break;
				case CopyOption::OverwriteExisting:
					options |= fs::copy_options::overwrite_existing;
					break;
				case CopyOption::UpdateExisting:
					options |= fs::copy_options::update_existing;
					break;
				// With no rule for existing files, the copy fails when it meets one.
				default:
					break;
			}
			std::error_code ec;
			fs::copy(ToNative(from), ToNative(to), options, ec);
			return !ec;
		}

		bool Remove(const FilePathView path, const bool allowUndo)
		{
			if (path.empty() || IsResourcePath(path))
			{
				return false;
			}
			const fs::path native = ToNative(path);
			std::error_code ec;
			// The link itself is examined, not what it leads to, so a link whose target is gone
			// can still be removed. remove_all likewise deletes a link and leaves its target.
			if (!fs::exists(fs::symlink_status(native, ec)))
			{
				return false;
			}
			if (allowUndo)
			{
				return Platform::MoveToTrash(native.native());
			}
			const auto removed = fs::remove_all(native, ec);
			return (!ec) && (removed > 0);
		}
	}
}
