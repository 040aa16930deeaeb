#pragma once
// Dragging data out to other programs over XDND, on a connection and a hidden window of our own. Nothing here
// waits for another program: `step` does what has become due and returns, so the thread that drives it (the window
// thread) goes on serving its own window, which may be the drop target itself.
//
// Like the desktop's own drags, the pointer's buttons decide: while one of the left and right buttons is held the
// drag follows the pointer; when neither is, it drops on the window under the pointer (if that window accepted);
// both held, or Escape, cancel it. The pointer is read, not grabbed, so the window that saw the button go down keeps
// seeing it go up.
#include <memory>
#include <string>

namespace zlv::Platform::X11
{
	class DragSource
	{
	public:
		// Without an X display nothing opens and no drag starts.
		DragSource();
		~DragSource();
		DragSource(const DragSource&) = delete;
		DragSource& operator=(const DragSource&) = delete;

		[[nodiscard]] bool isOpen() const noexcept;

		// Starts a drag offering `uriList` as "text/uri-list". False without a display or while a drag runs.
		bool start(std::string uriList);

		// One step of the running drag: answers the target, follows the pointer, drops or cancels.
		void step();

		// True from `start` until the drop was finished (or given up on) or the drag was cancelled.
		[[nodiscard]] bool active() const noexcept;

	private:
		struct Detail;
		std::unique_ptr<Detail> m_detail;
	};

	// A "text/uri-list" of one local file: its "file://" URI (bytes outside the unreserved set and "/" escaped),
	// then CR LF.
	[[nodiscard]] std::string FileURIList(const std::string& path);
}
