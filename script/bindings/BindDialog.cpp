#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Dialog.hpp"
#include "zlv/Texture.hpp"

// The open-file dialogs: the system's dialog with the engine's file-type filters, the picked file loaded. A
// cancelled dialog, or a desktop without dialogs, gives the empty object at once.
namespace zlv::ScriptBinding
{
	namespace ScriptDialog
	{
		// The dialog gets aligned copies of the script's texts. The script's return slot may sit at a 4-byte boundary
		// of its frame: each loaded object is built here and copied into the slot by its type's own copy constructor.
		Image OpenImage(const String& defaultPath, const String& title)
		{
			return Dialog::OpenImage(String{defaultPath}, String{title});
		}

		// Textures: the handle copied into the slot by Texture's copy constructor.
		Texture OpenTexture(const String& defaultPath, const String& title)
		{
			return Dialog::OpenTexture(String{defaultPath}, String{title});
		}

		// A description outside the five is taken as Unmipped.
		Texture OpenTextureDesc(const int32 value, const String& defaultPath, const String& title)
		{
			const TextureDesc desc = ((0 <= value) && (value <= static_cast<int32>(TextureDesc::SDF)))
			                             ? static_cast<TextureDesc>(value)
			                             : TextureDesc::Unmipped;
			return Dialog::OpenTexture(desc, String{defaultPath}, String{title});
		}

		Wave OpenWave(const String& defaultPath, const String& title)
		{
			return Dialog::OpenWave(String{defaultPath}, String{title});
		}

		// Played from memory.
		Audio OpenAudio(const String& defaultPath, const String& title)
		{
			return Dialog::OpenAudio(String{defaultPath}, String{title});
		}

		// Streamed from the file; the marker argument carries nothing.
		Audio OpenAudioStreaming(AudioFileStreaming, const String& defaultPath, const String& title)
		{
			return Dialog::OpenAudio(Audio::Stream, String{defaultPath}, String{title});
		}
	}

	void BindDialog(asIScriptEngine* engine)
	{
		using namespace ScriptDialog;
		const Row rows[] = {
		    Namespace("Dialog"),
		    Function<&OpenImage>("Image OpenImage(const String& in defaultPath = \"\", const String& in title = \"\")"),
		    Function<&OpenTexture>("Texture OpenTexture(const String& in defaultPath = \"\", const String& in title = \"\")"),
		    Function<&OpenTextureDesc>(
		        "Texture OpenTexture(TextureDesc, const String& in defaultPath = \"\", const String& in title = \"\")"),
		    Function<&OpenWave>("Wave OpenWave(const String& in defaultPath = \"\", const String& in title = \"\")"),
		    Function<&OpenAudio>("Audio OpenAudio(const String& in defaultPath = \"\", const String& in title = \"\")"),
		    Function<&OpenAudioStreaming>(
		        "Audio OpenAudio(AudioFileStreaming, const String& in defaultPath = \"\", const String& in title = \"\")"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
