#pragma once
// A 4 x 4 float matrix of four rows, applied to row vectors: a point p maps to p x M, and A * B applies A first.
// The 3D renderer's camera (world to projected) and local (local to world) transforms.
#include "PointVector.hpp"

namespace zlv
{
	struct Mat4x4
	{
		float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

		[[nodiscard]] static constexpr Mat4x4 Identity() noexcept { return Mat4x4{}; }

		[[nodiscard]] static constexpr Mat4x4 Translate(const Float3& t) noexcept
		{
			Mat4x4 r;
			r.m[3][0] = t.x;
			r.m[3][1] = t.y;
			r.m[3][2] = t.z;
			return r;
		}

		[[nodiscard]] static constexpr Mat4x4 Scale(const Float3& s) noexcept
		{
			Mat4x4 r;
			r.m[0][0] = s.x;
			r.m[1][1] = s.y;
			r.m[2][2] = s.z;
			return r;
		}

		// Turns x towards -z for a positive angle (radians): left-handed, y up.
		[[nodiscard]] static Mat4x4 RotateY(double angle) noexcept;

		// A left-handed view matrix: the eye looks along +z towards the focus, y up.
		[[nodiscard]] static Mat4x4 LookAt(const Vec3& eye, const Vec3& focus, const Vec3& up = Vec3{0, 1, 0}) noexcept;

		// A left-handed perspective projection with reversed depth: the near plane maps to depth 1 and the far
		// plane to 0, which suits the renderer's depth buffers cleared to 0 and tested greater-or-equal.
		[[nodiscard]] static Mat4x4 PerspectiveFov(double verticalFOV, double aspectRatio, double nearClip,
		                                           double farClip) noexcept;

		[[nodiscard]] constexpr Mat4x4 operator*(const Mat4x4& b) const noexcept
		{
			Mat4x4 r;
			for (int i = 0; i < 4; ++i)
			{
				for (int j = 0; j < 4; ++j)
				{
					r.m[i][j] = (m[i][0] * b.m[0][j]) + (m[i][1] * b.m[1][j]) + (m[i][2] * b.m[2][j]) +
					            (m[i][3] * b.m[3][j]);
				}
			}
			return r;
		}

		// (x, y, z, w) x M.
		[[nodiscard]] constexpr Float4 transform(const Float4& v) const noexcept
		{
			return Float4{(v.x * m[0][0]) + (v.y * m[1][0]) + (v.z * m[2][0]) + (v.w * m[3][0]),
			              (v.x * m[0][1]) + (v.y * m[1][1]) + (v.z * m[2][1]) + (v.w * m[3][1]),
			              (v.x * m[0][2]) + (v.y * m[1][2]) + (v.z * m[2][2]) + (v.w * m[3][2]),
			              (v.x * m[0][3]) + (v.y * m[1][3]) + (v.z * m[2][3]) + (v.w * m[3][3])};
		}

		// Component by component as floats: a NaN never equals.
		[[nodiscard]] friend constexpr bool operator==(const Mat4x4& a, const Mat4x4& b) noexcept
		{
			for (int i = 0; i < 4; ++i)
			{
				for (int j = 0; j < 4; ++j)
				{
					if (not(a.m[i][j] == b.m[i][j]))
					{
						return false;
					}
				}
			}
			return true;
		}
	};
	static_assert(sizeof(Mat4x4) == 64);
}
