#include "zlv/BoundingVolume.hpp"

#include <algorithm>
#include <cmath>

namespace zlv
{
	namespace
	{
		// The single-precision forms every computation runs on.
		struct BoxF
		{
			Float3 center;
			Float3 extent;
		};

		struct SphereF
		{
			Float3 center;
			float r;
		};

		[[nodiscard]] Float3 ToFloat3(const Vec3& v) noexcept
		{
			return Float3{static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
		}

		[[nodiscard]] Vec3 ToVec3(const Float3& v) noexcept
		{
			return Vec3{v.x, v.y, v.z};
		}

		[[nodiscard]] BoxF Narrow(const Box& box) noexcept
		{
			return BoxF{ToFloat3(box.center), ToFloat3(box.size * 0.5)};
		}

		[[nodiscard]] Box Widen(const BoxF& box) noexcept
		{
			return Box{ToVec3(box.center), ToVec3(box.extent) * 2.0};
		}

		[[nodiscard]] SphereF Narrow(const Sphere& sphere) noexcept
		{
			return SphereF{ToFloat3(sphere.center), static_cast<float>(sphere.r)};
		}

		[[nodiscard]] Sphere Widen(const SphereF& sphere) noexcept
		{
			return Sphere{ToVec3(sphere.center), sphere.r};
		}

		[[nodiscard]] Float3 Min(const Float3& a, const Float3& b) noexcept
		{
			return Float3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
		}

		[[nodiscard]] Float3 Max(const Float3& a, const Float3& b) noexcept
		{
			return Float3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
		}

		[[nodiscard]] BoxF FromRange(const Float3& lo, const Float3& hi) noexcept
		{
			return BoxF{(hi + lo) * 0.5f, (hi - lo) * 0.5f};
		}
	}

	namespace BoundingBox
	{
		Box FromPoints(const Vertex3D* const vertices, const size_t count) noexcept
		{
			if ((vertices == nullptr) || (count == 0))
			{
				return Box{};
			}

			Float3 lo = vertices[0].pos;
			Float3 hi = lo;
			for (size_t i = 1; i < count; ++i)
			{
				lo = Min(lo, vertices[i].pos);
				hi = Max(hi, vertices[i].pos);
			}
			return Widen(FromRange(lo, hi));
		}

		Box FromVertices(const Array<Vertex3D>& vertices) noexcept
		{
			return FromPoints(vertices.data(), vertices.size());
		}

		Box Merge(const Box& a, const Box& b) noexcept
		{
			const BoxF fa = Narrow(a);
			const BoxF fb = Narrow(b);
			const Float3 lo = Min(fa.center - fa.extent, fb.center - fb.extent);
			const Float3 hi = Max(fa.center + fa.extent, fb.center + fb.extent);
			return Widen(FromRange(lo, hi));
		}
	}

	namespace BoundingSphere
	{
		Sphere FromPoints(const Vertex3D* const vertices, const size_t count) noexcept
		{
			if ((vertices == nullptr) || (count == 0))
			{
				return Sphere{};
			}

			// The extreme point along each axis; strict comparisons keep the earliest point on ties.
			Float3 minX = vertices[0].pos, maxX = minX, minY = minX, maxY = minX, minZ = minX, maxZ = minX;
			for (size_t i = 1; i < count; ++i)
			{
				const Float3& p = vertices[i].pos;
				if (p.x < minX.x)
				{
					minX = p;
				}
				if (p.x > maxX.x)
				{
					maxX = p;
				}
				if (p.y < minY.y)
				{
					minY = p;
				}
				if (p.y > maxY.y)
				{
					maxY = p;
				}
				if (p.z < minZ.z)
				{
					minZ = p;
				}
				if (p.z > maxZ.z)
				{
					maxZ = p;
				}
			}

			const float dx = (maxX - minX).length();
			const float dy = (maxY - minY).length();
			const float dz = (maxZ - minZ).length();

			// The widest pair starts the sphere; ties prefer Y over X and Z over both.
			Float3 lo = minZ, hi = maxZ;
			float d = dz;
			if ((dx > dy) && (dx > dz))
			{
				lo = minX, hi = maxX, d = dx;
			}
			else if ((dy >= dx) && (dy > dz))
			{
				lo = minY, hi = maxY, d = dy;
			}

			Float3 center = (lo - hi) * 0.5f + hi;
			float r = d * 0.5f;

			for (size_t i = 0; i < count; ++i)
			{
				const Float3 delta = vertices[i].pos - center;
				const float dist = delta.length();
				if (dist > r)
				{
					r = (r + dist) * 0.5f;
					center += delta * (1.0f - r / dist);
				}
			}
			return Widen(SphereF{center, r});
		}

		Sphere FromVertices(const Array<Vertex3D>& vertices) noexcept
		{
			return FromPoints(vertices.data(), vertices.size());
		}

		Sphere Merge(const Sphere& a, const Sphere& b) noexcept
		{
			const SphereF fa = Narrow(a);
			const SphereF fb = Narrow(b);
			const Float3 v = fb.center - fa.center;
			const float d = v.length();

			if ((fa.r + fb.r) >= d)
			{
				if ((fa.r - fb.r) >= d)
				{
					return Widen(fa);
				}
				if ((fb.r - fa.r) >= d)
				{
					return Widen(fb);
				}
			}

			const Float3 n = v / d;
			const float t1 = std::min(-fa.r, d - fb.r);
			const float t2 = std::max(fa.r, d + fb.r);
			const float t = (t2 - t1) * 0.5f;
			return Widen(SphereF{fa.center + n * (t + t1), t});
		}
	}
}
