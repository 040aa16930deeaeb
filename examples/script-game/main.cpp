// A game whose rules live in a script: assets/breakout.as, embedded in the executable by zelvo_embed_resources,
// runs its own frame loop with System::Update. This program opens the window, compiles the script, runs its Main
// and says what went wrong. Edit the script and rebuild to change the game.
#include <Zelvo.hpp>
#include <angelscript.h>
#include <cstdlib>

void Main()
{
	using namespace zlv;

	Window::Resize(640, 480);
	Window::SetTitle(U"Zelvo example: a game in a script");

	// The embedded file "assets/breakout.as"; a path on disk works the same way. An exception out of Main ends the
	// program with its message and exit status 1.
	const ScriptID script = Script::CreateFromFile(Resource(U"assets/breakout.as"));
	if (not Script::Compiled(script))
	{
		String text = U"breakout.as did not compile:";
		for (const String& message : Script::GetMessages(script))
		{
			text += U"\n" + message;
		}
		throw Error{text};
	}
	AngelScript::asIScriptFunction* scriptMain = Script::GetFunction(script, U"void Main()");
	if (scriptMain == nullptr)
	{
		throw Error{U"breakout.as has no `void Main()`"};
	}

	// ZELVO_EXAMPLE_SCREENSHOT=<file.png>: save the third frame there and quit (the README's pictures, the tests).
	// The callback runs each time the script calls System::Update; returning false ends the script's loop.
	if (const char* screenshot = std::getenv("ZELVO_EXAMPLE_SCREENSHOT"))
	{
		const FilePath path = FileSystem::FullPath(TextCodec::FromUTF8(screenshot));
		Script::SetSystemUpdateCallback(script, [path] {
			if (Scene::FrameCount() == 3)
			{
				ScreenCapture::SaveCurrentFrame(path);
			}
			return Scene::FrameCount() <= 3;
		});
	}

	// System::Update in the script finds the script (and its callback) through the context's user data.
	AngelScript::asIScriptContext* context = Script::GetModule(script)->context;
	ScriptID running = script;
	uint64 frameWord = 0;
	context->SetUserData(&running, 3000);
	context->SetUserData(&frameWord, 3001);
	context->Prepare(scriptMain);
	const bool threw = (context->Execute() == AngelScript::asEXECUTION_EXCEPTION);
	const String failure = threw ? Format(U"breakout.as(", context->GetExceptionLineNumber(), U"): exception: ",
	                                      TextCodec::FromUTF8(context->GetExceptionString()))
	                             : String{};
	context->Unprepare();
	context->SetUserData(nullptr, 3000);
	context->SetUserData(nullptr, 3001);
	if (threw)
	{
		throw Error{failure};
	}
}
