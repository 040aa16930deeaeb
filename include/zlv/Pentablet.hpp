#pragma once
// Pen tablets: the pen's pressure and orientation, read once per frame. Nothing is loaded until the first question.
#include "Common.hpp"

namespace zlv
{
	// Each value is the axis's reading over its maximum; 0 when the device has no such axis (or no range on it).
	struct PentabletState
	{
		double pressure = 0.0;
		double tangentPressure = 0.0;
		double azimuth = 0.0;
		double altitude = 0.0;
		double twist = 0.0;
		bool hasPressure = false;
		bool hasTangentPressure = false;
		bool hasOrientation = false;
	};
}

namespace zlv::Pentablet
{
	// Whether a pen tablet is there; the first question looks for one and logs what it found.
	[[nodiscard]] bool IsAvailable();

	// The newest values; every one 0 and false without a tablet.
	[[nodiscard]] const PentabletState& GetState();
}
