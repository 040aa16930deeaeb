#pragma once
// What arrives when files or text are dropped on the window.
#include "Array.hpp"
#include "Common.hpp"
#include "FilePath.hpp"
#include "PointVector.hpp"
#include "String.hpp"

namespace zlv
{
	struct DropFileItem
	{
		FilePath path; // full path
		Point pos;     // where it was dropped
		uint64 timestamp = 0; // milliseconds since start-up; one gesture gives every item the same
	};

	struct DropTextItem
	{
		String text;
		Point pos;
		uint64 timestamp = 0;
	};

	enum class DragItemType : uint8
	{
		FilePaths = 0,
		Text = 1,
	};

	struct DragState
	{
		DragItemType itemType = DragItemType::FilePaths;
		Point cursor;
	};
}

// Files and text dropped on the window by other programs, handed over once per frame by System::Update, and a file
// dragged out of the window.
namespace zlv::DragDrop
{
	// Whether dropped files (default: yes) and dropped text (default: no) are taken.
	void AcceptFilePaths(bool accept);
	void AcceptText(bool accept);

	// What is being dragged over the window in this frame and where, in scene coordinates; none when nothing is.
	[[nodiscard]] Optional<DragState> DragOver();

	// Whether drops wait to be taken; they stay until taken or cleared.
	[[nodiscard]] bool HasNewFilePaths();
	[[nodiscard]] bool HasNewText();

	// Forgets every drop not yet taken.
	void Clear();

	// Takes the waiting drops, positions in scene coordinates.
	[[nodiscard]] Array<DropFileItem> GetDroppedFilePaths();
	[[nodiscard]] Array<DropTextItem> GetDroppedText();

	// Starts dragging the file out of the window to another program: while a mouse button is held the drag
	// follows the pointer and drops where the button is released; with no button held it drops at once where the
	// pointer is. A second call before the drag starts replaces the first.
	void MakeDragDrop(FilePathView path);
}
