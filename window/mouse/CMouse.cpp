/*
 * Builds per-frame mouse buttons, wheel movement and a touch state. Buttons come from the keyboard
 * component's key states, so the keyboard has to be updated first or they lag a frame behind.
 * Scroll and touch input is stored under two separate mutexes and picked up by update().
 */
#include "window/mouse/CMouse.hpp"
#include "core/engine/EngineCore.hpp"
#include "window/keyboard/IZelvoKeyboard.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		// The system key state of each mouse button; code 5 reads key 0, which nothing sets.
		constexpr uint8 ButtonKeys[6] = {1, 2, 4, 5, 6, 0};
	}

	CMouse::CMouse() = default;

	CMouse::~CMouse() = default;

	void CMouse::init() {}

	void CMouse::update()
	{
		const EngineCore* engine = detail::GetEngineCore();
		const IZelvoKeyboard* keyboard = engine ? engine->pKeyboard : nullptr;
		bool touchDown = false;
		{
			std::lock_guard lock{m_touchMutex};
			touchDown = m_touchDown;
		}
		for (size_t code = 0; code < 6; ++code)
		{
			bool pressedNow = (keyboard ? keyboard->pressed(ButtonKeys[code]) : false);
			// A tracked touch also acts as button 0, so that button is released only when both the
			// key and the touch are up.
			if (code == 0)
			{
				pressedNow = (pressedNow || touchDown);
			}
			m_states[code].update(pressedNow);
		}

		{
			std::lock_guard lock{m_wheelMutex};
			// Taking the sum and zeroing it under one lock means a scroll is counted in exactly
			// one frame.
			m_frameWheel = m_wheelAccumulator;
			m_wheelAccumulator = Vec2{0, 0};
		}

		m_allInputs.clear();
		for (size_t code = 0; code < m_states.size(); ++code)
		{
			if (m_states[code].queryPressed() || m_states[code].up)
			{
				m_allInputs.push_back(Input{InputDevice::Mouse, static_cast<uint8>(code)});
			}
		}
	}

	bool CMouse::down(const uint8 code) const
	{
		// The table has 8 entries; the range test comes first, so a larger code answers false
		// without reading past it.
		return (code < 8) && m_states[code].queryDown();
	}

	bool CMouse::pressed(const uint8 code) const
	{
		return (code < 8) && m_states[code].queryPressed();
	}

	bool CMouse::up(const uint8 code) const
	{
		return (code < 8) && m_states[code].queryUp();
	}

	void CMouse::clearInput(const uint8 code)
	{
		if (code < 8)
		{
			m_states[code].cleared = true;
		}
	}

	bool CMouse::cleared(const uint8 code) const
	{
		return (code < 8) && m_states[code].cleared;
	}

	Duration CMouse::pressedDuration(const uint8 code) const
	{
		return (code < 8) ? m_states[code].pressedDuration : Duration{0.0};
	}

	const Array<Input>& CMouse::getAllInputs() const noexcept
	{
		return m_allInputs;
	}

	const Vec2& CMouse::wheel() const noexcept
	{
		return m_frameWheel;
	}

	void CMouse::onScroll(const double horizontal, const double vertical)
	{
		std::lock_guard lock{m_wheelMutex};
		// Several scrolls within a frame add up: 1 and 0.5 give 1.5.
		m_wheelAccumulator.x += horizontal;
		m_wheelAccumulator.y += vertical;
	}

	void CMouse::onTouchInput(const Array<TouchRecord>& records)
	{
		std::lock_guard lock{m_touchMutex};
		for (size_t i = 0; i < records.size(); ++i)
		{
			// While no contact is tracked, the first one that has not ended is taken.
			if ((not m_hasTrackedContact) && (not records[i].isUp))
			{
				m_trackedContact = records[i].contactId;
				m_hasTrackedContact = true;
				break;
			}
			if (records.front().isUp)
			{
				m_hasTrackedContact = false;
			}
		}

		// Worked out anew for each report: without the tracked contact the touch counts as up, and
		// the last position is kept.
		m_touchDown = false;
		if (m_hasTrackedContact)
		{
			for (const auto& record : records)
			{
				if (record.contactId == m_trackedContact)
				{
					m_touchPos = record.screenPos;
					m_touchDown = true;
				}
			}
		}
	}

	std::pair<Point, bool> CMouse::getTouchState() const
	{
		std::lock_guard lock{m_touchMutex};
		return {m_touchPos, m_touchDown};
	}
}

ZELVO_COMPONENT_CLASS(Mouse, CMouse)
