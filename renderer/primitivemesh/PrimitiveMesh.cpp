/*
 * Looks a built-in mesh up by type through the engine's primitive mesh component.
 */
#include "zlv/PrimitiveMesh.hpp"

#include "core/engine/EngineCore.hpp"
#include "renderer/primitivemesh/IZelvoPrimitiveMesh.hpp"

namespace zlv::PrimitiveMesh
{
	const Mesh& Get(const PrimitiveMeshType meshType)
	{
		return ZELVO_ENGINE(PrimitiveMesh)->getMesh(meshType);
	}
}
