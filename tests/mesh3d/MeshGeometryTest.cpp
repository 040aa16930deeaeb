// The primitive builders: their counts (the clamps of low qualities included), their layout, and the winding
// property every renderer relies on for back-face culling: each triangle's cross product points outwards.
#include <gtest/gtest.h>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>
#include "graphics/mesh/FaceNormals.hpp"
#include "zlv/MeshData.hpp"

namespace
{
	using namespace zlv;

	using Builder = std::function<MeshGeometry(const Float3& center)>;

	struct CountCase
	{
		std::string name;
		Builder build;
		size_t vertices;
		size_t triangles;
		// A hemisphere of one slice folds onto a single meridian: every triangle has zero area.
		bool flat = false;
	};

	std::vector<CountCase> CountCases()
	{
		std::vector<CountCase> cases{
		    {"OneSidedPlane", [](auto c) { return MeshGeometry::OneSidedPlane(c, {1, 1}); }, 4, 2},
		    {"TwoSidedPlane", [](auto c) { return MeshGeometry::TwoSidedPlane(c, {1, 1}); }, 8, 4},
		    {"Box", [](auto c) { return MeshGeometry::Box(c, {1, 2, 3}); }, 24, 12},
		    {"Sphere20", [](auto c) { return MeshGeometry::Sphere(c, 1.0, 20); }, 859, 1520},
		    {"Sphere3", [](auto c) { return MeshGeometry::Sphere(c, 1.0, 3); }, 26, 24},
		    {"Sphere2", [](auto c) { return MeshGeometry::Sphere(c, 1.0, 2); }, 13, 8},
		    {"Disc40", [](auto c) { return MeshGeometry::Disc(c, 1.0, 40); }, 42, 40},
		    {"Cylinder40", [](auto c) { return MeshGeometry::Cylinder(c, 1.0, 1.0, 40); }, 166, 160},
		    {"Cone64", [](auto c) { return MeshGeometry::Cone(c, 1.0, 1.0, 64); }, 196, 128},
		    {"Hemisphere40x20", [](auto c) { return MeshGeometry::Hemisphere(c, 1.0, 40, 20); }, 861, 1600},
		    {"Hemisphere3x2", [](auto c) { return MeshGeometry::Hemisphere(c, 1.0, 3, 2); }, 12, 12},
		};
		// Qualities below the minimum build exactly the minimum shape.
		for (const uint32 q : {0u, 1u, 2u, 3u})
		{
			const std::string s = std::to_string(q);
			cases.push_back({"Disc" + s, [q](auto c) { return MeshGeometry::Disc(c, 1.0, q); }, 5, 3});
			cases.push_back({"Cylinder" + s, [q](auto c) { return MeshGeometry::Cylinder(c, 1.0, 2.0, q); }, 18, 12});
			cases.push_back({"Cone" + s, [q](auto c) { return MeshGeometry::Cone(c, 1.0, 2.0, q); }, 13, 6});
		}
		for (const uint32 q : {0u, 1u})
		{
			cases.push_back(
			    {"SphereQuality" + std::to_string(q), [q](auto c) { return MeshGeometry::Sphere(c, 1.0, q); }, 13, 8});
		}
		cases.push_back({"Hemisphere0x0", [](auto c) { return MeshGeometry::Hemisphere(c, 1.0, 0, 0); }, 4, 2, true});
		cases.push_back({"Hemisphere0x3", [](auto c) { return MeshGeometry::Hemisphere(c, 1.0, 0, 3); }, 8, 6, true});
		return cases;
	}

	class BuilderTest : public testing::TestWithParam<CountCase>
	{
	};

	TEST_P(BuilderTest, CountsAndIndicesInRange)
	{
		const MeshGeometry geometry = GetParam().build(Float3{0, 0, 0});
		EXPECT_EQ(geometry.vertices.size(), GetParam().vertices);
		ASSERT_EQ(geometry.indices.size(), GetParam().triangles);
		for (const TriangleIndex32& t : geometry.indices)
		{
			ASSERT_LT(t.i0, geometry.vertices.size());
			ASSERT_LT(t.i1, geometry.vertices.size());
			ASSERT_LT(t.i2, geometry.vertices.size());
		}
	}

	TEST_P(BuilderTest, EveryFaceAgreesWithItsVertexNormals)
	{
		const MeshGeometry geometry = GetParam().build(Float3{0, 0, 0});
		size_t faces = 0;
		for (const TriangleIndex32& t : geometry.indices)
		{
			const Vertex3D& a = geometry.vertices[t.i0];
			const Vertex3D& b = geometry.vertices[t.i1];
			const Vertex3D& c = geometry.vertices[t.i2];
			const Float3 cross = (b.pos - a.pos).cross(c.pos - a.pos);
			if (cross.length() < 1e-6f)
			{
				continue; // the zero-area triangles at a hemisphere's pole face nowhere
			}
			++faces;
			const Float3 face = cross / cross.length();
			for (const Vertex3D* v : {&a, &b, &c})
			{
				EXPECT_NEAR(v->normal.length(), 1.0f, 1e-5f);
				EXPECT_GT(face.dot(v->normal), 0.2f) << "triangle " << t.i0 << ' ' << t.i1 << ' ' << t.i2;
			}
		}
		EXPECT_GE(faces, GetParam().flat ? 0 : geometry.indices.size() / 2);
	}

	TEST_P(BuilderTest, CentreMovesPositionsOnly)
	{
		const Float3 center{1.5f, -2.0f, 3.25f};
		const MeshGeometry origin = GetParam().build(Float3{0, 0, 0});
		const MeshGeometry moved = GetParam().build(center);
		ASSERT_EQ(origin.vertices.size(), moved.vertices.size());
		EXPECT_EQ(origin.indices, moved.indices);
		for (size_t i = 0; i < origin.vertices.size(); ++i)
		{
			EXPECT_EQ(moved.vertices[i].pos, origin.vertices[i].pos + center);
			EXPECT_TRUE(moved.vertices[i].normal.epsilonEquals(origin.vertices[i].normal, 1e-5f));
			EXPECT_EQ(moved.vertices[i].tex, origin.vertices[i].tex);
		}
	}

	INSTANTIATE_TEST_SUITE_P(Primitives, BuilderTest, testing::ValuesIn(CountCases()),
	                         [](const auto& info) { return info.param.name; });

	// Solids seen from a point inside them: every face turns away from it. The hemisphere is open, but its dome
	// still faces away from the centre of its base.
	TEST(MeshGeometry, SolidsFaceAwayFromAPointInside)
	{
		const Float3 c{0.25f, 0.5f, -0.75f};
		const struct
		{
			const char* name;
			MeshGeometry geometry;
			Float3 inside;
		} solids[]{
		    {"box", MeshGeometry::Box(c, {1, 2, 3}), c},
		    {"sphere", MeshGeometry::Sphere(c, 2.0, 7), c},
		    {"cylinder", MeshGeometry::Cylinder(c, 1.0, 3.0, 9), c},
		    {"cone", MeshGeometry::Cone(c, 1.0, 2.0, 11), c + Float3{0, 0.5f, 0}},
		    {"hemisphere", MeshGeometry::Hemisphere(c, 1.5, 12, 5), c},
		};
		for (const auto& solid : solids)
		{
			for (const TriangleIndex32& t : solid.geometry.indices)
			{
				const Float3 a = solid.geometry.vertices[t.i0].pos;
				const Float3 b = solid.geometry.vertices[t.i1].pos;
				const Float3 d = solid.geometry.vertices[t.i2].pos;
				const Float3 cross = (b - a).cross(d - a);
				if (cross.length() < 1e-6f)
				{
					continue;
				}
				const Float3 centroid = (a + b + d) / 3.0f;
				EXPECT_GT(cross.dot(centroid - solid.inside), 0.0f) << solid.name;
			}
		}
	}

	TEST(MeshGeometry, BoxCornersNormalsAndTexture)
	{
		const MeshGeometry box = MeshGeometry::Box({0, 0, 0}, {1, 1, 1});
		EXPECT_EQ(box.vertices[0].pos, (Float3{-0.5f, 0.5f, -0.5f}));
		EXPECT_EQ(box.vertices[0].normal, (Float3{0, 0, -1}));
		EXPECT_EQ(box.vertices[0].tex, (Float2{0, 0}));
		// The top face: its (1, 1) corner is the far right one.
		EXPECT_EQ(box.vertices[15].pos, (Float3{0.5f, 0.5f, -0.5f}));
		EXPECT_EQ(box.vertices[15].normal, (Float3{0, 1, 0}));
		EXPECT_EQ(box.indices[10], (TriangleIndex32{20, 21, 22}));
		EXPECT_EQ(box.indices[11], (TriangleIndex32{22, 21, 23}));
		for (const Vertex3D& v : box.vertices)
		{
			EXPECT_EQ(std::abs(v.pos.x), 0.5f);
			EXPECT_EQ(std::abs(v.pos.y), 0.5f);
			EXPECT_EQ(std::abs(v.pos.z), 0.5f);
		}
	}

	TEST(MeshGeometry, PlanesTextureAndBackFace)
	{
		const MeshGeometry plane = MeshGeometry::OneSidedPlane({0, 0, 0}, {2, 4}, {2, 3}, {0.5f, 0.25f});
		const Float2 expected[]{{0.5f, 0.25f}, {2.5f, 0.25f}, {0.5f, 3.25f}, {2.5f, 3.25f}};
		for (size_t i = 0; i < 4; ++i)
		{
			EXPECT_EQ(plane.vertices[i].tex, expected[i]);
		}
		EXPECT_EQ(plane.vertices[0].pos, (Float3{-1, 0, 2}));
		EXPECT_EQ(plane.vertices[3].pos, (Float3{1, 0, -2}));

		const MeshGeometry two = MeshGeometry::TwoSidedPlane({0, 0, 0}, {2, 4});
		EXPECT_EQ(two.vertices[4].pos, (Float3{1, 0, 2}));
		EXPECT_EQ(two.vertices[4].normal, (Float3{0, -1, 0}));
		EXPECT_EQ(two.vertices[7].pos, (Float3{-1, 0, -2}));
		EXPECT_EQ(two.vertices[7].tex, (Float2{1, 1}));
		EXPECT_EQ(two.indices[2], (TriangleIndex32{4, 5, 6}));
		EXPECT_EQ(two.indices[3], (TriangleIndex32{6, 5, 7}));
	}

	TEST(MeshGeometry, RoundShapesLieOnTheirSurfaces)
	{
		const MeshGeometry sphere = MeshGeometry::Sphere({0, 0, 0}, 2.0, 6);
		for (const Vertex3D& v : sphere.vertices)
		{
			EXPECT_NEAR(v.pos.length(), 2.0f, 1e-5f);
		}
		// Vertex 0 is the first top-pole copy, the last one the last bottom-pole copy.
		EXPECT_NEAR(sphere.vertices.front().pos.y, 2.0f, 1e-6f);
		EXPECT_NEAR(sphere.vertices.back().pos.y, -2.0f, 1e-6f);
		EXPECT_EQ(sphere.vertices.back().tex.y, 1.0f);

		const MeshGeometry hemisphere = MeshGeometry::Hemisphere({0, 0, 0}, 1.0, 8, 4);
		for (const Vertex3D& v : hemisphere.vertices)
		{
			EXPECT_NEAR(v.pos.length(), 1.0f, 1e-5f);
			EXPECT_GE(v.pos.y, -1e-6f);
		}

		const MeshGeometry cylinder = MeshGeometry::Cylinder({0, 0, 0}, 0.5, 3.0, 8);
		const Box cylinderBox = cylinder.calculateBoundingBox();
		EXPECT_NEAR(cylinderBox.size.y, 3.0, 1e-6);
		EXPECT_NEAR(cylinderBox.center.y, 0.0, 1e-6);
		EXPECT_NEAR(cylinderBox.size.x, 1.0, 1e-6);

		const MeshGeometry cone = MeshGeometry::Cone({0, 0, 0}, 1.0, 2.0, 8);
		const Box coneBox = cone.calculateBoundingBox();
		EXPECT_NEAR(coneBox.center.y, 1.0, 1e-6);
		EXPECT_NEAR(coneBox.size.y, 2.0, 1e-6);
		// The base keeps its downward normal through the recomputation.
		for (uint32 i = 0; i <= 9; ++i)
		{
			EXPECT_TRUE(cone.vertices[i].normal.epsilonEquals(Float3{0, -1, 0}, 1e-6f)) << i;
		}

		const MeshGeometry disc = MeshGeometry::Disc({0, 0, 0}, 1.0, 4);
		EXPECT_EQ(disc.vertices[0].tex, (Float2{0.5f, 0.5f}));
		EXPECT_EQ(disc.vertices[1].pos, (Float3{0, 0, 1}));
		EXPECT_EQ(disc.vertices[1].tex, (Float2{0.5f, 0.0f}));
	}

	// Two triangles folded at a right angle along the edge v0-v1: the up-facing one meets v0 at 90 degrees and v1
	// at 45, the one facing +z meets v0 at 45 degrees and v1 at 90.
	MeshGeometry Fold()
	{
		Array<Vertex3D> vertices{
		    {{0, 0, 0}}, {{1, 0, 0}}, {{0, 0, -1}}, {{1, 1, 0}},
		};
		return MeshGeometry{std::move(vertices), Array<TriangleIndex32>{{0, 1, 2}, {0, 1, 3}}};
	}

	TEST(MeshGeometry, NormalsWeightedByCornerAngle)
	{
		const float s5 = std::sqrt(5.0f);
		const float s2 = std::sqrt(2.0f);
		const struct
		{
			uint32 mode;
			Float3 v0;
			Float3 v1;
		} cases[]{
		    {0, {0, 2 / s5, 1 / s5}, {0, 1 / s5, 2 / s5}},
		    {2, {0, 1 / s2, 1 / s2}, {0, 1 / s2, 1 / s2}},
		    {1, {0, 1 / s2, 1 / s2}, {0, 1 / s2, 1 / s2}}, // equal areas
		    {4, {0, -2 / s5, -1 / s5}, {0, -1 / s5, -2 / s5}},
		};
		for (const auto& c : cases)
		{
			MeshGeometry fold = Fold();
			fold.computeNormals(c.mode);
			EXPECT_TRUE(fold.vertices[0].normal.epsilonEquals(c.v0, 1e-5f)) << c.mode;
			EXPECT_TRUE(fold.vertices[1].normal.epsilonEquals(c.v1, 1e-5f)) << c.mode;
			EXPECT_TRUE(fold.vertices[2].normal.epsilonEquals(Float3{0, 1, 0} * ((c.mode & 4) ? -1.0f : 1.0f), 1e-6f));
		}
	}

	// The readers' shortcut for triangles with corners of their own, four at a time and one by one, against
	// computeNormals(0) to the bit: random triangles, ones in the axis planes (zero and negative zero components),
	// ones with two equal corners and ones with all three equal.
	TEST(MeshGeometry, UnsharedCornerNormalsAreComputeNormalsToTheBit)
	{
		std::mt19937 random{7};
		std::uniform_real_distribution<float> coordinate{-3.0f, 3.0f};
		MeshGeometry geometry;
		for (uint32 t = 0; t < 403; ++t)
		{
			Float3 p[3];
			for (Float3& point : p)
			{
				point = Float3{coordinate(random), coordinate(random), coordinate(random)};
			}
			switch (t % 7)
			{
				case 1:
					p[0].z = p[1].z = p[2].z = 0.0f;
					break;
				case 2:
					p[0].x = p[1].x = p[2].x = -0.0f;
					break;
				case 3:
					p[2] = p[0];
					break;
				case 4:
					p[1] = p[2] = p[0];
					break;
				default:
					break;
			}
			for (const Float3& point : p)
			{
				geometry.vertices.push_back(Vertex3D{point, Float3{0, 0, 0}, Float2{0, 0}});
			}
			geometry.indices.push_back(TriangleIndex32{3 * t, 3 * t + 2, 3 * t + 1});
		}
		MeshGeometry expected = geometry;
		expected.computeNormals(0);
		detail::SetUnsharedCornerNormals(geometry.vertices.data(), geometry.indices.data(), geometry.indices.size());
		for (size_t i = 0; i < geometry.vertices.size(); ++i)
		{
			EXPECT_EQ(std::memcmp(&geometry.vertices[i].normal, &expected.vertices[i].normal, sizeof(Float3)), 0)
			    << "vertex " << i;
		}
	}

	// The four-lane arc cosine against std::acos, bit for bit (NaN payloads included): every float within 2^16
	// steps of the places where the formula changes (0, 2^-26, +-0.5, +-1), every 127th bit pattern of all 2^32
	// (each exponent and sign, NaNs and infinities among them) and a few special values. With ZELVO_EXHAUSTIVE=1
	// set it takes all 2^32 patterns; they all passed when the lanes were written.
	TEST(MeshGeometry, ArcCosineLanesAreTheLibrarysToTheBit)
	{
		std::vector<uint32> patterns;
		const auto around = [&](const float value, const uint32 width) {
			uint32 bits;
			std::memcpy(&bits, &value, sizeof(bits));
			for (uint32 d = 0; d <= width; ++d)
			{
				patterns.push_back(bits + d);
				patterns.push_back(bits - d);
				patterns.push_back((bits + d) ^ 0x80000000u);
				patterns.push_back((bits - d) ^ 0x80000000u);
			}
		};
		for (const float value : {0.0f, 0x1p-26f, 0.5f, 1.0f})
		{
			around(value, 1u << 16);
		}
		for (const uint32 bits : {0x7f800000u, 0x7fc00000u, 0x7fc00001u, 0x7f800001u, 0x7fffffffu, 0x00000001u})
		{
			patterns.push_back(bits);
			patterns.push_back(bits | 0x80000000u);
		}
		const uint64 step = (std::getenv("ZELVO_EXHAUSTIVE") != nullptr) ? 1 : 127;

		// In blocks of an odd size, so that the lanes' tail for fewer than four values is taken too; raw loops, as
		// this runs unoptimised under the sanitizers.
		constexpr size_t Block = 65537;
		std::vector<uint32> block(Block);
		std::vector<float> in(Block);
		std::vector<float> out(Block);
		size_t mismatches = 0;
		const auto check = [&](const uint32* const words, const size_t count) {
			std::memcpy(in.data(), words, count * sizeof(float));
			const float* const x = in.data();
			float* const result = out.data();
			detail::ArcCosines(x, result, count);
			for (size_t i = 0; i < count; ++i)
			{
				const float expected = std::acos(x[i]);
				if ((std::bit_cast<uint32>(expected) != std::bit_cast<uint32>(result[i])) && (++mismatches <= 10))
				{
					ADD_FAILURE() << std::hex << "input 0x" << words[i] << ": " << result[i] << " instead of " << expected;
				}
			}
		};
		for (size_t first = 0; first < patterns.size(); first += Block)
		{
			check(patterns.data() + first, std::min(Block, patterns.size() - first));
		}
		uint32* const strided = block.data();
		for (uint64 bits = 0; bits < (uint64{1} << 32);)
		{
			size_t count = 0;
			for (; (count < Block) && (bits < (uint64{1} << 32)); ++count, bits += step)
			{
				strided[count] = static_cast<uint32>(bits);
			}
			check(strided, count);
		}
		EXPECT_EQ(mismatches, 0u);
	}

	TEST(MeshGeometry, NormalsLeftAloneWithoutTrianglesOrWithABadIndex)
	{
		MeshGeometry loose{Array<Vertex3D>{{{0, 0, 0}, {1, 2, 3}}, {{1, 0, 0}, {4, 5, 6}}}, {}};
		loose.computeNormals();
		EXPECT_EQ(loose.vertices[0].normal, (Float3{1, 2, 3}));
		EXPECT_EQ(loose.vertices[1].normal, (Float3{4, 5, 6}));

		MeshGeometry broken = Fold();
		broken.vertices[0].normal = Float3{7, 7, 7};
		broken.indices.push_back({0, 1, 4});
		broken.computeNormals();
		EXPECT_EQ(broken.vertices[0].normal, (Float3{7, 7, 7}));
	}

	TEST(MeshGeometry, ConstructorTakesTheArrays)
	{
		Array<Vertex3D> vertices(3);
		Array<TriangleIndex32> indices{{0, 1, 2}};
		const MeshGeometry geometry{std::move(vertices), std::move(indices)};
		EXPECT_EQ(geometry.vertices.size(), 3u);
		EXPECT_EQ(geometry.indices.size(), 1u);
		EXPECT_TRUE(vertices.empty()); // NOLINT(bugprone-use-after-move): the constructor promises it
		EXPECT_TRUE(indices.empty());  // NOLINT(bugprone-use-after-move)
	}
}
