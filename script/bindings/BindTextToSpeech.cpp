#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/TextToSpeech.hpp"

// Speech: the language codes (Windows language identifiers) and the text-to-speech functions.
namespace zlv::ScriptBinding
{
	namespace ScriptTextToSpeech
	{
		bool Speak(const String& text, const LanguageCode languageCode)
		{
			return TextToSpeech::Speak(text, languageCode);
		}
	}

	void BindLanguageCode(asIScriptEngine* engine)
	{
		constexpr const char* T = "LanguageCode";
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
		static_assert(std::size(rows) == 17);
		Apply(engine, rows);
	}

	void BindTextToSpeech(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("TextToSpeech"),
		    GlobalFunction("bool HasLanguage(LanguageCode)", asFUNCTIONPR(TextToSpeech::HasLanguage, (LanguageCode), bool)),
		    GlobalFunction("void SetDefaultLanguage(LanguageCode)",
		                   asFUNCTIONPR(TextToSpeech::SetDefaultLanguage, (LanguageCode), void)),
		    GlobalFunction("LanguageCode GetDefaultLanguage()", asFUNCTIONPR(TextToSpeech::GetDefaultLanguage, (), LanguageCode)),
		    GlobalFunction("bool Speak(const String& in, LanguageCode languageCode = LanguageCode::Unspecified)",
		                   asFUNCTIONPR(ScriptTextToSpeech::Speak, (const String&, LanguageCode), bool)),
		    GlobalFunction("bool IsSpeaking()", asFUNCTIONPR(TextToSpeech::IsSpeaking, (), bool)),
		    GlobalFunction("void Pause()", asFUNCTIONPR(TextToSpeech::Pause, (), void)),
		    GlobalFunction("void Resume()", asFUNCTIONPR(TextToSpeech::Resume, (), void)),
		    GlobalFunction("void SetVolume(double)", asFUNCTIONPR(TextToSpeech::SetVolume, (double), void)),
		    GlobalFunction("double GetVolume()", asFUNCTIONPR(TextToSpeech::GetVolume, (), double)),
		    GlobalFunction("void SetSpeed(double)", asFUNCTIONPR(TextToSpeech::SetSpeed, (double), void)),
		    GlobalFunction("double GetSpeed()", asFUNCTIONPR(TextToSpeech::GetSpeed, (), double)),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
