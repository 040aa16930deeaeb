#pragma once
// Questions about paths and operations on files, folders and embedded resources.
// Queries that follow symbolic links report a missing path as nothing being there; any other
// failure of the status query raises std::filesystem::filesystem_error.
#include "FilePath.hpp"
#include "Resource.hpp"

namespace zlv
{
	enum class SpecialFolder : uint8
	{
		Desktop = 0,
		Documents = 1,
		LocalAppData = 2,
		Pictures = 3,
		Music = 4,
		Videos = 5,
		Caches = LocalAppData,
		Movies = Videos,
		SystemFonts = 6,
		LocalFonts = 7,
		UserFonts = 8,
		UserProfile = 9,
		ProgramFiles = 10,
	};

	enum class CopyOption : uint8
	{
		Default = 0,
		SkipExisting = 1,
		OverwriteExisting = 2,
		UpdateExisting = 3,
	};

	namespace FileSystem
	{
		// The path begins with "//"; the resource name is what follows.
		[[nodiscard]] bool IsResourcePath(FilePathView path) noexcept;
		// The text after the "//" of a resource path (empty for any other path).
		[[nodiscard]] StringView ResourceName(FilePathView path) noexcept;
		[[nodiscard]] bool IsResource(FilePathView path);

		[[nodiscard]] bool Exists(FilePathView path);
		[[nodiscard]] bool IsFile(FilePathView path);
		[[nodiscard]] bool IsDirectory(FilePathView path);
		[[nodiscard]] bool IsEmptyDirectory(FilePathView path);
		[[nodiscard]] int64 FileSize(FilePathView path);
		// A directory's size is the sum of the files below it; symbolic links inside it are
		// not followed, so a link cycle is counted once.
		[[nodiscard]] int64 Size(FilePathView path);

		[[nodiscard]] FilePath FullPath(FilePathView path);
		[[nodiscard]] String Extension(FilePathView path);
		[[nodiscard]] String FileName(FilePathView path);
		[[nodiscard]] String BaseName(FilePathView path);
		[[nodiscard]] FilePath ParentPath(FilePathView path, size_t level = 0);
		[[nodiscard]] FilePath ParentPath(FilePathView path, size_t level, FilePath& baseFullPath);
		[[nodiscard]] FilePath VolumePath(FilePathView path);

		[[nodiscard]] const FilePath& InitialDirectory() noexcept;
		[[nodiscard]] const FilePath& ModulePath() noexcept;
		[[nodiscard]] FilePath CurrentDirectory();
		bool ChangeCurrentDirectory(FilePathView path);
		[[nodiscard]] const FilePath& GetFolderPath(SpecialFolder folder);
		[[nodiscard]] FilePath TemporaryDirectoryPath();
		[[nodiscard]] FilePath UniqueFilePath();
		[[nodiscard]] FilePath UniqueFilePath(FilePathView directory);
		[[nodiscard]] FilePath RelativePath(FilePathView path);
		[[nodiscard]] FilePath RelativePath(FilePathView path, FilePathView start);

		bool CreateDirectories(FilePathView path);
		bool CreateParentDirectories(FilePathView path);
		bool Copy(FilePathView from, FilePathView to, CopyOption copyOption = CopyOption::Default);
		// allowUndo moves the path to the desktop's trash instead of deleting it.
		bool Remove(FilePathView path, bool allowUndo);
	}
}
