#pragma once
// The records of a 3D model loaded from an OBJ file: its objects, one mesh per material in each, the file's
// materials and the bounding volumes of objects and model.
#include "Array.hpp"
#include "Box.hpp"
#include "Color.hpp"
#include "Common.hpp"
#include "Mesh.hpp"
#include "Sphere.hpp"
#include "String.hpp"

namespace zlv
{
	// The model component's key; 0 is the null model, which always exists.
	using ModelID = uint64;

	enum class ModelColorOption : uint32
	{
		Default = 0,
		// Ambient, diffuse, specular and emission colours pass through ColorF::applySRGBCurve; any value other
		// than this one keeps the colours as read.
		ApplySRGBCurve = 1,
	};

	struct ModelMaterial
	{
		String name;
		ColorF ambient{0, 0, 0, 1};
		ColorF diffuse{0, 0, 0, 1};
		ColorF specular{0, 0, 0, 1};
		ColorF transmittance{0, 0, 0, 1};
		ColorF emission{0, 0, 0, 1};
		float shininess = 0.0f;
		float ior = 0.0f;
		float dissolve = 0.0f;
		int32 illum = 0;
		// Paths: the model's directory followed by the name the file gives; empty when the file names none. The
		// model records them only: it loads no textures.
		String ambientTextureName;
		String diffuseTextureName;
		String specularTextureName;
		String normalTextureName;
	};

	struct ModelMesh
	{
		Mesh mesh;
		// The material every triangle of the mesh uses; no value for the triangles that have none.
		Optional<size_t> materialIndex;
	};

	struct ModelObject
	{
		String name;
		// In ascending material order, the mesh without material last.
		Array<ModelMesh> meshes;
		// Zero when the object has no meshes.
		Sphere boundingSphere;
		Box boundingBox;
	};

	struct ModelData
	{
		Array<ModelObject> objects;
		Array<ModelMaterial> materials;
		Sphere boundingSphere;
		Box boundingBox;
		// True once loading ran to its end, and for the null model.
		bool initialized = false;

		// The null model: nothing in it, zero bounds, initialized.
		ModelData();
		// Loads an OBJ file and the MTL files it names; a file that cannot be read logs why and leaves the model
		// not initialized. Embedded resources are not read.
		ModelData(StringView path, ModelColorOption colorOption);
	};
}
