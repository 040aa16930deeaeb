#pragma once
#include <cstdio>
#include "core/console/IZelvoConsole.hpp"

namespace zlv
{
	// A Linux process already has its standard streams: a terminal, a pipe or a file chosen by whoever started it.
	// Opening therefore connects nothing new; it marks the streams as in use by the engine. Closing flushes what
	// was written and leaves the streams to the process, since standard error also carries the engine log.
	class CConsole final : public IZelvoConsole
	{
	public:
		CConsole();
		~CConsole() override;

		void open() override;

		// Also clears the open state, so a later open starts over.
		void close() override;

		// The output encoding is the locale's (UTF-8 here); there is no code page to switch.
		void restoreOutputCodePage() override;
		void setUTF8OutputCodePage() override;

		[[nodiscard]] bool isOpen() const noexcept { return m_isOpen; }

		// The number of times a closed console was opened; lets tests tell one opening from two.
		[[nodiscard]] uint32 openCount() const noexcept { return m_openCount; }

	private:
		std::FILE* m_out = nullptr;
		std::FILE* m_in = nullptr;
		std::FILE* m_err = nullptr;

		bool m_isOpen = false;

		uint32 m_openCount = 0;
	};
}
