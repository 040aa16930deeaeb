/*
 * Passes style requests and registrations to the engine's Cursor component and returns its answer
 * for a registration.
 */
#include "core/engine/EngineCore.hpp"
#include "window/cursor/IZelvoCursor.hpp"
#include "zlv/Cursor.hpp"

namespace zlv::Cursor
{
	void RequestStyle(const StringView name)
	{
		ZELVO_ENGINE(Cursor)->requestStyle(name);
	}

	bool RegisterCustomCursorStyle(const StringView name, const Image& image, const Point hotSpot)
	{
		return ZELVO_ENGINE(Cursor)->registerCursor(name, image, hotSpot);
	}
}
