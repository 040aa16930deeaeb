// SpecialFolder, CopyOption, FileSystem and Resource in scripts: each function against the same engine call on the
// same paths, operations checked on a folder of the test's own, and every failure a result rather than an exception.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Resource.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::FileSystemBindingTests
{
	namespace
	{
		using ScriptTestText::FileBytes;
		using ScriptTestText::Literal;
		using ScriptTestText::Text;

		// `function` brings its own namespace, so the global `Resource` can be called as well as
		// `FileSystem::Extension`; Ask and Count add `FileSystem::` themselves.
		String Call(const char* function, const String& path)
		{
			return Evaluate(U"String", Text(std::string{function} + "(" + Literal(path) + ")"));
		}

		// The answer is the text "true" or "false", to be compared with a literal or with
		// ScriptText of the engine's own bool.
		String Ask(const char* function, const String& path)
		{
			return Evaluate(U"bool", Text(std::string{"FileSystem::"} + function + "(" + Literal(path) + ")"));
		}

		String Count(const char* function, const String& path)
		{
			return Evaluate(U"int64", Text(std::string{"FileSystem::"} + function + "(" + Literal(path) + ")"));
		}

		// An embedded file of the engine.
		const String EmbeddedShader = U"//engine/shader/glsl/sprite.vert";
	}

	TEST(FileSystemBinding, PathTextsAsTheEngineWritesThem)
	{
		// The paths vary what the splitting depends on: a dot in a folder name, two extensions, a
		// trailing slash or none, a leading dot, resource prefixes, a bare root, nothing at all,
		// `..`, and characters outside ASCII and outside the 16-bit range.
		const String paths[] = {
		    U"C:/dir/Photo.PNG", U"C:/dir.d/file", U"C:/dir/archive.tar.gz", U"/usr/lib/", U"/usr/lib", U"relative/a.b/c.txt",
		    U"file", U".hidden", U"", U"/", U"//example/a.png", U"//", U"a/b/../c.TXT", U"caf\u00e9/\U0001F600.Png",
		};
		for (const String& path : paths)
		{
			const std::string p = TextCodec::ToUTF8(path);
			EXPECT_EQ(Call("FileSystem::Extension", path), FileSystem::Extension(path)) << p;
			EXPECT_EQ(Call("FileSystem::FileName", path), FileSystem::FileName(path)) << p;
			EXPECT_EQ(Call("FileSystem::BaseName", path), FileSystem::BaseName(path)) << p;
			EXPECT_EQ(Call("FileSystem::FullPath", path), FileSystem::FullPath(path)) << p;
			EXPECT_EQ(Call("FileSystem::ParentPath", path), FileSystem::ParentPath(path)) << p;
			EXPECT_EQ(Call("FileSystem::VolumePath", path), FileSystem::VolumePath(path)) << p;
			EXPECT_EQ(Call("Resource", path), Resource(path)) << p;
			EXPECT_EQ(Ask("IsResourcePath", path), ScriptText(FileSystem::IsResourcePath(path))) << p;
			// As written, none of these paths has nine folders, so the last level asks for more
			// parents than the text itself offers.
			for (const size_t level : {size_t{1}, size_t{2}, size_t{9}})
			{
				EXPECT_EQ(Evaluate(U"String", Text("FileSystem::ParentPath(" + Literal(path) + ", " + std::to_string(level) + ")")),
				          FileSystem::ParentPath(path, level))
				    << p << " " << level;
			}
			FilePath base;
			const FilePath parent = FileSystem::ParentPath(path, 1, base);
			// `base` starts as "old" in the script, so an output that is never written back would
			// show after the bar. Joining both results with "|" checks them in a single run.
			EXPECT_EQ(RunBody(U"String", Text("String base = \"old\"; String parent = FileSystem::ParentPath(" + Literal(path) +
			                                  ", 1, base); return parent + \"|\" + base;")),
			          parent + U"|" + base)
			    << p;
		}
		// The loop only proves that script and engine agree. These lines fix the texts themselves:
		// the extension is lower-cased and has no dot, a dot in a folder name does not count, and
		// the base name loses only its last extension.
		EXPECT_EQ(Call("FileSystem::Extension", U"C:/dir/Photo.PNG"), U"png");
		EXPECT_EQ(Call("FileSystem::Extension", U"C:/dir.d/file"), U"");
		EXPECT_EQ(Call("FileSystem::BaseName", U"C:/dir/archive.tar.gz"), U"archive.tar");
		// The prefix is added only where it is missing, so applying `Resource` twice changes
		// nothing; an empty path becomes the bare "//".
		EXPECT_EQ(Call("Resource", U"example/a.png"), U"//example/a.png");
		EXPECT_EQ(Call("Resource", U"//example/a.png"), U"//example/a.png");
		EXPECT_EQ(Evaluate(U"bool", U"FileSystem::IsResourcePath(Resource(\"example/a.png\"))"), U"true");
		EXPECT_EQ(Call("Resource", U""), U"//");
	}

	TEST(FileSystemBinding, QueriesOnFilesFoldersAndResources)
	{
		const ScriptFiles files;
		const String file = files.write("dir/file.txt", "12345");
		files.write("dir/sub/more.bin", "abc");
		const String dir = files.path("dir/");
		const String empty = files.path("empty/");
		std::filesystem::create_directories(TextCodec::ToUTF8(empty));
		const String loop = files.path("loop");
		// A link that points to itself cannot be resolved, so queries on it and below it meet a
		// system error rather than a plain "not found".
		std::filesystem::create_symlink(TextCodec::ToUTF8(loop), TextCodec::ToUTF8(loop));
		// Includes a path below a regular file and the same folder with and without its trailing
		// slash.
		const String paths[] = {file,   dir,    empty,          files.path("missing"), loop + U"/x", loop, EmbeddedShader,
		                        U"//missing", U"", file + U"/below", files.path("dir")};
		for (const String& path : paths)
		{
			const std::string p = TextCodec::ToUTF8(path);
			EXPECT_EQ(Ask("Exists", path), ScriptText(FileSystem::Exists(path))) << p;
			EXPECT_EQ(Ask("IsFile", path), ScriptText(FileSystem::IsFile(path))) << p;
			EXPECT_EQ(Ask("IsDirectory", path), ScriptText(FileSystem::IsDirectory(path))) << p;
			EXPECT_EQ(Ask("IsResource", path), ScriptText(FileSystem::IsResource(path))) << p;
			EXPECT_EQ(Ask("IsEmptyDirectory", path), ScriptText(FileSystem::IsEmptyDirectory(path))) << p;
			EXPECT_EQ(Count("Size", path), ScriptText(FileSystem::Size(path))) << p;
			EXPECT_EQ(Count("FileSize", path), ScriptText(FileSystem::FileSize(path))) << p;
		}
		// `Size` adds up a folder recursively: 5 bytes of file.txt and 3 of sub/more.bin make 8.
		// `FileSize` counts regular files only and gives 0 for a folder.
		EXPECT_EQ(Count("Size", dir), U"8");
		EXPECT_EQ(Count("FileSize", dir), U"0");
		EXPECT_EQ(Ask("IsResource", EmbeddedShader), U"true");
		EXPECT_EQ(Ask("IsDirectory", EmbeddedShader), U"false");
		EXPECT_EQ(Call("FileSystem::VolumePath", EmbeddedShader), U"");
	}

	TEST(FileSystemBinding, StartUpFoldersAndSpecialFolders)
	{
		EXPECT_EQ(Evaluate(U"String", U"FileSystem::InitialDirectory()"), FileSystem::InitialDirectory());
		EXPECT_EQ(Evaluate(U"String", U"FileSystem::ModulePath()"), FileSystem::ModulePath());
		EXPECT_EQ(Evaluate(U"String", U"FileSystem::CurrentDirectory()"), FileSystem::CurrentDirectory());
		EXPECT_EQ(Evaluate(U"String", U"FileSystem::TemporaryDirectoryPath()"), FileSystem::TemporaryDirectoryPath());
		const char* names[] = {"Desktop",     "Documents",  "LocalAppData", "Pictures",  "Music",      "Videos",      "Caches",
		                       "Movies",      "SystemFonts", "LocalFonts",  "UserFonts", "UserProfile", "ProgramFiles"};
		// Paired with `names` by index, so both arrays need the same length and order: entry 6,
		// `Caches`, is 2 and entry 7, `Movies`, is 5.
		const int32 values[] = {0, 1, 2, 3, 4, 5, 2, 5, 6, 7, 8, 9, 10};
		for (size_t i = 0; i < std::size(names); ++i)
		{
			EXPECT_EQ(Evaluate(U"int32", Text(std::string{"int32(SpecialFolder::"} + names[i] + ")")), ScriptText(int64{values[i]}));
			EXPECT_EQ(Evaluate(U"String", Text(std::string{"FileSystem::GetFolderPath(SpecialFolder::"} + names[i] + ")")),
			          FileSystem::GetFolderPath(static_cast<SpecialFolder>(values[i])))
			    << names[i];
		}
		EXPECT_EQ(Evaluate(U"bool", U"FileSystem::GetFolderPath(SpecialFolder::Caches) == "
		                            "FileSystem::GetFolderPath(SpecialFolder::LocalAppData)"),
		          U"true");
		// Numbers outside the enum, including those whose low byte names a folder.
		for (const char* number : {"11", "-1", "255", "257", "-2147483648"})
		{
			// 257 keeps 1 in its low byte, which is Documents, and -2147483648 keeps 0, which is
			// Desktop. An empty result shows that the whole number is judged, not one cut to a
			// byte.
			EXPECT_EQ(Evaluate(U"String", Text(std::string{"FileSystem::GetFolderPath(SpecialFolder("} + number + "))")), U"")
			    << number;
		}
		const char* options[] = {"Default", "SkipExisting", "OverwriteExisting", "UpdateExisting"};
		for (int32 i = 0; i < 4; ++i)
		{
			EXPECT_EQ(Evaluate(U"int32", Text(std::string{"int32(CopyOption::"} + options[i] + ")")), ScriptText(int64{i}));
		}
	}

	TEST(FileSystemBinding, CurrentDirectoryAndRelativePaths)
	{
		const ScriptFiles files;
		const String dir = files.path("work/");
		std::filesystem::create_directories(TextCodec::ToUTF8(dir) + "inner");
		// The current directory belongs to the whole process, so it is remembered here and put
		// back before the test ends.
		const String before = FileSystem::CurrentDirectory();
		// The change and the reading happen in one expression; a refused change would give an
		// empty text instead of the folder.
		EXPECT_EQ(Evaluate(U"String", Text("FileSystem::ChangeCurrentDirectory(" + Literal(dir) +
		                                   ") ? FileSystem::CurrentDirectory() : \"\"")),
		          dir);
		EXPECT_EQ(FileSystem::CurrentDirectory(), dir);
		// With no second argument the base is the current directory, which is `dir` at this point,
		// so this has to run before the directory is restored.
		EXPECT_EQ(Evaluate(U"String", Text("FileSystem::RelativePath(" + Literal(dir + U"inner/x.txt") + ")")),
		          FileSystem::RelativePath(dir + U"inner/x.txt"));
		EXPECT_EQ(Evaluate(U"String", Text("FileSystem::RelativePath(" + Literal(dir + U"inner") + ", " + Literal(dir) + ")")),
		          FileSystem::RelativePath(dir + U"inner", dir));
		EXPECT_EQ(Ask("ChangeCurrentDirectory", files.path("missing")), U"false");
		EXPECT_EQ(Ask("ChangeCurrentDirectory", EmbeddedShader), U"false");
		EXPECT_EQ(Ask("ChangeCurrentDirectory", U""), U"false");
		// The three refused changes must leave the directory where the successful one put it.
		EXPECT_EQ(FileSystem::CurrentDirectory(), dir);
		ASSERT_TRUE(FileSystem::ChangeCurrentDirectory(before));

		EXPECT_EQ(Evaluate(U"String", Text("FileSystem::RelativePath(" + Literal(EmbeddedShader) + ")")), U"");
		EXPECT_EQ(Evaluate(U"String", U"FileSystem::RelativePath(\"\")"), U"");

		// A path the system cannot resolve (a link to itself): no script exception, an empty text when the engine
		// gives up.
		const String loop = files.path("loop");
		std::filesystem::create_symlink(TextCodec::ToUTF8(loop), TextCodec::ToUTF8(loop));
		String expected;
		try
		{
			// The same call is made in C++ first. If it throws, the expected text is empty, so the
			// check holds whether or not the engine can work out a path here.
			expected = FileSystem::RelativePath(loop + U"/x", dir);
		}
		catch (const std::exception&)
		{
			expected.clear();
		}
		EXPECT_EQ(Evaluate(U"String", Text("FileSystem::RelativePath(" + Literal(loop + U"/x") + ", " + Literal(dir) + ")")),
		          expected);
	}

	TEST(FileSystemBinding, UniquePathsAndNewDirectories)
	{
		const ScriptFiles files;
		const String file = files.write("file.txt", "x");
		const String folder = files.path("");
		const String unique = Evaluate(U"String", Text("FileSystem::UniqueFilePath(" + Literal(folder) + ")"));
		EXPECT_TRUE(unique.starts_with(folder)) << TextCodec::ToUTF8(unique);
		EXPECT_EQ(unique.substr(unique.size() - 4), U".tmp");
		// The name is 36 characters plus the 4 of ".tmp", placed directly after the folder text.
		EXPECT_EQ(unique.size(), folder.size() + 36 + 4);
		// Only a name is handed out; no file is created for it.
		EXPECT_FALSE(FileSystem::Exists(unique));
		const String unique2 = Evaluate(U"String", U"FileSystem::UniqueFilePath()");
		EXPECT_TRUE(unique2.starts_with(FileSystem::TemporaryDirectoryPath())) << TextCodec::ToUTF8(unique2);
		// An existing file cannot serve as the folder, so the result is empty.
		EXPECT_EQ(Call("FileSystem::UniqueFilePath", file), U"");

		const String nested = files.path("a/b/c/");
		EXPECT_EQ(Ask("CreateDirectories", nested), U"true");
		EXPECT_TRUE(FileSystem::IsDirectory(nested));
		const String parentOf = files.path("p/q/r.txt");
		EXPECT_EQ(Ask("CreateParentDirectories", parentOf), U"true");
		EXPECT_TRUE(FileSystem::IsDirectory(files.path("p/q/")));
		// Only the folders above the last part are made: p/q exists, r.txt does not.
		EXPECT_FALSE(FileSystem::Exists(parentOf));
		for (const String& bad : {String{}, String(U"//made/here"), file + U"/below/", file + U"/below/x.txt"})
		{
			EXPECT_EQ(Ask("CreateDirectories", bad), U"false") << TextCodec::ToUTF8(bad);
			// Compared with the engine instead of a fixed "false", because appending "/y" can
			// change the case: the empty path becomes "/y", whose parent is the root.
			EXPECT_EQ(Ask("CreateParentDirectories", bad + U"/y"), ScriptText(FileSystem::CreateParentDirectories(bad + U"/y")))
			    << TextCodec::ToUTF8(bad);
		}
		EXPECT_EQ(Ask("CreateParentDirectories", U"//made/here"), U"false");
		EXPECT_EQ(FileBytes(file), "x");
	}

	TEST(FileSystemBinding, CopyFilesAndFoldersByOption)
	{
		const ScriptFiles files;
		const String source = files.write("src/a.txt", "new");
		files.write("src/deep/b.txt", "bb");
		const String target = files.write("dst/a.txt", "old");
		// A null `option` leaves the third argument out altogether, so the script's own default is
		// exercised instead of a spelled-out `CopyOption::Default`.
		const auto copy = [](const String& from, const String& to, const char* option) {
			return Evaluate(U"bool", Text("FileSystem::Copy(" + Literal(from) + ", " + Literal(to) +
			                              (option ? std::string{", CopyOption::"} + option : std::string{}) + ")"));
		};
		// The order matters: the target must still read "old" for the first two options. The
		// default refuses an existing file, `SkipExisting` reports success yet leaves it alone,
		// and only `OverwriteExisting` makes it "new".
		EXPECT_EQ(copy(source, target, nullptr), U"false");
		EXPECT_EQ(FileBytes(target), "old");
		EXPECT_EQ(copy(source, target, "SkipExisting"), U"true");
		EXPECT_EQ(FileBytes(target), "old");
		EXPECT_EQ(copy(source, target, "OverwriteExisting"), U"true");
		EXPECT_EQ(FileBytes(target), "new");
		// A folder, recursively, into a destination whose parents do not exist yet.
		const String deepTarget = files.path("made/for/copy/");
		EXPECT_EQ(copy(files.path("src/"), deepTarget, nullptr), U"true");
		EXPECT_EQ(FileBytes(deepTarget + U"deep/b.txt"), "bb");
		EXPECT_EQ(FileBytes(deepTarget + U"a.txt"), "new");

		// Empty and resource paths on either side copy nothing.
		const String untouched = files.path("untouched.txt");
		const std::pair<String, String> refused[] = {
		    {U"", untouched}, {source, U""}, {EmbeddedShader, untouched}, {source, U"//copied.txt"}, {files.path("none"), untouched}};
		for (const auto& [from, to] : refused)
		{
			EXPECT_EQ(copy(from, to, nullptr), U"false") << TextCodec::ToUTF8(from) << " -> " << TextCodec::ToUTF8(to);
			// Repeated with overwriting allowed, so a refusal cannot be put down to a destination
			// that already exists.
			EXPECT_EQ(copy(from, to, "OverwriteExisting"), U"false");
		}
		EXPECT_FALSE(FileSystem::Exists(untouched));
		// The destination lies below a regular file, so no parent folder can be made for it.
		EXPECT_EQ(copy(source, source + U"/below.txt", nullptr), U"false");
	}

	TEST(FileSystemBinding, AFolderWithoutPermissionsGivesResultsNotExceptions)
	{
		// Root passes permission checks, so the folder would stay readable and the expectations
		// below would not hold.
		if (::geteuid() == 0)
		{
			GTEST_SKIP() << "permissions do not apply to root";
		}
		const ScriptFiles files;
		files.write("closed/inside.txt", "x");
		const String closed = files.path("closed/");
		// The file has to be written before this. Without search permission on the folder, even
		// asking about a file inside it fails.
		std::filesystem::permissions(TextCodec::ToUTF8(closed), std::filesystem::perms::none);
		EXPECT_EQ(Ask("Exists", closed + U"inside.txt"), U"false");
		EXPECT_EQ(Ask("IsFile", closed + U"inside.txt"), U"false");
		// A folder that cannot be listed must not be reported as empty.
		EXPECT_EQ(Ask("IsEmptyDirectory", closed), U"false");
		EXPECT_EQ(Count("Size", closed + U"inside.txt"), U"0");
		EXPECT_EQ(Call("FileSystem::RelativePath", closed + U"inside.txt"), U"");
		// Given back so that the folder can be entered and emptied again.
		std::filesystem::permissions(TextCodec::ToUTF8(closed), std::filesystem::perms::owner_all);
	}
}
