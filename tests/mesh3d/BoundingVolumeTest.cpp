// Bounding boxes and spheres of vertex arrays and their merges, on the cases whose results are known exactly.
#include <gtest/gtest.h>
#include <random>
#include "graphics/mesh/MeshBounds.hpp"
#include "zlv/BoundingVolume.hpp"
#include "zlv/MeshData.hpp"

namespace
{
	using namespace zlv;

	Array<Vertex3D> Points(std::initializer_list<Float3> positions)
	{
		Array<Vertex3D> vertices;
		for (const Float3& p : positions)
		{
			vertices.push_back(Vertex3D{p});
		}
		return vertices;
	}

	bool Contains(const Sphere& sphere, const Vec3& p, const double slack = 1e-6)
	{
		return (p - sphere.center).length() <= sphere.r + slack;
	}

	TEST(BoundingVolume, EmptyInputsGiveZeroVolumes)
	{
		const Vertex3D one{{1, 2, 3}};
		EXPECT_EQ(BoundingBox::FromPoints(nullptr, 5), Box{});
		EXPECT_EQ(BoundingBox::FromPoints(&one, 0), Box{});
		EXPECT_EQ(BoundingSphere::FromPoints(nullptr, 5), Sphere{});
		EXPECT_EQ(BoundingBox::FromVertices({}), Box{});
		EXPECT_EQ(BoundingSphere::FromVertices({}), Sphere{});
		EXPECT_EQ(MeshGeometry{}.calculateBoundingBox(), Box{});
		EXPECT_EQ(MeshGeometry{}.calculateBoundingSphere(), Sphere{});
	}

	TEST(BoundingVolume, SinglePointAndPair)
	{
		const Array<Vertex3D> single = Points({{1, 2, 3}});
		EXPECT_EQ(BoundingBox::FromVertices(single), (Box{{1, 2, 3}, {0, 0, 0}}));
		EXPECT_EQ(BoundingSphere::FromVertices(single), (Sphere{{1, 2, 3}, 0}));

		const Array<Vertex3D> pair = Points({{0, 0, 0}, {2, 0, 0}});
		EXPECT_EQ(BoundingBox::FromVertices(pair), (Box{{1, 0, 0}, {2, 0, 0}}));
		EXPECT_EQ(BoundingSphere::FromVertices(pair), (Sphere{{1, 0, 0}, 1}));
	}

	TEST(BoundingVolume, BoxOfAnAsymmetricSet)
	{
		const Array<Vertex3D> points = Points({{-1, 4, 0.5f}, {3, -2, 0.25f}, {0, 0, -1.5f}});
		EXPECT_EQ(BoundingBox::FromVertices(points), (Box{{1, 1, -0.5}, {4, 6, 2}}));
		// The stride is the vertex's: positions are found among the normals and texture coordinates.
		EXPECT_EQ(BoundingBox::FromPoints(points.data() + 1, 2), (Box{{1.5, -1, -0.625}, {3, 2, 1.75}}));
	}

	TEST(BoundingVolume, SphereTiesPreferZThenGrowsOverEveryPoint)
	{
		const Array<Vertex3D> points = Points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
		const Sphere sphere = BoundingSphere::FromVertices(points);
		// Started from the Z pair, centre (0, 0, 0.5) radius 0.5; the growth moves it off the Z axis.
		EXPECT_NE(sphere.center.x, 0.0);
		EXPECT_NE(sphere.center.y, 0.0);
		EXPECT_GT(sphere.r, 0.5);
		for (const Vertex3D& v : points)
		{
			EXPECT_TRUE(Contains(sphere, Vec3{v.pos.x, v.pos.y, v.pos.z})) << v.pos.x << v.pos.y << v.pos.z;
		}

		// The growth pass as single precision computes it by hand.
		float r = 0.5f;
		Float3 c{0, 0, 0.5f};
		for (const Vertex3D& v : points)
		{
			const Float3 d = v.pos - c;
			const float dist = d.length();
			if (dist > r)
			{
				r = (r + dist) * 0.5f;
				c += d * (1.0f - r / dist);
			}
		}
		EXPECT_EQ(sphere.r, static_cast<double>(r));
		EXPECT_EQ(sphere.center, (Vec3{c.x, c.y, c.z}));
	}

	TEST(BoundingVolume, SphereOfARoundMeshHoldsItTightly)
	{
		const MeshGeometry ball = MeshGeometry::Sphere({1, 2, 3}, 2.0, 12);
		const Sphere sphere = ball.calculateBoundingSphere();
		EXPECT_NEAR(sphere.r, 2.0, 1e-3);
		EXPECT_TRUE(sphere.center.epsilonEquals(Vec3{1, 2, 3}, 1e-3));
		for (const Vertex3D& v : ball.vertices)
		{
			EXPECT_TRUE(Contains(sphere, Vec3{v.pos.x, v.pos.y, v.pos.z}, 1e-5));
		}
		EXPECT_EQ(ball.calculateBoundingSphere(), BoundingSphere::FromVertices(ball.vertices));
	}

	// The mesh components take both volumes from one call: the same values as the two calls apart, for sets whose
	// extremes fall on early, late and repeated points.
	TEST(BoundingVolume, BothVolumesAtOnceAreTheTwoCalls)
	{
		std::mt19937 random{3};
		std::uniform_real_distribution<float> coordinate{-50.0f, 50.0f};
		for (const size_t count : {size_t{1}, size_t{2}, size_t{7}, size_t{1000}})
		{
			Array<Vertex3D> vertices;
			for (size_t i = 0; i < count; ++i)
			{
				vertices.push_back(Vertex3D{Float3{coordinate(random), coordinate(random), coordinate(random)}});
			}
			if (count > 2)
			{
				vertices[count - 1] = vertices[1];
			}
			Sphere sphere;
			Box box;
			detail::BoundsFromPoints(vertices.data(), count, sphere, box);
			EXPECT_EQ(sphere, BoundingSphere::FromPoints(vertices.data(), count)) << count;
			EXPECT_EQ(box, BoundingBox::FromPoints(vertices.data(), count)) << count;
		}
		Sphere sphere{Vec3{1, 1, 1}, 1};
		Box box{Vec3{1, 1, 1}, Vec3{1, 1, 1}};
		detail::BoundsFromPoints(nullptr, 3, sphere, box);
		EXPECT_EQ(sphere, Sphere{});
		EXPECT_EQ(box, Box{});
	}

	TEST(BoundingVolume, SphereMerges)
	{
		const Sphere a{{0, 0, 0}, 1};
		const Sphere b{{4, 0, 0}, 1};
		EXPECT_EQ(BoundingSphere::Merge(a, b), (Sphere{{2, 0, 0}, 3}));

		const Sphere twin{{0, 0, 0}, 1};
		const Sphere outer{{0.5, 0, 0}, 3};
		EXPECT_EQ(BoundingSphere::Merge(a, twin), a);
		EXPECT_EQ(BoundingSphere::Merge(a, outer), outer);
		EXPECT_EQ(BoundingSphere::Merge(outer, a), outer);

		// Overlapping without containment: the merge touches both far sides.
		const Sphere c{{0, 3, 0}, 2};
		const Sphere merged = BoundingSphere::Merge(a, c);
		EXPECT_NEAR(merged.r, 3.0, 1e-6);
		EXPECT_TRUE(merged.center.epsilonEquals(Vec3{0, 2, 0}, 1e-6));

		// Rounded through single precision, as every bound is.
		const Sphere fine{{0.1, 0, 0}, 0.1};
		EXPECT_EQ(BoundingSphere::Merge(fine, fine).r, static_cast<double>(0.1f));
	}

	TEST(BoundingVolume, BoxMerges)
	{
		const Box a{{1, 1, 1}, {2, 2, 2}};
		const Box b{{-2, 0, 5}, {1, 4, 2}};
		EXPECT_EQ(BoundingBox::Merge(a, b), (Box{{-0.25, 0, 3}, {4.5, 4, 6}}));
		// The zero box is a point at the origin.
		EXPECT_EQ(BoundingBox::Merge(a, Box{}), (Box{{1, 1, 1}, {2, 2, 2}}));
		const Box far{{5, 5, 5}, {2, 2, 2}};
		EXPECT_EQ(BoundingBox::Merge(far, Box{}), (Box{{3, 3, 3}, {6, 6, 6}}));
		EXPECT_EQ(BoundingBox::Merge(Box{}, Box{}), Box{});
	}

	TEST(BoundingVolume, UnitBoxBounds)
	{
		const MeshGeometry box = MeshGeometry::Box({0, 0, 0}, {1, 1, 1});
		EXPECT_EQ(box.calculateBoundingBox(), (Box{{0, 0, 0}, {1, 1, 1}}));
		// Grown from one edge of the box: not the tightest sphere, but never looser than the box's corners allow.
		const Sphere sphere = box.calculateBoundingSphere();
		EXPECT_GE(sphere.r, std::sqrt(0.75) - 1e-6);
		EXPECT_LT(sphere.r, 1.1);
		for (const Vertex3D& v : box.vertices)
		{
			EXPECT_TRUE(Contains(sphere, Vec3{v.pos.x, v.pos.y, v.pos.z}, 1e-5));
		}
	}
}
