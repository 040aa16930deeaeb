/*
 * Pins the value semantics of Input: its packed form, equality, ordering and display names, plus
 * the result of an empty InputSet. The checks build inputs directly or use the predefined
 * constants.
 */
#include <gtest/gtest.h>
#include <zlv/InputGroups.hpp>
#include <zlv/Keyboard.hpp>
#include <zlv/Mouse.hpp>

namespace zlv
{
	TEST(Input, DefaultIsUndefinedAndQuiet)
	{
		const Input input;
		EXPECT_EQ(input.deviceType(), InputDevice::Undefined);
		EXPECT_EQ(input.asUint32(), 0u);
		EXPECT_FALSE(input.down());
		EXPECT_EQ(input.pressedDuration().count(), 0.0);
		EXPECT_EQ(input.name(), String{});
	}

	TEST(Input, PacksDeviceCodeAndPlayerLittleEndian)
	{
		const Input input{InputDevice::XInput, 12, 3};
		// The device is the lowest byte (4), then the code (12 is 0x0C), then the player (3).
		EXPECT_EQ(input.asUint32(), 0x00030C04u);
		EXPECT_EQ(input.code(), 12);
		EXPECT_EQ(input.playerIndex(), 3);
	}

	TEST(Input, ConstantsSharingACodeAreEqual)
	{
		EXPECT_EQ(KeyColon_JIS, KeySemicolon_US);
		EXPECT_EQ(KeyYen_JIS, KeyBackslash_US);
		EXPECT_EQ(KeyA.code(), 0x41);
		EXPECT_EQ(KeyF1.code(), 0x70);
		EXPECT_EQ(KeyPrintScreen.code(), 0x2C);
		// Function keys run on from F1 at 0x70, which is 112, so F24 is 112 + 23 = 135.
		EXPECT_EQ(KeyF24.code(), 135);
	}

	TEST(Input, OrdersByteWiseDeviceFirst)
	{
		struct Case
		{
			Input a, b;
			int32 expected;
		};
		// The last case separates byte order from integer order: code 1 with player 0 packs to a
		// smaller number than code 0 with player 1, yet must compare greater because the code is
		// compared before the player.
		const Case cases[] = {
		    {KeyA, MouseL, -1},
		    {KeyA, KeyB, -1},
		    {KeyB, KeyA, 1},
		    {KeyA, KeyA, 0},
		    {Input{InputDevice::Gamepad, 1, 0}, Input{InputDevice::Gamepad, 0, 1}, 1},
		};
		for (const auto& c : cases)
		{
			EXPECT_EQ(c.a.compare(c.b), c.expected) << c.a.asUint32() << " vs " << c.b.asUint32();
			EXPECT_EQ((c.a < c.b), (c.expected < 0));
		}
	}

	TEST(Input, NamesOfDevicesWithoutAComponentTable)
	{
		struct Case
		{
			Input input;
			const char32* name;
		};
		// Gamepad codes from 128 name hat directions, lower ones plain buttons. The player index
		// never appears in the name, and an unassigned XInput code still gets a text.
		const Case cases[] = {
		    {Input{InputDevice::Gamepad, 130, 0}, U"Gamepad-POV_D"},
		    {Input{InputDevice::Gamepad, 128, 2}, U"Gamepad-POV_U"},
		    {Input{InputDevice::Gamepad, 7, 0}, U"Gamepad-Button7"},
		    {Input{InputDevice::XInput, 12, 1}, U"XInput-A"},
		    {Input{InputDevice::XInput, 4, 0}, U"XInput-Menu(Start)"},
		    {Input{InputDevice::XInput, 10, 0}, U"XInput-Unknown"},
		    {MouseX1, U"MouseX1"},
		    {MouseL, U"MouseL"},
		    {Input{}, U""},
		};
		for (const auto& c : cases)
		{
			EXPECT_EQ(c.input.name(), String{c.name});
		}
	}

	TEST(InputSet, EmptySetIsNeverDown)
	{
		EXPECT_FALSE(InputSet{}.down());
	}
}
