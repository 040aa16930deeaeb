/*
 * Tells asset handles whether the engine is active, and reports a handle type used too early
 * before aborting the process.
 */
#include <cstdlib>
#include "core/engine/EngineCore.hpp"
#include "zlv/AssetHandle.hpp"

namespace zlv::detail
{
	bool AssetEngineActive() noexcept
	{
		return IsEngineActive();
	}

	void AssetUsedBeforeEngine(const StringView className) noexcept
	{
		// An exception while building or sending the message is swallowed, so abort is still
		// reached.
		try
		{
			NotifyEngineError(U"`" + String{className} +
			                  U"` must be initialized after engine-setup. Please fix the C++ code.");
		}
		catch (...)
		{
		}
		std::abort();
	}
}
