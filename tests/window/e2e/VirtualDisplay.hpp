#pragma once
// Runs the window program on a private X server of its own.
#include <string>
#include <sys/types.h>
#include <vector>
#include "TestSupport.hpp"
#include "XvfbDisplay.hpp"

namespace zlv::test
{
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
