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
		CLogger();
		~CLogger() override;
		void write(EngineLogLevel level, StringView text) override;
		void setEnabled(bool enabled) noexcept override;

		// The complete line as it goes to the sink, without the milliseconds' source: exposed for tests.
		[[nodiscard]] static std::string FormatLine(int64 milliseconds, EngineLogLevel level, StringView text);

	private:
		std::mutex m_mutex;
		std::atomic<bool> m_enabled{true};
	};
}
