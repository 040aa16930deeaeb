// The OBJ conversion: axes, winding, grouping by material, normals, materials and the checks of what a file
// may get wrong. Runs without a GPU: the geometries are read before they become meshes.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <cstdio>
#include <cmath>
#include "EngineTest.hpp"
#include "ObjFixtures.hpp"
#include "renderer/model/ObjConversion.hpp"
#include "zlv/BoundingVolume.hpp"
#include "zlv/FileSystem.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	String Path(const std::string& utf8)
	{
		return TextCodec::FromUTF8(utf8);
	}

	const ObjMeshGeometry& OnlyMesh(const ObjFile& file)
	{
		EXPECT_EQ(file.objects.size(), 1u);
		EXPECT_EQ(file.objects.at(0).meshes.size(), 1u);
		return file.objects.at(0).meshes.at(0);
	}

	TEST(ObjReader, AxesAndTextureFlipAndMirroredWinding)
	{
		const TempDir dir;
		const ObjFile file = ReadObjFile(Path(Write(dir, "axes.obj", AxesObj)), ModelColorOption::Default);
		ASSERT_TRUE(file.loaded);
		const ObjMeshGeometry& mesh = OnlyMesh(file);
		EXPECT_FALSE(mesh.materialIndex.has_value());
		const MeshGeometry& g = mesh.geometry;
		ASSERT_EQ(g.vertices.size(), 3u);
		EXPECT_EQ(g.vertices[0].pos, (Float3{1, 2, -3}));
		EXPECT_EQ(g.vertices[1].pos, (Float3{4, 2, -3}));
		EXPECT_EQ(g.vertices[0].normal, (Float3{0, 0, -1}));
		EXPECT_EQ(g.vertices[0].tex, (Float2{0.25f, 0.25f}));
		EXPECT_EQ(g.vertices[2].tex, (Float2{0.25f, 1.0f}));
		// The file's face turns towards +z; mirrored, it must turn towards -z, as its normal does.
		ASSERT_EQ(g.indices.size(), 1u);
		EXPECT_EQ(g.indices[0], (TriangleIndex32{0, 2, 1}));
		const Float3 cross = (g.vertices[2].pos - g.vertices[0].pos).cross(g.vertices[1].pos - g.vertices[0].pos);
		EXPECT_GT(cross.dot(g.vertices[0].normal), 0.0f);
	}

	// Without a material the faces are mirrored all the same: the cube must not come out inside-out.
	TEST(ObjReader, MateriallessCubeFacesOutwards)
	{
		const TempDir dir;
		const ObjFile file = ReadObjFile(Path(Write(dir, "cube.obj", CubeObj)), ModelColorOption::Default);
		ASSERT_TRUE(file.loaded);
		const ObjMeshGeometry& mesh = OnlyMesh(file);
		EXPECT_EQ(file.objects[0].name, U"cube");
		EXPECT_FALSE(mesh.materialIndex.has_value());
		const MeshGeometry& g = mesh.geometry;
		// Quads arrive as two triangles each, three vertices per triangle.
		ASSERT_EQ(g.indices.size(), 12u);
		ASSERT_EQ(g.vertices.size(), 36u);
		for (const TriangleIndex32& t : g.indices)
		{
			const Float3 a = g.vertices[t.i0].pos, b = g.vertices[t.i1].pos, c = g.vertices[t.i2].pos;
			const Float3 cross = (b - a).cross(c - a);
			EXPECT_GT(cross.dot((a + b + c) / 3.0f), 0.0f);
			// No normals in the file: recomputed, and outwards.
			EXPECT_GT(g.vertices[t.i0].normal.dot(cross), 0.0f);
		}
	}

	TEST(ObjReader, MeshesByMaterialOrderThenWithoutMaterial)
	{
		const TempDir dir;
		Write(dir, "materials.mtl", MaterialsMtl);
		LogCapture log;
		const ObjFile file =
		    ReadObjFile(Path(Write(dir, "materials.obj", MaterialsObj)), ModelColorOption::Default);
		ASSERT_TRUE(file.loaded);
		ASSERT_EQ(file.materials.size(), 3u);
		EXPECT_EQ(file.materials[0].name, U"red");
		EXPECT_EQ(file.materials[2].name, U"blue");

		ASSERT_EQ(file.objects.size(), 3u);
		const ObjObject& first = file.objects[0];
		EXPECT_EQ(first.name, U"first");
		ASSERT_EQ(first.meshes.size(), 3u);
		EXPECT_EQ(first.meshes[0].materialIndex, Optional<size_t>{0});
		EXPECT_EQ(first.meshes[1].materialIndex, Optional<size_t>{2});
		EXPECT_FALSE(first.meshes[2].materialIndex.has_value());
		EXPECT_EQ(first.meshes[0].geometry.indices.size(), 2u);
		EXPECT_EQ(first.meshes[1].geometry.indices.size(), 2u);
		EXPECT_EQ(first.meshes[2].geometry.indices.size(), 1u);

		// The red mesh has one face with the file's normal (1, 0, 0) and one without: all are recomputed, and
		// the face in the z = 0 plane faces -z after mirroring.
		const MeshGeometry& red = first.meshes[0].geometry;
		ASSERT_EQ(red.vertices.size(), 6u);
		for (size_t i = 0; i < 3; ++i)
		{
			EXPECT_TRUE(red.vertices[i].normal.epsilonEquals(Float3{0, 0, -1}, 1e-6f)) << i;
			EXPECT_TRUE(red.vertices[i + 3].normal.epsilonEquals(Float3{0, 1, 0}, 1e-6f)) << i;
		}

		// An unknown material counts as none, with the reader's warning.
		const ObjObject& second = file.objects[1];
		ASSERT_EQ(second.meshes.size(), 1u);
		EXPECT_FALSE(second.meshes[0].materialIndex.has_value());
		const auto lines = log.lines();
		EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const CapturedLogLine& line) {
			return (line.level == EngineLogLevel::Warning) && line.text.starts_with(U"TinyObjReader: ") &&
			       (line.text.find(U"nosuchmaterial") != String::npos);
		}));

		// Lines only: an object without meshes.
		EXPECT_EQ(file.objects[2].name, U"wire");
		EXPECT_TRUE(file.objects[2].meshes.empty());
	}

	TEST(ObjReader, MaterialFieldsAndTexturePaths)
	{
		const TempDir dir;
		Write(dir, "materials.mtl", MaterialsMtl);
		const String path = Path(Write(dir, "materials.obj", MaterialsObj));
		const String directory = FileSystem::ParentPath(path);
		ASSERT_TRUE(directory.ends_with(U'/'));

		const ObjFile plain = ReadObjFile(path, ModelColorOption::Default);
		ASSERT_EQ(plain.materials.size(), 3u);
		const ModelMaterial& red = plain.materials[0];
		EXPECT_EQ(red.ambient, (ColorF{0.1f, 0.2f, 0.3f, 1.0}));
		EXPECT_EQ(red.diffuse, (ColorF{0.5, 0.5, 0.5, 1.0}));
		EXPECT_EQ(red.specular, (ColorF{0.25, 0.125, 1, 1}));
		EXPECT_EQ(red.transmittance, (ColorF{0.5, 0.25, 0.125, 1}));
		EXPECT_EQ(red.emission, (ColorF{0.01f, 0.02f, 0.03f, 1.0}));
		EXPECT_EQ(red.shininess, 32.0f);
		EXPECT_EQ(red.ior, 1.5f);
		EXPECT_EQ(red.dissolve, 0.75f);
		EXPECT_EQ(red.illum, 2);
		EXPECT_EQ(red.diffuseTextureName, directory + U"textures/red_kd.png");
		EXPECT_EQ(red.ambientTextureName, directory + U"red_ka.png");
		EXPECT_EQ(red.specularTextureName, directory + U"red_ks.png");
		EXPECT_EQ(red.normalTextureName, directory + U"red_n.png");
		EXPECT_TRUE(plain.materials[1].diffuseTextureName.empty());
		EXPECT_EQ(plain.materials[1].diffuse, (ColorF{0, 1, 0, 1}));

		const ObjFile srgb = ReadObjFile(path, ModelColorOption::ApplySRGBCurve);
		const ModelMaterial& curved = srgb.materials[0];
		EXPECT_NEAR(curved.diffuse.r, 0.7354, 1e-4);
		EXPECT_EQ(curved.diffuse.a, 1.0);
		EXPECT_EQ(curved.ambient, red.ambient.applySRGBCurve());
		EXPECT_EQ(curved.specular, red.specular.applySRGBCurve());
		EXPECT_EQ(curved.emission, red.emission.applySRGBCurve());
		EXPECT_EQ(curved.transmittance, red.transmittance);

		// Any other option value keeps the colours.
		const ObjFile other = ReadObjFile(path, static_cast<ModelColorOption>(7));
		EXPECT_EQ(other.materials[0].diffuse, red.diffuse);
	}

	TEST(ObjReader, OutOfRangeIndicesAreDroppedAndLogged)
	{
		const TempDir dir;
		LogCapture log;
		const ObjFile file = ReadObjFile(Path(Write(dir, "bad.obj", BadIndicesObj)), ModelColorOption::Default);
		ASSERT_TRUE(file.loaded);
		const MeshGeometry& g = OnlyMesh(file).geometry;
		// The face reaching vertex 99 is gone; the others stay, their bad attributes absent.
		ASSERT_EQ(g.indices.size(), 3u);
		EXPECT_EQ(g.vertices[0].tex, (Float2{0.5f, 0.5f}));
		EXPECT_EQ(g.vertices[1].tex, (Float2{0, 0}));
		for (const Vertex3D& v : g.vertices)
		{
			EXPECT_NEAR(v.normal.length(), 1.0f, 1e-6f);
		}
		EXPECT_TRUE(log.contains(U"Model `" + Path(dir.file("bad.obj")) +
		                         U"`, object `bad`: 1 face(s) with a vertex index out of range dropped"));
		const String prefix = U"Model `" + Path(dir.file("bad.obj")) + U"`, object `bad`: ";
		EXPECT_TRUE(log.contains(prefix + U"1 texture coordinate index(es) out of range ignored"));
		EXPECT_TRUE(log.contains(prefix + U"1 normal index(es) out of range ignored"));
	}

	TEST(ObjReader, MaterialIdsPastTheListAreDropped)
	{
		tinyobj::attrib_t attrib;
		attrib.vertices = {0, 0, 0, 1, 0, 0, 0, 1, 0};
		tinyobj::shape_t shape;
		shape.name = "s";
		for (int face = 0; face < 3; ++face)
		{
			for (int c = 0; c < 3; ++c)
			{
				shape.mesh.indices.push_back(tinyobj::index_t{c, -1, -1});
			}
			shape.mesh.num_face_vertices.push_back(3);
		}
		shape.mesh.material_ids = {0, 1, -1};
		std::vector<tinyobj::material_t> materials(1);
		materials[0].name = "only";

		LogCapture log;
		const ObjFile file = ConvertObj(attrib, {shape}, materials, "/tmp/", U"made.obj", ModelColorOption::Default);
		ASSERT_EQ(file.objects.size(), 1u);
		ASSERT_EQ(file.objects[0].meshes.size(), 2u);
		EXPECT_EQ(file.objects[0].meshes[0].materialIndex, Optional<size_t>{0});
		EXPECT_FALSE(file.objects[0].meshes[1].materialIndex.has_value());
		EXPECT_TRUE(log.contains(U"Model `made.obj`, object `s`: 1 face(s) with a material id out of range dropped"));

		// A corner list shorter than the face counts claim: the face without corners is dropped, not read.
		shape.mesh.num_face_vertices.push_back(3);
		shape.mesh.material_ids.push_back(0);
		const ObjFile shortFile = ConvertObj(attrib, {shape}, materials, "/tmp/", U"s.obj", ModelColorOption::Default);
		EXPECT_EQ(shortFile.objects[0].meshes[0].geometry.indices.size(), 1u);
	}

	// The reader computes missing normals while it builds the vertices. They must be the very bits
	// MeshGeometry::computeNormals(0) gives the finished geometry, whichever face of a material first lacks a normal,
	// and a material whose every corner has a non-zero normal keeps the file's.
	TEST(ObjReader, ComputedNormalsAreComputeNormalsToTheBit)
	{
		const TempDir dir;
		Write(dir, "n.mtl", "newmtl late\nnewmtl none\nnewmtl zero\nnewmtl kept\n");
		const char* obj = R"(mtllib n.mtl
v 0.1 0.2 0.3
v 1.7 -0.3 0.9
v -0.4 2.1 1.3
v 0.1 0.2 0.3
v 3 0 0
v 0 3 0
vn 0.3 0.4 0.5
vn 0 0 0
vn 0 -1 0
usemtl late
f 1//1 2//1 3//1
f 2//1 3//1 5//1
f 1//1 2//1 6
f 3//1 5//1 6//1
usemtl none
f 1 2 3
f 1 4 2
f 5 6 1
f 2 5 3
f 3 6 4
usemtl zero
f 1//1 5//1 6//1
f 2//2 3//1 6//1
usemtl kept
f 1//3 2//3 3//3
f 5//1 6//3 2//1
)";
		const ObjFile file = ReadObjFile(Path(Write(dir, "n.obj", obj)), ModelColorOption::Default);
		ASSERT_TRUE(file.loaded);
		ASSERT_EQ(file.objects.size(), 1u);
		const Array<ObjMeshGeometry>& meshes = file.objects[0].meshes;
		ASSERT_EQ(meshes.size(), 4u);
		for (size_t m = 0; m < 3; ++m)
		{
			const MeshGeometry& read = meshes[m].geometry;
			MeshGeometry expected = read;
			expected.computeNormals(0);
			ASSERT_EQ(read.vertices.size(), expected.vertices.size());
			for (size_t i = 0; i < read.vertices.size(); ++i)
			{
				EXPECT_EQ(std::memcmp(&read.vertices[i].normal, &expected.vertices[i].normal, sizeof(Float3)), 0)
				    << "mesh " << m << " vertex " << i;
			}
		}
		// The corner shared by the two faces of "none" (vertex 1, twice) still has a normal per face.
		EXPECT_NE(meshes[1].geometry.vertices[0].normal, meshes[1].geometry.vertices[3].normal);
		const MeshGeometry& kept = meshes[3].geometry;
		ASSERT_EQ(kept.vertices.size(), 6u);
		EXPECT_EQ(kept.vertices[0].normal, (Float3{0, -1, 0}));
		EXPECT_EQ(kept.vertices[3].normal, (Float3{0.3f, 0.4f, -0.5f}));
	}

	// A shape large enough to be built on two threads, one material each: every vertex, triangle and normal as
	// the one-thread rules give them, and the dropped attributes of both threads counted in one log line each.
	TEST(ObjReader, LargeShapeOnTwoThreadsMatchesTheRules)
	{
		const TempDir dir;
		Write(dir, "big.mtl", "newmtl a\nnewmtl b\n");
		constexpr int Columns = 100;
		constexpr int Rows = 100;
		std::string obj = "mtllib big.mtl\no big\nvn 0 0.6 0.8\nvt 0.25 0.5\n";
		char line[200];
		for (int y = 0; y <= Rows; ++y)
		{
			for (int x = 0; x <= Columns; ++x)
			{
				std::snprintf(line, sizeof(line), "v %.4f %.4f %.4f\n", x * 0.1, 0.3 * std::sin(x * 0.7 + y), y * 0.1);
				obj += line;
			}
		}
		for (int y = 0; y < Rows; ++y)
		{
			obj += (y % 2 == 0) ? "usemtl a\n" : "usemtl b\n";
			for (int x = 0; x < Columns; ++x)
			{
				const int v = y * (Columns + 1) + x + 1;
				// Row 0 (a) has one bad normal index, rows 0 (a) and 1 (b) one bad texture coordinate each; the
				// faces of b all have the file's normal.
				const int normal = ((y == 0) && (x == 3)) ? 9 : 1;
				const int tex = (((y == 0) || (y == 1)) && (x == 5)) ? 7 : 1;
				if (y % 2 == 0)
				{
					std::snprintf(line, sizeof(line), "f %d/%d/%d %d/1 %d/1\nf %d %d %d\n", v, tex, normal,
					              v + Columns + 1, v + 1, v + 1, v + Columns + 1, v + Columns + 2);
				}
				else
				{
					std::snprintf(line, sizeof(line), "f %d/%d/1 %d/1/1 %d/1/1\nf %d/1/1 %d/1/1 %d/1/1\n", v, tex,
					              v + Columns + 1, v + 1, v + 1, v + Columns + 1, v + Columns + 2);
				}
				obj += line;
			}
		}
		LogCapture log;
		const ObjFile file = ReadObjFile(Path(Write(dir, "big.obj", obj.c_str())), ModelColorOption::Default);
		ASSERT_TRUE(file.loaded);
		ASSERT_EQ(file.objects.size(), 1u);
		const Array<ObjMeshGeometry>& meshes = file.objects[0].meshes;
		ASSERT_EQ(meshes.size(), 2u);
		for (size_t m = 0; m < 2; ++m)
		{
			EXPECT_EQ(meshes[m].materialIndex, Optional<size_t>{m});
			const MeshGeometry& g = meshes[m].geometry;
			ASSERT_EQ(g.indices.size(), size_t{Columns * Rows});
			ASSERT_EQ(g.vertices.size(), size_t{Columns * Rows * 3});
			for (uint32 t = 0; t < g.indices.size(); ++t)
			{
				ASSERT_EQ(g.indices[t], (TriangleIndex32{3 * t, 3 * t + 2, 3 * t + 1}));
			}
		}
		// Row 1's face 0 is the first face of b: its corners in file order, z negated, v flipped.
		const Array<Vertex3D>& b = meshes[1].geometry.vertices;
		EXPECT_EQ(b[0].pos.x, 0.0f);
		EXPECT_NEAR(b[0].pos.y, 0.3 * std::sin(1.0), 1e-4);
		EXPECT_FLOAT_EQ(b[0].pos.z, -0.1f);
		EXPECT_FLOAT_EQ(b[1].pos.z, -0.2f);
		EXPECT_FLOAT_EQ(b[0].tex.x, 0.25f);
		EXPECT_FLOAT_EQ(b[0].tex.y, 0.5f);
		const Float3 fileNormal = b[0].normal;
		EXPECT_TRUE(fileNormal.epsilonEquals(Float3{0, 0.6f, -0.8f}, 1e-6f));
		for (const Vertex3D& v : b)
		{
			ASSERT_EQ(v.normal, fileNormal);
		}
		// a lacks normals: all recomputed, as computeNormals(0) gives them.
		MeshGeometry expected = meshes[0].geometry;
		expected.computeNormals(0);
		for (size_t i = 0; i < expected.vertices.size(); ++i)
		{
			ASSERT_EQ(std::memcmp(&meshes[0].geometry.vertices[i].normal, &expected.vertices[i].normal, sizeof(Float3)),
			          0)
			    << i;
		}
		const String prefix = U"Model `" + Path(dir.file("big.obj")) + U"`, object `big`: ";
		EXPECT_TRUE(log.contains(prefix + U"1 normal index(es) out of range ignored"));
		EXPECT_TRUE(log.contains(prefix + U"2 texture coordinate index(es) out of range ignored"));

		// Asked for bounds, each thread gives those of its meshes, the very ones BoundingSphere and BoundingBox
		// give for the vertices, and the same geometries; without the request they stay zero.
		const ObjFile bounded = ReadObjFile(Path(dir.file("big.obj")), ModelColorOption::Default, ObjBounds::Compute);
		ASSERT_TRUE(bounded.loaded);
		ASSERT_EQ(bounded.objects.size(), 1u);
		ASSERT_EQ(bounded.objects[0].meshes.size(), 2u);
		for (size_t m = 0; m < 2; ++m)
		{
			const ObjMeshGeometry& with = bounded.objects[0].meshes[m];
			const MeshGeometry& g = meshes[m].geometry;
			EXPECT_EQ(with.materialIndex, meshes[m].materialIndex);
			ASSERT_EQ(with.geometry.vertices.size(), g.vertices.size());
			EXPECT_EQ(std::memcmp(with.geometry.vertices.data(), g.vertices.data(), g.vertices.size() * sizeof(Vertex3D)), 0);
			EXPECT_EQ(with.geometry.indices, g.indices);
			const Sphere sphere = BoundingSphere::FromVertices(g.vertices);
			const Box box = BoundingBox::FromVertices(g.vertices);
			EXPECT_GT(sphere.r, 0.0);
			EXPECT_EQ(std::memcmp(&with.boundingSphere, &sphere, sizeof(Sphere)), 0) << m;
			EXPECT_EQ(std::memcmp(&with.boundingBox, &box, sizeof(Box)), 0) << m;
			EXPECT_EQ(meshes[m].boundingSphere, Sphere{});
			EXPECT_EQ(meshes[m].boundingBox, Box{});
		}
	}

	TEST(ObjReader, MissingFileIsLoggedAndNotLoaded)
	{
		const TempDir dir;
		LogCapture log;
		const ObjFile file = ReadObjFile(Path(dir.file("absent.obj")), ModelColorOption::Default);
		EXPECT_FALSE(file.loaded);
		const auto lines = log.lines();
		ASSERT_FALSE(lines.empty());
		EXPECT_EQ(lines.back().level, EngineLogLevel::Fail);
		EXPECT_TRUE(lines.back().text.starts_with(U"TinyObjReader: ")) << lines.back().text.toUTF8();
		EXPECT_FALSE(lines.back().text.ends_with(U'\n'));
	}

	TEST(ObjReader, MissingMaterialLibraryLoadsWithoutMaterials)
	{
		const TempDir dir;
		LogCapture log;
		const ObjFile file =
		    ReadObjFile(Path(Write(dir, "モデル.obj", MaterialsObj)), ModelColorOption::Default);
		ASSERT_TRUE(file.loaded);
		EXPECT_TRUE(file.materials.empty());
		ASSERT_EQ(file.objects[0].meshes.size(), 1u);
		EXPECT_FALSE(file.objects[0].meshes[0].materialIndex.has_value());
		EXPECT_EQ(file.objects[0].meshes[0].geometry.indices.size(), 5u);
		const auto lines = log.lines();
		EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const CapturedLogLine& line)
		                        { return (line.level == EngineLogLevel::Warning) && line.text.starts_with(U"TinyObjReader: "); }));
	}

	// The reader reports several problems at once (here the missing library and the materials it would have
	// named): each is a log line of its own, in the log's one-line form.
	TEST(ObjReader, ReaderWarningOfSeveralLinesIsSeveralLogLines)
	{
		const TempDir dir;
		LogCapture log;
		const ObjFile file = ReadObjFile(Path(Write(dir, "nolib.obj", MaterialsObj)), ModelColorOption::Default);
		ASSERT_TRUE(file.loaded);
		size_t warnings = 0;
		for (const CapturedLogLine& line : log.lines())
		{
			EXPECT_EQ(line.text.find_first_of(U"\r\n"), String::npos) << line.text.toUTF8();
			if ((line.level == EngineLogLevel::Warning) && line.text.starts_with(U"TinyObjReader: "))
			{
				EXPECT_GT(line.text.size(), String(U"TinyObjReader: ").size());
				++warnings;
			}
		}
		EXPECT_GE(warnings, 2u);
	}
}
