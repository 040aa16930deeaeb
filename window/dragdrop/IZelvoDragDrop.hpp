#pragma once
// Drag and drop: files and text dropped on the window by other programs, queued by the window thread and handed
// to the main thread once per frame.
#include "zlv/Array.hpp"
#include "zlv/Common.hpp"
#include "zlv/DragDrop.hpp"

namespace zlv
{
	class IZelvoDragDrop
	{
	public:
		virtual ~IZelvoDragDrop() = default;
		virtual void init() = 0;
		virtual void update() = 0;
		virtual void acceptFilePaths(bool accept) = 0;
		virtual void acceptText(bool accept) = 0;
		// The drag over the window in this frame, in scene coordinates; empty when none.
		[[nodiscard]] virtual Optional<DragState> dragOver() const = 0;
		[[nodiscard]] virtual bool hasNewFilePaths() const = 0;
		[[nodiscard]] virtual bool hasNewText() const = 0;
		virtual void clear() = 0;
		// Moves the items out, positions in scene coordinates.
		[[nodiscard]] virtual Array<DropFileItem> getDroppedFilePaths() = 0;
		[[nodiscard]] virtual Array<DropTextItem> getDroppedText() = 0;
		// Dragging a file out of the window is not offered on this desktop (see CDragDrop).
		virtual void makeDragDrop(FilePathView path) = 0;
	};
}
