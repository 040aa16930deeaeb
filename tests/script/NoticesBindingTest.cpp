// Notices and speech as scripts see them: LicenseInfo's fields, copies and layout, the notices page a script's own
// notices go into, the language codes, and the speech functions compared with the same calls in C++.
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ServiceDeclarations.hpp"
#include "zlv/CacheFolder.hpp"
#include "zlv/Dialog.hpp"
#include "zlv/Texture.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextToSpeech.hpp"

namespace zlv::test::NoticesBindingTests
{
	namespace
	{
		using namespace AngelScript;
		using ServiceDeclarations::EnumValues;
		using ServiceDeclarations::ExpectNamespaceFunctions;
		using ScriptTestText::Text;

		// A file that can't be opened gives an empty string rather than an error. The wait for the
		// handler's record relies on this: a missing file and an empty one both mean "not yet".
		// Binary mode keeps the bytes as they are on disk.
		std::string ReadAll(const std::filesystem::path& path)
		{
			std::ifstream file{path, std::ios::binary};
			std::ostringstream bytes;
			bytes << file.rdbuf();
			return bytes.str();
		}

		// Sets an environment variable for the life of the object.
		class ScopedEnvironment
		{
		public:
			// The old value is copied before setenv runs, because the pointer from getenv may
			// become invalid once the environment changes.
			ScopedEnvironment(const char* name, const std::string& value) : m_name{name}
			{
				if (const char* old = std::getenv(name))
				{
					m_old = old;
					// Tells a variable that was set to an empty text apart from one that was not
					// set at all; the destructor restores the first and removes the second.
					m_had = true;
				}
				::setenv(name, value.c_str(), 1);
			}
			~ScopedEnvironment()
			{
				if (m_had)
				{
					::setenv(m_name.c_str(), m_old.c_str(), 1);
				}
				else
				{
					::unsetenv(m_name.c_str());
				}
			}
			// A copy would restore the variable a second time, possibly after other code had
			// changed it again.
			ScopedEnvironment(const ScopedEnvironment&) = delete;
			ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

		private:
			std::string m_name;
			std::string m_old;
			bool m_had = false;
		};
	}

	TEST(NoticesBinding, LicenseInfoHoldsThreeTexts)
	{
		// Each body is run as a function returning the named type, and its result is compared as
		// text.
		struct Case
		{
			const char* type;
			const char* body;
			const char32* expected;
		};
		// The copy cases change the source after copying, so a copy that shared storage with it
		// would show the change. For example, b is taken from T, C and X, then a.title becomes
		// "changed", and b must still give "TCX". In the array case, inserting all[1] at 0 moves
		// the old element 1 to index 2, so both indexes read "second".
		const Case cases[] = {
		    {"bool", "LicenseInfo a; return a.title.isEmpty() && a.copyright.isEmpty() && a.text.isEmpty();", U"true"},
		    {"String", "LicenseInfo a; a.title = \"T\"; a.copyright = \"C\"; a.text = \"X\"; LicenseInfo b = a; "
		               "a.title = \"changed\"; a.text = \"\"; return b.title + b.copyright + b.text;",
		     U"TCX"},
		    {"String", "LicenseInfo a; a.title = \"T\"; a.copyright = \"C\"; a.text = \"X\"; LicenseInfo b(a); "
		               "a.copyright += \"+\"; return b.title + b.copyright + b.text;",
		     U"TCX"},
		    {"String", "LicenseInfo a; a.text = \"long text \U0001F600 that does not fit in place\"; LicenseInfo b; b = a; "
		               "a.text = \"\"; return b.text;",
		     U"long text \U0001F600 that does not fit in place"},
		    {"String", "Array<LicenseInfo> all(2); all[1].title = \"second\"; all.insertAt(0, all[1]); return all[0].title + all[2].title;",
		     U"secondsecond"},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(RunBody(Text(c.type), Text(c.body)), c.expected) << c.body;
		}

		const asITypeInfo* type = Script::GetEngine()->GetTypeInfoByName("LicenseInfo");
		ASSERT_NE(type, nullptr);
		// Three strings of 32 bytes each make 96; the offsets 0, 32 and 64 checked further down
		// follow from the same size.
		EXPECT_EQ(type->GetSize(), 96u);
		// The script-object bit is masked out and the rest compared exactly, so a flag too many
		// fails just as a missing one does. These flags tell the library how native calls pass and
		// return the type, so they must match the C++ class.
		EXPECT_EQ(type->GetFlags() & ~asDWORD{asOBJ_SCRIPT_OBJECT},
		          asDWORD{asOBJ_VALUE | asOBJ_APP_CLASS | asOBJ_APP_CLASS_CONSTRUCTOR | asOBJ_APP_CLASS_DESTRUCTOR |
		                  asOBJ_APP_CLASS_ASSIGNMENT | asOBJ_APP_CLASS_COPY_CONSTRUCTOR});
		std::vector<std::pair<std::string, int>> properties;
		for (asUINT i = 0; i < type->GetPropertyCount(); ++i)
		{
			const char* name = nullptr;
			int offset = 0;
			// The null arguments skip the details that aren't needed here; the last one receives
			// the byte offset inside the object.
			type->GetProperty(i, &name, nullptr, nullptr, nullptr, &offset);
			properties.emplace_back(name, offset);
		}
		EXPECT_EQ(properties, (std::vector<std::pair<std::string, int>>{{"title", 0}, {"copyright", 32}, {"text", 64}}));
	}

	TEST(NoticesBinding, ScriptNoticesComeFirstOnThePage)
	{
		ScriptFiles files;
		const std::filesystem::path bin = files.folder() / "bin";
		const std::filesystem::path record = files.folder() / "opened.txt";
		std::filesystem::create_directories(bin);
		// Stands in for the desktop's handler: records each argument on a line of its own.
		{
			// The stream is a temporary, so the file is flushed and closed at the end of this
			// statement, before it is made executable and can be started.
			std::ofstream{bin / "xdg-open"} << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
			                                 << record.string() << "'\n";
		}
		::chmod((bin / "xdg-open").c_str(), 0755);
		// The folder with the fake handler comes first, so a lookup of xdg-open finds it before an
		// installed one. The system folders stay on the path for other tools. The old PATH returns
		// when the test ends.
		const ScopedEnvironment path{"PATH", bin.string() + ":/usr/bin:/bin"};
		// The page goes into this program's own cache folder, removed afterwards.
		const std::string name = fmt::format("Zelvo Script Notices {}", ::getpid());
		// The process id in the name keeps test programs running at the same time out of each
		// other's folders. The script passes the same name to SetApplicationLicense, which is what
		// makes this the folder the page lands in.
		const std::filesystem::path folder = TextCodec::ToUTF8(AppCacheFolder(TextCodec::FromUTF8(name)));
		struct RemoveFolder
		{
			std::filesystem::path folder;
			~RemoveFolder()
			{
				// Taking an error code keeps remove_all from reporting failures by exception,
				// which would end the program if it left a destructor. Because the cleanup sits in
				// a destructor, it also runs when an ASSERT leaves the test early.
				std::error_code error;
				std::filesystem::remove_all(folder, error);
			}
		} removeFolder{folder};

		// The application's notice holds markup on purpose, for the escaping check at the end.
		// Disabling and then enabling the default trigger just has to work from a script; nothing
		// later depends on it.
		EXPECT_EQ(RunBody(U"int32", Text(fmt::format(
		                                "LicenseInfo app; app.title = \"Script Quiz\"; app.copyright = \"(C) us\"; "
		                                "app.text = \"<b>ours</b>\"; LicenseManager::SetApplicationLicense(\"{}\", app); "
		                                "LicenseInfo extra; extra.title = \"Extra Library\"; extra.text = \"theirs\"; "
		                                "LicenseManager::AddLicense(extra); LicenseManager::DisableDefaultTrigger(); "
		                                "LicenseManager::EnableDefaultTrigger(); LicenseManager::ShowInBrowser(); return 0;",
		                                name))),
		          U"0");

		const std::filesystem::path page = folder / "Licenses.html";
		// The handler runs on its own: wait for its record.
		for (int i = 0; (i < 200) && ReadAll(record).empty(); ++i)
		{
			// At most 200 rounds of 10 ms, so about two seconds. The loop ends early once the
			// record has content, and a handler that was not started shows up in the comparison
			// below.
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
		}
		// The fake handler writes one line per argument, so this also proves that it received the
		// page's path and nothing else; a second argument would add a line.
		EXPECT_EQ(ReadAll(record), page.string() + "\n");
		const std::string html = ReadAll(page);
		ASSERT_FALSE(html.empty());
		const size_t app = html.find("Script Quiz");
		const size_t extra = html.find("Extra Library");
		const size_t engine = html.find("Zelvo Engine");
		// find gives npos for a missing text, which is the largest size_t. Without these checks a
		// missing engine notice would still satisfy the order comparison below.
		ASSERT_NE(app, std::string::npos);
		ASSERT_NE(extra, std::string::npos);
		ASSERT_NE(engine, std::string::npos);
		EXPECT_LT(app, extra);
		EXPECT_LT(extra, engine);
		// The tags of the application's text must appear as visible characters, not as bold type.
		EXPECT_NE(html.find("&lt;b&gt;ours&lt;/b&gt;"), std::string::npos);
	}

	TEST(NoticesBinding, LanguageCodes)
	{
		// Stops the test here if scripts can't run at all, before the enum is read from the
		// engine.
		ASSERT_EQ(Evaluate(U"int32", U"int32(LanguageCode::EnglishUS)"), U"1033");
		EXPECT_EQ(Evaluate(U"int32", U"int32(LanguageCode::Japanese)"), U"1041");
		// Vectors compare element by element, so the order matters as well: the names are in
		// alphabetical order, not by code, and Unspecified with 0 comes last.
		const std::vector<std::pair<std::string, int>> expected = {
		    {"ArabicSA", 1025},  {"ChineseCN", 2052},    {"ChineseHK", 3076}, {"ChineseTW", 1028}, {"EnglishAU", 3081},
		    {"EnglishGB", 2057}, {"EnglishUS", 1033},    {"FrenchFR", 1036},  {"GermanDE", 1031},  {"HindiIN", 1081},
		    {"ItalianIT", 1040}, {"Japanese", 1041},     {"Korean", 1042},    {"PortugueseBR", 1046},
		    {"RussianRU", 1049}, {"SpanishES", 1034},    {"Unspecified", 0},
		};
		EXPECT_EQ(EnumValues("LanguageCode"), expected);
		EXPECT_EQ(EnumValues("LanguageCode").size(), 17u);
	}

	TEST(NoticesBinding, SpeechCallsGiveWhatTheEngineGives)
	{
		// Which voices exist depends on the machine, so no answer is fixed. Script and C++ are
		// asked the same question for each language and must agree.
		for (const auto& [name, code] : EnumValues("LanguageCode"))
		{
			EXPECT_EQ(Evaluate(U"bool", Text(fmt::format("TextToSpeech::HasLanguage(LanguageCode::{})", name))),
			          ScriptText(TextToSpeech::HasLanguage(static_cast<LanguageCode>(code))))
			    << name;
		}

		// These settings belong to the whole process, so they are saved here and put back at the
		// end. The checks in between are EXPECTs, which carry on after a failure; an ASSERT there
		// would return early and leave the changed values behind for later tests.
		const LanguageCode savedLanguage = TextToSpeech::GetDefaultLanguage();
		const double savedVolume = TextToSpeech::GetVolume();
		const double savedSpeed = TextToSpeech::GetSpeed();
		// What the script set, the engine reads back, and the script reads what the engine holds.
		const String language = RunBody(U"int32", U"TextToSpeech::SetDefaultLanguage(LanguageCode::EnglishGB); "
		                                          U"return int32(TextToSpeech::GetDefaultLanguage());");
		EXPECT_EQ(language, ScriptText(int64{static_cast<int32>(TextToSpeech::GetDefaultLanguage())}));
		EXPECT_EQ(TextToSpeech::GetDefaultLanguage(), LanguageCode::EnglishGB);
		// The script's result is compared with what the engine holds afterwards, not with 0.25, so
		// the test makes no claim about how the engine treats the value. Both 1.0 / 4 and 3.0 / 2
		// are exact in binary, so rounding plays no part.
		const String volume = RunBody(U"double", U"TextToSpeech::SetVolume(1.0 / 4); return TextToSpeech::GetVolume();");
		EXPECT_EQ(volume, ScriptText(TextToSpeech::GetVolume()));
		const String speed = RunBody(U"double", U"TextToSpeech::SetSpeed(3.0 / 2); return TextToSpeech::GetSpeed();");
		EXPECT_EQ(speed, ScriptText(TextToSpeech::GetSpeed()));
		const String spoken = Evaluate(U"bool", U"TextToSpeech::Speak(\"\")");
		EXPECT_EQ(spoken, ScriptText(TextToSpeech::Speak(U"")));
		// Checks that the three calls can be made and return; whether anything is being spoken is
		// left open.
		EXPECT_EQ(RunBody(U"bool", U"TextToSpeech::Pause(); TextToSpeech::Resume(); TextToSpeech::IsSpeaking(); return true;"),
		          U"true");
		TextToSpeech::SetDefaultLanguage(savedLanguage);
		TextToSpeech::SetVolume(savedVolume);
		TextToSpeech::SetSpeed(savedSpeed);
	}

	// A default path that names a file is refused without showing anything: the dialog's cancelled result, at once.
	TEST(NoticesBinding, ARefusedDialogGivesTheEmptyWaveAndAudio)
	{
		ScriptFiles files;
		const String file = files.write("not a folder.txt", "text");
		// The C++ calls come first and set the baseline: if the dialog were not refused here, the
		// script calls below would open a real one and wait for a user.
		const Wave expected = Dialog::OpenWave(file, U"Pick a sound");
		ASSERT_TRUE(expected.isEmpty());
		ASSERT_EQ(expected.sampleRate(), 44100u);
		ASSERT_TRUE(Dialog::OpenAudio(file).isEmpty());
		ASSERT_TRUE(Dialog::OpenAudio(Audio::Stream, file).isEmpty());
		// Each padding is script text put in front of the body, so the same calls are repeated
		// behind different leading code. An object returned by value has to arrive intact in each
		// case.
		for (const char* padding : ServiceDeclarations::FramePaddings)
		{
			EXPECT_EQ(RunBody(U"bool", Text(fmt::format("{} const Wave w = Dialog::OpenWave(\"{}\", \"Pick a sound\"); "
			                                            "return w.isEmpty() && w.size() == 0 && w.sampleRate() == 44100;",
			                                            padding, TextCodec::ToUTF8(file)))),
			          U"true")
			    << padding;
			// Reads the rate from the unnamed result, which covers a temporary that no variable
			// holds.
			EXPECT_EQ(RunBody(U"uint32", Text(fmt::format("{} return Dialog::OpenWave(\"{}\").sampleRate();", padding,
			                                              TextCodec::ToUTF8(file)))),
			          U"44100");
			// Covers both overloads, with and without the streaming argument. The two empty
			// results must also compare equal to each other.
			EXPECT_EQ(RunBody(U"bool", Text(fmt::format("{} const Audio a = Dialog::OpenAudio(\"{}\", \"Pick\"); "
			                                            "const Audio s = Dialog::OpenAudio(Audio::Stream, \"{}\"); "
			                                            "return a.isEmpty() && s.isEmpty() && a == s;",
			                                            padding, TextCodec::ToUTF8(file), TextCodec::ToUTF8(file)))),
			          U"true")
			    << padding;
		}
	}

	TEST(NoticesBinding, ARefusedImageDialogGivesTheEmptyImage)
	{
		ScriptFiles files;
		const String file = files.write("not a folder.txt", "text");
		// As with the sounds, the refusal is established in C++ before a script tries it.
		ASSERT_TRUE(Dialog::OpenImage(file, U"Pick a picture").isEmpty());
		for (const char* padding : ServiceDeclarations::FramePaddings)
		{
			EXPECT_EQ(RunBody(U"bool", Text(fmt::format("{} const Image i = Dialog::OpenImage(\"{}\", \"Pick a picture\"); "
			                                            "return i.isEmpty() && i.width() == 0;",
			                                            padding, TextCodec::ToUTF8(file)))),
			          U"true")
			    << padding;
		}
	}

	TEST(NoticesBinding, ARefusedTextureDialogGivesTheNullTexture)
	{
		ScriptFiles files;
		const String file = files.write("not a folder.txt", "text");
		ASSERT_TRUE(Dialog::OpenTexture(file, U"Pick a picture").isEmpty());
		for (const char* padding : ServiceDeclarations::FramePaddings)
		{
			// The second call takes the overload with a TextureDesc, and bool(b) checks that the
			// script conversion agrees with isEmpty: an empty texture converts to false.
			EXPECT_EQ(RunBody(U"bool", Text(fmt::format("{} const Texture a = Dialog::OpenTexture(\"{}\", \"Pick\"); "
			                                            "Texture b = Dialog::OpenTexture(TextureDesc::Mipped, \"{}\"); "
			                                            "return a.isEmpty() && b.isEmpty() && !bool(b);",
			                                            padding, TextCodec::ToUTF8(file), TextCodec::ToUTF8(file)))),
			          U"true")
			    << padding;
		}
	}

	TEST(NoticesBinding, DeclarationsInRegistrationOrder)
	{
		// Ends the test at once if a simple script fails, so that a broken host isn't mistaken for
		// missing declarations.
		ASSERT_EQ(Evaluate(U"int32", U"1"), U"1");
		ExpectNamespaceFunctions("LicenseManager", {
		                                               "void SetApplicationLicense(const String& in, const LicenseInfo& in)",
		                                               "void AddLicense(const LicenseInfo& in)",
		                                               "void EnableDefaultTrigger()",
		                                               "void DisableDefaultTrigger()",
		                                               "void ShowInBrowser()",
		                                           });
		ExpectNamespaceFunctions("TextToSpeech", {
		                                             "bool HasLanguage(LanguageCode)",
		                                             "void SetDefaultLanguage(LanguageCode)",
		                                             "LanguageCode GetDefaultLanguage()",
		                                             "bool Speak(const String& in, LanguageCode languageCode = LanguageCode::Unspecified)",
		                                             "bool IsSpeaking()",
		                                             "void Pause()",
		                                             "void Resume()",
		                                             "void SetVolume(double)",
		                                             "double GetVolume()",
		                                             "void SetSpeed(double)",
		                                             "double GetSpeed()",
		                                         });
		asIScriptEngine* engine = Script::GetEngine();
		// The lookup by declaration searches the default namespace, so it is switched for this one
		// call. It must be put back before the ASSERT below can return, or later lookups and
		// registrations on the shared engine would land in TextToSpeech.
		engine->SetDefaultNamespace("TextToSpeech");
		const asIScriptFunction* speak = engine->GetGlobalFunctionByDecl("bool Speak(const String& in, LanguageCode)");
		engine->SetDefaultNamespace("");
		ASSERT_NE(speak, nullptr);
		const char* defaultArgument = nullptr;
		// Index 1 is the second parameter, the language. The pointer stays null when a parameter
		// has no default.
		speak->GetParam(1, nullptr, nullptr, nullptr, &defaultArgument);
		// A std::string can't be built from a null pointer; the empty text turns a missing default
		// into an ordinary failed comparison.
		std::string text = (defaultArgument != nullptr) ? defaultArgument : "";
		// Spaces are dropped so that the check doesn't depend on how the default's source text is
		// spaced when it is stored.
		std::erase(text, ' ');
		EXPECT_EQ(text, "LanguageCode::Unspecified");
		ExpectNamespaceFunctions(
		    "Dialog", {
		                  "Image OpenImage(const String& in defaultPath = \"\", const String& in title = \"\")",
		                  "Texture OpenTexture(const String& in defaultPath = \"\", const String& in title = \"\")",
		                  "Texture OpenTexture(TextureDesc, const String& in defaultPath = \"\", const String& in title = \"\")",
		                  "Wave OpenWave(const String& in defaultPath = \"\", const String& in title = \"\")",
		                  "Audio OpenAudio(const String& in defaultPath = \"\", const String& in title = \"\")",
		                  "Audio OpenAudio(AudioFileStreaming, const String& in defaultPath = \"\", const String& in title = \"\")",
		              });
	}
}
