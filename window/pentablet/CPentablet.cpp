/*
 * Opens the pen at the first query and turns its raw axis values into shares for PentabletState.
 * Both queries go through load(), while update() does nothing until a pen has been opened. Later
 * samples change the same state object that getState() returns by reference.
 */
#include "window/pentablet/CPentablet.hpp"
#include <cmath>
#include <numbers>
#include "platform/x11/X11Pen.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/Format.hpp"
#include "zlv/TextCodec.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CPentablet::CPentablet() = default;

	// Defined here because the header only forward-declares Pen, and unique_ptr needs the complete
	// type to delete it.
	CPentablet::~CPentablet() = default;

	void CPentablet::init() {}

	double CPentablet::Normalized(const double value, const double min, const double max) noexcept
	{
		return (max == min) ? 0.0 : (value / max);
	}

	void CPentablet::load()
	{
		if (m_loaded)
		{
			return;
		}
		// Set before opening, so a failed attempt is not repeated by each query.
		m_loaded = true;
		m_pen = Platform::X11::Pen::Open();
		if (not m_pen)
		{
			ZLV_LOG_INFO(U"ℹ️ Wintab is not available");
			return;
		}
		ZLV_LOG_INFO(Fmt(U"ℹ️ Pentablet: `{}`", TextCodec::FromUTF8(m_pen->name())));
		const Platform::X11::PenAxes& axes = m_pen->axes();
		m_state.hasPressure = axes.pressure.has_value();
		m_state.hasTangentPressure = axes.tangentPressure.has_value();
		m_state.hasOrientation = axes.tiltX && axes.tiltY;
		if (axes.pressure)
		{
			ZLV_LOG_INFO(Fmt(U"ℹ️ Pressure: min = {}, max = {}", axes.pressure->min, axes.pressure->max));
		}
		if (axes.tangentPressure)
		{
			ZLV_LOG_INFO(
			    Fmt(U"ℹ️ TangentPressure: min = {}, max = {}", axes.tangentPressure->min, axes.tangentPressure->max));
		}
		if (m_state.hasOrientation)
		{
			ZLV_LOG_INFO(Fmt(U"ℹ️ Azimuth: min = {}, max = {}", axes.tiltX->min, axes.tiltX->max));
			ZLV_LOG_INFO(Fmt(U"ℹ️ Altitude: min = {}, max = {}", axes.tiltY->min, axes.tiltY->max));
			const Platform::X11::PenAxis twist = axes.twist.value_or(Platform::X11::PenAxis{});
			ZLV_LOG_INFO(Fmt(U"ℹ️ Twist: min = {}, max = {}", twist.min, twist.max));
		}
		ZLV_LOG_INFO(U"ℹ️ Wintab is available (Queue size: 0)");
		m_available = true;
	}

	void CPentablet::update()
	{
		if (not m_available)
		{
			return;
		}
		const std::optional<Platform::X11::PenSample> sample = m_pen->poll();
		// Without a new sample the previous state stays in place.
		if (not sample)
		{
			return;
		}
		const Platform::X11::PenAxes& axes = m_pen->axes();
		if (sample->pressure && axes.pressure)
		{
			m_state.pressure = Normalized(*sample->pressure, axes.pressure->min, axes.pressure->max);
		}
		if (sample->tangentPressure && axes.tangentPressure)
		{
			m_state.tangentPressure =
			    Normalized(*sample->tangentPressure, axes.tangentPressure->min, axes.tangentPressure->max);
		}
		if (m_state.hasOrientation)
		{
			// A sample may carry only one tilt axis; the other keeps its last value.
			m_tiltX = sample->tiltX.value_or(m_tiltX);
			m_tiltY = sample->tiltY.value_or(m_tiltY);
			// Tilt axes count degrees away from upright along x and y; the pen's direction and its angle above
			// the tablet follow from the two.
			const double tx = m_tiltX * std::numbers::pi / 180.0;
			const double ty = m_tiltY * std::numbers::pi / 180.0;
			double azimuth = std::atan2(std::tan(ty), std::tan(tx));
			if (azimuth < 0.0)
			{
				// atan2 gives -pi to pi, and the azimuth needs a full turn from 0. Tilt x = 0, y =
				// -45 gives -pi/2, which becomes 3pi/2 and is stored as 0.75.
				azimuth += 2.0 * std::numbers::pi;
			}
			const double lean = std::atan(std::hypot(std::tan(tx), std::tan(ty)));
			m_state.azimuth = ((m_tiltX == 0.0) && (m_tiltY == 0.0)) ? 0.0 : azimuth / (2.0 * std::numbers::pi);
			// An upright pen gives 1 and a flat one approaches 0; tilt x = 45, y = 0 leans by pi/4
			// and gives 0.5.
			m_state.altitude = (std::numbers::pi / 2.0 - lean) / (std::numbers::pi / 2.0);
			// Twist is read only for a pen that has both tilt axes.
			if (sample->twist && axes.twist)
			{
				m_state.twist = Normalized(*sample->twist, axes.twist->min, axes.twist->max);
			}
		}
	}

	bool CPentablet::isAvailable()
	{
		load();
		return m_available;
	}

	const PentabletState& CPentablet::getState()
	{
		load();
		return m_state;
	}
}

ZELVO_COMPONENT_CLASS(Pentablet, CPentablet)
