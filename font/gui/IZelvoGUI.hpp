#pragma once
// Shared state of the SimpleGUI widgets: the GUI font.
#include "zlv/Common.hpp"

namespace zlv
{
	class Font;

	class IZelvoGUI
	{
	public:
		[[nodiscard]] static IZelvoGUI* Create();

		virtual ~IZelvoGUI() = default;
		virtual void init() = 0;

		// The font every widget draws its text with.
		[[nodiscard]] virtual const Font& getDefaultFont() const = 0;
	};
}
