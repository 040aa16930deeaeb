#pragma once
// Up to four standard game controllers (players 0 to 3, in connection order).
#include "Common.hpp"
#include "Input.hpp"

namespace zlv
{
	enum class DeadZoneType : uint8
	{
		None = 0,
		Independent = 1,
		Circular = 2,
	};

	struct DeadZone
	{
		double size = 0.0;
		double maximum = 1.0;
		DeadZoneType type = DeadZoneType::None;
	};

	struct XInputVibration
	{
		double leftMotor = 0.0;
		double rightMotor = 0.0;
	};

	struct XInput_impl
	{
		uint32 playerIndex = 0;
		Input buttonUp, buttonDown, buttonLeft, buttonRight;
		Input buttonStart, buttonMenu, buttonBack, buttonView;
		Input buttonLThumb, buttonRThumb, buttonLB, buttonRB;
		Input buttonA, buttonB, buttonX, buttonY;
		double leftTrigger = 0.0;
		double rightTrigger = 0.0;
		double leftThumbX = 0.0;
		double leftThumbY = 0.0;
		double rightThumbX = 0.0;
		double rightThumbY = 0.0;

		XInput_impl() = default;
		explicit XInput_impl(uint32 player) noexcept;

		[[nodiscard]] bool isConnected() const;
		[[nodiscard]] explicit operator bool() const { return isConnected(); }

		void setLeftTriggerDeadZone(const DeadZone& deadZone);
		void setRightTriggerDeadZone(const DeadZone& deadZone);
		void setLeftThumbDeadZone(const DeadZone& deadZone);
		void setRightThumbDeadZone(const DeadZone& deadZone);

		// Direction of a stick: 0 up, 1 right, 2 down, 3 left; none below the threshold.
		[[nodiscard]] Optional<int32> leftThumbD4(double threshold = 0.2) const;
		[[nodiscard]] Optional<int32> rightThumbD4(double threshold = 0.2) const;
		// Direction of a stick in eight steps clockwise from up (0) to up-left (7).
		[[nodiscard]] Optional<int32> leftThumbD8(double threshold = 0.2) const;
		[[nodiscard]] Optional<int32> rightThumbD8(double threshold = 0.2) const;

		void setVibration(const XInputVibration& vibration) const;
		[[nodiscard]] const XInputVibration& getVibration() const;
		void stopVibration() const;
		void pauseVibration() const;
		void resumeVibration() const;
	};

	namespace detail
	{
		[[nodiscard]] Optional<int32> StickD4(double x, double y, double threshold) noexcept;
		[[nodiscard]] Optional<int32> StickD8(double x, double y, double threshold) noexcept;
		// One axis through a dead zone of size `size` and maximum `maximum`.
		[[nodiscard]] double ApplyDeadZone(double value, double size, double maximum) noexcept;
	}

	struct XInput_helper
	{
		[[nodiscard]] XInput_impl& operator()(size_t playerIndex) const;
	};

	inline constexpr XInput_helper XInput;
}
