/*
 * Lets scripts ask about paths and files, create directories, copy, and switch the current
 * directory. A typical call arrives with String references; a lambda turns them into path views
 * and calls the engine, and one of two guards runs that lambda: Guarded for bool and integer
 * answers, GuardedText for texts. The enums cross the boundary as 32-bit integers and are cast
 * back on the native side. Four binders register the pieces separately, and the enum types must be
 * known to the engine before BindFileSystem names them in its declarations.
 */
#include <exception>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Resource.hpp"

// Registers the values of the enums SpecialFolder and CopyOption, the functions of namespace FileSystem and the
// global Resource. Every wrapper views its texts, calls the engine and hands back the result; a query the system
// refuses (a path it cannot resolve) comes back as false, 0 or an empty text, never as a script exception.
namespace zlv::ScriptBinding
{
	namespace ScriptFileSystem
	{
		// The engine's answer, or `failed` when the system refused the query.
		template <class R, class F>
		R Guarded(const R failed, F&& query) noexcept
		{
			// Exceptions derived from std::exception become `failed`, and that includes running
			// out of memory. Anything else would meet the noexcept and end the program.
			try
			{
				return query();
			}
			catch (const std::exception&)
			{
				return failed;
			}
		}

		// A text built here, so that the engine never builds a String in a script frame (4-byte steps).
		template <class F>
		String GuardedText(F&& query) noexcept
		{
			// Declared outside the try block so that both outcomes leave through the same return
			// below.
			String text;
			try
			{
				text = query();
			}
			catch (const std::exception&)
			{
				// Makes the empty text of a failed query hold whatever state `text` was in when
				// the exception came.
				text.clear();
			}
			// Returns a new String and not the name `text`: for `return text;` the compiler may
			// place the local directly in the caller's return slot, and the engine's result would
			// then be assigned to a String in the script frame.
			return String(std::move(text));
		}

		// Called without Guarded, unlike the queries below, so the noexcept holds as long as the
		// engine's check throws nothing.
		bool IsResourcePath(const String& path) noexcept
		{
			return FileSystem::IsResourcePath(FilePathView{path});
		}

		// False has two meanings for the script: nothing is there, or the system refused to say.
		bool Exists(const String& path) noexcept
		{
			return Guarded(false, [&] { return FileSystem::Exists(FilePathView{path}); });
		}

		bool IsDirectory(const String& path) noexcept
		{
			return Guarded(false, [&] { return FileSystem::IsDirectory(FilePathView{path}); });
		}

		bool IsFile(const String& path) noexcept
		{
			return Guarded(false, [&] { return FileSystem::IsFile(FilePathView{path}); });
		}

		bool IsResource(const String& path) noexcept
		{
			return Guarded(false, [&] { return FileSystem::IsResource(FilePathView{path}); });
		}

		String FullPath(const String& path) noexcept
		{
			return GuardedText([&] { return FileSystem::FullPath(FilePathView{path}); });
		}

		String Extension(const String& path) noexcept
		{
			return GuardedText([&] { return FileSystem::Extension(FilePathView{path}); });
		}

		String FileName(const String& path) noexcept
		{
			return GuardedText([&] { return FileSystem::FileName(FilePathView{path}); });
		}

		String BaseName(const String& path) noexcept
		{
			return GuardedText([&] { return FileSystem::BaseName(FilePathView{path}); });
		}

		String ParentPath(const String& path, const size_t level) noexcept
		{
			return GuardedText([&] { return FileSystem::ParentPath(FilePathView{path}, level); });
		}

		// The engine writes the base path into a FilePath made here, through the reference the
		// lambda captures, and the script's string receives it afterwards.
		String ParentPathWithBase(const String& path, const size_t level, String& baseFullPath) noexcept
		{
			FilePath base;
			String parent = GuardedText([&] { return FileSystem::ParentPath(FilePathView{path}, level, base); });
			// Runs after a failed query too, so the output does not keep a value from before the
			// call.
			baseFullPath = std::move(base);
			return parent;
		}

		String VolumePath(const String& path) noexcept
		{
			return GuardedText([&] { return FileSystem::VolumePath(FilePathView{path}); });
		}

		bool IsEmptyDirectory(const String& path) noexcept
		{
			return Guarded(false, [&] { return FileSystem::IsEmptyDirectory(FilePathView{path}); });
		}

		// The result type of Guarded is deduced from its first argument, hence int64{0}: a plain 0
		// would make it int, too small for a file of 5,000,000,000 bytes. A refused query reads
		// the same as a size of 0.
		int64 Size(const String& path) noexcept
		{
			return Guarded(int64{0}, [&] { return FileSystem::Size(FilePathView{path}); });
		}

		int64 FileSize(const String& path) noexcept
		{
			return Guarded(int64{0}, [&] { return FileSystem::FileSize(FilePathView{path}); });
		}

		String CurrentDirectory() noexcept
		{
			return GuardedText([] { return FileSystem::CurrentDirectory(); });
		}

		// Has an effect beyond this call: later relative paths start from the new directory, and
		// so does RelativePath when its second argument is left to CurrentDirectory().
		bool ChangeCurrentDirectory(const String& path) noexcept
		{
			return Guarded(false, [&] { return FileSystem::ChangeCurrentDirectory(FilePathView{path}); });
		}

		// A script may convert any integer to SpecialFolder: numbers outside the enum give an empty text.
		const String& GetFolderPath(const int32 folder)
		{
			// Static because the function returns a reference; a local String would be gone by the
			// time the script read it.
			static const String none;
			// Both ends are accepted, and the next number below Desktop or above ProgramFiles
			// gives `none`. The test relies on these two being the lowest and highest enumerators,
			// so a folder added outside them needs a new bound here.
			if ((folder < static_cast<int32>(SpecialFolder::Desktop)) || (static_cast<int32>(SpecialFolder::ProgramFiles) < folder))
			{
				return none;
			}
			return FileSystem::GetFolderPath(static_cast<SpecialFolder>(folder));
		}

		String TemporaryDirectoryPath() noexcept
		{
			return GuardedText([] { return FileSystem::TemporaryDirectoryPath(); });
		}

		String UniqueFilePath(const String& directory) noexcept
		{
			return GuardedText([&] { return FileSystem::UniqueFilePath(FilePathView{directory}); });
		}

		String RelativePath(const String& path, const String& start) noexcept
		{
			return GuardedText([&] { return FileSystem::RelativePath(FilePathView{path}, FilePathView{start}); });
		}

		bool CreateDirectories(const String& path) noexcept
		{
			return Guarded(false, [&] { return FileSystem::CreateDirectories(FilePathView{path}); });
		}

		bool CreateParentDirectories(const String& path) noexcept
		{
			return Guarded(false, [&] { return FileSystem::CreateParentDirectories(FilePathView{path}); });
		}

		// The option arrives as the integer behind the script enum, so the cast depends on
		// BindCopyOption registering the native values.
		bool Copy(const String& from, const String& to, const int32 option) noexcept
		{
			return Guarded(false, [&] {
				return FileSystem::Copy(FilePathView{from}, FilePathView{to}, static_cast<CopyOption>(option));
			});
		}

		String ResourcePath(const String& path)
		{
			// Holds the engine's result in a local first and then moves it into the returned
			// String, the same separation that GuardedText makes.
			String resource = Resource(FilePathView{path});
			return String(std::move(resource));
		}
	}

	// The numbers come from the native enum itself, which is what lets GetFolderPath cast a
	// script's value straight back.
	void BindSpecialFolder(asIScriptEngine* engine)
	{
		constexpr const char* T = "SpecialFolder";
		const Row rows[] = {
		    EnumValue(T, "Desktop", SpecialFolder::Desktop),
		    EnumValue(T, "Documents", SpecialFolder::Documents),
		    EnumValue(T, "LocalAppData", SpecialFolder::LocalAppData),
		    EnumValue(T, "Pictures", SpecialFolder::Pictures),
		    EnumValue(T, "Music", SpecialFolder::Music),
		    EnumValue(T, "Videos", SpecialFolder::Videos),
		    EnumValue(T, "Caches", SpecialFolder::Caches),
		    EnumValue(T, "Movies", SpecialFolder::Movies),
		    EnumValue(T, "SystemFonts", SpecialFolder::SystemFonts),
		    EnumValue(T, "LocalFonts", SpecialFolder::LocalFonts),
		    EnumValue(T, "UserFonts", SpecialFolder::UserFonts),
		    EnumValue(T, "UserProfile", SpecialFolder::UserProfile),
		    EnumValue(T, "ProgramFiles", SpecialFolder::ProgramFiles),
		};
		Apply(engine, rows);
	}

	// Scripts get the native enum's own numbers, so Copy can cast them back without a translation
	// table.
	void BindCopyOption(asIScriptEngine* engine)
	{
		constexpr const char* T = "CopyOption";
		const Row rows[] = {
		    EnumValue(T, "Default", CopyOption::Default),
		    EnumValue(T, "SkipExisting", CopyOption::SkipExisting),
		    EnumValue(T, "OverwriteExisting", CopyOption::OverwriteExisting),
		    EnumValue(T, "UpdateExisting", CopyOption::UpdateExisting),
		};
		Apply(engine, rows);
	}

	// Row order matters: Namespace applies to the rows after it, and the closing Namespace("")
	// returns the engine to the global namespace, so that what is registered next does not end up
	// inside FileSystem.
	void BindFileSystem(asIScriptEngine* engine)
	{
		using namespace ScriptFileSystem;

		// Two rows share the script name ParentPath and differ by the output parameter, which
		// leads to ParentPathWithBase. InitialDirectory and ModulePath are bound without a
		// wrapper, as they take no path and return references to the engine's own strings.
		const Row rows[] = {
		    Namespace("FileSystem"),
		    Function<&IsResourcePath>("bool IsResourcePath(const String& in)"),
		    Function<&Exists>("bool Exists(const String& in)"),
		    Function<&IsDirectory>("bool IsDirectory(const String& in)"),
		    Function<&IsFile>("bool IsFile(const String& in)"),
		    Function<&IsResource>("bool IsResource(const String& in)"),
		    Function<&FullPath>("String FullPath(const String& in)"),
		    Function<&Extension>("String Extension(const String& in)"),
		    Function<&FileName>("String FileName(const String& in)"),
		    Function<&BaseName>("String BaseName(const String& in)"),
		    Function<&ParentPath>("String ParentPath(const String& in, size_t level = 0)"),
		    Function<&ParentPathWithBase>(
		        "String ParentPath(const String& in, size_t level, String& out baseFullPath)"),
		    Function<&VolumePath>("String VolumePath(const String& in)"),
		    Function<&IsEmptyDirectory>("bool IsEmptyDirectory(const String& in)"),
		    Function<&Size>("int64 Size(const String& in)"),
		    Function<&FileSize>("int64 FileSize(const String& in)"),
		    Function<&FileSystem::InitialDirectory>("const String& InitialDirectory()"),
		    Function<&FileSystem::ModulePath>("const String& ModulePath()"),
		    Function<&CurrentDirectory>("String CurrentDirectory()"),
		    Function<&ChangeCurrentDirectory>("bool ChangeCurrentDirectory(const String& in)"),
		    Function<&GetFolderPath>("const String& GetFolderPath(SpecialFolder)"),
		    Function<&TemporaryDirectoryPath>("String TemporaryDirectoryPath()"),
		    Function<&UniqueFilePath>("String UniqueFilePath(const String& in = TemporaryDirectoryPath())"),
		    Function<&RelativePath>("String RelativePath(const String& in, const String& in = CurrentDirectory())"),
		    Function<&CreateDirectories>("bool CreateDirectories(const String& in)"),
		    Function<&CreateParentDirectories>("bool CreateParentDirectories(const String& in)"),
		    Function<&Copy>("bool Copy(const String& in, const String& in, CopyOption = CopyOption::Default)"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}

	// Sets no namespace, so Resource becomes a global function provided the engine is in the
	// global namespace at this point, as BindFileSystem leaves it.
	void BindResource(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Function<&ScriptFileSystem::ResourcePath>("String Resource(const String& in)"),
		};
		Apply(engine, rows);
	}
}
