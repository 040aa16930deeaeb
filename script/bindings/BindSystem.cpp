#include <functional>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Script.hpp"
#include "zlv/System.hpp"
#include "zlv/Threading.hpp"
#include "zlv/UserAction.hpp"

// The frame loop and the process as scripts reach them: the hardware concurrency, the user-action flags, and
// namespace System (the frame step, exit, termination triggers, sleeping, browser and file manager).
namespace zlv::ScriptBinding
{
	namespace
	{
		// The user data a running script's context carries: its ScriptID, and the word the frame step clears.
		constexpr asPWORD ScriptIdKey = 3000;
		constexpr asPWORD FrameWordKey = 3001;

		// The script's own update callback runs first; when it says false the frame is neither stepped nor
		// presented. A context that does not name its script (no user data 3000) has no callback.
		bool System_Update()
		{
			asIScriptContext* context = asGetActiveContext();
			if (context != nullptr)
			{
				if (const auto* id = static_cast<const ScriptID*>(context->GetUserData(ScriptIdKey)))
				{
					const std::function<bool()> callback = Script::GetSystemUpdateCallback(*id);
					if (callback && (not callback()))
					{
						return false;
					}
				}
				if (auto* word = static_cast<uint64*>(context->GetUserData(FrameWordKey)))
				{
					*word = 0;
				}
			}
			return System::Update();
		}
	}

	void BindThreading(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("Threading"),
		    Function<&Threading::GetConcurrency>("size_t GetConcurrency()"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}

	void BindUserAction(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("UserAction"),
		    GlobalProperty("const uint32 CloseButtonClicked", &UserAction::CloseButtonClicked),
		    GlobalProperty("const uint32 EscapeKeyDown", &UserAction::EscapeKeyDown),
		    GlobalProperty("const uint32 WindowDeactivated", &UserAction::WindowDeactivated),
		    GlobalProperty("const uint32 AnyKeyDown", &UserAction::AnyKeyDown),
		    GlobalProperty("const uint32 MouseButtonDown", &UserAction::MouseButtonDown),
		    GlobalProperty("const uint32 AnyKeyOrMouseDown", &UserAction::AnyKeyOrMouseDown),
		    GlobalProperty("const uint32 Default", &UserAction::Default),
		    GlobalProperty("const uint32 NoAction", &UserAction::NoAction),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 2 + 8, "eight flags in namespace UserAction");
		Apply(engine, rows);
	}

	void BindSystem(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("System"),
		    Function<&System_Update>("bool Update()"),
		    Function<&System::Exit>("void Exit()"),
		    Function<&System::SetTerminationTriggers>("void SetTerminationTriggers(uint32)"),
		    Function<&System::GetTerminationTriggers>("uint32 GetTerminationTriggers()"),
		    Function<&System::GetUserActions>("uint32 GetUserActions()"),
		    Function<void (*)(int32), &System::Sleep>("void Sleep(int32)"),
		    // The engine saturates seconds x 1000 to int32 and returns at once for NaN and negative durations.
		    Function<void (*)(const Duration&), &System::Sleep>("void Sleep(const Duration& in)"),
		    Function<&System::LaunchBrowser>("bool LaunchBrowser(const String& in)"),
		    Function<&System::ShowInFileManager>("bool ShowInFileManager(const String& in)"),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 2 + 9, "nine functions in namespace System");
		Apply(engine, rows);
	}
}
