// XInput from a script with a controller plugged in: one of SDL's virtual controllers, its buttons and sticks set
// where the driver would set them, read by the script and by the same C++ calls after each frame step.
#include <gtest/gtest.h>
#include <SDL2/SDL.h>
#include "ScriptTestHost.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/system/IZelvoSystem.hpp"
#include "zlv/System.hpp"
#include "zlv/XInput.hpp"

namespace zlv::test::XInputControllerTests
{
	namespace
	{
		// Owns one virtual controller for the length of a scope: the constructor attaches and
		// opens it, the destructor closes and detaches it and lets the engine take notice. Failure
		// shows as a null joystick().
		class VirtualPad
		{
		public:
			VirtualPad()
			{
				SDL_VirtualJoystickDesc desc;
				// Members not set below, among them the optional callbacks, must be zero rather
				// than leftover stack data.
				SDL_zero(desc);
				// SDL refuses to attach a description whose version doesn't match its own.
				desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
				desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
				// The counts come from the controller enums, so the test can use SDL_CONTROLLER_*
				// values directly as axis and button indexes.
				desc.naxes = SDL_CONTROLLER_AXIS_MAX;
				desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
				desc.name = "Zelvo Script Test Pad";
				const int index = SDL_JoystickAttachVirtualEx(&desc);
				if (index >= 0)
				{
					// A device index can shift as devices come and go, while the instance ID stays
					// with the device, so the ID is what the destructor searches by.
					m_id = SDL_JoystickGetDeviceInstanceID(index);
					m_joystick = SDL_JoystickOpen(index);
				}
			}

			~VirtualPad()
			{
				if (m_joystick != nullptr)
				{
					SDL_JoystickClose(m_joystick);
				}
				// This also runs when attaching worked but opening failed. If attaching failed,
				// m_id is still -1, which matches no present device.
				for (int i = 0; i < SDL_NumJoysticks(); ++i)
				{
					if (SDL_JoystickGetDeviceInstanceID(i) == m_id)
					{
						SDL_JoystickDetachVirtual(i);
						break;
					}
				}
				// The engine is told and stepped one frame after the detach, so it can notice the
				// loss before the next test.
				ZELVO_ENGINE(System)->onDeviceChange();
				(void)System::Update();
			}

			// A copy would close the same handle and detach the same device twice.
			VirtualPad(const VirtualPad&) = delete;
			VirtualPad& operator=(const VirtualPad&) = delete;

			[[nodiscard]] SDL_Joystick* joystick() const noexcept { return m_joystick; }

		private:
			SDL_JoystickID m_id = -1;
			SDL_Joystick* m_joystick = nullptr;
		};

		// The condition is tested before each step and once more after the last: 120 frames allow
		// up to 120 updates and 121 tests. An update that returns false ends the wait as a
		// failure.
		bool FramesUntil(bool (*condition)(), const int frames)
		{
			for (int i = 0; i < frames; ++i)
			{
				if (condition())
				{
					return true;
				}
				if (not System::Update())
				{
					return false;
				}
			}
			return condition();
		}
	}

	TEST(XInputController, ButtonsAndSticksReachTheScript)
	{
		// The pad lives until the test returns, so a skip or a failed ASSERT also detaches it.
		VirtualPad pad;
		if (pad.joystick() == nullptr)
		{
			GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
		}
		// What the window reports when a device comes or goes; the headless engine's window sees no such events.
		ZELVO_ENGINE(System)->onDeviceChange();
		ASSERT_TRUE(FramesUntil([] { return XInput(0).isConnected(); }, 120));
		EXPECT_EQ(Evaluate(U"bool", U"XInput(0).isConnected()"), U"true");
		EXPECT_EQ(Evaluate(U"bool", U"XInput(0) ? true : false"), U"true");
		// Slot 1 is compared with C++ instead of a fixed false, so another controller on the
		// machine doesn't fail the test.
		EXPECT_EQ(Evaluate(U"bool", U"XInput(1).isConnected()"), ScriptText(XInput(1).isConnected()));

		// Input is set before the frame step that reads it. 32767 is the top of SDL's signed
		// 16-bit axis range, so the stick is fully right.
		SDL_JoystickSetVirtualButton(pad.joystick(), SDL_CONTROLLER_BUTTON_A, 1);
		SDL_JoystickSetVirtualAxis(pad.joystick(), SDL_CONTROLLER_AXIS_LEFTX, 32767);
		SDL_JoystickSetVirtualAxis(pad.joystick(), SDL_CONTROLLER_AXIS_LEFTY, 0);
		ASSERT_TRUE(System::Update());
		// down() holds only in the frame where the press arrives, so no update may come between
		// the step above and this line.
		EXPECT_EQ(Evaluate(U"bool", U"XInput(0).buttonA.down()"), U"true");
		EXPECT_EQ(Evaluate(U"bool", U"XInput(0).buttonA.pressed()"), U"true");
		EXPECT_EQ(Evaluate(U"bool", U"XInput(0).buttonB.pressed()"), U"false");
		EXPECT_EQ(Evaluate(U"double", U"XInput(0).leftThumbX"), ScriptText(XInput(0).leftThumbX));
		EXPECT_EQ(Evaluate(U"double", U"XInput(0).leftThumbY"), ScriptText(XInput(0).leftThumbY));
		EXPECT_EQ(Evaluate(U"int32", U"XInput(0).leftThumbD4().value()"), U"1");
		// A copy keeps the axes of its frame; its buttons still ask the live state.
		EXPECT_EQ(RunBody(U"String", U"XInput_impl copy = XInput(0); System::Update(); "
		                             U"return (copy.leftThumbX > 0.5 ? \"right\" : \"centre\") + \" \" + "
		                             U"(copy.buttonA.down() ? \"down\" : \"held\");"),
		          U"right held");

		// Release and centring need a frame step as well, and up() is read in that same frame.
		SDL_JoystickSetVirtualButton(pad.joystick(), SDL_CONTROLLER_BUTTON_A, 0);
		SDL_JoystickSetVirtualAxis(pad.joystick(), SDL_CONTROLLER_AXIS_LEFTX, 0);
		ASSERT_TRUE(System::Update());
		EXPECT_EQ(Evaluate(U"bool", U"XInput(0).buttonA.up()"), U"true");
		EXPECT_EQ(Evaluate(U"bool", U"XInput(0).leftThumbD4().has_value()"), U"false");

		// The motors get different values, so swapping them would show. 0.5 and 0.25 are exact in
		// binary, which allows exact comparison.
		const String motor = RunBody(U"double", U"XInputVibration v; v.leftMotor = 0.5; v.rightMotor = 0.25; "
		                                        U"XInput(0).setVibration(v); return XInput(0).getVibration().rightMotor;");
		EXPECT_EQ(motor, U"0.25");
		EXPECT_EQ(motor, ScriptText(XInput(0).getVibration().rightMotor));
		EXPECT_EQ(XInput(0).getVibration().leftMotor, 0.5);
		// leftMotor was 0.5 just before, so "0" can only come from the stop.
		EXPECT_EQ(RunBody(U"double", U"XInput(0).stopVibration(); return XInput(0).getVibration().leftMotor;"), U"0");
	}
}
