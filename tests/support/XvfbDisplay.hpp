#pragma once
// A private X server for one test: tests run in parallel, and a shared display would let their windows steal
// each other's keyboard focus and pointer. Xvfb picks a free display number itself and reports it once it
// accepts connections, so nothing has to guess or wait blindly.
#include <string>
#include <sys/types.h>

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
}
