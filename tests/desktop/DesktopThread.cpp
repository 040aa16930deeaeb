// The hand-off to the desktop thread: every request runs there, once, and its caller returns only after it has,
// however many callers hand work over at once and however short the work is.
#include <gtest/gtest.h>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>
#include "platform/glib/DesktopThread.hpp"

namespace
{
	using zlv::Platform::GLib::RunOnDesktopThread;

	std::thread::id DesktopThreadId()
	{
		std::thread::id id;
		RunOnDesktopThread([&] { id = std::this_thread::get_id(); });
		return id;
	}

	TEST(DesktopThread, ManyQuickRequestsFromSeveralThreadsEachRunOnceThereBeforeTheirCallerGoesOn)
	{
		const std::thread::id desktop = DesktopThreadId();
		ASSERT_NE(desktop, std::thread::id{});
		ASSERT_NE(desktop, std::this_thread::get_id());

		constexpr int Callers = 6;
		constexpr int RequestsEach = 400;
		// Touched only on the desktop thread: the hand-off orders every access.
		long ran = 0;
		std::atomic<int> elsewhere{0};
		std::atomic<int> lost{0};
		std::vector<std::thread> callers;
		for (int c = 0; c < Callers; ++c)
		{
			callers.emplace_back(
			    [&, c]
			    {
				    for (int i = 0; i < RequestsEach; ++i)
				    {
					    // The task writes the caller's own stack; the caller reads it right after the return.
					    int result = -1;
					    RunOnDesktopThread(
					        [&]
					        {
						        if (std::this_thread::get_id() != desktop)
						        {
							        ++elsewhere;
						        }
						        ++ran;
						        result = c * RequestsEach + i;
					        });
					    if (result != c * RequestsEach + i)
					    {
						    ++lost;
					    }
				    }
			    });
		}
		for (std::thread& caller : callers)
		{
			caller.join();
		}
		EXPECT_EQ(elsewhere.load(), 0);
		EXPECT_EQ(lost.load(), 0);
		long total = 0;
		RunOnDesktopThread([&] { total = ran; });
		EXPECT_EQ(total, long{Callers} * RequestsEach);
	}

	TEST(DesktopThread, ATaskThatThrowsReturnsToItsCallerAndTheThreadServesTheNextOne)
	{
		bool reached = false;
		RunOnDesktopThread(
		    [&]
		    {
			    reached = true;
			    throw std::runtime_error{"desktop task failed"};
		    });
		EXPECT_TRUE(reached);
		int after = 0;
		RunOnDesktopThread([&] { after = 7; });
		EXPECT_EQ(after, 7);
	}
}
