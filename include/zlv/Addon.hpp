#pragma once
// Program add-ons: named objects that take part in every frame.
#include "Common.hpp"

namespace zlv
{
	// Implemented by the program. The engine calls draw before the print overlay and the frame's flush, and update
	// as the last step of each System::Update.
	class IAddonObject
	{
	public:
		virtual ~IAddonObject() = default;

		// The add-on's own set-up; the engine never calls it (registration initialises nothing), so the program
		// calls it when it wants to before handing the add-on over.
		virtual bool init() { return true; }

		// False ends the program's main loop.
		virtual bool update() { return true; }

		virtual void draw() const {}
	};
}
