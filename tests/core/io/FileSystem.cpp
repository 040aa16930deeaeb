/*
 * Checks the FileSystem functions on real files, links and embedded resources. Tree builds a small
 * folder tree with a link cycle and a dangling link, and its call operator turns a relative name
 * into a full path inside it. Pure path functions are checked with tables, while the folder
 * locations of a chosen environment are checked by starting this test program again as a child.
 * Tests that change process-wide or on-disk state put it back before they end.
 */
#include <zlv/FileSystem.hpp>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>
#include "IoTestHelpers.hpp"

using namespace zlv;
using namespace zlv::test;
namespace fs = std::filesystem;

namespace
{
	// A small tree: a file, an empty folder, a folder with two files, a Unicode name and links.
	struct Tree
	{
		TempDir dir;
		String root;

		Tree() : root{PathIn(dir, "")}
		{
			// The call operator simply joins root and name, so root must end in a slash or the
			// names would run into it.
			if (!root.ends_with(U'/'))
			{
				root.push_back(U'/');
			}
			WriteFileBytes(dir.path() / "file.txt", "12345");
			fs::create_directory(dir.path() / "empty");
			fs::create_directories(dir.path() / "full/sub");
			WriteFileBytes(dir.path() / "full/a.bin", std::string(100, 'a'));
			WriteFileBytes(dir.path() / "full/sub/b.bin", std::string(23, 'b'));
			WriteFileBytes(dir.path() / "full/日本語.txt", "xyz");
			fs::create_symlink(dir.path() / "file.txt", dir.path() / "link-to-file");
			// Points back to its own ancestor, so a walk that followed links would never end.
			fs::create_directory_symlink(dir.path() / "full", dir.path() / "full/sub/loop");
			fs::create_symlink(dir.path() / "nowhere", dir.path() / "dangling");
		}

		String operator()(const char32* name) const { return root + name; }
	};
}

TEST(FileSystem, QueriesOnEveryKindOfPath)
{
	const Tree t;
	struct Case
	{
		String path;
		bool exists, isFile, isDirectory, isEmptyDirectory;
		// The first is the length of a single file and 0 for a folder; the second adds up a
		// folder's whole content.
		int64 fileSize, size;
	};
	// The folder "full" counts 100 + 23 + 3 = 126 bytes. Queries follow a link to its target, so
	// "loop" reports the same 126 and "link-to-file" reports 5, while "dangling" counts as
	// missing. A resource has files but no folders, so "//example" does not exist.
	const Case cases[] = {
	    {t(U"file.txt"), true, true, false, false, 5, 5},
	    {t(U"empty"), true, false, true, true, 0, 0},
	    {t(U"empty/"), true, false, true, true, 0, 0},
	    // The link cycle inside full/sub is counted once, not followed.
	    {t(U"full"), true, false, true, false, 0, 126},
	    {t(U"full/日本語.txt"), true, true, false, false, 3, 3},
	    {t(U"link-to-file"), true, true, false, false, 5, 5},
	    {t(U"full/sub/loop"), true, false, true, false, 0, 126},
	    {t(U"dangling"), false, false, false, false, 0, 0},
	    {t(U"missing"), false, false, false, false, 0, 0},
	    {t(U"file.txt/below"), false, false, false, false, 0, 0},
	    {U"", false, false, false, false, 0, 0},
	    {U"//example/digits.bin", true, true, false, false, 10, 10},
	    {U"//EXAMPLE/DIGITS.BIN", true, true, false, false, 10, 10},
	    {U"//example", false, false, false, false, 0, 0},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.path.toUTF8());
		EXPECT_EQ(FileSystem::Exists(c.path), c.exists);
		EXPECT_EQ(FileSystem::IsFile(c.path), c.isFile);
		EXPECT_EQ(FileSystem::IsDirectory(c.path), c.isDirectory);
		EXPECT_EQ(FileSystem::IsEmptyDirectory(c.path), c.isEmptyDirectory);
		EXPECT_EQ(FileSystem::FileSize(c.path), c.fileSize);
		EXPECT_EQ(FileSystem::Size(c.path), c.size);
	}
}

TEST(FileSystem, ResourcePaths)
{
	// Only the leading "//" decides, so "//" alone is a resource path and nothing has to exist
	// under the name.
	const std::pair<const char32*, bool> cases[] = {
	    {U"//example/a.png", true}, {U"//", true}, {U"/example/a.png", false},
	    {U"example/a.png", false},  {U"", false},  {U"/", false},
	};
	for (const auto& [path, resource] : cases)
	{
		EXPECT_EQ(FileSystem::IsResourcePath(path), resource) << TextCodec::ToUTF8(path);
	}
	EXPECT_EQ(Resource(U"example/a.png"), U"//example/a.png");
	EXPECT_EQ(Resource(U"engine/font/"), U"//engine/font/");
	// The prefix is added only where it is absent, so applying the function twice does no harm.
	EXPECT_EQ(Resource(U"//x"), U"//x");
	EXPECT_EQ(Resource(U""), U"//");
	EXPECT_EQ(FileSystem::ResourceName(U"//example/a.png"), StringView{U"example/a.png"});
	EXPECT_TRUE(FileSystem::IsResource(U"//Example/ABCD.bin"));
	EXPECT_FALSE(FileSystem::IsResource(U"/example/abcd.bin"));
	// A resource path is not tied to the current directory and comes back as it is.
	EXPECT_EQ(FileSystem::FullPath(U"//example/abcd.bin"), U"//example/abcd.bin");
	EXPECT_FALSE(FileSystem::IsDirectory(U"//example/abcd.bin"));
}

TEST(FileSystem, PathParts)
{
	struct Case
	{
		const char32* path;
		const char32* extension;
		const char32* fileName;
		const char32* baseName;
	};
	// The extension is what follows the last dot of the last path part, in lower case: "B.PNG"
	// gives "png", while the dot in "/a.b/c" does not count. A name that starts with its only dot
	// is all extension and has an empty base name. A trailing slash is ignored, and resource paths
	// give empty strings throughout.
	const Case cases[] = {
	    {U"/a/B.PNG", U"png", U"B.PNG", U"B"},
	    {U"/a.b/c", U"", U"c", U"c"},
	    {U"/a/b/", U"", U"b", U"b"},
	    {U"x/archive.tar.gz", U"gz", U"archive.tar.gz", U"archive.tar"},
	    {U"x/.hidden", U"hidden", U".hidden", U""},
	    {U".gitignore", U"gitignore", U".gitignore", U""},
	    {U"//engine/texture/box-shadow/8.png", U"", U"", U""},
	    {U"", U"", U"", U""},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(TextCodec::ToUTF8(c.path));
		EXPECT_EQ(FileSystem::Extension(c.path), c.extension);
		EXPECT_EQ(FileSystem::FileName(c.path), c.fileName);
		EXPECT_EQ(FileSystem::BaseName(c.path), c.baseName);
	}
}

TEST(FileSystem, FullAndParentPaths)
{
	const Tree t;
	// An existing folder gains a trailing slash, which is how the functions here mark folders.
	EXPECT_EQ(FileSystem::FullPath(t(U"empty")), t(U"empty/"));
	EXPECT_EQ(FileSystem::FullPath(t(U"full/sub/../a.bin")), t(U"full/a.bin"));
	EXPECT_EQ(FileSystem::ParentPath(U"/a/b/c.txt"), U"/a/b/");
	// The number counts further steps up: 0 gives "/a/b/", 1 gives "/a/", and going past the root
	// gives an empty path.
	EXPECT_EQ(FileSystem::ParentPath(U"/a/b/c.txt", 1), U"/a/");
	EXPECT_EQ(FileSystem::ParentPath(U"/a/b/c.txt", 9), U"");
	EXPECT_EQ(FileSystem::ParentPath(U"/"), U"");
	FilePath full = U"untouched";
	EXPECT_EQ(FileSystem::ParentPath(U"", 0, full), U"");
	// An empty path leaves the output argument alone, whereas a resource path clears it, so a
	// caller must not take an old value for a new result.
	EXPECT_EQ(full, U"untouched");
	EXPECT_EQ(FileSystem::ParentPath(U"//example/abcd.bin", 0, full), U"");
	EXPECT_TRUE(full.empty());
	EXPECT_EQ(FileSystem::ParentPath(t(U"full/a.bin"), 0, full), t(U"full/"));
	EXPECT_EQ(full, t(U"full/a.bin"));
	EXPECT_EQ(FileSystem::VolumePath(U""), U"");
	EXPECT_EQ(FileSystem::VolumePath(U"//example/abcd.bin"), U"");
	// The mount point differs between machines, so only its form and its being a prefix of the
	// path are checked.
	const FilePath volume = FileSystem::VolumePath(t(U"full/a.bin"));
	ASSERT_FALSE(volume.empty());
	EXPECT_TRUE(volume.ends_with(U'/'));
	EXPECT_TRUE(t(U"full/a.bin").starts_with(volume));
}

TEST(FileSystem, RelativePaths)
{
	const Tree t;
	EXPECT_EQ(FileSystem::RelativePath(t(U"full/sub/b.bin"), t(U"full")), U"sub/b.bin");
	// Two steps lead from full/sub up to the root of the tree, hence two "../" before the name.
	EXPECT_EQ(FileSystem::RelativePath(t(U"file.txt"), t(U"full/sub")), U"../../file.txt");
	// The target need not exist; without a folder on disk there is no trailing slash to add.
	EXPECT_EQ(FileSystem::RelativePath(t(U"full/not-yet"), t(U"full")), U"not-yet");
	// A folder keeps its trailing "/" wherever the current directory is.
	EXPECT_EQ(FileSystem::RelativePath(t(U"full/sub"), t(U"full")), U"sub/");
	// A file given as the start is treated like a folder, which costs one "../" to leave.
	EXPECT_EQ(FileSystem::RelativePath(t(U"full/sub/"), t(U"file.txt")), U"../full/sub/");
	EXPECT_EQ(FileSystem::RelativePath(t(U"file.txt"), t(U"")), U"file.txt");
}

TEST(FileSystem, Locations)
{
	EXPECT_TRUE(FileSystem::InitialDirectory().ends_with(U'/'));
	EXPECT_TRUE(FileSystem::CurrentDirectory().ends_with(U'/'));
	EXPECT_FALSE(FileSystem::ModulePath().empty());
	EXPECT_TRUE(FileSystem::IsFile(FileSystem::ModulePath()));
	// Ties the test to the name of the executable, so renaming the test program means changing
	// this line.
	EXPECT_EQ(FileSystem::FileName(FileSystem::ModulePath()), U"zelvo_io_tests");
	const SpecialFolder folders[] = {
	    SpecialFolder::Desktop,   SpecialFolder::Documents,   SpecialFolder::LocalAppData, SpecialFolder::Pictures,
	    SpecialFolder::Music,     SpecialFolder::Videos,      SpecialFolder::SystemFonts,  SpecialFolder::LocalFonts,
	    SpecialFolder::UserFonts, SpecialFolder::UserProfile, SpecialFolder::ProgramFiles};
	for (const SpecialFolder folder : folders)
	{
		const FilePath& path = FileSystem::GetFolderPath(folder);
		// A system may lack some of these folders, so an empty path is accepted, but a path
		// without its final slash is not.
		EXPECT_TRUE(path.empty() || path.ends_with(U'/')) << static_cast<int>(folder);
	}
	// Compares addresses: on this platform both names must refer to the same stored path, not just
	// to equal text.
	EXPECT_EQ(&FileSystem::GetFolderPath(SpecialFolder::Caches),
	          &FileSystem::GetFolderPath(SpecialFolder::LocalAppData));
	const FilePath temp = FileSystem::TemporaryDirectoryPath();
	EXPECT_TRUE(StringView(temp).ends_with(U"Temp/"));
	EXPECT_TRUE(temp.starts_with(FileSystem::GetFolderPath(SpecialFolder::LocalAppData)));
}

TEST(FileSystem, SpecialFoldersFollowXdg)
{
	// The start-up data is read once per process: look at a child started with a chosen
	// environment.
	TempDir dir;
	const std::string home = dir.file("home");
	const std::string cache = dir.file("cache");
	fs::create_directories(dir.path() / "home/.config");
	// Sets only the desktop folder, so the child must take Desktop from this file and fall back to
	// "Documents" under the home folder for the other.
	WriteFileBytes(dir.path() / "home/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
	const auto result =
	    RunProcess({FileSystem::ModulePath().toUTF8(), "--gtest_filter=FileSystem.DISABLED_PrintFolders",
	                "--gtest_also_run_disabled_tests"},
	               {"HOME=" + home, "XDG_CACHE_HOME=" + cache, "XDG_CONFIG_HOME="});
	// The slash and line break at the end of the pattern make sure the path stops there and
	// carries its trailing slash.
	EXPECT_NE(result.out.find("Desktop=" + home + "/Schreibtisch/\n"), std::string::npos) << result.out;
	EXPECT_NE(result.out.find("LocalAppData=" + cache + "/\n"), std::string::npos) << result.out;
	EXPECT_NE(result.out.find("UserProfile=" + home + "/\n"), std::string::npos) << result.out;
	EXPECT_NE(result.out.find("Documents=" + home + "/Documents/\n"), std::string::npos) << result.out;
}

// Not a check but the child's half of SpecialFoldersFollowXdg, kept out of normal runs by its
// prefix. The labels and line breaks must match what that test searches for.
TEST(FileSystem, DISABLED_PrintFolders)
{
	std::printf("Desktop=%s\n", FileSystem::GetFolderPath(SpecialFolder::Desktop).toUTF8().c_str());
	std::printf("Documents=%s\n", FileSystem::GetFolderPath(SpecialFolder::Documents).toUTF8().c_str());
	std::printf("LocalAppData=%s\n", FileSystem::GetFolderPath(SpecialFolder::LocalAppData).toUTF8().c_str());
	std::printf("UserProfile=%s\n", FileSystem::GetFolderPath(SpecialFolder::UserProfile).toUTF8().c_str());
}

TEST(FileSystem, UniqueFilePaths)
{
	const Tree t;
	// A unique name needs a folder to live in, so an existing regular file gives an empty result.
	EXPECT_EQ(FileSystem::UniqueFilePath(t(U"file.txt")), U"");
	const FilePath a = FileSystem::UniqueFilePath(t(U"empty"));
	const FilePath b = FileSystem::UniqueFilePath(t(U"empty/"));
	EXPECT_NE(a, b);
	for (const FilePath& p : {a, b})
	{
		EXPECT_TRUE(p.starts_with(t(U"empty/")));
		EXPECT_TRUE(StringView(p).ends_with(U".tmp"));
		const String name = FileSystem::FileName(p);
		// 36 characters of identifier and 4 for ".tmp".
		ASSERT_EQ(name.size(), 40u);
		for (size_t i = 0; i < 36; ++i)
		{
			const char32 c = name[i];
			// Dashes split the 36 characters into groups of 8, 4, 4, 4 and 12; the rest must be
			// lower-case hex digits.
			const bool dash = (i == 8) || (i == 13) || (i == 18) || (i == 23);
			EXPECT_TRUE(dash ? (c == U'-') : (((U'0' <= c) && (c <= U'9')) || ((U'a' <= c) && (c <= U'f'))));
		}
	}
	// An empty folder argument gives the bare 40-character name, while calling without an argument
	// places the name in the temporary folder.
	EXPECT_EQ(FileSystem::UniqueFilePath(U"").size(), 40u);
	EXPECT_TRUE(FileSystem::UniqueFilePath().starts_with(FileSystem::TemporaryDirectoryPath()));
}

TEST(FileSystem, CreateCopyRemove)
{
	const Tree t;
	EXPECT_TRUE(FileSystem::CreateDirectories(t(U"new/deep/folder")));
	// A folder that is already there counts as success, so callers need not test for it first.
	EXPECT_TRUE(FileSystem::CreateDirectories(t(U"new/deep/folder")));
	EXPECT_FALSE(FileSystem::CreateDirectories(t(U"file.txt/x")));
	EXPECT_FALSE(FileSystem::CreateDirectories(U"//example/x"));
	EXPECT_TRUE(FileSystem::CreateParentDirectories(t(U"p/q/r.txt")));
	// Only the folders above r.txt are made, not the file itself.
	EXPECT_TRUE(FileSystem::IsDirectory(t(U"p/q")));

	// Neither "copies" nor "copies/one" exists yet, so the copy has to create them.
	EXPECT_TRUE(FileSystem::Copy(t(U"file.txt"), t(U"copies/one/file.txt")));
	EXPECT_EQ(FileSystem::Size(t(U"copies/one/file.txt")), 5);
	EXPECT_FALSE(FileSystem::Copy(t(U"file.txt"), t(U"copies/one/file.txt"))) << "an existing target is an error";
	// Skipping still returns true, so the result does not tell whether anything was copied.
	EXPECT_TRUE(FileSystem::Copy(t(U"file.txt"), t(U"copies/one/file.txt"), CopyOption::SkipExisting));
	EXPECT_TRUE(FileSystem::Copy(t(U"file.txt"), t(U"copies/one/file.txt"), CopyOption::OverwriteExisting));
	EXPECT_TRUE(FileSystem::Copy(t(U"empty"), t(U"copies/empty")));
	EXPECT_TRUE(FileSystem::IsDirectory(t(U"copies/empty")));
	EXPECT_FALSE(FileSystem::Copy(t(U"file.txt"), U"//example/copy"));
	EXPECT_FALSE(FileSystem::Copy(U"//example/abcd.bin", t(U"x")));

	EXPECT_TRUE(FileSystem::Remove(t(U"copies"), false));
	EXPECT_FALSE(FileSystem::Exists(t(U"copies")));
	// Removing something that is already gone is reported as a failure.
	EXPECT_FALSE(FileSystem::Remove(t(U"copies"), false));
	EXPECT_FALSE(FileSystem::Remove(U"//example/abcd.bin", false));
	// Removing a link removes the link, not what it points to.
	EXPECT_TRUE(FileSystem::Remove(t(U"full/sub/loop"), false));
	EXPECT_TRUE(FileSystem::IsDirectory(t(U"full")));
}

TEST(FileSystem, ChangeCurrentDirectory)
{
	const Tree t;
	// The current directory belongs to the whole process, so it is saved here and restored below
	// for the tests that run afterwards.
	const FilePath before = FileSystem::CurrentDirectory();
	EXPECT_FALSE(FileSystem::ChangeCurrentDirectory(t(U"file.txt")));
	EXPECT_FALSE(FileSystem::ChangeCurrentDirectory(U"//example"));
	ASSERT_TRUE(FileSystem::ChangeCurrentDirectory(t(U"full")));
	EXPECT_EQ(FileSystem::CurrentDirectory(), FileSystem::FullPath(t(U"full")));
	EXPECT_TRUE(FileSystem::IsFile(U"a.bin"));
	// Relative paths follow the new directory at once.
	EXPECT_EQ(FileSystem::FullPath(U"a.bin"), t(U"full/a.bin"));
	ASSERT_TRUE(FileSystem::ChangeCurrentDirectory(before));
	// The initial directory is that of the program's start and must not follow the change.
	EXPECT_NE(FileSystem::InitialDirectory(), t(U"full/"));
}

TEST(FileSystem, UnlistableDirectory)
{
	if (::geteuid() == 0)
	{
		GTEST_SKIP() << "permissions do not apply to root";
	}
	const Tree t;
	fs::permissions(t.dir.path() / "full", fs::perms::none);
	// The two calls differ here: whether an unreadable folder is empty cannot be answered, so that
	// call throws, while Size() counts what it cannot list as 0.
	EXPECT_THROW((void)FileSystem::IsEmptyDirectory(t(U"full")), fs::filesystem_error);
	EXPECT_EQ(FileSystem::Size(t(U"full")), 0);
	// Gives the rights back so that the folder's content can be deleted again.
	fs::permissions(t.dir.path() / "full", fs::perms::owner_all);
}
