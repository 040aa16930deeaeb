#include "renderer/primitivemesh/CPrimitiveMesh.hpp"

namespace zlv
{
	CPrimitiveMesh::~CPrimitiveMesh() = default;

	void CPrimitiveMesh::init() {}

}
