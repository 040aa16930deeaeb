// The desktop services' pure parts: file lists from other programs, the service's close reasons, pen axes.
#include <gtest/gtest.h>
#include <unistd.h>
#include "window/clipboard/CClipboard.hpp"
#include "window/pentablet/CPentablet.hpp"
#include "window/toast/CToastNotification.hpp"
#include "zlv/TextCodec.hpp"

namespace
{
	using namespace zlv;

	std::vector<std::string> Paths(const std::string& list)
	{
		std::vector<std::string> out;
		for (const FilePath& path : detail::PathsFromURIList(list))
		{
			out.push_back(TextCodec::ToUTF8(path));
		}
		return out;
	}

	TEST(ClipboardFileList, LocalPathsOnly)
	{
		char host[256] = {};
		ASSERT_EQ(gethostname(host, sizeof(host) - 1), 0);
		struct Case
		{
			std::string list;
			std::vector<std::string> paths;
		};
		const Case cases[] = {
		    {"file:///tmp/a.png\r\nfile:///tmp/b%20c.txt\r\n", {"/tmp/a.png", "/tmp/b c.txt"}},
		    // No line end after the last entry, LF alone, percent-encoded UTF-8.
		    {"file:///tmp/%E3%83%9C\nfile:///tmp/zelvo-none", {"/tmp/\xE3\x83\x9C", "/tmp/zelvo-none"}},
		    // Comments, other schemes, other machines and bare text are not paths here.
		    {"# comment\r\nhttp://example.com/a\r\nfile://elsewhere.example/b\r\n/tmp/plain\r\n", {}},
		    {"file://localhost/tmp/l\r\nfile://" + std::string{host} + "/tmp/h\r\n", {"/tmp/l", "/tmp/h"}},
		    // A malformed escape stays as it is; an encoded NUL would cut the path, so the entry is dropped.
		    {"file:///tmp/100%zz\r\nfile:///tmp/a%00b\r\n", {"/tmp/100%zz"}},
		    {"", {}},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Paths(c.list), c.paths) << c.list;
		}
	}

	TEST(ToastNotificationState, CloseReasonsOfTheService)
	{
		EXPECT_EQ(CToastNotification::StateOfCloseReason(1), ToastNotificationState::TimedOut);
		EXPECT_EQ(CToastNotification::StateOfCloseReason(2), ToastNotificationState::DismissedByUser);
		EXPECT_EQ(CToastNotification::StateOfCloseReason(3), ToastNotificationState::HiddenByApplication);
		EXPECT_EQ(CToastNotification::StateOfCloseReason(4), ToastNotificationState::TimedOut);
	}

	TEST(Pentablet, AxisValuesOverTheirMaximum)
	{
		EXPECT_DOUBLE_EQ(CPentablet::Normalized(512, 0, 1023), 0.5004887585532747);
		EXPECT_DOUBLE_EQ(CPentablet::Normalized(-450, -900, 900), -0.5);
		EXPECT_DOUBLE_EQ(CPentablet::Normalized(7, 5, 5), 0.0);
	}
}
