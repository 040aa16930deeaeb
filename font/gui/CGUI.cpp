/*
 * Builds the shared GUI font with its icon fallbacks, and makes the colour wheel texture on first
 * request. init must run before getDefaultFont, which dereferences the font pointer.
 */
#include "font/gui/CGUI.hpp"
#include "font/gui/ColorWheel.hpp"
#include "zlv/TextureDesc.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CGUI::CGUI() = default;

	CGUI::~CGUI()
	{
		m_colorPickerTexture.reset();
		m_iconFonts.clear();
		m_defaultFont.reset();
	}

	void CGUI::init()
	{
		m_defaultFont = std::make_unique<Font>(FontMethod::MSDF, 20, Typeface::CJK_Regular_JP, FontStyle::Default);

		// Emptied first so that a repeated init does not collect the icon fonts twice.
		m_iconFonts.clear();
		if (Font::IsAvailable(Typeface::Icon_Awesome_Solid))
		{
			m_iconFonts.push_back(Font{FontMethod::MSDF, 20, Typeface::Icon_Awesome_Solid});
		}
		if (Font::IsAvailable(Typeface::Icon_MaterialDesign))
		{
			m_iconFonts.push_back(Font{FontMethod::MSDF, 20, Typeface::Icon_MaterialDesign});
		}
		for (const Font& iconFont : m_iconFonts)
		{
			m_defaultFont->addFallback(iconFont);
		}
	}

	const Font& CGUI::getDefaultFont() const
	{
		return *m_defaultFont;
	}

	const Texture& CGUI::getColorPickerTexture()
	{
		// Later calls return the same texture, so the wheel image is computed once.
		if (!m_colorPickerTexture)
		{
			m_colorPickerTexture = std::make_unique<Texture>(detail::MakeColorWheelImage(), TextureDesc::Mipped);
		}
		return *m_colorPickerTexture;
	}
}

ZELVO_COMPONENT_CLASS(GUI, CGUI)
