#include "audio/tts/CTextToSpeech.hpp"

namespace zlv
{
	CTextToSpeech::~CTextToSpeech() = default;

	void CTextToSpeech::init() {}

}
