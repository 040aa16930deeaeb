// The built-in meshes and loaded models through the public headers alone, on the OpenGL back end (real buffers, so
// counts and bounds come back from the mesh component).
#include <gtest/gtest.h>
#include "EngineTest.hpp"
#include "TestSupport.hpp"
#include "zlv/Model.hpp"
#include "zlv/PrimitiveMesh.hpp"
#include "zlv/TextCodec.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	TEST(PublicPrimitiveMesh, BuiltInMeshesByType)
	{
		const Mesh& sphere = PrimitiveMesh::Get(PrimitiveMeshType::Sphere);
		EXPECT_FALSE(sphere.isEmpty());
		EXPECT_EQ(sphere.num_vertices(), 859u);
		EXPECT_EQ(sphere.num_triangles(), 1520u);
		EXPECT_EQ(PrimitiveMesh::Get(PrimitiveMeshType::Cone).num_triangles(), 128u);

		const Box box = PrimitiveMesh::Get(PrimitiveMeshType::Box).boundingBox();
		EXPECT_EQ(box.center, (Vec3{0, 0, 0}));
		EXPECT_EQ(box.size, (Vec3{1, 1, 1}));

		// The same stored handle each time, and the null mesh outside the enumeration.
		EXPECT_EQ(PrimitiveMesh::Get(PrimitiveMeshType::Sphere).id(), sphere.id());
		for (const int32 outside : {-1, 8, 1000})
		{
			const Mesh& none = PrimitiveMesh::Get(static_cast<PrimitiveMeshType>(outside));
			EXPECT_TRUE(none.isEmpty()) << outside;
		}
	}

	// One object: two squares side by side, the left one red, the right one blue.
	constexpr const char* TwoMaterialsObj = R"(mtllib two.mtl
o Pair
v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
v 2 0 0
v 2 1 0
usemtl Red
f 1 2 3 4
usemtl Blue
f 2 5 6 3
)";

	constexpr const char* TwoMaterialsMtl = R"(newmtl Red
Kd 1 0 0
newmtl Blue
Kd 0 0 1
)";

	TEST(PublicModel, LoadsObjectsAndMaterials)
	{
		TempDir dir;
		WriteFileBytes(dir.path() / "two.mtl", TwoMaterialsMtl);
		WriteFileBytes(dir.path() / "two.obj", TwoMaterialsObj);
		const Model model{TextCodec::FromUTF8(dir.file("two.obj"))};
		ASSERT_FALSE(model.isEmpty());

		const Array<ModelMaterial>& materials = model.materials();
		ASSERT_EQ(materials.size(), 2u);
		EXPECT_EQ(materials[0].name, U"Red");
		EXPECT_EQ(materials[0].diffuse, (ColorF{1, 0, 0, 1}));
		EXPECT_EQ(materials[1].name, U"Blue");
		EXPECT_EQ(materials[1].diffuse, (ColorF{0, 0, 1, 1}));

		const Array<ModelObject>& objects = model.objects();
		ASSERT_EQ(objects.size(), 1u);
		EXPECT_EQ(objects[0].name, U"Pair");
		ASSERT_EQ(objects[0].meshes.size(), 2u);
		for (size_t i = 0; i < 2; ++i)
		{
			EXPECT_EQ(objects[0].meshes[i].materialIndex, Optional<size_t>{i});
			EXPECT_EQ(objects[0].meshes[i].mesh.num_triangles(), 2u);
		}
		EXPECT_EQ(model.boundingBox().center, (Vec3{1, 0.5, 0}));
		EXPECT_EQ(model.boundingBox().size, (Vec3{2, 1, 0}));
		EXPECT_GT(model.boundingSphere().r, 0.0);

		// Copies share the model; it stays until the last copy goes.
		Model copy = model;
		EXPECT_EQ(copy.id(), model.id());
		EXPECT_EQ(copy.objects().size(), 1u);
	}

	TEST(PublicModel, MissingFileGivesTheNullModelAndOneReaderLine)
	{
		TempDir dir;
		LogCapture log;
		const Model model{TextCodec::FromUTF8(dir.file("missing.obj"))};
		EXPECT_TRUE(model.isEmpty());
		EXPECT_TRUE(model.objects().empty());
		EXPECT_TRUE(model.materials().empty());
		EXPECT_EQ(model.boundingBox(), Box{});
		size_t readerLines = 0;
		for (const CapturedLogLine& line : log.lines())
		{
			readerLines += line.text.starts_with(U"TinyObjReader: ") ? 1 : 0;
		}
		EXPECT_EQ(readerLines, 1u);
	}
}
