#pragma once
#include "audio/codec/IZelvoAudioCodec.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CAudioCodec final : public IZelvoAudioCodec
	{
	public:
		~CAudioCodec() override;
		void init() override;
	};
}
