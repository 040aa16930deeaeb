/*
 * Builds rotation, view and projection matrices for row vectors, which are multiplied from the
 * left, so translation sits in row 3. Angles are in radians. The work is done in double and
 * narrowed to float on storing.
 */
#include "zlv/Mat4x4.hpp"

#include <cmath>

namespace zlv
{
	// A quarter turn takes +z to +x and +x to -z.
	Mat4x4 Mat4x4::RotateY(const double angle) noexcept
	{
		const float s = static_cast<float>(std::sin(angle));
		const float c = static_cast<float>(std::cos(angle));
		Mat4x4 r;
		r.m[0][0] = c;
		r.m[0][2] = -s;
		r.m[2][0] = s;
		r.m[2][2] = c;
		return r;
	}

	// The axes fill the columns, with z pointing from the eye to the focus. The eye must differ
	// from the focus, and up must not be parallel to the view direction, or an axis has zero
	// length before it is normalised.
	Mat4x4 Mat4x4::LookAt(const Vec3& eye, const Vec3& focus, const Vec3& up) noexcept
	{
		const Vec3 z = (focus - eye).normalized();
		const Vec3 x = up.cross(z).normalized();
		const Vec3 y = z.cross(x);
		Mat4x4 r;
		const Vec3 axes[3] = {x, y, z};
		for (int column = 0; column < 3; ++column)
		{
			const Vec3& a = axes[column];
			r.m[0][column] = static_cast<float>(a.x);
			r.m[1][column] = static_cast<float>(a.y);
			r.m[2][column] = static_cast<float>(a.z);
			// Moves the eye to the origin, measured along the new axes.
			r.m[3][column] = static_cast<float>(-a.dot(eye));
		}
		return r;
	}

	Mat4x4 Mat4x4::PerspectiveFov(const double verticalFOV, const double aspectRatio, const double nearClip,
	                              const double farClip) noexcept
	{
		const double yScale = (1.0 / std::tan(verticalFOV * 0.5));
		const double xScale = (yScale / aspectRatio);
		// Depth = (z * a + b) / z: 1 at the near plane, 0 at the far plane.
		const double a = (nearClip / (nearClip - farClip));
		// With near 1 and far 101, a is -0.01 and b is 1.01: z = 1 gives depth 1, and z = 101
		// gives 0.
		const double b = (-a * farClip);
		Mat4x4 r;
		r.m[0][0] = static_cast<float>(xScale);
		r.m[1][1] = static_cast<float>(yScale);
		r.m[2][2] = static_cast<float>(a);
		// Copies view-space z into w, which supplies the division by z.
		r.m[2][3] = 1.0f;
		r.m[3][2] = static_cast<float>(b);
		r.m[3][3] = 0.0f;
		return r;
	}
}
