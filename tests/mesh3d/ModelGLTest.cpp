// The primitive meshes and models on the OpenGL back end: real buffers, so counts and bounds come back from the
// mesh component.
#include <gtest/gtest.h>
#include <array>
#include <cstring>
#include <string>
#include "EngineTest.hpp"
#include "ObjFixtures.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/gl4/GL4.hpp"
#include "graphics/mesh/IZelvoMesh.hpp"
#include "renderer/model/IZelvoModel.hpp"
#include "renderer/model/ObjReader.hpp"
#include "renderer/primitivemesh/IZelvoPrimitiveMesh.hpp"

namespace
{
	using namespace zlv;
	using namespace zlv::test;

	// Draws a mesh straight into a small framebuffer, looking along +z with y up (an orthographic view of
	// -2 ... 2 on x and y), faces whose cross product points at the viewer kept and the others culled, depth
	// test off: a face drawn over the centre shows that it faces the viewer. Each fragment shows its normal as
	// colour (n * 0.5 + 0.5), so the read-back tells which face it was.
	std::array<uint8, 4> CentreOfCulledDraw(const MeshID mesh, const uint32 indexCount)
	{
		constexpr GLsizei Size = 32;
		// Halving x and y maps -2 ... 2 onto the clip range -1 ... 1. The constant z keeps the
		// whole mesh inside the depth range, so culling alone decides which faces show.
		const char* const vertexSource = "#version 410\n"
		                                 "layout(location = 0) in vec3 Position;\n"
		                                 "layout(location = 1) in vec3 Normal;\n"
		                                 "out vec3 N;\n"
		                                 "void main() { N = Normal; gl_Position = vec4(Position.xy * 0.5, 0.0, 1.0); }\n";
		const char* const fragmentSource = "#version 410\n"
		                                   "in vec3 N;\n"
		                                   "out vec4 Color;\n"
		                                   "void main() { Color = vec4(N * 0.5 + 0.5, 1.0); }\n";
		const auto compile = [](const GLenum type, const char* source)
		{
			const GLuint shader = glCreateShader(type);
			glShaderSource(shader, 1, &source, nullptr);
			glCompileShader(shader);
			return shader;
		};
		const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
		const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
		const GLuint program = glCreateProgram();
		glAttachShader(program, vs);
		glAttachShader(program, fs);
		glLinkProgram(program);
		GLint linked = 0;
		// The compile results are not queried one by one: a shader that failed to compile makes
		// the link fail too, and the check below reports it.
		glGetProgramiv(program, GL_LINK_STATUS, &linked);
		EXPECT_EQ(linked, GL_TRUE);

		GLuint texture = 0, frameBuffer = 0;
		glGenTextures(1, &texture);
		glBindTexture(GL_TEXTURE_2D, texture);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Size, Size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
		glGenFramebuffers(1, &frameBuffer);
		glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
		glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
		glViewport(0, 0, Size, Size);
		// The context is shared with the engine, so state that could spoil the read-back is set
		// here: a scissor would clip the clear and the draw, and blending would mix the normal's
		// colour with the background.
		glDisable(GL_SCISSOR_TEST);
		glDisable(GL_DEPTH_TEST);
		glDisable(GL_BLEND);
		// Alpha 0 marks pixels nothing was drawn on. The fragment shader writes alpha 1, so an
		// alpha of 255 later proves that a face covered the centre.
		glClearColor(0, 0, 0, 0);
		glClear(GL_COLOR_BUFFER_BIT);

		// Looking along +z with y up and x right is a left-handed view: a face towards the viewer (-z) is
		// clockwise on screen.
		glEnable(GL_CULL_FACE);
		// For example, the corners (0, 0), (0, 1), (1, 0) run up and then right, clockwise on
		// screen. Their cross product (b - a) x (c - a) is (0, 0, -1), towards the viewer, so this
		// triangle counts as front and is kept.
		glCullFace(GL_BACK);
		glFrontFace(GL_CW);
		glUseProgram(program);
		// The draw depends on this binding: it supplies the attributes at locations 0 and 1 and
		// the index buffer, into which the null pointer below is a byte offset of 0.
		ZELVO_ENGINE(Mesh)->bindMeshToContext(mesh);
		glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);

		std::array<uint8, 4> pixel{};
		// Has to come before the framebuffer is unbound, as it reads from the bound one. The
		// centre of pixel (16, 16) lies at 16.5 / 16 - 1 = 0.03125 in clip space, which is 0.0625
		// in mesh units on both axes.
		glReadPixels(Size / 2, Size / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());

		glBindVertexArray(0);
		glUseProgram(0);
		// Counter-clockwise fronts and no culling are GL's defaults. They are put back because
		// context state outlives this function.
		glFrontFace(GL_CCW);
		glDisable(GL_CULL_FACE);
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		glDeleteFramebuffers(1, &frameBuffer);
		glDeleteTextures(1, &texture);
		// The program is no longer in use, so it goes at once and detaches its shaders. Deleting
		// an attached shader would only mark it until then.
		glDeleteProgram(program);
		glDeleteShader(vs);
		glDeleteShader(fs);
		return pixel;
	}

	// A zero component becomes 0.5 * 255 = 127.5, stored as 127 or 128, hence the tolerance of 2.
	// The full alpha rules out the cleared background. The bytes are promoted to int before the
	// subtraction, so a value below 128 does not wrap.
	bool FacesTheViewer(const std::array<uint8, 4>& pixel)
	{
		// Normal (0, 0, -1): red and green half way, no blue.
		return (pixel[3] == 255) && (std::abs(pixel[0] - 128) <= 2) && (std::abs(pixel[1] - 128) <= 2) &&
		       (pixel[2] <= 2);
	}

	TEST(MeshGL, OutwardFacesSurviveBackFaceCulling)
	{
		IZelvoMesh* const meshes = ZELVO_ENGINE(Mesh);
		const Mesh& box = ZELVO_ENGINE(PrimitiveMesh)->getMesh(PrimitiveMeshType::Box);
		const std::array<uint8, 4> boxPixel = CentreOfCulledDraw(box.id(), meshes->getIndexCount(box.id()));
		// The casts make the failure message print numbers; uint8 values would be streamed as
		// characters.
		EXPECT_TRUE(FacesTheViewer(boxPixel)) << int(boxPixel[0]) << ' ' << int(boxPixel[1]) << ' ' << int(boxPixel[2]);

		// Inside-out would show the far face's normal (0, 0, 1) here, or nothing at all.
		const TempDir dir;
		IZelvoModel* const models = ZELVO_ENGINE(Model);
		const ModelID cube =
		    models->create(TextCodec::FromUTF8(Write(dir, "cube.obj", CubeObj)), ModelColorOption::Default);
		ASSERT_NE(cube, 0u);
		// The mesh belongs to the model, so the release waits until the draw has been read back.
		// at() throws if the object or mesh is absent instead of reading past the end.
		const Mesh& mesh = models->getObjects(cube).at(0).meshes.at(0).mesh;
		const std::array<uint8, 4> cubePixel = CentreOfCulledDraw(mesh.id(), meshes->getIndexCount(mesh.id()));
		EXPECT_TRUE(FacesTheViewer(cubePixel))
		    << int(cubePixel[0]) << ' ' << int(cubePixel[1]) << ' ' << int(cubePixel[2]) << ' ' << int(cubePixel[3]);
		models->release(cube);
	}

	TEST(PrimitiveMeshGL, EightMeshesFromStartUp)
	{
		// The counts are exact, so a primitive whose tessellation changes needs its row changed
		// too. The box has four vertices for each of its six faces, 24, and two triangles per
		// face, 12.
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
			// The component counts single indices, not triangles: the box has 12 * 3 = 36.
			EXPECT_EQ(meshes->getIndexCount(mesh.id()), row.triangles * 3);
		}

		// A box is given as centre and size, so this is the unit cube around the origin. The extra
		// parentheses keep the commas within the braces from splitting the macro's arguments.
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
		// In mesh order: red, blue, no material. Corners are not shared between triangles, so two
		// triangles give 6 vertices as well as 6 indices.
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
		// The face's corners (0, 0, 0), (1, 0, 0) and (2, 3, 4) become (0, 0, 0), (1, 0, 0) and
		// (2, 3, -4). That spans 2, 3 and 4 units around (1, 1.5, -2).
		EXPECT_EQ(objects[1].boundingBox, (Box{{1, 1.5, -2}, {2, 3, 4}}));
		EXPECT_EQ(objects[2].boundingBox, Box{});
		EXPECT_EQ(objects[2].boundingSphere, Sphere{});
		// The union runs from -4 to 4 in z, so its centre is 0 and its size 8. The zero box of the
		// lines-only object cannot show here, as the origin is already a corner of the union.
		EXPECT_EQ(models->getBoundingBox(id), (Box{{1, 1.5, 0}, {2, 3, 8}}));

		// Each object's sphere holds its meshes' spheres, and the model's all of them.
		const Sphere& whole = models->getBoundingSphere(id);
		for (const ModelObject& object : objects)
		{
			for (const ModelMesh& mesh : object.meshes)
			{
				const Sphere part = mesh.mesh.boundingSphere();
				// One sphere lies within another when the distance of the centres plus the inner
				// radius is at most the outer radius. The margin of 1e-5 allows for rounding.
				EXPECT_LE((part.center - object.boundingSphere.center).length() + part.r,
				          object.boundingSphere.r + 1e-5);
				EXPECT_LE((part.center - whole.center).length() + part.r, whole.r + 1e-5);
			}
		}
		models->release(id);
		EXPECT_TRUE(models->getObjects(id).empty());
	}

	// The model's meshes are written in place in the GL buffers: what the buffers hold is the converted geometry, to
	// the byte, for a small file and for a shape large enough to be built on two threads (normals computed).
	TEST(ModelGL, MeshBuffersHoldTheConvertedGeometry)
	{
		const TempDir dir;
		Write(dir, "materials.mtl", MaterialsMtl);
		std::string grid = "mtllib materials.mtl\no grid\n";
		constexpr int Side = 100;
		for (int y = 0; y <= Side; ++y)
		{
			for (int x = 0; x <= Side; ++x)
			{
				// The heights run from 0 to 1.5 in steps of 0.25 and make the grid uneven, so
				// normals differ between triangles and a misplaced one shows up in the comparison.
				grid += "v " + std::to_string(x * 0.5) + " " + std::to_string((x * y) % 7 * 0.25) + " " +
				        std::to_string(y * 0.5) + "\n";
			}
		}
		for (int y = 0; y < Side; ++y)
		{
			// Alternating rows give two materials with 50 rows each, so the grid becomes two
			// meshes of 50 * 200 = 10000 triangles.
			grid += (y % 2 == 0) ? "usemtl red\n" : "usemtl blue\n";
			for (int x = 0; x < Side; ++x)
			{
				// OBJ indices start at 1 and a row has Side + 1 vertices. The first cell has a =
				// 1, b = 2, c = 102, d = 103 and gives the faces 1 102 2 and 2 102 103.
				const int a = y * (Side + 1) + x + 1, b = a + 1, c = a + Side + 1, d = c + 1;
				grid += "f " + std::to_string(a) + " " + std::to_string(c) + " " + std::to_string(b) + "\nf " +
				        std::to_string(b) + " " + std::to_string(c) + " " + std::to_string(d) + "\n";
			}
		}
		IZelvoModel* const models = ZELVO_ENGINE(Model);
		IZelvoMesh* const meshes = ZELVO_ENGINE(Mesh);
		for (const std::string& path : {Write(dir, "materials.obj", MaterialsObj), Write(dir, "grid.obj", grid.c_str())})
		{
			SCOPED_TRACE(path);
			// The expected data comes from reading the file separately with the same colour
			// option. Bounds must be requested, as they stay zero otherwise and the comparisons
			// below would fail.
			const ObjFile file = ReadObjFile(TextCodec::FromUTF8(path), ModelColorOption::Default, ObjBounds::Compute);
			const ModelID id = models->create(TextCodec::FromUTF8(path), ModelColorOption::Default);
			ASSERT_NE(id, 0u);
			const Array<ModelObject>& objects = models->getObjects(id);
			ASSERT_EQ(objects.size(), file.objects.size());
			// Counts the compared triangles, so that a model without meshes cannot pass by
			// skipping the loops.
			size_t checked = 0;
			for (size_t o = 0; o < objects.size(); ++o)
			{
				ASSERT_EQ(objects[o].meshes.size(), file.objects[o].meshes.size());
				for (size_t m = 0; m < objects[o].meshes.size(); ++m)
				{
					const ObjMeshGeometry& expected = file.objects[o].meshes[m];
					const Mesh& mesh = objects[o].meshes[m].mesh;
					ASSERT_EQ(meshes->getVertexCount(mesh.id()), expected.geometry.vertices.size());
					ASSERT_EQ(meshes->getIndexCount(mesh.id()), expected.geometry.indices.size() * 3);
					EXPECT_EQ(mesh.boundingBox(), expected.boundingBox);
					EXPECT_EQ(mesh.boundingSphere(), expected.boundingSphere);

					Array<Vertex3D> vertices(expected.geometry.vertices.size());
					Array<TriangleIndex32> triangles(expected.geometry.indices.size());
					// Both reads below rely on this call leaving the mesh's vertex and index
					// buffers bound to their targets.
					meshes->bindMeshToContext(mesh.id());
					glGetBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex3D)),
					                   vertices.data());
					glGetBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0,
					                   static_cast<GLsizeiptr>(triangles.size() * sizeof(TriangleIndex32)),
					                   triangles.data());
					// The index buffer binding is part of the vertex array and goes with it; the
					// GL_ARRAY_BUFFER binding is separate state and needs a call of its own.
					glBindVertexArray(0);
					glBindBuffer(GL_ARRAY_BUFFER, 0);
					// Comparing bytes is stricter than comparing floats: 0.0 and -0.0 are equal as
					// numbers but differ here.
					EXPECT_EQ(std::memcmp(vertices.data(), expected.geometry.vertices.data(),
					                      vertices.size() * sizeof(Vertex3D)),
					          0);
					EXPECT_EQ(std::memcmp(triangles.data(), expected.geometry.indices.data(),
					                      triangles.size() * sizeof(TriangleIndex32)),
					          0);
					checked += expected.geometry.indices.size();
				}
			}
			EXPECT_GT(checked, 0u);
			models->release(id);
		}
	}
}
