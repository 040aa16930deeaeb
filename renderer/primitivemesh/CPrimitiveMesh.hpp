#pragma once
#include "renderer/primitivemesh/IZelvoPrimitiveMesh.hpp"
#include "zlv/Array.hpp"
#include "zlv/Common.hpp"

namespace zlv
{
	class CPrimitiveMesh final : public IZelvoPrimitiveMesh
	{
	public:
		~CPrimitiveMesh() override;
		void init() override;
		[[nodiscard]] const Mesh& getMesh(PrimitiveMeshType meshType) override;

	private:
		Array<Mesh> m_meshes;
		// Made on first need: a handle cannot exist before the engine does, and this component is made with it.
		Optional<Mesh> m_nullMesh;
	};
}
