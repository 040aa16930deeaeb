/*
 * Exercises loading shared libraries by system name and by path, looking up functions in them, and
 * releasing them, with zlib as the sample library. The Try and NoThrow variants give a null result
 * on failure, while the others throw EngineError with the library or function name in the message.
 */
#include <zlv/LibraryLoader.hpp>
#include <filesystem>
#include <gtest/gtest.h>
#include <zlv/Error.hpp>
#include <zlv/FileSystem.hpp>
#include "IoTestHelpers.hpp"

using namespace zlv;
using namespace zlv::test;

TEST(LibraryLoader, LoadsSystemLibrariesAndFunctions)
{
	Platform::LibraryHandle library = Platform::LoadLibraryFromSystem32(u"libz.so.1");
	ASSERT_NE(library, nullptr);
	using ZlibVersion = const char* (*)();
	const ZlibVersion version = Platform::GetFunction(library, "zlibVersion");
	ASSERT_NE(version, nullptr);
	EXPECT_NE(std::string(version()), "");
	EXPECT_FALSE(static_cast<bool>(Platform::GetFunctionNoThrow(library, "noSuchFunction")));
	// FreeLibrary resets the caller's handle to null, which makes the second call below harmless.
	Platform::FreeLibrary(library);
	EXPECT_EQ(library, nullptr);
	Platform::FreeLibrary(library);
}

TEST(LibraryLoader, FailuresHaveTheirMessages)
{
	try
	{
		(void)Platform::LoadLibraryFromSystem32(U"libno-such-library.so.9");
		// Reached only when nothing was thrown.
		FAIL();
	}
	catch (const EngineError& e)
	{
		EXPECT_EQ(e.what(), U"Failed to load `libno-such-library.so.9`");
	}
	Platform::LibraryHandle library = Platform::TryLoadLibraryFromSystem32(u"libz.so.1");
	ASSERT_NE(library, nullptr);
	try
	{
		(void)Platform::GetFunction(library, "noSuchFunction");
		FAIL();
	}
	catch (const EngineError& e)
	{
		EXPECT_EQ(e.what(), U"Failed to get function: `noSuchFunction`");
	}
	Platform::FreeLibrary(library);
	EXPECT_EQ(Platform::TryLoadLibraryFromSystem32(u"libno-such-library.so.9"), nullptr);
	EXPECT_EQ(Platform::TryLoadLibrary(U"no/such/library.so"), nullptr);
}

TEST(LibraryLoader, SystemLoadIgnoresPathsAndTheWorkingDirectory)
{
	// A library placed in the working directory under a system library's name is never used.
	TempDir dir;
	const FilePath before = FileSystem::CurrentDirectory();
	// The copy gets a name the system directories are not expected to hold, so a non-null handle
	// below would mean the working directory was searched.
	std::filesystem::copy_file("/usr/lib/x86_64-linux-gnu/libz.so.1", dir.path() / "libzfake.so.1");
	ASSERT_TRUE(FileSystem::ChangeCurrentDirectory(PathIn(dir, "")));
	EXPECT_EQ(Platform::TryLoadLibraryFromSystem32(u"libzfake.so.1"), nullptr);
	EXPECT_EQ(Platform::TryLoadLibraryFromSystem32(u"./libzfake.so.1"), nullptr);
	// The working directory belongs to the whole process, so it is restored before the temporary
	// directory goes away. The checks above are EXPECT, which lets a failure still get here.
	ASSERT_TRUE(FileSystem::ChangeCurrentDirectory(before));

	Platform::LibraryHandle byPath = Platform::TryLoadLibrary(PathIn(dir, "libzfake.so.1"));
	EXPECT_NE(byPath, nullptr) << "a full path is loaded as given";
	Platform::FreeLibrary(byPath);
}
