/*
 * Runs a scenario of the window program on its own virtual display and keeps its output both raw
 * and split into lines. The query methods then read stdout lines as a key, a space and a value,
 * while stderr is searched as raw text.
 */
#include "VirtualDisplay.hpp"
#include <algorithm>
#include <sstream>

namespace zlv::test
{
	namespace
	{
		std::vector<std::string> Split(const std::string& text)
		{
			std::vector<std::string> lines;
			// A final newline adds no empty entry, but blank lines in between are kept.
			std::istringstream stream{text};
			for (std::string line; std::getline(stream, line);)
			{
				lines.push_back(line);
			}
			return lines;
		}
	}

	std::string WindowRun::value(const std::string& key) const
	{
		const std::vector<std::string> all = values(key);
		// A missing key and an empty value look the same here; values() tells them apart.
		return all.empty() ? std::string{} : all.front();
	}

	std::vector<std::string> WindowRun::values(const std::string& key) const
	{
		std::vector<std::string> found;
		// The space stops "stick" from matching "sticky 1"; "stick up" yields "up".
		const std::string prefix = key + " ";
		for (const auto& line : out)
		{
			if (line.rfind(prefix, 0) == 0)
			{
				found.push_back(line.substr(prefix.size()));
			}
		}
		return found;
	}

	bool WindowRun::errContains(const std::string& text) const
	{
		return result.err.find(text) != std::string::npos;
	}

	bool WindowRun::hasLine(const std::string& line) const
	{
		return std::find(out.begin(), out.end(), line) != out.end();
	}

	std::string WindowRun::dump() const
	{
		return "exit " + std::to_string(result.exitCode) + "\n--- stdout\n" + result.out + "--- stderr\n" + result.err;
	}

	WindowRun RunWindowProgram(const std::string& scenario, const int dpi, const std::string& screen)
	{
		WindowRun run;
		VirtualDisplay display{dpi, screen};
		if (not display.ready())
		{
			// Both line lists stay empty, so the reason shows only through errContains() and
			// dump().
			run.result.err = "Xvfb did not start";
			return run;
		}
		// A UTF-8 locale, as on a desktop: xdotool reads its text argument and Xlib composes typed text in it.
		run.result = RunProcess({ZELVO_WINDOW_PROGRAM, scenario},
		                        {"DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
		                         "LC_ALL=C.UTF-8", "XAUTHORITY=/dev/null"},
		                        90);
		run.out = Split(run.result.out);
		run.err = Split(run.result.err);
		return run;
	}
}
