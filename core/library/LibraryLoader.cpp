/*
 * Loads shared libraries and looks up functions in them. The System32 functions go through
 * LoadSystemLibrary, which takes bare names only, while TryLoadLibrary also takes paths. Failure
 * comes back as null from the Try and NoThrow forms and as an EngineError from the others.
 */
#include "zlv/LibraryLoader.hpp"
#include "platform/linux/LinuxDynamicLibrary.hpp"
#include "zlv/Error.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::Platform
{
	namespace
	{
		LibraryHandle LoadSystemLibrary(const StringView fileName) noexcept
		{
			// A bare soname is searched for in the system's library folders only; a path would
			// let a file from the working directory or the program's folder in.
			if (fileName.empty() || (fileName.find(U'/') != StringView::npos))
			{
				return nullptr;
			}
			try
			{
				return OpenSharedLibrary(TextCodec::ToUTF8(fileName));
			}
			catch (...)
			{
				return nullptr;
			}
		}
	}

	LibraryHandle LoadLibraryFromSystem32(const std::u16string_view fileName)
	{
		// The converted string is a temporary that lives until the whole expression ends, so the
		// view stays valid during the call.
		return LoadLibraryFromSystem32(StringView{TextCodec::FromWide(fileName)});
	}

	LibraryHandle LoadLibraryFromSystem32(const StringView fileName)
	{
		LibraryHandle library = LoadSystemLibrary(fileName);
		if (library == nullptr)
		{
			throw EngineError{U"Failed to load `" + fileName + U"`"};
		}
		return library;
	}

	LibraryHandle TryLoadLibraryFromSystem32(const std::u16string_view fileName) noexcept
	{
		try
		{
			return LoadSystemLibrary(StringView{TextCodec::FromWide(fileName)});
		}
		catch (...)
		{
			return nullptr;
		}
	}

	LibraryHandle TryLoadLibraryFromSystem32(const StringView fileName) noexcept
	{
		return LoadSystemLibrary(fileName);
	}

	LibraryHandle TryLoadLibrary(const String& path) noexcept
	{
		try
		{
			if (path.empty())
			{
				return nullptr;
			}
			// A bare name or an absolute path is passed on as it is. A relative path with a slash,
			// such as plugins/a.so, is taken from the program's folder, so the working directory
			// has no effect on it.
			if ((path.indexOf(U'/') == String::npos) || (path.front() == U'/'))
			{
				return OpenSharedLibrary(TextCodec::ToUTF8(path));
			}
			const FilePath folder = FileSystem::ParentPath(FileSystem::ModulePath());
			if (folder.empty())
			{
				return nullptr;
			}
			return OpenSharedLibrary(TextCodec::ToUTF8(folder + path));
		}
		catch (...)
		{
			return nullptr;
		}
	}

	FunctionAddress GetFunction(const LibraryHandle library, const char* name)
	{
		void* address = FindSymbol(library, name);
		if (address == nullptr)
		{
			// A null name becomes empty text here, so building the message does not read through a
			// null pointer.
			throw EngineError{U"Failed to get function: `" + TextCodec::FromSystem(name ? name : "") + U"`"};
		}
		return FunctionAddress{address};
	}

	FunctionAddress GetFunctionNoThrow(const LibraryHandle library, const char* name) noexcept
	{
		return FunctionAddress{FindSymbol(library, name)};
	}

	void FreeLibrary(LibraryHandle& library) noexcept
	{
		if (library)
		{
			CloseSharedLibrary(library);
			// The caller's handle is cleared through the reference, so a second call with it does
			// nothing.
			library = nullptr;
		}
	}
}
