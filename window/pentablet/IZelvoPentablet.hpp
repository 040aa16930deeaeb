#pragma once
// Pen tablets: pressure and orientation of the pen, read once per frame. Loaded at the first question.
#include "zlv/Common.hpp"

namespace zlv
{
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

	class IZelvoPentablet
	{
	public:
		[[nodiscard]] static IZelvoPentablet* Create();

		virtual ~IZelvoPentablet() = default;
		virtual void init() = 0;
		virtual void update() = 0;
		[[nodiscard]] virtual bool isAvailable() = 0;
		[[nodiscard]] virtual const PentabletState& getState() = 0;
	};
}
