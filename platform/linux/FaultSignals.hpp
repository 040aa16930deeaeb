#pragma once
// Processor faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP) as Windows-style exception codes.
#include <cstdint>

namespace zlv::Platform
{
	// Called inside the signal handler: only async-signal-safe work, and it must not return.
	using FaultReporter = void (*)(std::uint32_t exceptionCode) noexcept;

	// Installs the fault handlers, with an alternate signal stack for the calling thread so that a stack overflow
	// of that thread can still be reported. Faults of any thread reach `reporter` until UninstallFaultHandlers.
	void InstallFaultHandlers(FaultReporter reporter) noexcept;

	// Restores the previous handlers and releases the calling thread's alternate stack.
	void UninstallFaultHandlers() noexcept;

	// The Windows exception code for a signal and its si_code (and, for SIGSEGV, whether the fault address lies at
	// the end of the installing thread's stack).
	[[nodiscard]] std::uint32_t ExceptionCodeForSignal(int signal, int code, const void* faultAddress) noexcept;
}
