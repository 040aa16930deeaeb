/*
 * Derives a minimal handle class and checks that constructing one before engine setup ends the
 * process with a message that names the class.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <cstdio>
#include "core/engine/EngineHooks.hpp"
#include "zlv/AssetHandle.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	class EarlyHandle;

	// Must precede the class below, whose base is instantiated with these traits.
	template <>
	struct AssetTraits<EarlyHandle>
	{
		static constexpr StringView Name = U"EarlyHandle";
		static void ReleaseID(AssetID<AssetHandle<EarlyHandle>>) noexcept {}
	};

	class EarlyHandle : public AssetHandle<EarlyHandle>
	{
	};
}

namespace
{
	TEST(AssetHandleDeathTest, HandleMadeBeforeTheEngineNamesItsClassAndAborts)
	{
		// The statement runs in a child process, so neither the hook nor the abort touches this
		// one. The hook copies the notification to stderr, the stream that EXPECT_DEATH matches.
		EXPECT_DEATH(
		    {
			    zlv::EngineHooks::SetNotificationHook(
			        [](zlv::StringView text)
			        {
				        std::fputs(zlv::TextCodec::ToUTF8(text).c_str(), stderr);
				        std::fflush(stderr);
			        });
			    const zlv::EarlyHandle handle;
		    },
		    // A substring, not a regular expression: the regex functions the engine links are not the C library's.
		    ::testing::HasSubstr("`EarlyHandle` must be initialized after engine-setup. Please fix the C++ code."));
	}
}
