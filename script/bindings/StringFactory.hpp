#pragma once
// The factory that turns the string literals of compiled scripts into String constants. One instance serves every
// script engine of the process; equal literals share one cached constant, counted, until the engines release it.
//
// (Not named in namespace AngelScript: the library's own add-on defines a class of this name there, and a program
// linking both would merge the two.)
#include <unordered_map>
#include "script/bindings/Registration.hpp"
#include "zlv/String.hpp"

namespace zlv::ScriptBinding
{
	class CStdStringFactory final : public asIStringFactory
	{
	public:
		const void* GetStringConstant(const char* data, asUINT length) override;
		int ReleaseStringConstant(const void* str) override;
		int GetRawStringData(const void* str, char* data, asUINT* length) const override;
		~CStdStringFactory() override = default;

		// Entries in the constant cache (for tests).
		[[nodiscard]] size_t cachedCount() const;
		// The count of one cached text, 0 when it is not cached.
		[[nodiscard]] int32 referenceCount(const String& text) const;

		// For the exit path only, when no other thread runs: the library's lock may be gone by then.
		[[nodiscard]] bool emptyUnlocked() const noexcept { return m_cache.empty(); }

	private:
		std::unordered_map<String, int32> m_cache;
	};

	// The process-wide instance, made on first use.
	[[nodiscard]] CStdStringFactory& GetStringFactory();
}
