#pragma once
// A minimal XDND drag source on a connection of its own, for dropping files and text on the engine's window the
// way a file manager does. Kept apart from the engine headers: Xlib's macros clash with the engine's names.
#include <memory>
#include <string>
#include <vector>

namespace zlv::test
{
	class XdndSource
	{
	public:
		// `types` are the MIME types offered, `data` what each of them hands over.
		XdndSource(unsigned long target, std::vector<std::string> types, std::string data);
		~XdndSource();

		[[nodiscard]] bool connected() const noexcept;

		void enter();
		// Root coordinates.
		void position(int x, int y);
		void leave();
		void drop();

		// Handles what has arrived (status, conversion requests, finish) without waiting.
		void poll();
		[[nodiscard]] bool statusSeen() const noexcept { return m_statusSeen; }
		[[nodiscard]] bool accepted() const noexcept { return m_accepted; }
		[[nodiscard]] bool finished() const noexcept { return m_finished; }

	private:
		struct Detail;
		std::unique_ptr<Detail> m_detail;
		bool m_statusSeen = false;
		bool m_accepted = false;
		bool m_finished = false;
	};
}
