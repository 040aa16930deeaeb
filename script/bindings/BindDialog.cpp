#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Dialog.hpp"
#include "zlv/Texture.hpp"

// The open-file dialogs: the system's dialog with the engine's file-type filters, the picked file loaded. A
// cancelled dialog, or a desktop without dialogs, gives the empty object at once.
namespace zlv::ScriptBinding
{
	namespace ScriptDialog
	{
		// The script's return slot may sit at a 4-byte boundary of its frame: the wave is loaded here and copied into
		// the slot by the type's own copy constructor (through the generic convention).
		void OpenWave(asIScriptGeneric* generic)
		{
			const String defaultPath{*static_cast<const String*>(generic->GetArgAddress(0))};
			const String title{*static_cast<const String*>(generic->GetArgAddress(1))};
			Wave wave = Dialog::OpenWave(defaultPath, title);
			generic->SetReturnObject(&wave);
		}

		// Played from memory.
		void OpenAudio(asIScriptGeneric* generic)
		{
			const String defaultPath{*static_cast<const String*>(generic->GetArgAddress(0))};
			const String title{*static_cast<const String*>(generic->GetArgAddress(1))};
			Audio audio = Dialog::OpenAudio(defaultPath, title);
			generic->SetReturnObject(&audio);
		}

		// Streamed from the file; the marker argument carries nothing.
		void OpenAudioStreaming(asIScriptGeneric* generic)
		{
			const String defaultPath{*static_cast<const String*>(generic->GetArgAddress(1))};
			const String title{*static_cast<const String*>(generic->GetArgAddress(2))};
			Audio audio = Dialog::OpenAudio(Audio::Stream, defaultPath, title);
			generic->SetReturnObject(&audio);
		}

		// The same for an image: copied into the slot by Image's copy constructor.
		void OpenImage(asIScriptGeneric* generic)
		{
			const String defaultPath{*static_cast<const String*>(generic->GetArgAddress(0))};
			const String title{*static_cast<const String*>(generic->GetArgAddress(1))};
			Image image = Dialog::OpenImage(defaultPath, title);
			generic->SetReturnObject(&image);
		}

		// Textures: the handle copied into the slot by Texture's copy constructor. A description outside the five is
		// taken as Unmipped.
		void OpenTexture(asIScriptGeneric* generic)
		{
			const String defaultPath{*static_cast<const String*>(generic->GetArgAddress(0))};
			const String title{*static_cast<const String*>(generic->GetArgAddress(1))};
			Texture texture = Dialog::OpenTexture(defaultPath, title);
			generic->SetReturnObject(&texture);
		}

		void OpenTextureDesc(asIScriptGeneric* generic)
		{
			const int32 value = static_cast<int32>(generic->GetArgDWord(0));
			const TextureDesc desc = ((0 <= value) && (value <= static_cast<int32>(TextureDesc::SDF)))
			                             ? static_cast<TextureDesc>(value)
			                             : TextureDesc::Unmipped;
			const String defaultPath{*static_cast<const String*>(generic->GetArgAddress(1))};
			const String title{*static_cast<const String*>(generic->GetArgAddress(2))};
			Texture texture = Dialog::OpenTexture(desc, defaultPath, title);
			generic->SetReturnObject(&texture);
		}
	}

	void BindDialog(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Dialog"),
		    GlobalFunction("Image OpenImage(const String& in defaultPath = \"\", const String& in title = \"\")",
		                   asFUNCTION(ScriptDialog::OpenImage), asCALL_GENERIC),
		    GlobalFunction("Texture OpenTexture(const String& in defaultPath = \"\", const String& in title = \"\")",
		                   asFUNCTION(ScriptDialog::OpenTexture), asCALL_GENERIC),
		    GlobalFunction("Texture OpenTexture(TextureDesc, const String& in defaultPath = \"\", const String& in title = "
		                   "\"\")",
		                   asFUNCTION(ScriptDialog::OpenTextureDesc), asCALL_GENERIC),
		    GlobalFunction("Wave OpenWave(const String& in defaultPath = \"\", const String& in title = \"\")",
		                   asFUNCTION(ScriptDialog::OpenWave), asCALL_GENERIC),
		    GlobalFunction("Audio OpenAudio(const String& in defaultPath = \"\", const String& in title = \"\")",
		                   asFUNCTION(ScriptDialog::OpenAudio), asCALL_GENERIC),
		    GlobalFunction("Audio OpenAudio(AudioFileStreaming, const String& in defaultPath = \"\", const String& in title = \"\")",
		                   asFUNCTION(ScriptDialog::OpenAudioStreaming), asCALL_GENERIC),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
