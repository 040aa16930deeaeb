/*
 * Implements the functions and small input objects that programs use for keyboard, mouse, cursor,
 * text and controllers. Much of it passes straight to an engine component, which holds the state.
 * The work done here is editing a string from typed characters, scaling analog values past a dead
 * zone, and turning stick positions into four or eight directions. The controller objects carry a
 * player index and use it to address their slot in the component.
 */
#include <cmath>
#include "core/engine/EngineCore.hpp"
#include "window/cursor/IZelvoCursor.hpp"
#include "window/gamepad/IZelvoGamepad.hpp"
#include "window/keyboard/IZelvoKeyboard.hpp"
#include "window/mouse/IZelvoMouse.hpp"
#include "window/textinput/CTextInput.hpp"
#include "window/window/IZelvoWindow.hpp"
#include "window/xinput/IZelvoXInput.hpp"
#include "zlv/Cursor.hpp"
#include "zlv/Gamepad.hpp"
#include "zlv/Keyboard.hpp"
#include "zlv/Mouse.hpp"
#include "zlv/TextInput.hpp"
#include "zlv/XInput.hpp"

namespace zlv
{
	namespace Keyboard
	{
		const Array<Input>& GetAllInputs()
		{
			return ZELVO_ENGINE(Keyboard)->getAllInputs();
		}
	}

	namespace Mouse
	{
		double Wheel()
		{
			return ZELVO_ENGINE(Mouse)->wheel().y;
		}
		double WheelH()
		{
			return ZELVO_ENGINE(Mouse)->wheel().x;
		}
		const Array<Input>& GetAllInputs()
		{
			return ZELVO_ENGINE(Mouse)->getAllInputs();
		}
	}

	namespace Cursor
	{
		namespace
		{
			const CursorState& State()
			{
				return ZELVO_ENGINE(Cursor)->getState();
			}
		}

		Point Pos()
		{
			return State().point;
		}
		Point PreviousPos()
		{
			return State().previousPoint;
		}
		Point Delta()
		{
			return State().deltaPoint;
		}
		Vec2 PosF()
		{
			return State().vec2;
		}
		Vec2 PreviousPosF()
		{
			return State().previousVec2;
		}
		Vec2 DeltaF()
		{
			return State().deltaVec2;
		}
		Point PosRaw()
		{
			return State().raw;
		}
		Point PreviousPosRaw()
		{
			return State().previousRaw;
		}
		Point DeltaRaw()
		{
			return State().deltaRaw;
		}
		Point ScreenPos()
		{
			return State().screen;
		}
		Point ScreenPreviousPos()
		{
			return State().previousScreen;
		}
		Point ScreenDelta()
		{
			return State().deltaScreen;
		}

		// The upper bounds are exclusive: in a frame buffer 1280 wide, a raw x of 1279 is inside
		// and 1280 is outside.
		bool OnClientRect()
		{
			const Point raw = State().raw;
			const Point size = ZELVO_ENGINE(Window)->getState().frameBufferSize;
			return (0 <= raw.x) && (raw.x < size.x) && (0 <= raw.y) && (raw.y < size.y);
		}

		void SetPos(const int32 x, const int32 y)
		{
			ZELVO_ENGINE(Cursor)->setPos(Point{x, y});
		}
		void SetPos(const Point pos)
		{
			ZELVO_ENGINE(Cursor)->setPos(pos);
		}
		void ClipToWindow(const bool clip)
		{
			ZELVO_ENGINE(Cursor)->clipToWindow(clip);
		}
		bool IsClippedToWindow()
		{
			return ZELVO_ENGINE(Cursor)->isClippedToWindow();
		}
		void SetDefaultStyle(const CursorStyle style)
		{
			ZELVO_ENGINE(Cursor)->setDefaultStyle(style);
		}
		void RequestStyle(const CursorStyle style)
		{
			ZELVO_ENGINE(Cursor)->requestStyle(style);
		}
		const Mat3x2& GetLocalTransform()
		{
			return ZELVO_ENGINE(Cursor)->getLocalTransform();
		}
		const Mat3x2& GetCameraTransform()
		{
			return ZELVO_ENGINE(Cursor)->getCameraTransform();
		}
		void SetLocalTransform(const Mat3x2& matrix)
		{
			ZELVO_ENGINE(Cursor)->setLocalTransform(matrix);
		}
		void SetCameraTransform(const Mat3x2& matrix)
		{
			ZELVO_ENGINE(Cursor)->setCameraTransform(matrix);
		}
	}

	namespace TextInput
	{
		String GetRawInput()
		{
			return ZELVO_ENGINE(TextInput)->getChars();
		}

		// Applies the typed characters to text in order and returns the new cursor. With text ab,
		// cursor 1 and x typed, the text becomes axb and the cursor 2. With nothing typed the
		// cursor comes back as given, not limited to the text's length.
		size_t UpdateText(String& text, size_t cursor, const TextInputMode mode)
		{
			const String chars = ZELVO_ENGINE(TextInput)->getChars();
			if (chars.empty())
			{
				return cursor;
			}
			const uint32 flags = static_cast<uint32>(mode);
			// A cursor past the end would make begin() + cursor an invalid iterator.
			cursor = std::min(cursor, text.size());
			for (const char32 ch : chars)
			{
				switch (ch)
				{
					case 13:
						if (flags & static_cast<uint32>(TextInputMode::AllowEnter))
						{
							// Enter arrives as a carriage return, 13, and is stored as a newline.
							text.insert(text.begin() + static_cast<std::ptrdiff_t>(cursor++), U'\n');
						}
						break;
					case 8:
						if ((flags & static_cast<uint32>(TextInputMode::AllowBackSpace)) && (cursor > 0))
						{
							// Backspace removes the character before the cursor and moves it back;
							// Delete, 127, removes the one at the cursor, which stays.
							text.erase(--cursor, 1);
						}
						break;
					case 9:
						if (flags & static_cast<uint32>(TextInputMode::AllowTab))
						{
							text.insert(text.begin() + static_cast<std::ptrdiff_t>(cursor++), U'\t');
						}
						break;
					case 127:
						if ((flags & static_cast<uint32>(TextInputMode::AllowDelete)) && (cursor < text.size()))
						{
							text.erase(cursor, 1);
						}
						break;
					default:
						// Drops the remaining control characters, 0 to 31 and 128 to 159. A line
						// feed, 10, is among them, so newlines come only from 13.
						if ((ch < 32) || ((128 <= ch) && (ch <= 159)))
						{
							break;
						}
						text.insert(text.begin() + static_cast<std::ptrdiff_t>(cursor++), ch);
						break;
				}
			}
			return cursor;
		}

		// The cursor is at the end, so typed text is appended and Delete finds nothing to remove.
		void UpdateText(String& text, const TextInputMode mode)
		{
			(void)UpdateText(text, text.size(), mode);
		}

		String GetEditingText()
		{
			return ZELVO_ENGINE(TextInput)->getEditingText();
		}

		std::pair<int32, int32> GetEditingCursor()
		{
			return ZELVO_ENGINE(TextInput)->getEditingCursor();
		}
	}

	namespace detail
	{
		// Values from -a to a give 0 and the rest up to m is stretched over the full range, so the
		// output leaves 0 without a jump. With a 0.2 and m 1.0, v 0.6 gives 0.4 / 0.8 = 0.5, and a
		// v beyond m is clamped to 1.
		double ApplyDeadZone(const double v, const double a, const double m) noexcept
		{
			// A maximum at (or inside) the dead zone leaves no range to scale into: everything past the dead zone
			// is then full deflection instead of a division by zero.
			const double range = (m - a);
			if (v < -a)
			{
				return (range > 0.0) ? std::clamp((v + a) / range, -1.0, 1.0) : -1.0;
			}
			if (v > a)
			{
				return (range > 0.0) ? std::clamp((v - a) / range, -1.0, 1.0) : 1.0;
			}
			return 0.0;
		}

		namespace
		{
			// Angle in degrees, above -180 and up to 180, or none when the stick is nearer to the
			// centre than the threshold. Passing x first to atan2 puts 0 along positive y and
			// makes the angle grow towards positive x: (1, 0) gives 90.
			Optional<double> StickAngle(const double x, const double y, const double threshold) noexcept
			{
				if (std::sqrt(x * x + y * y) < threshold)
				{
					return none;
				}
				double angle = std::atan2(x, y);
				// atan2 returns -pi for a negative zero x with a negative y; folding it onto pi
				// leaves one value for that direction.
				if (angle <= -3.141592653589793)
				{
					angle += 2 * 3.141592653589793;
				}
				return angle * 57.29577951308232;
			}
		}

		// Quarters numbered from positive y towards positive x: angle 90 gives 1 and -90 gives 3.
		// A boundary belongs to the sector below it, so exactly 45 gives 0. Sector 2 straddles 180
		// and is therefore returned at both ends.
		Optional<int32> StickD4(const double x, const double y, const double threshold) noexcept
		{
			const auto angle = StickAngle(x, y, threshold);
			if (not angle)
			{
				return none;
			}
			const double a = *angle;
			if (a <= -135)
				return 2;
			if (a <= -45)
				return 3;
			if (a <= 45)
				return 0;
			if (a <= 135)
				return 1;
			return 2;
		}

		Optional<int32> StickD8(const double x, const double y, const double threshold) noexcept
		{
			const auto angle = StickAngle(x, y, threshold);
			if (not angle)
			{
				return none;
			}
			// Each bound is the upper edge of its sector, 45 degrees wide and centred on a
			// multiple of 45. Angle 45 passes 22.5, stops at 67.5 and gives 1.
			const double bounds[8] = {-157.5, -112.5, -67.5, -22.5, 22.5, 67.5, 112.5, 157.5};
			const int32 results[8] = {4, 5, 6, 7, 0, 1, 2, 3};
			for (size_t i = 0; i < 8; ++i)
			{
				if (*angle <= bounds[i])
				{
					return results[i];
				}
			}
			// Above 157.5 lies the other half of sector 4, whose first half is the table's first
			// entry.
			return 4;
		}
	}

	// The codes are those Input::name looks up in XInputNames. Start and Menu share code 4, Back
	// and View share code 5, so either name reads the same state.
	XInput_impl::XInput_impl(const uint32 player) noexcept : playerIndex(player)
	{
		const uint8 p = static_cast<uint8>(player);
		auto make = [p](uint8 code) { return Input{InputDevice::XInput, code, p}; };
		buttonUp = make(0);
		buttonDown = make(1);
		buttonLeft = make(2);
		buttonRight = make(3);
		buttonStart = buttonMenu = make(4);
		buttonBack = buttonView = make(5);
		buttonLThumb = make(6);
		buttonRThumb = make(7);
		buttonLB = make(8);
		buttonRB = make(9);
		buttonA = make(12);
		buttonB = make(13);
		buttonX = make(14);
		buttonY = make(15);
	}

	bool XInput_impl::isConnected() const
	{
		return ZELVO_ENGINE(XInput)->isConnected(playerIndex);
	}

	void XInput_impl::setLeftTriggerDeadZone(const DeadZone& d)
	{
		// The second argument selects the control: 0 left trigger, 1 right trigger, 2 left thumb,
		// 3 right thumb.
		ZELVO_ENGINE(XInput)->setDeadZone(playerIndex, 0, d);
	}
	void XInput_impl::setRightTriggerDeadZone(const DeadZone& d)
	{
		ZELVO_ENGINE(XInput)->setDeadZone(playerIndex, 1, d);
	}
	void XInput_impl::setLeftThumbDeadZone(const DeadZone& d)
	{
		ZELVO_ENGINE(XInput)->setDeadZone(playerIndex, 2, d);
	}
	void XInput_impl::setRightThumbDeadZone(const DeadZone& d)
	{
		ZELVO_ENGINE(XInput)->setDeadZone(playerIndex, 3, d);
	}

	Optional<int32> XInput_impl::leftThumbD4(const double t) const
	{
		return detail::StickD4(leftThumbX, leftThumbY, t);
	}
	Optional<int32> XInput_impl::rightThumbD4(const double t) const
	{
		return detail::StickD4(rightThumbX, rightThumbY, t);
	}
	Optional<int32> XInput_impl::leftThumbD8(const double t) const
	{
		return detail::StickD8(leftThumbX, leftThumbY, t);
	}
	Optional<int32> XInput_impl::rightThumbD8(const double t) const
	{
		return detail::StickD8(rightThumbX, rightThumbY, t);
	}

	void XInput_impl::setVibration(const XInputVibration& v) const
	{
		ZELVO_ENGINE(XInput)->setVibration(playerIndex, v);
	}
	const XInputVibration& XInput_impl::getVibration() const
	{
		return ZELVO_ENGINE(XInput)->getVibration(playerIndex);
	}
	void XInput_impl::stopVibration() const
	{
		setVibration(XInputVibration{0.0, 0.0});
	}
	void XInput_impl::pauseVibration() const
	{
		ZELVO_ENGINE(XInput)->pauseVibration(playerIndex);
	}
	void XInput_impl::resumeVibration() const
	{
		ZELVO_ENGINE(XInput)->resumeVibration(playerIndex);
	}

	XInput_impl& XInput_helper::operator()(const size_t playerIndex) const
	{
		return ZELVO_ENGINE(XInput)->getInput(playerIndex);
	}

	bool Gamepad_impl::isConnected() const
	{
		return ZELVO_ENGINE(Gamepad)->isConnected(playerIndex);
	}
	const GamepadDescriptor& Gamepad_impl::getInfo() const
	{
		return ZELVO_ENGINE(Gamepad)->getInfo(playerIndex);
	}
	Optional<int32> Gamepad_impl::povAngle() const
	{
		return ZELVO_ENGINE(Gamepad)->povAngle(playerIndex);
	}

	// With CGamepad, an index of 16 or more yields an empty record instead of failing, and the
	// call may start the joystick subsystem.
	const Gamepad_impl& Gamepad_helper::operator()(const size_t playerIndex) const
	{
		return ZELVO_ENGINE(Gamepad)->getInput(playerIndex);
	}

	namespace System
	{
		Array<GamepadDescriptor> EnumerateGamepads()
		{
			return ZELVO_ENGINE(Gamepad)->enumerate();
		}
	}
}
