// The model and primitive-mesh components inside a headless engine: ids, the null model, failures; with the
// Null back end every mesh is the null mesh, whose bounds are zero.
#include <gtest/gtest.h>
#include "EngineTest.hpp"
#include "ObjFixtures.hpp"
#include "core/engine/EngineCore.hpp"
#include "renderer/model/IZelvoModel.hpp"
#include "renderer/primitivemesh/IZelvoPrimitiveMesh.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	TEST(ModelComponent, NullModelAnswersEmpty)
	{
		IZelvoModel* const models = ZELVO_ENGINE(Model);
		EXPECT_TRUE(models->getObjects(0).empty());
		EXPECT_TRUE(models->getMaterials(0).empty());
		EXPECT_EQ(models->getBoundingBox(0), Box{});
		EXPECT_EQ(models->getBoundingSphere(0), Sphere{});
		// Releasing id 0 must change nothing: the next query expects the same empty list as
		// before.
		models->release(0);
		EXPECT_TRUE(models->getObjects(0).empty());
		// An id never issued answers like the null model.
		EXPECT_TRUE(models->getObjects(123456789).empty());
		EXPECT_EQ(models->getBoundingBox(123456789), Box{});
	}

	TEST(ModelComponent, MissingFileGivesTheNullId)
	{
		const TempDir dir;
		LogCapture log;
		// A failed load is reported through the return value, id 0, and through the log, which is
		// why the capture starts before this call.
		EXPECT_EQ(ZELVO_ENGINE(Model)->create(TextCodec::FromUTF8(dir.file("none.obj")), ModelColorOption::Default),
		          0u);
		const auto lines = log.lines();
		// An ASSERT, not an EXPECT: back() on an empty list is undefined, so the test has to stop
		// here.
		ASSERT_FALSE(lines.empty());
		EXPECT_EQ(lines.back().level, EngineLogLevel::Fail);
		EXPECT_TRUE(lines.back().text.starts_with(U"TinyObjReader: "));

		// Embedded resources are no files to the reader.
		EXPECT_EQ(ZELVO_ENGINE(Model)->create(U"//engine/model/none.obj", ModelColorOption::Default), 0u);
	}

	TEST(ModelComponent, LoadedModelUntilReleased)
	{
		const TempDir dir;
		// The library has to be on disk before create runs, since the OBJ file names it in its
		// mtllib line.
		Write(dir, "materials.mtl", MaterialsMtl);
		const String path = TextCodec::FromUTF8(Write(dir, "materials.obj", MaterialsObj));
		IZelvoModel* const models = ZELVO_ENGINE(Model);

		const ModelID id = models->create(path, ModelColorOption::Default);
		ASSERT_NE(id, 0u);
		// Loading the same path again gives a model of its own, here with other colours, so the
		// two ids can be released separately.
		const ModelID second = models->create(path, ModelColorOption::ApplySRGBCurve);
		EXPECT_NE(second, id);

		const Array<ModelObject>& objects = models->getObjects(id);
		ASSERT_EQ(objects.size(), 3u);
		EXPECT_EQ(objects[0].name, U"first");
		ASSERT_EQ(objects[0].meshes.size(), 3u);
		// Meshes follow the order of the material list, not of the faces: red is 0, blue is 2 and
		// the faces without material come last. No face uses green (1), so the second mesh has
		// index 2.
		EXPECT_EQ(objects[0].meshes[1].materialIndex, Optional<size_t>{2});
		for (const ModelMesh& mesh : objects[0].meshes)
		{
			EXPECT_TRUE(mesh.mesh.isEmpty());
		}
		EXPECT_EQ(models->getMaterials(id).size(), 3u);
		EXPECT_EQ(models->getMaterials(id)[0].diffuse.r, 0.5);
		// The sRGB curve takes 0.5 to 1.055 * 0.5^(1/2.4) - 0.055, about 0.7354.
		EXPECT_NEAR(models->getMaterials(second)[0].diffuse.r, 0.7354, 1e-4);
		EXPECT_EQ(models->getBoundingBox(id), Box{});

		models->release(id);
		// Asks by id again, because the reference taken above must not be used after the release.
		EXPECT_TRUE(models->getObjects(id).empty());
		EXPECT_EQ(models->getMaterials(second).size(), 3u);
		models->release(second);
		EXPECT_TRUE(models->getMaterials(second).empty());
	}

	TEST(PrimitiveMeshComponent, NullMeshesAndOutOfRangeIndices)
	{
		IZelvoPrimitiveMesh* const primitives = ZELVO_ENGINE(PrimitiveMesh);
		for (int32 i = 0; i < 8; ++i)
		{
			EXPECT_TRUE(primitives->getMesh(static_cast<PrimitiveMeshType>(i)).isEmpty());
		}
		// Valid types are 0 to 7, so 8 and -1 lie just outside either end.
		EXPECT_TRUE(primitives->getMesh(static_cast<PrimitiveMeshType>(8)).isEmpty());
		EXPECT_TRUE(primitives->getMesh(static_cast<PrimitiveMeshType>(-1)).isEmpty());
	}
}
