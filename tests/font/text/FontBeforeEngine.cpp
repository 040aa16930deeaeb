// A Font made before the engine exists names its class in the engine's notification and aborts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <cstdio>
#include "core/engine/EngineHooks.hpp"
#include "zlv/Font.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test
{
	TEST(FontBeforeEngineDeathTest, NamesTheFontClassAndAborts)
	{
		EXPECT_DEATH(
		    {
			    EngineHooks::SetNotificationHook([](const StringView text) {
				    std::fputs(TextCodec::ToUTF8(text).c_str(), stderr);
				    std::fflush(stderr);
			    });
			    const Font font(FontMethod::MSDF, 20, Typeface::Regular);
		    },
		    ::testing::HasSubstr("`Font` must be initialized after engine-setup. Please fix the C++ code."));
	}
}
