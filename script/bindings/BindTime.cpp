#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "zlv/Profiler.hpp"
#include "zlv/Stopwatch.hpp"
#include "zlv/Time.hpp"

// Registers the raw time sources: namespace Time (the process time base and the wall clock), namespace Profiler, and
// the three small clocks that remember a reading when they are built and report what has passed since. The UTC
// offset is a signed count of minutes (negative west of UTC). A clock assigned to another copies its start reading.
namespace zlv::ScriptBinding
{
	namespace ScriptTime
	{
		// Construction, destruction, the reading and the three outputs, in this order, then the copying assignment.
		template <class T, uint64 (T::*Reading)() const noexcept>
		void ApplyClockRows(asIScriptEngine* engine, const char* type, const char* readingDeclaration,
		                    const char* assignDeclaration)
		{
			const ClassRows<T> clock{type};
			const Row rows[] = {
			    clock.template constructor<>("void f()"),
			    clock.destructor("void f()"),
			    clock.template method<Reading>(readingDeclaration),
			    clock.template method<&T::log>("void log() const"),
			    clock.template method<&T::console>("void console() const"),
			    clock.template method<&T::print>("void print() const"),
			    clock.assign(assignDeclaration),
			};
			Apply(engine, rows);
		}
	}

	void BindTime(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Time"),
		    Function<&Time::GetSec>("uint64 GetSec()"),
		    Function<&Time::GetMillisec>("uint64 GetMillisec()"),
		    Function<&Time::GetMicrosec>("uint64 GetMicrosec()"),
		    Function<&Time::GetNanosec>("uint64 GetNanosec()"),
		    Function<&Time::GetSecSinceEpoch>("uint64 GetSecSinceEpoch()"),
		    Function<&Time::GetMillisecSinceEpoch>("uint64 GetMillisecSinceEpoch()"),
		    Function<&Time::GetMicrosecSinceEpoch>("uint64 GetMicrosecSinceEpoch()"),
		    Function<&Time::UTCOffsetMinutes>("int32 UTCOffsetMinutes()"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}

	void BindProfiler(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Profiler"),
		    Function<&Profiler::FPS>("int32 FPS()"),
		    Function<&Profiler::EnableAssetCreationWarning>("void EnableAssetCreationWarning(bool)"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}

	void BindMillisecClock(asIScriptEngine* engine)
	{
		ScriptTime::ApplyClockRows<MillisecClock, &MillisecClock::ms>(
		    engine, "MillisecClock", "uint64 ms() const", "MillisecClock& opAssign(const MillisecClock& in)");
	}

	void BindMicrosecClock(asIScriptEngine* engine)
	{
		ScriptTime::ApplyClockRows<MicrosecClock, &MicrosecClock::us>(
		    engine, "MicrosecClock", "uint64 us() const", "MicrosecClock& opAssign(const MicrosecClock& in)");
	}

	void BindRDTSCClock(asIScriptEngine* engine)
	{
		ScriptTime::ApplyClockRows<RDTSCClock, &RDTSCClock::cycles>(engine, "RDTSCClock", "uint64 cycles() const",
		                                                            "RDTSCClock& opAssign(const RDTSCClock& in)");
	}
}
