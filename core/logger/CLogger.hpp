#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include "core/logger/IZelvoLogger.hpp"

namespace zlv
{
	class CLogger final : public IZelvoLogger
	{
	public:
		// The level below which lines stay off standard error when ZELVO_LOG_LEVEL is not set: failures, warnings
		// and the program's own lines are shown, the engine's progress lines (Info) are not.
		static constexpr EngineLogLevel DefaultThreshold = EngineLogLevel::App;

		// Takes the threshold from the environment variable ZELVO_LOG_LEVEL and writes to standard error.
		CLogger();

		// `levelSetting` as the variable's value (null: not set); lines go to `fd`.
		CLogger(const char* levelSetting, int fd);

		~CLogger() override;
		void write(EngineLogLevel level, StringView text) override;
		void setEnabled(bool enabled) noexcept override;

		// The most detailed level that reaches the output.
		[[nodiscard]] EngineLogLevel threshold() const noexcept { return m_threshold; }

		// The complete line as it goes to the sink, without the milliseconds' source: exposed for tests.
		[[nodiscard]] static std::string FormatLine(int64 milliseconds, EngineLogLevel level, StringView text);

		// The level a ZELVO_LOG_LEVEL value names ("error" … "verbose", in any case); none for anything else.
		[[nodiscard]] static Optional<EngineLogLevel> ParseLevel(std::string_view setting) noexcept;

	private:
		std::mutex m_mutex;
		std::atomic<bool> m_enabled{true};
		EngineLogLevel m_threshold = DefaultThreshold;
		int m_fd;
	};
}
