#pragma once
// A private X server for one test: tests run in parallel, and a shared display would let their windows steal
// each other's keyboard focus and pointer. Xvfb picks a free display number itself and reports it once it
// accepts connections, so nothing has to guess or wait blindly.
#include <string>
#include <sys/types.h>
#include <vector>
#include "TestSupport.hpp"

namespace zlv::test
{
	class VirtualDisplay
	{
	public:
		explicit VirtualDisplay(int dpi = 96, const std::string& screen = "1280x1024x24");
		~VirtualDisplay();
		VirtualDisplay(const VirtualDisplay&) = delete;
		VirtualDisplay& operator=(const VirtualDisplay&) = delete;

		[[nodiscard]] bool ready() const noexcept { return not m_name.empty(); }
		// ":N"
		[[nodiscard]] const std::string& name() const noexcept { return m_name; }

	private:
		pid_t m_pid = -1;
		std::string m_name;
	};

	// One run of the window program on its own display.
	struct WindowRun
	{
		ProcessResult result;
		std::vector<std::string> out;
		std::vector<std::string> err;

		// The rest of the first output line that starts with `key` and a space; empty when none.
		[[nodiscard]] std::string value(const std::string& key) const;
		// Every output line that starts with `key` and a space, without that prefix.
		[[nodiscard]] std::vector<std::string> values(const std::string& key) const;
		[[nodiscard]] bool errContains(const std::string& text) const;
		// An output line that is exactly `line`.
		[[nodiscard]] bool hasLine(const std::string& line) const;
		// Everything, for failure messages.
		[[nodiscard]] std::string dump() const;
	};

	[[nodiscard]] WindowRun RunWindowProgram(const std::string& scenario, int dpi = 96,
	                                         const std::string& screen = "1280x1024x24");
}
