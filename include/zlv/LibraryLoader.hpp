#pragma once
// Run-time loading of optional libraries, so that the engine starts on systems that lack them.
// The only way the engine loads libraries and looks up their functions.
#include <string_view>
#include "String.hpp"

namespace zlv::Platform
{
	using LibraryHandle = void*;

	// A function address that converts to the caller's function pointer type.
	class FunctionAddress
	{
	public:
		constexpr FunctionAddress() noexcept = default;
		explicit constexpr FunctionAddress(void* address) noexcept : m_address{address} {}

		template <class Function>
		operator Function*() const noexcept
		{
			return reinterpret_cast<Function*>(m_address);
		}

		[[nodiscard]] constexpr void* get() const noexcept { return m_address; }
		[[nodiscard]] explicit constexpr operator bool() const noexcept { return m_address != nullptr; }

	private:
		void* m_address = nullptr;
	};

	// Loads a system library by its soname ("libSoundTouchDll.so.1") from the system's library
	// folders only: a name with a "/" is refused, so nothing in the working directory or beside
	// the executable is picked up. Throws EngineError "Failed to load `{name}`".
	[[nodiscard]] LibraryHandle LoadLibraryFromSystem32(std::u16string_view fileName);
	[[nodiscard]] LibraryHandle LoadLibraryFromSystem32(StringView fileName);
	// As above; null instead of throwing.
	[[nodiscard]] LibraryHandle TryLoadLibraryFromSystem32(std::u16string_view fileName) noexcept;
	[[nodiscard]] LibraryHandle TryLoadLibraryFromSystem32(StringView fileName) noexcept;
	// A library that travels with the program: a relative path with a folder is taken from the
	// executable's folder; a bare name uses the system's search. Null when it cannot be loaded.
	[[nodiscard]] LibraryHandle TryLoadLibrary(const String& path) noexcept;

	// Throws EngineError "Failed to get function: `{name}`".
	[[nodiscard]] FunctionAddress GetFunction(LibraryHandle library, const char* name);
	[[nodiscard]] FunctionAddress GetFunctionNoThrow(LibraryHandle library, const char* name) noexcept;

	// Unloads a library and clears the handle; a null handle is left alone.
	void FreeLibrary(LibraryHandle& library) noexcept;
}
