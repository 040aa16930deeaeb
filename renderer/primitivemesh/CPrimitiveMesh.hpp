#pragma once
#include "renderer/primitivemesh/IZelvoPrimitiveMesh.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CPrimitiveMesh final : public IZelvoPrimitiveMesh
	{
	public:
		~CPrimitiveMesh() override;
		void init() override;
	};
}
