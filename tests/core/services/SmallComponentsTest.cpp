/*
 * Checks small engine components mostly on objects of their own, apart from the running engine's.
 * Repeated open() and init() calls must do no harm, and console text must leave as UTF-8.
 */
#include <gtest/gtest.h>
#include "core/console/CConsole.hpp"
#include "core/network/CNetwork.hpp"
#include "core/resource/CResource.hpp"
#include "zlv/Console.hpp"

namespace
{
	using namespace zlv;

	TEST(CConsole, OpensOnceUntilClosedAndCanOpenAgainAfterClose)
	{
		CConsole console;
		console.close(); // before any open: nothing
		EXPECT_FALSE(console.isOpen());
		EXPECT_EQ(console.openCount(), 0u);

		console.open();
		// The console is already open, so this call isn't counted.
		console.open();
		EXPECT_TRUE(console.isOpen());
		EXPECT_EQ(console.openCount(), 1u);

		console.close();
		EXPECT_FALSE(console.isOpen());
		console.open();
		// Closing doesn't reset the count: the second real opening makes it 2.
		EXPECT_EQ(console.openCount(), 2u);
	}

	TEST(Console, WritesToStandardOutputInUTF8)
	{
		// Must start before the first write, as earlier output isn't captured.
		testing::internal::CaptureStdout();
		Console::Write(String{U"Zelvo "});
		Console::WriteLine(String{U"ゲーム ✅"});
		EXPECT_EQ(testing::internal::GetCapturedStdout(), "Zelvo ゲーム ✅\n");
	}

	TEST(CNetwork, SetsTheLibraryUpOnce)
	{
		CNetwork network;
		EXPECT_FALSE(network.isInitialized());
		network.init();
		network.init();
		EXPECT_TRUE(network.isInitialized());
	}

	TEST(CResource, KeepsTheOption)
	{
		CResource resource;
		EXPECT_EQ(resource.getResourceOption(), 0);
		resource.init();
		resource.setResourceOption(3);
		EXPECT_EQ(resource.getResourceOption(), 3);
	}
}
