#pragma once
// Shared state of the SimpleGUI widgets: the GUI font and the colour picker's wheel texture.
#include "zlv/Common.hpp"

namespace zlv
{
	class Font;
	class Texture;

	class IZelvoGUI
	{
	public:
		virtual ~IZelvoGUI() = default;
		virtual void init() = 0;

		// The font every widget draws its text with.
		[[nodiscard]] virtual const Font& getDefaultFont() const = 0;

		// The hue-saturation wheel the colour picker draws; made by the first call.
		[[nodiscard]] virtual const Texture& getColorPickerTexture() = 0;
	};
}
