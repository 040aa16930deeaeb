// Scene, Graphics and Graphics2D as scripts see them, on the headless renderer: every call compared with the same
// call in C++, the constants bit for bit, the enum's values and the refusal of values the engine enum lacks.
#include <gtest/gtest.h>
#include <bit>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "ExpressionCases.hpp"
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "ServiceDeclarations.hpp"
#include "zlv/Graphics.hpp"
#include "zlv/Graphics2D.hpp"
#include "zlv/Scene.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::SceneBindingTests
{
	namespace
	{
		using ServiceDeclarations::EnumValues;
		using ServiceDeclarations::ExpectNamespaceFunctions;
		using ScriptTestText::Text;

		// Gives the bit pattern as a decimal integer, to be matched with AsUint64 on the script
		// side. Comparing bits leaves no room for rounding in the printed text and keeps 0 and -0
		// apart; 0.25, for instance, becomes 4598175219545276416.
		String Bits(const double value)
		{
			return ScriptText(std::bit_cast<uint64>(value));
		}

		// The 32 bits are widened to uint64 before they are printed, so a row that uses this
		// overload pairs AsUint32 in its expression with "uint64" as its type. 1.0f gives
		// 1065353216.
		String Bits(const float value)
		{
			return ScriptText(uint64{std::bit_cast<uint32>(value)});
		}

		// Takes int64 so that int32 members and enum values cast to int32 share one overload of
		// ScriptText.
		String Int(const int64 value)
		{
			return ScriptText(value);
		}

		using ExpressionCases::Case;
		using ExpressionCases::ExpectCases;

		// The components of a colour, each compared bit for bit.
		void AddColour(std::vector<Case>& cases, const std::string& expression, const ColorF& colour)
		{
			// The loop pairs names and values by index, so both arrays must keep the same order.
			const char* names[] = {"r", "g", "b", "a"};
			// Held as double so that Bits picks its 64-bit overload, which is what AsUint64 in the
			// expression needs.
			const double values[] = {colour.r, colour.g, colour.b, colour.a};
			for (int i = 0; i < 4; ++i)
			{
				// The expression is pasted in front of the component: "Scene::GetBackground()"
				// gives "AsUint64(Scene::GetBackground().r)" and so on, which means the script
				// evaluates the call once for each component.
				cases.push_back({"uint64", fmt::format("AsUint64({}.{})", expression, names[i]), Bits(values[i])});
			}
		}
	}

	TEST(SceneBinding, ConstantsAreTheEngineDefaults)
	{
		// The resize mode is compared twice: as a number with the C++ constant, and by name with
		// Virtual. The first row follows the engine, while the second pins the default, as do the
		// literal 800, 600 and 0.1.
		std::vector<Case> cases = {
		    {"int32", "Scene::DefaultSceneSize.x", U"800"},
		    {"int32", "Scene::DefaultSceneSize.y", U"600"},
		    {"int32", "int32(Scene::DefaultResizeMode)", Int(static_cast<int32>(Scene::DefaultResizeMode))},
		    {"bool", "Scene::DefaultResizeMode == ResizeMode::Virtual", U"true"},
		    {"uint64", "AsUint64(Scene::DefaultMaxDeltaTime)", Bits(0.1)},
		};
		// The expected colours are written out here instead of being read from Scene, so a changed
		// engine default fails the test. The divisor has to be 255.0, as 11 / 255 in integers
		// would be 0.
		AddColour(cases, "Scene::DefaultBackgroundColor", ColorF{11 / 255.0, 22 / 255.0, 33 / 255.0, 1.0});
		AddColour(cases, "Scene::DefaultLetterBoxColor", ColorF{1 / 255.0, 2 / 255.0, 3 / 255.0, 1.0});
		ExpectCases(cases);

		// Read-only: every write is a compile error.
		for (const char* body : {"Scene::DefaultSceneSize = Point(1, 1);", "Scene::DefaultSceneSize.x = 1;",
		                         "Scene::DefaultMaxDeltaTime = 1;", "Scene::DefaultResizeMode = ResizeMode::Keep;",
		                         "Scene::DefaultBackgroundColor.r = 0;"})
		{
			// rfind with position 0 can match at the very start only, so this asks whether the
			// result begins with "compile error". The compiler's own wording after that is left
			// open.
			EXPECT_EQ(RunBody(U"void", Text(body)).rfind(U"compile error", 0), 0u) << body;
		}
	}

	TEST(SceneBinding, CallsGiveWhatTheEngineGives)
	{
		// The C++ side is read before the scripts run. The rows hold only as long as running a
		// script neither changes the scene nor moves its clock on.
		const Point size = Scene::Size();
		const Point center = Scene::Center();
		const Vec2 centerF = Scene::CenterF();
		const Rect rect = Scene::Rect();
		// The same point, (30, 40), is written into the two ClientToScene rows below; change them
		// together.
		const Vec2 mapped = Scene::ClientToScene(Vec2{30, 40});
		// The cast in a row has to fit the C++ type: AsUint64 for doubles, AsUint32 for the float
		// that GetMaxScaling() returns. With the wrong one the two sides would print different bit
		// patterns for equal values.
		std::vector<Case> cases = {
		    {"int32", "Scene::Size().x", Int(size.x)},
		    {"int32", "Scene::Size().y", Int(size.y)},
		    {"int32", "Scene::Width()", Int(Scene::Width())},
		    {"int32", "Scene::Height()", Int(Scene::Height())},
		    {"int32", "Scene::Center().x", Int(center.x)},
		    {"int32", "Scene::Center().y", Int(center.y)},
		    {"uint64", "AsUint64(Scene::CenterF().x)", Bits(centerF.x)},
		    {"uint64", "AsUint64(Scene::CenterF().y)", Bits(centerF.y)},
		    {"int32", "Scene::Rect().x", Int(rect.x)},
		    {"int32", "Scene::Rect().y", Int(rect.y)},
		    {"int32", "Scene::Rect().w", Int(rect.w)},
		    {"int32", "Scene::Rect().h", Int(rect.h)},
		    {"int32", "int32(Scene::GetResizeMode())", Int(static_cast<int32>(Scene::GetResizeMode()))},
		    {"uint64", "AsUint64(Scene::GetMaxDeltaTime())", Bits(Scene::GetMaxDeltaTime())},
		    {"uint64", "AsUint64(Scene::DeltaTime())", Bits(Scene::DeltaTime())},
		    {"uint64", "AsUint64(Scene::Time())", Bits(Scene::Time())},
		    {"int32", "Scene::FrameCount()", Int(Scene::FrameCount())},
		    {"uint64", "AsUint64(Scene::ClientToScene(Vec2(30, 40)).x)", Bits(mapped.x)},
		    {"uint64", "AsUint64(Scene::ClientToScene(Vec2(30, 40)).y)", Bits(mapped.y)},
		    {"bool", "Graphics::IsVSyncEnabled()", ScriptText(Graphics::IsVSyncEnabled())},
		    {"bool", "Graphics2D::GetRenderTargetSize() == Scene::Size()", U"true"},
		    {"int32", "Graphics2D::GetRenderTargetSize().x", Int(Graphics2D::GetRenderTargetSize().x)},
		    {"uint64", "AsUint32(Graphics2D::GetMaxScaling())", Bits(Graphics2D::GetMaxScaling())},
		};
		AddColour(cases, "Scene::GetBackground()", Scene::GetBackground());
		AddColour(cases, "Scene::GetLetterBox()", Scene::GetLetterBox());

		const Float4 mul = Graphics2D::GetColorMul();
		const Float4 add = Graphics2D::GetColorAdd();
		const char* xyzw[] = {"x", "y", "z", "w"};
		// Kept as float so that Bits picks the 32-bit overload; in an array of double the values
		// would be widened and no longer match AsUint32.
		const float mulValues[] = {mul.x, mul.y, mul.z, mul.w};
		const float addValues[] = {add.x, add.y, add.z, add.w};
		for (int i = 0; i < 4; ++i)
		{
			cases.push_back({"uint64", fmt::format("AsUint32(Graphics2D::GetColorMul().{})", xyzw[i]), Bits(mulValues[i])});
			cases.push_back({"uint64", fmt::format("AsUint32(Graphics2D::GetColorAdd().{})", xyzw[i]), Bits(addValues[i])});
		}
		const Rect scissor = Graphics2D::GetScissorRect();
		// The C++ rectangle is written into the script as four literals, so one == covers all the
		// fields. A scissor of 0, 0, 800, 600 would ask for "== Rect(0, 0, 800, 600)".
		cases.push_back({"bool", fmt::format("Graphics2D::GetScissorRect() == Rect({}, {}, {}, {})", scissor.x, scissor.y,
		                                     scissor.w, scissor.h),
		                 U"true"});
		const char* matrixFields[] = {"_11", "_12", "_21", "_22", "_31", "_32"};
		// Both are references, but their twelve floats are copied into the arrays below before a
		// script runs, so the expected values are fixed by then.
		const Mat3x2& local = Graphics2D::GetLocalTransform();
		const Mat3x2& camera = Graphics2D::GetCameraTransform();
		// Same order as matrixFields, since the loop joins name and value by index.
		const float localValues[] = {local._11, local._12, local._21, local._22, local._31, local._32};
		const float cameraValues[] = {camera._11, camera._12, camera._21, camera._22, camera._31, camera._32};
		for (int i = 0; i < 6; ++i)
		{
			cases.push_back({"uint64", fmt::format("AsUint32(Graphics2D::GetLocalTransform().{})", matrixFields[i]),
			                 Bits(localValues[i])});
			cases.push_back({"uint64", fmt::format("AsUint32(Graphics2D::GetCameraTransform().{})", matrixFields[i]),
			                 Bits(cameraValues[i])});
		}
		ExpectCases(cases);

		// Calls that change state reach the engine (the headless renderer keeps none of its own to read back).
		EXPECT_EQ(RunBody(U"int32", U"Scene::Resize(640, 480); Scene::Resize(Point(800, 600)); "
		                            U"Scene::SetBackground(ColorF(1, 0, 0, 1)); Scene::SetLetterbox(ColorF(0, 1, 0, 1)); "
		                            U"Graphics2D::SetScissorRect(Rect(1, 2, 3, 4)); Graphics2D::Flush(); "
		                            U"Graphics::SetVSyncEnabled(true); return 0;"),
		          U"0");
	}

	// The cap belongs to the engine and outlives a script, so this test changes what later tests
	// would see. It uses EXPECT instead of ASSERT throughout, so that a failed check still reaches
	// the line that puts the old value back.
	TEST(SceneBinding, MaxDeltaTimeRoundTrips)
	{
		const double saved = Scene::GetMaxDeltaTime();
		// 1.0 / 4 is exact in binary, so the script's quotient and the C++ literal have the same
		// bits.
		EXPECT_EQ(RunBody(U"uint64", U"Scene::SetMaxDeltaTime(1.0 / 4); return AsUint64(Scene::GetMaxDeltaTime());"),
		          Bits(0.25));
		// Read back from C++ as well: a setter and getter that agreed only with each other on the
		// script side would pass the check above.
		EXPECT_EQ(Scene::GetMaxDeltaTime(), 0.25);
		// The engine's own rule for a negative cap.
		EXPECT_EQ(RunBody(U"double", U"Scene::SetMaxDeltaTime(-1); return Scene::GetMaxDeltaTime();"), U"0");
		Scene::SetMaxDeltaTime(saved);
	}

	TEST(SceneBinding, ResizeModeValuesAndRefusals)
	{
		const std::vector<std::pair<std::string, int>> expected = {{"Actual", 0}, {"Virtual", 1}, {"Keep", 2}};
		// A script is run first and must succeed before the engine's enum is listed.
		ASSERT_EQ(Evaluate(U"int32", U"int32(ResizeMode::Keep)"), U"2");
		// Comparing whole vectors checks names, numbers, count and order together, so a value
		// added to the enum has to be added here too.
		EXPECT_EQ(EnumValues("ResizeMode"), expected);

		const ResizeMode before = Scene::GetResizeMode();
		// 3 is the first number past Keep. 258 is 256 + 2, so a check made after narrowing to
		// eight bits would take it for Keep. -1 and 255 share their low byte, and the message must
		// still tell them apart.
		for (const int value : {3, 258, -1, 255})
		{
			EXPECT_EQ(RunBody(U"void", Text(fmt::format("Scene::SetResizeMode(ResizeMode({}));", value))),
			          Text(fmt::format("exception: Scene::SetResizeMode(): {} is not a ResizeMode value", value)))
			    << value;
			// A refused call must leave the mode alone, so the value is checked before anything is
			// set.
			EXPECT_EQ(Scene::GetResizeMode(), before) << value;
		}
		// A refusal is a script exception like any other: the script can catch it and go on.
		EXPECT_EQ(RunBody(U"int32", U"try { Scene::SetResizeMode(ResizeMode(7)); return 1; } catch { return 2; }"), U"2");
		// Passes an accepted value through the same setter; using the current mode leaves the
		// scene as it was for other tests.
		EXPECT_EQ(RunBody(U"int32", U"Scene::SetResizeMode(Scene::GetResizeMode()); return 0;"), U"0");
	}

	TEST(SceneBinding, DeclarationsInRegistrationOrder)
	{
		ASSERT_EQ(Evaluate(U"int32", U"1"), U"1");
		ExpectNamespaceFunctions("Graphics", {"void SetVSyncEnabled(bool)", "bool IsVSyncEnabled()"});
		// The return type is part of the text compared: the transforms are declared as const
		// references and the scissor rectangle as a value, and changing either means changing this
		// list.
		ExpectNamespaceFunctions("Graphics2D", {
		                                           "Float4 GetColorMul()",
		                                           "Float4 GetColorAdd()",
		                                           "void SetScissorRect(const Rect& in)",
		                                           "Rect GetScissorRect()",
		                                           "const Mat3x2& GetLocalTransform()",
		                                           "const Mat3x2& GetCameraTransform()",
		                                           "float GetMaxScaling()",
		                                           "Point GetRenderTargetSize()",
		                                           "void Flush()",
		                                       });
		// Each overload has its own entry, as the two forms of Resize show. SetLetterbox and
		// GetLetterBox differ in the case of one letter, and scripts have to write each as it is
		// listed.
		ExpectNamespaceFunctions("Scene", {
		                                      "void Resize(Point)",
		                                      "void Resize(int32, int32)",
		                                      "Point Size()",
		                                      "int32 Width()",
		                                      "int32 Height()",
		                                      "Point Center()",
		                                      "Vec2 CenterF()",
		                                      "Rect Rect()",
		                                      "void SetResizeMode(ResizeMode)",
		                                      "ResizeMode GetResizeMode()",
		                                      "void SetBackground(const ColorF& in)",
		                                      "const ColorF& GetBackground()",
		                                      "void SetLetterbox(const ColorF& in)",
		                                      "const ColorF& GetLetterBox()",
		                                      "void SetMaxDeltaTime(double)",
		                                      "double GetMaxDeltaTime()",
		                                      "double DeltaTime()",
		                                      "double Time()",
		                                      "int32 FrameCount()",
		                                      "Vec2 ClientToScene(Vec2)",
		                                  });
	}
}
