#pragma once
#include "image/codec/IZelvoImageEncoder.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CImageEncoder final : public IZelvoImageEncoder
	{
	public:
		~CImageEncoder() override;
		void init() override;
	};
}
