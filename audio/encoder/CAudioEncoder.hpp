#pragma once
#include "audio/encoder/IZelvoAudioEncoder.hpp"

namespace zlv
{
	// Placeholder body: the component does nothing yet.
	class CAudioEncoder final : public IZelvoAudioEncoder
	{
	public:
		~CAudioEncoder() override;
		void init() override;
	};
}
