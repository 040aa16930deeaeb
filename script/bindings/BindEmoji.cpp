#include "script/bindings/Bindings.hpp"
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
		using namespace ScriptEmoji;
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		constexpr const char* T = "Emoji";
		const Row rows[] = {
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<Emoji>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const Emoji& in)", CopyConstructor<Emoji>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const String& in)", Constructor<Emoji, const String&>(), OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", Destructor<Emoji>(), OBJLAST),
		    // std::basic_string's copy assignment leaves a string assigned to itself as it was.
		    Method(T, "Emoji& opAssign(const Emoji& in)", AssignMethod<Emoji>(), OBJLAST),

		    Namespace("Emoji"),
		    GlobalProperty("const Point ImageSize", &Emoji::ImageSize),
		    GlobalFunction("bool HasGlyph(const String& in)", asFUNCTIONPR(HasGlyph, (const String&), bool)),
		    GlobalFunction("GlyphIndex GetGlyphIndex(const String& in)",
		                   asFUNCTIONPR(GetGlyphIndex, (const String&), GlyphIndex)),
		    GlobalFunction("Image CreateImage(const String& in)", asFUNCTIONPR(CreateImage, (const String&), ImageBytes)),
		    GlobalFunction("Image CreateImageByGlyphIndex(GlyphIndex)",
		                   asFUNCTIONPR(CreateImageByGlyphIndex, (GlyphIndex), ImageBytes)),
		    GlobalFunction("Image CreateSilhouetteImage(const String& in)",
		                   asFUNCTIONPR(CreateSilhouetteImage, (const String&), ImageBytes)),
		    GlobalFunction("Image CreateSilhouetteImageByGlyphIndex(GlyphIndex)",
		                   asFUNCTIONPR(CreateSilhouetteImageByGlyphIndex, (GlyphIndex), ImageBytes)),
		    Namespace(""),

		    GlobalFunction("Emoji _emoji(const String& in)", asFUNCTIONPR(MakeEmoji, (const String&), Emoji)),
		};
		Apply(engine, rows);
	}
}
