/*
 * Checks how cache folder paths are built from application names, and that DecompressFile unpacks
 * zstd data from files and resources. Its failures fall into two groups, told apart by whether a
 * target file is left behind.
 */
#include <zlv/CacheFolder.hpp>
#include <gtest/gtest.h>
#include <zlv/ByteArray.hpp>
#include <zlv/FileSystem.hpp>
#include "IoTestHelpers.hpp"

using namespace zlv;
using namespace zlv::test;

TEST(CacheFolder, EngineAndApplicationFolders)
{
	const FilePath& base = FileSystem::GetFolderPath(SpecialFolder::LocalAppData);
	EXPECT_EQ(EngineCacheFolder(), base + U"Zelvo/0.6.6/");
	// Dots, colons and slashes are dropped from a name. If nothing remains, a 16-character leaf
	// takes its place; a null folder checks just that length.
	const std::pair<const char32*, const char32*> cases[] = {
	    {U"My.App: 2", U"MyApp 2"},   {U"./\\", U"34ECEDB6A1B65C88"}, {U"", U"CBF29CE484222325"},
	    {U"\"*,./:;<>?\\|", nullptr}, {U"ゲーム", U"ゲーム"},
	};
	for (const auto& [name, folder] : cases)
	{
		const FilePath path = AppCacheFolder(name);
		EXPECT_TRUE(path.starts_with(base + U"ZelvoApps/")) << path.toUTF8();
		EXPECT_TRUE(path.ends_with(U'/'));
		// Cuts out the part between "ZelvoApps/", 10 characters, and the final slash. For "MyApp
		// 2" the path is 18 longer than base, and 18 - 11 leaves its 7 characters.
		const String leaf = path.substr(base.size() + 10, path.size() - base.size() - 11);
		if (folder)
		{
			EXPECT_EQ(leaf, folder) << TextCodec::ToUTF8(name);
		}
		else
		{
			EXPECT_EQ(leaf.size(), 16u);
		}
	}
}

TEST(CacheFolder, DecompressesFilesAndResources)
{
	TempDir dir;
	// The "cache" folder does not exist yet, so this also needs the target's parent to be created.
	ASSERT_TRUE(DecompressFile(U"//example/hello.txt.zstdcmp", PathIn(dir, "cache/hello.txt")));
	std::string expected;
	for (int i = 0; i < 2000; ++i)
	{
		expected += "Hello, compressed world!\n";
	}
	EXPECT_EQ(ReadFileBytes(dir.path() / "cache/hello.txt"), expected);

	const ByteArray compressed{U"//example/hello.txt.zstdcmp"};
	WriteFileBytes(dir.path() / "hello.zst",
	               std::string(reinterpret_cast<const char*>(compressed.data()), compressed.size()));
	// An existing target must be replaced as a whole, with nothing of "old" left.
	WriteFileBytes(dir.path() / "target.txt", "old");
	ASSERT_TRUE(DecompressFile(PathIn(dir, "hello.zst"), PathIn(dir, "target.txt")));
	EXPECT_EQ(ReadFileBytes(dir.path() / "target.txt"), expected);
}

TEST(CacheFolder, DecompressionFailures)
{
	TempDir dir;
	const ByteArray compressed{U"//example/hello.txt.zstdcmp"};
	// Guards the cuts below: with fewer than 8 bytes, size() - 8 would wrap around.
	ASSERT_GT(compressed.size(), 20u);
	const std::string whole(reinterpret_cast<const char*>(compressed.data()), compressed.size());

	EXPECT_FALSE(DecompressFile(PathIn(dir, "missing.zst"), PathIn(dir, "a.txt")));
	EXPECT_FALSE(FileSystem::Exists(PathIn(dir, "a.txt"))) << "a missing source creates no target";

	struct Case
	{
		const char* name;
		std::string bytes;
	};
	const Case cases[] = {
	    {"not-zstd", "this is not zstd data"},
	    {"truncated", whole.substr(0, whole.size() - 8)},
	    {"header-only", whole.substr(0, 6)},
	    {"empty", ""},
	};
	for (const Case& c : cases)
	{
		WriteFileBytes(dir.path() / c.name, c.bytes);
		const String target = PathIn(dir, std::string(c.name) + ".out");
		// Once the source has been opened, a failure leaves an empty target, even for truncated
		// data whose beginning is valid. Callers cannot take an existing target as a sign of
		// success.
		EXPECT_FALSE(DecompressFile(PathIn(dir, c.name), target)) << c.name;
		EXPECT_TRUE(FileSystem::Exists(target)) << c.name;
		EXPECT_EQ(FileSystem::FileSize(target), 0) << c.name;
	}
	EXPECT_FALSE(DecompressFile(U"//example/abcd.bin", PathIn(dir, "r.out")));
	EXPECT_EQ(FileSystem::FileSize(PathIn(dir, "r.out")), 0);
	EXPECT_FALSE(DecompressFile(U"//example/hello.txt.zstdcmp", U"//example/out"));
}
