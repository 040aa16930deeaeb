#include "script/bindings/Bindings.hpp"
#include "script/bindings/EnumArguments.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Scene.hpp"

// The scene: its size, resize mode, colours and frame time, with the defaults as read-only constants.
// Scene::Time() and Scene::DeltaTime() also serve as default arguments of other groups' functions.
namespace zlv::ScriptBinding
{
	namespace ScriptScene
	{
		constexpr Point DefaultSceneSize{800, 600};

		// Scripts hold enums in 32 bits.
		constexpr int32 DefaultResizeMode = static_cast<int32>(Scene::DefaultResizeMode);

		void SetResizeMode(const int32 mode)
		{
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
		constexpr const char* T = "ResizeMode";
		const Row rows[] = {
		    EnumValue(T, "Actual", static_cast<int32>(ResizeMode::Actual)),
		    EnumValue(T, "Virtual", static_cast<int32>(ResizeMode::Virtual)),
		    EnumValue(T, "Keep", static_cast<int32>(ResizeMode::Keep)),
		};
		Apply(engine, rows);
	}

	void BindScene(asIScriptEngine* engine)
	{
		using namespace ScriptScene;

		const Row rows[] = {
		    Namespace("Scene"),
		    GlobalProperty("const Point DefaultSceneSize", &DefaultSceneSize),
		    GlobalProperty("const ResizeMode DefaultResizeMode", &ScriptScene::DefaultResizeMode),
		    GlobalProperty("const ColorF DefaultBackgroundColor", &Scene::DefaultBackgroundColor),
		    GlobalProperty("const ColorF DefaultLetterBoxColor", &Scene::DefaultLetterBoxColor),
		    GlobalProperty("const double DefaultMaxDeltaTime", &Scene::DefaultMaxDeltaTime),

		    GlobalFunction("void Resize(Point)", asFUNCTIONPR(Scene::Resize, (Point), void)),
		    GlobalFunction("void Resize(int32, int32)", asFUNCTIONPR(Scene::Resize, (int32, int32), void)),
		    GlobalFunction("Point Size()", asFUNCTIONPR(Scene::Size, (), Point)),
		    GlobalFunction("int32 Width()", asFUNCTIONPR(Scene::Width, (), int32)),
		    GlobalFunction("int32 Height()", asFUNCTIONPR(Scene::Height, (), int32)),
		    GlobalFunction("Point Center()", asFUNCTIONPR(Scene::Center, (), Point)),
		    GlobalFunction("Vec2 CenterF()", asFUNCTIONPR(Scene::CenterF, (), Vec2)),
		    GlobalFunction("Rect Rect()", asFUNCTIONPR(Scene::Rect, (), zlv::Rect)),
		    GlobalFunction("void SetResizeMode(ResizeMode)", asFUNCTIONPR(ScriptScene::SetResizeMode, (int32), void)),
		    GlobalFunction("ResizeMode GetResizeMode()", asFUNCTIONPR(ScriptScene::GetResizeMode, (), int32)),
		    GlobalFunction("void SetBackground(const ColorF& in)", asFUNCTIONPR(ScriptScene::SetBackground, (const ColorF&), void)),
		    GlobalFunction("const ColorF& GetBackground()", asFUNCTIONPR(Scene::GetBackground, (), const ColorF&)),
		    GlobalFunction("void SetLetterbox(const ColorF& in)", asFUNCTIONPR(ScriptScene::SetLetterbox, (const ColorF&), void)),
		    GlobalFunction("const ColorF& GetLetterBox()", asFUNCTIONPR(Scene::GetLetterBox, (), const ColorF&)),
		    GlobalFunction("void SetMaxDeltaTime(double)", asFUNCTIONPR(Scene::SetMaxDeltaTime, (double), void)),
		    GlobalFunction("double GetMaxDeltaTime()", asFUNCTIONPR(Scene::GetMaxDeltaTime, (), double)),
		    GlobalFunction("double DeltaTime()", asFUNCTIONPR(Scene::DeltaTime, (), double)),
		    GlobalFunction("double Time()", asFUNCTIONPR(Scene::Time, (), double)),
		    GlobalFunction("int32 FrameCount()", asFUNCTIONPR(Scene::FrameCount, (), int32)),
		    GlobalFunction("Vec2 ClientToScene(Vec2)", asFUNCTIONPR(Scene::ClientToScene, (Vec2), Vec2)),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 5 + 20 + 2, "five constants, twenty functions, two namespace switches");
		Apply(engine, rows);
	}
}
