#pragma once
#include <memory>
#include "window/pentablet/IZelvoPentablet.hpp"

namespace zlv
{
	namespace Platform::X11
	{
		class Pen;
	}

	// The pen is an XInput2 device: pressure from its pressure valuator, orientation from its two tilt valuators
	// (as a share of a full turn for the azimuth and of a right angle for the altitude), twist from its rotation
	// valuator. Without a display or a pen it answers "not available" and keeps every value at 0.
	class CPentablet final : public IZelvoPentablet
	{
	public:
		CPentablet();
		~CPentablet() override;
		void init() override;
		void update() override;
		[[nodiscard]] bool isAvailable() override;
		[[nodiscard]] const PentabletState& getState() override;

		// An axis value over the axis's maximum, not offset by its minimum; 0 for an axis without range.
		[[nodiscard]] static double Normalized(double value, double min, double max) noexcept;

	private:
		void load();

		std::unique_ptr<Platform::X11::Pen> m_pen;
		bool m_loaded = false;
		bool m_available = false;
		PentabletState m_state;
		double m_tiltX = 0.0, m_tiltY = 0.0;
	};
}
