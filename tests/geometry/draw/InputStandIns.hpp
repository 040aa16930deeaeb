/*
 * Lets a test decide what the engine reports about the pointer. Constructing the guard puts its
 * own cursor and mouse into the engine's pointer slots, so queries that go through the engine read
 * fields the test has just written. The engine core must already exist, and it must outlive the
 * guard, because both the constructor and the destructor fetch it.
 */
#pragma once
// A cursor and a mouse whose state a test sets directly, installed in the engine for one test.
#include <array>
#include "core/engine/EngineCore.hpp"
#include "window/cursor/IZelvoCursor.hpp"
#include "window/mouse/IZelvoMouse.hpp"
#include "zlv/Image.hpp"

namespace zlv::test
{
	// Holds only the state a test writes. Setters drop their arguments and the three transforms
	// stay identity.
	class StandInCursor final : public IZelvoCursor
	{
	public:
		CursorState state;

		void init() override {}
		bool update() override { return true; }
		const CursorState& getState() const noexcept override { return state; }
		bool setPos(Point) override { return false; }
		const Mat3x2& getLocalTransform() const noexcept override { return m_identity; }
		const Mat3x2& getCameraTransform() const noexcept override { return m_identity; }
		const Mat3x2& getScreenTransform() const noexcept override { return m_identity; }
		void setLocalTransform(const Mat3x2&) override {}
		void setCameraTransform(const Mat3x2&) override {}
		void setScreenTransform(const Mat3x2&) override {}
		bool isClippedToWindow() const noexcept override { return false; }
		void clipToWindow(bool) override {}
		void setDefaultStyle(CursorStyle) override {}
		void requestStyle(StringView) override {}
		void requestStyle(CursorStyle) override {}
		bool registerCursor(StringView, const Image&, Point) override { return false; }

	private:
		// A member and not a temporary, because the transform getters return references.
		Mat3x2 m_identity = Mat3x2::Identity();
	};

	class StandInMouse final : public IZelvoMouse
	{
	public:
		// Indexed by button code and all false at first. The three arrays are independent: setting
		// one does not update the others.
		std::array<bool, 8> isDown{}, isPressed{}, isUp{};

		void init() override {}
		void update() override {}
		// The range check comes first, so a code of 8 or more answers false instead of reading
		// past the array.
		bool down(uint8 code) const override { return code < 8 && isDown[code]; }
		bool pressed(uint8 code) const override { return code < 8 && isPressed[code]; }
		bool up(uint8 code) const override { return code < 8 && isUp[code]; }
		void clearInput(uint8) override {}
		bool cleared(uint8) const override { return false; }
		Duration pressedDuration(uint8) const override { return Duration{0.0}; }
		const Array<Input>& getAllInputs() const noexcept override { return m_inputs; }
		const Vec2& wheel() const noexcept override { return m_wheel; }
		void onScroll(double, double) override {}

	private:
		Array<Input> m_inputs;
		Vec2 m_wheel{0, 0};
	};

	// Swaps the stand-ins into the engine's slots and the engine's own components back on destruction.
	class InputStandIns
	{
	public:
		StandInCursor cursor;
		StandInMouse mouse;

		// The previous pointers are saved before the slots are overwritten; the destructor needs
		// them.
		InputStandIns()
		{
			EngineCore* core = detail::GetEngineCore();
			m_cursor = core->pCursor;
			m_mouse = core->pMouse;
			core->pCursor = &cursor;
			core->pMouse = &mouse;
		}
		// Each guard restores what it found, so nested guards must end in reverse order of
		// construction.
		~InputStandIns()
		{
			EngineCore* core = detail::GetEngineCore();
			core->pCursor = m_cursor;
			core->pMouse = m_mouse;
		}
		// A copy would restore the slots a second time, and the engine would still point at the
		// original's members.
		InputStandIns(const InputStandIns&) = delete;
		InputStandIns& operator=(const InputStandIns&) = delete;

		// Sets only the vec2 field of the state; its other fields keep their values.
		void at(Vec2 pos) { cursor.state.vec2 = pos; }

	private:
		IZelvoCursor* m_cursor = nullptr;
		IZelvoMouse* m_mouse = nullptr;
	};
}
