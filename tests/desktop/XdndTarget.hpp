#pragma once
// A minimal XDND drop target on a connection of its own: a window that takes "text/uri-list" drops the way a file
// manager does, and records what it was told. Also finds top-level windows by title, so a program that uses only
// the engine's public headers can aim at its own window. Kept apart from the engine headers: Xlib's macros clash
// with the engine's names.
#include <memory>
#include <string>
#include <vector>

namespace zlv::test
{
	// The window whose title (WM_NAME) is `title`, 0 when none; and the root position of a window's top-left
	// corner.
	[[nodiscard]] unsigned long FindWindowByTitle(const std::string& title);
	[[nodiscard]] bool RootPosition(unsigned long window, int& x, int& y);

	// The cursor the server shows now (XFixes): "<width>x<height> hot=<x>,<y> first=<ARGB in hex>", empty when
	// it cannot tell.
	[[nodiscard]] std::string CurrentCursor();

	class XdndTarget
	{
	public:
		// A mapped window at root position (x, y) of the given size.
		XdndTarget(int x, int y, int width, int height);
		~XdndTarget();

		[[nodiscard]] bool connected() const noexcept;

		// Handles what has arrived (enter, positions, leave, drop, the data) without waiting.
		void poll();

		struct Record
		{
			int enters = 0;
			int positions = 0;
			int leaves = 0;
			int drops = 0;
			int version = 0;              // from the last enter
			std::vector<std::string> types; // offered in the last enter
			int lastX = -1, lastY = -1;   // root position of the last position message
			std::string data;             // "text/uri-list" of the last drop, once converted
			bool finishedSent = false;
		};
		[[nodiscard]] const Record& record() const noexcept { return m_record; }
		void reset() { m_record = Record{}; }

	private:
		struct Detail;
		std::unique_ptr<Detail> m_detail;
		Record m_record;
	};
}
