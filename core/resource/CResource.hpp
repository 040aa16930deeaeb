#pragma once
#include "core/resource/IZelvoResource.hpp"

namespace zlv
{
	// Holds the resource option for whoever asks; nothing in the engine consults it yet.
	class CResource final : public IZelvoResource
	{
	public:
		CResource();
		~CResource() override;

		void init() override;
		void setResourceOption(uint8 option) override;
		[[nodiscard]] uint8 getResourceOption() const noexcept override;

	private:
		uint8 m_resourceOption = 0;
	};
}
