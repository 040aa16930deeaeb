#include "script/bindings/Bindings.hpp"

// The open-file dialogs of namespace Dialog return an Image, a Texture, a Wave or an Audio by value. Their rows wait
// for those value types to be bound (each with its behaviours):
//   "Image OpenImage(const String& in defaultPath = \"\", const String& in title = \"\")"
//   "Texture OpenTexture(const String& in defaultPath = \"\", const String& in title = \"\")"
//   "Texture OpenTexture(TextureDesc, const String& in defaultPath = \"\", const String& in title = \"\")"
//   "Wave OpenWave(const String& in defaultPath = \"\", const String& in title = \"\")"
//   "Audio OpenAudio(const String& in defaultPath = \"\", const String& in title = \"\")"
//   "Audio OpenAudio(AudioFileStreaming, const String& in defaultPath = \"\", const String& in title = \"\")"
// Without a display the engine's dialogs return the cancelled result at once (empty image, null texture, empty wave
// at 44100 Hz, empty audio).
namespace zlv::ScriptBinding
{
	void BindDialog(asIScriptEngine*) {}
}
