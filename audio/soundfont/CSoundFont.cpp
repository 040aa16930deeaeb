#include "audio/soundfont/CSoundFont.hpp"

namespace zlv
{
	CSoundFont::~CSoundFont() = default;

	void CSoundFont::init() {}

}
