/*
 * Tests desktop integration by running this same test binary again as a child with a changed
 * environment. The DISABLED_ tests are the child's half: they make the real call, and the parent
 * then inspects the exit code and the files left behind.
 */
#include "platform/linux/LinuxDesktopPaths.hpp"
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlv/FileSystem.hpp>
#include "IoTestHelpers.hpp"

using namespace zlv;
using namespace zlv::test;
namespace fs = std::filesystem;

TEST(LinuxDesktopPaths, OpenWithDesktopPassesOneArgumentWithoutAShell)
{
	TempDir dir;
	fs::create_directory(dir.path() / "bin");
	const fs::path script = dir.path() / "bin/xdg-open";
	WriteFileBytes(script, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/args\"\n");
	fs::permissions(script, fs::perms::owner_all);
	const auto result =
	    RunProcess({FileSystem::ModulePath().toUTF8(), "--gtest_filter=LinuxDesktopPaths.DISABLED_OpenTarget",
	                "--gtest_also_run_disabled_tests"},
	               {"PATH=" + (dir.path() / "bin").string() + ":/usr/bin:/bin"});
	EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
	// The count of 1 shows the spaces did not split the target, and the literal $HOME and
	// backticks show that no shell expanded it.
	EXPECT_EQ(ReadFileBytes(dir.path() / "bin/args"), "1|/tmp/a b; touch $HOME/x `id`");
	EXPECT_FALSE(fs::exists(dir.path() / "x"));
}

// Skipped in a normal run, where it would reach the desktop's own opener.
TEST(LinuxDesktopPaths, DISABLED_OpenTarget)
{
	EXPECT_TRUE(Platform::OpenWithDesktop("/tmp/a b; touch $HOME/x `id`"));
}

TEST(LinuxDesktopPaths, RemoveWithUndoMovesToTheTrash)
{
	TempDir dir;
	fs::create_directories(dir.path() / "home");
	WriteFileBytes(dir.path() / "home/doomed.txt", "bye");
	// Both variables point into the temporary directory, so the child finds doomed.txt as its home
	// file and the trash lands under home/data.
	const auto result =
	    RunProcess({FileSystem::ModulePath().toUTF8(), "--gtest_filter=LinuxDesktopPaths.DISABLED_Trash",
	                "--gtest_also_run_disabled_tests"},
	               {"HOME=" + dir.file("home"), "XDG_DATA_HOME=" + dir.file("home/data")});
	EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
	EXPECT_FALSE(fs::exists(dir.path() / "home/doomed.txt"));
	EXPECT_EQ(ReadFileBytes(dir.path() / "home/data/Trash/files/doomed.txt"), "bye");
}

// Needs the parent's HOME; run directly, it would act on the user's real home directory.
TEST(LinuxDesktopPaths, DISABLED_Trash)
{
	const String file = FileSystem::GetFolderPath(SpecialFolder::UserProfile) + U"doomed.txt";
	EXPECT_TRUE(FileSystem::Remove(file, true));
}

TEST(LinuxDesktopPaths, UUIDsAreRandomAndLowerCase)
{
	const std::string a = Platform::RandomUUIDText();
	const std::string b = Platform::RandomUUIDText();
	EXPECT_NE(a, b);
	// 32 hexadecimal digits and 4 hyphens.
	ASSERT_EQ(a.size(), 36u);
	EXPECT_EQ(a.find_first_not_of("0123456789abcdef-"), std::string::npos);
}
