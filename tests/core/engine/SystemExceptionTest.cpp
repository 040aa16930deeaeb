/*
 * Pins two mappings: exception codes to their names, and POSIX fault signals to those same codes.
 * Both tests walk a table of cases and print the failing input, so a new mapping needs just a new
 * row.
 */
#include <csignal>
#include <gtest/gtest.h>
#include "core/engine/EngineProcess.hpp"
#include "platform/linux/FaultSignals.hpp"

namespace
{
	using namespace zlv;

	struct NameCase
	{
		uint32 code;
		const char32_t* name;
	};

	TEST(GetSystemExceptionName, NamesEveryKnownCodeAndNothingElse)
	{
		// The last three rows cover the fallback: codes without a name, zero among them, must
		// still yield text. 0xC0000004 sits directly below the named 0xC0000005, so matching by
		// range would be caught.
		const NameCase cases[] = {
		    {0xC0000005, U"EXCEPTION_ACCESS_VIOLATION"},
		    {0xC000008C, U"EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
		    {0x80000003, U"EXCEPTION_BREAKPOINT"},
		    {0x80000002, U"EXCEPTION_DATATYPE_MISALIGNMENT"},
		    {0xC000008D, U"EXCEPTION_FLT_DENORMAL_OPERAND"},
		    {0xC000008E, U"EXCEPTION_FLT_DIVIDE_BY_ZERO"},
		    {0xC000008F, U"EXCEPTION_FLT_INEXACT_RESULT"},
		    {0xC0000090, U"EXCEPTION_FLT_INVALID_OPERATION"},
		    {0xC0000091, U"EXCEPTION_FLT_OVERFLOW"},
		    {0xC0000092, U"EXCEPTION_FLT_STACK_CHECK"},
		    {0xC0000093, U"EXCEPTION_FLT_UNDERFLOW"},
		    {0xC000001D, U"EXCEPTION_ILLEGAL_INSTRUCTION"},
		    {0xC0000006, U"EXCEPTION_IN_PAGE_ERROR"},
		    {0xC0000094, U"EXCEPTION_INT_DIVIDE_BY_ZERO"},
		    {0xC0000095, U"EXCEPTION_INT_OVERFLOW"},
		    {0xC0000026, U"EXCEPTION_INVALID_DISPOSITION"},
		    {0xC0000025, U"EXCEPTION_NONCONTINUABLE_EXCEPTION"},
		    {0xC0000096, U"EXCEPTION_PRIV_INSTRUCTION"},
		    {0x80000004, U"EXCEPTION_SINGLE_STEP"},
		    {0xC00000FD, U"EXCEPTION_STACK_OVERFLOW"},
		    {0xE06D7363, U"Unknown Exception"},
		    {0, U"Unknown Exception"},
		    {0xC0000004, U"Unknown Exception"},
		};
		for (const auto& c : cases)
		{
			// Wrapping the name in a StringView compares the characters; two bare pointers would
			// compare addresses.
			EXPECT_EQ(detail::GetSystemExceptionName(c.code), StringView(c.name)) << std::hex << c.code;
		}
	}

	struct SignalCase
	{
		int signal;
		int code;
		uint32 expected;
	};

	// The signal number alone does not decide the result. SIGFPE splits four ways by its code, and
	// SIGBUS gives 0x80000002 for a misaligned address but 0xC0000006 for BUS_ADRERR.
	TEST(ExceptionCodeForSignal, MapsFaultSignalsToWindowsCodes)
	{
		// The address of a live local goes in as the third argument. With it, SEGV_MAPERR must
		// come out as the access violation 0xC0000005, not as 0xC00000FD, the stack overflow code
		// in the name table above.
		int onStack = 0;
		const SignalCase cases[] = {
		    {SIGFPE, FPE_INTDIV, 0xC0000094},  {SIGFPE, FPE_INTOVF, 0xC0000095},   {SIGFPE, FPE_FLTDIV, 0xC000008E},
		    {SIGFPE, FPE_FLTINV, 0xC0000090},  {SIGSEGV, SEGV_MAPERR, 0xC0000005}, {SIGBUS, BUS_ADRALN, 0x80000002},
		    {SIGBUS, BUS_ADRERR, 0xC0000006},  {SIGILL, ILL_ILLOPC, 0xC000001D},   {SIGILL, ILL_PRVOPC, 0xC0000096},
		    {SIGTRAP, TRAP_BRKPT, 0x80000003},
		};
		for (const auto& c : cases)
		{
			EXPECT_EQ(Platform::ExceptionCodeForSignal(c.signal, c.code, &onStack), c.expected)
			    << c.signal << " " << c.code;
		}
	}
}
