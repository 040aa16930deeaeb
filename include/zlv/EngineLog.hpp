#pragma once
// One engine log line: the only way engine code reports what it does.
#include "String.hpp"

namespace zlv
{
	enum class EngineLogLevel : uint8
	{
		Error = 0,
		Fail = 1,
		Warning = 2,
		App = 3,
		Info = 4,
		Trace = 5,
		Verbose = 6,
	};

	// Writes one line through the logger component; dropped while no engine object exists. The line reaches
	// standard error when its level is at or above the threshold that the environment variable ZELVO_LOG_LEVEL
	// names (error, fail, warning, app, info, trace or verbose; by default app: everything but the engine's Info,
	// Trace and Verbose lines).
	void WriteEngineLog(EngineLogLevel level, StringView text);
}

#define ZLV_LOG_ERROR(text) ::zlv::WriteEngineLog(::zlv::EngineLogLevel::Error, (text))
#define ZLV_LOG_FAIL(text) ::zlv::WriteEngineLog(::zlv::EngineLogLevel::Fail, (text))
#define ZLV_LOG_WARNING(text) ::zlv::WriteEngineLog(::zlv::EngineLogLevel::Warning, (text))
#define ZLV_LOG_INFO(text) ::zlv::WriteEngineLog(::zlv::EngineLogLevel::Info, (text))
#define ZLV_LOG_TRACE(text) ::zlv::WriteEngineLog(::zlv::EngineLogLevel::Trace, (text))
#define ZLV_LOG_VERBOSE(text) ::zlv::WriteEngineLog(::zlv::EngineLogLevel::Verbose, (text))
