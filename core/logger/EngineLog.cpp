#include "zlv/EngineLog.hpp"

#include "core/engine/EngineCore.hpp"
#include "core/logger/IZelvoLogger.hpp"

namespace zlv
{
	void WriteEngineLog(EngineLogLevel level, StringView text)
	{
		EngineCore* engine = detail::GetEngineCore();
		if (engine == nullptr)
		{
			return;
		}

		// During shutdown the logger slot empties before the engine pointer does.
		if (IZelvoLogger* logger = engine->pLogger)
		{
			logger->write(level, text);
		}
	}
}
