#pragma once
// What arrives when files or text are dropped on the window.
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
