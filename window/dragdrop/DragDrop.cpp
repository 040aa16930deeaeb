/*
 * Forwards the public drag-and-drop functions to the engine's DragDrop component and keeps no
 * state of its own. The two Has functions only ask, while the GetDropped functions move the queued
 * items out, so what one call has taken is gone for the next.
 */
#include "zlv/DragDrop.hpp"

#include "core/engine/EngineCore.hpp"
#include "window/dragdrop/IZelvoDragDrop.hpp"

namespace zlv::DragDrop
{
	void AcceptFilePaths(const bool accept)
	{
		ZELVO_ENGINE(DragDrop)->acceptFilePaths(accept);
	}

	void AcceptText(const bool accept)
	{
		ZELVO_ENGINE(DragDrop)->acceptText(accept);
	}

	Optional<DragState> DragOver()
	{
		return ZELVO_ENGINE(DragDrop)->dragOver();
	}

	bool HasNewFilePaths()
	{
		return ZELVO_ENGINE(DragDrop)->hasNewFilePaths();
	}

	bool HasNewText()
	{
		return ZELVO_ENGINE(DragDrop)->hasNewText();
	}

	void Clear()
	{
		ZELVO_ENGINE(DragDrop)->clear();
	}

	Array<DropFileItem> GetDroppedFilePaths()
	{
		return ZELVO_ENGINE(DragDrop)->getDroppedFilePaths();
	}

	Array<DropTextItem> GetDroppedText()
	{
		return ZELVO_ENGINE(DragDrop)->getDroppedText();
	}

	void MakeDragDrop(const FilePathView path)
	{
		ZELVO_ENGINE(DragDrop)->makeDragDrop(path);
	}
}
