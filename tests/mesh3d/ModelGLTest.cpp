// The primitive meshes and models on the OpenGL back end: real buffers, so counts and bounds come back from the
// mesh component.
#include <gtest/gtest.h>
#include "EngineTest.hpp"
#include "ObjFixtures.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/mesh/IZelvoMesh.hpp"
#include "renderer/model/IZelvoModel.hpp"
#include "renderer/primitivemesh/IZelvoPrimitiveMesh.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	TEST(PrimitiveMeshGL, EightMeshesFromStartUp)
	{
		const struct
		{
			PrimitiveMeshType type;
			uint32 vertices;
			uint32 triangles;
		} table[]{
		    {PrimitiveMeshType::OneSidedPlane, 4, 2}, {PrimitiveMeshType::TwoSidedPlane, 8, 4},
		    {PrimitiveMeshType::Box, 24, 12},         {PrimitiveMeshType::Sphere, 859, 1520},
		    {PrimitiveMeshType::Disc, 42, 40},        {PrimitiveMeshType::Cylinder, 166, 160},
		    {PrimitiveMeshType::Cone, 196, 128},      {PrimitiveMeshType::Hemisphere, 861, 1600},
		};
		IZelvoPrimitiveMesh* const primitives = ZELVO_ENGINE(PrimitiveMesh);
		IZelvoMesh* const meshes = ZELVO_ENGINE(Mesh);
		for (const auto& row : table)
		{
			const Mesh& mesh = primitives->getMesh(row.type);
			EXPECT_FALSE(mesh.isEmpty());
			EXPECT_EQ(meshes->getVertexCount(mesh.id()), row.vertices);
			EXPECT_EQ(meshes->getIndexCount(mesh.id()), row.triangles * 3);
		}

		EXPECT_EQ(primitives->getMesh(PrimitiveMeshType::Box).boundingBox(), (Box{{0, 0, 0}, {1, 1, 1}}));
		const Box cone = primitives->getMesh(PrimitiveMeshType::Cone).boundingBox();
		EXPECT_NEAR(cone.center.y, 0.5, 1e-6);
		EXPECT_NEAR(cone.size.x, 2.0, 1e-6);
		const Sphere sphere = primitives->getMesh(PrimitiveMeshType::Sphere).boundingSphere();
		EXPECT_NEAR(sphere.r, 1.0, 1e-3);

		for (const int32 bad : {8, 100, -1})
		{
			EXPECT_TRUE(primitives->getMesh(static_cast<PrimitiveMeshType>(bad)).isEmpty());
		}
	}

	TEST(ModelGL, MeshesAndBoundsOfObjectsAndModel)
	{
		const TempDir dir;
		Write(dir, "materials.mtl", MaterialsMtl);
		IZelvoModel* const models = ZELVO_ENGINE(Model);
		IZelvoMesh* const meshes = ZELVO_ENGINE(Mesh);
		const ModelID id =
		    models->create(TextCodec::FromUTF8(Write(dir, "materials.obj", MaterialsObj)), ModelColorOption::Default);
		ASSERT_NE(id, 0u);

		const Array<ModelObject>& objects = models->getObjects(id);
		ASSERT_EQ(objects.size(), 3u);
		const uint32 triangles[]{2, 2, 1};
		ASSERT_EQ(objects[0].meshes.size(), 3u);
		for (size_t i = 0; i < 3; ++i)
		{
			const MeshID mesh = objects[0].meshes[i].mesh.id();
			EXPECT_NE(mesh.value(), 0u);
			EXPECT_EQ(meshes->getVertexCount(mesh), triangles[i] * 3);
			EXPECT_EQ(meshes->getIndexCount(mesh), triangles[i] * 3);
		}

		// z negated: the first object reaches z = +4, the second z = -4; the lines-only object sits at the origin.
		EXPECT_EQ(objects[0].boundingBox, (Box{{0.5, 0.5, 2}, {1, 1, 4}}));
		EXPECT_EQ(objects[1].boundingBox, (Box{{1, 1.5, -2}, {2, 3, 4}}));
		EXPECT_EQ(objects[2].boundingBox, Box{});
		EXPECT_EQ(objects[2].boundingSphere, Sphere{});
		EXPECT_EQ(models->getBoundingBox(id), (Box{{1, 1.5, 0}, {2, 3, 8}}));

		// Each object's sphere holds its meshes' spheres, and the model's all of them.
		const Sphere& whole = models->getBoundingSphere(id);
		for (const ModelObject& object : objects)
		{
			for (const ModelMesh& mesh : object.meshes)
			{
				const Sphere part = mesh.mesh.boundingSphere();
				EXPECT_LE((part.center - object.boundingSphere.center).length() + part.r,
				          object.boundingSphere.r + 1e-5);
				EXPECT_LE((part.center - whole.center).length() + part.r, whole.r + 1e-5);
			}
		}
		models->release(id);
		EXPECT_TRUE(models->getObjects(id).empty());
	}
}
