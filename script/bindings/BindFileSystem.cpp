#include <exception>
#include <utility>
#include "script/bindings/Bindings.hpp"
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
			String text;
			try
			{
				text = query();
			}
			catch (const std::exception&)
			{
				text.clear();
			}
			return String(std::move(text));
		}

		bool IsResourcePath(const String& path) noexcept
		{
			return FileSystem::IsResourcePath(FilePathView{path});
		}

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

		String ParentPathWithBase(const String& path, const size_t level, String& baseFullPath) noexcept
		{
			FilePath base;
			String parent = GuardedText([&] { return FileSystem::ParentPath(FilePathView{path}, level, base); });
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

		bool ChangeCurrentDirectory(const String& path) noexcept
		{
			return Guarded(false, [&] { return FileSystem::ChangeCurrentDirectory(FilePathView{path}); });
		}

		// A script may convert any integer to SpecialFolder: numbers outside the enum give an empty text.
		const String& GetFolderPath(const int32 folder)
		{
			static const String none;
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

		bool Copy(const String& from, const String& to, const int32 option) noexcept
		{
			return Guarded(false, [&] {
				return FileSystem::Copy(FilePathView{from}, FilePathView{to}, static_cast<CopyOption>(option));
			});
		}

		String ResourcePath(const String& path)
		{
			String resource = Resource(FilePathView{path});
			return String(std::move(resource));
		}
	}

	void BindSpecialFolder(asIScriptEngine* engine)
	{
		constexpr const char* T = "SpecialFolder";
		const Row rows[] = {
		    EnumValue(T, "Desktop", static_cast<int32>(SpecialFolder::Desktop)),
		    EnumValue(T, "Documents", static_cast<int32>(SpecialFolder::Documents)),
		    EnumValue(T, "LocalAppData", static_cast<int32>(SpecialFolder::LocalAppData)),
		    EnumValue(T, "Pictures", static_cast<int32>(SpecialFolder::Pictures)),
		    EnumValue(T, "Music", static_cast<int32>(SpecialFolder::Music)),
		    EnumValue(T, "Videos", static_cast<int32>(SpecialFolder::Videos)),
		    EnumValue(T, "Caches", static_cast<int32>(SpecialFolder::Caches)),
		    EnumValue(T, "Movies", static_cast<int32>(SpecialFolder::Movies)),
		    EnumValue(T, "SystemFonts", static_cast<int32>(SpecialFolder::SystemFonts)),
		    EnumValue(T, "LocalFonts", static_cast<int32>(SpecialFolder::LocalFonts)),
		    EnumValue(T, "UserFonts", static_cast<int32>(SpecialFolder::UserFonts)),
		    EnumValue(T, "UserProfile", static_cast<int32>(SpecialFolder::UserProfile)),
		    EnumValue(T, "ProgramFiles", static_cast<int32>(SpecialFolder::ProgramFiles)),
		};
		Apply(engine, rows);
	}

	void BindCopyOption(asIScriptEngine* engine)
	{
		constexpr const char* T = "CopyOption";
		const Row rows[] = {
		    EnumValue(T, "Default", static_cast<int32>(CopyOption::Default)),
		    EnumValue(T, "SkipExisting", static_cast<int32>(CopyOption::SkipExisting)),
		    EnumValue(T, "OverwriteExisting", static_cast<int32>(CopyOption::OverwriteExisting)),
		    EnumValue(T, "UpdateExisting", static_cast<int32>(CopyOption::UpdateExisting)),
		};
		Apply(engine, rows);
	}

	void BindFileSystem(asIScriptEngine* engine)
	{
		using namespace ScriptFileSystem;
		using Str = const String&;

		const Row rows[] = {
		    Namespace("FileSystem"),
		    GlobalFunction("bool IsResourcePath(const String& in)", asFUNCTIONPR(IsResourcePath, (Str) noexcept, bool)),
		    GlobalFunction("bool Exists(const String& in)", asFUNCTIONPR(Exists, (Str) noexcept, bool)),
		    GlobalFunction("bool IsDirectory(const String& in)", asFUNCTIONPR(IsDirectory, (Str) noexcept, bool)),
		    GlobalFunction("bool IsFile(const String& in)", asFUNCTIONPR(IsFile, (Str) noexcept, bool)),
		    GlobalFunction("bool IsResource(const String& in)", asFUNCTIONPR(IsResource, (Str) noexcept, bool)),
		    GlobalFunction("String FullPath(const String& in)", asFUNCTIONPR(FullPath, (Str) noexcept, String)),
		    GlobalFunction("String Extension(const String& in)", asFUNCTIONPR(Extension, (Str) noexcept, String)),
		    GlobalFunction("String FileName(const String& in)", asFUNCTIONPR(FileName, (Str) noexcept, String)),
		    GlobalFunction("String BaseName(const String& in)", asFUNCTIONPR(BaseName, (Str) noexcept, String)),
		    GlobalFunction("String ParentPath(const String& in, size_t level = 0)",
		                   asFUNCTIONPR(ParentPath, (Str, size_t) noexcept, String)),
		    GlobalFunction("String ParentPath(const String& in, size_t level, String& out baseFullPath)",
		                   asFUNCTIONPR(ParentPathWithBase, (Str, size_t, String&) noexcept, String)),
		    GlobalFunction("String VolumePath(const String& in)", asFUNCTIONPR(VolumePath, (Str) noexcept, String)),
		    GlobalFunction("bool IsEmptyDirectory(const String& in)", asFUNCTIONPR(IsEmptyDirectory, (Str) noexcept, bool)),
		    GlobalFunction("int64 Size(const String& in)", asFUNCTIONPR(Size, (Str) noexcept, int64)),
		    GlobalFunction("int64 FileSize(const String& in)", asFUNCTIONPR(FileSize, (Str) noexcept, int64)),
		    GlobalFunction("const String& InitialDirectory()", asFUNCTIONPR(FileSystem::InitialDirectory, () noexcept, const FilePath&)),
		    GlobalFunction("const String& ModulePath()", asFUNCTIONPR(FileSystem::ModulePath, () noexcept, const FilePath&)),
		    GlobalFunction("String CurrentDirectory()", asFUNCTIONPR(CurrentDirectory, () noexcept, String)),
		    GlobalFunction("bool ChangeCurrentDirectory(const String& in)",
		                   asFUNCTIONPR(ChangeCurrentDirectory, (Str) noexcept, bool)),
		    GlobalFunction("const String& GetFolderPath(SpecialFolder)", asFUNCTIONPR(GetFolderPath, (int32), const String&)),
		    GlobalFunction("String TemporaryDirectoryPath()", asFUNCTIONPR(TemporaryDirectoryPath, () noexcept, String)),
		    GlobalFunction("String UniqueFilePath(const String& in = TemporaryDirectoryPath())",
		                   asFUNCTIONPR(UniqueFilePath, (Str) noexcept, String)),
		    GlobalFunction("String RelativePath(const String& in, const String& in = CurrentDirectory())",
		                   asFUNCTIONPR(RelativePath, (Str, Str) noexcept, String)),
		    GlobalFunction("bool CreateDirectories(const String& in)", asFUNCTIONPR(CreateDirectories, (Str) noexcept, bool)),
		    GlobalFunction("bool CreateParentDirectories(const String& in)",
		                   asFUNCTIONPR(CreateParentDirectories, (Str) noexcept, bool)),
		    GlobalFunction("bool Copy(const String& in, const String& in, CopyOption = CopyOption::Default)",
		                   asFUNCTIONPR(Copy, (Str, Str, int32) noexcept, bool)),
		    Namespace(""),
		};
		Apply(engine, rows);
	}

	void BindResource(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    GlobalFunction("String Resource(const String& in)", asFUNCTIONPR(ScriptFileSystem::ResourcePath, (const String&), String)),
		};
		Apply(engine, rows);
	}
}
