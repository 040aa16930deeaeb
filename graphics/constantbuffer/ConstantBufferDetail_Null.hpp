#pragma once
#include "zlv/ConstantBuffer.hpp"

namespace zlv
{
	// The headless renderer's constant buffer: accepts every upload.
	class ConstantBufferDetail_Null final : public IConstantBufferDetail
	{
	public:
		bool update(const void*, size_t) override { return true; }
	};
}
