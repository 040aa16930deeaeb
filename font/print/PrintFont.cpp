/*
 * Forwards font access to the engine's Print component, where setting a font also empties the
 * overlay.
 */
#include "core/engine/EngineCore.hpp"
#include "font/print/IZelvoPrint.hpp"
#include "zlv/Font.hpp"
#include "zlv/Print.hpp"

namespace zlv::detail
{
	void Print_impl::setFont(const Font& font) const
	{
		ZELVO_ENGINE(Print)->setFont(font);
	}

	const Font& Print_impl::getFont() const
	{
		return ZELVO_ENGINE(Print)->getFont();
	}
}
