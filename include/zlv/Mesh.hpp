#pragma once
// The handle of a 3D mesh owned by the mesh component.
#include "AssetHandle.hpp"
#include "MeshData.hpp"

namespace zlv
{
	class Mesh;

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

		[[nodiscard]] Sphere boundingSphere() const;
		[[nodiscard]] Box boundingBox() const;
	};
}
