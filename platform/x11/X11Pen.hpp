#pragma once
// A pen among the X input devices (XInput2): the first slave pointer with a pressure valuator. Its raw events are
// read over a connection of our own, so any one thread may poll it.
#include <memory>
#include <optional>
#include <string>

namespace zlv::Platform::X11
{
	struct PenAxis
	{
		double min = 0.0;
		double max = 0.0;
	};

	struct PenAxes
	{
		std::optional<PenAxis> pressure, tangentPressure, tiltX, tiltY, twist;
	};

	// The newest value of every axis that moved (pressure, tangent pressure, tilt x, tilt y, twist).
	struct PenSample
	{
		std::optional<double> pressure, tangentPressure, tiltX, tiltY, twist;
	};

	class Pen
	{
	public:
		// Empty when there is no display, no XInput2 or no pen.
		[[nodiscard]] static std::unique_ptr<Pen> Open();
		~Pen();

		[[nodiscard]] const std::string& name() const noexcept { return m_name; }
		[[nodiscard]] const PenAxes& axes() const noexcept { return m_axes; }

		// Every event queued since the previous call, folded into the newest values; nothing when none came.
		[[nodiscard]] std::optional<PenSample> poll();

	private:
		Pen() = default;
		struct Detail;
		std::unique_ptr<Detail> m_detail;
		std::string m_name;
		PenAxes m_axes;
	};
}
