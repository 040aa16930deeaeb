#include "core/engine/EngineCore.hpp"
#include "font/print/IZelvoPrint.hpp"
#include "zlv/Font.hpp"
#include "zlv/Print.hpp"

namespace zlv::Print
{
	void SetFont(const Font& font)
	{
		ZELVO_ENGINE(Print)->setFont(font);
	}

	const Font& GetFont()
	{
		return ZELVO_ENGINE(Print)->getFont();
	}
}
