/*
 * Builds one mesh per primitive type in init and hands out references to them by type. A request
 * that has no mesh, including one made before init, gets a shared fallback mesh.
 */
#include "renderer/primitivemesh/CPrimitiveMesh.hpp"

#include "zlv/MeshData.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CPrimitiveMesh::~CPrimitiveMesh() = default;

	// Running this again destroys the earlier meshes, so references obtained from getMesh do not
	// survive it.
	void CPrimitiveMesh::init()
	{
		const Float3 origin{0, 0, 0};
		// In PrimitiveMeshType order: the index of each mesh is its enumerator. One geometry at a time, each dropped
		// once the mesh component holds its buffers.
		m_meshes.clear();
		m_meshes.reserve(8);
		m_meshes.push_back(Mesh{MeshGeometry::OneSidedPlane(origin, Float2{1, 1}, Float2{1, 1}, Float2{0, 0})});
		m_meshes.push_back(Mesh{MeshGeometry::TwoSidedPlane(origin, Float2{1, 1})});
		m_meshes.push_back(Mesh{MeshGeometry::Box(origin, Float3{1, 1, 1})});
		m_meshes.push_back(Mesh{MeshGeometry::Sphere(origin, 1.0, 20)});
		m_meshes.push_back(Mesh{MeshGeometry::Disc(origin, 1.0, 40)});
		m_meshes.push_back(Mesh{MeshGeometry::Cylinder(origin, 1.0, 1.0, 40)});
		m_meshes.push_back(Mesh{MeshGeometry::Cone(origin, 1.0, 1.0, 64)});
		m_meshes.push_back(Mesh{MeshGeometry::Hemisphere(origin, 1.0, 40, 20)});
	}

	const Mesh& CPrimitiveMesh::getMesh(const PrimitiveMeshType meshType)
	{
		const auto index = static_cast<size_t>(static_cast<int32>(meshType));
		// With eight meshes, 0 to 7 pass and 8 falls through. A negative type is rejected on its
		// signed value, since as size_t it becomes huge.
		if ((static_cast<int32>(meshType) >= 0) && (index < m_meshes.size()))
		{
			return m_meshes[index];
		}
		// Created on the first miss and reused, so the returned reference outlives the call.
		if (!m_nullMesh)
		{
			m_nullMesh.emplace();
		}
		return *m_nullMesh;
	}
}

ZELVO_COMPONENT_CLASS(PrimitiveMesh, CPrimitiveMesh)
