/*
 * Records what the engine logs and what it would show as notifications, through hooks that append
 * to a vector under a mutex, and splits and searches plain text by line. The readers take the same
 * mutex and return copies, so a result stays valid while further entries arrive. The hooks hold a
 * bare `this`, so each destructor installs an empty hook before the members go away.
 */
#include "EngineTest.hpp"

#include "../../core/engine/EngineHooks.hpp"

namespace zlv::test
{
	LogCapture::LogCapture()
	{
		EngineHooks::SetLogHook(
		    [this](EngineLogLevel level, StringView text)
		    {
			    std::lock_guard lock{m_mutex};
			    m_lines.push_back({level, String(text)});
		    });
	}

	LogCapture::~LogCapture()
	{
		EngineHooks::SetLogHook({});
	}

	std::vector<CapturedLogLine> LogCapture::lines() const
	{
		std::lock_guard lock{m_mutex};
		return m_lines;
	}

	std::vector<String> LogCapture::texts() const
	{
		std::lock_guard lock{m_mutex};
		std::vector<String> result;
		for (const auto& line : m_lines)
		{
			result.push_back(line.text);
		}
		return result;
	}

	bool LogCapture::contains(StringView text) const
	{
		std::lock_guard lock{m_mutex};
		for (const auto& line : m_lines)
		{
			// The whole line must equal the text; FindLine below is content with a part of a line.
			if (StringView(line.text) == text)
			{
				return true;
			}
		}
		return false;
	}

	void LogCapture::clear()
	{
		std::lock_guard lock{m_mutex};
		m_lines.clear();
	}

	NotificationCapture::NotificationCapture()
	{
		EngineHooks::SetNotificationHook(
		    [this](StringView text)
		    {
			    std::lock_guard lock{m_mutex};
			    m_texts.emplace_back(text);
		    });
	}

	NotificationCapture::~NotificationCapture()
	{
		EngineHooks::SetNotificationHook({});
	}

	std::vector<String> NotificationCapture::texts() const
	{
		std::lock_guard lock{m_mutex};
		return m_texts;
	}

	size_t FindLine(const std::vector<std::string>& lines, const std::string& needle, size_t from)
	{
		for (size_t i = from; i < lines.size(); ++i)
		{
			if (lines[i].find(needle) != std::string::npos)
			{
				return i;
			}
		}
		return std::string::npos;
	}

	std::vector<std::string> SplitLines(const std::string& text)
	{
		std::vector<std::string> lines;
		size_t begin = 0;
		while (begin < text.size())
		{
			size_t end = text.find('\n', begin);
			if (end == std::string::npos)
			{
				end = text.size();
			}
			// An empty line in the middle is kept but a final newline adds none: "a\n\nb\n" gives
			// "a", "" and "b".
			lines.push_back(text.substr(begin, end - begin));
			begin = end + 1;
		}
		return lines;
	}
}
