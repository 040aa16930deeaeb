#pragma once
// The engine log: one line per call, to standard error from the threshold level up.
#include "zlv/EngineLog.hpp"

namespace zlv
{
	class IZelvoLogger
	{
	public:
		virtual ~IZelvoLogger() = default;
		virtual void write(EngineLogLevel level, StringView text) = 0;
		virtual void setEnabled(bool enabled) noexcept = 0;
	};
}
