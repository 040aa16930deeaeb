#pragma once
// The regular-expression library's process-wide set-up and shut-down.

namespace zlv::Platform::RegexLibrary
{
	// Loads the library privately and initialises it for UTF-32 (little-endian) text.
	// Returns false when the library or its entry points are missing or its set-up fails.
	[[nodiscard]] bool Initialize() noexcept;

	// Ends the library; does nothing unless Initialize succeeded.
	void End() noexcept;
}
