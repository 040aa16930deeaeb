/*
 * Computes bounding boxes and spheres of vertex arrays and merges pairs of them. Narrow() and
 * Widen() convert between the public types and the float forms that the arithmetic runs on. A box
 * comes from the componentwise range of the points; a sphere starts from the extremes found by
 * ScanExtremes() and is enlarged by GrowSphere() in a second pass. BoundsFromPoints() feeds both
 * volumes from a single scan.
 */
#include "zlv/BoundingVolume.hpp"

#include "graphics/mesh/MeshBounds.hpp"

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
			// Half the size along each axis, so the box spans center - extent to center + extent.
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

		// For example, a range of 1 to 5 gives center 3 and extent 2.
		[[nodiscard]] BoxF FromRange(const Float3& lo, const Float3& hi) noexcept
		{
			return BoxF{(hi + lo) * 0.5f, (hi - lo) * 0.5f};
		}

		// One pass over the points for both volumes: the extreme point along each axis for the sphere (strict
		// comparisons keep the earliest point on ties) and the componentwise range for the box.
		struct Extremes
		{
			// Whole points, not single coordinates, because GrowSphere() measures the full
			// distance between the two points of a pair.
			Float3 minX, maxX, minY, maxY, minZ, maxZ;
			Float3 lo, hi;
		};

		// Needs at least one point, as the first one seeds every extreme; the callers deal with
		// empty input.
		[[nodiscard]] Extremes ScanExtremes(const Vertex3D* const vertices, const size_t count) noexcept
		{
			Float3 minX = vertices[0].pos, maxX = minX, minY = minX, maxY = minX, minZ = minX, maxZ = minX;
			Float3 lo = minX, hi = minX;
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
				// The range mixes coordinates of different points, so its corners need not be
				// points of the mesh.
				lo = Min(lo, p);
				hi = Max(hi, p);
			}
			return Extremes{minX, maxX, minY, maxY, minZ, maxZ, lo, hi};
		}

		// The sphere from the widest pair of extremes, grown to take in every point in turn.
		[[nodiscard]] SphereF GrowSphere(const Extremes& e, const Vertex3D* const vertices, const size_t count) noexcept
		{
			const float dx = (e.maxX - e.minX).length();
			const float dy = (e.maxY - e.minY).length();
			const float dz = (e.maxZ - e.minZ).length();

			// The widest pair starts the sphere; ties prefer Y over X and Z over both.
			Float3 lo = e.minZ, hi = e.maxZ;
			float d = dz;
			if ((dx > dy) && (dx > dz))
			{
				lo = e.minX, hi = e.maxX, d = dx;
			}
			else if ((dy >= dx) && (dy > dz))
			{
				lo = e.minY, hi = e.maxY, d = dy;
			}

			// The midpoint of the pair: for 0 and 4 on one axis, (0 - 4) * 0.5 + 4 = 2.
			Float3 center = (lo - hi) * 0.5f + hi;
			float r = d * 0.5f;

			for (size_t i = 0; i < count; ++i)
			{
				const Float3 delta = vertices[i].pos - center;
				const float squared = delta.lengthSq();
				// A point with squared distance at most r * r (exact in double) has a rounded distance of at most
				// r: the square root can only decide points outside that.
				if (static_cast<double>(squared) <= (static_cast<double>(r) * static_cast<double>(r)))
				{
					continue;
				}
				const float dist = std::sqrt(squared);
				if (dist > r)
				{
					// The new sphere just holds the old one and the point. With r = 2 and dist =
					// 4, r becomes 3 and the center moves 4 * (1 - 3 / 4) = 1 towards the point,
					// which puts both the point and the old far side at distance 3. The shift uses
					// the new radius, so r must be updated first.
					r = (r + dist) * 0.5f;
					center += delta * (1.0f - r / dist);
				}
			}
			return SphereF{center, r};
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

		// Rebuilds the corners of both boxes and takes their common range; a box of size zero
		// still counts as a point at its center.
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
			return Widen(GrowSphere(ScanExtremes(vertices, count), vertices, count));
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

			// One sphere can contain the other only if they overlap. Radii 5 and 1 at distance 3
			// pass, and 5 - 1 >= 3 returns the first unchanged. Equal centers also end here for
			// non-negative radii, so the division below never sees d = 0.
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
			// Positions along the line through both centers, measured from the first. With radii 2
			// and 3 at distance 10, t1 = -2 and t2 = 13, so the radius is 7.5 and the center lies
			// 5.5 along the line.
			const float t1 = std::min(-fa.r, d - fb.r);
			const float t2 = std::max(fa.r, d + fb.r);
			const float t = (t2 - t1) * 0.5f;
			return Widen(SphereF{fa.center + n * (t + t1), t});
		}
	}
}

namespace zlv::detail
{
	// Gives the same results as the two FromPoints() functions but scans for the extremes once.
	// Both outputs are written in every case, with default values for null or empty input.
	void BoundsFromPoints(const Vertex3D* const vertices, const size_t count, Sphere& sphere, Box& box) noexcept
	{
		if ((vertices == nullptr) || (count == 0))
		{
			sphere = Sphere{};
			box = Box{};
			return;
		}
		const Extremes extremes = ScanExtremes(vertices, count);
		box = Widen(FromRange(extremes.lo, extremes.hi));
		sphere = Widen(GrowSphere(extremes, vertices, count));
	}
}
