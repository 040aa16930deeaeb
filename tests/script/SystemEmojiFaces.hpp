#pragma once
// The test binaries carry the small test font set, without emoji or icon faces. For as long as this lives, the font
// component holds the faces the engine's own are made from (Debian's Noto Color Emoji, Font Awesome 4.7 for both
// Awesome rows, Material Design Icons); the engine's typefaces come back afterwards.
#include "core/engine/EngineCore.hpp"
#include "font/font/EngineFonts.hpp"
#include "font/font/FontComponentBase.hpp"
#include "zlv/Typeface.hpp"

namespace zlv::test
{
	class SystemEmojiFaces
	{
	public:
		SystemEmojiFaces()
		{
			const TypefaceFile awesome{U"/usr/share/fonts/opentype/font-awesome/FontAwesome.otf"};
			Component().loadEmojiAndIconFaces(
			    TypefaceFile{U"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
			    {awesome, awesome,
			     TypefaceFile{U"/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf"}},
			    U"test");
		}

		~SystemEmojiFaces()
		{
			Component().loadEmojiAndIconFaces(GetTypefaceFile(Typeface::ColorEmoji),
			                                  {GetTypefaceFile(Typeface::Icon_Awesome_Solid),
			                                   GetTypefaceFile(Typeface::Icon_Awesome_Brand),
			                                   GetTypefaceFile(Typeface::Icon_MaterialDesign)},
			                                  U"test");
		}

		SystemEmojiFaces(const SystemEmojiFaces&) = delete;
		SystemEmojiFaces& operator=(const SystemEmojiFaces&) = delete;

	private:
		[[nodiscard]] static FontComponentBase& Component()
		{
			return *static_cast<FontComponentBase*>(ZELVO_ENGINE(Font));
		}
	};
}
