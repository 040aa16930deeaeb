// Kept apart from the readings so a program that only measures does not pull in the print overlay.
#include "core/engine/EngineCore.hpp"
#include "core/time/TimePattern.hpp"
#include "font/print/IZelvoPrint.hpp"
#include "zlv/Stopwatch.hpp"

namespace zlv
{
	namespace
	{
		// Like the log line, the text is dropped when there is no engine object (and so no overlay) to take it.
		[[nodiscard]] IZelvoPrint* PrintOverlay() noexcept
		{
			const EngineCore* engine = detail::GetEngineCore();
			return engine ? engine->pPrint : nullptr;
		}
	}

	void MillisecClock::print() const
	{
		if (IZelvoPrint* overlay = PrintOverlay())
		{
			overlay->write(detail::CountText(ms(), U"ms\n"));
		}
	}

	void MicrosecClock::print() const
	{
		if (IZelvoPrint* overlay = PrintOverlay())
		{
			overlay->write(detail::CountText(us(), U"us\n"));
		}
	}

	void RDTSCClock::print() const
	{
		if (IZelvoPrint* overlay = PrintOverlay())
		{
			overlay->writeln(detail::CountText(cycles(), U"cycles"));
		}
	}
}
