// The primitive builders. Trigonometry stays in single precision, with the angle step computed once as a float
// division and multiplied by the integer step index, so every builder gives the same bits on every run; sine and
// cosine are evaluated once per ring and once per segment into two small tables.
#include <algorithm>
#include <array>
#include <cmath>
#include "zlv/MeshData.hpp"

namespace zlv
{
	namespace
	{
		// Pi is the float nearest to the true value, slightly above it, and the other two are its
		// double and half. So the cosine of HalfPi is a tiny negative number rather than 0, and
		// points meant to lie on an axis can miss it by a rounding error.
		constexpr float Pi = 3.1415927f;
		constexpr float TwoPi = 6.2831855f;
		constexpr float HalfPi = 1.5707964f;

		const std::array<TriangleIndex32, 2> OneSidedPlaneTriangles{{{0, 1, 2}, {2, 1, 3}}};
		const std::array<TriangleIndex32, 4> TwoSidedPlaneTriangles{{{0, 1, 2}, {2, 1, 3}, {4, 5, 6}, {6, 5, 7}}};
		// Two triangles per face over four consecutive vertices: face 1 starts at k = 4 and gives
		// {4, 5, 6} and {6, 5, 7}. Box must therefore append its corners face by face, in this
		// order.
		const std::array<TriangleIndex32, 12> BoxTriangles = []
		{
			std::array<TriangleIndex32, 12> triangles;
			for (uint32 face = 0; face < 6; ++face)
			{
				const uint32 k = face * 4;
				triangles[face * 2] = {k, k + 1, k + 2};
				triangles[face * 2 + 1] = {k + 2, k + 1, k + 3};
			}
			return triangles;
		}();

		// Copies the shared table, since MeshGeometry takes over the array it is given.
		template <size_t N>
		[[nodiscard]] Array<TriangleIndex32> ToArray(const std::array<TriangleIndex32, N>& triangles)
		{
			return Array<TriangleIndex32>(triangles.begin(), triangles.end());
		}

		// Only positions move, as a shift leaves normals unchanged. The builders shape around the
		// origin and call this before the vertices move into the geometry.
		void Translate(Array<Vertex3D>& vertices, const Float3& center) noexcept
		{
			for (Vertex3D& v : vertices)
			{
				v.pos += center;
			}
		}

		struct SinCos
		{
			float s;
			float c;
		};

		// Angles i * (range / segments) + offset for i = 0 ... segments.
		[[nodiscard]] Array<SinCos> AngleTable(const uint32 segments, const float range, const float offset = 0.0f)
		{
			// Segments must not be zero; the builders clamp their counts before calling.
			const float step = range / static_cast<float>(segments);
			// One entry more than there are segments: 4 segments over TwoPi give 5 entries a
			// quarter turn apart. The last closes the circle and equals the first only up to
			// rounding.
			Array<SinCos> table(segments + 1);
			for (uint32 i = 0; i <= segments; ++i)
			{
				const float angle = static_cast<float>(i) * step + offset;
				table[i] = {std::sin(angle), std::cos(angle)};
			}
			return table;
		}

		// The rim of a disc or a cap: (r sin a, y, r cos a) with the texture mapped as if seen from above.
		[[nodiscard]] Vertex3D RimVertex(const SinCos& a, const float r, const float y, const Float3& normal) noexcept
		{
			// The texture stays inside the unit square whatever the radius: angle 0 lies at z = +r
			// with texture (0.5, 0), a quarter turn at x = +r with (1, 0.5).
			return Vertex3D{Float3{r * a.s, y, r * a.c}, normal, Float2{0.5f + 0.5f * a.s, 0.5f - 0.5f * a.c}};
		}

		constexpr Float3 Up{0, 1, 0};
		constexpr Float3 Down{0, -1, 0};
		constexpr Float2 CenterTex{0.5f, 0.5f};
	}

	MeshGeometry MeshGeometry::OneSidedPlane(const Float3& center, const Float2& size, const Float2& textureScale,
	                                         const Float2& textureOffset)
	{
		// size.y is the depth along z: size (4, 2) spans x from -2 to 2 and z from -1 to 1.
		const float hx = size.x * 0.5f;
		const float hz = size.y * 0.5f;
		const Float2& s = textureScale;
		const Float2& o = textureOffset;
		// Texture v grows towards -z. With this corner order FaceCross, at sign +1, points along
		// +y and so agrees with Up.
		Array<Vertex3D> vertices{
		    {{-hx, 0, +hz}, Up, {o.x, o.y}},
		    {{+hx, 0, +hz}, Up, {o.x + s.x, o.y}},
		    {{-hx, 0, -hz}, Up, {o.x, o.y + s.y}},
		    {{+hx, 0, -hz}, Up, {o.x + s.x, o.y + s.y}},
		};
		Translate(vertices, center);
		return MeshGeometry{std::move(vertices), ToArray(OneSidedPlaneTriangles)};
	}

	MeshGeometry MeshGeometry::TwoSidedPlane(const Float3& center, const Float2& size)
	{
		const float hx = size.x * 0.5f;
		const float hz = size.y * 0.5f;
		// The sides cannot share vertices because their normals differ. The lower four swap left
		// and right, which turns the winding over and keeps the texture unmirrored when seen from
		// below.
		Array<Vertex3D> vertices{
		    {{-hx, 0, +hz}, Up, {0, 0}},   {{+hx, 0, +hz}, Up, {1, 0}},
		    {{-hx, 0, -hz}, Up, {0, 1}},   {{+hx, 0, -hz}, Up, {1, 1}},
		    {{+hx, 0, +hz}, Down, {0, 0}}, {{-hx, 0, +hz}, Down, {1, 0}},
		    {{+hx, 0, -hz}, Down, {0, 1}}, {{-hx, 0, -hz}, Down, {1, 1}},
		};
		Translate(vertices, center);
		return MeshGeometry{std::move(vertices), ToArray(TwoSidedPlaneTriangles)};
	}

	MeshGeometry MeshGeometry::Box(const Float3& center, const Float3& size)
	{
		const float hx = size.x * 0.5f;
		const float hy = size.y * 0.5f;
		const float hz = size.z * 0.5f;

		struct Face
		{
			// One normal for the whole face: a corner of the box meets three faces, so it is
			// stored three times, 24 vertices in place of 8.
			Float3 normal;
			// In the order of the texture corners (0, 0), (1, 0), (0, 1), (1, 1).
			std::array<Float3, 4> corners;
		};
		// In each face (c1 - c0) x (c2 - c0) points along the normal. In the first, c1 - c0 runs
		// along +x and c2 - c0 along -y, which gives -z. Reordering corners would turn the
		// triangles inside out.
		const std::array<Face, 6> faces{{
		    {{0, 0, -1}, {{{-hx, +hy, -hz}, {+hx, +hy, -hz}, {-hx, -hy, -hz}, {+hx, -hy, -hz}}}},
		    {{+1, 0, 0}, {{{+hx, +hy, -hz}, {+hx, +hy, +hz}, {+hx, -hy, -hz}, {+hx, -hy, +hz}}}},
		    {{0, 0, +1}, {{{+hx, +hy, +hz}, {-hx, +hy, +hz}, {+hx, -hy, +hz}, {-hx, -hy, +hz}}}},
		    {{0, +1, 0}, {{{-hx, +hy, +hz}, {+hx, +hy, +hz}, {-hx, +hy, -hz}, {+hx, +hy, -hz}}}},
		    {{-1, 0, 0}, {{{-hx, +hy, +hz}, {-hx, +hy, -hz}, {-hx, -hy, +hz}, {-hx, -hy, -hz}}}},
		    {{0, -1, 0}, {{{-hx, -hy, -hz}, {+hx, -hy, -hz}, {-hx, -hy, +hz}, {+hx, -hy, +hz}}}},
		}};
		constexpr std::array<Float2, 4> corners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

		Array<Vertex3D> vertices;
		vertices.reserve(24);
		for (const Face& face : faces)
		{
			for (size_t i = 0; i < 4; ++i)
			{
				vertices.push_back(Vertex3D{face.corners[i], face.normal, corners[i]});
			}
		}
		Translate(vertices, center);
		return MeshGeometry{std::move(vertices), ToArray(BoxTriangles)};
	}

	MeshGeometry MeshGeometry::Sphere(const Float3& center, const double _r, const uint32 quality)
	{
		// Fewer than two rings leave the caps without the triangles the layout counts on.
		const uint32 q = std::max(quality, 2u);
		// Twice as many segments as rings makes the angle step the same both ways: Pi / q and
		// TwoPi / (2 * q).
		const uint32 n = 2 * q;
		const float r = static_cast<float>(_r);
		const Array<SinCos> latitudes = AngleTable(q, Pi);
		// The offset puts the texture seam at +z. Segments 0 and n share that position but carry u
		// = 0 and u = 1, so both are stored.
		const Array<SinCos> longitudes = AngleTable(n, TwoPi, HalfPi);

		Array<Vertex3D> vertices;
		// q + 1 rows of n + 1 vertices, less the two unused pole copies: q = 2 gives 5 * 3 - 2 =
		// 13.
		vertices.reserve(static_cast<size_t>(2 * q + 1) * (q + 1) - 2);
		for (uint32 j = 0; j <= q; ++j)
		{
			// The poles appear once per segment, except for the two copies no triangle would use.
			const uint32 first = (j == 0) ? 1 : 0;
			const uint32 last = (j == q) ? (n - 1) : n;
			const SinCos& theta = latitudes[j];
			for (uint32 l = first; l <= last; ++l)
			{
				const SinCos& phi = longitudes[l];
				// A unit vector, so it serves both as the normal and, times r, as the position.
				const Float3 normal{phi.c * theta.s, theta.c, phi.s * theta.s};
				vertices.push_back(Vertex3D{normal * r, normal,
				                            Float2{static_cast<float>(l) / static_cast<float>(n),
				                                   static_cast<float>(j) / static_cast<float>(q)}});
			}
		}

		// The index of segment l in row j. The top row lacks its copy for l = 0, so it holds n
		// vertices and must be asked for l >= 1, or l - 1 wraps around. With q = 2 and n = 4, A(0,
		// 1) is 0, A(1, 0) is 4 and A(2, 0) is 9.
		const auto A = [n](const uint32 j, const uint32 l) -> uint32
		{ return (j == 0) ? (l - 1) : (n + (j - 1) * (n + 1) + l); };

		Array<TriangleIndex32> indices;
		indices.reserve(static_cast<size_t>(4) * q * (q - 1));
		for (uint32 k = 0; k < n; ++k)
		{
			// The top cap takes pole copies 1 to n, which is why copy 0 can be left out.
			indices.push_back({A(1, k), A(0, k + 1), A(1, k + 1)});
		}
		// The bands between the caps, two triangles per segment. With q = 2 both caps meet at the
		// equator and this loop does not run.
		for (uint32 j = 1; j + 2 <= q; ++j)
		{
			for (uint32 k = 0; k < n; ++k)
			{
				indices.push_back({A(j, k), A(j, k + 1), A(j + 1, k)});
				indices.push_back({A(j + 1, k), A(j, k + 1), A(j + 1, k + 1)});
			}
		}
		for (uint32 k = 0; k < n; ++k)
		{
			// The bottom cap takes pole copies 0 to n - 1, so here copy n is the one left out.
			indices.push_back({A(q - 1, k), A(q - 1, k + 1), A(q, k)});
		}

		Translate(vertices, center);
		return MeshGeometry{std::move(vertices), std::move(indices)};
	}

	MeshGeometry MeshGeometry::Disc(const Float3& center, const double _r, const uint32 quality)
	{
		const uint32 n = std::max(quality, 3u);
		const float r = static_cast<float>(_r);
		const Array<SinCos> angles = AngleTable(n, TwoPi);

		Array<Vertex3D> vertices;
		vertices.reserve(n + 2);
		vertices.push_back(Vertex3D{Float3{0, 0, 0}, Up, CenterTex});
		for (uint32 i = 0; i <= n; ++i)
		{
			vertices.push_back(RimVertex(angles[i], r, 0.0f, Up));
		}

		Array<TriangleIndex32> indices;
		indices.reserve(n);
		for (uint32 i = 0; i < n; ++i)
		{
			// Vertex 0 is the centre and the rim starts at 1. The last triangle ends at n + 1, the
			// closing copy of the first rim vertex, so no index needs to wrap.
			indices.push_back({0, i + 1, i + 2});
		}

		Translate(vertices, center);
		return MeshGeometry{std::move(vertices), std::move(indices)};
	}

	MeshGeometry MeshGeometry::Cylinder(const Float3& center, const double _r, const double height,
	                                    const uint32 quality)
	{
		const uint32 n = std::max(quality, 3u);
		const float r = static_cast<float>(_r);
		// Half the height, because center is the middle of the cylinder and not its base.
		const float h = static_cast<float>(height) * 0.5f;
		const Array<SinCos> angles = AngleTable(n, TwoPi);

		Array<Vertex3D> vertices;
		// Each cap takes n + 2 vertices and the side 2 * (n + 1). The caps keep their own rims
		// because their normals differ from those of the side.
		vertices.reserve(static_cast<size_t>(4) * n + 6);
		vertices.push_back(Vertex3D{Float3{0, +h, 0}, Up, CenterTex});
		for (uint32 i = 0; i <= n; ++i)
		{
			vertices.push_back(RimVertex(angles[i], r, +h, Up));
		}
		// The side runs against the rims' direction, so that its texture u grows to the right seen from outside.
		for (uint32 j = 0; j <= n; ++j)
		{
			const SinCos& a = angles[n - j];
			const Float3 normal{a.s, 0, a.c};
			const float u = static_cast<float>(j) / static_cast<float>(n);
			vertices.push_back(Vertex3D{Float3{r * a.s, +h, r * a.c}, normal, Float2{u, 0}});
			vertices.push_back(Vertex3D{Float3{r * a.s, -h, r * a.c}, normal, Float2{u, 1}});
		}
		vertices.push_back(Vertex3D{Float3{0, -h, 0}, Down, CenterTex});
		for (uint32 i = 0; i <= n; ++i)
		{
			vertices.push_back(RimVertex(angles[i], r, -h, Down));
		}

		Array<TriangleIndex32> indices;
		indices.reserve(static_cast<size_t>(4) * n);
		for (uint32 i = 0; i < n; ++i)
		{
			indices.push_back({0, i + 1, i + 2});
		}
		for (uint32 j = 0; j < n; ++j)
		{
			// The side follows the n + 2 vertices of the top cap, as pairs of top and bottom. With
			// n = 3 and j = 0, t0 is 5 and b0 is 6, giving {5, 7, 6} and {6, 7, 8}.
			const uint32 t0 = n + 2 + 2 * j;
			const uint32 b0 = t0 + 1;
			indices.push_back({t0, t0 + 2, b0});
			indices.push_back({b0, t0 + 2, b0 + 2});
		}
		// The top cap's n + 2 vertices and the side's 2n + 2 come first: with n = 3 the bottom
		// centre is 13 and its rim 14 to 17. Any change to the order of vertices above must be
		// carried over here.
		const uint32 bottom = 3 * n + 4;
		for (uint32 i = 0; i < n; ++i)
		{
			// The rim is taken in the reverse order of the top cap, so that the triangles face
			// down.
			indices.push_back({bottom, bottom + 2 + i, bottom + 1 + i});
		}

		Translate(vertices, center);
		return MeshGeometry{std::move(vertices), std::move(indices)};
	}

	MeshGeometry MeshGeometry::Cone(const Float3& center, const double _r, const double height, const uint32 quality)
	{
		const uint32 n = std::max(quality, 3u);
		const float r = static_cast<float>(_r);
		// The base lies at center and the tip the full height above it, unlike the cylinder, which
		// is centred.
		const float apex = static_cast<float>(height);
		const Array<SinCos> angles = AngleTable(n, TwoPi);

		Array<Vertex3D> vertices;
		vertices.reserve(static_cast<size_t>(3) * n + 4);
		vertices.push_back(Vertex3D{Float3{0, 0, 0}, Down, CenterTex});
		for (uint32 i = 0; i <= n; ++i)
		{
			vertices.push_back(RimVertex(angles[i], r, 0.0f, Down));
		}
		// Side normals are left to computeNormals below: one apex copy per side triangle keeps the tip sharp.
		for (uint32 j = 0; j <= n; ++j)
		{
			vertices.push_back(Vertex3D{Float3{0, apex, 0}, Float3{0, 0, 0}, CenterTex});
			vertices.push_back(RimVertex(angles[n - j], r, 0.0f, Float3{0, 0, 0}));
		}

		Array<TriangleIndex32> indices;
		indices.reserve(static_cast<size_t>(2) * n);
		for (uint32 i = 0; i < n; ++i)
		{
			indices.push_back({0, i + 2, i + 1});
		}
		for (uint32 j = 0; j < n; ++j)
		{
			const uint32 p = n + 2 + 2 * j;
			// p is this triangle's own apex copy, p + 1 its rim vertex and p + 3 the next one.
			// With n = 3 and j = 0 this is {6, 5, 8}. Neighbouring triangles share rim vertices,
			// except at the seam.
			indices.push_back({p + 1, p, p + 3});
		}

		Translate(vertices, center);
		MeshGeometry geometry{std::move(vertices), std::move(indices)};
		// Mode 0 weights by angle and takes the winding as counter-clockwise. It clears all
		// normals first, so the base's are derived again too, and the index order above decides
		// which way they point.
		geometry.computeNormals(0);
		return geometry;
	}

	MeshGeometry MeshGeometry::Hemisphere(const Float3& center, const double _r, const uint32 slices,
	                                      const uint32 rings)
	{
		// Zero slices or rings would divide the angle range by zero.
		const uint32 s = std::max(slices, 1u);
		const uint32 m = std::max(rings, 1u);
		const float r = static_cast<float>(_r);
		// From the pole to the equator only: center is the middle of the open flat side, which
		// gets no triangles.
		const Array<SinCos> latitudes = AngleTable(m, HalfPi);
		const Array<SinCos> longitudes = AngleTable(s, TwoPi, HalfPi);

		Array<Vertex3D> vertices;
		vertices.reserve(static_cast<size_t>(s + 1) * (m + 1));
		for (uint32 i = 0; i <= m; ++i)
		{
			const SinCos& theta = latitudes[i];
			for (uint32 j = 0; j <= s; ++j)
			{
				const SinCos& phi = longitudes[j];
				const Float3 normal{phi.c * theta.s, theta.c, phi.s * theta.s};
				vertices.push_back(Vertex3D{normal * r, normal,
				                            Float2{static_cast<float>(j) / static_cast<float>(s),
				                                   static_cast<float>(i) / static_cast<float>(m)}});
			}
		}

		// Unlike in Sphere, each row keeps all s + 1 vertices, the pole row included, so one
		// formula fits. With s = 4, V(1, 0) is 5.
		const auto V = [s](const uint32 i, const uint32 j) -> uint32 { return i * (s + 1) + j; };
		Array<TriangleIndex32> indices;
		indices.reserve(static_cast<size_t>(2) * s * m);
		for (uint32 i = 0; i < m; ++i)
		{
			for (uint32 j = 0; j < s; ++j)
			{
				// In row 0 both upper corners lie on the pole, so this triangle has no area and
				// the second one of the pair covers the cap.
				indices.push_back({V(i, j), V(i, j + 1), V(i + 1, j)});
				indices.push_back({V(i + 1, j), V(i, j + 1), V(i + 1, j + 1)});
			}
		}

		Translate(vertices, center);
		return MeshGeometry{std::move(vertices), std::move(indices)};
	}
}
