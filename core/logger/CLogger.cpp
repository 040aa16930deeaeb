/*
 * Turns a log call into one UTF-8 line on a file descriptor and passes the same text to the
 * engine's log hook. The constructor settles the threshold once, from a level name; from then on
 * write() compares each level with it and either formats, prints and forwards the line or only
 * forwards it. One mutex covers both the output and the hook, so the two see printed lines in the
 * same order. The enabled flag is atomic and is read before the mutex is taken.
 */
#include "core/logger/CLogger.hpp"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <unistd.h>
#include "core/engine/EngineHooks.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Time.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		// Non-empty prefixes are padded to ten characters so that messages line up; App lines have
		// none and start right after the time.
		constexpr std::string_view LevelPrefix(EngineLogLevel level) noexcept
		{
			switch (level)
			{
				case EngineLogLevel::Error:
					return "[error]   ";
				case EngineLogLevel::Fail:
					return "[fail]    ";
				case EngineLogLevel::Warning:
					return "[warning] ";
				case EngineLogLevel::App:
					return "";
				case EngineLogLevel::Info:
					return "[info]    ";
				case EngineLogLevel::Trace:
					return "[trace]   ";
				case EngineLogLevel::Verbose:
					return "[verbose] ";
			}
			return "";
		}

		// One write(2) per line keeps lines of different threads (and processes sharing the stream) whole.
		void WriteAll(int fd, const char* data, size_t size) noexcept
		{
			while (size != 0)
			{
				// The call may accept only part of the data, so the pointer and the remaining size
				// move on by what was taken.
				const ssize_t written = ::write(fd, data, size);
				if (written < 0)
				{
					if (errno == EINTR)
					{
						continue;
					}
					// Any other error drops the rest of the line; the caller is not told.
					return;
				}
				data += written;
				size -= static_cast<size_t>(written);
			}
		}
	}

	CLogger::CLogger() : CLogger(std::getenv("ZELVO_LOG_LEVEL"), STDERR_FILENO) {}

	CLogger::CLogger(const char* levelSetting, const int fd) : m_fd{fd}
	{
		// Unset or empty: the default, without a word.
		if ((levelSetting == nullptr) || (*levelSetting == '\0'))
		{
			return;
		}
		if (const Optional<EngineLogLevel> level = ParseLevel(levelSetting))
		{
			m_threshold = *level;
			return;
		}

		// The value is shown as given, except that control characters cannot start a line of their own.
		String shown = TextCodec::FromUTF8(levelSetting);
		for (char32& ch : shown)
		{
			if ((ch < U' ') || (ch == U'\x7F'))
			{
				ch = U'?';
			}
		}
		// m_threshold still holds the default here, so this warning is printed.
		write(EngineLogLevel::Warning, U"⚠️ ZELVO_LOG_LEVEL `" + shown +
		                                   U"` is not a log level; use one of error, fail, warning, app, info, "
		                                   U"trace, verbose. Showing the default, app and above.");
	}

	CLogger::~CLogger() = default;

	Optional<EngineLogLevel> CLogger::ParseLevel(const std::string_view setting) noexcept
	{
		struct Name
		{
			std::string_view name;
			EngineLogLevel level;
		};
		static constexpr std::array<Name, 7> Names{{
		    {"error", EngineLogLevel::Error},
		    {"fail", EngineLogLevel::Fail},
		    {"warning", EngineLogLevel::Warning},
		    {"app", EngineLogLevel::App},
		    {"info", EngineLogLevel::Info},
		    {"trace", EngineLogLevel::Trace},
		    {"verbose", EngineLogLevel::Verbose},
		}};
		for (const Name& entry : Names)
		{
			// Equal lengths are required first, which keeps the index below within both strings
			// and refuses mere beginnings such as "warn".
			if (entry.name.size() != setting.size())
			{
				continue;
			}
			bool same = true;
			for (size_t i = 0; i < setting.size(); ++i)
			{
				// Only ASCII capitals are folded, whatever the locale: 'W' is 87 and becomes 119,
				// 'w'.
				const char lower = ((setting[i] >= 'A') && (setting[i] <= 'Z')) ? static_cast<char>(setting[i] + 32)
				                                                                 : setting[i];
				same = same && (lower == entry.name[i]);
			}
			if (same)
			{
				return entry.level;
			}
		}
		return none;
	}

	std::string CLogger::FormatLine(int64 milliseconds, EngineLogLevel level, StringView text)
	{
		// 1234, Warning and "low" give "1234: [warning] low" and a line feed.
		std::string line = std::to_string(milliseconds);
		line += ": ";
		line += LevelPrefix(level);
		line += TextCodec::ToUTF8(text);
		line += '\n';
		return line;
	}

	void CLogger::write(EngineLogLevel level, StringView text)
	{
		// Switched off, the logger skips the hook as well as the output.
		if (!m_enabled.load(std::memory_order_relaxed))
		{
			return;
		}

		// Lines above the threshold are kept from the output only: the log hook still receives every line.
		const bool shown = (static_cast<uint8>(level) <= static_cast<uint8>(m_threshold));
		if (!shown)
		{
			std::lock_guard lock{m_mutex};
			EngineHooks::detail::ForwardLogLine(level, text);
			return;
		}

		// Time and formatting stay outside the lock; only the sink is serialised.
		const auto milliseconds = static_cast<int64>(Time::GetMillisec());
		const std::string line = FormatLine(milliseconds, level, text);

		// The time was taken before this lock, so lines of two threads may appear with slightly
		// decreasing times.
		std::lock_guard lock{m_mutex};
		WriteAll(m_fd, line.data(), line.size());
		EngineHooks::detail::ForwardLogLine(level, text);
	}

	void CLogger::setEnabled(bool enabled) noexcept
	{
		// A call already past the check in write() still finishes its line.
		m_enabled.exchange(enabled);
	}
}

ZELVO_COMPONENT_CLASS(Logger, CLogger)
