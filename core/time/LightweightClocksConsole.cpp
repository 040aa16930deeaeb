// Kept apart from the readings so a program that only measures does not pull in the console.
#include "zlv/Console.hpp"
#include "zlv/Stopwatch.hpp"
#include "core/time/TimePattern.hpp"

namespace zlv
{
	void MillisecClock::console() const
	{
		Console::Write(detail::CountText(ms(), U"ms\n"));
	}

	void MicrosecClock::console() const
	{
		Console::Write(detail::CountText(us(), U"us\n"));
	}

	void RDTSCClock::console() const
	{
		Console::WriteLine(detail::CountText(cycles(), U"cycles"));
	}
}
