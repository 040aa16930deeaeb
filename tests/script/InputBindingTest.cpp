// Input, the keyboard, the mouse and the XInput controllers as scripts see them: the constants by reflection
// against their virtual-key codes, each query after input injected where the window thread would put it, and the
// same calls made in C++.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "ScriptTestHost.hpp"
#include "ScriptTestText.hpp"
#include "core/engine/EngineCore.hpp"
#include "script/containers/ScriptArray.hpp"
#include "window/keyboard/CKeyboard.hpp"
#include "window/mouse/CMouse.hpp"
#include "zlv/Keyboard.hpp"
#include "zlv/Mouse.hpp"
#include "zlv/Scene.hpp"
#include "zlv/System.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/XInput.hpp"

namespace zlv::test::InputBindingTests
{
	namespace
	{
		using namespace AngelScript;
		using ScriptTestText::Text;

		// The uint64 parameter widens every argument first, so uint32 results such as asUint32()
		// and playerIndex are formatted in the same way as 64-bit ones.
		String Number(const uint64 value)
		{
			return ScriptText(value);
		}

		// One expected script constant. The player index has no field here because the comparison
		// builds Input from device and code alone.
		struct Constant
		{
			const char* name;
			InputDevice device;
			uint8 code;
		};

		// Short names that keep the table below readable; each row there picks its device through
		// one of these two.
		constexpr InputDevice K = InputDevice::Keyboard;
		constexpr InputDevice M = InputDevice::Mouse;

		// The constants scripts get, in registration order, with the keys' virtual-key codes written out here.
		const std::vector<Constant> Constants = {
		    {"KeyCancel", K, 0x03}, {"KeyBackspace", K, 0x08}, {"KeyTab", K, 0x09}, {"KeyClear", K, 0x0C},
		    {"KeyEnter", K, 0x0D}, {"KeyShift", K, 0x10}, {"KeyControl", K, 0x11}, {"KeyAlt", K, 0x12},
		    {"KeyPause", K, 0x13}, {"KeyEscape", K, 0x1B}, {"KeySpace", K, 0x20}, {"KeyPageUp", K, 0x21},
		    {"KeyPageDown", K, 0x22}, {"KeyEnd", K, 0x23}, {"KeyHome", K, 0x24}, {"KeyLeft", K, 0x25},
		    {"KeyUp", K, 0x26}, {"KeyRight", K, 0x27}, {"KeyDown", K, 0x28}, {"KeyPrintScreen", K, 0x2C},
		    {"KeyInsert", K, 0x2D}, {"KeyDelete", K, 0x2E},
		    {"Key0", K, 0x30}, {"Key1", K, 0x31}, {"Key2", K, 0x32}, {"Key3", K, 0x33}, {"Key4", K, 0x34},
		    {"Key5", K, 0x35}, {"Key6", K, 0x36}, {"Key7", K, 0x37}, {"Key8", K, 0x38}, {"Key9", K, 0x39},
		    {"KeyA", K, 0x41}, {"KeyB", K, 0x42}, {"KeyC", K, 0x43}, {"KeyD", K, 0x44}, {"KeyE", K, 0x45},
		    {"KeyF", K, 0x46}, {"KeyG", K, 0x47}, {"KeyH", K, 0x48}, {"KeyI", K, 0x49}, {"KeyJ", K, 0x4A},
		    {"KeyK", K, 0x4B}, {"KeyL", K, 0x4C}, {"KeyM", K, 0x4D}, {"KeyN", K, 0x4E}, {"KeyO", K, 0x4F},
		    {"KeyP", K, 0x50}, {"KeyQ", K, 0x51}, {"KeyR", K, 0x52}, {"KeyS", K, 0x53}, {"KeyT", K, 0x54},
		    {"KeyU", K, 0x55}, {"KeyV", K, 0x56}, {"KeyW", K, 0x57}, {"KeyX", K, 0x58}, {"KeyY", K, 0x59},
		    {"KeyZ", K, 0x5A},
		    {"KeyNum0", K, 0x60}, {"KeyNum1", K, 0x61}, {"KeyNum2", K, 0x62}, {"KeyNum3", K, 0x63},
		    {"KeyNum4", K, 0x64}, {"KeyNum5", K, 0x65}, {"KeyNum6", K, 0x66}, {"KeyNum7", K, 0x67},
		    {"KeyNum8", K, 0x68}, {"KeyNum9", K, 0x69}, {"KeyNumMultiply", K, 0x6A}, {"KeyNumAdd", K, 0x6B},
		    {"KeyNumEnter", K, 0x6C}, {"KeyNumSubtract", K, 0x6D}, {"KeyNumDecimal", K, 0x6E},
		    {"KeyNumDivide", K, 0x6F},
		    {"KeyF1", K, 0x70}, {"KeyF2", K, 0x71}, {"KeyF3", K, 0x72}, {"KeyF4", K, 0x73}, {"KeyF5", K, 0x74},
		    {"KeyF6", K, 0x75}, {"KeyF7", K, 0x76}, {"KeyF8", K, 0x77}, {"KeyF9", K, 0x78}, {"KeyF10", K, 0x79},
		    {"KeyF11", K, 0x7A}, {"KeyF12", K, 0x7B}, {"KeyF13", K, 0x7C}, {"KeyF14", K, 0x7D},
		    {"KeyF15", K, 0x7E}, {"KeyF16", K, 0x7F}, {"KeyF17", K, 0x80}, {"KeyF18", K, 0x81},
		    {"KeyF19", K, 0x82}, {"KeyF20", K, 0x83}, {"KeyF21", K, 0x84}, {"KeyF22", K, 0x85},
		    {"KeyF23", K, 0x86}, {"KeyF24", K, 0x87}, {"KeyNumLock", K, 0x90},
		    {"KeyLShift", K, 0xA0}, {"KeyRShift", K, 0xA1}, {"KeyLControl", K, 0xA2}, {"KeyRControl", K, 0xA3},
		    {"KeyLAlt", K, 0xA4}, {"KeyRAlt", K, 0xA5},
		    {"KeyNextTrack", K, 0xB0}, {"KeyPreviousTrack", K, 0xB1}, {"KeyStopMedia", K, 0xB2},
		    {"KeyPlayPauseMedia", K, 0xB3},
		    {"KeyColon_JIS", K, 0xBA}, {"KeySemicolon_US", K, 0xBA}, {"KeySemicolon_JIS", K, 0xBB},
		    {"KeyEqual_US", K, 0xBB}, {"KeyComma", K, 0xBC}, {"KeyMinus", K, 0xBD}, {"KeyPeriod", K, 0xBE},
		    {"KeySlash", K, 0xBF}, {"KeyGraveAccent", K, 0xC0},
		    {"KeyCommand", K, 0xD8}, {"KeyLeftCommand", K, 0xD9}, {"KeyRightCommand", K, 0xDA},
		    {"KeyLBracket", K, 0xDB}, {"KeyYen_JIS", K, 0xDC}, {"KeyBackslash_US", K, 0xDC},
		    {"KeyRBracket", K, 0xDD}, {"KeyCaret_JIS", K, 0xDE}, {"KeyApostrophe_US", K, 0xDE},
		    {"KeyUnderscore_JIS", K, 0xE2},
		    {"MouseL", M, 0}, {"MouseR", M, 1}, {"MouseM", M, 2}, {"MouseX1", M, 3}, {"MouseX2", M, 4},
		    {"MouseX3", M, 5}, {"MouseX4", M, 6}, {"MouseX5", M, 7},
		};

		// Puts a key (or mouse button, by its virtual-key code) down or up where the window thread would, then runs
		// one frame step.
		void SetKey(const uint8 code, const bool down)
		{
			// setSystemKeyState is called on the concrete CKeyboard, so the engine's interface
			// pointer is cast down and a different implementation shows up as null. A fatal
			// assertion leaves only this helper, not the test that called it.
			auto* keyboard = dynamic_cast<CKeyboard*>(ZELVO_ENGINE(Keyboard));
			ASSERT_NE(keyboard, nullptr);
			keyboard->setSystemKeyState(code, down);
			// The new state reaches the queries through a frame step, so each SetKey call counts
			// as exactly one frame. Two calls in a row with down set to true therefore mean
			// "pressed this frame" and then "still held".
			ASSERT_TRUE(System::Update());
		}

		// "code/player" of each element of a returned Array<Input>.
		String InputList(const void* object)
		{
			// RunScript hands over the returned object untyped. The cast is right only for scripts
			// declared to return Array<Input>@, which is how RunInputs and the sort test use it.
			const auto* array = static_cast<const CScriptArray*>(object);
			if (array == nullptr)
			{
				// A null handle gets its own text, so it can't be mistaken for an empty array,
				// which gives "{}".
				return U"null";
			}
			std::string text;
			for (uint32 i = 0; i < array->size(); ++i)
			{
				Input input;
				// The element is copied out byte by byte, which relies on the array holding Input
				// values in place and on Input being plain data.
				std::memcpy(&input, array->opIndex(i), sizeof(Input));
				text += fmt::format("{}{}", (i == 0) ? "" : ",", input.asUint32());
			}
			return Text("{" + text + "}");
		}

		// Wraps an expression that yields an Array<Input> handle in a main function and returns
		// its elements as text, ready to compare with ListOf.
		String RunInputs(const std::string& expression)
		{
			return RunScript(Text("Array<Input>@ main() { return " + expression + "; }"), U"Array<Input>@", InputList);
		}

		// Builds the expected text in the same format as InputList, so one string comparison
		// covers the number of elements, their values and their order. A caller must list the
		// inputs in the order the script returns them.
		String ListOf(std::initializer_list<Input> inputs)
		{
			std::string text;
			for (const Input& input : inputs)
			{
				// Testing for empty text works as the "first element" check because each element
				// adds at least one digit.
				text += fmt::format("{}{}", text.empty() ? "" : ",", input.asUint32());
			}
			return Text("{" + text + "}");
		}
	}

	// Walks the script engine's global properties, picks out those of type Input and compares them
	// position by position with the table, so a constant that is added, dropped or moved fails
	// here until the table follows.
	TEST(InputBinding, ConstantsInOrderWithTheirCodes)
	{
		asIScriptEngine* engine = Script::GetEngine();
		const int inputType = engine->GetTypeIdByDecl("Input");
		// GetTypeIdByDecl reports failure as a negative number. Stopping here keeps an unknown
		// type from turning into a confusing empty list below.
		ASSERT_GT(inputType, 0);

		std::vector<std::string> names;
		std::vector<Input> values;
		for (asUINT i = 0; i < engine->GetGlobalPropertyCount(); ++i)
		{
			const char* name = nullptr;
			const char* nameSpace = nullptr;
			int typeId = 0;
			bool isConst = false;
			void* address = nullptr;
			// The null argument is the configuration group, which isn't needed. The address points
			// at the host's own value, so the value can be read without running a script.
			ASSERT_GE(engine->GetGlobalPropertyByIndex(i, &name, &nameSpace, &typeId, &isConst, nullptr, &address), 0);
			if (typeId == inputType)
			{
				// The type id match doesn't say whether the property is read-only, so the const
				// flag is checked separately.
				EXPECT_TRUE(isConst) << name;
				EXPECT_STREQ(nameSpace, "") << name;
				names.push_back(name);
				Input value;
				std::memcpy(&value, address, sizeof(Input));
				values.push_back(value);
			}
		}
		// Both sizes are asserted before the loop because it indexes names, values and Constants
		// with the same i. The 136 entries are 128 keys and 8 mouse buttons.
		ASSERT_EQ(names.size(), 136u);
		ASSERT_EQ(Constants.size(), 136u);
		for (size_t i = 0; i < Constants.size(); ++i)
		{
			// Names are compared as well as values because some constants share a code:
			// KeyColon_JIS and KeySemicolon_US are both 0xBA, and a swap of the two would not show
			// in the values.
			EXPECT_EQ(names[i], Constants[i].name);
			EXPECT_EQ(values[i], (Input{Constants[i].device, Constants[i].code})) << Constants[i].name;
		}
	}

	TEST(InputBinding, CodesPlayerIndicesAndComparisons)
	{
		struct Case
		{
			const char* type;
			const char* expression;
			String expected;
		};
		// The literal 16641 pins the packing: it is 65 * 256 + 1, so KeyA's code 0x41 sits in the
		// second byte. The next row compares the same call with C++. Constants with one code are
		// equal under both names, and a default Input packs to 0 and reports no state. KeyZ <
		// MouseL holds although 0x5A is greater than code 0.
		const Case cases[] = {
		    {"uint32", "KeyA.asUint32()", U"16641"},
		    {"uint32", "KeyA.asUint32()", Number(KeyA.asUint32())},
		    {"uint8", "KeyNumDivide.code()", U"111"},
		    {"uint8", "MouseX5.code()", U"7"},
		    {"uint8", "MouseL.code()", U"0"},
		    {"uint8", "KeyA.playerIndex()", U"0"},
		    {"uint32", "Input().asUint32()", U"0"},
		    {"uint8", "Input().code()", U"0"},
		    {"uint8", "Input().playerIndex()", U"0"},
		    {"bool", "Input().down() || Input().pressed() || Input().up()", U"false"},
		    {"String", "Input().name()", U""},
		    {"uint32", "Input(KeyF5).asUint32()", Number(KeyF5.asUint32())},
		    {"bool", "KeyColon_JIS == KeySemicolon_US", U"true"},
		    {"bool", "KeyYen_JIS == KeyBackslash_US", U"true"},
		    {"bool", "KeyA == KeyB", U"false"},
		    {"bool", "KeyA != KeyB", U"true"},
		    {"int32", "KeyA.opCmp(KeyB)", U"-1"},
		    {"int32", "KeyB.opCmp(KeyA)", U"1"},
		    {"int32", "KeyA.opCmp(KeyA)", U"0"},
		    {"bool", "KeyZ < MouseL", U"true"},
		    {"bool", "MouseL < KeyUnderscore_JIS", U"false"},
		    {"bool", "KeyA < KeyB", U"true"},
		    // The device byte decides before the code.
		    {"bool", "MouseX5 > KeyUnderscore_JIS", U"true"},
		    {"String", "KeyA.name()", KeyA.name()},
		    {"String", "KeyEnter.name()", KeyEnter.name()},
		    {"String", "MouseX1.name()", U"MouseX1"},
		};
		for (const Case& c : cases)
		{
			// The expression is printed on failure because all rows share this one line.
			EXPECT_EQ(Evaluate(Text(c.type), Text(c.expression)), c.expected) << c.expression;
		}
	}

	TEST(InputBinding, ArraysOfInputSortByDeviceThenCodeThenPlayer)
	{
		// The expected order shows which field outranks which: user 1's buttonA comes before user
		// 0's buttonB, so the code is compared before the player, and the player only separates
		// the two buttonA entries.
		EXPECT_EQ(RunScript(U"Array<Input>@ main() { Array<Input> a = {MouseL, KeyZ, XInput(1).buttonA, KeyA, "
		                    U"XInput(0).buttonB, XInput(0).buttonA}; a.sort(); return a; }",
		                    U"Array<Input>@", InputList),
		          ListOf({KeyA, KeyZ, MouseL, XInput(0).buttonA, XInput(1).buttonA, XInput(0).buttonB}));
	}

	TEST(InputBinding, ConstantsCannotBeAssigned)
	{
		// Covers a key, a mouse button and the XInput object itself. The last one assigns the
		// object to itself, so the types match and only its constness can be the obstacle.
		for (const char* body : {"KeyA = KeyB;", "MouseL = Input();", "XInput = XInput;"})
		{
			const String result = RunBody(U"void", Text(body));
			// Only the prefix is compared, which leaves the wording of the compiler's message free
			// to change.
			EXPECT_TRUE(result.starts_with(U"compile error:")) << body << ": " << result;
		}
	}

	// Follows one key through four frame steps: pressed, held, released, idle. The order matters,
	// since each group of checks depends on the state left by the step before it.
	TEST(InputBinding, KeyStateFollowsTheFrameSteps)
	{
		SetKey(0x41, true);
		EXPECT_EQ(Evaluate(U"bool", U"KeyA.down()"), U"true");
		EXPECT_EQ(Evaluate(U"bool", U"KeyA.pressed()"), U"true");
		EXPECT_EQ(Evaluate(U"bool", U"KeyA.up()"), U"false");
		EXPECT_EQ(Evaluate(U"bool", U"KeyB.pressed()"), U"false");
		EXPECT_EQ(RunInputs("Keyboard::GetAllInputs()"), ListOf({KeyA}));

		// Same state again, one frame later: down() is true only for the frame of the press, while
		// pressed() stays true as long as the key is held.
		SetKey(0x41, true);
		EXPECT_EQ(Evaluate(U"bool", U"KeyA.down()"), U"false");
		EXPECT_EQ(Evaluate(U"bool", U"KeyA.pressed()"), U"true");
		// Read in C++ with no frame step between this and the script's reading, so both must give
		// the same duration.
		const Duration held = KeyA.pressedDuration();
		const String duration = RunScript(U"Duration main() { return KeyA.pressedDuration(); }", U"Duration",
		                                  [](const void* object) {
			                                  Duration value;
			                                  std::memcpy(&value, object, sizeof(value));
			                                  return ScriptText(value.count());
		                                  });
		EXPECT_EQ(duration, ScriptText(held.count()));

		// In the frame of the release the key is no longer pressed, yet GetAllInputs still lists
		// it.
		SetKey(0x41, false);
		EXPECT_EQ(Evaluate(U"bool", U"KeyA.up()"), U"true");
		EXPECT_EQ(Evaluate(U"bool", U"KeyA.pressed()"), U"false");
		EXPECT_EQ(RunInputs("Keyboard::GetAllInputs()"), ListOf({KeyA}));

		// One more step ends the release frame. It also leaves the keyboard idle for tests that
		// run later in the same process.
		ASSERT_TRUE(System::Update());
		EXPECT_EQ(Evaluate(U"bool", U"KeyA.up()"), U"false");
		// Nothing held and nothing released: an empty array, never a null handle.
		EXPECT_EQ(RunInputs("Keyboard::GetAllInputs()"), U"{}");
		EXPECT_EQ(Evaluate(U"uint32", U"Keyboard::GetAllInputs().size()"), U"0");
	}

	TEST(InputBinding, MouseButtonsAndWheel)
	{
		// This is the virtual-key code of the left button, not the Input code, which is 0 for
		// MouseL. Mouse buttons are injected through the keyboard's key states, hence SetKey here
		// as well.
		constexpr uint8 LeftButtonKey = 1;
		SetKey(LeftButtonKey, true);
		EXPECT_EQ(Evaluate(U"bool", U"MouseL.down()"), U"true");
		EXPECT_EQ(RunInputs("Mouse::GetAllInputs()"), ListOf({MouseL}));
		SetKey(LeftButtonKey, false);
		EXPECT_EQ(Evaluate(U"bool", U"MouseL.up()"), U"true");
		ASSERT_TRUE(System::Update());
		EXPECT_EQ(RunInputs("Mouse::GetAllInputs()"), U"{}");

		auto* mouse = dynamic_cast<CMouse*>(ZELVO_ENGINE(Mouse));
		ASSERT_NE(mouse, nullptr);
		// The horizontal amount comes first and the vertical one second, so 1.5 must arrive in
		// WheelH() and -2.25 in Wheel(). Both values are exact in binary and print without
		// rounding.
		mouse->onScroll(1.5, -2.25);
		ASSERT_TRUE(System::Update());
		EXPECT_EQ(Evaluate(U"double", U"Mouse::Wheel()"), ScriptText(Mouse::Wheel()));
		EXPECT_EQ(Evaluate(U"double", U"Mouse::WheelH()"), ScriptText(Mouse::WheelH()));
		// The literals pin the axes: if the engine swapped them, the script and C++ would still
		// agree in the two checks above.
		EXPECT_EQ(Evaluate(U"double", U"Mouse::Wheel()"), U"-2.25");
		EXPECT_EQ(Evaluate(U"double", U"Mouse::WheelH()"), U"1.5");
		// The wheel holds one frame's movement, so a step without scrolling brings it back to 0.
		ASSERT_TRUE(System::Update());
		EXPECT_EQ(Evaluate(U"double", U"Mouse::Wheel()"), U"0");
	}

	TEST(XInputBinding, ButtonsAndUsers)
	{
		struct Case
		{
			const char* type;
			const char* expression;
			String expected;
		};
		// Connection rows take their expected value from C++, so they hold with or without a
		// controller plugged in. The index 4294967297 is 2^32 + 1; cut to 32 bits it would become
		// 1 and pick a real user. An XInput_impl made from it stores 4294967295, the largest
		// uint32, as its playerIndex.
		const Case cases[] = {
		    {"uint32", "XInput(0).buttonA.asUint32()", Number(Input{InputDevice::XInput, 12, 0}.asUint32())},
		    {"uint8", "XInput(0).buttonA.code()", U"12"},
		    {"uint8", "XInput(2).buttonA.playerIndex()", U"2"},
		    {"uint32", "XInput(3).playerIndex", U"3"},
		    {"uint8", "XInput(1).buttonY.code()", U"15"},
		    {"uint8", "XInput(1).buttonLB.code()", U"8"},
		    {"bool", "XInput(0).buttonStart == XInput(0).buttonMenu", U"true"},
		    {"bool", "XInput(0).buttonBack == XInput(0).buttonView", U"true"},
		    {"bool", "XInput(0).isConnected()", ScriptText(XInput(0).isConnected())},
		    {"bool", "XInput(0) ? true : false", ScriptText(XInput(0).isConnected())},
		    // The whole 64-bit index reaches the engine: past the last user is its out-of-range record, never the
		    // user of the index's low 32 bits.
		    {"uint32", "XInput(4).playerIndex", Number(XInput(4).playerIndex)},
		    {"uint32", "XInput(4294967297).playerIndex", Number(XInput(4294967297ull).playerIndex)},
		    {"bool", "XInput(4294967297).playerIndex == XInput(1).playerIndex", U"false"},
		    {"bool", "XInput(4294967297).isConnected()", U"false"},
		    {"uint32", "XInput_impl(1).playerIndex", U"1"},
		    {"uint8", "XInput_impl(1).buttonA.playerIndex()", U"1"},
		    {"uint32", "XInput_impl(1).buttonX.asUint32()", Number(Input{InputDevice::XInput, 14, 1}.asUint32())},
		    {"double", "XInput_impl(1).leftTrigger + XInput_impl(1).rightTrigger + XInput_impl(1).leftThumbX + "
		               "XInput_impl(1).leftThumbY + XInput_impl(1).rightThumbX + XInput_impl(1).rightThumbY",
		     U"0"},
		    {"uint32", "XInput_impl(4294967297).playerIndex", U"4294967295"},
		    {"double", "XInputVibration().leftMotor + XInputVibration().rightMotor", U"0"},
		};
		for (const Case& c : cases)
		{
			EXPECT_EQ(Evaluate(Text(c.type), Text(c.expression)), c.expected) << c.expression;
		}
	}

	// Sets stick positions by hand on an XInput_impl, in the script and in C++, and compares the
	// directions they give, so no controller is needed.
	TEST(XInputBinding, StickDirectionsOfAScriptMadeState)
	{
		struct Case
		{
			// Numerators over a denominator of 8, so that the script and C++ read the same doubles.
			int x, y;
			// Negative means that the script call leaves the argument out; otherwise it is a
			// numerator over 8, like x and y.
			int threshold;
		};
		// Covers the centre, the axes, the diagonals and slanted positions, then the edges of the
		// threshold: 1/8 is 0.125 and below the default 0.2, 2/8 is 0.25 and above it, {0, 2, 2}
		// lies exactly on its threshold, and 9/8 is beyond full deflection.
		const Case cases[] = {
		    {0, 0, -1}, {0, 0, 0}, {0, 8, -1}, {8, 0, -1}, {0, -8, -1}, {-8, 0, -1},
		    {8, 8, -1}, {8, -8, -1}, {-8, -8, -1}, {-8, 8, -1},
		    {1, 0, -1}, {2, 0, -1}, {0, 2, 2}, {0, 1, 2}, {3, 8, -1}, {8, 3, -1}, {-3, 8, -1}, {-8, -3, -1},
		    {1, 1, 0}, {-1, 0, 0}, {0, 8, 9}, {0, 8, 8},
		};
		for (const Case& c : cases)
		{
			XInput_impl state(0);
			state.leftThumbX = c.x / 8.0;
			state.leftThumbY = c.y / 8.0;
			// The right stick is the left one mirrored in x, so a binding that read the wrong
			// stick would give another direction whenever x matters: for x = 8 the left is at 1.0
			// and the right at -1.0.
			state.rightThumbX = -c.x / 8.0;
			state.rightThumbY = c.y / 8.0;
			const std::string threshold = (c.threshold < 0) ? "" : fmt::format("{} / 8.0", c.threshold);
			// C++ passes 0.2 explicitly where the script omits the argument, so the script's
			// default has to act like 0.2.
			const double t = (c.threshold < 0) ? 0.2 : (c.threshold / 8.0);
			// The parentheses around {0} are needed for negative numbers: -8 gives "-(-8)",
			// whereas "--8" would be read as a decrement.
			const std::string setup = fmt::format(
			    "XInput_impl s(0); s.leftThumbX = {0} / 8.0; s.leftThumbY = {1} / 8.0; s.rightThumbX = -({0}) / 8.0; "
			    "s.rightThumbY = {1} / 8.0; ",
			    c.x, c.y);
			const struct
			{
				const char* member;
				Optional<int32> expected;
			} directions[] = {
			    {"leftThumbD4", state.leftThumbD4(t)},
			    {"leftThumbD8", state.leftThumbD8(t)},
			    {"rightThumbD4", state.rightThumbD4(t)},
			    {"rightThumbD8", state.rightThumbD8(t)},
			};
			for (const auto& d : directions)
			{
				// An empty Optional is turned into -1 so that one int32 carries both outcomes;
				// directions count from 0, so the two don't collide.
				const std::string body = setup + "Optional<int32> d = s." + d.member + "(" + threshold +
				                         "); return d.has_value() ? d.value() : -1;";
				EXPECT_EQ(RunBody(U"int32", Text(body)), ScriptText(int64{d.expected ? *d.expected : -1}))
				    << body;
			}
		}
		// The documented cases: centred, full up, full right, and a threshold of 0.
		EXPECT_EQ(RunBody(U"bool", U"XInput_impl s(0); return s.leftThumbD4().has_value();"), U"false");
		EXPECT_EQ(RunBody(U"int32", U"XInput_impl s(0); s.leftThumbY = 1; return s.leftThumbD4().value();"), U"0");
		EXPECT_EQ(RunBody(U"int32", U"XInput_impl s(0); s.leftThumbX = 1; return s.leftThumbD4().value();"), U"1");
		// With a threshold of 0 even a centred stick has a direction, and it is 0, the same as
		// full up.
		EXPECT_EQ(RunBody(U"int32", U"XInput_impl s(0); return s.leftThumbD4(0).value();"), U"0");
	}

	TEST(XInputBinding, VibrationGoesToTheEngine)
	{
		// Both motors are folded into one number: 0.5 * 10 + 0.25 is 5.25, while swapped motors
		// would give 3.
		const String script = RunBody(U"double", U"XInputVibration v; v.leftMotor = 0.5; v.rightMotor = 0.25; "
		                                         U"XInput(0).setVibration(v); return XInput(0).getVibration().leftMotor "
		                                         U"* 10 + XInput(0).getVibration().rightMotor;");
		// Set again from C++ only after the script has run, so the script's reading can't come
		// from this call. The expected value is what the engine reports back.
		XInput(0).setVibration(XInputVibration{0.5, 0.25});
		EXPECT_EQ(script, ScriptText(XInput(0).getVibration().leftMotor * 10 + XInput(0).getVibration().rightMotor));
		// Pausing and resuming after a stop must not bring the old vibration back. This also
		// leaves user 0 with its vibration stopped.
		EXPECT_EQ(RunBody(U"double", U"XInput(0).stopVibration(); XInput(0).pauseVibration(); "
		                             U"XInput(0).resumeVibration(); return XInput(0).getVibration().leftMotor;"),
		          U"0");
	}
}
