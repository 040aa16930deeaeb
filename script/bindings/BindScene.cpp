/*
 * Describes the scene to the AngelScript engine as tables of rows, which Apply() then takes
 * together with the engine. One table gives the values of the resize mode enum; the other puts the
 * constants and functions into the Scene namespace. Calls from scripts go straight to zlv::Scene
 * except for four, which pass through ScriptScene: two convert the resize mode between its enum
 * and int32, and two copy a colour. The scene's state stays in zlv::Scene, and nothing here caches
 * it.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/EnumArguments.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Scene.hpp"

// The scene: its size, resize mode, colours and frame time, with the defaults as read-only constants.
// Scene::Time() and Scene::DeltaTime() also serve as default arguments of other groups' functions.
namespace zlv::ScriptBinding
{
	namespace ScriptScene
	{
		// Bound by address below, so it has to be an object with static storage, not a temporary.
		constexpr Point DefaultSceneSize{800, 600};

		// Scripts hold enums in 32 bits.
		constexpr int32 DefaultResizeMode = static_cast<int32>(Scene::DefaultResizeMode);

		void SetResizeMode(const int32 mode)
		{
			// A script can cast an arbitrary integer to an enum, so the number is tested before
			// the cast. When the test fails, the engine is not called and the mode stays as it
			// was.
			if (EnumArgumentFits(mode, ResizeMode::Keep, "Scene::SetResizeMode()", "ResizeMode"))
			{
				Scene::SetResizeMode(static_cast<ResizeMode>(mode));
			}
		}

		int32 GetResizeMode()
		{
			return static_cast<int32>(Scene::GetResizeMode());
		}

		// A colour in a script frame may sit at a 4-byte boundary: the renderer gets an aligned copy.
		void SetBackground(const ColorF& color)
		{
			Scene::SetBackground(ColorF{color});
		}

		void SetLetterbox(const ColorF& color)
		{
			Scene::SetLetterbox(ColorF{color});
		}
	}

	void BindResizeMode(asIScriptEngine* engine)
	{
		// AngelScript accepts a value only for an enum type it already knows, so the type must be
		// registered by the time these rows are applied.
		constexpr const char* T = "ResizeMode";
		const Row rows[] = {
		    EnumValue(T, "Actual", ResizeMode::Actual),
		    EnumValue(T, "Virtual", ResizeMode::Virtual),
		    EnumValue(T, "Keep", ResizeMode::Keep),
		};
		Apply(engine, rows);
	}

	void BindScene(asIScriptEngine* engine)
	{
		using namespace ScriptScene;

		// The order matters: the opening Namespace row places what follows in Scene, and the empty
		// one at the end returns to the global namespace for whatever is bound next. Resize has
		// two overloads, so its rows name the pointer type to choose one.
		const Row rows[] = {
		    Namespace("Scene"),
		    GlobalProperty("const Point DefaultSceneSize", &DefaultSceneSize),
		    GlobalProperty("const ResizeMode DefaultResizeMode", &ScriptScene::DefaultResizeMode),
		    GlobalProperty("const ColorF DefaultBackgroundColor", &Scene::DefaultBackgroundColor),
		    GlobalProperty("const ColorF DefaultLetterBoxColor", &Scene::DefaultLetterBoxColor),
		    GlobalProperty("const double DefaultMaxDeltaTime", &Scene::DefaultMaxDeltaTime),

		    Function<void (*)(Point), &Scene::Resize>("void Resize(Point)"),
		    Function<void (*)(int32, int32), &Scene::Resize>("void Resize(int32, int32)"),
		    Function<&Scene::Size>("Point Size()"),
		    Function<&Scene::Width>("int32 Width()"),
		    Function<&Scene::Height>("int32 Height()"),
		    Function<&Scene::Center>("Point Center()"),
		    Function<&Scene::CenterF>("Vec2 CenterF()"),
		    Function<&Scene::Rect>("Rect Rect()"),
		    Function<&ScriptScene::SetResizeMode>("void SetResizeMode(ResizeMode)"),
		    Function<&ScriptScene::GetResizeMode>("ResizeMode GetResizeMode()"),
		    Function<&ScriptScene::SetBackground>("void SetBackground(const ColorF& in)"),
		    Function<&Scene::GetBackground>("const ColorF& GetBackground()"),
		    Function<&ScriptScene::SetLetterbox>("void SetLetterbox(const ColorF& in)"),
		    Function<&Scene::GetLetterBox>("const ColorF& GetLetterBox()"),
		    Function<&Scene::SetMaxDeltaTime>("void SetMaxDeltaTime(double)"),
		    Function<&Scene::GetMaxDeltaTime>("double GetMaxDeltaTime()"),
		    Function<&Scene::DeltaTime>("double DeltaTime()"),
		    Function<&Scene::Time>("double Time()"),
		    Function<&Scene::FrameCount>("int32 FrameCount()"),
		    Function<&Scene::ClientToScene>("Vec2 ClientToScene(Vec2)"),
		    Namespace(""),
		};
		// 27 rows in all. Adding or dropping a row stops compilation until the count is adjusted,
		// so a lost line cannot go unnoticed.
		static_assert(std::size(rows) == 5 + 20 + 2, "five constants, twenty functions, two namespace switches");
		Apply(engine, rows);
	}
}
