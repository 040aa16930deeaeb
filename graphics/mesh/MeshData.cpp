#include <algorithm>
#include <cmath>
#include "zlv/MeshData.hpp"

namespace zlv
{
	namespace
	{
		[[nodiscard]] Vec3 ToVec3(const Float3& v) noexcept
		{
			return Vec3{v.x, v.y, v.z};
		}

		[[nodiscard]] double Distance(const Vec3& a, const Vec3& b) noexcept
		{
			const double dx = a.x - b.x;
			const double dy = a.y - b.y;
			const double dz = a.z - b.z;
			return std::sqrt(dx * dx + dy * dy + dz * dz);
		}
	}

	namespace BoundingBox
	{
		Box FromPoints(const Vertex3D* vertices, const size_t count) noexcept
		{
			if ((vertices == nullptr) || (count == 0))
			{
				return Box{};
			}

			Vec3 lo = ToVec3(vertices[0].pos);
			Vec3 hi = lo;
			for (size_t i = 1; i < count; ++i)
			{
				const Vec3 p = ToVec3(vertices[i].pos);
				lo = Vec3{std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
				hi = Vec3{std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
			}
			return Box{Vec3{(lo.x + hi.x) * 0.5, (lo.y + hi.y) * 0.5, (lo.z + hi.z) * 0.5},
			           Vec3{hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}};
		}

		Box FromVertices(const Array<Vertex3D>& vertices) noexcept
		{
			return FromPoints(vertices.data(), vertices.size());
		}

		Box Merge(const Box& a, const Box& b) noexcept
		{
			const Vec3 lo{std::min(a.center.x - a.size.x * 0.5, b.center.x - b.size.x * 0.5),
			              std::min(a.center.y - a.size.y * 0.5, b.center.y - b.size.y * 0.5),
			              std::min(a.center.z - a.size.z * 0.5, b.center.z - b.size.z * 0.5)};
			const Vec3 hi{std::max(a.center.x + a.size.x * 0.5, b.center.x + b.size.x * 0.5),
			              std::max(a.center.y + a.size.y * 0.5, b.center.y + b.size.y * 0.5),
			              std::max(a.center.z + a.size.z * 0.5, b.center.z + b.size.z * 0.5)};
			return Box{Vec3{(lo.x + hi.x) * 0.5, (lo.y + hi.y) * 0.5, (lo.z + hi.z) * 0.5},
			           Vec3{hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}};
		}
	}

	namespace BoundingSphere
	{
		Sphere FromPoints(const Vertex3D* vertices, const size_t count) noexcept
		{
			if ((vertices == nullptr) || (count == 0))
			{
				return Sphere{};
			}

			// Centred on the bounding box, radius to the farthest point: contains every point.
			const Box box = BoundingBox::FromPoints(vertices, count);
			double r = 0.0;
			for (size_t i = 0; i < count; ++i)
			{
				r = std::max(r, Distance(box.center, ToVec3(vertices[i].pos)));
			}
			return Sphere{box.center, r};
		}

		Sphere FromVertices(const Array<Vertex3D>& vertices) noexcept
		{
			return FromPoints(vertices.data(), vertices.size());
		}

		Sphere Merge(const Sphere& a, const Sphere& b) noexcept
		{
			const double d = Distance(a.center, b.center);
			if ((d + b.r) <= a.r)
			{
				return a;
			}
			if ((d + a.r) <= b.r)
			{
				return b;
			}

			const double r = (d + a.r + b.r) * 0.5;
			const double t = (r - a.r) / d;
			return Sphere{Vec3{a.center.x + (b.center.x - a.center.x) * t, a.center.y + (b.center.y - a.center.y) * t,
			                   a.center.z + (b.center.z - a.center.z) * t},
			              r};
		}
	}

	MeshGeometry MeshGeometry::TwoSidedPlane(const Float3& center, const Float2& size)
	{
		const float hx = size.x * 0.5f;
		const float hz = size.y * 0.5f;
		const Float3 p0{center.x - hx, center.y, center.z + hz};
		const Float3 p1{center.x + hx, center.y, center.z + hz};
		const Float3 p2{center.x - hx, center.y, center.z - hz};
		const Float3 p3{center.x + hx, center.y, center.z - hz};
		const Float3 up{0, 1, 0};
		const Float3 down{0, -1, 0};

		Array<Vertex3D> vertices{
		    {p0, up, {0, 0}},   {p1, up, {1, 0}},   {p2, up, {0, 1}},   {p3, up, {1, 1}},
		    {p0, down, {1, 0}}, {p1, down, {0, 0}}, {p2, down, {1, 1}}, {p3, down, {0, 1}},
		};
		Array<MeshTriangle> indices{{0, 1, 2}, {2, 1, 3}, {4, 6, 5}, {6, 7, 5}};
		return MeshGeometry{std::move(vertices), std::move(indices)};
	}
}
