#include "script/bindings/AlignedCall.hpp"
#include "script/bindings/Bindings.hpp"
#include "script/bindings/Wrappers.hpp"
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
		// The clocks hold nothing to release.
		template <class T>
		void NoDestruct(T*)
		{
		}

		// Construction, destruction, the reading and the three outputs, in this order, then the copying assignment.
		template <class T, uint64 (T::*Reading)() const noexcept>
		void ApplyClockRows(asIScriptEngine* engine, const char* type, const char* readingDeclaration,
		                    const char* assignDeclaration)
		{
			constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
			const Row rows[] = {
			    Behaviour(type, asBEHAVE_CONSTRUCT, "void f()", AlignedConstructor<T>(), OBJLAST),
			    Behaviour(type, asBEHAVE_DESTRUCT, "void f()", asFUNCTIONPR(NoDestruct<T>, (T*), void), OBJLAST),
			    Method(type, readingDeclaration, AlignedMethod<Reading>(), OBJLAST),
			    Method(type, "void log() const", AlignedMethod<&T::log>(), OBJLAST),
			    Method(type, "void console() const", AlignedMethod<&T::console>(), OBJLAST),
			    Method(type, "void print() const", AlignedMethod<&T::print>(), OBJLAST),
			    Method(type, assignDeclaration, AssignMethod<T>(), OBJLAST),
			};
			Apply(engine, rows);
		}
	}

	void BindTime(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Time"),
		    GlobalFunction("uint64 GetSec()", asFUNCTIONPR(Time::GetSec, (), uint64)),
		    GlobalFunction("uint64 GetMillisec()", asFUNCTIONPR(Time::GetMillisec, (), uint64)),
		    GlobalFunction("uint64 GetMicrosec()", asFUNCTIONPR(Time::GetMicrosec, (), uint64)),
		    GlobalFunction("uint64 GetNanosec()", asFUNCTIONPR(Time::GetNanosec, (), uint64)),
		    GlobalFunction("uint64 GetSecSinceEpoch()", asFUNCTIONPR(Time::GetSecSinceEpoch, (), uint64)),
		    GlobalFunction("uint64 GetMillisecSinceEpoch()", asFUNCTIONPR(Time::GetMillisecSinceEpoch, (), uint64)),
		    GlobalFunction("uint64 GetMicrosecSinceEpoch()", asFUNCTIONPR(Time::GetMicrosecSinceEpoch, (), uint64)),
		    GlobalFunction("int32 UTCOffsetMinutes()", asFUNCTIONPR(Time::UTCOffsetMinutes, (), int32)),
		    Namespace(""),
		};
		Apply(engine, rows);
	}

	void BindProfiler(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Profiler"),
		    GlobalFunction("int32 FPS()", asFUNCTIONPR(Profiler::FPS, (), int32)),
		    GlobalFunction("void EnableAssetCreationWarning(bool)",
		                   asFUNCTIONPR(Profiler::EnableAssetCreationWarning, (bool), void)),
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
