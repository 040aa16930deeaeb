#pragma once
#include "image/codec/IZelvoImageDecoder.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CImageDecoder final : public IZelvoImageDecoder
	{
	public:
		~CImageDecoder() override;
		void init() override;
	};
}
