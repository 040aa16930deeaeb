#pragma once
// The handle of a 3D mesh owned by the mesh component.
#include "AssetHandle.hpp"
#include "MeshData.hpp"
#include "PhongMaterial.hpp"

namespace zlv
{
	class Mesh;
	class Texture;
	struct TextureRegion;

	template <>
	struct AssetTraits<Mesh>
	{
		static constexpr StringView Name = U"Mesh";
		static void ReleaseID(AssetID<AssetHandle<Mesh>> id) noexcept;
	};

	using MeshID = AssetID<AssetHandle<Mesh>>;

	class Mesh : public AssetHandle<Mesh>
	{
	public:
		// The null mesh; the engine must exist.
		Mesh();
		// An immutable mesh; the null mesh when it cannot be created.
		explicit Mesh(const MeshGeometry& geometry);
		Mesh(const Mesh&) = default;
		Mesh& operator=(const Mesh&) = default;
		~Mesh() override;

		[[nodiscard]] uint32 num_vertices() const;
		[[nodiscard]] uint32 num_triangles() const;

		[[nodiscard]] Sphere boundingSphere() const;
		[[nodiscard]] Box boundingBox() const;

		// Queued for the frame's 3D pass under the current camera, local transform and lights (Graphics3D.hpp).
		const Mesh& draw(const PhongMaterial& material = PhongMaterial{}) const;
		// The texture goes to pixel slot 0; the material's hasTexture decides whether it is sampled.
		const Mesh& draw(const Texture& texture, const PhongMaterial& material) const;
		// The region's uv rectangle scales and offsets the mesh's texture coordinates.
		const Mesh& draw(const TextureRegion& region, const PhongMaterial& material) const;
		// triangleCount triangles from startTriangle on; a range beyond the mesh is refused (logged).
		const Mesh& drawSubset(uint32 startTriangle, uint32 triangleCount,
		                       const PhongMaterial& material = PhongMaterial{}) const;
	};
}
