/*
 * Hands the script engine two tables of rows through Apply: the values of the script enumeration
 * LanguageCode and the functions of the script namespace TextToSpeech. Script calls are bound to
 * the engine's functions directly, except Speak, which goes through the small wrapper below. The
 * declarations use LanguageCode as parameter, result and default value, so the engine must know
 * the enumeration before BindTextToSpeech runs.
 */
#include <iterator>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/TextToSpeech.hpp"

// Speech: the language codes (Windows language identifiers) and the text-to-speech functions.
namespace zlv::ScriptBinding
{
	namespace ScriptTextToSpeech
	{
		// The default language is filled in on the script side: a script's Speak("Hi") arrives
		// here with LanguageCode::Unspecified.
		bool Speak(const String& text, const LanguageCode languageCode)
		{
			return TextToSpeech::Speak(text, languageCode);
		}
	}

	void BindLanguageCode(asIScriptEngine* engine)
	{
		constexpr const char* T = "LanguageCode";
		// The numbers are taken from the C++ enumerators and not written out, so the script values
		// follow the engine's if those change.
		const auto value = [](const LanguageCode code) { return static_cast<int32>(code); };
		const Row rows[] = {
		    EnumValue(T, "ArabicSA", value(LanguageCode::ArabicSA)),
		    EnumValue(T, "ChineseCN", value(LanguageCode::ChineseCN)),
		    EnumValue(T, "ChineseHK", value(LanguageCode::ChineseHK)),
		    EnumValue(T, "ChineseTW", value(LanguageCode::ChineseTW)),
		    EnumValue(T, "EnglishAU", value(LanguageCode::EnglishAU)),
		    EnumValue(T, "EnglishGB", value(LanguageCode::EnglishGB)),
		    EnumValue(T, "EnglishUS", value(LanguageCode::EnglishUS)),
		    EnumValue(T, "FrenchFR", value(LanguageCode::FrenchFR)),
		    EnumValue(T, "GermanDE", value(LanguageCode::GermanDE)),
		    EnumValue(T, "HindiIN", value(LanguageCode::HindiIN)),
		    EnumValue(T, "ItalianIT", value(LanguageCode::ItalianIT)),
		    EnumValue(T, "Japanese", value(LanguageCode::Japanese)),
		    EnumValue(T, "Korean", value(LanguageCode::Korean)),
		    EnumValue(T, "PortugueseBR", value(LanguageCode::PortugueseBR)),
		    EnumValue(T, "RussianRU", value(LanguageCode::RussianRU)),
		    EnumValue(T, "SpanishES", value(LanguageCode::SpanishES)),
		    EnumValue(T, "Unspecified", value(LanguageCode::Unspecified)),
		};
		// Checks the row count only: adding or removing a language stops the build until the 17 is
		// changed as well.
		static_assert(std::size(rows) == 17);
		Apply(engine, rows);
	}

	void BindTextToSpeech(asIScriptEngine* engine)
	{
		namespace T = TextToSpeech;
		// Order matters: the rows after the first Namespace row are declared inside TextToSpeech,
		// and the last row ends that scope so that later bindings do not land in it.
		const Row rows[] = {
		    Namespace("TextToSpeech"),
		    Function<&T::HasLanguage>("bool HasLanguage(LanguageCode)"),
		    Function<&T::SetDefaultLanguage>("void SetDefaultLanguage(LanguageCode)"),
		    Function<&T::GetDefaultLanguage>("LanguageCode GetDefaultLanguage()"),
		    Function<&ScriptTextToSpeech::Speak>(
		        "bool Speak(const String& in, LanguageCode languageCode = LanguageCode::Unspecified)"),
		    Function<&T::IsSpeaking>("bool IsSpeaking()"),
		    Function<&T::Pause>("void Pause()"),
		    Function<&T::Resume>("void Resume()"),
		    Function<&T::SetVolume>("void SetVolume(double)"),
		    Function<&T::GetVolume>("double GetVolume()"),
		    Function<&T::SetSpeed>("void SetSpeed(double)"),
		    Function<&T::GetSpeed>("double GetSpeed()"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
