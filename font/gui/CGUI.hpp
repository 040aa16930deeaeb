#pragma once
#include <memory>
#include "font/gui/IZelvoGUI.hpp"
#include "zlv/Array.hpp"
#include "zlv/Font.hpp"
#include "zlv/Texture.hpp"

namespace zlv
{
	class CGUI final : public IZelvoGUI
	{
	public:
		CGUI();
		~CGUI() override;
		void init() override;

		const Font& getDefaultFont() const override;

		const Texture& getColorPickerTexture() override;

		// The fonts the GUI font falls back to, in order.
		[[nodiscard]] const Array<Font>& getIconFonts() const noexcept { return m_iconFonts; }

	private:
		std::unique_ptr<Font> m_defaultFont;

		// Icon fonts the GUI font falls back to; kept alive here, since a fallback is only a weak reference.
		Array<Font> m_iconFonts;

		std::unique_ptr<Texture> m_colorPickerTexture;
	};
}
