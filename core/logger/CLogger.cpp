#include "core/logger/CLogger.hpp"

#include <cerrno>
#include <unistd.h>
#include "core/engine/EngineHooks.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Time.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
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
				const ssize_t written = ::write(fd, data, size);
				if (written < 0)
				{
					if (errno == EINTR)
					{
						continue;
					}
					return;
				}
				data += written;
				size -= static_cast<size_t>(written);
			}
		}
	}

	CLogger::CLogger() = default;

	CLogger::~CLogger() = default;

	std::string CLogger::FormatLine(int64 milliseconds, EngineLogLevel level, StringView text)
	{
		std::string line = std::to_string(milliseconds);
		line += ": ";
		line += LevelPrefix(level);
		line += TextCodec::ToUTF8(text);
		line += '\n';
		return line;
	}

	void CLogger::write(EngineLogLevel level, StringView text)
	{
		if (!m_enabled.load(std::memory_order_relaxed))
		{
			return;
		}

		// Time and formatting stay outside the lock; only the sink is serialised.
		const auto milliseconds = static_cast<int64>(Time::GetMillisec());
		const std::string line = FormatLine(milliseconds, level, text);

		std::lock_guard lock{m_mutex};
		WriteAll(STDERR_FILENO, line.data(), line.size());
		EngineHooks::detail::ForwardLogLine(level, text);
	}

	void CLogger::setEnabled(bool enabled) noexcept
	{
		m_enabled.exchange(enabled);
	}
}

ZELVO_COMPONENT_CLASS(Logger, CLogger)
