#pragma once
// Helpers for tests that run inside a running engine (zelvo_add_engine_gtest).
#include <mutex>
#include <string>
#include <vector>
#include "zlv/EngineLog.hpp"

namespace zlv::test
{
	struct CapturedLogLine
	{
		EngineLogLevel level;
		String text;
	};

	// Collects every engine log line written while it exists (one capture at a time).
	class LogCapture
	{
	public:
		LogCapture();
		~LogCapture();
		LogCapture(const LogCapture&) = delete;
		LogCapture& operator=(const LogCapture&) = delete;

		[[nodiscard]] std::vector<CapturedLogLine> lines() const;
		// Just the texts, in order.
		[[nodiscard]] std::vector<String> texts() const;
		[[nodiscard]] bool contains(StringView text) const;
		void clear();

	private:
		mutable std::mutex m_mutex;
		std::vector<CapturedLogLine> m_lines;
	};

	// Texts given to the engine notification box while it exists (instead of showing a box).
	class NotificationCapture
	{
	public:
		NotificationCapture();
		~NotificationCapture();
		NotificationCapture(const NotificationCapture&) = delete;
		NotificationCapture& operator=(const NotificationCapture&) = delete;

		[[nodiscard]] std::vector<String> texts() const;

	private:
		mutable std::mutex m_mutex;
		std::vector<String> m_texts;
	};

	// Line positions in a captured standard error, for ordering checks: the index of the first line at or after
	// `from` that contains `needle` (UTF-8), or npos.
	[[nodiscard]] size_t FindLine(const std::vector<std::string>& lines, const std::string& needle, size_t from = 0);
	[[nodiscard]] std::vector<std::string> SplitLines(const std::string& text);
}
