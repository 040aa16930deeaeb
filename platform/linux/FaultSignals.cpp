/*
 * Turns processor fault signals into Windows-style exception codes and passes them to a reporter.
 * Installing records the reporter and the low end of the calling thread's stack, sets up an
 * alternate stack and replaces the signal actions, saving the old ones. On a fault the handler
 * translates the signal, calls the reporter and ends the process. Install and uninstall must
 * alternate, since there is one saved action per signal.
 */
#include "platform/linux/FaultSignals.hpp"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zlv::Platform
{
	namespace
	{
		constexpr int FaultSignalList[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP};
		constexpr int FaultSignalCount = static_cast<int>(sizeof(FaultSignalList) / sizeof(FaultSignalList[0]));

		std::atomic<FaultReporter> g_reporter{nullptr};
		// Slot i holds the earlier action of FaultSignalList[i], for uninstalling to restore.
		struct sigaction g_previous[FaultSignalCount]
		{
		};

		// Stack of the installing thread: a fault just below its low end is a stack overflow.
		std::atomic<std::uintptr_t> g_stackLow{0};

		void* g_altStack = nullptr;
		std::size_t g_altStackSize = 0;

		void OnFault(int signal, siginfo_t* info, void*) noexcept
		{
			const std::uint32_t code = ExceptionCodeForSignal(signal, info->si_code, info->si_addr);
			// Without a reporter, or if it returns, the process ends with 128 + signal, as shells
			// report it: 139 for SIGSEGV (11). _exit skips exit handlers and stream flushing,
			// which must not run inside a signal handler.
			if (FaultReporter reporter = g_reporter.load())
			{
				reporter(code);
			}
			::_exit(128 + signal);
		}
	}

	std::uint32_t ExceptionCodeForSignal(int signal, int code, const void* faultAddress) noexcept
	{
		switch (signal)
		{
			case SIGSEGV:
			{
				const auto address = reinterpret_cast<std::uintptr_t>(faultAddress);
				const std::uintptr_t low = g_stackLow.load();
				// With low = 0x800000, addresses 0x700000 to 0x80FFFF count as overflow. The
				// margin below catches large frames that step well past the end. The test for low
				// != 0 matters: without it a null dereference would fall in the window and be
				// called an overflow.
				constexpr std::uintptr_t Below = 1u << 20, Above = 1u << 16;
				if ((low != 0) && (address + Below >= low) && (address < low + Above))
				{
					return 0xC00000FD; // EXCEPTION_STACK_OVERFLOW
				}
				return 0xC0000005; // EXCEPTION_ACCESS_VIOLATION
			}
			case SIGBUS:
				return (code == BUS_ADRALN) ? 0x80000002  // EXCEPTION_DATATYPE_MISALIGNMENT
				                            : 0xC0000006; // EXCEPTION_IN_PAGE_ERROR
			case SIGFPE:
				switch (code)
				{
					case FPE_INTDIV:
						return 0xC0000094; // EXCEPTION_INT_DIVIDE_BY_ZERO
					case FPE_INTOVF:
						return 0xC0000095; // EXCEPTION_INT_OVERFLOW
					case FPE_FLTDIV:
						return 0xC000008E; // EXCEPTION_FLT_DIVIDE_BY_ZERO
					case FPE_FLTOVF:
						return 0xC0000091; // EXCEPTION_FLT_OVERFLOW
					case FPE_FLTUND:
						return 0xC0000093; // EXCEPTION_FLT_UNDERFLOW
					case FPE_FLTRES:
						return 0xC000008F; // EXCEPTION_FLT_INEXACT_RESULT
					case FPE_FLTINV:
						return 0xC0000090; // EXCEPTION_FLT_INVALID_OPERATION
					case FPE_FLTSUB:
						return 0xC000008C; // EXCEPTION_ARRAY_BOUNDS_EXCEEDED
					default:
						return 0xC0000090;
				}
			case SIGILL:
				return ((code == ILL_PRVOPC) || (code == ILL_PRVREG)) ? 0xC0000096  // EXCEPTION_PRIV_INSTRUCTION
				                                                      : 0xC000001D; // EXCEPTION_ILLEGAL_INSTRUCTION
			case SIGTRAP:
				return (code == TRAP_TRACE) ? 0x80000004  // EXCEPTION_SINGLE_STEP
				                            : 0x80000003; // EXCEPTION_BREAKPOINT
			default:
				return 0;
		}
	}

	void InstallFaultHandlers(FaultReporter reporter) noexcept
	{
		// Stored before any handler is installed, so that the first fault already finds it.
		g_reporter.store(reporter);

		pthread_attr_t attributes;
		if (::pthread_getattr_np(::pthread_self(), &attributes) == 0)
		{
			void* stackAddress = nullptr;
			std::size_t stackSize = 0;
			if (::pthread_attr_getstack(&attributes, &stackAddress, &stackSize) == 0)
			{
				// Stacks grow downwards, so this lowest address is where an overflow ends up. If
				// the query fails, an overflow is reported as an access violation.
				g_stackLow.store(reinterpret_cast<std::uintptr_t>(stackAddress));
			}
			::pthread_attr_destroy(&attributes);
		}

		// The handler of a stack overflow cannot run on the exhausted stack.
		const long minimum = ::sysconf(_SC_SIGSTKSZ);
		// sysconf may give -1, hence the fallback; the extra 64 KiB leaves room for the reporter.
		// With the fallback the size is 16384 + 65536 = 81920 bytes.
		g_altStackSize = static_cast<std::size_t>((minimum > 0) ? minimum : 16384) + (64u << 10);
		g_altStack = ::mmap(nullptr, g_altStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
		if (g_altStack == MAP_FAILED)
		{
			// The handlers are still installed without an alternate stack; they then run on the
			// faulting thread's own stack.
			g_altStack = nullptr;
		}
		else
		{
			stack_t stack{};
			stack.ss_sp = g_altStack;
			stack.ss_size = g_altStackSize;
			::sigaltstack(&stack, nullptr);
		}

		struct sigaction action
		{
		};
		action.sa_sigaction = &OnFault;
		// SA_SIGINFO selects the three-argument handler, which needs si_code and si_addr.
		// SA_ONSTACK affects only threads that have an alternate stack, here the installing one.
		action.sa_flags = SA_SIGINFO | SA_ONSTACK;
		::sigemptyset(&action.sa_mask);
		for (int i = 0; i < FaultSignalCount; ++i)
		{
			::sigaction(FaultSignalList[i], &action, &g_previous[i]);
		}
	}

	void UninstallFaultHandlers() noexcept
	{
		// Handlers go first, so that later faults do not enter OnFault after its reporter and
		// stack are gone.
		for (int i = 0; i < FaultSignalCount; ++i)
		{
			::sigaction(FaultSignalList[i], &g_previous[i], nullptr);
		}
		g_reporter.store(nullptr);
		g_stackLow.store(0);

		if (g_altStack != nullptr)
		{
			// sigaltstack acts on the calling thread, so this must run on the thread that
			// installed. The stack is disabled before its pages are unmapped.
			stack_t stack{};
			stack.ss_flags = SS_DISABLE;
			::sigaltstack(&stack, nullptr);
			::munmap(g_altStack, g_altStackSize);
			g_altStack = nullptr;
		}
	}
}
