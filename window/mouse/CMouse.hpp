#pragma once
#include <array>
#include <mutex>
#include <utility>
#include "window/input/ButtonState.hpp"
#include "window/mouse/IZelvoMouse.hpp"

namespace zlv
{
	class CMouse final : public IZelvoMouse
	{
	public:
		CMouse();
		~CMouse() override;

		void init() override;
		void update() override;
		[[nodiscard]] bool down(uint8 code) const override;
		[[nodiscard]] bool pressed(uint8 code) const override;
		[[nodiscard]] bool up(uint8 code) const override;
		void clearInput(uint8 code) override;
		[[nodiscard]] bool cleared(uint8 code) const override;
		[[nodiscard]] Duration pressedDuration(uint8 code) const override;
		[[nodiscard]] const Array<Input>& getAllInputs() const noexcept override;
		[[nodiscard]] const Vec2& wheel() const noexcept override;
		void onScroll(double horizontal, double vertical) override;

		// One touch contact as the window thread sees it: its identifier, its position in desktop pixels and
		// whether the contact ended.
		struct TouchRecord
		{
			int64 contactId = 0;
			Point screenPos{0, 0};
			bool isUp = false;
		};

		// Window thread: the contacts of one touch report.
		void onTouchInput(const Array<TouchRecord>& records);

		// The touch position and whether the tracked finger is down.
		[[nodiscard]] std::pair<Point, bool> getTouchState() const;

	private:
		std::array<ButtonState, 8> m_states;
		Array<Input> m_allInputs;

		mutable std::mutex m_wheelMutex;
		Vec2 m_wheelAccumulator{0, 0};
		Vec2 m_frameWheel{0, 0};

		mutable std::mutex m_touchMutex;
		int64 m_trackedContact = 0;
		bool m_hasTrackedContact = false;
		Point m_touchPos{0, 0};
		bool m_touchDown = false;
	};
}
