#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ImageHeld.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/Emoji.hpp"
#include "zlv/Image.hpp"

// Emoji: a value holding the code points of one emoji, and the functions of namespace Emoji that look sequences up
// in the engine's colour emoji face and render them into images.
//
// An Emoji is a String; its behaviours run on the standard string's own members compiled here, wherever the script
// keeps it (see BindString.cpp). The engine's look-ups receive a view of the text.
namespace zlv::ScriptBinding
{
	namespace ScriptEmoji
	{
		static_assert(sizeof(Emoji) == 32);

		[[nodiscard]] StringView ViewOf(const String& text) noexcept
		{
			return StringView{text.data(), text.size()};
		}

		bool HasGlyph(const String& text)
		{
			return Emoji::HasGlyph(ViewOf(text));
		}

		GlyphIndex GetGlyphIndex(const String& text)
		{
			return Emoji::GetGlyphIndex(ViewOf(text));
		}

		ImageBytes CreateImage(const String& text)
		{
			return HandImage(Emoji::CreateImage(ViewOf(text)));
		}

		ImageBytes CreateImageByGlyphIndex(const GlyphIndex glyphIndex)
		{
			return HandImage(Emoji::CreateImageByGlyphIndex(glyphIndex));
		}

		ImageBytes CreateSilhouetteImage(const String& text)
		{
			return HandImage(Emoji::CreateSilhouetteImage(ViewOf(text)));
		}

		ImageBytes CreateSilhouetteImageByGlyphIndex(const GlyphIndex glyphIndex)
		{
			return HandImage(Emoji::CreateSilhouetteImageByGlyphIndex(glyphIndex));
		}

		Emoji MakeEmoji(const String& text)
		{
			return Emoji{text};
		}
	}

	void BindEmoji(asIScriptEngine* engine)
	{
		const ClassRows<Emoji> emoji{"Emoji"};
		const Row rows[] = {
		    emoji.constructor<>("void f()"),
		    emoji.copyConstructor("void f(const Emoji& in)"),
		    emoji.constructor<const String&>("void f(const String& in)"),
		    emoji.destructor("void f()"),
		    // std::basic_string's copy assignment leaves a string assigned to itself as it was.
		    emoji.method<&Assign<Emoji>>("Emoji& opAssign(const Emoji& in)"),

		    Namespace("Emoji"),
		    GlobalProperty("const Point ImageSize", &Emoji::ImageSize),
		    Function<&ScriptEmoji::HasGlyph>("bool HasGlyph(const String& in)"),
		    Function<&ScriptEmoji::GetGlyphIndex>("GlyphIndex GetGlyphIndex(const String& in)"),
		    Function<&ScriptEmoji::CreateImage>("Image CreateImage(const String& in)"),
		    Function<&ScriptEmoji::CreateImageByGlyphIndex>("Image CreateImageByGlyphIndex(GlyphIndex)"),
		    Function<&ScriptEmoji::CreateSilhouetteImage>("Image CreateSilhouetteImage(const String& in)"),
		    Function<&ScriptEmoji::CreateSilhouetteImageByGlyphIndex>("Image CreateSilhouetteImageByGlyphIndex(GlyphIndex)"),
		    Namespace(""),

		    Function<&ScriptEmoji::MakeEmoji>("Emoji _emoji(const String& in)"),
		};
		Apply(engine, rows);
	}
}
