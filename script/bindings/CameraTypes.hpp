#pragma once
// The camera's tuning record as scripts hold it: the engine's eight numbers and the control flags as a ninth double.
// The engine's record also holds its key tests (functions), which scripts neither see nor copy.
//
// A script's Camera2D lies in a frame laid out in 4-byte steps, while the engine's camera is 8-byte aligned and its
// members are built with every sanitizer check: they run on the camera's bytes at an aligned place. The key tests are
// std::function values of captureless lambdas, kept inside the function object, so a camera is relocatable bytewise.
#include <cstring>
#include <new>
#include "zlv/Camera2D.hpp"

namespace zlv::ScriptBinding
{
	struct ScriptCamera2DParameters
	{
		double minScale = (1.0 / 128.0);
		double maxScale = 128.0;
		double scaleSmoothTime = 0.2;
		double positionSmoothTime = 0.2;
		double wheelScaleFactor = 1.125;
		double grabSpeedFactor = 4.0;
		double controlScaleFactor = 2.0;
		double controlSpeedFactor = 400.0;
		// The CameraControl flags that Camera2DParameters::Make is given for a camera built from this record.
		double cameraControl = static_cast<double>(static_cast<uint8>(CameraControl::Default));
	};
	static_assert(sizeof(ScriptCamera2DParameters) == 9 * sizeof(double));

	// A script's camera read where it lies, for const members: its bytes at an aligned place, never destroyed there
	// (the script's value still owns what they refer to).
	class CameraReading
	{
	public:
		explicit CameraReading(const void* home) noexcept { std::memcpy(m_bytes, home, sizeof(Camera2D)); }

		CameraReading(const CameraReading&) = delete;
		CameraReading& operator=(const CameraReading&) = delete;

		[[nodiscard]] const Camera2D& get() const noexcept { return *std::launder(reinterpret_cast<const Camera2D*>(m_bytes)); }

	private:
		alignas(Camera2D) unsigned char m_bytes[sizeof(Camera2D)];
	};
}
