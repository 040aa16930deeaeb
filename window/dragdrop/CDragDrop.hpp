#pragma once
#include <memory>
#include <mutex>
#include "window/dragdrop/IZelvoDragDrop.hpp"

union SDL_Event;

namespace zlv
{
	namespace Platform::X11
	{
		class DragSource;
	}

	// Drops arrive as SDL's drop events; the drag in progress and its position come from the XDND messages
	// SDL hands over as window-manager events (SDL answers the protocol itself). A drop without a position
	// message before it (one SDL made up) takes the pointer's position.
	//
	// Dragging out runs an XDND source on a connection of our own (SDL's cannot be one), stepped by the window
	// thread on every pass, so that its own window keeps being served meanwhile.
	class CDragDrop final : public IZelvoDragDrop
	{
	public:
		CDragDrop();
		~CDragDrop() override;
		void init() override;
		void update() override;
		void acceptFilePaths(bool accept) override;
		void acceptText(bool accept) override;
		[[nodiscard]] Optional<DragState> dragOver() const override;
		[[nodiscard]] bool hasNewFilePaths() const override;
		[[nodiscard]] bool hasNewText() const override;
		void clear() override;
		[[nodiscard]] Array<DropFileItem> getDroppedFilePaths() override;
		[[nodiscard]] Array<DropTextItem> getDroppedText() override;
		void makeDragDrop(FilePathView path) override;

		// Window thread: every SDL event the window sees.
		void onEvent(const SDL_Event& event);

		// Window thread, every pass of its loop: starts the requested drag and steps the running one.
		void process();

	private:
		struct Target
		{
			std::mutex mutex;
			Array<DropFileItem> newFiles;
			Array<DropTextItem> newTexts;
			DragItemType itemType = DragItemType::FilePaths;
			Point cursor{0, 0};
			bool isDragging = false;
			bool acceptFilePaths = true;
			bool acceptText = false;
			// Window thread only: the gesture being delivered.
			bool positionSeen = false;
			bool inDrop = false;
			uint64 dropTime = 0;
			Point dropPos{0, 0};
		};

		void onXEvent(const void* xevent);
		Point pointerInClient() const;

		Target m_target;
		Array<DropFileItem> m_files;
		Array<DropTextItem> m_texts;
		DragItemType m_itemType = DragItemType::FilePaths;
		Point m_cursor{0, 0};
		bool m_isDragging = false;
		bool m_listening = false;

		// The outgoing drag: the path asked for (empty when none), and the source, made on the window thread at
		// the first drag.
		std::mutex m_outgoingMutex;
		String m_outgoingPath;
		std::mutex m_sourceMutex;
		std::unique_ptr<Platform::X11::DragSource> m_source;
		bool m_sourceTried = false;
		std::once_flag m_notAvailableLogged;
	};
}
